// The general party registration screen driven as a user does: new party
// with its address, the role refusal, the duplicate document, a caller's
// document, the status change with its reason, and the search page.

#include "SuporteCadastro.h"

#include "common/DadosGerais.h"
#include "config/SysCfgGlobals.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Edits.h"
#include "registry/parties/Cad_Cadastro.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "registry/parties/Cns_Cadastro.h"
#include "registry/parties/fCad_Cadastro.h"
#include "registry/parties/fCad_MotivoInativar.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/DialogosTeste.h"
#include "ui/dialogs/FamiliaVisual.h"
#include "util/PF_String.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace partes {
namespace {

// Answers the next question box; a notice is closed.
void Responder(bool pSim)
{
    teste::NoProximoModal([pSim](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            if (QAbstractButton *b = box->button(pSim ? QMessageBox::Yes : QMessageBox::No))
                b->click();
            else
                box->accept();
        } else {
            w->close();
        }
    });
}

class fCad_CadastroTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        if (!DadosGerais)
            TDadosGerais::INICIALIZAR();
        GSysCfg()->Geral()->CfgDefault()->ModoConsulta = TMdCns_Simplificada;
        TFamiliaVisual::SetFonteCoresSistema([] {
            TCoresSistema c;
            c.Tipo = TSysTheme_Padrao;
            return c;
        });
        nx::widgets::setErrorHandler(
            [this](QObject *, const std::exception &e) { erros << TExcecaoAplicacao::Mensagem(e); });
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, FISICA_JURIDICA, CNPJ_CPF, STATUS, "
                                "STATUS_SISTEMAS, CHK_FORNECEDOR) values (701, 'Distribuidora Existente', 'Existente', "
                                "'J', '11.444.777/0001-61', 1, 1, 'S')"));
        Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, UF) values "
                                "(701, 701, 0, 'RUA UM', 'SP')"));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, STATUS, STATUS_SISTEMAS, "
                                "CHK_CLIENTE) values (702, 'Distribuidora Inativa', 'J', 2, 2, 'S')"));
        Executar(QStringLiteral("delete from CADASTRO_STATUS_MOTIVO"));
        Executar(QStringLiteral("insert into CADASTRO_STATUS_MOTIVO (ID, DESCRICAO, STATUS) values (1, 'Encerrou', 2)"));
        Executar(QStringLiteral("insert into CADASTRO_STATUS_MOTIVO (ID, DESCRICAO, STATUS) values (2, 'Reativado', 1)"));
        Executar(QStringLiteral("update PARAMETROS set CPF_CNPJ_NULO = 'S'"));
    }

    void TearDown() override
    {
        if (form) {
            if (form->EmEdicao()) {
                form->FCad_EndFaturamento->DtSet()->Cancel();
                form->Cadastro()->Cancelar();
            }
            form.reset();
        }
        TfCad_Cadastro::ExibirMotivo() = [](TfCad_MotivoInativar &d) { return d.ShowModal(); };
        nx::widgets::setErrorHandler({});
        TFamiliaVisual::SetFonteCoresSistema({});
        CadastroTeste::TearDown();
    }

    void abrir(const QString &pDocumento = {})
    {
        form = std::make_unique<TfCad_Cadastro>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->FCnpjCPF = pDocumento;
        form->show();
        QTest::qWait(200);
    }
    void tecla(Qt::Key pTecla)
    {
        QWidget *foco = QApplication::focusWidget();
        QTest::keyClick(foco && form->isAncestorOf(foco) ? foco : static_cast<QWidget *>(form.get()), pTecla);
    }
    void digitar(const char *pCampo, const QString &pTexto)
    {
        // A message box took the activation: focus events need it back.
        form->activateWindow();
        QTest::qWait(20);
        auto *edit = qobject_cast<QLineEdit *>(form->Controle(QLatin1String(pCampo)));
        ASSERT_TRUE(edit) << pCampo;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, pTexto);
    }
    nx::db::Field *campo(const char *pNome) const { return form->FCadastro->Campo(QLatin1String(pNome)); }
    QString pagina() const { return form->PgCtrl_Cadastro->currentWidget()->objectName(); }

    std::unique_ptr<TfCad_Cadastro> form;
    QStringList erros;
};

TEST_F(fCad_CadastroTest, ANewPartyNeedsARoleAndSavesWithItsAddress)
{
    abrir();
    EXPECT_EQ(form->Caption(), QStringLiteral("Cadastro - [ESC] para sair"));
    tecla(Qt::Key_F2);
    ASSERT_TRUE(form->EmEdicao());
    EXPECT_FALSE(form->PgCtrl_Cadastro->isTabEnabled(0));
    EXPECT_FALSE(form->Btn_Selecionar->isEnabled());
    EXPECT_EQ(form->FCad_EndFaturamento->DtSet()->State(), nx::db::dsInsert);

    digitar("RAZAO_SOCIAL", QStringLiteral("Oficina Nova Ltda"));
    digitar("CNPJ_CPF", QStringLiteral("11222333000181"));
    // Entering the trade name copies the legal name into an empty one.
    form->Controle(QStringLiteral("FANTASIA"))->setFocus();
    QTest::qWait(20);
    EXPECT_EQ(campo("FANTASIA")->AsString(), QStringLiteral("Oficina Nova Ltda"));
    form->FCad_EndFaturamento->Campo(QStringLiteral("UF"))->setAsString(QStringLiteral("SP"));
    form->FCad_EndFaturamento->Campo(QStringLiteral("LOGRADOURO"))->setAsString(QStringLiteral("RUA DA OFICINA"));

    // None of the roles: refused, still editing.
    tecla(Qt::Key_F10);
    ASSERT_EQ(erros, QStringList{QStringLiteral("Selecione o Tipo de Cadastro!")});
    EXPECT_TRUE(form->EmEdicao());
    erros.clear();

    qobject_cast<QAbstractButton *>(form->Controle(QStringLiteral("CHK_TRANSPORTADORA")))->click();
    EXPECT_EQ(campo("CHK_TRANSPORTADORA")->AsString(), QStringLiteral("S"));
    tecla(Qt::Key_F10);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(form->EmEdicao());
    const int id = campo("ID")->AsInteger();
    ASSERT_GT(id, 0);
    ASSERT_NE(id, 701);
    EXPECT_EQ(consultar(QStringLiteral("select count(*) from CADASTRO_ENDERECO where FK_CADASTRO = %1 and "
                                       "TIPO_ENDERECO = 0 and LOGRADOURO = 'RUA DA OFICINA'")
                            .arg(id))
                  .toInt(),
              1);
    EXPECT_EQ(consultar(QStringLiteral("select STATUS_SISTEMAS from CADASTRO where ID = %1").arg(id)).toInt(), 1);
    // The grid shows the saved party.
    EXPECT_EQ(pagina(), QStringLiteral("Tbs_Consulta"));
    EXPECT_EQ(form->Pesquisa()->ValorAtual(QStringLiteral("ID")).toInt(), id);
    EXPECT_TRUE(form->Btn_Selecionar->isEnabled());
}

TEST_F(fCad_CadastroTest, ADocumentOfAnotherPartyOffersThatParty)
{
    abrir();
    tecla(Qt::Key_F2);
    // Answered no: the other party is shown, read-only.
    Responder(false);
    digitar("CNPJ_CPF", QStringLiteral("11444777000161"));
    tecla(Qt::Key_Tab);
    QTest::qWait(300);
    EXPECT_FALSE(form->EmEdicao());
    EXPECT_EQ(campo("ID")->AsInteger(), 701);
    EXPECT_EQ(pagina(), QStringLiteral("Tbs_Principal"));

    // Answered yes: that party is being edited.
    tecla(Qt::Key_F2);
    Responder(true);
    digitar("CNPJ_CPF", QStringLiteral("11444777000161"));
    tecla(Qt::Key_Tab);
    QTest::qWait(300);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(form->EmEdicao());
    EXPECT_EQ(form->FCadastro->DtSet()->State(), nx::db::dsEdit);
    EXPECT_EQ(campo("ID")->AsInteger(), 701);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(fCad_CadastroTest, ACallersDocumentOpensANewPartyOfItsPersonType)
{
    struct Caso {
        const char *documento;
        const char *tipo;
        bool novo;
    };
    for (const Caso &c : {Caso{"52998224725", "F", true}, Caso{"11222333000181", "J", true},
                          Caso{"11.444.777/0001-61", "J", false}}) {
        SCOPED_TRACE(c.documento);
        abrir(QString::fromLatin1(c.documento));
        QTest::qWait(100);
        ASSERT_TRUE(form->EmEdicao());
        EXPECT_EQ(form->FCadastro->DtSet()->State(), c.novo ? nx::db::dsInsert : nx::db::dsEdit);
        EXPECT_EQ(campo("FISICA_JURIDICA")->AsString(), QString::fromLatin1(c.tipo));
        EXPECT_EQ(TPF_String::GetNumber(campo("CNPJ_CPF")->AsString()),
                  TPF_String::GetNumber(QString::fromLatin1(c.documento)));
        EXPECT_FALSE(form->Controle(QStringLiteral("CNPJ_CPF"))->isEnabled());
        EXPECT_FALSE(form->Controle(QStringLiteral("FISICA_JURIDICA"))->isEnabled());
        form->FCad_EndFaturamento->DtSet()->Cancel();
        form->FCadastro->Cancelar();
        form.reset();
    }
    // An invalid document stops the screen.
    teste::NoProximoModal([](QWidget *w) { w->close(); });
    abrir(QStringLiteral("123"));
    QTest::qWait(300);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(fCad_CadastroTest, AStatusChangeIsLoggedWithAReasonOfFifteenCharacters)
{
    QStringList avisos;
    int vezes = 0;
    TfCad_Cadastro::ExibirMotivo() = [&](TfCad_MotivoInativar &d) {
        ++vezes;
        d.show();
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        // pRecusa: a notice is expected (and closed).
        const auto tenta = [&](const QString &pMotivo, const QString &pObs, bool pRecusa) {
            d.Ed_Motivo->setFocus();
            d.Ed_Motivo->selectAll();
            QTest::keyClicks(d.Ed_Motivo, pMotivo);
            d.Mm_Observacao->setFocus();
            d.Mm_Observacao->selectAll();
            QTest::keyClicks(d.Mm_Observacao, pObs);
            if (pRecusa)
                teste::NoProximoModal([&](QWidget *w) {
                QStringList textos;
                if (auto *box = qobject_cast<QMessageBox *>(w))
                    textos << box->text();
                for (QLabel *l : w->findChildren<QLabel *>())
                    textos << l->text();
                for (QPlainTextEdit *m : w->findChildren<QPlainTextEdit *>())
                    textos << m->toPlainText().trimmed();
                for (const QString &t : textos)
                    if (t.contains(QLatin1Char('!'))) {
                        avisos << t;
                        break;
                    }
                w->close();
            });
            QTest::mouseClick(d.Btn_Ok, Qt::LeftButton);
            QTest::qWait(100);
            d.activateWindow();
            QTest::qWait(20);
        };
        EXPECT_EQ(d.Ed_StatusAnterior->text(), QStringLiteral("Ativo"));
        EXPECT_EQ(d.Ed_StatusAtual->text(), QStringLiteral("Inativo"));
        tenta(QString(), QStringLiteral("fechou a loja em marco"), true);
        // A reason for another status is reset.
        tenta(QStringLiteral("2"), QStringLiteral("fechou a loja em marco"), true);
        // Fourteen characters with blanks around are too few.
        tenta(QStringLiteral("1"), QStringLiteral("  quatorze letr  "), true);
        // Esc does not leave a new change.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        tenta(QStringLiteral("1"), QStringLiteral("quinze letras!!"), false);
        EXPECT_EQ(d.FEdicao, 1);
        return d.ModalResult();
    };
    abrir();
    form->getRegistro(701, {});
    tecla(Qt::Key_F3);
    ASSERT_TRUE(form->EmEdicao());
    campo("STATUS")->setText(QStringLiteral("Inativo"));
    EXPECT_EQ(campo("STATUS")->AsInteger(), 2);
    tecla(Qt::Key_F10);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("É necessário definir um motivo!"),
                                   QStringLiteral("É necessário definir um motivo!"),
                                   QStringLiteral("Digite uma observação de pelo menos 15 caracteres!")}));
    EXPECT_FALSE(form->EmEdicao());
    EXPECT_EQ(consultar(QStringLiteral("select STATUS_SISTEMAS from CADASTRO where ID = 701")).toInt(), 2);
    EXPECT_EQ(consultar(QStringLiteral("select count(*) from CADASTRO_STATUS_LOG where FK_CADASTRO = 701 and "
                                       "STATUS_ATERIOR = 1 and STATUS_NOVO = 2 and FK_MOTIVO = 1 and OBS = 'quinze "
                                       "letras!!'"))
                  .toInt(),
              1);

    // Saving again without a status change asks nothing.
    form->getRegistro(701, {});
    tecla(Qt::Key_F3);
    tecla(Qt::Key_F10);
    EXPECT_EQ(vezes, 1);
}

TEST_F(fCad_CadastroTest, TheSimplifiedSearchListsActivePartiesAndF11ChoosesOne)
{
    abrir();
    TFrm_Pesquisa *p = form->Pesquisa();
    ASSERT_TRUE(p->SimplificadaAberta());
    QTest::keyClicks(p->ED_Consulta, QStringLiteral("distribuidora"));
    QTest::keyClick(p->ED_Consulta, Qt::Key_Return);
    ASSERT_TRUE(p->PossuiResultado());
    EXPECT_EQ(form->FConsulta->DtSet()->RecordCount(), 1);
    EXPECT_EQ(p->ValorAtual(QStringLiteral("ID")).toInt(), 701);
    Responder(true);
    tecla(Qt::Key_F11);
    QTest::qWait(200);
    EXPECT_EQ(form->FSelCadastroID, 701);
    EXPECT_FALSE(form->isVisible());
}

} // namespace
} // namespace partes
