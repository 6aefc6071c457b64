#include "config/SysCfgLoaderDefault.h"

#include "platform/firebird/DatabaseError.h"

namespace {

QVariant paraVariant(const nx::fb::Value &pValor)
{
    using T = nx::fb::Value::Type;
    switch (pValor.type()) {
    case T::Null:
        return {};
    case T::Bool:
        return pValor.toBool();
    case T::Int16:
    case T::Int32:
        return pValor.toInt();
    case T::Int64:
        return pValor.toInt64();
    case T::Decimal:
    case T::Float:
    case T::Double:
        return pValor.toDouble();
    case T::Date:
        return pValor.toDate();
    case T::Time:
        return pValor.toTime();
    case T::DateTime:
        return pValor.toDateTime();
    case T::String:
        return pValor.toString();
    case T::Bytes:
        return pValor.toBytes();
    }
    return {};
}

// The column as the readers see it: missing (or replaced by null by the
// missing-column retry) raises.
nx::fb::Value colunaExistente(const TCfgDataSet &pDataSet, const QString &pColuna)
{
    if (!pDataSet.TemColuna(pColuna))
        throw nx::fb::DatabaseError(QStringLiteral("Campo não encontrado: %1").arg(pColuna));
    return pDataSet.FieldByName(pColuna);
}

} // namespace

template <class T, class F>
T TSysCfgLoaderDefault::tolerante(F pLer, T pPadrao) const
{
    try {
        return pLer();
    } catch (const nx::Exception &e) {
        if (FOnError)
            FOnError(nullptr, e);
    } catch (const std::exception &e) {
        if (FOnError)
            FOnError(nullptr, nx::Exception(QString::fromUtf8(e.what())));
    }
    return pPadrao;
}

bool TSysCfgLoaderDefault::CampoBoolean(const TCfgDataSet &pDataSet, const QString &pColuna, bool pPadrao) const
{
    return tolerante([&] { return colunaExistente(pDataSet, pColuna).toString() == QLatin1String("S"); }, pPadrao);
}

int TSysCfgLoaderDefault::CampoInteger(const TCfgDataSet &pDataSet, const QString &pColuna) const
{
    return tolerante([&] {
        const nx::fb::Value v = colunaExistente(pDataSet, pColuna);
        return v.isNull() ? 0 : v.toInt();
    }, 0);
}

double TSysCfgLoaderDefault::CampoFloat(const TCfgDataSet &pDataSet, const QString &pColuna) const
{
    return tolerante([&] {
        const nx::fb::Value v = colunaExistente(pDataSet, pColuna);
        return v.isNull() ? 0.0 : v.toDouble();
    }, 0.0);
}

QString TSysCfgLoaderDefault::CampoString(const TCfgDataSet &pDataSet, const QString &pColuna,
                                          const QString &pPadrao) const
{
    return tolerante([&] { return colunaExistente(pDataSet, pColuna).toString(); }, pPadrao);
}

QVariant TSysCfgLoaderDefault::CampoDireto(const TCfgDataSet &pDataSet, const QString &pColuna)
{
    return paraVariant(pDataSet.FieldByName(pColuna));
}

QVariant TSysCfgLoaderDefault::Ler(const TCfgDataSet &pDataSet, const QString &pColuna, TLeitorCfg pLeitor,
                                   const QVariant &pPadrao) const
{
    switch (pLeitor) {
    case TLeitorCfg::SimNao:
        return CampoBoolean(pDataSet, pColuna, pPadrao.toBool());
    case TLeitorCfg::Inteiro:
        return CampoInteger(pDataSet, pColuna);
    case TLeitorCfg::Real:
        return CampoFloat(pDataSet, pColuna);
    case TLeitorCfg::Texto:
        return CampoString(pDataSet, pColuna, pPadrao.toString());
    case TLeitorCfg::TextoMaiusculo:
        return CampoString(pDataSet, pColuna, pPadrao.toString()).toUpper();
    case TLeitorCfg::Direto:
        return CampoDireto(pDataSet, pColuna);
    }
    return {};
}

void TSysCfgLoaderDefault::RelancarComPrefixo(const QString &pPrefixo)
{
    try {
        throw;
    } catch (const nx::Exception &e) {
        std::unique_ptr<nx::Exception> copia = e.clone();
        copia->setMessage(pPrefixo + e.message());
        copia->raise();
    } catch (const std::exception &e) {
        throw nx::Exception(pPrefixo + QString::fromUtf8(e.what()));
    }
    // Anything that is no std::exception went on unchanged from the try.
    std::terminate();
}

