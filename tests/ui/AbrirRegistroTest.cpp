// Opening the record behind a link through the main window's menu.

#include "common/Exceptions.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/MdiHost.h"
#include "ui/PF_Interface.h"

#include <QTest>
#include <gtest/gtest.h>

class TfCad_ComRegistro : public nx::widgets::Form, public IRegisterForm {
    Q_OBJECT
    Q_CLASSINFO("IRegisterForm", "getRegistro")
public:
    Q_INVOKABLE explicit TfCad_ComRegistro(QWidget *AOwner = nullptr) : nx::widgets::Form(AOwner) {}
    void getRegistro(int pValue, const QVariant &pTipo) override { Pedidos.append({pValue, pTipo}); }
    QList<QPair<int, QVariant>> Pedidos;
};

class TfCad_SemRegistro : public nx::widgets::Form {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfCad_SemRegistro(QWidget *AOwner = nullptr) : nx::widgets::Form(AOwner) {}
};

namespace {

// A main window whose menu opens the two forms; ShowForm may refuse, as a
// failed permission test does.
class MainComMenu : public nx::widgets::MdiHost, public IMainForm, public IMainFormMenus {
public:
    MainComMenu()
    {
        FRecs = {{&TfCad_ComRegistro::staticMetaObject, &FMenuCom, &ComRegistro},
                 {&TfCad_SemRegistro::staticMetaObject, &FMenuSem, &SemRegistro}};
        resize(800, 600);
        show();
    }
    void ShowForm(QPointer<QWidget> &pFormVariavel, const QMetaObject *pFormClass) override
    {
        ++Aberturas;
        if (!Recusar)
            TPF_Interface::CreateForm(pFormClass, pFormVariavel, nx::widgets::wsMaximized, FSw_MdiChild);
    }
    QList<TMenuRec> MenuRecs() const override { return FRecs; }

    QPointer<QWidget> ComRegistro, SemRegistro;
    int Aberturas = 0;
    bool Recusar = false;

private:
    QObject FMenuCom, FMenuSem;
    QList<TMenuRec> FRecs;
};

} // namespace

TEST(AbrirRegistroTest, ALinkOpensTheMenuFormAndAsksForTheRecord)
{
    MainComMenu main;
    TPF_Interface::OpenFormSetLink(QStringLiteral("tfcad_comregistro"), 10, QVariant());
    auto *form = qobject_cast<TfCad_ComRegistro *>(main.ComRegistro);
    ASSERT_TRUE(form);
    EXPECT_EQ(main.forms(), QList<QWidget *>({form})) << "a child window of the main window";
    ASSERT_EQ(form->Pedidos.size(), 1);
    EXPECT_EQ(form->Pedidos[0].first, 10);
    EXPECT_TRUE(form->Pedidos[0].second.isNull());

    TPF_Interface::OpenFormSetLink(QStringLiteral("TfCad_ComRegistro"), 11, 2);
    EXPECT_EQ(main.ComRegistro.data(), form) << "the open instance is reused";
    ASSERT_EQ(form->Pedidos.size(), 2);
    EXPECT_EQ(form->Pedidos[1], qMakePair(11, QVariant(2)));
}

TEST(AbrirRegistroTest, FormsThatCannotShowARecordAreNotOpened)
{
    MainComMenu main;
    TPF_Interface::OpenFormSetLink(QStringLiteral("TfCad_SemRegistro"), 10, QVariant());
    TPF_Interface::OpenFormSetLink(QStringLiteral("TfCad_Outro"), 10, QVariant());
    EXPECT_EQ(main.Aberturas, 0);
    EXPECT_FALSE(main.SemRegistro);

    // Refused by the main window (no permission): no form, no record asked.
    main.Recusar = true;
    EXPECT_NO_THROW(TPF_Interface::OpenFormSetLink(QStringLiteral("TfCad_ComRegistro"), 10, QVariant()));
    EXPECT_EQ(main.Aberturas, 1);
    EXPECT_FALSE(main.ComRegistro);
}

TEST(AbrirRegistroTest, TheMenuKnowsItsFormsByName)
{
    MainComMenu main;
    EXPECT_TRUE(TPF_Interface::IsFormNameInMenuRec(QStringLiteral(" tfcad_semregistro ")));
    EXPECT_TRUE(TPF_Interface::IsFormNameInMenuRec(QStringLiteral("TfCad_ComRegistro")));
    EXPECT_FALSE(TPF_Interface::IsFormNameInMenuRec(QStringLiteral("TfCad_Outro")));
}

TEST(AbrirRegistroTest, AMainWindowWithoutTheInterfacesRaises)
{
    nx::widgets::MdiHost main;
    try {
        TPF_Interface::OpenFormSetLink(QStringLiteral("TfCad_ComRegistro"), 10, QVariant());
        FAIL() << "no exception";
    } catch (const TExceptionRecursoNaoDisponivel &e) {
        EXPECT_EQ(e.message(), QStringLiteral("O Main Form não implementa a Interface necessaria! (IMainFormMenus)"));
    }
    EXPECT_THROW(TPF_Interface::IsFormNameInMenuRec(QStringLiteral("TfCad_ComRegistro")),
                 TExceptionRecursoNaoDisponivel);
    QPointer<QWidget> variavel;
    try {
        TPF_Interface::ShowForm(variavel, &TfCad_ComRegistro::staticMetaObject);
        FAIL() << "no exception";
    } catch (const TExceptionRecursoNaoDisponivel &e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("O Main Form não implementa a Interface necessaria! (IMainForm/IMainCrateForm)"));
    }
    EXPECT_FALSE(variavel);
}

#include "AbrirRegistroTest.moc"
