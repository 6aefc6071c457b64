#include "services/net/JsonServicos.h"

TJsonServico JsonDe(const QByteArray &pTexto)
{
    return TJsonServico::parse(pTexto.constData(), pTexto.constData() + pTexto.size(), nullptr, false);
}

QByteArray JsonBytes(const TJsonServico &pJson)
{
    return QByteArray::fromStdString(pJson.dump());
}

QString JsonTexto(const TJsonServico &pValor)
{
    if (pValor.is_null())
        return {};
    return pValor.is_string() ? QString::fromStdString(pValor.get<std::string>()) : QString::fromStdString(pValor.dump());
}

QString JsonTexto(const TJsonServico &pJson, const char *pMembro)
{
    if (!JsonTem(pJson, pMembro))
        return {};
    return JsonTexto(pJson.at(pMembro));
}

bool JsonTem(const TJsonServico &pJson, const char *pMembro)
{
    return pJson.is_object() && pJson.contains(pMembro);
}
