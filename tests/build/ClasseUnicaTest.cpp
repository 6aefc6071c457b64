// Every folder of src/ links into one program, so two headers that define a
// class of the same name in the global namespace give two definitions of
// one type: the linker keeps one vtable and one set of inline members, and
// the other half of the program works on the wrong layout. This test reads
// the class definitions of the headers outside any namespace and fails on a
// name defined twice.

#include "build/FontesTeste.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Name -> "file:line" of each global class or struct defined in the headers
// under pRaiz. A header stops counting at its first namespace: what follows
// belongs to it.
QMap<QString, QStringList> DefinicoesGlobais(const QString &pRaiz)
{
    static const QRegularExpression definicao(
        QStringLiteral(R"(^(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)\s*(?:final\s*)?(?:[:{]|$))"));
    static const QRegularExpression espaco(QStringLiteral(R"(^\s*namespace\b)"));
    QMap<QString, QStringList> nomes;
    for (const QString &arquivo : ArquivosSob(pRaiz, {QStringLiteral("*.h")})) {
        QFile f(pRaiz + QLatin1Char('/') + arquivo);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        int linha = 0;
        while (!f.atEnd()) {
            ++linha;
            const QString texto = QString::fromUtf8(f.readLine());
            if (espaco.match(texto).hasMatch())
                break;
            const auto m = definicao.match(texto);
            if (m.hasMatch())
                nomes[m.captured(1)] << QStringLiteral("%1:%2").arg(arquivo).arg(linha);
        }
    }
    return nomes;
}

QStringList Repetidas(const QString &pRaiz)
{
    QStringList r;
    const auto nomes = DefinicoesGlobais(pRaiz);
    for (auto it = nomes.cbegin(); it != nomes.cend(); ++it)
        if (it.value().size() > 1)
            r << QStringLiteral("%1 defined in %2").arg(it.key(), it.value().join(QStringLiteral(", ")));
    return r;
}

bool Escrever(const QTemporaryDir &pRaiz, const char *pRelativo, const QByteArray &pConteudo)
{
    const QString caminho = pRaiz.filePath(QString::fromUtf8(pRelativo));
    QFile f(caminho);
    return QDir().mkpath(QFileInfo(caminho).path()) && f.open(QIODevice::WriteOnly) &&
           f.write(pConteudo) == pConteudo.size();
}

TEST(ClasseUnicaTest, NoGlobalClassIsDefinedInTwoHeaders)
{
    const QStringList repetidas = Repetidas(RaizFontes() + QStringLiteral("/src"));
    EXPECT_TRUE(repetidas.isEmpty()) << repetidas.join(QLatin1Char('\n')).toStdString();
}

TEST(ClasseUnicaTest, TellsDefinitionsFromDeclarationsAndNamespaces)
{
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    ASSERT_TRUE(Escrever(raiz, "ui/A.h", "#pragma once\nclass TImpressora {\npublic:\n};\nstruct TLinha;\n"));
    ASSERT_TRUE(Escrever(raiz, "services/B.h", "#pragma once\nclass TImpressora : public QObject {\n};\n"));
    // A forward declaration is no definition.
    ASSERT_TRUE(Escrever(raiz, "data/C.h", "#pragma once\nstruct TLinha;\nstruct TLinha {};\n"));
    // Inside a namespace the name is another type.
    ASSERT_TRUE(Escrever(raiz, "platform/D.h", "#pragma once\nnamespace nx {\nstruct TLinha {\n};\n}\n"));
    ASSERT_TRUE(Escrever(raiz, "util/E.h", "#pragma once\nclass TFinal final\n{\n};\n"));
    ASSERT_TRUE(Escrever(raiz, "config/F.h", "#pragma once\nclass TFinal final : public TBase {\n};\n"));

    const QStringList repetidas = Repetidas(raiz.path());
    ASSERT_EQ(repetidas.size(), 2) << repetidas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(repetidas.at(0).startsWith(QStringLiteral("TFinal defined in config/F.h:2, util/E.h:2")))
        << repetidas.at(0).toStdString();
    EXPECT_TRUE(repetidas.at(1).startsWith(QStringLiteral("TImpressora defined in services/B.h:2, ui/A.h:2")))
        << repetidas.at(1).toStdString();
}

} // namespace
