#pragma once
// A small customer table and a shown window for the widget tests.

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

namespace nx::widgets::test {

inline std::unique_ptr<nx::db::DataSet> customers()
{
    auto ds = std::make_unique<nx::db::DataSet>();
    ds->FieldDefs().Add("ID", nx::db::ftInteger);
    ds->FieldDefs().Add("NOME", nx::db::ftString, 40);
    ds->FieldDefs().Add("LIMITE", nx::db::ftCurrency);
    ds->FieldDefs().Add("NASCIMENTO", nx::db::ftDate);
    ds->FieldDefs().Add("ATIVO", nx::db::ftString, 1);
    ds->FieldDefs().Add("TIPO", nx::db::ftInteger);
    ds->FieldDefs().Add("CPF", nx::db::ftString, 11);
    ds->FieldDefs().Add("OBS", nx::db::ftMemo);
    ds->CreateDataSet();
    ds->FieldByName("LIMITE")->setDisplayFormat(",0.00");
    ds->FieldByName("NASCIMENTO")->setEditMask("!99/99/9999;1; ");
    ds->FieldByName("CPF")->setEditMask("000.000.000-00;0;_");
    const struct {
        int id;
        const char *nome;
        double limite;
        QDate nasc;
        const char *ativo;
        int tipo;
    } rows[] = {
        {1, "Ana", 1500.5, QDate(1990, 3, 1), "S", 1},
        {2, "Bruno", 200, QDate(1985, 12, 24), "N", 2},
        {3, "Carla", 0, QDate(), "S", 0},
    };
    for (const auto &r : rows) {
        ds->Append();
        ds->FieldByName("ID")->setAsInteger(r.id);
        ds->FieldByName("NOME")->setAsString(QString::fromUtf8(r.nome));
        ds->FieldByName("LIMITE")->setAsFloat(r.limite);
        if (r.nasc.isValid())
            ds->FieldByName("NASCIMENTO")->setAsDate(r.nasc);
        ds->FieldByName("ATIVO")->setAsString(QString::fromUtf8(r.ativo));
        ds->FieldByName("TIPO")->setAsInteger(r.tipo);
        ds->Post();
    }
    ds->First();
    return ds;
}

// Shows a top-level window and waits until it takes the keyboard.
inline bool showActive(QWidget *w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w);
}

} // namespace nx::widgets::test
