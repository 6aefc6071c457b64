// The "Dashboard2" dialogs, the modal dialog base and the classic toast.

#include "DialogosTeste.h"

#include "common/Exceptions.h"
#include "platform/db/DbTypes.h"
#include "platform/rtl/ConvertError.h"
#include "ui/dialogs/Dashboard2Dialogos.h"
#include "ui/dialogs/Toast.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

class Dashboard2Test : public teste::Sessao {};

TEST_F(Dashboard2Test, UnknownDateErrorShowsDataInvalidaAndFixesTheLoggedMessage)
{
    Familia(TSysTheme_Dashboard2, false, false);
    nx::rtl::EConvertError erro(QStringLiteral("'31/02/20201' is not a valid date"));
    QString titulo, sub, mensagem;
    teste::NoProximoModal([&](QWidget *w) {
        auto *d = qobject_cast<Tf_ExceptionDashboard2 *>(w);
        titulo = d->L.Lbl_Titulo->text();
        sub = d->L.Lbl_SubTitulo->text();
        mensagem = d->L.Mensagem;
        QTest::keyClick(d, Qt::Key_Escape);
    });
    TPF_MensagemDashboard2::ExceptionShow(nullptr, erro);
    EXPECT_EQ(titulo, QStringLiteral("Erro não identificado:"));
    EXPECT_EQ(sub, QStringLiteral("Ocorreu o seguinte erro: EConvertError"));
    EXPECT_EQ(mensagem, QStringLiteral("Data Inválida!"));
    // Row 0 of the table answered, so the exception keeps its own text.
    EXPECT_TRUE(Log().contains(QStringLiteral("is not a valid date")));

    // The rule looks from the 16th character on: a 12-character date text.
    TExceptionValidacao validacao(QStringLiteral("'31/02/202011' is not a valid date"));
    teste::NoProximoModal([](QWidget *w) { w->close(); });
    TPF_MensagemDashboard2::ExceptionShow(nullptr, validacao);
    EXPECT_EQ(validacao.message(), QStringLiteral("Data Inválida!"));
}

TEST_F(Dashboard2Test, LayoutRulesAndCopy)
{
    struct Caso {
        QString mensagem;
        int altura;
        bool fonte12;
        QString mostrada;
    };
    const QList<Caso> casos = {
        {QStringLiteral("a\rb\rc\rd\re"), 300, true, QStringLiteral("a\r\nb\r\nc\r\nd\r\ne")},
        {QStringLiteral("Vinte e cinco caracteres"), 200, false, QStringLiteral("Vinte e cinco caracteres")},
        {QStringLiteral("linha um\nlinha dois"), 200, false, QStringLiteral("linha umlinha dois")},
    };
    for (const Caso &c : casos) {
        int altura = 0;
        bool fonte12 = false;
        QString mostrada, copia;
        teste::NoProximoModal([&](QWidget *w) {
            auto *d = qobject_cast<Tf_ExceptionDashboard2 *>(w);
            altura = d->height();
            fonte12 = d->font().pointSize() == 12;
            mostrada = d->L.Mensagem;
            QTest::keyClick(d, Qt::Key_C, Qt::ControlModifier);
            copia = QApplication::clipboard()->text();
            EXPECT_EQ(d->Lbl_Copiar->text(), QStringLiteral("Copiado!"));
            d->Btn_Fechar->click();
        });
        Tf_ExceptionDashboard2::GetInstance()->SetAviso(c.mensagem, QStringLiteral("Aviso"));
        EXPECT_EQ(altura, c.altura);
        EXPECT_EQ(fonte12, c.fonte12);
        EXPECT_EQ(mostrada, c.mostrada);
        EXPECT_EQ(copia, QStringLiteral("Aviso\r") + c.mostrada);
    }
}

TEST_F(Dashboard2Test, ConfirmationFocusAndAnswers)
{
    for (bool padrao : {true, false}) {
        QString foco;
        teste::NoProximoModal([&](QWidget *w) {
            foco = w->focusWidget() ? w->focusWidget()->objectName() : QString();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        EXPECT_FALSE(TPF_MensagemDashboard2::Confirmacao(QStringLiteral("Excluir?"), padrao));
        EXPECT_EQ(foco, padrao ? QStringLiteral("Btn_Fechar") : QStringLiteral("Btn_Cancelar"));
    }
    teste::NoProximoModal([](QWidget *w) { w->findChild<QPushButton *>(QStringLiteral("Btn_Fechar"))->click(); });
    EXPECT_TRUE(TPF_MensagemDashboard2::Confirmacao(CnfrmcMsgGravar, {QStringLiteral("do cliente")}, false));
    EXPECT_EQ(Tf_ConfirmacaoDashboard2::Instance()->L.Mensagem,
              QStringLiteral("Deseja confirmar a inclusão ou a edição do cliente?"));
}

TEST_F(Dashboard2Test, ThreeChoiceDialogAnswersAndFocus)
{
    struct Caso {
        QString botao;
        int resultado;
    };
    for (const Caso &c : {Caso{QStringLiteral("Btn_Repetir"), 4}, Caso{QStringLiteral("Btn_Ignorar"), 5},
                          Caso{QStringLiteral("Btn_Cancelar"), 2}}) {
        teste::NoProximoModal([&](QWidget *w) { w->findChild<QPushButton *>(c.botao)->click(); });
        EXPECT_EQ(TPF_MensagemDashboard2::TriConfirmacao(QStringLiteral("Falhou"), true), c.resultado);
    }
    for (bool padrao : {true, false}) {
        QString foco;
        teste::NoProximoModal([&](QWidget *w) {
            foco = w->focusWidget()->objectName();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        EXPECT_EQ(TPF_MensagemDashboard2::TriConfirmacao(QStringLiteral("Falhou"), padrao), 2);
        EXPECT_EQ(foco, padrao ? QStringLiteral("Btn_Ignorar") : QStringLiteral("Btn_Repetir"));
    }
}

TEST_F(Dashboard2Test, GetInstanceFreesThePreviousDialog)
{
    QPointer<Tf_ExceptionDashboard2> primeiro = Tf_ExceptionDashboard2::GetInstance();
    Tf_ExceptionDashboard2 *segundo = Tf_ExceptionDashboard2::GetInstance();
    EXPECT_TRUE(primeiro.isNull());
    EXPECT_EQ(Tf_ExceptionDashboard2::Instance(), segundo);
}

TEST(ModalEscurecerTest, ShowHandlerErrorsReachTheCallerPrefixed)
{
    TModalEscurecer semHandler;
    QTimer::singleShot(0, &semHandler, [&] { semHandler.done(1); });
    EXPECT_EQ(semHandler.ShowModal(), 1);

    TModalEscurecer comErro;
    comErro.OnShow = [](QObject *) { throw TExceptionValidacao(QStringLiteral("Campo vazio")); };
    try {
        comErro.ShowModal();
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Erro no \"onShow\" da tela :Campo vazio"));
    }

    TModalEscurecer pdv;
    pdv.OnShow = [](QObject *) { throw TExceptionPDVMsg(QStringLiteral("Pedido não encontrado!")); };
    EXPECT_THROW(
        try { pdv.ShowModal(); } catch (const TExceptionPDVMsg &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Pedido não encontrado!"));
            throw;
        },
        TExceptionPDVMsg);

    TModalEscurecer abortado;
    bool aberto = false;
    abortado.OnShow = [](QObject *) { throw nx::db::EAbort(QStringLiteral("abort")); };
    QTimer::singleShot(0, &abortado, [&] {
        aberto = abortado.isVisible();
        abortado.done(7);
    });
    EXPECT_EQ(abortado.ShowModal(), 7);
    EXPECT_TRUE(aberto);
}

TEST(ModalEscurecerTest, CloseHandlerCanKeepTheDialogOpen)
{
    TModalEscurecer d;
    int tentativas = 0;
    d.OnClose = [&](QObject *, int &acao) {
        if (++tentativas == 1)
            acao = 0;
    };
    QTimer::singleShot(0, &d, [&] {
        d.reject();
        EXPECT_TRUE(d.isVisible());
        d.done(3);
    });
    EXPECT_EQ(d.ShowModal(), 3);
    EXPECT_EQ(tentativas, 2);
}

TEST(ToastTest, StackPositionsAndFontSizes)
{
    const QRect monitor(0, 0, 1920, 1080);
    EXPECT_EQ(Tf_Toast::Posicao(monitor, 1), QRect(288, 918, 1344, 40));
    EXPECT_EQ(Tf_Toast::Posicao(monitor, 2).top(), 868);
    EXPECT_EQ(Tf_Toast::Posicao(monitor, 3).top(), 818);
    EXPECT_EQ(Tf_Toast::TamanhoFonte(1280), 8);
    EXPECT_EQ(Tf_Toast::TamanhoFonte(1600), 10);
    EXPECT_EQ(Tf_Toast::TamanhoFonte(1920), 0);
}

TEST(ToastTest, ToastsShowOneLineAndDisappearWhenTheirTimeIsOver)
{
    const int antes = Tf_Toast::Contador();
    Tf_Toast *primeiro = Tf_Toast::GetInstance();
    primeiro->SetAviso(QStringLiteral("Pedido\r\ngravado"), 150);
    EXPECT_TRUE(primeiro->isVisible());
    EXPECT_EQ(primeiro->Lbl_Mensagem->text(), QStringLiteral("Pedido gravado"));
    // Closed by its glyph, the first toast keeps its slot while its time runs.
    QTest::mouseClick(primeiro->Lbl_IconeFechar, Qt::LeftButton);
    EXPECT_FALSE(primeiro->isVisible());
    Tf_Toast *segundo = Tf_Toast::GetInstance();
    segundo->SetAviso(QStringLiteral("Enviado"), 300);
    EXPECT_EQ(Tf_Toast::Contador(), antes + 2);
    const QRect tela = segundo->screen()->geometry();
    EXPECT_EQ(segundo->y(), Tf_Toast::Posicao(tela, antes + 2).y());

    QTRY_COMPARE_WITH_TIMEOUT(Tf_Toast::Contador(), antes + 1, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(!segundo->isVisible(), 2000);
    EXPECT_EQ(Tf_Toast::Contador(), antes);
}

} // namespace
