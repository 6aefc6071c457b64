// Every header under src/ compiles on its own: the compiler checks the
// syntax of a unit that includes only that header, with the flags the build
// uses for its folder (from compile_commands.json) but without the
// precompiled header, which would hide a missing include. One test per
// folder, so CTest spreads the folders over its jobs.

#include "build/FontesTeste.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>

namespace {

struct Comando {
    QString programa;
    QStringList argumentos;
    QString pasta;
};

// Splits a command line as the shell does: blanks separate words, quotes
// and backslashes escape.
QStringList PalavrasDoComando(const QString &pLinha)
{
    QStringList palavras;
    QString atual;
    bool temPalavra = false;
    QChar aspas;
    for (qsizetype i = 0; i < pLinha.size(); ++i) {
        const QChar c = pLinha.at(i);
        if (c == QLatin1Char('\\') && i + 1 < pLinha.size() && aspas != QLatin1Char('\'')) {
            atual += pLinha.at(++i);
            temPalavra = true;
        } else if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
            else
                atual += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            aspas = c;
            temPalavra = true;
        } else if (c.isSpace()) {
            if (temPalavra)
                palavras << atual;
            atual.clear();
            temPalavra = false;
        } else {
            atual += c;
            temPalavra = true;
        }
    }
    if (temPalavra)
        palavras << atual;
    return palavras;
}

// The compile command of a source, turned into a syntax check of the
// translation unit read from standard input.
Comando ChecagemDeSintaxe(const QJsonObject &pEntrada)
{
    QStringList palavras = pEntrada.contains(QStringLiteral("arguments"))
                               ? pEntrada.value(QStringLiteral("arguments")).toVariant().toStringList()
                               : PalavrasDoComando(pEntrada.value(QStringLiteral("command")).toString());
    Comando comando;
    comando.programa = palavras.takeFirst();
    comando.pasta = pEntrada.value(QStringLiteral("directory")).toString();
    static const QStringList comValor = {QStringLiteral("-o"), QStringLiteral("-c"), QStringLiteral("-include"),
                                         QStringLiteral("-MF"), QStringLiteral("-MT"), QStringLiteral("-MQ")};
    for (qsizetype i = 0; i < palavras.size(); ++i) {
        const QString &p = palavras.at(i);
        if (comValor.contains(p)) {
            ++i;
            continue;
        }
        if (p == QLatin1String("-Winvalid-pch") || p == QLatin1String("-MD") || p == QLatin1String("-MMD") ||
            p.startsWith(QLatin1String("-g")) || p.startsWith(QLatin1String("-O")))
            continue;
        comando.argumentos << p;
    }
    comando.argumentos << QStringLiteral("-fsyntax-only") << QStringLiteral("-x") << QStringLiteral("c++")
                       << QStringLiteral("-");
    return comando;
}

// The syntax check of each folder of src/ that the build compiles, from
// the command of one of its sources.
QMap<QString, Comando> ComandosPorPasta()
{
    QMap<QString, Comando> comandos;
    QFile f(RaizBuild() + QStringLiteral("/compile_commands.json"));
    if (!f.open(QIODevice::ReadOnly))
        return comandos;
    const QString src = QDir(RaizFontes() + QStringLiteral("/src")).canonicalPath() + QLatin1Char('/');
    const QJsonArray entradas = QJsonDocument::fromJson(f.readAll()).array();
    for (const QJsonValue &v : entradas) {
        const QJsonObject entrada = v.toObject();
        const QString arquivo = QFileInfo(entrada.value(QStringLiteral("file")).toString()).canonicalFilePath();
        if (!arquivo.startsWith(src))
            continue;
        const QString pasta = QFileInfo(arquivo.mid(src.size())).path();
        if (!comandos.contains(pasta))
            comandos.insert(pasta, ChecagemDeSintaxe(entrada));
    }
    return comandos;
}

const QMap<QString, Comando> &Comandos()
{
    static const QMap<QString, Comando> comandos = ComandosPorPasta();
    return comandos;
}

// The folder's command, or the nearest parent's for a folder of headers only.
const Comando *ComandoDaPasta(QString pPasta)
{
    for (;;) {
        const auto it = Comandos().constFind(pPasta);
        if (it != Comandos().constEnd())
            return &*it;
        if (!pPasta.contains(QLatin1Char('/')))
            return nullptr;
        pPasta = pPasta.section(QLatin1Char('/'), 0, -2);
    }
}

std::vector<std::string> PastasComCabecalhos()
{
    std::vector<std::string> pastas;
    for (const QString &h : ArquivosSob(RaizFontes() + QStringLiteral("/src"), {QStringLiteral("*.h")})) {
        const std::string pasta = QFileInfo(h).path().toStdString();
        if (std::find(pastas.begin(), pastas.end(), pasta) == pastas.end())
            pastas.push_back(pasta);
    }
    return pastas;
}

std::string NomeDoTeste(const ::testing::TestParamInfo<std::string> &pInfo)
{
    std::string nome = pInfo.param;
    std::replace(nome.begin(), nome.end(), '/', '_');
    return nome;
}

class CabecalhoIsoladoTest : public ::testing::TestWithParam<std::string> {};

TEST_P(CabecalhoIsoladoTest, EachHeaderCompilesOnItsOwn)
{
    const QString pasta = QString::fromStdString(GetParam());
    const Comando *comando = ComandoDaPasta(pasta);
    ASSERT_NE(comando, nullptr) << "no compile command for src/" << pasta.toStdString() << " in "
                                << RaizBuild().toStdString() << "/compile_commands.json";

    QStringList cabecalhos;
    const QDir dir(RaizFontes() + QStringLiteral("/src/") + pasta);
    for (const QString &h : dir.entryList({QStringLiteral("*.h")}, QDir::Files, QDir::Name))
        cabecalhos << pasta + QLatin1Char('/') + h;

    // Two compilers at a time: CTest already runs the folders side by side.
    constexpr int kParalelos = 2;
    std::deque<QString> fila(cabecalhos.cbegin(), cabecalhos.cend());
    struct EmCurso {
        QString cabecalho;
        std::unique_ptr<QProcess> processo;
    };
    std::vector<EmCurso> emCurso;
    QStringList falhas;
    while (!fila.empty() || !emCurso.empty()) {
        while (!fila.empty() && emCurso.size() < kParalelos) {
            EmCurso e{fila.front(), std::make_unique<QProcess>()};
            fila.pop_front();
            e.processo->setWorkingDirectory(comando->pasta);
            e.processo->setProcessChannelMode(QProcess::MergedChannels);
            e.processo->start(comando->programa, comando->argumentos);
            e.processo->write(QStringLiteral("#include \"%1\"\n").arg(e.cabecalho).toUtf8());
            e.processo->closeWriteChannel();
            emCurso.push_back(std::move(e));
        }
        EmCurso &primeiro = emCurso.front();
        primeiro.processo->waitForFinished(-1);
        if (primeiro.processo->exitStatus() != QProcess::NormalExit || primeiro.processo->exitCode() != 0) {
            const QStringList saida = QString::fromUtf8(primeiro.processo->readAll()).split(QLatin1Char('\n'));
            falhas << QStringLiteral("src/%1 does not compile on its own:\n%2")
                          .arg(primeiro.cabecalho, saida.mid(0, 15).join(QLatin1Char('\n')));
        }
        emCurso.erase(emCurso.begin());
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pastas, CabecalhoIsoladoTest, ::testing::ValuesIn(PastasComCabecalhos()), NomeDoTeste);

// The command line of compile_commands.json is split as the shell would.
TEST(CabecalhoIsoladoComandoTest, CommandLineIsSplitAsTheShellDoes)
{
    struct Caso {
        const char *linha;
        QStringList palavras;
    };
    const Caso casos[] = {
        {"c++  -DA=1 -c x.cpp", {"c++", "-DA=1", "-c", "x.cpp"}},
        {R"(c++ -DNX_SOURCE_DIR=\"/a b\" -o y)", {"c++", "-DNX_SOURCE_DIR=\"/a", "b\"", "-o", "y"}},
        {R"(c++ "-I/a b" '-DX="1"')", {"c++", "-I/a b", "-DX=\"1\""}},
        {R"(c++ -DV=\"x\")", {"c++", "-DV=\"x\""}},
        {"c++ \"\"", {"c++", ""}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(PalavrasDoComando(QString::fromUtf8(c.linha)), c.palavras) << c.linha;
}

// The check drops what would write files or bring the precompiled header
// and reads the unit from standard input.
TEST(CabecalhoIsoladoComandoTest, CompileCommandBecomesASyntaxCheck)
{
    QJsonObject entrada;
    entrada.insert(QStringLiteral("directory"), QStringLiteral("/b"));
    entrada.insert(QStringLiteral("command"),
                   QStringLiteral("/usr/bin/c++ -DQT_CORE_LIB -I/s/src -O2 -g -std=c++20 -Winvalid-pch -include "
                                  "/b/pch.hxx -MD -MT o.o -MF o.d -o o.o -c /s/src/a/x.cpp"));
    const Comando c = ChecagemDeSintaxe(entrada);
    EXPECT_EQ(c.programa, QStringLiteral("/usr/bin/c++"));
    EXPECT_EQ(c.pasta, QStringLiteral("/b"));
    EXPECT_EQ(c.argumentos, QStringList({"-DQT_CORE_LIB", "-I/s/src", "-std=c++20", "-fsyntax-only", "-x", "c++",
                                         "-"}));
}

} // namespace
