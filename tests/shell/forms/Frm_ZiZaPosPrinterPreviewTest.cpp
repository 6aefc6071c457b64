// The receipt preview: how it ends, with or without the printer choice.

#include "shell/forms/Frm_ZiZaPosPrinterPreview.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Shows the preview modally, acts on it from its own event loop and
// returns its result.
int executar(TFrm_ZiZaPosPrinterPreview &pDlg, std::function<void()> pAcao)
{
    QTimer::singleShot(0, &pDlg, std::move(pAcao));
    return pDlg.exec();
}

TEST(Frm_ZiZaPosPrinterPreviewTest, ShowsTheReceiptReadOnlyInAFixedFont)
{
    TFrm_ZiZaPosPrinterPreview dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Pré-visualização da impressão"));
    EXPECT_FALSE(dlg.FSelecionarImpressora);
    EXPECT_TRUE(dlg.mm_Preview->isReadOnly());
    EXPECT_EQ(dlg.mm_Preview->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(dlg.spbPreviewPrint->toolTip(), QStringLiteral("Print Report"));
}

TEST(Frm_ZiZaPosPrinterPreviewTest, EndsWithTheResultThePrintingNeeds)
{
    struct Caso {
        const char *nome;
        bool selecionar;
        int escolha; // -1 escape, 0 choice cancelled, 1 choice confirmed
        int resultado;
        QString impressora;
    };
    const Caso casos[] = {
        {"escape", false, -1, QDialog::Rejected, QStringLiteral("ANTERIOR")},
        {"sem escolha", false, 1, QDialog::Accepted, QStringLiteral("ANTERIOR")},
        {"escolha cancelada", true, 0, QDialog::Rejected, QStringLiteral("ANTERIOR")},
        {"escolha confirmada", true, 1, QDialog::Accepted, QStringLiteral("Termica 80mm")},
    };
    for (const Caso &c : casos) {
        TFrm_ZiZaPosPrinterPreview dlg;
        dlg.FImpressora = QStringLiteral("ANTERIOR");
        dlg.FSelecionarImpressora = c.selecionar;
        int dialogos = 0;
        dlg.DialogoImpressao = [&](QString &pImpressora) {
            ++dialogos;
            pImpressora = QStringLiteral("Termica 80mm");
            return c.escolha == 1;
        };
        const int r = executar(dlg, [&] {
            if (c.escolha < 0)
                QTest::keyClick(&dlg, Qt::Key_Escape);
            else
                dlg.spbPreviewPrint->click();
        });
        EXPECT_EQ(r, c.resultado) << c.nome;
        EXPECT_EQ(dlg.FImpressora, c.impressora) << c.nome;
        EXPECT_EQ(dialogos, c.selecionar ? 1 : 0) << c.nome;
    }
}

TEST(Frm_ZiZaPosPrinterPreviewTest, CancellingTheSystemPrintDialogCancelsThePreview)
{
    TFrm_ZiZaPosPrinterPreview dlg;
    dlg.FSelecionarImpressora = true;
    dlg.FImpressora = QStringLiteral("ANTERIOR");
    bool viuDialogo = false;
    const int r = executar(dlg, [&] {
        auto *vigia = new QTimer(&dlg);
        QObject::connect(vigia, &QTimer::timeout, [&, vigia] {
            QWidget *m = QApplication::activeModalWidget();
            if (m && m != &dlg) {
                viuDialogo = true;
                vigia->stop();
                QTest::keyClick(m, Qt::Key_Escape);
            }
        });
        vigia->start(10);
        dlg.spbPreviewPrint->click();
    });
    EXPECT_TRUE(viuDialogo);
    EXPECT_EQ(r, QDialog::Rejected);
    EXPECT_EQ(dlg.FImpressora, QStringLiteral("ANTERIOR"));
}

} // namespace
