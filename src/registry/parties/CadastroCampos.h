#pragma once
// Small pieces the party records share.
//
// Coded columns store the position (from 0) of their text in a fixed list;
// the screens show and take the text through the field's text handlers.
// A flag column stores "S" or "N" and shows "Sim" or "Não".
//
// ValorSQL reads the first column of the first row of a statement whose
// values are bound as parameters (:NAME), in the given transaction (one level
// of it, committed when read).

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class TAbsTransaction;

namespace nx::db {
class Field;
}

class TCad_CadastroCampos {
public:
    TCad_CadastroCampos() = delete;

    // pTextos must outlive the field (a static list). A text of no entry
    // leaves the value as it was; an empty text clears it.
    static void LigarTextos(nx::db::Field *pCampo, const QStringList &pTextos);
    static void LigarSimNao(nx::db::Field *pCampo);

    // Invalid when the statement gives no row.
    static QVariant ValorSQL(TAbsTransaction *pTrans, const QString &pSQL, const QVariantMap &pParametros);

    // True while the dataset of pCampo is browsing and its current row is
    // not marked deleted: the moment field rules and checks act.
    static bool RegrasAtivas(nx::db::Field *pCampo);
};
