#pragma once
// The vocabulary of the coded columns of PARAMETROS: which columns hold a
// yes/no letter ("S"/"N") and which the ordinal of a choice, the text shown
// for each code, and the value a new parameter row starts with.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

struct TCfgParametroColuna {
    QString Coluna;
    bool SimNao = false;   // "S"/"N" shown as "Sim"/"Não"; otherwise a choice
    QStringList Captions;  // choice texts by stored value
    QVariant PadraoNovo;   // value of a new row; null when none is set
};

class TCfg_ParametroCaptions {
public:
    // Every coded column, yes/no columns first.
    static const std::vector<TCfgParametroColuna> &Colunas();
    // The column's entry, or null when the column is not coded.
    static const TCfgParametroColuna *Coluna(const QString &pColuna);

    // The text shown for a stored value: empty for null, for a letter other
    // than a leading "S"/"N" and for a value outside the choices.
    static QString GetText(const QString &pColuna, const QVariant &pValor);
    // The code for a text picked or typed by the user; pAtual (unchanged)
    // for an empty text or one that matches nothing.
    static QVariant SetText(const QString &pColuna, const QString &pTexto, const QVariant &pAtual);

    // The values a new parameter row receives: the coded columns' defaults
    // and the further columns that have one (barcode layouts, substitute
    // product prefixes and statuses, review days).
    static std::vector<std::pair<QString, QVariant>> ValoresNovoRegistro();
};
