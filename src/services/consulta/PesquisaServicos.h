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

    // The program's named lookups (the lookup catalogue), with the caller's
    // condition: the chosen value, 0 or invalid when nothing was chosen.
    // Unset, a named lookup is not available.
    static std::function<QVariant(const QString &pNome, const TLookupCondicao &pCondicao)> &PorNome();
    static int ExecutarPorNome(const QString &pNome, const TLookupCondicao &pCondicao = {});
};

class QLineEdit;

// A code edit whose lookup opens with F5 or its search button; a chosen
// code other than 0 is handed to pEscolhido.
class TEditConsulta {
public:
    TEditConsulta() = delete;
    static void Ligar(QLineEdit *pEdit, std::function<int()> pConsultar, std::function<void(int)> pEscolhido);
};
