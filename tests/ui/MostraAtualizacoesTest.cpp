// The release-notes question and the addresses of the online manual.

#include "DialogosTeste.h"

#include "platform/settings/IniFile.h"
#include "ui/Otr_MostraAtualizacoes.h"
#include "ui/dialogs/fOtr_MostraAtualizacoes.h"
#include "ui/forms/NavegadorUI.h"
#include "util/PF_Versao.h"

#include <QLabel>
#include <QPushButton>

namespace {

class MostraAtualizacoesTest : public teste::Sessao {
protected:
    void SetUp() override
    {
        teste::Sessao::SetUp();
        TNavegadorUI::Abridor() = [this](const QString &c, const QString &u, const QString &) {
            abertas.append({c, u});
        };
    }
    void TearDown() override
    {
        TNavegadorUI::Abridor() = nullptr;
        teste::Sessao::TearDown();
    }

    static void Host(const QString &pHost)
    {
        nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8)
            .WriteString(QStringLiteral("LINKS"), QStringLiteral("HOST_MANUAL"), pHost);
    }
    static QString Versao() { return TPF_Versao::GetVersion(TPF_Versao::GetCurrentVersion()); }
    static QString Guardada()
    {
        return nx::IniFile(nx::Paths::SearchIniFile())
            .ReadString(QLatin1String(TOtr_MostraAtualizacoes::Secao), Versao(), QStringLiteral("N"));
    }

    QList<QPair<QString, QString>> abertas;
};

TEST_F(MostraAtualizacoesTest, ManualAddressesGoOverHttps)
{
    EXPECT_EQ(TOtr_MostraAtualizacoes::GetUrlUtimaVersao(QStringLiteral("ajuda.exemplo"), QStringLiteral("3.04.12")),
              QStringLiteral("https://ajuda.exemplo/category/alteracoes-de-versoes/versao-3-04-12/"));
    EXPECT_TRUE(TOtr_MostraAtualizacoes::GetUrlUtimaVersao(QString(), QStringLiteral("3.04.12")).isEmpty());

    EXPECT_TRUE(TNavegadorUI::EnderecoManual(QStringLiteral("/manual-do-sistema/")).isEmpty());
    Host(QStringLiteral("ajuda.exemplo"));
    EXPECT_EQ(TNavegadorUI::EnderecoManual(QStringLiteral("/manual-do-sistema/")),
              QStringLiteral("https://ajuda.exemplo/manual-do-sistema/"));
    EXPECT_TRUE(TOtr_MostraAtualizacoes::GetUrlUtimaVersao().startsWith(QLatin1String("https://ajuda.exemplo/")));
}

TEST_F(MostraAtualizacoesTest, TheQuestionFormAnswersAndRemembers)
{
    Host(QStringLiteral("ajuda.exemplo"));
    const QString notas = TOtr_MostraAtualizacoes::GetUrlUtimaVersao();
    struct Caso {
        const char *nome;
        std::function<void(TfOtr_MostraAtualizacoes *)> responder;
        int resultado;
        QString guardada;
        bool abreNotas;
    };
    const QList<Caso> casos = {
        {"Lembrar Mais Tarde", [](auto *f) { f->Btn_MaisTarde->click(); }, 2, QStringLiteral("N"), false},
        {"closed without an answer", [](auto *f) { f->reject(); }, 2, QStringLiteral("N"), false},
        {"Sim", [](auto *f) { f->Btn_Sim->click(); }, 6, QStringLiteral("S"), true},
        {"asked no more once answered", nullptr, 7, QStringLiteral("S"), false},
    };
    for (const Caso &c : casos) {
        abertas.clear();
        bool perguntou = false;
        QString mensagem, maisTarde;
        if (c.responder)
            teste::NoProximoModal([&](QWidget *m) {
                auto *f = qobject_cast<TfOtr_MostraAtualizacoes *>(m);
                if (!f)
                    return;
                perguntou = true;
                mensagem = f->RzLblMsg1->text();
                maisTarde = f->Btn_MaisTarde->text();
                c.responder(f);
            });
        EXPECT_EQ(TOtr_MostraAtualizacoes::ShowAtualizacoes(), c.resultado) << c.nome;
        EXPECT_EQ(perguntou, bool(c.responder)) << c.nome;
        if (c.responder) {
            EXPECT_EQ(mensagem, QStringLiteral("Deseja visualizar as alterações dessa nova versão? ")) << c.nome;
            EXPECT_EQ(maisTarde, QStringLiteral("Lembrar Mais Tarde")) << c.nome;
        }
        EXPECT_EQ(Guardada(), c.guardada) << c.nome;
        const QList<QPair<QString, QString>> esperadas =
            c.abreNotas ? QList<QPair<QString, QString>>{{QStringLiteral("Atualizações Da Ultima Versão"), notas}}
                        : QList<QPair<QString, QString>>{};
        EXPECT_EQ(abertas, esperadas) << c.nome;
    }
}

TEST_F(MostraAtualizacoesTest, NaoIsRememberedWithoutOpeningTheNotes)
{
    teste::NoProximoModal([](QWidget *m) {
        if (auto *f = qobject_cast<TfOtr_MostraAtualizacoes *>(m))
            f->Btn_Nao->click();
    });
    EXPECT_EQ(TOtr_MostraAtualizacoes::ShowAtualizacoes(), 7);
    EXPECT_EQ(Guardada(), QStringLiteral("S"));
    EXPECT_TRUE(abertas.isEmpty());
}

} // namespace
