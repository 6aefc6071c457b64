#include "registry/products/Cad_ProdutoRTC.h"

#include "common/Constante.h"
#include "common/Exceptions.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgSistema.h"
#include "data/AbsDtSet.h"
#include "platform/db/DbTypes.h"
#include "platform/db/Field.h"
#include "registry/products/ProdutoComum.h"

#include <QScopeGuard>

namespace {

QString L(const char *p) { return QLatin1String(p); }

const char *const kValoresClassificacao[] = {"IBS_RED_N_ALIQUOTA", "CBS_RED_N_ALIQUOTA", "IBS_DIF_N_ALIQUOTA",
                                             "CBS_DIF_N_ALIQUOTA"};

const QString &emVigor()
{
    static const QString t = QStringLiteral("DATA_INI <= current_date and (DATA_FIM >= current_date or DATA_FIM is null)");
    return t;
}

QString emVigorDe(const char *pAlias)
{
    return QString(emVigor()).replace(QStringLiteral("DATA_"), QLatin1String(pAlias) + QStringLiteral(".DATA_"));
}

} // namespace

void TCad_ProdutoRTC::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FUF.clear();
    FCodMunicipio = L("0");
    try {
        const int empresa = GSysCfg() ? GSysCfg()->Geral()->CfgDefault()->EmpresaId : 0;
        const QVariantList local = TProdutoSQL::Linha(
            this,
            QStringLiteral("select first 1 E.UF, M.CODIGO_MUNICIPIO from CADASTRO_ENDERECO E left join UF_MUNICIPIO_IBGE M "
                           "on M.ID = E.FK_UF_MUNICIPIO_IBGE where E.FK_CADASTRO = :EMPRESA and E.TIPO_ENDERECO = 0"),
            {{L("EMPRESA"), empresa}});
        if (!local.isEmpty()) {
            FUF = local[0].toString().trimmed();
            if (!local[1].isNull())
                FCodMunicipio = local[1].toString();
        }
    } catch (const std::exception &) {
        FUF.clear();
        FCodMunicipio = L("0");
    }
    DefinirTabela();
}

// The state code becomes part of a column name: only the known states do.
QString TCad_ProdutoRTC::ExpressaoIBSUF() const
{
    const QString uf = FUF.trimmed().toUpper();
    if (uf.isEmpty() || uf == QLatin1String("EX") || !SiglasUF.contains(uf))
        return QStringLiteral("A.IBS_UF_ALIQUOTA_PADRAO");
    return QStringLiteral("(case when A.IBS_UF_ALIQUOTA_%1 > 0 then A.IBS_UF_ALIQUOTA_%1 else A.IBS_UF_ALIQUOTA_PADRAO end)").arg(uf);
}

QString TCad_ProdutoRTC::ExpressaoIBSMun() const
{
    bool numero = false;
    const qlonglong municipio = FCodMunicipio.toLongLong(&numero);
    return QStringLiteral("coalesce((select first 1 M.IBS_MUN_ALIQUOTA from RTC_IBS_MUNICIPAL M where M.CODIGO_MUNICIPIO = %1 "
                          "and M.IBS_MUN_ALIQUOTA > 0 and %2), A.IBS_MUN_ALIQUOTA_PADRAO)")
        .arg(numero ? municipio : 0)
        .arg(emVigorDe("M"));
}

void TCad_ProdutoRTC::DefinirTabela()
{
    DefinirTabelaDe(L("PRODUTO_RTC"), L("GEN_PRODUTO_RTC"), L("FK_PRODUTO"),
                    QStringLiteral("(select first 1 C.CST_DESCRICAO from RTC_CLASSTRIB C where C.CST = RTC.CST and "
                                   "C.CCLASSTRIB = RTC.CCLASSTRIB)"));
}

void TCad_ProdutoGradeRTC::DefinirTabela()
{
    DefinirTabelaDe(L("PRODUTO_GRADE_RTC"), L("GEN_PRODUTO_GRADE_RTC"), L("FK_PRODUTO_GRADE"),
                    QStringLiteral("(select first 1 C.CST_DESCRICAO_SIMPLES from RTC_CLASSTRIB C where C.CST = RTC.CST)"));
}

void TCad_ProdutoRTC::DefinirTabelaDe(const QString &pTabela, const QString &pGerador, const QString &pChave,
                                      const QString &pDescricaoCST)
{
    Def().TableName = pTabela;
    Def().Generator = pGerador;
    Def().GeneratorField = L("ID");
    DefineChavePrimaria(pChave == QLatin1String("FK_PRODUTO") ? QStringList{L("ID")} : QStringList{L("ID"), pChave});
    Def().FieldKeyMaster = L("ID");
    Def().FieldKeyDetail = pChave;
    QString reducoes;
    for (const char *v : kValoresClassificacao)
        reducoes += QStringLiteral(", coalesce((select first 1 C.%1 from RTC_CLASSTRIB C where C.CCLASSTRIB = RTC.CCLASSTRIB "
                                   "and C.CST = RTC.CST and %2), 0) %1")
                        .arg(QLatin1String(v), emVigorDe("C"));
    Def().SQL_Select = QStringLiteral("select RTC.*, ") + pDescricaoCST
                     + QStringLiteral(" LKP_RTC_CST, (select first 1 substring(C.CCLASSTRIB_DESCRICAO from 1 for 100) "
                                      "from RTC_CLASSTRIB C where C.CCLASSTRIB = RTC.CCLASSTRIB) LKP_RTC_cClassTrib, "
                                      "A.CBS_ALIQUOTA, ")
                     + ExpressaoIBSUF() + QStringLiteral(" IBS_UF_ALIQUOTA, ") + ExpressaoIBSMun()
                     + QStringLiteral(" IBS_MUN_ALIQUOTA") + reducoes + QStringLiteral(" from ") + pTabela
                     + QStringLiteral(" RTC left join (select first 1 * from RTC_ALIQUOTA where ") + emVigor()
                     + QStringLiteral(") A on 1 = 1 where RTC.") + pChave + QStringLiteral(" = :") + pChave
                     + QStringLiteral(" order by RTC.ID");
    AdicionaLookup(L("RTC_CLASSTRIB"), L("CST"), L("first 1 CST_DESCRICAO"), L("CST"), L("LKP_RTC_CST"), nx::db::ftString, 100);
    AdicionaLookup(L("RTC_CLASSTRIB"), L("CCLASSTRIB"), L("first 1 SUBSTRING(CCLASSTRIB_DESCRICAO FROM 1 FOR 100)"),
                   L("CCLASSTRIB"), L("LKP_RTC_cClassTrib"), nx::db::ftString, 100);
}

void TCad_ProdutoRTC::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    DtSet()->OnBeforeCreateFields = [](nx::db::DataSet *d) {
        for (const char *f : {"CBS_ALIQUOTA", "IBS_UF_ALIQUOTA", "IBS_MUN_ALIQUOTA", "IBS_RED_N_ALIQUOTA", "CBS_RED_N_ALIQUOTA",
                              "IBS_DIF_N_ALIQUOTA", "CBS_DIF_N_ALIQUOTA"})
            if (d->FieldDefs().IndexOf(QLatin1String(f)) < 0)
                d->FieldDefs().Add(QLatin1String(f), nx::db::ftFloat);
        for (const char *f : {"LKP_RTC_CST", "LKP_RTC_CCLASSTRIB"})
            if (d->FieldDefs().IndexOf(QLatin1String(f)) < 0)
                d->FieldDefs().Add(QLatin1String(f), nx::db::ftString, 100);
    };
}

void TCad_ProdutoRTC::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](nx::db::DataSet *) { DataSetNewRecord(); };
    DtSet()->BeforePost = [this](nx::db::DataSet *) { DataSetBeforePost(); };
    for (const char *nome : {"CST", "CCLASSTRIB"})
        Campo(L(nome))->OnChange = [this](nx::db::Field *f) { FieldChange(f); };
}

void TCad_ProdutoRTC::DataSetNewRecord()
{
    Campo(L("CST"))->setAsString(L("000"));
    Campo(L("CCLASSTRIB"))->setAsString(L("000001"));
    try {
        const QVariantList taxas = TProdutoSQL::Linha(
            this, QStringLiteral("select first 1 A.CBS_ALIQUOTA, ") + ExpressaoIBSMun() + QStringLiteral(", ") + ExpressaoIBSUF()
                      + QStringLiteral(" from PARAMETROS P left join (select first 1 * from RTC_ALIQUOTA where ") + emVigor()
                      + QStringLiteral(") A on 1 = 1"));
        const char *const campos[] = {"CBS_ALIQUOTA", "IBS_MUN_ALIQUOTA", "IBS_UF_ALIQUOTA"};
        for (int i = 0; i < 3 && i < taxas.size(); ++i)
            Campo(QLatin1String(campos[i]))->setAsVariant(taxas[i]);
    } catch (const std::exception &) {
        for (const char *c : {"CBS_ALIQUOTA", "IBS_MUN_ALIQUOTA", "IBS_UF_ALIQUOTA"})
            Campo(QLatin1String(c))->Clear();
    }
}

void TCad_ProdutoRTC::FieldChange(nx::db::Field *Sender)
{
    if (!TProdutoCampos::Navegando(this) || Sender->IsNull())
        return;
    ReducoesDaClassificacao();
    DtSet()->FieldOnChangeDefault(Sender);
}

void TCad_ProdutoRTC::ReducoesDaClassificacao()
{
    for (const char *v : kValoresClassificacao)
        Campo(QLatin1String(v))->setAsInteger(0);
    const QString cst = Campo(L("CST"))->AsString(), classificacao = Campo(L("CCLASSTRIB"))->AsString();
    if (cst.isEmpty() || classificacao.isEmpty())
        return;
    try {
        const QVariantList linha = TProdutoSQL::Linha(
            this,
            QStringLiteral("select first 1 IBS_RED_N_ALIQUOTA, CBS_RED_N_ALIQUOTA, IBS_DIF_N_ALIQUOTA, CBS_DIF_N_ALIQUOTA "
                           "from RTC_CLASSTRIB where CCLASSTRIB = :CLASSTRIB and CST = :CST and ")
                + emVigor(),
            {{L("CLASSTRIB"), classificacao}, {L("CST"), cst}});
        for (int i = 0; i < linha.size(); ++i)
            Campo(QLatin1String(kValoresClassificacao[i]))->setAsFloat(linha[i].toDouble());
    } catch (const std::exception &) {
        // The zeros stay: the rates are only shown.
    }
}

void TCad_ProdutoRTC::DataSetBeforePost()
{
    if (TProdutoCampos::Vazio(Campo(L("CST"))))
        TProdutoCampos::Recusar(Campo(L("CST")), QStringLiteral("Informe o CST do IBS/CBS"));
    if (TProdutoCampos::Vazio(Campo(L("CCLASSTRIB"))))
        TProdutoCampos::Recusar(Campo(L("CCLASSTRIB")), QStringLiteral("Informe o cClassTrib do IBS/CBS!"));
    if (!TProdutoSQL::Valor(this, QStringLiteral("select first 1 1 from RTC_CLASSTRIB where CST = :CST and CCLASSTRIB = :C"),
                            {{L("CST"), Campo(L("CST"))->AsString()}, {L("C"), Campo(L("CCLASSTRIB"))->AsString()}})
             .isValid())
        throw TExceptionValidacao(QStringLiteral("Combinação de CST e cClassTrib de IBS e CBS Inválida!"));
}

void TCad_ProdutoRTC::LoadDefault()
{
    TBaseSistema::LoadDefault();
    if (DtSet()->IsEmpty())
        Incluir();
}
