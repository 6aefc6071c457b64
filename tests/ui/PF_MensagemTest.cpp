// The message service: the family chosen per operation and session, and the
// answers of each family's dialogs.

#include "DialogosTeste.h"

#include "ui/PF_Mensagem.h"
#include "ui/dialogs/Dashboard2Dialogos.h"
#include "ui/dialogs/ExceptionForm.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>

namespace {

class MensagemTest : public teste::Sessao {
protected:
    // The next dialog presses the button whose text is pBotao (or closes
    // when it is empty); dialogo and texto tell which dialog it was and what
    // it said.
    void Responder(const QString &pBotao)
    {
        dialogo.clear();
        texto.clear();
        teste::NoProximoModal([this, pBotao](QWidget *w) {
            dialogo = w->objectName();
            if (auto *box = qobject_cast<QMessageBox *>(w))
                texto = box->text();
            else if (auto *d = w->findChild<QLabel *>(QStringLiteral("Lbl_Mensagem")))
                texto = d->text();
            for (auto *b : w->findChildren<QAbstractButton *>())
                if (!pBotao.isEmpty() && b->text().remove(u'&') == pBotao) {
                    b->click();
                    return;
                }
            w->close();
        });
    }

    QString dialogo, texto;
};

TEST_F(MensagemTest, ConfirmacaoPicksItsFamilyAndAnswers)
{
    struct Caso {
        TSysTheme tema;
        bool touch, touchNew;
        QString dialogo, sim, nao;
    };
    const QString classico = QStringLiteral("MessageBoxClassico");
    const QString d2 = QStringLiteral("f_ConfirmacaoDashboard2");
    const QString touch = QStringLiteral("f_MessageBoxTouch");
    const QList<Caso> casos = {
        {TSysTheme_Padrao, false, false, classico, QStringLiteral("Yes"), QStringLiteral("No")},
        {TSysTheme_Dashboard2, false, false, d2, QStringLiteral("Confirmar"), QStringLiteral("Cancelar")},
        {TSysTheme_Dashboard2, true, false, touch, QStringLiteral("Sim"), QStringLiteral("Não")},
        {TSysTheme_Padrao, true, false, touch, QStringLiteral("Sim"), QStringLiteral("Não")},
        // The new touch interface does not change confirmations.
        {TSysTheme_Padrao, false, true, classico, QStringLiteral("Yes"), QStringLiteral("No")},
        {TSysTheme_Dashboard2, false, true, d2, QStringLiteral("Confirmar"), QStringLiteral("Cancelar")},
    };
    for (const Caso &c : casos) {
        Familia(c.tema, c.touch, c.touchNew);
        SCOPED_TRACE(c.dialogo.toStdString() + (c.touchNew ? " new touch" : ""));
        Responder(c.sim);
        EXPECT_TRUE(TPF_Mensagem::Confirmacao(QStringLiteral("Continuar?"), false));
        EXPECT_EQ(dialogo, c.dialogo);
        Responder(c.nao);
        EXPECT_FALSE(TPF_Mensagem::Confirmacao(QStringLiteral("Continuar?"), true));
        EXPECT_EQ(dialogo, c.dialogo);
        Responder(QString());
        EXPECT_FALSE(TPF_Mensagem::Confirmacao(QStringLiteral("Continuar?"), true));
        EXPECT_EQ(dialogo, c.dialogo);
    }
}

TEST_F(MensagemTest, ClassicConfirmationPreselectsTheAskedButton)
{
    for (bool sim : {true, false}) {
        QString padrao;
        teste::NoProximoModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            padrao = box->defaultButton()->text().remove(u'&');
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Confirmação"));
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            box->close();
        });
        TPF_Mensagem::Confirmacao(QStringLiteral("?"), sim);
        EXPECT_EQ(padrao, sim ? QStringLiteral("Yes") : QStringLiteral("No"));
    }
}

TEST_F(MensagemTest, StandardQuestionsTakeTheirArguments)
{
    Responder(QStringLiteral("Yes"));
    EXPECT_TRUE(TPF_Mensagem::Confirmacao(CnfrmcMsgExcluir, {QStringLiteral("o pedido 12")}, true));
    EXPECT_EQ(texto, QStringLiteral("Deseja realmente excluir o pedido 12?"));
    Responder(QStringLiteral("No"));
    EXPECT_FALSE(TPF_Mensagem::ConfirmacaoFmt(QStringLiteral("Gerar %d parcelas de %s (100%%)?"), {3, QStringLiteral("R$ 10,00")}));
    EXPECT_EQ(texto, QStringLiteral("Gerar 3 parcelas de R$ 10,00 (100%)?"));
}

TEST_F(MensagemTest, MessageBoxAnswersTheButtonIds)
{
    Responder(QStringLiteral("Cancel"));
    EXPECT_EQ(TPF_Mensagem::MessageBox(QStringLiteral("x"), QStringLiteral("c"), MsgBox::MB_OKCANCEL), MsgBox::IDCANCEL);
    Responder(QStringLiteral("Yes"));
    EXPECT_EQ(TPF_Mensagem::MessageBox(QStringLiteral("x"), QStringLiteral("c"), MsgBox::MB_YESNOCANCEL), MsgBox::IDYES);
    Responder(QString());
    EXPECT_EQ(TPF_Mensagem::MessageBox(QStringLiteral("x"), QStringLiteral("c"), MsgBox::MB_OK), MsgBox::IDOK);
    // The touch session ignores the flags and answers yes or no.
    Familia(TSysTheme_Padrao, true, false);
    Responder(QStringLiteral("Não"));
    EXPECT_EQ(TPF_Mensagem::MessageBox(QStringLiteral("x"), QStringLiteral("c"), MsgBox::MB_OK), MsgBox::IDNO);
    Responder(QStringLiteral("Sim"));
    EXPECT_EQ(TPF_Mensagem::MessageBox(QStringLiteral("x"), QStringLiteral("c"), MsgBox::MB_OKCANCEL), MsgBox::IDYES);
}

TEST_F(MensagemTest, AvisoAndErroInternoPickTheirFamily)
{
    struct Caso {
        TSysTheme tema;
        bool touch, touchNew;
        QString aviso, erro;
    };
    const QString classico = QStringLiteral("T_ExceptionForm");
    const QString d2 = QStringLiteral("f_ExceptionDashboard2");
    const QString touch = QStringLiteral("f_ExceptionFormTouch");
    const QString box = QStringLiteral("MessageBoxClassico");
    const QString boxTouch = QStringLiteral("f_MessageBoxTouch");
    const QString fmx = QStringLiteral("f_ExceptionDashboard2FMX");
    const QList<Caso> casos = {
        {TSysTheme_Padrao, false, false, classico, box},
        {TSysTheme_Dashboard2, false, false, d2, d2},
        {TSysTheme_Padrao, true, false, touch, boxTouch},
        {TSysTheme_Dashboard2, true, false, d2, boxTouch},
        {TSysTheme_Padrao, false, true, fmx, box},
    };
    for (const Caso &c : casos) {
        Familia(c.tema, c.touch, c.touchNew);
        SCOPED_TRACE(c.aviso.toStdString());
        Responder(QString());
        TPF_Mensagem::Aviso(QStringLiteral("Gravado!"));
        EXPECT_EQ(dialogo, c.aviso);
        Responder(QString());
        TPF_Mensagem::ErroInterno(QStringLiteral("Falha na conexão"), QStringLiteral("Erro"));
        EXPECT_EQ(dialogo, c.erro);
    }
}

TEST_F(MensagemTest, ClassicErroInternoDropsAccentsAndAvisoInParentRefusesTouch)
{
    Responder(QString());
    TPF_Mensagem::ErroInterno(QStringLiteral("Falha na conexão"), QStringLiteral("Erro"));
    EXPECT_EQ(texto, QStringLiteral("Falha na conexao"));

    Familia(TSysTheme_Padrao, true, false);
    QWidget pai;
    try {
        TPF_Mensagem::Aviso(QStringLiteral("x"), &pai);
        FAIL();
    } catch (const nx::Exception &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não Compativel com o Sistema Touch!"));
    }
}

TEST_F(MensagemTest, AvisoFormGrowsTheScrollRange)
{
    QString linhas;
    for (int i = 0; i < 30; ++i)
        linhas += QStringLiteral("linha %1\r\n").arg(i);
    linhas.chop(2);
    int range = 0;
    teste::NoProximoModal([&](QWidget *w) {
        range = w->property("VertScrollRange").toInt();
        int key = Qt::Key_Escape;
        TPF_Mensagem::OnKeyDown(w, key, Qt::NoModifier);
        EXPECT_EQ(key, 0);
    });
    TPF_Mensagem::AvisoForm(QStringLiteral("Notas"), linhas, 20);
    EXPECT_GE(range, 600);
}

// A box with one button closes with Enter, pressed where the focus is, in
// every family: the notice, the internal error and the plain OK box.
TEST_F(MensagemTest, EveryOneButtonBoxClosesWithEnter)
{
    struct Visual {
        const char *nome;
        TSysTheme tema;
        bool touch;
    } familias[] = {
        {"classic", TSysTheme_Padrao, false},
        {"Dashboard2", TSysTheme_Dashboard2, false},
        {"touch", TSysTheme_Padrao, true},
    };
    struct Caixa {
        const char *nome;
        std::function<void()> mostrar;
    } caixas[] = {
        {"Aviso", [] { TPF_Mensagem::Aviso(QStringLiteral("Gravado!")); }},
        {"ErroInterno", [] { TPF_Mensagem::ErroInterno(QStringLiteral("Falha"), QStringLiteral("Erro")); }},
        {"MessageBox MB_OK", [] { TPF_Mensagem::MessageBox(QStringLiteral("x"), QStringLiteral("c"), MsgBox::MB_OK); }},
    };
    for (const Visual &f : familias) {
        Familia(f.tema, f.touch, false);
        for (const Caixa &c : caixas) {
            // The touch family's message box, which its internal errors use
            // too, is always a yes/no box.
            if (f.touch && QLatin1String(c.nome) != QLatin1String("Aviso"))
                continue;
            bool visto = false, ficouAberta = false;
            teste::NoProximoModal([&](QWidget *w) {
                visto = true;
                QWidget *foco = w->focusWidget() ? w->focusWidget() : w;
                QTest::keyClick(foco, Qt::Key_Return);
                // Still open: the test closes it and the case fails.
                QTimer::singleShot(300, w, [w, &ficouAberta] {
                    if (w->isVisible()) {
                        ficouAberta = true;
                        w->close();
                    }
                });
            });
            c.mostrar();
            EXPECT_TRUE(visto) << f.nome << " " << c.nome;
            EXPECT_FALSE(ficouAberta) << f.nome << " " << c.nome << ": Enter did not close it";
        }
    }
}

TEST_F(MensagemTest, FormatFillsDirectivesInOrder)
{
    EXPECT_EQ(TPF_Mensagem::Format(QStringLiteral("%s e %s"), {QStringLiteral("a")}), QStringLiteral("a e "));
    EXPECT_EQ(TPF_Mensagem::Format(QStringLiteral("50%% de %d"), {7}), QStringLiteral("50% de 7"));
    EXPECT_NO_THROW(TPF_Mensagem::Debug(nullptr, QString(), true, nullptr, true));
}

} // namespace
