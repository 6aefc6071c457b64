// The log viewer: the blocks ShowError appends, saving and printing.

#include "DialogosTeste.h"

#include "common/Exceptions.h"
#include "ui/dialogs/f_Log.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

struct ImpressoraFalsa : TImpressoraTextoLog {
    QStringList *chamadas;
    bool falhar;
    bool *liberada;
    ImpressoraFalsa(QStringList *c, bool f, bool *l) : chamadas(c), falhar(f), liberada(l) {}
    ~ImpressoraFalsa() override { *liberada = true; }
    void SetPreview(bool p) override { *chamadas << QStringLiteral("preview %1").arg(p); }
    void Abrir() override { *chamadas << QStringLiteral("abrir"); }
    void Imp(int l, int c, const QString &t) override
    {
        if (falhar)
            throw TExceptionErroInterno(QStringLiteral("sem papel"));
        *chamadas << QStringLiteral("%1,%2 %3").arg(l).arg(c).arg(t);
    }
    void Fechar() override { *chamadas << QStringLiteral("fechar"); }
};

class LogTest : public teste::Sessao {
protected:
    void TearDown() override
    {
        Tf_Log::EscolherArquivo = escolherOriginal;
        Tf_Log::FabricaImpressora = fabricaOriginal;
        teste::Sessao::TearDown();
    }
    QStringList Linhas(Tf_Log &log) { return log.Mm_Log->toPlainText().split(u'\n'); }

    decltype(Tf_Log::EscolherArquivo) escolherOriginal = Tf_Log::EscolherArquivo;
    decltype(Tf_Log::FabricaImpressora) fabricaOriginal = Tf_Log::FabricaImpressora;
};

TEST_F(LogTest, ShowErrorAppendsOneBlockPerError)
{
    Tf_Log log(nullptr, QStringLiteral("Início"));
    log.ShowError(nullptr, nullptr, QString());
    QStringList linhas = Linhas(log);
    ASSERT_EQ(linhas.size(), 3) << "the date line and the dashes, nothing else";
    EXPECT_TRUE(linhas.at(1).startsWith(QStringLiteral("Data/Hora: ")));
    EXPECT_EQ(linhas.at(2), QString(70, u'-'));

    const TExceptionValidacao erro(QStringLiteral("Cliente sem CPF"));
    log.ShowError(nullptr, &erro, QStringLiteral("Pedido 12"));
    linhas = Linhas(log);
    EXPECT_EQ(linhas.mid(4), (QStringList{QStringLiteral("Ocorreu o seguinte erro: TExceptionValidacao"),
                                          QStringLiteral("Cliente sem CPF"), QStringLiteral("Pedido 12"),
                                          QString(70, u'-')}));
    EXPECT_EQ(log.NroErros(), 2);
    log.ShowResume(nullptr, QStringLiteral("ignorado"));
    EXPECT_EQ(Linhas(log).size(), linhas.size());
}

TEST_F(LogTest, SaveWritesTheLinesToTheChosenFile)
{
    const QString arquivo = pasta.filePath(QStringLiteral("erros.log"));
    Tf_Log::EscolherArquivo = [&](QWidget *) { return arquivo; };
    Tf_Log log(nullptr, QStringLiteral("linha 1\nlinha 2"));
    log.Btn_Salvar->click();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split(u'\n').mid(0, 2),
              (QStringList{QStringLiteral("linha 1"), QStringLiteral("linha 2")}));

    Tf_Log::EscolherArquivo = [](QWidget *) { return QString(); };
    QFile::remove(arquivo);
    log.Btn_Salvar->click();
    EXPECT_FALSE(QFile::exists(arquivo)) << "a cancelled choice saves nothing";
}

TEST_F(LogTest, PrintSendsEveryLineAndFreesThePrinterAlsoOnError)
{
    QStringList chamadas;
    bool liberada = false;
    bool falhar = false;
    Tf_Log::FabricaImpressora = [&] { return std::make_unique<ImpressoraFalsa>(&chamadas, falhar, &liberada); };
    Tf_Log log(nullptr, QStringLiteral("um\ndois"));
    log.Btn_ImprimirClick();
    EXPECT_EQ(chamadas, (QStringList{"preview 1", "abrir", "1,1 um", "2,1 dois", "fechar"}));
    EXPECT_TRUE(liberada);

    falhar = true;
    liberada = false;
    EXPECT_THROW(log.Btn_ImprimirClick(), TExceptionErroInterno);
    EXPECT_TRUE(liberada);
}

TEST_F(LogTest, ShowLogRunsModallyAndEscCloses)
{
    QString visto;
    teste::NoProximoModal([&](QWidget *w) {
        auto *log = qobject_cast<Tf_Log *>(w);
        ASSERT_NE(log, nullptr);
        visto = log->Mm_Log->toPlainText();
        QTest::keyClick(log, Qt::Key_Escape);
    });
    Tf_Log::ShowLog(QStringLiteral("3 erros"), nullptr);
    EXPECT_EQ(visto, QStringLiteral("3 erros"));
}

} // namespace
