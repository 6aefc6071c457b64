// The registration-form base over a function registration with a list of
// items and a search page: modes, keys, the search boxes, the detail list
// saved with its parent, closing, failures.

#include "CadastroTeste.h"

#include "config/SysCfgGlobals.h"
#include "data/AbsDtSet.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/MdiHost.h"
#include "ui/PF_Interface.h"
#include "support/DatabaseFixtures.h"
#include "ui/DialogosTeste.h"
#include "ui/ExcecaoAplicacao.h"

#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

namespace {

// Answers the next question box with Yes or No.
void Responder(bool pSim)
{
    teste::NoProximoModal([pSim](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w))
            box->button(pSim ? QMessageBox::Yes : QMessageBox::No)->click();
        else
            w->close();
    });
}

class CadastroBaseTest : public nx::test::DefaultConnectionTest {
protected:
    static void SetUpTestSuite()
    {
        nx::test::DefaultConnectionTest::SetUpTestSuite();
        FEsquema = false;
    }

    void SetUp() override
    {
        nx::test::DefaultConnectionTest::SetUp();
        if (!FEsquema) {
            Executar(QStringLiteral("CREATE SEQUENCE GEN_TESTE_FUNCAO"));
            Executar(QStringLiteral("CREATE SEQUENCE GEN_TESTE_FUNCAO_ITEM"));
            Executar(QStringLiteral("CREATE TABLE TESTE_FUNCAO_ITEM (ID INTEGER NOT NULL PRIMARY KEY, FK_FUNCAO "
                                    "INTEGER, DESCRICAO VARCHAR(40))"));
            Executar(QStringLiteral("CREATE EXCEPTION E_TESTE_FUNCAO 'Descrição recusada pelo banco'"));
            Executar(QStringLiteral("CREATE TRIGGER TESTE_FUNCAO_RECUSA FOR CADASTRO_FUNCAO BEFORE INSERT OR UPDATE "
                                    "AS BEGIN IF (NEW.DESCRICAO = 'RECUSADA') THEN EXCEPTION E_TESTE_FUNCAO; END"));
            Executar(QStringLiteral("ALTER SEQUENCE GEN_TESTE_FUNCAO RESTART WITH 100"));
            Executar(QStringLiteral("ALTER SEQUENCE GEN_TESTE_FUNCAO_ITEM RESTART WITH 100"));
            FEsquema = true;
        }
        Executar(QStringLiteral("DELETE FROM TESTE_FUNCAO_ITEM"));
        Executar(QStringLiteral("DELETE FROM CADASTRO_FUNCAO"));
        const QString sql = QStringLiteral("INSERT INTO CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) VALUES (?, ?, 0)");
        Executar(sql, {1, QStringLiteral("Vendedor")});
        Executar(sql, {2, QStringLiteral("Gerente de Vendas")});
        Executar(sql, {3, QStringLiteral("Caixa")});
        Executar(QStringLiteral("INSERT INTO TESTE_FUNCAO_ITEM (ID, FK_FUNCAO, DESCRICAO) VALUES (1, 1, 'Metas')"));
        GSysCfg()->Geral()->CfgDefault()->ModoConsulta = TMdCns_Simplificada;
        // The classic look: questions in the platform's message box.
        TFamiliaVisual::SetFonteCoresSistema([] {
            TCoresSistema c;
            c.Tipo = TSysTheme_Padrao;
            return c;
        });
        nx::widgets::setErrorHandler([this](QObject *, const std::exception &e) { erros << TExcecaoAplicacao::Mensagem(e); });
    }

    void TearDown() override
    {
        if (form) {
            if (form->EmEdicao())
                form->Cadastro()->Cancelar();
            form.reset();
        }
        nx::widgets::setErrorHandler({});
        TFamiliaVisual::SetFonteCoresSistema({});
        nx::test::DefaultConnectionTest::TearDown();
    }

    void abrir()
    {
        form = std::make_unique<TfCad_FuncaoTeste>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        // The binding holds the data source's signals back for a moment.
        QTest::qWait(200);
    }

    QStringList habilitados() const
    {
        QStringList r;
        for (TAcaoCadastro a : {AcCad_Novo, AcCad_Editar, AcCad_Excluir, AcCad_Gravar, AcCad_Cancelar})
            if (form->Botao(a)->isEnabled())
                r << form->Botao(a)->objectName();
        return r;
    }
    // A key as the user presses it: to the control that has the focus.
    void tecla(Qt::Key pTecla)
    {
        QWidget *foco = QApplication::focusWidget();
        QTest::keyClick(foco && form->isAncestorOf(foco) ? foco : static_cast<QWidget *>(form.get()), pTecla);
    }
    QString pagina() const { return form->PgCtrl_Cadastro->currentWidget()->objectName(); }
    QString texto(const char *pCampo) const
    {
        return qobject_cast<QLineEdit *>(form->Controle(QLatin1String(pCampo)))->text();
    }
    void digitar(const char *pCampo, const QString &pTexto)
    {
        auto *edit = qobject_cast<QLineEdit *>(form->Controle(QLatin1String(pCampo)));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, pTexto);
    }
    QVariant consultar(const QString &pSQL)
    {
        std::unique_ptr<TAbsTransaction> tr(Banco()->GetNewAbsTransaction());
        tr->setParent(nullptr);
        TAbsTransactionGuard nivel(*tr);
        const std::unique_ptr<TAbsQuery> q = tr->GetNewAbsQuery();
        q->SQL().setText(pSQL);
        q->Open();
        const QVariant v = q->Eof() ? QVariant() : q->Fields(0).AsVariant();
        q->Close();
        nivel.Commit();
        return v;
    }

    static inline bool FEsquema = false;
    std::unique_ptr<TfCad_FuncaoTeste> form;
    QStringList erros;
};

TEST_F(CadastroBaseTest, TheBarAndTheControlsFollowTheRecordsMode)
{
    abrir();
    const QStringList navegacao{"Btn_Novo", "Btn_Editar", "Btn_Excluir"};
    const QStringList edicao{"Btn_Gravar", "Btn_Cancelar"};
    EXPECT_EQ(habilitados(), navegacao);
    EXPECT_EQ(pagina(), QStringLiteral("Tbs_Consulta"));
    EXPECT_FALSE(form->Controle(QStringLiteral("DESCRICAO"))->isEnabled());

    tecla(Qt::Key_F2);
    ASSERT_TRUE(form->EmEdicao());
    EXPECT_EQ(habilitados(), edicao);
    EXPECT_EQ(pagina(), QStringLiteral("Tbs_Principal"));
    EXPECT_TRUE(form->Controle(QStringLiteral("DESCRICAO"))->isEnabled());
    EXPECT_TRUE(form->Controle(QStringLiteral("TIPO"))->isEnabled());
    EXPECT_FALSE(form->Controle(QStringLiteral("ID"))->isEnabled()); // read-only in every mode
    EXPECT_FALSE(form->PgCtrl_Cadastro->isTabEnabled(0));
    // The item list edits only with its parent.
    EXPECT_TRUE(form->BotaoDetalhe(QStringLiteral("Grd_Itens"), AcCad_Novo)->isEnabled());
    EXPECT_FALSE(form->GradeDetalhe(QStringLiteral("Grd_Itens"))->ReadOnly());

    // While editing the form does not close.
    EXPECT_FALSE(form->Close());
    EXPECT_TRUE(form->isVisible());

    digitar("DESCRICAO", QStringLiteral("Supervisor"));
    tecla(Qt::Key_F10);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(form->EmEdicao());
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) FROM CADASTRO_FUNCAO WHERE DESCRICAO = 'Supervisor' AND ID > 100"))
                  .toInt(),
              1);
    EXPECT_EQ(habilitados(), navegacao);
    EXPECT_EQ(pagina(), QStringLiteral("Tbs_Consulta"));
    EXPECT_TRUE(form->PgCtrl_Cadastro->isTabEnabled(0));
    EXPECT_FALSE(form->BotaoDetalhe(QStringLiteral("Grd_Itens"), AcCad_Novo)->isEnabled());
    EXPECT_TRUE(form->GradeDetalhe(QStringLiteral("Grd_Itens"))->ReadOnly());
    EXPECT_TRUE(form->Close());
}

TEST_F(CadastroBaseTest, TheSearchBoxesFillTheCriteriaAndTheChosenRowOpens)
{
    abrir();
    TFrm_Pesquisa *p = form->Pesquisa();
    ASSERT_TRUE(p->SimplificadaAberta());
    QTest::keyClicks(p->ED_Consulta, QStringLiteral("vend, caixa"));
    QTest::keyClick(p->ED_Consulta, Qt::Key_Return);
    EXPECT_EQ(form->Consulta->Historico.last(), QStringLiteral("ID=0;Descricao=;Chaves=vend,caixa;Ordem=0"));
    EXPECT_EQ(form->Consulta->DtSet()->RecordCount(), 3);
    EXPECT_EQ(QApplication::focusWidget(), p->Grd_Grade); // rows found: the grid takes the focus

    // The advanced box: digits only in the code, the combo's position.
    p->findChild<QToolButton *>(QStringLiteral("Btn_CabecalhoAvancada"))->click();
    ASSERT_FALSE(p->SimplificadaAberta());
    auto *codigo = qobject_cast<QLineEdit *>(p->ControleFiltro(QStringLiteral("Codigo")));
    QTest::keyClicks(codigo, QStringLiteral("2a"));
    EXPECT_EQ(codigo->text(), QStringLiteral("2"));
    qobject_cast<QComboBox *>(p->ControleFiltro(QStringLiteral("Ordem")))->setCurrentIndex(1);
    p->findChild<nx::widgets::Button *>(QStringLiteral("Btn_PesquisarAvancada"))->click();
    EXPECT_EQ(form->Consulta->Historico.last(), QStringLiteral("ID=2;Descricao=;Chaves=;Ordem=1"));
    ASSERT_EQ(form->Consulta->DtSet()->RecordCount(), 1);

    // Enter on the row opens it on the record page.
    p->Grd_Grade->setFocus();
    QTest::keyClick(p->Grd_Grade, Qt::Key_Return);
    EXPECT_EQ(pagina(), QStringLiteral("Tbs_Principal"));
    EXPECT_EQ(texto("DESCRICAO"), QStringLiteral("Gerente de Vendas"));
    EXPECT_FALSE(form->EmEdicao());

    // Esc goes back to the search; F4 there empties the filters and the search.
    tecla(Qt::Key_Escape);
    EXPECT_EQ(pagina(), QStringLiteral("Tbs_Consulta"));
    EXPECT_TRUE(form->isVisible());
    tecla(Qt::Key_F4);
    EXPECT_TRUE(codigo->text().isEmpty());
    EXPECT_EQ(qobject_cast<QComboBox *>(p->ControleFiltro(QStringLiteral("Ordem")))->currentIndex(), 0);
    EXPECT_FALSE(p->PossuiResultado());
    // A search after the clearing starts from no criteria at all.
    p->findChild<nx::widgets::Button *>(QStringLiteral("Btn_PesquisarAvancada"))->click();
    EXPECT_EQ(form->Consulta->Historico.last(), QStringLiteral("ID=0;Descricao=;Chaves=;Ordem=0"));
    EXPECT_EQ(form->Consulta->DtSet()->RecordCount(), 3);

    // "Editar" on the search page edits the current row.
    form->Consulta->DtSet()->First(); // "Caixa", ordered by description
    tecla(Qt::Key_F3);
    ASSERT_TRUE(form->EmEdicao());
    EXPECT_EQ(texto("DESCRICAO"), QStringLiteral("Caixa"));

    // Esc on the search page closes the form when nothing is being edited.
    form->Cadastro()->Cancelar();
    form->getRegistro(1, QVariant());
    tecla(Qt::Key_Escape);
    EXPECT_EQ(pagina(), QStringLiteral("Tbs_Consulta"));
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(CadastroBaseTest, TheFirstBoxFollowsTheInstallationsLookupMode)
{
    struct Caso {
        TModuloConsulta modo;
        bool simplificada;
    } casos[] = {{TMdCns_Simplificada, true}, {TMdCns_Avancada, false}, {TMdCns_Automatico, false}};
    for (const Caso &c : casos) {
        GSysCfg()->Geral()->CfgDefault()->ModoConsulta = c.modo;
        abrir();
        EXPECT_EQ(form->Pesquisa()->SimplificadaAberta(), c.simplificada) << int(c.modo);
        QWidget *foco = c.simplificada ? static_cast<QWidget *>(form->Pesquisa()->ED_Consulta)
                                       : form->Pesquisa()->ControleFiltro(QStringLiteral("Codigo"));
        EXPECT_EQ(QApplication::focusWidget(), foco) << int(c.modo);
        form.reset();
    }
}

TEST_F(CadastroBaseTest, ItemsAreWrittenWithTheirParentAndDroppedWithItsCancel)
{
    abrir();
    form->getRegistro(1, QVariant());
    TCad_FuncaoItemTeste *itens = form->Itens;
    ASSERT_EQ(itens->DtSet()->RecordCount(), 1);
    nx::widgets::Button *novoItem = form->BotaoDetalhe(QStringLiteral("Grd_Itens"), AcCad_Novo);
    EXPECT_FALSE(novoItem->isEnabled());

    tecla(Qt::Key_F3);
    ASSERT_TRUE(novoItem->isEnabled()) << erros.join(QLatin1Char('\n')).toStdString();
    novoItem->click();
    itens->Campo(QStringLiteral("DESCRICAO"))->setAsString(QStringLiteral("Comissão"));
    // Nothing reaches the database before the parent is saved.
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) FROM TESTE_FUNCAO_ITEM")).toInt(), 1);
    tecla(Qt::Key_F10);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) FROM TESTE_FUNCAO_ITEM WHERE FK_FUNCAO = 1")).toInt(), 2);

    // An item added and a description changed under a cancelled edit are gone.
    form->getRegistro(1, QVariant());
    tecla(Qt::Key_F3);
    digitar("DESCRICAO", QStringLiteral("Vendedor Externo"));
    novoItem->click();
    itens->Campo(QStringLiteral("DESCRICAO"))->setAsString(QStringLiteral("Descartado"));
    Responder(true);
    tecla(Qt::Key_F9);
    EXPECT_FALSE(form->EmEdicao());
    EXPECT_EQ(itens->DtSet()->RecordCount(), 2);
    EXPECT_FALSE(itens->DtSet()->Locate(QStringLiteral("DESCRICAO"), QStringLiteral("Descartado")));
    EXPECT_EQ(form->Cadastro()->Campo(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("Vendedor"));
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) FROM TESTE_FUNCAO_ITEM")).toInt(), 2);

    // An item deleted under an edit goes away with the save.
    form->getRegistro(1, QVariant());
    tecla(Qt::Key_F3);
    ASSERT_TRUE(itens->DtSet()->Locate(QStringLiteral("DESCRICAO"), QStringLiteral("Metas")));
    Responder(true);
    form->BotaoDetalhe(QStringLiteral("Grd_Itens"), AcCad_Excluir)->click();
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) FROM TESTE_FUNCAO_ITEM")).toInt(), 2);
    tecla(Qt::Key_F10);
    EXPECT_FALSE(form->EmEdicao());
    EXPECT_EQ(consultar(QStringLiteral("SELECT DESCRICAO FROM TESTE_FUNCAO_ITEM")).toString(), QStringLiteral("Comissão"));
}

TEST_F(CadastroBaseTest, EscAsksBeforeDroppingAnEdit)
{
    abrir();
    form->getRegistro(3, QVariant());
    tecla(Qt::Key_F3);
    digitar("DESCRICAO", QStringLiteral("Operador de Caixa"));
    Responder(false);
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(form->EmEdicao());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(texto("DESCRICAO"), QStringLiteral("Operador de Caixa"));
    Responder(true);
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(form->EmEdicao());
    EXPECT_EQ(form->Cadastro()->Campo(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("Caixa"));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(CadastroBaseTest, ARefusedSaveKeepsTheRecordEditingAndTheDatabaseUnchanged)
{
    abrir();
    form->getRegistro(1, QVariant());
    tecla(Qt::Key_F3);
    digitar("DESCRICAO", QStringLiteral("RECUSADA"));
    tecla(Qt::Key_F10);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().contains(QStringLiteral("Descrição recusada pelo banco"))) << erros.first().toStdString();
    EXPECT_TRUE(form->EmEdicao());
    EXPECT_EQ(habilitados(), (QStringList{"Btn_Gravar", "Btn_Cancelar"}));
    EXPECT_EQ(consultar(QStringLiteral("SELECT DESCRICAO FROM CADASTRO_FUNCAO WHERE ID = 1")).toString(),
              QStringLiteral("Vendedor"));
    // Another record cannot be opened over the edit.
    EXPECT_THROW(form->getRegistro(2, QVariant()), TExceptionValidacao);

    // Corrected, it saves.
    digitar("DESCRICAO", QStringLiteral("Vendedor Interno"));
    tecla(Qt::Key_F10);
    EXPECT_FALSE(form->EmEdicao());
    EXPECT_EQ(consultar(QStringLiteral("SELECT DESCRICAO FROM CADASTRO_FUNCAO WHERE ID = 1")).toString(),
              QStringLiteral("Vendedor Interno"));
}

TEST_F(CadastroBaseTest, DeletingAsksAndLeavesTheSearchPage)
{
    abrir();
    form->getRegistro(3, QVariant());
    Responder(false);
    form->Botao(AcCad_Excluir)->click();
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) FROM CADASTRO_FUNCAO WHERE ID = 3")).toInt(), 1);
    Responder(true);
    form->Botao(AcCad_Excluir)->click();
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) FROM CADASTRO_FUNCAO WHERE ID = 3")).toInt(), 0);
    EXPECT_TRUE(form->Cadastro()->DtSet()->IsEmpty());
    EXPECT_EQ(pagina(), QStringLiteral("Tbs_Consulta"));
}

// A main window whose menu opens the function registration.
class MainComCadastro : public nx::widgets::MdiHost, public IMainForm, public IMainFormMenus {
public:
    MainComCadastro()
    {
        FRecs = {{&TfCad_FuncaoTeste::staticMetaObject, &FMenu, &Cadastro}};
        resize(900, 700);
        show();
    }
    void ShowForm(QPointer<QWidget> &pFormVariavel, const QMetaObject *pFormClass) override
    {
        TPF_Interface::CreateForm(pFormClass, pFormVariavel, nx::widgets::wsMaximized, FSw_MdiChild);
    }
    QList<TMenuRec> MenuRecs() const override { return FRecs; }
    QPointer<QWidget> Cadastro;

private:
    QObject FMenu;
    QList<TMenuRec> FRecs;
};

TEST_F(CadastroBaseTest, TheListScreenOpensTheRegistrationOfTheChosenRow)
{
    MainComCadastro main;
    auto *lista = new TfCns_FuncaoTeste;
    main.addForm(lista);
    lista->showMaximized();
    QTest::qWait(200);
    QTest::keyClicks(lista->Pesquisa()->ED_Consulta, QStringLiteral("gerente"));
    QTest::keyClick(lista->Pesquisa()->ED_Consulta, Qt::Key_Return);
    ASSERT_EQ(lista->Consulta->DtSet()->RecordCount(), 1);
    QTest::keyClick(lista->Pesquisa()->Grd_Grade, Qt::Key_Return);
    auto *cadastro = qobject_cast<TfCad_FuncaoTeste *>(main.Cadastro);
    ASSERT_TRUE(cadastro);
    EXPECT_EQ(cadastro->Cadastro()->Campo(QStringLiteral("ID"))->AsInteger(), 2);
    EXPECT_EQ(cadastro->PgCtrl_Cadastro->currentWidget()->objectName(), QStringLiteral("Tbs_Principal"));

    // The status bar shows a long task's progress and hides the bar after.
    lista->Progresso(QStringLiteral("Carregando"), 3, 4);
    EXPECT_EQ(lista->Lbl_Status->text(), QStringLiteral("Carregando"));
    EXPECT_TRUE(lista->PrgBar_Status->isVisibleTo(lista));
    EXPECT_EQ(lista->PrgBar_Status->value(), 3);
    lista->Progresso(QString(), 0, 0);
    EXPECT_FALSE(lista->PrgBar_Status->isVisibleTo(lista));
}

} // namespace
