// The copy guard of double clicks, the copy icon, the customer-analysis and
// tracking icons, and the hint of edits that take lists of values.

#include "platform/widgets/DBControls.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Edits.h"
#include "ui/LinkDynamicLabel.h"
#include "ui/PF_InterfaceInterno.h"
#include "ui/dialogs/Toast.h"
#include "ui/links/CopiaClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// The texts of the toasts on screen; closes them.
QString toasts()
{
    QStringList r;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<Tf_Toast *>(w) && w->isVisible()) {
            if (auto *l = w->findChild<QLabel *>(QStringLiteral("Lbl_Mensagem")))
                r << l->text();
            w->close();
        }
    return r.join(QLatin1Char('\n'));
}

TEST(CopiaClipboardTest, ReadOnlyFieldsLabelsAndCombosAreCopiedPasswordsRefused)
{
    QWidget janela;
    auto *leitura = new QLineEdit(QStringLiteral("Rua A, 10"), &janela);
    leitura->setReadOnly(true);
    auto *editavel = new QLineEdit(QStringLiteral("digitando"), &janela);
    auto *senha = new QLineEdit(QStringLiteral("segredo"), &janela);
    senha->setEchoMode(QLineEdit::Password);
    senha->setEnabled(false);
    auto *vazio = new QLineEdit(&janela);
    vazio->setReadOnly(true);
    auto *rotulo = new nx::widgets::Label(QStringLiteral("Cliente"), &janela);
    auto *simples = new QLabel(QStringLiteral("não é do sistema"), &janela);
    auto *combo = new QComboBox(&janela);
    combo->addItems({QStringLiteral("Ativo"), QStringLiteral("Inativo")});
    auto *memo = new QPlainTextEdit(QStringLiteral("linha 1\nlinha 2"), &janela);
    memo->setEnabled(false);
    auto *memoEditavel = new QPlainTextEdit(QStringLiteral("livre"), &janela);

    struct Caso {
        const char *Nome;
        QWidget *Controle;
        bool Copia;
        const char *Clipboard;
        const char *Toast;
    };
    const Caso casos[] = {
        {"read-only edit", leitura, true, "Rua A, 10", "Texto copiado para área de transferência!"},
        {"editable edit", editavel, false, "Rua A, 10", ""},
        {"disabled password", senha, false, "Rua A, 10", "Não é permitido copiar informações sigilosas!"},
        {"empty read-only edit", vazio, true, "", ""},
        {"caption label", rotulo, true, "Cliente", "Texto copiado para área de transferência!"},
        {"other label", simples, false, "Cliente", ""},
        {"editable combo", combo, true, "Ativo", "Texto copiado para área de transferência!"},
        {"disabled memo (its viewport)", memo->viewport(), true, "linha 1\nlinha 2", "Texto copiado para área de transferência!"},
        {"editable memo", memoEditavel, false, "linha 1\nlinha 2", ""},
    };
    for (const Caso &c : casos) {
        toasts();
        EXPECT_EQ(T_CopyClipboardUtils::Copiar(c.Controle), c.Copia) << c.Nome;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.Clipboard)) << c.Nome;
        EXPECT_EQ(toasts(), QString::fromUtf8(c.Toast)) << c.Nome;
    }
}

TEST(CopiaClipboardTest, ADoubleClickReachesTheGuardAndStillTheControl)
{
    InstalarOuvinteMensagens();
    QWidget janela;
    janela.resize(300, 100);
    auto *edit = new QLineEdit(QStringLiteral("12.345.678/0001-90"), &janela);
    edit->setGeometry(10, 10, 200, 22);
    edit->setReadOnly(true);
    janela.show();
    QGuiApplication::clipboard()->clear();
    const QPoint local(20, 10);
    QMouseEvent duplo(QEvent::MouseButtonDblClick, QPointF(local), QPointF(edit->mapToGlobal(local)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &duplo);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12.345.678/0001-90"));
    EXPECT_TRUE(edit->hasSelectedText()) << "the edit still selects on its double click";
    toasts();
}

TEST(LinksPequenosTest, AnalysisTrackingAndCopyIconsCallWhatTheyServe)
{
    QWidget janela;
    auto *rotulo = new nx::widgets::Label(QStringLiteral("Cliente"), &janela);
    auto *edit = new nx::widgets::ButtonEdit(&janela);
    T_LinkAnalyticsLabel analise(&janela);
    analise.setLLabel(rotulo);
    analise.setBtnEdit(edit);
    QList<int> abertos;
    analise.AbrirAnaliseCliente = [&](int pCliente) { abertos << pCliente; };
    edit->setText(QString());
    analise.AnaliseClick();
    edit->setText(QStringLiteral("42"));
    analise.OnClick(&analise);
    EXPECT_EQ(abertos, QList<int>{42});
    edit->setText(QStringLiteral("4x"));
    EXPECT_ANY_THROW(analise.AnaliseClick());
    EXPECT_EQ(nx::widgets::Tag(&analise), -703);

    int rastreios = 0;
    T_LinkRastreioLabelDB rastreio(&janela);
    rastreio.RastreioClick();
    rastreio.AbrirRastreio = [&] { ++rastreios; };
    rastreio.OnClick(&rastreio);
    EXPECT_EQ(rastreios, 1);

    T_LinkCopiaIcon copia(&janela);
    copia.setLLabel(rotulo);
    QGuiApplication::clipboard()->clear();
    copia.OnClick(&copia);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Cliente"));
    EXPECT_EQ(toasts(), QStringLiteral("Texto copiado para área de transferência"));
}

TEST(LinksPequenosTest, TheListHintShowsWhileTheMouseIsOverTheIcon)
{
    QWidget janela;
    janela.resize(300, 100);
    auto *edit = new nx::widgets::Edit(&janela);
    edit->setGeometry(10, 10, 200, 22);
    auto *icone = new T_IconListEdit(&janela);
    icone->setParentEdit(edit);
    janela.show();
    QEnterEvent entra(QPointF(2, 2), QPointF(2, 2), QPointF(icone->mapToGlobal(QPoint(2, 2))));
    QApplication::sendEvent(icone, &entra);
    ASSERT_TRUE(icone->PopUp());
    EXPECT_TRUE(icone->PopUp()->isVisible());
    EXPECT_EQ(icone->PopUp()->pos(), icone->mapToGlobal(QPoint(icone->width() + 3, 0)));
    QEvent sai(QEvent::Leave);
    QApplication::sendEvent(icone, &sai);
    EXPECT_FALSE(icone->PopUp()->isVisible());
}

} // namespace
