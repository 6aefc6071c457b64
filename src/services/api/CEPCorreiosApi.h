#pragma once
// Addresses of Brazilian postal codes from the national postal service's
// REST API: the fallback of the address forms when the postal-code database
// has no row for a CEP.
//
//     TEndereco e = T_CEPCorreiosApi::RetornaEndereco(cep, enderecoAtual);
//     if (e.Endereco.isEmpty()) ... the service does not know it
//
// Settings (installation settings file, section [CEP_CORREIOS]): URL, the
// API's base address ending in "/"; CREDENCIAL, the Base64 text of the
// contract's user and password; CONTRATO, the contract number. Each lookup
// first asks for a bearer token, then for the address.

#include "data/BaseDadosCEP.h"

#include <QString>

class T_CEPCorreiosApi {
public:
    T_CEPCorreiosApi() = delete;

    // The contract's bearer token; empty when the service refuses it.
    static QString getBearerToken();
    // On success the street type, street, district and state in upper case
    // and the city without accents in upper case; a missing member gives an
    // empty field. Otherwise Endereco is empty and the other fields keep
    // pEndereco's. A network failure raises TExceptionErroInterno.
    static TEndereco RetornaEndereco(const QString &pCEP, const TEndereco &pEndereco = {});
};
