// The assembled program with its demo database: the hooks its start-up sets
// and the windows and services reached from its menus.

#include "ProgramaDemo.h"
#include "services/catalogo/fSel_ProdutoCatalogo.h"
#include "services/mensageria/Sel_Email.h"
#include "shell/tarefas/AnalyticsSender.h"
#include "shell/tarefas/TarefasTeste.h"
#include "common/Exceptions.h"
#include "data/BaseSistemaDinamica.h"
#include "ui/layouts/LayoutSistemaDinamico.h"
#include "services/mensageria/NotaFiscalEnvio.h"
#include "services/mensageria/fOtr_NotaFiscalPathEmail.h"
#include "shell/forms/LigacoesPrograma.h"
#include "shell/forms/ProgramaNolvex.h"
#include "shell/forms/f_Login.h"
#include "shell/forms/f_Main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using shelltest::TPasso;

class LacunasPrograma : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shelltest::PrepararProgramaDemo(FPasta, FBanco, FSenha));
        Tf_Login::ArgumentosLinhaComando() = [this] { return QStringList({QStringLiteral("admin"), FSenha}); };
    }

    void TearDown() override { Tf_Login::ArgumentosLinhaComando() = nullptr; }

    int rodar(const QList<TPasso> &pPassos, const std::function<bool(QWidget *)> &pResponder = {})
    {
        return shelltest::RodarPrograma(pPassos, FMensagens, pResponder);
    }

    static TPasso fechar()
    {
        return [] {
            if (TfMain *m = shelltest::Principal()) {
                m->close();
                return true;
            }
            return false;
        };
    }

    QTemporaryDir FPasta;
    QString FBanco;
    QString FSenha;
    QStringList FMensagens;
};

// An entry listed as missing its service must really be unset after the
// start-up; the browser, the dynamic menu and the screen search have theirs.
TEST_F(LacunasPrograma, TheHookTableNamesOnlyServicesThatAreMissing)
{
    TProgramaNolvex::Preparar();
    for (const auto &l : TLigacoesPrograma::Tabela())
        if (!l.Ligar)
            EXPECT_FALSE(l.Ligada()) << l.Nome << " is listed as missing but is set";
    for (const char *nome :
         {"TfMain::Servicos::AbrirNavegador", "TfMain::Servicos::MenuDinamico", "TfMain::Servicos::AbrirPesquisaGlobal"})
        EXPECT_FALSE(TLigacoesPrograma::Pendentes().contains(QLatin1String(nome))) << nome;
}

// "NFE Pré-Gerar Xml" from the Utilitários menu: the invoice by its id,
// the folder dialog with the recipient's address, the save-only question,
// and the XML of the fiscal services in the chosen folder.
TEST_F(LacunasPrograma, ThePreXmlIsSavedInTheChosenFolderFromTheMenu)
{
    shelltest::ExecutarNoBanco(FBanco, QStringLiteral("update CADASTRO set E_MAIL = 'cliente@exemplo.com.br' where ID = 1"));
    shelltest::ExecutarNoBanco(FBanco, QStringLiteral("insert into NOTA_FISCAL (ID, FK_CADASTRO) values (501, 1)"));
    QTemporaryDir origem, destino;
    ASSERT_TRUE(origem.isValid() && destino.isValid());
    QList<int> pedidas;
    TDocumentoFiscalArquivos::Instancia().XML = [&](int pNota, int) {
        pedidas << pNota;
        const QString arquivo = origem.filePath(QStringLiteral("NFe%1-pre.xml").arg(pNota));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write("<NFe/>");
        return arquivo;
    };
    QString enderecoInicial;
    bool perguntou = false;
    bool idDado = false, pastaDada = false;
    const auto clicar = [](QAbstractButton *b) { QMetaObject::invokeMethod(b, [b] { b->click(); }, Qt::QueuedConnection); };
    const auto responder = [&](QWidget *m) {
        if (auto *d = qobject_cast<TfOtr_NotaFiscalPathEmail *>(m)) {
            if (!pastaDada) {
                pastaDada = true;
                enderecoInicial = d->Ed_Email->text();
                d->BtnEd_Path->setText(destino.path());
                d->SairDiretorio();
                d->Ed_Email->clear();
                clicar(d->Btn_Ok);
            }
            return true;
        }
        if (auto *valor = m->findChild<QLineEdit *>(QStringLiteral("Ed_Valor")); valor && !idDado) {
            idDado = true;
            valor->setText(QStringLiteral("501"));
            clicar(m->findChild<QAbstractButton *>(QStringLiteral("Btn_OK")));
            return true;
        }
        for (auto *b : m->findChildren<QAbstractButton *>())
            // "Sim" of the classic family, "Confirmar" of the Dashboard2 one.
            if (QStringList{QStringLiteral("Sim"), QStringLiteral("Confirmar")}.contains(b->text().remove(u'&'))
                && b->isVisible() && pastaDada && !perguntou) {
                perguntou = true;
                clicar(b);
                return true;
            }
        return perguntou;
    };
    const QString salvo = QDir(destino.path()).filePath(QStringLiteral("NFe501-pre.xml"));
    EXPECT_EQ(rodar({shelltest::Menu("MnIt_NFEPreGerarXml"), [&] { return QFile::exists(salvo); }, fechar()}, responder),
              0);
    TDocumentoFiscalArquivos::Instancia().XML = nullptr;
    EXPECT_EQ(enderecoInicial, QStringLiteral("cliente@exemplo.com.br"));
    EXPECT_TRUE(perguntou) << "the save-only question";
    EXPECT_EQ(pedidas, QList<int>{501});
    QFile f(salvo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<NFe/>"));
}

// The lookup of an extra field opens the catalogue's lookup of its kind in
// the running program; a kind without a lookup says so.
TEST_F(LacunasPrograma, AnExtraFieldsLookupOpensTheLookupOfItsKind)
{
    QStringList titulos;
    QString escolhido = QStringLiteral("(not run)");
    bool semConsulta = false;
    const auto responder = [&](QWidget *m) {
        if (!titulos.contains(m->windowTitle().trimmed()))
            titulos << m->windowTitle().trimmed();
        return false; // closed without a choice
    };
    const QList<TPasso> passos = {
        [&] {
            if (!shelltest::Principal())
                return false;
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    TConfigDinamica tabela;
                    tabela.FLookupTipo = RelDinTpLkp_TabelaPreco;
                    escolhido = TLayoutSistemaDinamico::ConsultarLookup()(tabela);
                    TConfigDinamica balanca;
                    balanca.FLookupTipo = RelDinTpLkp_Balanca;
                    try {
                        TLayoutSistemaDinamico::ConsultarLookup()(balanca);
                    } catch (const TExceptionRecursoNaoDisponivel &) {
                        semConsulta = true;
                    }
                },
                Qt::QueuedConnection);
            return true;
        },
        [&] { return semConsulta; },
        fechar(),
    };
    EXPECT_EQ(rodar(passos, responder), 0);
    EXPECT_TRUE(titulos.contains(QStringLiteral("Consulta de Tabela de Preço - [ESC] para sair"))) << titulos.join(u'|').toStdString();
    EXPECT_EQ(escolhido, QStringLiteral("0")) << "closed without a choice";
}

// A screen opened from the menu is reported to the analytics service.
TEST_F(LacunasPrograma, AScreenOpenedFromTheMenuIsReported)
{
    tarefastest::TServidorCaptura servidor([](const tarefastest::TPedido &p) {
        return p.Caminho.endsWith("/rpc/login") ? qMakePair(200, QByteArray(R"({"token":"t"})"))
                                                : qMakePair(201, QByteArray());
    });
    tarefastest::Servico("ANALYTICS_URL", servidor.Url());
    TAnalyticsSender::Sistema() = [] { return 0; };
    TAnalyticsSender::Cliente() = [] { return 4321; };
    const auto telas = [&] {
        QStringList r;
        for (const tarefastest::TPedido &p : std::as_const(servidor.Pedidos))
            if (p.Caminho.endsWith("/telas_acessadas"))
                r << QString::fromStdString(nlohmann::json::parse(p.Corpo.toStdString())["tela"].get<std::string>());
        return r;
    };
    EXPECT_EQ(rodar({shelltest::Menu("MnIt_EnvioEmails"), [&] { return telas().contains(QStringLiteral("TfSel_Email")); },
                     fechar()}),
              0);
    TAnalyticsSender::AguardarEnvios(10000);
    tarefastest::Servico("ANALYTICS_URL", {});
    TAnalyticsSender::Sistema() = nullptr;
    TAnalyticsSender::Cliente() = nullptr;
    EXPECT_TRUE(telas().contains(QStringLiteral("TfSel_Email"))) << telas().join(u',').toStdString();
}

// F5 in the filter edits of the catalogue and of the e-mail to selected
// registrations opens the program's named lookups.
TEST_F(LacunasPrograma, F5InTheFilterEditsOpensTheNamedLookups)
{
    QStringList titulos;
    const auto responder = [&](QWidget *m) {
        titulos << m->windowTitle().trimmed();
        return false; // closed without a choice
    };
    const auto janela = [](const char *pClasse) -> QWidget * {
        if (TfMain *m = shelltest::Principal())
            for (QWidget *f : m->Filhos())
                if (f->inherits(pClasse))
                    return f;
        return nullptr;
    };
    const auto f5 = [](QLineEdit *pEdit) {
        QMetaObject::invokeMethod(pEdit, [pEdit] { QTest::keyClick(pEdit, Qt::Key_F5); }, Qt::QueuedConnection);
        return true;
    };
    const auto titulo = [&](const QString &pTexto) { return [&titulos, pTexto] { return titulos.contains(pTexto); }; };
    EXPECT_EQ(rodar({shelltest::Menu("MnIt_CatalogoProduto"),
                     [&] {
                         auto *c = qobject_cast<TfSel_ProdutoCatalogo *>(janela("TfSel_ProdutoCatalogo"));
                         return c && f5(c->BtnEd_Marca);
                     },
                     titulo(QStringLiteral("Consulta de Marcas - [ESC] para sair")),
                     shelltest::Menu("MnIt_EnvioEmails"),
                     [&] {
                         auto *e = qobject_cast<TfSel_Email *>(janela("TfSel_Email"));
                         return e && f5(e->BtnEd_Funcao);
                     },
                     titulo(QStringLiteral("Consulta de Funções - [ESC] para sair")), fechar()},
                    responder),
              0)
        << titulos.join(u'|').toStdString();
}

} // namespace
