#include "common/Exceptions.h"
#include "data/AbsMemDataSet.h"
#include "platform/db/Field.h"
#include "platform/report/PdfOutput.h"
#include "platform/report/Canvas.h"
#include "services/PF_GeralServicos.h"
#include "support/QtPrinters.h"

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>
#include <zip.h>

namespace {

// One file of the spreadsheet package.
QByteArray parteXlsx(const QString &pArquivo, const char *pParte)
{
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(pArquivo).constData(), ZIP_RDONLY, &erro);
    if (!z)
        return {};
    QByteArray r;
    if (zip_file_t *f = zip_fopen(z, pParte, 0)) {
        char bloco[4096];
        for (zip_int64_t n; (n = zip_fread(f, bloco, sizeof bloco)) > 0;)
            r.append(bloco, qsizetype(n));
        zip_fclose(f);
    }
    zip_close(z);
    return r;
}

TEST(GeralServicos, DatasetsBecomeSpreadsheets)
{
    TAbsMemDataSet ds;
    ds.FieldDefs().Add("CODIGO", nx::db::ftInteger);
    ds.FieldDefs().Add("NOME", nx::db::ftString, 40);
    ds.CreateDataSet();
    for (const auto &[codigo, nome] : {std::pair{1, "Ação & Cia"}, std::pair{2, "Bazar <Central>"}}) {
        ds.Append();
        ds.FieldByName(QStringLiteral("CODIGO"))->setAsInteger(codigo);
        ds.FieldByName(QStringLiteral("NOME"))->setAsString(QString::fromUtf8(nome));
        ds.Post();
    }
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("clientes"));
    TPF_GeralServicos::PerguntarArquivoPlanilha() = [&] { return arquivo; };
    TPF_GeralServicos::GerarPlanilha(&ds, {QStringLiteral("Código"), QStringLiteral("Nome")},
                                     QStringLiteral("Clientes: [ativos]"));
    const QString xlsx = arquivo + QStringLiteral(".xlsx");
    const QByteArray textos = parteXlsx(xlsx, "xl/sharedStrings.xml");
    for (const char *t : {"Código", "Nome", "Ação &amp; Cia", "Bazar &lt;Central&gt;"})
        EXPECT_TRUE(textos.contains(t)) << t << "\n" << textos.constData();
    const QByteArray folha = parteXlsx(xlsx, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(folha.contains("r=\"B3\"")) << "titles in row 1, two records below";
    EXPECT_FALSE(folha.contains("r=\"A4\""));
    EXPECT_TRUE(folha.contains("<col ")) << "columns fitted";
    EXPECT_TRUE(parteXlsx(xlsx, "xl/workbook.xml").contains("name=\"Clientes_ _ativos_\"")) << "sheet name made valid";

    int chamadas = 0;
    TPF_GeralServicos::PerguntarArquivoPlanilha() = [&] { ++chamadas; return QString(); };
    TPF_GeralServicos::GerarPlanilha(&ds, {}, QStringLiteral("x"));
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 1) << "cancelled: nothing written";
    TPF_GeralServicos::PerguntarArquivoPlanilha() = nullptr;
}

TEST(GeralServicos, PdfFilesPrintEveryPage)
{
    QTemporaryDir pasta;
    nx::report::Document d;
    for (int i = 0; i < 2; ++i) {
        nx::report::Page p(QSizeF(210, 297));
        nx::report::Canvas(p).text(20, 20, QStringLiteral("Pagina %1").arg(i + 1));
        d.pages().push_back(std::move(p));
    }
    const QString origem = pasta.filePath(QStringLiteral("origem.pdf"));
    nx::report::PdfOutput::writeFile(d, origem);
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    const QString saida = pasta.filePath(QStringLiteral("impresso.pdf"));
    impressora.setOutputFileName(saida);
    TPF_GeralServicos::PrintPDF(origem, impressora);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {saida});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))));
    EXPECT_THROW(TPF_GeralServicos::PrintPDF(pasta.filePath(QStringLiteral("nada.pdf")), impressora), TExceptionValidacao);
}

TEST(GeralServicos, WindowsAndScreens)
{
    EXPECT_FALSE(TPF_GeralServicos::ForceForegroundWindow(nullptr));
    QWidget janela;
    janela.showMinimized();
    TPF_GeralServicos::ForceForegroundWindow(&janela);
    EXPECT_FALSE(janela.isMinimized());
    const QScreen *tela = QGuiApplication::primaryScreen();
    ASSERT_NE(tela, nullptr);
    const double razao = double(tela->geometry().width()) / tela->geometry().height();
    EXPECT_EQ(TPF_GeralServicos::GetAspectRatio(), razao >= 1.5 ? TAspRt_16_9 : TAspRt_4_3);
}

} // namespace
