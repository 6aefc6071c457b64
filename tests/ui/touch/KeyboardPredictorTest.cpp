// The keyboard's word predictor: the word list and user dictionary formats,
// the ranking, learning, and the per-node best lists checked against a
// plain ranking of the whole shipped word list.

#include "ui/touch/KeyboardPredictor.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class KeyboardPredictorTest : public ::testing::Test {
protected:
    QString Arquivo(const QString &pNome, const QByteArray &pConteudo)
    {
        const QString caminho = pasta.filePath(pNome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pConteudo);
        return caminho;
    }
    QStringList Palavras(const TKeyboardPredictor &p, const QString &pPrefixo, int pLimite = 5)
    {
        QStringList r;
        for (const TPredictionSuggestion &s : p.Suggest(pPrefixo, pLimite))
            r << s.Word;
        return r;
    }
    const TPredictionEntry *Entrada(const TKeyboardPredictor &p, const QString &pPalavra)
    {
        for (const TPredictionEntry &e : p.Entries())
            if (e.Word == pPalavra)
                return &e;
        return nullptr;
    }
    QTemporaryDir pasta;
};

TEST_F(KeyboardPredictorTest, WordListLinesAreNormalisedOrSkipped)
{
    const QString icf = Arquivo(QStringLiteral("icf.txt"), QByteArray("  Casa , 2\n"
                                                                       ",3\n"
                                                                       "semvirgula\n"
                                                                       "zero,0\n"
                                                                       "negativo,-1\n"
                                                                       "texto,abc\n"
                                                                       "   ,4\n"
                                                                       "\n"
                                                                       "ÁRVORE,4\n"
                                                                       "casa,5\n"
                                                                       "meio,2.5\n"));
    TKeyboardPredictor p;
    p.LoadFromFiles(icf, pasta.filePath(QStringLiteral("nenhum.json")));
    EXPECT_TRUE(p.Loaded());
    ASSERT_EQ(p.Entries().size(), 3u);
    // A repeated word keeps the higher static score (100 / 2, not 100 / 5).
    EXPECT_DOUBLE_EQ(Entrada(p, QStringLiteral("casa"))->StaticScore, 50.0);
    EXPECT_DOUBLE_EQ(Entrada(p, QStringLiteral("árvore"))->StaticScore, 25.0);
    EXPECT_DOUBLE_EQ(Entrada(p, QStringLiteral("meio"))->StaticScore, 40.0);
    EXPECT_FALSE(Entrada(p, QStringLiteral("casa"))->Learned);

    TKeyboardPredictor vazio;
    vazio.LoadFromFiles(pasta.filePath(QStringLiteral("falta.txt")), QString());
    EXPECT_FALSE(vazio.Loaded());
    EXPECT_TRUE(vazio.Suggest(QStringLiteral("c"), 5).empty());
}

TEST_F(KeyboardPredictorTest, RankingByScoreThenCountThenWord)
{
    TKeyboardPredictor p;
    p.LoadFromFiles(Arquivo(QStringLiteral("icf.txt"), "pedra,4\npato,100\nPavão,100\n"), QString());
    for (int i = 0; i < 3; ++i)
        p.LearnWord(QStringLiteral("  Pedido "));
    const TPredictionSuggestions s = p.Suggest(QStringLiteral("P"), 5);
    ASSERT_EQ(s.size(), 4u);
    // pedra has static 25 and no count: it still ranks before pedido (3).
    EXPECT_EQ(s[0].Word, QStringLiteral("pedra"));
    EXPECT_EQ(s[1].Word, QStringLiteral("pedido"));
    EXPECT_DOUBLE_EQ(s[1].Score, 3.0);
    EXPECT_EQ(s[1].UserCount, 3);
    // pato and pavão tie on score and count: alphabetical, ignoring case.
    EXPECT_EQ(s[2].Word, QStringLiteral("pato"));
    EXPECT_EQ(s[3].Word, QStringLiteral("pavão"));

    // Learning pato once lifts it above pavão and leaves pedido above both.
    p.LearnWord(QStringLiteral("PATO"));
    EXPECT_EQ(Palavras(p, QStringLiteral("pa")), (QStringList{QStringLiteral("pato"), QStringLiteral("pavão")}));

    EXPECT_TRUE(p.Suggest(QStringLiteral("x"), 5).empty());
    EXPECT_TRUE(p.Suggest(QStringLiteral("   "), 5).empty());
    EXPECT_TRUE(p.Suggest(QStringLiteral("p"), 0).empty());
    EXPECT_EQ(p.Suggest(QStringLiteral("p"), 2).size(), 2u);
    // The prefix itself is among the words that begin with it.
    EXPECT_EQ(Palavras(p, QStringLiteral("pedido")), QStringList{QStringLiteral("pedido")});
}

TEST_F(KeyboardPredictorTest, UserDictionaryRoundTripAndBadContent)
{
    const QString dic = pasta.filePath(QStringLiteral("user_dictionary.json"));
    {
        TKeyboardPredictor p;
        p.LoadFromFiles(Arquivo(QStringLiteral("icf.txt"), "nota,1\nfiscal,2\n"), dic);
        p.LearnWord(QStringLiteral("nota"));
        for (int i = 0; i < 3; ++i)
            p.LearnWord(QStringLiteral("Ação/\"x\"\t"));
        EXPECT_FALSE(Entrada(p, QStringLiteral("fiscal"))->Learned);
        EXPECT_TRUE(Entrada(p, QStringLiteral("nota"))->Learned);
        // Only learned words, in entry order, compact and plain ASCII.
        EXPECT_EQ(p.UserDictionaryJson(),
                  QStringLiteral("[{\"word\":\"nota\",\"count\":1},{\"word\":\"a\\u00E7\\u00E3o\\/\\\"x\\\"\",\"count\":3}]"));
    } // the destructor saves
    QFile f(dic);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("\xEF\xBB\xBF[{"));

    TKeyboardPredictor p;
    p.LoadFromFiles(pasta.filePath(QStringLiteral("sem-lista.txt")), dic);
    EXPECT_TRUE(p.Loaded());
    EXPECT_EQ(Entrada(p, QStringLiteral("ação/\"x\""))->UserCount, 3);
    EXPECT_TRUE(Entrada(p, QStringLiteral("nota"))->Learned);

    struct Caso {
        const char *conteudo;
        size_t entradas;
    };
    const Caso casos[] = {
        {"{\"word\":\"a\",\"count\":1}", 0},
        {"[{\"word\":\"a\",\"count\":0},{\"word\":\"b\",\"count\":-2},{\"word\":\"c\",\"count\":2.5}]", 0},
        {"[1,\"x\",{\"word\":\"sem contagem\"},{\"count\":4},{\"word\":\"  \",\"count\":1}]", 0},
        {"nada de json", 0},
        {"[{\"word\":\"Dois\",\"count\":2},{\"word\":\"tres\",\"count\":\"3\"}]", 2},
    };
    for (const Caso &c : casos) {
        TKeyboardPredictor q;
        q.LoadFromFiles(QString(), Arquivo(QStringLiteral("caso.json"), c.conteudo));
        EXPECT_EQ(q.Entries().size(), c.entradas) << c.conteudo;
    }
    // A word known from the list takes the larger count and becomes learned.
    TKeyboardPredictor q;
    q.LoadFromFiles(Arquivo(QStringLiteral("icf2.txt"), "dois,1\n"),
                    Arquivo(QStringLiteral("u.json"), "[{\"word\":\"DOIS\",\"count\":7}]"));
    ASSERT_EQ(q.Entries().size(), 1u);
    EXPECT_EQ(q.Entries()[0].UserCount, 7);
    EXPECT_TRUE(q.Entries()[0].Learned);
}

// Every node's best five must be what a full sort of the words beginning
// with the prefix gives, before and after learning.
TEST_F(KeyboardPredictorTest, ShippedWordListAnswersLikeAFullRanking)
{
    TKeyboardPredictor p;
    p.LoadFromFiles(QStringLiteral(NX_SOURCE_DIR "/resources/touch/icf.txt"), QString());
    ASSERT_GT(p.Entries().size(), 1000u);
    EXPECT_EQ(p.Suggest(QStringLiteral("clien"), 5).front().Word, QStringLiteral("cliente"));
    EXPECT_TRUE(Palavras(p, QStringLiteral("prod")).contains(QStringLiteral("produto")));

    const auto referencia = [&](const QString &prefixo) {
        std::vector<TPredictionEntry> e;
        for (const TPredictionEntry &x : p.Entries())
            if (x.Word.startsWith(prefixo))
                e.push_back(x);
        std::sort(e.begin(), e.end(), [](const TPredictionEntry &a, const TPredictionEntry &b) {
            const double sa = a.UserCount + a.StaticScore, sb = b.UserCount + b.StaticScore;
            if (std::abs(sa - sb) > 0.000001)
                return sa > sb;
            if (a.UserCount != b.UserCount)
                return a.UserCount > b.UserCount;
            return a.Word.compare(b.Word, Qt::CaseInsensitive) < 0;
        });
        QStringList r;
        for (size_t i = 0; i < std::min<size_t>(5, e.size()); ++i)
            r << e[i].Word;
        return r;
    };
    const QStringList prefixos = {QStringLiteral("a"), QStringLiteral("co"), QStringLiteral("pe"),
                                  QStringLiteral("ve"), QStringLiteral("não"), QStringLiteral("e")};
    for (const QString &x : prefixos)
        EXPECT_EQ(Palavras(p, x), referencia(x)) << x.toStdString();
    for (int i = 0; i < 40; ++i)
        p.LearnWord(QStringLiteral("venda"));
    for (int i = 0; i < 3; ++i)
        p.LearnWord(QStringLiteral("pedidozinho"));
    p.LearnWord(QStringLiteral("coxinha"));
    for (const QString &x : prefixos)
        EXPECT_EQ(Palavras(p, x), referencia(x)) << x.toStdString();
    EXPECT_EQ(Palavras(p, QStringLiteral("v")).front(), QStringLiteral("venda"));
}

} // namespace
