#include "common/Exceptions.h"
#include "services/printing/Printer.h"
#include "services/printing/RDPrintModelPrinter.h"
#include "services/printing/VDOPrinterModelPrinter.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString lerTexto(const QString &pArquivo)
{
    QFile f(pArquivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Lines of the printer's grid, without trailing blanks.
QStringList linhas(const TImpressoraTexto &pImpressora)
{
    QStringList r = pImpressora.Texto().split(QLatin1Char('\n'));
    for (QString &l : r)
        l.replace(QRegularExpression(QStringLiteral("\\s+$")), QString());
    while (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}

class ModeloPagina : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPreview = TImpressoraTexto::Preview();
        FImprimir = TImpressoraTexto::Imprimir();
        FDialogo = TImpressoraTexto::DialogoImpressora();
        m = static_cast<T_RDPrintModelPrinter *>(T_PrinterFactory::getPrinter(TPrMd_RDPrint, false));
    }
    void TearDown() override
    {
        delete m;
        TImpressoraTexto::Preview() = FPreview;
        TImpressoraTexto::Imprimir() = FImprimir;
        TImpressoraTexto::DialogoImpressora() = FDialogo;
        T_RDPrintModelPrinter::EnviarEmail() = nullptr;
    }

    void escreverRelatorio()
    {
        m->setTamanhoQteColunas(40);
        m->setTamanhoQteLinhas(10);
        m->Abrir();
        m->setTitulodoRelatorio(QStringLiteral("Relatorio"));
        m->Imp(1, 1, QStringLiteral("Linha um"));
        m->ImpF(3, 10, QStringLiteral("NEGRITO"), {negrito}, 7);
        m->ImpDir(4, 1, 10, QStringLiteral("42,50"), {});
    }

    T_RDPrintModelPrinter *m = nullptr;
    QTemporaryDir FPasta;
    TImpressoraTexto::TPreview FPreview;
    TImpressoraTexto::TImprimir FImprimir;
    TImpressoraTexto::TDialogoImpressora FDialogo;
};

TEST_F(ModeloPagina, TextFileKeepsLinesAndColumns)
{
    escreverRelatorio();
    const QString arquivo = FPasta.filePath(QStringLiteral("r.txt"));
    m->gerarTXT(arquivo);
    EXPECT_FALSE(m->EstaAberto());
    QStringList l = lerTexto(arquivo).split(QLatin1Char('\n'));
    for (QString &x : l)
        x = x.replace(QRegularExpression(QStringLiteral("\\s+$")), QString());
    ASSERT_GE(l.size(), 4);
    EXPECT_EQ(l.at(0), QStringLiteral("Linha um"));
    EXPECT_EQ(l.at(1), QString());
    EXPECT_EQ(l.at(2), QStringLiteral("         NEGRITO"));
    EXPECT_EQ(l.at(3), QStringLiteral("     42,50"));
}

TEST_F(ModeloPagina, PdfPlacesTextsAtTheirColumns)
{
    escreverRelatorio();
    const QString pdf = FPasta.filePath(QStringLiteral("r.pdf"));
    m->gerarPDF(pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression palavra(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]+)<"));
    QHash<QString, QPointF> posicoes;
    for (auto it = palavra.globalMatch(html); it.hasNext();) {
        const auto mm = it.next();
        posicoes.insert(mm.captured(3), QPointF(mm.captured(1).toDouble(), mm.captured(2).toDouble()));
    }
    ASSERT_TRUE(posicoes.contains(QStringLiteral("NEGRITO"))) << html.toStdString();
    // 10 characters per inch: column 10 starts 9 characters (0.9 inch) in.
    EXPECT_NEAR(posicoes.value(QStringLiteral("NEGRITO")).x(), 0.9 * 72, 1.5);
    EXPECT_NEAR(posicoes.value(QStringLiteral("Linha")).x(), 0, 1.5);
    // 6 lines per inch: line 3 is two lines (1/3 inch) below line 1.
    EXPECT_NEAR(posicoes.value(QStringLiteral("NEGRITO")).y() - posicoes.value(QStringLiteral("Linha")).y(), 24, 1.5);
}

TEST_F(ModeloPagina, FontMembersMapToPageStyles)
{
    using E = TImpressoraTexto;
    struct Caso {
        TGenericofonte fonte;
        unsigned estilo;
    };
    const Caso casos[] = {
        {{ziza_normal}, E::EstComp17},
        {{ziza_normalnegrito}, E::EstComp17},
        {{negrito, ziza_grande}, E::EstNegrito | E::EstExpandido},
        {{ziza_extragrande}, E::EstExpandido},
        {{ziza_pequeno}, E::EstComp20},
        {{italico, sublinhado, comp12}, E::EstItalico | E::EstSublinhado | E::EstComp12},
        {{normal}, 0},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(T_RDPrintModelPrinter::EstiloDe(c.fonte), c.estilo) << c.fonte.bits();

    // Expanded characters take two columns; condensed ones less than one.
    m->setTamanhoQteColunas(20);
    m->setTamanhoQteLinhas(2);
    m->Abrir();
    m->ImpF(1, 1, QStringLiteral("AB"), {expandido}, 2);
    const QStringList l = linhas(m->Componente());
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l.at(0), QStringLiteral("AB"));
    const nx::report::Document d = m->Componente().Documento();
    const auto runs = d.page(0).textRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NEAR(runs[1]->baseline.x() - runs[0]->baseline.x(), 2 * m->Componente().LarguraCaracter(), 1e-6);
    EXPECT_LT(m->Componente().LarguraCaracter(E::EstComp17), m->Componente().LarguraCaracter());
}

TEST_F(ModeloPagina, ACancelledSetupRebuildsWithTheSameSettings)
{
    TImpressoraTexto::DialogoImpressora() = [](QString &) { return false; };
    m->setMargemEsquerda(7);
    m->setMargemTopo(3);
    m->setFonteTamanhoPadrao(S12cpp);
    m->setTamanhoQteLPP(oito);
    m->setTamanhoQteColunas(96);
    m->setImpressora(Epson);
    m->SetPrinterbyName(QStringLiteral("matricial"));
    EXPECT_FALSE(m->setup());
    EXPECT_EQ(m->Reconstrucoes(), 1);
    const TImpressoraTexto &c = m->Componente();
    EXPECT_EQ(c.Config.MargemEsquerda, 7);
    EXPECT_EQ(c.Config.MargemTopo, 3);
    EXPECT_EQ(c.Config.Fonte, S12cpp);
    EXPECT_EQ(c.Config.LinhasPorPolegada, oito);
    EXPECT_EQ(c.Config.Colunas, 96);
    EXPECT_EQ(c.Config.Modelo, Epson);
    EXPECT_EQ(c.Config.NomeImpressora, QStringLiteral("matricial"));
    // Models 7 and up are receipt printers: the page keeps its model.
    m->setImpressora(Ziza_EscPosEpson);
    EXPECT_EQ(m->Impressora(), Epson);

    // The e-mail action still works on the rebuilt component.
    QString enviado;
    bool existia = false;
    T_RDPrintModelPrinter::EnviarEmail() = [&](const QString &pArquivo) {
        enviado = pArquivo;
        existia = QFileInfo::exists(pArquivo);
    };
    m->Abrir();
    m->setTitulodoRelatorio(QStringLiteral("Log/Erros"));
    m->Imp(1, 1, QStringLiteral("x"));
    m->EnviarPorEmail();
    EXPECT_TRUE(existia);
    EXPECT_TRUE(QFileInfo(enviado).fileName().startsWith(QStringLiteral("Log_Erros_")));
    EXPECT_TRUE(enviado.endsWith(QStringLiteral(").pdf")));
    EXPECT_FALSE(QFileInfo::exists(enviado)) << "the file is deleted after the dialog";
}

TEST_F(ModeloPagina, PreviewPrintsWhatTheUserConfirms)
{
    QString textoPreview;
    TImpressoraTexto::Preview() = [&](const nx::report::Document &d, QString &pImpressora) {
        textoPreview = d.pageText(0);
        pImpressora = QStringLiteral("laser");
        return true;
    };
    QString impressora;
    int copias = 0;
    TImpressoraTexto::Imprimir() = [&](const nx::report::Document &, const QString &pImpressora, int pCopias) {
        impressora = pImpressora;
        copias = pCopias;
    };
    QStringList eventos;
    m->BeforeNewPage = [&] { eventos << QStringLiteral("antes"); };
    m->NewPage = [&] { eventos << QStringLiteral("nova"); };
    escreverRelatorio();
    m->Novapagina();
    m->Imp(1, 1, QStringLiteral("Segunda"));
    m->setNumerodeCopias(2);
    m->SetPreview(true);
    m->Fechar();
    EXPECT_EQ(eventos, QStringList({"antes", "nova"}));
    EXPECT_TRUE(textoPreview.contains(QStringLiteral("NEGRITO")));
    EXPECT_EQ(impressora, QStringLiteral("laser"));
    EXPECT_EQ(copias, 2);
    EXPECT_FALSE(m->EstaAberto());

    m->Abrir();
    EXPECT_NO_THROW(m->ImpASCII(1, 1, QStringLiteral("29 249 32 0 27 116 8")));
    EXPECT_THROW(m->ImpASCII(1, 1, QStringLiteral("27 300")), TExceptionValidacao);
    m->setAcentuacao(SemAcento);
    m->Imp(2, 1, QStringLiteral("Ação"));
    EXPECT_TRUE(m->Componente().Documento().pageText(0).contains(QStringLiteral("Acao")));
    m->Abortar();
    EXPECT_THROW(m->Imp(1, 1, QStringLiteral("x")), TExceptionErroInterno) << "not open";
}

class ModeloLinha : public ::testing::Test {
protected:
    void SetUp() override { m = static_cast<T_VDOPrinterModelPrinter *>(T_PrinterFactory::getPrinter(TPrMd_VdoPrinter, true)); }
    void TearDown() override { delete m; }
    QStringList impresso() { return linhas(m->Componente()); }
    T_VDOPrinterModelPrinter *m = nullptr;
};

TEST_F(ModeloLinha, TextsOfOneLineAreGatheredBeforeItPrints)
{
    m->setTamanhoQteColunas(60);
    m->setTamanhoQteLinhas(50);
    m->Abrir();
    m->Imp(1, 5, QStringLiteral("A"));
    m->Imp(1, 10, QStringLiteral("B"));
    EXPECT_EQ(m->Pendente(), QStringLiteral("    A    B"));
    m->Imp(1, 3, QStringLiteral("xy"));
    EXPECT_EQ(m->Pendente(), QStringLiteral("  xy")) << "a longer pending line is cut at the column";
    EXPECT_TRUE(impresso().isEmpty());
    m->Imp(2, 1, QStringLiteral("C"));
    EXPECT_EQ(impresso(), QStringList({"  xy"}));
    // Skipped line numbers stay blank.
    m->ImpF(5, 2, QStringLiteral("D"), {negrito}, 1);
    m->Imp(5, 4, QStringLiteral("E"));
    m->Imp(6, 1, QStringLiteral("um\ndois"));
    // Several lines print at once, before the pending one.
    EXPECT_EQ(impresso(), QStringList({"  xy", "C", "", "", "um", "dois"}));
    EXPECT_EQ(m->Pendente(), QStringLiteral(" D E"));

    QString visto;
    TImpressoraTexto::TPreview anterior = TImpressoraTexto::Preview();
    TImpressoraTexto::Preview() = [&](const nx::report::Document &d, QString &) {
        visto = d.pageText(0);
        return false;
    };
    m->Fechar();
    TImpressoraTexto::Preview() = anterior;
    EXPECT_TRUE(visto.contains(QStringLiteral("dois")));
    EXPECT_EQ(m->UltimaLinha(), 0);
}

TEST_F(ModeloLinha, PrinterNameAndPages)
{
    m->SetPrinterbyName(QStringLiteral("laser"));
    m->SetPrinterbyName(QStringLiteral("   "));
    EXPECT_EQ(m->NomeImpressora(), QStringLiteral("laser"));
    int novas = 0;
    m->NewPage = [&] { ++novas; };
    m->setTamanhoQteLinhas(2);
    m->Abrir();
    for (int i = 1; i <= 5; ++i)
        m->Imp(i, 1, QStringLiteral("L%1").arg(i));
    m->Imp(6, 1, QString());
    EXPECT_EQ(m->Componente().Documento().pageCount(), 3) << "a new page when the paper's lines are used";
    EXPECT_EQ(novas, 2);
}

} // namespace
