// The large memo editor: length limit and the ways it closes.

#include "DialogosTeste.h"

#include "ui/dialogs/f_ShowMemoContent.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest/QTest>

namespace {

class ShowMemoContentTest : public teste::Sessao {};

TEST_F(ShowMemoContentTest, EditsWithinTheLimitAndClosesByEscXOrHint)
{
    Tf_ShowMemoContent d;
    d.setMaxLength(10);
    d.memo_main->setPlainText(QStringLiteral("Observação longa demais"));
    EXPECT_EQ(d.memo_main->toPlainText(), QStringLiteral("Observaçã"
                                                         "o"));

    const QList<std::function<void(Tf_ShowMemoContent *)>> fechar = {
        [](auto *f) { QTest::keyClick(f, Qt::Key_Escape); },
        [](auto *f) { QTest::mouseClick(f->lbl_exit, Qt::LeftButton); },
        [](auto *f) { QTest::mouseClick(f->RzLabel1, Qt::LeftButton); },
    };
    for (const auto &acao : fechar) {
        QString texto;
        int fonte = 0;
        teste::NoProximoModal([&](QWidget *) {
            QTest::keyClicks(d.memo_main, QStringLiteral("xyz"));
            texto = d.memo_main->toPlainText();
            fonte = d.memo_main->font().pointSize();
            acao(&d);
        });
        d.ShowModal();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(texto.size(), 10) << "typing past the limit is cut";
        EXPECT_EQ(fonte, 10);
    }
}

} // namespace
