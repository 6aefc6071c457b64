#include "services/api/CEPCorreiosApi.h"

#include "common/Exceptions.h"
#include "services/net/ConfiguracaoServicos.h"
#include "services/net/HttpCliente.h"
#include "services/net/JsonServicos.h"
#include "util/PF_String.h"

namespace {

const QString kSecao = QStringLiteral("CEP_CORREIOS");

QString base()
{
    QString url = TConfiguracaoServicos::Exigir(kSecao, QStringLiteral("URL"));
    if (!url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url;
}

void exigirResposta(const THttpResposta &pResposta)
{
    if (pResposta.Status == 0)
        throw TExceptionErroInterno(QStringLiteral("Erro ao consultar o CEP nos Correios: ") + pResposta.Erro);
}


} // namespace

QString T_CEPCorreiosApi::getBearerToken()
{
    THttpCliente cliente;
    TJsonServico corpo;
    corpo["numero"] = TConfiguracaoServicos::Exigir(kSecao, QStringLiteral("CONTRATO")).toStdString();
    const THttpResposta r =
        cliente.Enviar("POST", base() + QStringLiteral("token/v1/autentica/contrato"),
                       JsonBytes(corpo),
                       {{"Content-Type", "application/json"},
                        {"Authorization", "Basic " + TConfiguracaoServicos::Exigir(kSecao, QStringLiteral("CREDENCIAL")).toUtf8()}});
    exigirResposta(r);
    if (r.Status != 201)
        return {};
    return JsonTexto(JsonDe(r.Corpo), "token");
}

TEndereco T_CEPCorreiosApi::RetornaEndereco(const QString &pCEP, const TEndereco &pEndereco)
{
    TEndereco e = pEndereco;
    const QString token = getBearerToken();
    THttpCliente cliente;
    const THttpResposta r = cliente.Get(base() + QStringLiteral("cep/v2/enderecos/") + THttpCliente::Codificar(pCEP),
                                        {{"Accept", "*/*"}, {"Authorization", "Bearer " + token.toUtf8()}});
    exigirResposta(r);
    const TJsonServico resposta = JsonDe(r.Corpo);
    if (r.Status != 200 || !resposta.is_object()) {
        e.Endereco.clear();
        return e;
    }
    e.Tipo = JsonTexto(resposta, "tipoLogradouro").toUpper();
    e.Endereco = JsonTexto(resposta, "nomeLogradouro").toUpper();
    e.Bairro = JsonTexto(resposta, "bairro").toUpper();
    e.Cidade = TPF_String::SemAcento(JsonTexto(resposta, "localidade")).toUpper();
    e.UF = JsonTexto(resposta, "uf").toUpper();
    return e;
}
