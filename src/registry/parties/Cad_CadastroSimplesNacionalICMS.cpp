#include "registry/parties/Cad_CadastroSimplesNacionalICMS.h"

#include "common/Exceptions.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgSistema.h"
#include "data/AbsDataBase.h"
#include "data/AbsDtSet.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "platform/db/Field.h"
#include "registry/parties/CadastroCampos.h"
#include "registry/parties/fCad_CadastroSimplesNacionalICMSSimples.h"
#include "util/PF_Validacao.h"

#include <memory>

using nx::db::Field;

namespace {

QDate hoje() { return TPF_Validacao::Sessao().Hoje ? TPF_Validacao::Sessao().Hoje() : QDate::currentDate(); }

// A read of its own, committed at its end, so that rows of another screen
// already saved are seen.
QVariant ler(const QString &pSQL, const QVariantMap &pParametros)
{
    std::unique_ptr<TAbsTransaction> tr = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
    return TCad_CadastroCampos::ValorSQL(tr.get(), pSQL, pParametros);
}

} // namespace

QDate TCad_CadastroSimplesNacionalICMS::PeriodoAnterior(const QDate &pData)
{
    return QDate(pData.year(), pData.month(), 1).addMonths(-1);
}

int TCad_CadastroSimplesNacionalICMS::IdDoPeriodo(int pEmpresa, const QDate &pPeriodo)
{
    return ler(QStringLiteral("select first 1 ID from CADASTRO_SN_ICMS where FK_CADASTRO = :EMPRESA and PERIODO = :PERIODO"),
               {{QStringLiteral("EMPRESA"), pEmpresa}, {QStringLiteral("PERIODO"), pPeriodo}})
        .toInt();
}

double TCad_CadastroSimplesNacionalICMS::AliquotaComercio(int pEmpresa, const QDate &pPeriodo)
{
    return ler(QStringLiteral("select first 1 ICMS_CREDITO_ALIQUOTA from CADASTRO_SN_ICMS\r"
                              "where FK_CADASTRO = :EMPRESA and PERIODO = :PERIODO"),
               {{QStringLiteral("EMPRESA"), pEmpresa}, {QStringLiteral("PERIODO"), pPeriodo}})
        .toDouble();
}

int TCad_CadastroSimplesNacionalICMS::GetCreditoIcmsId(int pEmpresa, const QDate &pData)
{
    const QDate periodo = PeriodoAnterior(pData);
    if (const int id = IdDoPeriodo(pEmpresa, periodo); id != 0)
        return id;
    int id = 0;
    return TfCad_CadastroSimplesNacionalICMSSimples::Insert(pEmpresa, id, periodo) ? id : 0;
}

void TCad_CadastroSimplesNacionalICMS::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Def().TableName = QStringLiteral("CADASTRO_SN_ICMS");
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().Generator = QStringLiteral("GEN_CADASTRO_SN_ICMS_ID");
    Def().GeneratorField = QStringLiteral("ID");
    Def().SQL_Select = QStringLiteral("select ICSN.*, (Emp.FANTASIA) LKP_EMPRESA\r"
                                      "from CADASTRO_SN_ICMS ICSN\r"
                                      "left join CADASTRO Emp on (Emp.ID = ICSN.FK_CADASTRO)\r"
                                      "where ICSN.ID = :ID");
    AdicionaLookup(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("FANTASIA"),
                   QStringLiteral("FK_CADASTRO"), QStringLiteral("LKP_EMPRESA"), nx::db::ftString, 50,
                   QStringLiteral("CHK_EMPRESA = 'S'"), false, TpLk_Empresa);
}

void TCad_CadastroSimplesNacionalICMS::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    for (int i = 0; i < d->FieldCount(); ++i) {
        Field *f = d->Fields(i);
        if (f->DataType() == nx::db::ftFloat || f->DataType() == nx::db::ftBCD || f->DataType() == nx::db::ftCurrency) {
            f->setDisplayFormat(QStringLiteral(",0.00"));
            f->setEditFormat(QStringLiteral("0.00"));
        }
    }
    Field *periodo = Campo(QStringLiteral("PERIODO"));
    periodo->setEditMask(QStringLiteral("99/9999;1; "));
    periodo->OnGetText = [this](Field *f, QString &t, bool exibir) { FieldGetText(f, t, exibir); };
    periodo->OnSetText = [this](Field *f, const QString &t) { FieldSetText(f, t); };
    d->OnNewRecord = [this, anterior = d->OnNewRecord](nx::db::DataSet *pDataSet) {
        if (anterior)
            anterior(pDataSet);
        NovoRegistro();
    };
    d->BeforePost = [this, anterior = d->BeforePost](nx::db::DataSet *pDataSet) {
        if (anterior)
            anterior(pDataSet);
        if (DtSet()->Status() == DtSetSt_Browsing)
            ValidarRegistro();
    };
}

void TCad_CadastroSimplesNacionalICMS::FieldGetText(Field *Sender, QString &Text, bool DisplayText)
{
    Q_UNUSED(DisplayText);
    Text = Sender->IsNull() ? QString() : Sender->AsDateTime().date().toString(QStringLiteral("MM/yyyy"));
}

void TCad_CadastroSimplesNacionalICMS::FieldSetText(Field *Sender, const QString &Text)
{
    const QString texto = Text.trimmed();
    if (texto.isEmpty() || texto == QLatin1String("/")) {
        Sender->Clear();
        return;
    }
    const QDate data = QDate::fromString(QStringLiteral("01/") + texto, QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        throw TExceptionValidacao(QStringLiteral("'%1' não é um Mês/Ano válido").arg(texto));
    Sender->setAsDateTime(data.startOfDay());
}

void TCad_CadastroSimplesNacionalICMS::NovoRegistro()
{
    Campo(QStringLiteral("PERIODO"))->setAsDateTime(PeriodoAnterior(hoje()).startOfDay());
    Campo(QStringLiteral("FK_CADASTRO"))->setAsInteger(GSysCfg()->Geral()->CfgDefault()->EmpresaId);
    // The rates are typed by the user: a new row has none.
    Campo(QStringLiteral("ICMS_CREDITO_ALIQUOTA"))->Clear();
    Campo(QStringLiteral("ICMS_CREDITO_ALIQUOTA_IND"))->Clear();
}

void TCad_CadastroSimplesNacionalICMS::ValidarRegistro()
{
    const auto exige = [this](const char *pCampo, const QString &pMensagem) {
        Field *f = Campo(QLatin1String(pCampo));
        if (f->IsNull() || f->AsString().trimmed().isEmpty()) {
            f->FocusControl();
            throw TExceptionValidacao(pMensagem);
        }
    };
    exige("PERIODO", QStringLiteral("O campo Mês/Ano não pode estar em branco!"));
    exige("ICMS_CREDITO_ALIQUOTA", QStringLiteral("Campo % ICMS Comércio não pode estar em branco!"));
    exige("ICMS_CREDITO_ALIQUOTA_IND", QStringLiteral("Campo % ICMS Indústria não pode estar em branco!"));
    Field *id = Campo(QStringLiteral("ID"));
    const QVariant repetido = ler(QStringLiteral("select first 1 ID from CADASTRO_SN_ICMS\r"
                                                 "where PERIODO = :PERIODO and FK_CADASTRO = :EMPRESA and ID <> :ID"),
                                  {{QStringLiteral("PERIODO"), Campo(QStringLiteral("PERIODO"))->AsDateTime().date()},
                                   {QStringLiteral("EMPRESA"), Campo(QStringLiteral("FK_CADASTRO"))->AsInteger()},
                                   {QStringLiteral("ID"), id->IsNull() ? 0 : id->AsInteger()}});
    if (repetido.isValid() && !repetido.isNull())
        throw TExceptionValidacao(
            QStringLiteral("Esse Mês/Ano já foi lançado.\rO mesmo Mês/Ano não pode ser lançado duas vezes"));
}
