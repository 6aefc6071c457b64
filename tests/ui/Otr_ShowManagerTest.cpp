// The document opener against a real database: orders, invoices and
// payables open on their screens through the main window's IMainForm.

#include "DialogosTeste.h"

#include "common/ConfiguracaoInstalacao.h"
#include "data/BaseDadosPadrao.h"
#include "platform/firebird/Statement.h"
#include "platform/rtl/RtlErrors.h"
#include "platform/firebird/Transaction.h"
#include "support/TempDatabase.h"
#include "ui/dialogs/Otr_ShowManager.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

class TelaFalsa : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TelaFalsa(QWidget *parent = nullptr) : QWidget(parent) {}
    QList<int> carregados;
};

class VendaPedidoFalso : public TelaFalsa {
    Q_OBJECT
public:
    Q_INVOKABLE explicit VendaPedidoFalso(QWidget *parent = nullptr) : TelaFalsa(parent) {}
};

class CompraPedidoFalso : public TelaFalsa {
    Q_OBJECT
public:
    Q_INVOKABLE explicit CompraPedidoFalso(QWidget *parent = nullptr) : TelaFalsa(parent) {}
};

class NotaFiscalFalsa : public TelaFalsa {
    Q_OBJECT
public:
    Q_INVOKABLE explicit NotaFiscalFalsa(QWidget *parent = nullptr) : TelaFalsa(parent) {}
};

class ContaPagarFalsa : public TelaFalsa {
    Q_OBJECT
public:
    Q_INVOKABLE explicit ContaPagarFalsa(QWidget *parent = nullptr) : TelaFalsa(parent) {}
};

// The main window: creates the form when its variable is empty, as the
// shell's main form does, and records what it was asked to show.
class MainFormFalso : public QWidget, public IMainForm {
public:
    QStringList mostrados;
    void ShowForm(QPointer<QWidget> &pFormVariavel, const QMetaObject *pFormClass) override
    {
        mostrados << QString::fromLatin1(pFormClass->className());
        if (!pFormVariavel)
            pFormVariavel = qobject_cast<QWidget *>(pFormClass->newInstance(Q_ARG(QWidget *, nullptr)));
        pFormVariavel->show();
    }
};

class ShowManagerTest : public teste::Sessao {
protected:
    static void SetUpTestSuite()
    {
        nx::test::TempDatabase::Options o;
        o.afterCreate = [](nx::fb::Attachment &) {};
        banco = new nx::test::TempDatabase(o);
        Executar({
            "create table TIPO_PEDIDO (ID integer not null primary key, TIPO smallint)",
            "create table PEDIDO (ID integer not null primary key, FK_TIPO_PEDIDO integer)",
            "create table CONTA (ID integer not null primary key, ORIGEM smallint)",
            "insert into TIPO_PEDIDO values (1, 0)",
            "insert into TIPO_PEDIDO values (2, 8)",
            "insert into TIPO_PEDIDO values (3, 1)",
            "insert into TIPO_PEDIDO values (4, 2)",
            "insert into PEDIDO values (10, 1)",
            "insert into PEDIDO values (11, 2)",
            "insert into PEDIDO values (12, 3)",
            "insert into PEDIDO values (13, 4)",
            "insert into CONTA values (20, 0)",
            "insert into CONTA values (21, 1)",
            "insert into CONTA values (22, 5)",
        });
    }
    static void TearDownTestSuite()
    {
        delete banco;
        banco = nullptr;
    }
    static void Executar(const QStringList &comandos)
    {
        for (const QString &sql : comandos) {
            nx::fb::Transaction tx(banco->attachment());
            tx.start();
            nx::fb::Statement st(tx, sql);
            st.execute(tx);
            tx.commit();
        }
    }

    void SetUp() override
    {
        teste::Sessao::SetUp();
        TConfiguracaoInstalacao::Criar(nx::Paths::InstallSettingsFile(), TConfiguracaoInstalacao::GerarSegredos());
        TConexao c;
        c.Alias = banco->path();
        c.User = QStringLiteral("SYSDBA");
        ASSERT_TRUE(TBaseDadosPadrao::Padrao()->Conectar(c));
        TOtr_ShowManager::SetFonteMainForm([this] { return &main; });
        Registrar<VendaPedidoFalso>(TOtr_ShowManager::Tela_VendaPedido, venda);
        Registrar<CompraPedidoFalso>(TOtr_ShowManager::Tela_CompraPedido, compra);
        Registrar<NotaFiscalFalsa>(TOtr_ShowManager::Tela_NotaFiscal, nota);
        Registrar<ContaPagarFalsa>(TOtr_ShowManager::Tela_ContaPagar, pagar);
    }
    void TearDown() override
    {
        for (auto t : {TOtr_ShowManager::Tela_VendaPedido, TOtr_ShowManager::Tela_CompraPedido,
                       TOtr_ShowManager::Tela_NotaFiscal, TOtr_ShowManager::Tela_ContaPagar})
            TOtr_ShowManager::RemoverTela(t);
        TOtr_ShowManager::SetFonteMainForm({});
        for (QPointer<QWidget> *v : {&venda, &compra, &nota, &pagar})
            delete v->data();
        TBaseDadosPadrao::Padrao()->Desconectar(true);
        teste::Sessao::TearDown();
    }

    template <typename T>
    void Registrar(TOtr_ShowManager::TTela tela, QPointer<QWidget> &variavel)
    {
        TOtr_ShowManager::RegistrarTela(
            tela, {&T::staticMetaObject, &variavel,
                   [](QWidget *w, int id) { static_cast<TelaFalsa *>(w)->carregados << id; }});
    }

    static QList<int> Carregados(const QPointer<QWidget> &v)
    {
        return v ? static_cast<TelaFalsa *>(v.data())->carregados : QList<int>();
    }

    // Runs pChamada expecting one notice; returns its texts.
    static QString Aviso(const std::function<void()> &pChamada)
    {
        QString textos;
        teste::NoProximoModal([&](QWidget *w) {
            for (auto *l : w->findChildren<QLabel *>())
                textos += l->text() + u'\n';
            for (auto *m : w->findChildren<QPlainTextEdit *>())
                textos += m->toPlainText() + u'\n';
            w->close();
        });
        pChamada();
        return textos;
    }

    static inline nx::test::TempDatabase *banco = nullptr;
    MainFormFalso main;
    QPointer<QWidget> venda, compra, nota, pagar;
};

TEST_F(ShowManagerTest, OrdersOpenOnTheScreenOfTheirKind)
{
    TOtr_ShowManager::ShowPedido(11); // a quote
    TOtr_ShowManager::ShowPedido(10); // a sales order
    EXPECT_EQ(Carregados(venda), (QList<int>{11, 10})) << "one screen, reused";
    TOtr_ShowManager::ShowPedido(12);
    EXPECT_EQ(Carregados(compra), (QList<int>{12}));
    EXPECT_EQ(main.mostrados, (QStringList{"VendaPedidoFalso", "VendaPedidoFalso", "CompraPedidoFalso"}));

    TOtr_ShowManager::ShowPedido(99);
    EXPECT_EQ(main.mostrados.size(), 3) << "an order that does not exist opens nothing";

    const QString aviso = Aviso([] { TOtr_ShowManager::ShowPedido(13); });
    EXPECT_TRUE(aviso.contains(QStringLiteral("Tipo de Pedido não mapeado!"))) << aviso.toStdString();
    EXPECT_EQ(main.mostrados.size(), 3) << "a return order opens nothing";
}

TEST_F(ShowManagerTest, InvoicesOpenWithoutLookupAndAccountsByOrigin)
{
    TOtr_ShowManager::ShowNotaFiscal(555);
    EXPECT_EQ(Carregados(nota), (QList<int>{555}));

    TOtr_ShowManager::ShowConta(20); // receivable
    TOtr_ShowManager::ShowConta(98); // missing
    EXPECT_FALSE(pagar);
    TOtr_ShowManager::ShowConta(21);
    EXPECT_EQ(Carregados(pagar), (QList<int>{21}));

    const QString aviso = Aviso([] { TOtr_ShowManager::ShowConta(22); });
    EXPECT_TRUE(aviso.contains(QStringLiteral("Origem da conta não mapeado!"))) << aviso.toStdString();

    TOtr_ShowManager::ShowMinhaAgenda(1, 2, true, 10, 555, 21);
    EXPECT_EQ(main.mostrados, (QStringList{"NotaFiscalFalsa", "ContaPagarFalsa"}));
}

TEST_F(ShowManagerTest, EveryOpenInstanceLoadsTheDocument)
{
    VendaPedidoFalso outra; // a second sales screen opened elsewhere
    TOtr_ShowManager::ShowPedido(10);
    EXPECT_EQ(outra.carregados, (QList<int>{10}));
    EXPECT_EQ(Carregados(venda), (QList<int>{10}));
}

TEST_F(ShowManagerTest, AMainWindowWithoutTheInterfaceFails)
{
    QWidget semInterface;
    TOtr_ShowManager::SetFonteMainForm([&] { return &semInterface; });
    EXPECT_THROW(TOtr_ShowManager::ShowNotaFiscal(1), nx::rtl::EIntfCastError);
    EXPECT_THROW(TOtr_ShowManager::ShowPedido(10), nx::rtl::EIntfCastError);
    TOtr_ShowManager::ShowPedido(99); // nothing to open: no main window needed
}

} // namespace

#include "Otr_ShowManagerTest.moc"
