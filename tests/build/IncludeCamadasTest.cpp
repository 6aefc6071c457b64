// The folders of src/ form layers: a folder includes only its own files and
// the folders below it. This test reads every #include of src/ and fails on
// an edge against the order, naming the file, the include and the edge.

#include "build/FontesTeste.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The layers, lowest first. A folder may include the folders before it in
// this list; subfolders belong to their top folder. Business folders follow
// in the order the subsystems build on each other.
const QStringList kCamadas = {
    QStringLiteral("platform"), QStringLiteral("common"),   QStringLiteral("util"),
    QStringLiteral("data"),     QStringLiteral("config"),   QStringLiteral("ui"),
    QStringLiteral("services"), QStringLiteral("shell"),    QStringLiteral("lookup"),
    QStringLiteral("registry"), QStringLiteral("sales"),    QStringLiteral("fiscal"),
    QStringLiteral("dfe"),      QStringLiteral("finance"),  QStringLiteral("reports"),
    QStringLiteral("shipping"), QStringLiteral("app"),
};

QString PastaDeTopo(const QString &pCaminho)
{
    return pCaminho.section(QLatin1Char('/'), 0, 0);
}

// One message per include of a file under pRaiz that goes against the
// layers, and one per top folder the table does not know.
QStringList ViolacoesCamadas(const QString &pRaiz)
{
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*["<]([^">]+)[">])"));
    QStringList violacoes;
    for (const QString &arquivo : ArquivosSob(pRaiz, {QStringLiteral("*.h"), QStringLiteral("*.cpp")})) {
        const QString origem = PastaDeTopo(arquivo);
        const qsizetype nivelOrigem = kCamadas.indexOf(origem);
        if (nivelOrigem < 0) {
            violacoes << QStringLiteral("%1: folder '%2' is not in the table of layers").arg(arquivo, origem);
            continue;
        }
        QFile f(pRaiz + QLatin1Char('/') + arquivo);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            violacoes << QStringLiteral("%1: cannot be read").arg(arquivo);
            continue;
        }
        int linha = 0;
        while (!f.atEnd()) {
            ++linha;
            const auto m = include.match(QString::fromUtf8(f.readLine()));
            if (!m.hasMatch() || !m.captured(1).contains(QLatin1Char('/')))
                continue;
            const QString destino = PastaDeTopo(m.captured(1));
            const qsizetype nivelDestino = kCamadas.indexOf(destino);
            if (nivelDestino < 0 || nivelDestino < nivelOrigem || destino == origem)
                continue;
            violacoes << QStringLiteral("%1:%2: #include \"%3\" makes the edge %4 -> %5, against the layers")
                             .arg(arquivo)
                             .arg(linha)
                             .arg(m.captured(1), origem, destino);
        }
    }
    return violacoes;
}

TEST(IncludeCamadasTest, SourceTreeKeepsTheLayers)
{
    const QStringList violacoes = ViolacoesCamadas(RaizFontes() + QStringLiteral("/src"));
    EXPECT_TRUE(violacoes.isEmpty()) << violacoes.join(QLatin1Char('\n')).toStdString();
}

struct CasoInclude {
    const char *arquivo;
    const char *linha;
    bool viola;
};

void PrintTo(const CasoInclude &pCaso, std::ostream *pSaida)
{
    *pSaida << pCaso.arquivo << ": " << pCaso.linha;
}

// Writes pConteudo to pRelativo under pRaiz, creating its folder.
bool Escrever(const QTemporaryDir &pRaiz, const char *pRelativo, const QByteArray &pConteudo)
{
    const QString caminho = pRaiz.filePath(QString::fromUtf8(pRelativo));
    QFile f(caminho);
    return QDir().mkpath(QFileInfo(caminho).path()) && f.open(QIODevice::WriteOnly) &&
           f.write(pConteudo) == pConteudo.size();
}

class IncludeCamadasCasosTest : public ::testing::TestWithParam<CasoInclude> {};

TEST_P(IncludeCamadasCasosTest, EdgeIsJudgedByTheOrder)
{
    const CasoInclude caso = GetParam();
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    ASSERT_TRUE(Escrever(raiz, caso.arquivo, QByteArray("#pragma once\n// a line before\n") + caso.linha + '\n'));

    const QStringList violacoes = ViolacoesCamadas(raiz.path());
    if (!caso.viola) {
        EXPECT_TRUE(violacoes.isEmpty()) << violacoes.join(QLatin1Char('\n')).toStdString();
        return;
    }
    ASSERT_EQ(violacoes.size(), 1);
    const QString msg = violacoes.first();
    EXPECT_TRUE(msg.startsWith(QString::fromUtf8(caso.arquivo) + QStringLiteral(":3:"))) << msg.toStdString();
    const QString incluido = QRegularExpression(QStringLiteral(R"(["<]([^">]+)[">])"))
                                 .match(QString::fromUtf8(caso.linha))
                                 .captured(1);
    EXPECT_TRUE(msg.contains(incluido)) << msg.toStdString();
    const QString aresta = PastaDeTopo(QString::fromUtf8(caso.arquivo)) + QStringLiteral(" -> ") +
                           PastaDeTopo(incluido);
    EXPECT_TRUE(msg.contains(aresta)) << msg.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IncludeCamadasCasosTest,
    ::testing::Values(
        CasoInclude{"data/A.h", "#include \"common/Exceptions.h\"", false},
        CasoInclude{"data/A.cpp", "#include \"data/B.h\"", false},
        CasoInclude{"data/A.cpp", "#include \"B.h\"", false},
        CasoInclude{"platform/db/A.h", "#include \"platform/firebird/B.h\"", false},
        CasoInclude{"ui/touch/A.h", "#include \"ui/B.h\"", false},
        CasoInclude{"ui/A.cpp", "#include <QWidget>", false},
        CasoInclude{"app/main.cpp", "#include \"shipping/A.h\"", false},
        CasoInclude{"sales/A.cpp", "#include \"registry/B.h\"", false},
        CasoInclude{"data/A.cpp", "// #include \"ui/PF_Mensagem.h\"", false},
        CasoInclude{"data/A.cpp", "#include \"config/SysCfg.h\"", true},
        CasoInclude{"util/A.cpp", "  #  include \"config/SysCfg.h\"", true},
        CasoInclude{"config/A.cpp", "#include <ui/PF_Mensagem.h>", true},
        CasoInclude{"platform/rtl/A.h", "#include \"common/TipoComum.h\"", true},
        CasoInclude{"ui/touch/A.cpp", "#include \"shell/Login.h\"", true},
        CasoInclude{"registry/A.cpp", "#include \"sales/B.h\"", true}),
    [](const ::testing::TestParamInfo<CasoInclude> &pInfo) {
        return std::to_string(pInfo.index) + (pInfo.param.viola ? "_against" : "_allowed");
    });

// A folder the table does not know fails until it gets its place.
TEST(IncludeCamadasTest, UnknownTopFolderIsReported)
{
    QTemporaryDir raiz;
    ASSERT_TRUE(Escrever(raiz, "novapasta/A.cpp", "#include \"common/A.h\"\n"));
    const QStringList violacoes = ViolacoesCamadas(raiz.path());
    ASSERT_EQ(violacoes.size(), 1);
    EXPECT_TRUE(violacoes.first().contains(QStringLiteral("'novapasta'"))) << violacoes.first().toStdString();
}

} // namespace
