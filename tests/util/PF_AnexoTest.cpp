#include "util/PF_Anexo.h"

#include "common/Exceptions.h"

#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString criaArquivo(const QTemporaryDir &dir, const QString &nome, qint64 tamanho)
{
    const QString caminho = dir.filePath(nome);
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_TRUE(f.resize(tamanho));
    return caminho;
}

QString criaPdf(const QTemporaryDir &dir, const QString &nome, int paginas)
{
    const QString caminho = dir.filePath(nome);
    QPdfWriter writer(caminho);
    QPainter painter(&writer);
    for (int i = 0; i < paginas; ++i) {
        if (i > 0)
            writer.newPage();
        painter.drawText(100, 100, QStringLiteral("%1 página %2").arg(nome).arg(i + 1));
    }
    painter.end();
    return caminho;
}

int paginasDe(const QString &caminho)
{
    QPdfDocument doc;
    if (doc.load(caminho) != QPdfDocument::Error::None)
        return -1;
    return doc.pageCount();
}

template <typename F>
QString mensagemDe(F &&f)
{
    try {
        f();
    } catch (const TExceptionValidacao &e) {
        return e.message();
    }
    return QStringLiteral("<nada lançado>");
}

} // namespace

TEST(PF_Anexo, GetExtensao)
{
    EXPECT_EQ(TPF_Anexo::GetExtensao(QStringLiteral("relatorio.final.pdf")).toStdString(), "fina");
    EXPECT_EQ(TPF_Anexo::GetExtensao(QStringLiteral("nota.pdf")).toStdString(), "pdf");
    EXPECT_EQ(TPF_Anexo::GetExtensao(QStringLiteral("planilha.xlsx")).toStdString(), "xlsx");
    EXPECT_EQ(TPF_Anexo::GetExtensao(QStringLiteral("LEIAME")).toStdString(), "LEIA");
}

TEST(PF_Anexo, SizeLimitIsTenMegabytesInclusive)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString noLimite = criaArquivo(dir, QStringLiteral("limite.bin"), 10485760);
    const QString acima = criaArquivo(dir, QStringLiteral("grande.bin"), 10485761);

    EXPECT_TRUE(TPF_Anexo::VerificaTamanhoMaximo(noLimite));
    EXPECT_EQ(mensagemDe([&] { TPF_Anexo::VerificaTamanhoMaximo(acima); }).toStdString(),
              "O Arquivo não pode ser maior que 10mb!\rArquivo: grande.bin");
    EXPECT_EQ(mensagemDe([&] { TPF_Anexo::VerificaTamanhoMaximo(dir.filePath(QStringLiteral("nao.bin"))); })
                  .toStdString(),
              "Arquivo não encontrado!");
}

TEST(PF_Anexo, NewFileLoadsTheBlob)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString caminho = dir.filePath(QStringLiteral("nota.pdf"));
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("conteudo\0binario", 16);
    }
    QByteArray blob;
    EXPECT_EQ(TPF_Anexo::NewFile(caminho, blob).toStdString(), "nota.pdf");
    EXPECT_EQ(blob, QByteArray("conteudo\0binario", 16));

    // Over the limit: refused, the blob keeps what was loaded.
    const QString grande = criaArquivo(dir, QStringLiteral("grande.bin"), 10485761);
    QByteArray blobGrande;
    EXPECT_EQ(mensagemDe([&] { TPF_Anexo::NewFile(grande, blobGrande); }).toStdString(),
              "O Arquivo não pode ser maior que 10mb!");
    EXPECT_EQ(blobGrande.size(), 10485761);

    QByteArray nada("antes");
    EXPECT_EQ(mensagemDe([&] { TPF_Anexo::NewFile(dir.filePath(QStringLiteral("x.pdf")), nada); }).toStdString(),
              "Arquivo não encontrado!");
    EXPECT_EQ(nada, QByteArray("antes"));
}

TEST(PF_Anexo, NewFileTakesTheNameAfterAWindowsSeparator)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file whose name holds a backslash, as paths stored by Windows do.
    const QString caminho = criaArquivo(dir, QStringLiteral("docs\\nota.pdf"), 3);
    QByteArray blob;
    EXPECT_EQ(TPF_Anexo::NewFile(caminho, blob).toStdString(), "nota.pdf");
}

TEST(PF_Anexo, MergesPdfsInOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = criaPdf(dir, QStringLiteral("a.pdf"), 2);
    const QString b = criaPdf(dir, QStringLiteral("b.pdf"), 3);
    const QString c = criaPdf(dir, QStringLiteral("c.pdf"), 1);
    const QString destino = dir.filePath(QStringLiteral("junto.pdf"));

    ASSERT_TRUE(TPF_Anexo::UnitPDF(a, b, destino));
    EXPECT_EQ(paginasDe(destino), 5);
    QPdfDocument doc;
    ASSERT_EQ(doc.load(destino), QPdfDocument::Error::None);
    EXPECT_TRUE(doc.getAllText(0).text().contains(QStringLiteral("a.pdf página 1")));
    EXPECT_TRUE(doc.getAllText(2).text().contains(QStringLiteral("b.pdf página 1")));
    doc.close();

    ASSERT_TRUE(TPF_Anexo::UnitPDFByList({c, QString(), a}, destino));
    EXPECT_EQ(paginasDe(destino), 3);
}

TEST(PF_Anexo, FailedMergeIsFalseAndLeavesNoStaleDestination)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = criaPdf(dir, QStringLiteral("a.pdf"), 1);
    const QString destino = dir.filePath(QStringLiteral("junto.pdf"));
    ASSERT_TRUE(TPF_Anexo::UnitPDF(a, a, destino));

    const QString naoPdf = criaArquivo(dir, QStringLiteral("texto.pdf"), 10);
    EXPECT_FALSE(TPF_Anexo::UnitPDF(a, naoPdf, destino));
    EXPECT_FALSE(QFile::exists(destino));
    EXPECT_FALSE(TPF_Anexo::UnitPDF(a, dir.filePath(QStringLiteral("falta.pdf")), destino));
    EXPECT_FALSE(TPF_Anexo::UnitPDFByList({}, destino));
}
