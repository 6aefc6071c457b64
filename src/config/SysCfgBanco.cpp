#include "config/SysCfgBanco.h"

#include "platform/firebird/DatabaseError.h"

TCfgDataSet::TCfgDataSet(QStringList pColunas, std::vector<std::vector<nx::fb::Value>> pLinhas)
    : FColunas(std::move(pColunas)), FLinhas(std::move(pLinhas))
{
}

int TCfgDataSet::IndiceColuna(const QString &pColuna) const
{
    for (int i = 0; i < FColunas.size(); ++i)
        if (FColunas.at(i).compare(pColuna, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TCfgDataSet::ColunaAnulada(const QString &pColuna) const
{
    return FAnuladas.contains(pColuna, Qt::CaseInsensitive);
}

nx::fb::Value TCfgDataSet::FieldByName(const QString &pColuna) const
{
    const int indice = IndiceColuna(pColuna);
    if (indice < 0) {
        if (ColunaAnulada(pColuna))
            return {};
        throw nx::fb::DatabaseError(QStringLiteral("Campo não encontrado: %1").arg(pColuna));
    }
    if (FLinhas.empty())
        return {};
    const int linha = std::min(FAtual, RecordCount() - 1);
    return FLinhas.at(std::size_t(linha)).at(std::size_t(indice));
}
