#include "common/Exceptions.h"
#include "services/ServidorHttp.h"
#include "services/browser/UnifiedBrowser.h"
#include "services/browser/f_Navegador.h"
#include "services/http/Download.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Navegador : public ::testing::Test {
protected:
    void SetUp() override
    {
        FAnterior = T_UnifiedBrowser::AbrirExterno();
        T_UnifiedBrowser::AbrirExterno() = [this](const QString &u) {
            FExternos << u;
            return true;
        };
    }
    void TearDown() override { T_UnifiedBrowser::AbrirExterno() = FAnterior; }
    QStringList FExternos;
    std::function<bool(const QString &)> FAnterior;
};

TEST_F(Navegador, WebPagesGoToTheDesktopBrowserAndLocalPagesShowInside)
{
    T_UnifiedBrowser b(nullptr, false, nullptr);
    QStringList eventos;
    b.SetAddressChange([&](const QString &u) { eventos << QStringLiteral("endereco ") + u; });
    b.SetLoadEnd([&](const QString &u) { eventos << QStringLiteral("fim ") + u; });
    b.LoadURL(QStringLiteral("https://www.sintegra.gov.br/"));
    EXPECT_EQ(FExternos, QStringList({"https://www.sintegra.gov.br/"}));
    EXPECT_TRUE(b.TextoExibido().contains(QStringLiteral("https://www.sintegra.gov.br/")));
    EXPECT_EQ(eventos, QStringList({"endereco https://www.sintegra.gov.br/", "fim https://www.sintegra.gov.br/"}));

    QTemporaryDir pasta;
    QFile html(pasta.filePath(QStringLiteral("p.html")));
    ASSERT_TRUE(html.open(QIODevice::WriteOnly));
    html.write("<html><body><p>Conteudo local</p></body></html>");
    html.close();
    b.LoadURL(QUrl::fromLocalFile(html.fileName()).toString());
    EXPECT_TRUE(b.TextoExibido().contains(QStringLiteral("Conteudo local")));
    EXPECT_EQ(FExternos.size(), 1);

    b.SetBeforeBrowse([](const QString &u) { return !u.contains(QStringLiteral("bloqueado")); });
    b.LoadURL(QStringLiteral("https://bloqueado.example/"));
    EXPECT_EQ(FExternos.size(), 1);
    b.LoadURL(QStringLiteral("about:blank"));
    EXPECT_TRUE(b.TextoExibido().isEmpty());
}

TEST_F(Navegador, AControlMadeLaterRefusesToLoadBeforeIt)
{
    T_UnifiedBrowser b(nullptr, true, nullptr);
    try {
        b.LoadURL(QStringLiteral("https://x.example/"));
        FAIL();
    } catch (const nx::Exception &e) {
        EXPECT_EQ(e.message(), QStringLiteral("UnifiedBrowser sem controle válido"));
    }
    bool criado = false;
    b.SetAfterCreated([&] { criado = true; });
    b.InitBrowser();
    EXPECT_TRUE(criado);
    EXPECT_NO_THROW(b.LoadURL(QStringLiteral("https://x.example/")));
}

TEST_F(Navegador, TheCacheFolderBelongsToTheProcess)
{
    QTemporaryDir pasta;
    T_BrowserFactory::Create(pasta.filePath(QStringLiteral("raiz")));
    EXPECT_EQ(T_BrowserFactory::PastaCache(), pasta.filePath(QStringLiteral("raiz/cache")));
    EXPECT_TRUE(QDir(T_BrowserFactory::PastaCache()).exists());
    T_BrowserFactory::DeleteCache();
    EXPECT_FALSE(QDir(pasta.filePath(QStringLiteral("raiz"))).exists()) << "removed at once, no script";
    T_BrowserFactory::Destroy();
    EXPECT_TRUE(T_BrowserFactory::PastaCache().isEmpty());
}

TEST_F(Navegador, TheWindowSavesTheAddressesFile)
{
    ServidorHttp servidor([](const QByteArray &, const QByteArray &) { return ServidorHttp::Resposta("dados do arquivo"); });
    T_Download::Confirmar() = [](const QString &) { return true; };
    QTemporaryDir pasta;
    Tf_Navegador janela;
    janela.Navegar(QStringLiteral("Arquivo"), servidor.Url(QStringLiteral("/tabela.csv")));
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Arquivo"));
    EXPECT_EQ(FExternos.size(), 1);
    const QString destino = pasta.filePath(QStringLiteral("tabela.csv"));
    janela.PerguntarDestino = [&](const QString &pSugestao) {
        EXPECT_TRUE(pSugestao.endsWith(QStringLiteral("/tabela.csv")));
        return destino;
    };
    EXPECT_TRUE(janela.Baixar(destino));
    QFile f(destino);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("dados do arquivo"));
    T_Download::Confirmar() = nullptr;
}

} // namespace

TEST(NavegadorJanelas, PdfAddressesTheirFileNameAndTheNumberingOfWindowsOfOneCaption)
{
    struct Caso {
        const char *Endereco;
        bool Pdf;
    };
    for (const Caso c : {Caso{"https://exemplo.com/manual.PDF", true}, Caso{"https://exemplo.com/ver?pdf=12", true},
                         Caso{"https://exemplo.com/pagina.html", false}})
        EXPECT_EQ(Tf_Navegador::EnderecoPDF(QLatin1String(c.Endereco)), c.Pdf) << c.Endereco;
    EXPECT_EQ(Tf_Navegador::NomeArquivoPDF(QStringLiteral("https://exemplo.com/docs/nota fiscal.pdf"),
                                           QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9))),
              QStringLiteral("05_03_2026_14_07_09_nota_fiscal_pdf")) << "the dot is a special character too";

    EXPECT_EQ(T_Navegador::Caption(QStringLiteral("Manual")), QStringLiteral("Nolvex Navegador - Manual #1"));
    QWidget primeira;
    primeira.setWindowTitle(QStringLiteral("Nolvex Navegador - Manual #1"));
    QWidget terceira;
    terceira.setWindowTitle(QStringLiteral("Nolvex Navegador - Manual #3"));
    EXPECT_EQ(T_Navegador::Caption(QStringLiteral("Manual")), QStringLiteral("Nolvex Navegador - Manual #2"))
        << "the first number no open window uses";
}
