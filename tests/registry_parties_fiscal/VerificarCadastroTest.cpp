// The quick completion of a party: the names of what is missing, the
// refusal without a window, the e-mail left alone for marketplace orders,
// and the dialog that paints the missing fields red.

#include "support/DatabaseFixtures.h"

#include "common/ConfiguracaoTipos.h"
#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "registry/parties/fCad_CadastroAlterar.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace {

constexpr int kSemOrigem = 255;

TCadastroErros erros(std::initializer_list<TCadastroErro> pErros)
{
    TCadastroErros r = 0;
    for (TCadastroErro e : pErros)
        r |= TCadastroErros(1u << e);
    return r;
}

class VerificarCadastroTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        nx::test::DefaultConnectionTest::SetUp();
        for (const char *sql :
             {"delete from CADASTRO_ENDERECO where FK_CADASTRO = 950", "delete from CADASTRO where ID = 950",
              "update or insert into PAISES (ID, CODIGO, DESCRICAO) values (1058, '1058', 'BRASIL')",
              "update or insert into UF_MUNICIPIO_IBGE (ID, UF, MUNICIPIO, CODIGO_MUNICIPIO) values (3550308, 'SP', "
              "'SAO PAULO', 3550308)",
              "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, FISICA_JURIDICA, CNPJ_CPF, INSCRICAO_RG, E_MAIL, STATUS, "
              "REGIME_APURACAO_ICMS, CONTRIBUINTE_ICMS) values (950, 'Comercio Ltda', 'Comercio', 'J', "
              "'11.222.333/0001-81', '110042490114', 'contato@comercio.com.br', 1, 2, 9)",
              "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, LOGRADOURO, NUMERO, BAIRRO, CIDADE, "
              "FK_UF_MUNICIPIO_IBGE, FK_PAISES) values (950, 950, 0, 'SP', 'RUA A', '10', 'CENTRO', 'SAO PAULO', "
              "3550308, 1058)"})
            Executar(QString::fromUtf8(sql));
    }

    // Answers the windows the program shows until pPasso ran on the
    // completion dialog: notices are closed, the dialog gets pPasso.
    static void responder(std::function<void(TfCad_CadastroAlterar *)> pPasso)
    {
        QTimer::singleShot(10, [pPasso] {
            QWidget *w = QApplication::activeModalWidget();
            if (auto *d = qobject_cast<TfCad_CadastroAlterar *>(w)) {
                pPasso(d);
                return;
            }
            if (auto *m = qobject_cast<QMessageBox *>(w))
                m->accept();
            else if (auto *dlg = qobject_cast<QDialog *>(w))
                dlg->accept();
            responder(pPasso);
        });
    }
};

} // namespace

TEST_F(VerificarCadastroTest, TheMissingMembersAreNamedInTheirOrder)
{
    struct Caso {
        TCadastroErros erros;
        const char *texto;
    };
    const Caso casos[] = {
        {0, ""},
        {erros({ceNumero, ceBairro}), "Bairro, Numero"},
        {erros({ceRegimeApuracao, ceCNPJ}), "CNPJ, RegimeApuracao"},
        {0x0FFF,
         "CNPJ, InscricaoEstadual, RazaoSocial, Endereco, Bairro, Cidade, UF, Status, Pais, Email, Numero, "
         "RegimeApuracao"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TCad_CadastroAlterar::CadastroErroToString(c.erros), QString::fromUtf8(c.texto)) << c.texto;
}

TEST_F(VerificarCadastroTest, ACompleteRegistrationShowsNothing)
{
    bool abriu = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            abriu = true;
            w->close();
        }
    });
    vigia.start(10);
    EXPECT_FALSE(TCad_CadastroAlterar::Verificar(950, true, kSemOrigem, false));
    EXPECT_FALSE(TCad_CadastroAlterar::Verificar(950, true, kSemOrigem, true));
    EXPECT_FALSE(abriu);
}

TEST_F(VerificarCadastroTest, WithoutAWindowTheErrorNamesTheDocumentAndTheFields)
{
    Executar(QStringLiteral("update CADASTRO_ENDERECO set BAIRRO = null, NUMERO = null where ID = 950"));
    try {
        TCad_CadastroAlterar::Verificar(950, true, kSemOrigem, true);
        FAIL() << "no error";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cadastro incompleto!\rPor favor, revise o cadastro com CNPJ: "
                                              "11.222.333/0001-81\rPreencha os campos: Bairro, Numero"));
    }
}

TEST_F(VerificarCadastroTest, MarketplaceOrdersIgnoreTheEmail)
{
    Executar(QStringLiteral("update CADASTRO set E_MAIL = 'sem-arroba' where ID = 950"));
    EXPECT_FALSE(TCad_CadastroAlterar::Verificar(950, true, TPedOr_Marketplace, true));
    EXPECT_FALSE(TCad_CadastroAlterar::Verificar(950, true, TPedOr_ECommerce, true));
    EXPECT_THROW(TCad_CadastroAlterar::Verificar(950, true, kSemOrigem, true), TExceptionValidacao);
}

TEST_F(VerificarCadastroTest, TheDialogPaintsTheMissingFieldsAndTheUserCompletesThem)
{
    Executar(QStringLiteral("update CADASTRO_ENDERECO set BAIRRO = null, NUMERO = null where ID = 950"));
    QStringList marcados;
    bool fechouEditando = true;
    responder([&](TfCad_CadastroAlterar *d) {
        for (QWidget *w : d->Marcados())
            marcados << w->objectName();
        EXPECT_EQ(d->Marcados().size(), 2);
        EXPECT_TRUE(d->Marcados().contains(d->Controle(QStringLiteral("BAIRRO"))));
        EXPECT_TRUE(d->Marcados().contains(d->Controle(QStringLiteral("NUMERO"))));
        EXPECT_EQ(d->Cadastro()->DtSet()->State(), nx::db::dsEdit);
        // Closing is refused while editing.
        d->reject();
        fechouEditando = !d->isVisible();
        d->EndFaturamento()->Campo(QStringLiteral("BAIRRO"))->setAsString(QStringLiteral("BELA VISTA"));
        d->EndFaturamento()->Campo(QStringLiteral("NUMERO"))->setAsString(QStringLiteral("200"));
        try {
            d->Gravar();
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what();
        }

        d->reject();
    });
    EXPECT_FALSE(TCad_CadastroAlterar::Verificar(950, true, kSemOrigem, false));
    EXPECT_FALSE(fechouEditando);
    EXPECT_EQ(marcados.size(), 2);
}

TEST_F(VerificarCadastroTest, LeavingTheDialogIncompleteAnswersTrue)
{
    Executar(QStringLiteral("update CADASTRO_ENDERECO set NUMERO = null where ID = 950"));
    responder([](TfCad_CadastroAlterar *d) {
        d->Cadastro()->Cancelar();
        d->EndFaturamento()->Cancelar();
        d->reject();
    });
    EXPECT_TRUE(TCad_CadastroAlterar::Verificar(950, true, kSemOrigem, false));
}

TEST_F(VerificarCadastroTest, TheInvoicesLauncherRequiresTheDocumentAndShowsTheForm)
{
    Executar(QStringLiteral("update CADASTRO set CNPJ_CPF = null where ID = 950"));
    bool mostrou = false;
    responder([&](TfCad_CadastroAlterar *d) {
        mostrou = true;
        d->Cadastro()->Cancelar();
        d->EndFaturamento()->Cancelar();
        d->reject();
    });
    EXPECT_TRUE(TCad_CadastroSimples::Executar(950));
    EXPECT_TRUE(mostrou);
}
