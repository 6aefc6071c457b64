// The receipt printer's bytes: one golden file per dialect and code page
// (NX_ATUALIZAR_GOLDEN=1 writes them again after a deliberate change), and
// the commands that matter most checked byte by byte.

#include "common/Exceptions.h"
#include "services/printing/PosPrinter.h"
#include "support/QtPrinters.h"
#include "services/FilaFalsa.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kPastaGolden = QStringLiteral(NX_SOURCE_DIR "/tests/services/golden");

const QString kAmostra = QStringLiteral("</fn>Texto <n>negrito</n> <c>cond</c>\n"
                                        "</ce><e>GRANDE</e> <a>alto</a> <e><a>XG</a></e>\n"
                                        "</ae>Acentuação: ÇÃÉ nº\n")
                       + QChar(0xE000) + QStringLiteral("b") + QChar(0xE001) + QStringLiteral(" <x> 2<3\n</corte_total>");

struct Dialeto {
    TPosModelo modelo;
    const char *nome;
};

const Dialeto kDialetos[] = {
    {ppTexto, "texto"},       {ppEscPosEpson, "epson"}, {ppEscBematech, "bematech"}, {ppEscDaruma, "daruma"},
    {ppEscVox, "vox"},        {ppEscDiebold, "diebold"}, {ppEscEpsonP2, "epsonp2"},  {ppCustomPos, "custompos"},
    {ppEscPosStar, "star"},   {ppEscZJiang, "zjiang"},   {ppEscGPrinter, "gprinter"}, {ppEscDatecs, "datecs"},
    {ppEscSunmi, "sunmi"},
};

QByteArray ler(const QString &pArquivo)
{
    QFile f(pArquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(EscPos, EveryDialectAndCodePageMatchesItsGoldenFile)
{
    const bool atualizar = qEnvironmentVariableIntValue("NX_ATUALIZAR_GOLDEN") == 1;
    for (const Dialeto &d : kDialetos) {
        for (int pagina : {0, 1252}) {
            TPosPrinter p;
            p.Modelo = d.modelo;
            p.PaginaCodigo = pagina;
            p.CortarPapel = true;
            const QByteArray bytes = p.Traduzir(kAmostra);
            const QString arquivo = QStringLiteral("%1/escpos_%2_cp%3.bin").arg(kPastaGolden, QLatin1String(d.nome)).arg(pagina);
            if (atualizar) {
                QFile f(arquivo);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(bytes);
                continue;
            }
            EXPECT_EQ(bytes, ler(arquivo)) << arquivo.toStdString();
        }
    }
}

QByteArray b(std::initializer_list<int> pBytes)
{
    QByteArray r;
    for (int c : pBytes)
        r.append(char(c));
    return r;
}

TEST(EscPos, CommandsOfTheMainDialects)
{
    struct Caso {
        TPosModelo modelo;
        const char *texto;
        int pagina;
        QByteArray esperado;
    };
    const Caso casos[] = {
        // Initialise, then the Windows-1252 table: ESC t 16.
        {ppEscPosEpson, "<n>a</n>", 1252, b({0x1B, 0x40, 0x1B, 0x74, 16, 0x1B, 0x45, 1, 'a', 0x1B, 0x45, 0})},
        // Double width and height through GS ! with both bits.
        {ppEscPosEpson, "<e><a>X", 0, b({0x1B, 0x40, 0x1D, 0x21, 0x10, 0x1D, 0x21, 0x11, 'X'})},
        {ppEscPosEpson, "</ce>c</ae>", 0, b({0x1B, 0x40, 0x1B, 0x61, 1, 'c', 0x1B, 0x61, 0})},
        {ppEscBematech, "<c>a</c><e>b</e>", 0, b({0x1B, 0x40, 0x0F, 'a', 0x12, 0x1B, 0x57, 1, 'b', 0x1B, 0x57, 0})},
        {ppEscDaruma, "</ce>x", 0, b({0x1B, 0x40, 0x1B, 0x6A, 1, 'x'})},
        {ppEscPosStar, "</ce><a>x", 1252, b({0x1B, 0x40, 0x1B, 0x1D, 0x74, 32, 0x1B, 0x1D, 0x61, 1, 0x1B, 0x68, 1, 'x'})},
        // Accents: in the Windows-1252 table, or without them.
        {ppEscPosEpson, "ção", 1252, b({0x1B, 0x40, 0x1B, 0x74, 16, 0xE7, 0xE3, 'o'})},
        {ppEscPosEpson, "ção", 0, b({0x1B, 0x40, 'c', 'a', 'o'})},
        {ppEscPosEpson, "€ ✓", 1252, b({0x1B, 0x40, 0x1B, 0x74, 16, 0x80, ' ', '?'})},
        // Plain text: tags go, nothing else is sent.
        {ppTexto, "<n>a</n></corte_total>", 0, "a"},
        // Unknown tags and lone brackets print as they stand.
        {ppEscPosEpson, "<x>1<2", 0, b({0x1B, 0x40, '<', 'x', '>', '1', '<', '2'})},
    };
    for (const Caso &c : casos) {
        TPosPrinter p;
        p.Modelo = c.modelo;
        p.PaginaCodigo = c.pagina;
        EXPECT_EQ(p.Traduzir(QString::fromUtf8(c.texto)), c.esperado) << c.texto << " modelo " << c.modelo;
    }
    TPosPrinter p;
    p.CortarPapel = true;
    EXPECT_EQ(p.Traduzir(QStringLiteral("a"), 2), b({0x1B, 0x40, 'a', 0x1B, 0x64, 3, 0x1D, 0x56, 0}).repeated(2));
}

TEST(EscPos, PicturesBecomeRasterCommands)
{
    QTemporaryDir pasta;
    QImage img(10, 2, QImage::Format_Mono);
    img.setColor(0, qRgb(255, 255, 255));
    img.setColor(1, qRgb(0, 0, 0));
    img.fill(0);
    img.setPixel(0, 0, 1);
    img.setPixel(9, 1, 1);
    const QString bmp = pasta.filePath(QStringLiteral("logo.bmp"));
    ASSERT_TRUE(img.save(bmp, "BMP"));
    TPosPrinter p;
    const QByteArray bytes = p.Traduzir(QStringLiteral("<bmp>") + bmp + QStringLiteral("</bmp>"));
    // GS v 0, 2 bytes wide, 2 rows: 1000 0000 0000 0000 / 0000 0000 0100 0000.
    EXPECT_EQ(bytes, b({0x1B, 0x40, 0x1D, 0x76, 0x30, 0, 2, 0, 2, 0, 0x80, 0x00, 0x00, 0x40, '\n'}));
    p.Modelo = ppTexto;
    EXPECT_EQ(p.Traduzir(QStringLiteral("<bmp>") + bmp + QStringLiteral("</bmp>x")), QByteArray("x"));
}

TEST(EscPos, JobsGoToTheNamedRawQueue)
{
    FilaFalsa fila;
    TPosPrinter p;
    p.Porta = QStringLiteral("raw:Cupom_Balcao");
    EXPECT_THROW(p.Imprimir(QStringLiteral("x"), 1), TExceptionErroInterno) << "not active";
    p.Ativar();
    p.Imprimir(QStringLiteral("<n>ok</n>"), 1);
    EXPECT_EQ(fila.Bytes(), p.Traduzir(QStringLiteral("<n>ok</n>")));
    EXPECT_EQ(fila.Argumentos(), QStringList({"-d", "Cupom_Balcao", "-o", "raw", "-s"}));

    for (const char *nome : {"raw:", "raw:-o", "raw:fila com espaco", "raw:a/b", "raw:a#b"}) {
        TPosPrinter invalida;
        invalida.Porta = QLatin1String(nome);
        EXPECT_THROW(invalida.Ativar(), TExceptionValidacao) << nome;
    }
}

} // namespace
