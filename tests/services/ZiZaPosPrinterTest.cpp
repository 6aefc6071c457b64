#include "common/Constante.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "common/TerminalCfgIni.h"
#include "services/FilaFalsa.h"
#include "services/printing/Printer.h"
#include "services/printing/RDPrintModelPrinter.h"
#include "services/printing/VDOPrinterModelPrinter.h"
#include "services/printing/ZiZaPosPrinterModelPrinter.h"
#include "support/QtPrinters.h"
#include "support/DatabaseFixtures.h"

#include <QCoreApplication>
#include <QHash>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A model with its terminal settings from a table of the test.
class ModeloRecibo : public ::testing::Test {
protected:
    void SetUp() override
    {
        delete QCoreApplication::instance()->findChild<T_ZiZaPosPrinterModelPrinter *>(
            QStringLiteral("T_ZiZaPosPrinterModelPrinter"), Qt::FindDirectChildrenOnly);
        FAnteriorConfig = T_ZiZaPosPrinterModelPrinter::ConfigTerminal();
        FAnteriorPreview = T_ZiZaPosPrinterModelPrinter::Preview();
        T_ZiZaPosPrinterModelPrinter::ConfigTerminal() = [this](const QString &c) { return FTerminal.value(c); };
        FTerminal = {{"NAO_FISCAL_TIPO_IMP_RDPRINT", 8}, {"NAO_FISCAL_ACENTUACAO", "S"}};
        m = static_cast<T_ZiZaPosPrinterModelPrinter *>(T_PrinterFactory::getPrinter(TPrMd_ZiZaPosPrinter, false));
        m->setTamanhoQteColunas(10);
    }
    void TearDown() override
    {
        delete m;
        T_ZiZaPosPrinterModelPrinter::ConfigTerminal() = FAnteriorConfig;
        T_ZiZaPosPrinterModelPrinter::Preview() = FAnteriorPreview;
    }

    T_ZiZaPosPrinterModelPrinter *m = nullptr;
    QHash<QString, QVariant> FTerminal;
    T_ZiZaPosPrinterModelPrinter::TConfigTerminal FAnteriorConfig;
    T_ZiZaPosPrinterModelPrinter::TPreview FAnteriorPreview;
};

TEST_F(ModeloRecibo, TextsArePlacedOnTheLineGrid)
{
    m->Imp(3, 5, QStringLiteral("ab"));
    ASSERT_EQ(m->Buffer().size(), 3);
    EXPECT_EQ(m->Buffer().at(0), QString(10, QLatin1Char(' ')));
    EXPECT_EQ(m->Buffer().at(2), QStringLiteral("    ab    "));
    EXPECT_EQ(m->TextoComTags().at(2), QStringLiteral("    </fn>ab    "));

    // Past the end of a 10-character line: padded to 21, then written.
    m->Imp(3, 20, QStringLiteral("xy"));
    EXPECT_EQ(m->Buffer().at(2), QStringLiteral("    ab             xy"));
    // Overwriting extends a line that is exactly as long as the column.
    m->Imp(1, 10, QStringLiteral("123"));
    EXPECT_EQ(m->Buffer().at(0), QStringLiteral("         123"));
}

TEST_F(ModeloRecibo, FontTagsCoverTheirColumns)
{
    struct Caso {
        TGenericofonte fonte;
        int tamanho;
        const char *linha;
    };
    const Caso casos[] = {
        {{ziza_grande}, 4, "<e>ABCD</e>EF"},
        {{ziza_pequeno, ziza_grande}, 4, "<e>ABCD</e>EF"},
        {{ziza_extragrande, negrito}, 6, "<e><a>ABCDEF</a></e>"},
        {{ziza_normalnegrito}, 2, "<n>AB</n>CDEF"},
        {{ziza_pequeno}, 1, "<c>A</c>BCDEF"},
        // A closing column further out than one past the end gets no tag.
        {{ziza_grande}, 9, "<e>ABCDEF"},
        // None of the four sizes: a tag with empty texts.
        {{negrito}, 2, "ABCDEF"},
    };
    for (const Caso &c : casos) {
        m->setTamanhoQteColunas(6);
        m->ImpF(1, 1, QStringLiteral("ABCDEF"), c.fonte, c.tamanho);
        EXPECT_EQ(m->TextoComTags().at(0), QLatin1String(c.linha)) << c.linha;
        m->SetPrinterbyName(QStringLiteral("fila"));
        T_ZiZaPosPrinterModelPrinter::Preview() = [](const QString &, bool, QString &) { return false; };
        m->SetPreview(true);
        m->Fechar(); // empties the page
        ASSERT_TRUE(m->Buffer().isEmpty());
    }
    m->ImpF(1, 1, QStringLiteral("ABCDEF"), {ziza_normal}, 3);
    EXPECT_TRUE(m->Tags().empty()) << "ziza_normal records no tag";
}

TEST_F(ModeloRecibo, LiteralBracketsAreNeverTags)
{
    m->setTamanhoQteColunas(0);
    m->Imp(1, 1, QStringLiteral("a<b>c"));
    m->ImpF(1, 3, QStringLiteral("b"), {ziza_grande}, 1);
    const QString linha = m->TextoComTags().at(0);
    // The tags stand before and after the visible 'b', not inside "<b>".
    EXPECT_EQ(linha, QStringLiteral("</fn>a") + QChar(0xE000) + QStringLiteral("<e>b</e>") + QChar(0xE001)
                         + QStringLiteral("c"));
    TPosPrinter p;
    p.Modelo = ppTexto;
    EXPECT_EQ(p.Traduzir(linha), QByteArray("a<b>c"));
}

TEST_F(ModeloRecibo, ClosingPrintsToTheQueueOrPreviews)
{
    FilaFalsa fila;
    m->Imp(1, 1, QStringLiteral("Cupom"));
    m->ImpF(2, 1, QStringLiteral("TOTAL"), {ziza_grande}, 5);
    m->SetPrinterbyName(QStringLiteral("balcao"));
    m->setNumerodeCopias(2);
    TPosPrinter esperado;
    esperado.Modelo = ppEscPosEpson;
    esperado.PaginaCodigo = 1252;
    esperado.CortarPapel = true;
    const QString texto = m->TextoComTags().join(QLatin1Char('\n')) + QLatin1Char('\n');
    m->Fechar();
    EXPECT_EQ(fila.Bytes(), esperado.Traduzir(texto, 2));
    EXPECT_TRUE(fila.Argumentos().contains(QStringLiteral("balcao")));
    EXPECT_TRUE(m->Buffer().isEmpty());

    // No printer name: the preview opens even with the preview off; the
    // name chosen there is used.
    bool mostrado = false;
    T_ZiZaPosPrinterModelPrinter::Preview() = [&](const QString &pTexto, bool pEscolher, QString &pImpressora) {
        mostrado = true;
        EXPECT_TRUE(pEscolher);
        EXPECT_EQ(pTexto, QStringLiteral("Segundo   "));
        pImpressora = QStringLiteral("escolhida");
        return true;
    };
    delete m;
    m = static_cast<T_ZiZaPosPrinterModelPrinter *>(T_PrinterFactory::getPrinter(TPrMd_ZiZaPosPrinter, false));
    m->setTamanhoQteColunas(10);
    m->Imp(1, 1, QStringLiteral("Segundo"));
    m->Fechar();
    EXPECT_TRUE(mostrado);
    EXPECT_EQ(fila.Trabalhos(), 2);
    EXPECT_TRUE(fila.Argumentos().contains(QStringLiteral("escolhida")));
}

TEST_F(ModeloRecibo, ARefusedJobKeepsThePage)
{
    FilaFalsa fila(true);
    m->Imp(1, 1, QStringLiteral("Cupom"));
    m->SetPrinterbyName(QStringLiteral("parada"));
    try {
        m->Fechar();
        FAIL() << "the refusal was not reported";
    } catch (const nx::Exception &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("fila desativada"))) << e.message().toStdString();
    }
    EXPECT_EQ(m->Buffer().size(), 1) << "only a printed page is emptied";
}

TEST_F(ModeloRecibo, DialectsOfTheTerminalSetting)
{
    EXPECT_EQ(T_ZiZaPosPrinterModelPrinter::ModeloDoValor(7, true), ppTexto);
    EXPECT_EQ(T_ZiZaPosPrinterModelPrinter::ModeloDoValor(15, true), ppEscPosStar);
    EXPECT_EQ(T_ZiZaPosPrinterModelPrinter::ModeloDoValor(19, true), ppEscSunmi);
    EXPECT_EQ(T_ZiZaPosPrinterModelPrinter::ModeloDoValor(3, false), ppEscGPrinter);
    EXPECT_THROW(T_ZiZaPosPrinterModelPrinter::ModeloDoValor(20, true), TExceptionValidacao);
}

TEST_F(ModeloRecibo, TestPageOfEveryDialect)
{
    EXPECT_THROW(m->Testar(), TExceptionValidacao) << "no printer configured";
    FilaFalsa fila;
    FTerminal.insert(QStringLiteral("IMPRESSORA_ECF_NAO_FISCAL"), QStringLiteral("termica"));
    m->Testar();
    EXPECT_EQ(fila.Trabalhos(), 1);
    const QByteArray pagina = fila.Bytes();
    for (int modelo = Ziza_Texto; modelo <= Ziza_EscSunmi; ++modelo)
        EXPECT_TRUE(pagina.contains("MODELO: " + PrinterModeloTipoNome(modelo).toUpper().toLatin1())) << modelo;
    // Sunmi first, plain text last; accents without and with the table.
    EXPECT_LT(pagina.indexOf("MODELO: SUNMI"), pagina.indexOf("MODELO: TEXTO"));
    EXPECT_TRUE(pagina.contains("PERDER PARA A RAZAO, SEMPRE E GANHAR"));
    EXPECT_TRUE(pagina.contains("PERDER PARA A RAZ\xC3O, SEMPRE \xC9 GANHAR"));
}

TEST(PrinterFactory, OneObjectPerModelClass)
{
    TPrinter *pos = T_PrinterFactory::getPrinter(TPrMd_ZiZaPosPrinter, false);
    EXPECT_EQ(T_PrinterFactory::getPrinter(TPrMd_ZiZaPosPrinter, true), pos);
    EXPECT_EQ(pos->objectName(), QStringLiteral("T_ZiZaPosPrinterModelPrinter"));
    EXPECT_EQ(pos->parent(), QCoreApplication::instance());
    TPrinter *pagina = T_PrinterFactory::getPrinter(TPrMd_RDPrint, false);
    TPrinter *linha = T_PrinterFactory::getPrinter(TPrMd_VdoPrinter, false);
    EXPECT_NE(pagina, pos);
    EXPECT_NE(linha, pagina);
    EXPECT_NE(dynamic_cast<T_RDPrintModelPrinter *>(pagina), nullptr);
    EXPECT_NE(dynamic_cast<T_VDOPrinterModelPrinter *>(linha), nullptr);
    try {
        T_ZiZaPosPrinterModelPrinter segundo(false);
        FAIL() << "a second object of the class was made";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Violação de singleton"));
    }
    delete pos;
    TPrinter *novo = T_PrinterFactory::getPrinter(TPrMd_ZiZaPosPrinter, false);
    ASSERT_NE(novo, nullptr);
    EXPECT_EQ(novo->objectName(), QStringLiteral("T_ZiZaPosPrinterModelPrinter"));
    EXPECT_EQ(T_PrinterFactory::getPrinter(TPrinterModelo(7), false), nullptr);
    delete novo;
    delete pagina;
    delete linha;
}

// The settings come from the workstation's row of table TERMINAL.
class ModeloReciboBanco : public nx::test::DefaultConnectionTest {};

TEST_F(ModeloReciboBanco, DialectAndAccentsComeFromTheTerminalRow)
{
    Executar(QStringLiteral("insert into TERMINAL (ID, DESCRICAO, NAO_FISCAL_TIPO_IMP_RDPRINT, NAO_FISCAL_ACENTUACAO, "
                            "IMPRESSORA_ECF_NAO_FISCAL) values (?, ?, ?, ?, ?)"),
             {7, QStringLiteral("Caixa 7"), 9, QStringLiteral("s"), QStringLiteral("termica")});
    TConstanteInitialization::INICIALIZAR(); // the base folder of this test
    TDadosGerais::INICIALIZAR();
    T_TerminalCfgIni::CriaTerminalIni(7);
    FilaFalsa fila;
    auto *m = static_cast<T_ZiZaPosPrinterModelPrinter *>(T_PrinterFactory::getPrinter(TPrMd_ZiZaPosPrinter, false));
    m->setTamanhoQteColunas(4);
    m->ImpF(1, 1, QStringLiteral("Ação"), {ziza_pequeno}, 4);
    m->SetPrinterbyName(QStringLiteral("termica"));
    m->Fechar();
    delete m;
    // Bematech (9): condensed is SI ... DC2, accents in the Windows table.
    EXPECT_TRUE(fila.Bytes().contains(QByteArray("\x0F" "A\xE7\xE3o" "\x12"))) << fila.Bytes().toHex().constData();
    Executar(QStringLiteral("delete from TERMINAL"));
}

} // namespace
