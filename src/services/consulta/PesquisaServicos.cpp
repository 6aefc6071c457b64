#include "services/consulta/PesquisaServicos.h"

#include "services/consulta/fOtr_PesquisaSimples.h"

#include <QApplication>

QString TPesquisaDef::SQL() const
{
    QString sql = Select;
    if (!Condicao.Texto.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + Condicao.Texto;
    if (!Ordem.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + Ordem;
    return sql;
}

std::function<QVariant(const TPesquisaDef &)> &TPesquisaServicos::Executor()
{
    static std::function<QVariant(const TPesquisaDef &)> executor;
    return executor;
}

QVariant TPesquisaServicos::Executar(const TPesquisaDef &pDef)
{
    if (Executor())
        return Executor()(pDef);
    TfOtr_PesquisaSimples dialogo(pDef, QApplication::activeWindow());
    return dialogo.Executar();
}
