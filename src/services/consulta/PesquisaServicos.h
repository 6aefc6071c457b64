#pragma once
// The lookups the messaging dialogs run (sending accounts, e-mail
// addresses, WhatsApp numbers) as data: caption, statement, columns,
// filters and result column. The lookup engine of the program runs them
// once it installs itself in Executor(); until then a plain list dialog
// (TfOtr_PesquisaSimples) serves, with one text filter over every column.

#include "data/AbsDataBase.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

struct TPesquisaColuna {
    QString Titulo;
    QString Campo;
    int Largura = 100;
};

struct TPesquisaFiltro {
    TPesquisaFiltro(QString pTitulo, QString pCampo, bool pInteiro = false, QString pMascara = {})
        : Titulo(std::move(pTitulo)), Campo(std::move(pCampo)), Inteiro(pInteiro), Mascara(std::move(pMascara))
    {
    }
    QString Titulo;
    QString Campo;
    bool Inteiro = false;
    QString Mascara; // edit mask of a masked filter (CPF, CNPJ)
};

struct TPesquisaDef {
    QString Caption;
    // A statement of the program's constants; the condition and the order
    // follow it (" WHERE " + condition, " ORDER BY " + order).
    QString Select;
    TLookupCondicao Condicao;
    QString Ordem;
    QString CampoResultado;
    QList<TPesquisaColuna> Colunas;
    QList<TPesquisaFiltro> Filtros;
    // Rows whose column GOOGLE holds "S" are painted light green.
    bool DestacarEmailGoogle = false;

    // The whole statement.
    QString SQL() const;
};

class TPesquisaServicos {
public:
    TPesquisaServicos() = delete;

    static std::function<QVariant(const TPesquisaDef &)> &Executor();
    // The chosen row's result column; an invalid value when nothing was
    // chosen.
    static QVariant Executar(const TPesquisaDef &pDef);
};
