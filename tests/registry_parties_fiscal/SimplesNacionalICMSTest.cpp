// The Simples Nacional ICMS credit rates: the month an invoice takes its
// rate from, the month as text, the checks of a row, and the dialog that
// asks for a missing month.

#include "support/DatabaseFixtures.h"

#include "common/Exceptions.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgSistema.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DBControls.h"
#include "registry/parties/Cad_CadastroSimplesNacionalICMS.h"
#include "registry/parties/fCad_CadastroSimplesNacionalICMSSimples.h"
#include "util/PF_Validacao.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

class SimplesNacionalICMSTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        nx::test::DefaultConnectionTest::SetUp();
        Executar(QStringLiteral("delete from CADASTRO_SN_ICMS"));
        Executar(QStringLiteral("update or insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA) "
                                "values (800, 'Loja Simples Ltda', 'Loja Simples', 'S')"));
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = 800;
        TPF_Validacao::Sessao().Hoje = [] { return QDate(2026, 3, 15); };
    }
    void TearDown() override
    {
        TPF_Validacao::Sessao().Hoje = nullptr;
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = 0;
        nx::test::DefaultConnectionTest::TearDown();
    }

    static void linha(int pId, const QDate &pPeriodo, double pAliquota)
    {
        Executar(QStringLiteral("insert into CADASTRO_SN_ICMS (ID, FK_CADASTRO, PERIODO, ICMS_CREDITO_ALIQUOTA, "
                                "ICMS_CREDITO_ALIQUOTA_IND) values (?, 800, ?, ?, ?)"),
                 {pId, pPeriodo, pAliquota, pAliquota + 1});
    }

    static std::optional<QString> gravar(TBaseSistema &b)
    {
        try {
            b.Gravar();
            return std::nullopt;
        } catch (const nx::Exception &e) {
            return e.message();
        }
    }

    // Runs pPasso on the modal dialog once it shows.
    static void noDialogo(std::function<void(TfCad_CadastroSimplesNacionalICMSSimples *)> pPasso)
    {
        QTimer::singleShot(0, [pPasso] {
            auto *d = qobject_cast<TfCad_CadastroSimplesNacionalICMSSimples *>(QApplication::activeModalWidget());
            if (!d) {
                noDialogo(pPasso);
                return;
            }
            pPasso(d);
        });
    }
};

} // namespace

TEST_F(SimplesNacionalICMSTest, TheRateAlwaysComesFromTheMonthBefore)
{
    struct Caso {
        QDate data;
        QDate periodo;
    };
    const Caso casos[] = {
        {QDate(2026, 3, 1), QDate(2026, 2, 1)},
        {QDate(2026, 3, 31), QDate(2026, 2, 1)},
        {QDate(2026, 1, 10), QDate(2025, 12, 1)},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TCad_CadastroSimplesNacionalICMS::PeriodoAnterior(c.data), c.periodo) << c.data.toString().toStdString();

    linha(10, QDate(2026, 2, 1), 2.5);
    linha(11, QDate(2026, 3, 1), 3.1);
    EXPECT_EQ(TCad_CadastroSimplesNacionalICMS::GetCreditoIcmsId(800, QDate(2026, 3, 20)), 10);
}

TEST_F(SimplesNacionalICMSTest, TheMonthIsShownAndTypedAsMonthAndYear)
{
    auto cad = makeUnique<TCad_CadastroSimplesNacionalICMS>(Banco());
    cad->LoadFromDB({0});
    cad->Incluir();
    nx::db::Field *periodo = cad->Campo(QStringLiteral("PERIODO"));
    // A new row is the month before today, of the default company.
    EXPECT_EQ(periodo->AsDateTime().date(), QDate(2026, 2, 1));
    EXPECT_EQ(periodo->Text(), QStringLiteral("02/2026"));
    EXPECT_EQ(cad->Campo(QStringLiteral("LKP_EMPRESA"))->AsString(), QStringLiteral("Loja Simples"));

    periodo->setText(QStringLiteral("11/2025"));
    EXPECT_EQ(periodo->AsDateTime().date(), QDate(2025, 11, 1));
    for (const QString &vazio : {QString(), QStringLiteral("/"), QStringLiteral("  /    ")}) {
        periodo->setText(QStringLiteral("11/2025"));
        periodo->setText(vazio);
        EXPECT_TRUE(periodo->IsNull()) << vazio.toStdString();
    }
}

TEST_F(SimplesNacionalICMSTest, ARowNeedsItsMonthBothRatesAndAMonthOfItsOwn)
{
    linha(10, QDate(2026, 1, 1), 2.0);
    auto cad = makeUnique<TCad_CadastroSimplesNacionalICMS>(Banco());
    cad->LoadFromDB({0});
    struct Caso {
        const char *periodo;
        QVariant comercio, industria;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"", 1.0, 1.0, "O campo Mês/Ano não pode estar em branco!"},
        {"02/2026", QVariant(), 1.0, "Campo % ICMS Comércio não pode estar em branco!"},
        {"02/2026", 1.0, QVariant(), "Campo % ICMS Indústria não pode estar em branco!"},
        // Typed in another screen already.
        {"01/2026", 1.0, 1.0, "Esse Mês/Ano já foi lançado.\rO mesmo Mês/Ano não pode ser lançado duas vezes"},
        {"02/2026", 1.25, 1.5, ""},
    };
    for (const Caso &c : casos) {
        cad->Incluir();
        cad->Campo(QStringLiteral("PERIODO"))->setText(QString::fromUtf8(c.periodo));
        cad->Campo(QStringLiteral("ICMS_CREDITO_ALIQUOTA"))->setAsVariant(c.comercio);
        cad->Campo(QStringLiteral("ICMS_CREDITO_ALIQUOTA_IND"))->setAsVariant(c.industria);
        EXPECT_EQ(gravar(*cad).value_or(QString()), QString::fromUtf8(c.mensagem)) << c.periodo;
        if (cad->DtSet()->State() == nx::db::dsInsert)
            cad->Cancelar();
    }
    EXPECT_EQ(cad->Campo(QStringLiteral("ICMS_CREDITO_ALIQUOTA"))->DisplayText(), QStringLiteral("1,25"));
    cad->SendToDB();
    EXPECT_EQ(TCad_CadastroSimplesNacionalICMS::IdDoPeriodo(800, QDate(2026, 2, 1)),
              cad->Campo(QStringLiteral("ID"))->AsInteger());
}

TEST_F(SimplesNacionalICMSTest, AMissingMonthIsAskedForAndTheDialogStaysUntilItIsSaved)
{
    linha(10, QDate(2026, 1, 1), 2.0);
    QString subtitulo;
    bool ficouAberto = false;
    noDialogo([&](TfCad_CadastroSimplesNacionalICMSSimples *d) {
        subtitulo = d->Lbl_Subtitulo->text();
        EXPECT_EQ(d->DBEdt_Periodo->text(), QStringLiteral("02/2026"));
        // No way out with empty rates.
        d->reject();
        ficouAberto = d->isVisible();
        EXPECT_THROW(d->Gravar(), TExceptionValidacao);
        EXPECT_TRUE(d->isVisible());
        d->Cadastro()->Campo(QStringLiteral("ICMS_CREDITO_ALIQUOTA"))->setAsVariant(3.5);
        d->Cadastro()->Campo(QStringLiteral("ICMS_CREDITO_ALIQUOTA_IND"))->setAsVariant(4);
        d->Btn_Gravar->click();
    });
    const int id = TCad_CadastroSimplesNacionalICMS::GetCreditoIcmsId(800, QDate(2026, 3, 2));
    EXPECT_TRUE(ficouAberto);
    EXPECT_TRUE(subtitulo.startsWith(QStringLiteral("A Aliquota atual (2,00) de crédito para o seu cliente esta "
                                                    "desatualizada.")))
        << subtitulo.toStdString();
    EXPECT_NE(id, 0);
    EXPECT_EQ(TCad_CadastroSimplesNacionalICMS::IdDoPeriodo(800, QDate(2026, 2, 1)), id);
    EXPECT_DOUBLE_EQ(TCad_CadastroSimplesNacionalICMS::AliquotaComercio(800, QDate(2026, 2, 1)), 3.5);
}

TEST_F(SimplesNacionalICMSTest, WithoutTheMonthBeforeTheOutdatedRateIsZero)
{
    QString subtitulo;
    noDialogo([&](TfCad_CadastroSimplesNacionalICMSSimples *d) {
        subtitulo = d->Lbl_Subtitulo->text();
        d->Cadastro()->Campo(QStringLiteral("ICMS_CREDITO_ALIQUOTA"))->setAsInteger(1);
        d->Cadastro()->Campo(QStringLiteral("ICMS_CREDITO_ALIQUOTA_IND"))->setAsInteger(1);
        d->Btn_Gravar->click();
    });
    EXPECT_NE(TCad_CadastroSimplesNacionalICMS::GetCreditoIcmsId(800, QDate(2026, 3, 2)), 0);
    EXPECT_TRUE(subtitulo.contains(QStringLiteral("(0,00)"))) << subtitulo.toStdString();
}
