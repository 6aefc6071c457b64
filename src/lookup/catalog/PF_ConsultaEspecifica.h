#pragma once
// The specific catalogue: support desk and client administration. Lookups
// that are only data are rows ("TPF_ConsultaEspecifica.Name"); the
// functions here bind their arguments or add what differs.

#include "lookup/catalog/Catalogo.h"

class TPF_ConsultaEspecifica {
public:
    TPF_ConsultaEspecifica() = delete;

    // Active teams; with pUser not 0, only those the user belongs to.
    static int Equipe(int pUser, const TLookupCondicao &pWhere = {});
    static TConsultaDeclarada DeclararEquipe(int pUser);
    // Active digital accounts, the mediator account highlighted.
    static int ContaMatera(const TLookupCondicao &pWhere = {});
    // Accounts of one origin (0 receivable, 1 payable).
    static int ContaComissao(int pContaOrigem, const TLookupCondicao &pWhere = {});
    // Users whose employee's function has the role pCargo (TCargoTipo).
    static int FuncionarioCargo(int pCargo);
    static int Mensalidade(int pClienteID);
    static int MensalidadeEmpresaCentralNovo(int pCodigoAtual);
    static int Suporte(const QString &pTitulo = {});
};
