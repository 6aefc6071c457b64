#pragma once
// Small pieces the party records share.
//
// ValorSQL reads the first column of the first row of a statement whose
// values are bound as parameters (:NAME), in the given transaction (one level
// of it, committed when read).

#include <QString>
#include <QVariant>
#include <QVariantMap>

class TAbsTransaction;

namespace nx::db {
class Field;
}

class TCad_CadastroCampos {
public:
    TCad_CadastroCampos() = delete;

    // Invalid when the statement gives no row.
    static QVariant ValorSQL(TAbsTransaction *pTrans, const QString &pSQL, const QVariantMap &pParametros);

    // True while the dataset of pCampo is browsing and its current row is
    // not marked deleted: the moment field rules and checks act.
    static bool RegrasAtivas(nx::db::Field *pCampo);
};
