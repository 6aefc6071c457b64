#include "common/DadosGerais.h"
#include "common/Constante.h"
#include "common/Exceptions.h"
#include "data/AbsQuery.h"
#include "services/alertas/AlertTipos.h"
#include "services/alertas/Otr_GlobalAlert.h"
#include "services/alertas/fOtr_Alert.h"
#include "support/DatabaseFixtures.h"
#include "util/PF_Criptografia.h"
#include "util/PF_Sistema.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>

namespace {

using nx::test::DefaultConnectionTest;

constexpr int kUsuario = 1;
constexpr int kProdutoVendas = 101; // a product the generic alert exists for

class CentralAlertasTest : public DefaultConnectionTest {
protected:
    void SetUp() override
    {
        DefaultConnectionTest::SetUp();
        if (!DadosGerais)
            TDadosGerais::INICIALIZAR();
        DadosGerais->UsuarioAtual().ID = kUsuario;
        for (const char *t : {"ALERTA", "ALRT_REGISTRO_TOPICO", "ALRT_REGISTRO"})
            Executar(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        TOtr_GlobalAlert::FINALIZAR();
    }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("fOtr_AlertWindow"))
                w->close();
        TOtr_GlobalAlert::FINALIZAR();
        DefaultConnectionTest::TearDown();
    }

    // One subscription with a topic per type (all delivered, all permitted).
    static void assinatura(int pId, int pUsuario, int pSistema, int pStatus, const QVariant &pEmpresa,
                           const QMap<int, QPair<QString, int>> &pTopicos = {})
    {
        Executar(QStringLiteral("INSERT INTO ALRT_REGISTRO (ID, MAQUINA, FK_SYS_USUARIO, SISTEMA, STATUS, FK_EMPRESA) "
                                "VALUES (?, 'M', ?, ?, ?, ?)"),
                 {pId, pUsuario, pSistema, pStatus, pEmpresa});
        for (int t = 0; t < QuantidadeAlertTipos; ++t) {
            const auto topico = pTopicos.value(t, {QStringLiteral("N"), 0});
            Executar(QStringLiteral("INSERT INTO ALRT_REGISTRO_TOPICO (ID, FK_ALRT_REGISTRO, TIPO, SILENCIADO, STATUS) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {pId * 100 + t, pId, t, topico.first, topico.second});
        }
    }
    static QList<int> registrosCom(const QString &pCondicao = QStringLiteral("1 = 1"))
    {
        QList<int> r;
        auto tr = Banco()->GetNewAbsTransaction();
        TAbsTransactionGuard nivel(*tr);
        auto q = tr->GetNewAbsQuery();
        q->SQL().setText(QStringLiteral("SELECT FK_ALRT_REGISTRO FROM ALERTA WHERE ") + pCondicao
                         + QStringLiteral(" ORDER BY FK_ALRT_REGISTRO"));
        q->Open();
        q->FetchAll();
        for (q->First(); !q->Eof(); q->Next())
            r << q->FieldByName(QStringLiteral("FK_ALRT_REGISTRO")).AsInteger();
        nivel.Commit();
        return r;
    }
    static QVariant valor(const QString &pSQL)
    {
        auto tr = Banco()->GetNewAbsTransaction();
        TAbsTransactionGuard nivel(*tr);
        auto q = tr->GetNewAbsQuery();
        q->SQL().setText(pSQL);
        q->Open();
        const QVariant v = q->Eof() ? QVariant() : QVariant(q->Fields(0).AsString());
        nivel.Commit();
        return v;
    }
    static void postar(TAlertTipo pTipo, const QString &pMensagem, const QList<int> &pUsuarios = {}, int pEmpresa = 0,
                       const QList<int> &pSistemas = {})
    {
        TOtr_GlobalAlert::AddEvento(pTipo, pUsuarios, QStringLiteral("Assunto"), pMensagem, QStringLiteral("{}"),
                                    pSistemas, pEmpresa, nullptr, 0);
    }
    // The service of a workstation of the sales product, started.
    static TOtr_GlobalAlert *iniciar(bool pBarraModular = true)
    {
        TOtr_GlobalAlert *s = TOtr_GlobalAlert::getInstance();
        s->setSistemaAtual(kProdutoVendas);
        s->setMaquinaSerial(QStringLiteral("DISCO-TESTE"));
        s->setBarraModular(pBarraModular);
        s->Inicializa(nullptr);
        return s;
    }
    static void esperar(const std::function<bool()> &pPronto, int pMs = 15000)
    {
        const QDeadlineTimer prazo(pMs);
        while (!pPronto() && !prazo.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

TEST(AlertTiposTest, TheTableFollowsTheEnumerationAndFindsTypesByEventKey)
{
    for (int t = 0; t < QuantidadeAlertTipos; ++t)
        EXPECT_EQ(int(TAlertTipos::Info(t).Tipo), t);
    EXPECT_EQ(QuantidadeAlertTipos, 53);
    EXPECT_EQ(TAlertTipos::TipoDaChave(QStringLiteral("NotifiacaoPendente")), int(TAlrTp_NotificacoesPendentes));
    EXPECT_EQ(TAlertTipos::TipoDaChave(QStringLiteral("AvisoGenerico")), int(TAlrTp_Generico));
    EXPECT_EQ(TAlertTipos::TipoDaChave(QStringLiteral("avisogenerico")), -1);
    EXPECT_EQ(TAlertTipos::Info(TAlrTp_AvisoFinalizadoTarefa).Titulo,
              QStringLiteral("Tarefa Finalizada no Atualizador Fiscal;   "));
    EXPECT_TRUE(TAlertTipos::Info(TAlrTp_ReplicacaoParada).Mensagem.endsWith(TAlertTipos::TelefonesSuporte()));
    // This program's own code is in no row: nothing is shown here.
    for (int t = 0; t < QuantidadeAlertTipos; ++t)
        EXPECT_FALSE(TAlertTipos::Info(t).Sistemas.contains(3001)) << t;
}

TEST_F(CentralAlertasTest, PostingReachesExactlyTheSubscriptionsThatShouldReceiveIt)
{
    assinatura(1, 1, 101, 0, QVariant());
    assinatura(2, 2, 101, 0, QVariant());
    assinatura(3, 1, 101, 1, QVariant()); // centre switched off
    assinatura(4, 1, 101, 0, QVariant(), {{TAlrTp_Generico, {QStringLiteral("S"), 0}}, {TAlrTp_ComissaoPendente, {QStringLiteral("N"), 1}}});
    assinatura(5, 1, 101, 0, 7);
    assinatura(6, 1, 101, 0, 8);
    assinatura(7, 1, 1201, 0, QVariant());

    struct TCaso {
        const char *Nome;
        TAlertTipo Tipo;
        QList<int> Usuarios;
        int Empresa;
        QList<int> Sistemas;
        QList<int> Esperados;
    };
    const TCaso casos[] = {
        {"everybody, every product", TAlrTp_Generico, {}, 0, {}, {1, 2, 5, 6, 7}},
        {"a user list skips the others", TAlrTp_Generico, {2}, 0, {}, {2}},
        {"the supplier's invoice reaches a switched-off centre", TAlrTp_FaturaNolvexVencida, {}, 0, {}, {1, 2, 3, 4, 5, 6, 7}},
        {"a topic without permission gets nothing", TAlrTp_ComissaoPendente, {}, 0, {}, {1, 2, 5, 6, 7}},
        {"a company reaches its own and the company-less ones", TAlrTp_Generico, {}, 7, {}, {1, 2, 5, 7}},
        {"a product list", TAlrTp_Generico, {}, 0, {TpMdlSis_Geral}, {}},
    };
    for (const TCaso &c : casos) {
        Executar(QStringLiteral("DELETE FROM ALERTA"));
        postar(c.Tipo, QStringLiteral("mensagem"), c.Usuarios, c.Empresa, c.Sistemas);
        QList<int> esperados = c.Esperados;
        if (!c.Sistemas.isEmpty()) {
            // The kinds map to codes through the family's table: only a
            // subscription of that code receives it.
            const int codigo = CodigosProdutoSistema[c.Sistemas.first()];
            esperados.clear();
            for (auto [id, sis] : QList<QPair<int, int>>{{1, 101}, {2, 101}, {5, 101}, {6, 101}, {7, 1201}})
                if (sis == codigo)
                    esperados << id;
        }
        EXPECT_EQ(registrosCom(), esperados) << c.Nome;
    }
    // With a company every row carries it.
    Executar(QStringLiteral("DELETE FROM ALERTA"));
    postar(TAlrTp_Generico, QStringLiteral("m"), {}, 7);
    EXPECT_EQ(registrosCom(QStringLiteral("FK_EMPRESA = 7")).size(), 4);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ALERTA WHERE CHAVE_ALERTA = 'AvisoGenerico' AND EXIBIDO = 'N'")).toInt(), 4);
}

TEST_F(CentralAlertasTest, AnEqualAlertReplacesTheOlderCopyAndALongMessageIsCutBeforeItsKey)
{
    assinatura(1, 1, 101, 0, QVariant());
    const QString longa(501, QLatin1Char('x'));
    postar(TAlrTp_Generico, longa);
    const int primeiro = valor(QStringLiteral("SELECT ID FROM ALERTA")).toInt();
    postar(TAlrTp_Generico, longa);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ALERTA")).toInt(), 1);
    EXPECT_GT(valor(QStringLiteral("SELECT ID FROM ALERTA")).toInt(), primeiro);
    EXPECT_EQ(valor(QStringLiteral("SELECT CHAR_LENGTH(MENSAGEM) FROM ALERTA")).toInt(), 500);
    const QString md5 = TPF_Criptografia::CriptografarMD5(longa.left(500) + QStringLiteral("-Assunto-29-{}"));
    EXPECT_EQ(valor(QStringLiteral("SELECT MD5 FROM ALERTA")).toString(), md5);
    // Another message is another alert.
    postar(TAlrTp_Generico, QStringLiteral("outra"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ALERTA")).toInt(), 2);
}

// A post from another attachment reaches this workstation through the
// database event and pops up; only then is the row marked shown.
TEST_F(CentralAlertasTest, AnAlertPostedOnAnotherAttachmentPopsUpHere)
{
    TOtr_GlobalAlert *s = iniciar();
    ASSERT_GT(s->RegistroId(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ALRT_REGISTRO_TOPICO")).toInt(), QuantidadeAlertTipos);
    QLabel contador;
    s->SetDisplay(&contador, nullptr);
    EXPECT_FALSE(contador.isVisibleTo(nullptr) && !contador.isHidden());

    TAbsDataBase outra;
    ASSERT_TRUE(outra.Conectar(Banco()->UltimaConexao()));
    auto tr = outra.GetNewAbsTransaction();
    TOtr_GlobalAlert::AddEvento(TAlrTp_Generico, {}, QStringLiteral("De longe"), QStringLiteral("Chegou"), QString(),
                                {}, 0, tr.get(), 0);
    esperar([s] { return !s->AlertList().empty(); });
    ASSERT_EQ(s->AlertList().size(), 1u);
    const TAlert &a = s->AlertList().begin()->second;
    EXPECT_EQ(a.FTitulo, QStringLiteral("De longe"));
    ASSERT_TRUE(a.FPopup);
    EXPECT_TRUE(a.FPopup->isVisible());
    EXPECT_EQ(a.FPopup->FPosition, 1);
    EXPECT_EQ(contador.text(), QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT EXIBIDO FROM ALERTA")).toString(), QStringLiteral("S"));

    // Opening it shows the alert window and deletes the row.
    const int id = a.ID;
    s->AbrirAlerta(id);
    EXPECT_TRUE(s->AlertList().empty());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ALERTA")).toInt(), 0);
    EXPECT_TRUE(contador.isHidden());
    bool janela = false;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("fOtr_AlertWindow") && w->isVisible())
            janela = w->findChild<QLabel *>(QStringLiteral("Lbl_Mensagem"))->text() == QStringLiteral("Chegou");
    EXPECT_TRUE(janela);
    outra.Desconectar(true);
}

TEST_F(CentralAlertasTest, AlertsNotPutOnScreenAreNeverMarkedShown)
{
    // A workstation whose main window is not the modular bar shows nothing
    // and leaves the rows as they were.
    TOtr_GlobalAlert *s = iniciar(false);
    postar(TAlrTp_Generico, QStringLiteral("m"));
    s->CarregarTipo(TAlrTp_Generico);
    EXPECT_TRUE(s->AlertList().empty());
    EXPECT_EQ(valor(QStringLiteral("SELECT EXIBIDO FROM ALERTA")).toString(), QStringLiteral("N"));
    TOtr_GlobalAlert::FINALIZAR();

    // A program of a product the type does not exist for deletes it.
    s = TOtr_GlobalAlert::getInstance();
    s->setMaquinaSerial(QStringLiteral("DISCO-TESTE"));
    s->setBarraModular(true);
    s->Inicializa(nullptr); // this program's own code
    EXPECT_EQ(s->SistemaAtual(), 3001);
    postar(TAlrTp_Generico, QStringLiteral("m2"));
    s->CarregarTipo(TAlrTp_Generico);
    EXPECT_TRUE(s->AlertList().empty());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ALERTA WHERE MENSAGEM = 'm2' AND FK_ALRT_REGISTRO = %1")
                        .arg(s->RegistroId()))
                  .toInt(),
              0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ALERTA WHERE MENSAGEM = 'm2'")).toInt(), 1);
}

TEST_F(CentralAlertasTest, TheStartShowsTenPendingAlertsAndMarksOnlyThoseAndSummarisesTheHistory)
{
    TOtr_GlobalAlert *s = iniciar();
    const int registro = s->RegistroId();
    TOtr_GlobalAlert::FINALIZAR();
    // 12 unshown, 20 shown in the last week, 3 shown long ago.
    int id = 1000;
    for (int i = 0; i < 12; ++i, ++id)
        Executar(QStringLiteral("INSERT INTO ALERTA (ID, FK_ALRT_REGISTRO, TIPO, ASSUNTO, MENSAGEM, DATA_HORA, EXIBIDO) "
                                "VALUES (?, ?, 29, 'p', 'p', dateadd(? minute to CURRENT_TIMESTAMP), 'N')"),
                 {id, registro, -i});
    for (int i = 0; i < 20; ++i, ++id)
        Executar(QStringLiteral("INSERT INTO ALERTA (ID, FK_ALRT_REGISTRO, TIPO, ASSUNTO, MENSAGEM, DATA_HORA, EXIBIDO) "
                                "VALUES (?, ?, 29, 'h', 'h', dateadd(? minute to CURRENT_TIMESTAMP), 'S')"),
                 {id, registro, -100 - i});
    for (int i = 0; i < 3; ++i, ++id)
        Executar(QStringLiteral("INSERT INTO ALERTA (ID, FK_ALRT_REGISTRO, TIPO, ASSUNTO, MENSAGEM, DATA_HORA, EXIBIDO) "
                                "VALUES (?, ?, 29, 'v', 'v', dateadd(-30 day to CURRENT_TIMESTAMP), 'S')"),
                 {id, registro});

    s = iniciar();
    ASSERT_EQ(s->RegistroId(), registro); // the same workstation, user and product
    // Ten pending popped up and became shown; the two not loaded stay unshown.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ALERTA WHERE ASSUNTO = 'p' AND EXIBIDO = 'S'")).toInt(), 10);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ALERTA WHERE ASSUNTO = 'p' AND EXIBIDO = 'N'")).toInt(), 2);
    int popups = 0, resumo = 0, historico = 0;
    for (const auto &[chave, a] : s->AlertList()) {
        popups += a.FPopup ? 1 : 0;
        resumo += chave == -9999 ? 1 : 0;
        historico += a.FTitulo == QStringLiteral("h") ? 1 : 0;
    }
    EXPECT_EQ(popups, 10);
    EXPECT_EQ(resumo, 1);
    // Fifteen history rows, then the summary in place of the sixteenth.
    EXPECT_EQ(historico, 15);
    // Every row not on screen is gone, but the unshown ones that did not fit.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ALERTA WHERE EXIBIDO = 'S'")).toInt(), 25);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ALERTA WHERE ASSUNTO = 'h'")).toInt(), 15);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ALERTA WHERE ASSUNTO = 'v'")).toInt(), 0);
}

TEST_F(CentralAlertasTest, PopupsTakeTheLowestFreeSlotAndStackUpwards)
{
    TOtr_GlobalAlert *s = iniciar();
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(s->ShowAlert(-i, TAlrTp_Generico, QStringLiteral("a%1").arg(i), QStringLiteral("m"), QString(),
                                 QDateTime::currentDateTime(), 0, true));
    QList<int> posicoes;
    for (int i = 1; i <= 3; ++i)
        posicoes << s->AlertList().at(-i).FPopup->FPosition;
    EXPECT_EQ(posicoes, (QList<int>{1, 2, 3}));
    const QRect area(0, 0, 1000, 700);
    EXPECT_EQ(area.bottom() + 1 - TfOtr_AlertPopup::Topo(area, 1), 100);
    EXPECT_EQ(TfOtr_AlertPopup::Topo(area, 1) - TfOtr_AlertPopup::Topo(area, 2), 105);
    EXPECT_EQ(TfOtr_AlertPopup::Topo(area, 1) - TfOtr_AlertPopup::Topo(area, 3), 210);

    s->FecharAlerta(-1);
    EXPECT_EQ(s->GetFreePosition(), 1);
    ASSERT_TRUE(s->ShowAlert(-4, TAlrTp_Generico, QStringLiteral("a4"), QStringLiteral("m"), QString(),
                             QDateTime::currentDateTime(), 0, true));
    EXPECT_EQ(s->AlertList().at(-4).FPopup->FPosition, 1);
    // The close timer hides the popup and frees its slot.
    s->AlertList().at(-2).FPopup->OnCloseTime();
    esperar([s] { return !s->ShowingList().contains(2); }, 2000);
    EXPECT_FALSE(s->ShowingList().contains(2));
    EXPECT_EQ(s->GetFreePosition(), 2);
}

TEST_F(CentralAlertasTest, TheCounterBadgeWidensWithItsNumberAndHidesAtZero)
{
    TOtr_GlobalAlert *s = iniciar();
    QWidget pai;
    auto *rotulo = new QLabel(&pai);
    auto *forma = new QWidget(&pai);
    s->SetDisplay(rotulo, forma);
    EXPECT_TRUE(rotulo->isHidden());
    const struct {
        int Quantos, Largura;
    } casos[] = {{9, 10}, {10, 11}, {100, 13}};
    int mostrados = 0;
    for (const auto &c : casos) {
        while (mostrados < c.Quantos) {
            ++mostrados;
            s->ShowAlert(-mostrados, TAlrTp_Generico, QStringLiteral("a"), QStringLiteral("m"), QString(),
                         QDateTime::currentDateTime(), 0, false);
        }
        EXPECT_EQ(rotulo->text(), QString::number(c.Quantos));
        EXPECT_EQ(rotulo->width(), c.Largura);
        EXPECT_EQ(forma->width(), c.Largura);
        EXPECT_FALSE(rotulo->isHidden());
    }
    s->ClearAll();
    EXPECT_TRUE(rotulo->isHidden());
    EXPECT_TRUE(forma->isHidden());
}

TEST_F(CentralAlertasTest, TheSupplierInvoiceIsShownWhenSwitchedOffAndCannotBeSilenced)
{
    TOtr_GlobalAlert *s = iniciar();
    s->SetConfigGeral(false);
    s->SetConfig(TAlrTp_FaturaNolvexVencida, false);
    EXPECT_FALSE(s->GetConfigGeral());
    EXPECT_TRUE(s->ShowAlert(-1, TAlrTp_FaturaNolvexVencida, QString(), QStringLiteral("m"), QString(),
                             QDateTime::currentDateTime(), 0, false));
    EXPECT_FALSE(s->ShowAlert(-2, TAlrTp_Generico, QString(), QStringLiteral("m"), QString(),
                              QDateTime::currentDateTime(), 0, false));
    try {
        s->Silenciar(-1);
        ADD_FAILURE() << "silenced";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Esse alerta não pode ser desativado!"));
    }
    s->SetConfigGeral(true);
    ASSERT_TRUE(s->ShowAlert(-3, TAlrTp_Generico, QString(), QStringLiteral("m"), QString(),
                             QDateTime::currentDateTime(), 0, false));
    s->Silenciar(-3);
    EXPECT_FALSE(s->GetConfig(TAlrTp_Generico));
    EXPECT_EQ(s->AlertList().count(-3), 0u);
    // A company above 0 shows its label; company 0 none.
    ASSERT_TRUE(s->ShowAlert(-4, TAlrTp_FaturaNolvexAberta, QString(), QStringLiteral("m"), QString(),
                             QDateTime::currentDateTime(), 3, false));
    EXPECT_NE(s->AlertList().at(-4).FMainPanel->findChild<QLabel *>(QStringLiteral("Lbl_Empresa")), nullptr);
    EXPECT_EQ(s->AlertList().at(-1).FMainPanel->findChild<QLabel *>(QStringLiteral("Lbl_Empresa")), nullptr);
}

TEST_F(CentralAlertasTest, TheConfigurationDialogListsTheProductsTypesAndNeverSavesTheInvoiceBoxes)
{
    TOtr_GlobalAlert *s = iniciar();
    {
        TfOtr_AlertConfig dialogo(nullptr, s);
        int tipos = 0;
        for (int t = 0; t < QuantidadeAlertTipos; ++t)
            tipos += TAlertTipos::Info(t).Sistemas.contains(kProdutoVendas) ? 1 : 0;
        EXPECT_EQ(dialogo.Caixas.size(), tipos);
        for (QCheckBox *c : dialogo.Caixas)
            c->setChecked(false);
        dialogo.ChkBox_Som->setChecked(true);
        EXPECT_TRUE(dialogo.Confirmar());
    }
    EXPECT_FALSE(s->GetConfig(TAlrTp_Generico));
    EXPECT_TRUE(s->GetConfig(TAlrTp_FaturaNolvexVencida));
    EXPECT_TRUE(s->GetConfig(TAlrTp_FaturaNolvexAberta));
    EXPECT_TRUE(s->SomAtivo());
    // Switching every alert off asks first; "no" saves nothing.
    {
        TfOtr_AlertConfig dialogo(nullptr, s);
        dialogo.ChkBox_Active->setChecked(false);
        TfOtr_AlertConfig::Perguntar() = [](const QString &p) {
            return p != QStringLiteral("Deseja realmente desativar TODOS os alertas?");
        };
        EXPECT_FALSE(dialogo.Confirmar());
        EXPECT_TRUE(s->GetConfigGeral());
        TfOtr_AlertConfig::Perguntar() = [](const QString &) { return true; };
        EXPECT_TRUE(dialogo.Confirmar());
        EXPECT_FALSE(s->GetConfigGeral());
    }
    // This program's own code lists no type.
    s->setSistemaAtual(3001);
    TfOtr_AlertConfig vazio(nullptr, s);
    EXPECT_TRUE(vazio.Caixas.isEmpty());
}

QString dataUri(const char *pTipo, const char *pFormato)
{
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, pFormato);
    return QStringLiteral("data:%1;base64,").arg(QLatin1String(pTipo)) + QString::fromLatin1(bytes.toBase64());
}

TEST(AlertWindowTest, APictureAlertIsSavedUnderItsImageTypeAndAnythingElseIsRefused)
{
    const QString pasta = TPF_Sistema::GetTempDir();
    std::unique_ptr<TfOtr_AlertWindow> w(T_AlertWindow::ExecuteImagem(TAlrTp_Generico, QString(), dataUri("image/jpeg", "JPG")));
    EXPECT_EQ(w->FFile, QDir(pasta).filePath(QStringLiteral("AlertaImagem.jpeg")));
    EXPECT_TRUE(QFile::exists(w->FFile));
    EXPECT_EQ(w->Lbl_Titulo->text(), TAlertTipos::Info(TAlrTp_Generico).Titulo);
    EXPECT_TRUE(w->Lbl_Mensagem->isHidden());
    EXPECT_EQ(w->Img_Imagem->pixmap().width(), 700);
    w->Fechar();
    EXPECT_FALSE(QFile::exists(QDir(pasta).filePath(QStringLiteral("AlertaImagem.jpeg"))));

    const QString script = QStringLiteral("data:application/x-sh;base64,") + QString::fromLatin1(QByteArray("echo oi").toBase64());
    const QString falsa = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(QByteArray("#!/bin/sh").toBase64());
    for (const QString &uri : {script, falsa}) {
        EXPECT_THROW(T_AlertWindow::ExecuteImagem(TAlrTp_Generico, QString(), uri), TExceptionValidacao);
    }
    EXPECT_FALSE(QFile::exists(QDir(pasta).filePath(QStringLiteral("AlertaImagem.x-sh"))));

    std::unique_ptr<TfOtr_AlertWindow> texto(T_AlertWindow::Execute(TAlrTp_Agenda, QString(), QString()));
    EXPECT_EQ(texto->Lbl_Mensagem->text(), TAlertTipos::Info(TAlrTp_Agenda).Mensagem);
    EXPECT_TRUE(texto->Img_Imagem->isHidden());
}

} // namespace
