#include "config/Cfg_ParametroFrete.h"

#include "config/Cfg_ParametroFreteRegras.h"
#include "data/AbsDtSet.h"
#include "util/PF_Imagem.h"

using R = TCfg_ParametroFreteRegras;

namespace {

const QString CondicaoTransportadora = QStringLiteral("CHK_TRANSPORTADORA = 'S' ");

// Texts of the coded columns and the checks before a post.
void conectar(TAbsDtSet *pDs, void (*pValidar)(TDtSetTemp &))
{
    R::ConectarTextos(*pDs);
    pDs->BeforePost = [pDs, pValidar](nx::db::DataSet *) { pValidar(*pDs); };
}

} // namespace

void TCfg_ParametroFrete::CarregaImagemLogo(const QString &pPath)
{
    TPF_Imagem::ImageSaveToDBCompressed(pPath, Campo(QStringLiteral("LOGO")));
}

void TCfg_ParametroFrete::CreateBefore()
{
    Def().TableName = QStringLiteral("PARAMETROS_FRETE");
    Def().Generator = QStringLiteral("GEN_PARAMETROS_FRETE");
    Def().GeneratorField = QStringLiteral("ID");
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().SQL_Select = R::SQLParametroFrete();
    AdicionaLookup(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("FANTASIA"),
                   QStringLiteral("FK_EMPRESA"), QStringLiteral("LKP_EMPRESA"), nx::db::ftString, 80,
                   QStringLiteral("CHK_EMPRESA = 'S' "), true, TpLk_Empresa);
    TBaseSistema::CreateBefore();
}

void TCfg_ParametroFrete::CreateAfter()
{
    TBaseSistema::CreateAfter();
    conectar(DtSet(), &R::ValidarParametroFrete);
}

void TCfg_ParametroFreteTransporte::CreateBefore()
{
    Def().TableName = QStringLiteral("PARAMETROS_FRETE_TRANSP");
    Def().Generator = QStringLiteral("GEN_PARAMETROS_FRETE_TRANSP");
    Def().GeneratorField = QStringLiteral("ID");
    DefineChavePrimaria({QStringLiteral("FK_PARAMETROS_FRETE"), QStringLiteral("ID")});
    Def().FieldKeyMaster = QStringLiteral("ID");
    Def().FieldKeyDetail = QStringLiteral("FK_PARAMETROS_FRETE");
    Def().SQL_Select = R::SQLTransporte();
    AdicionaLookup(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("FANTASIA"),
                   QStringLiteral("FK_TRANSPORTADORA"), QStringLiteral("LKP_TRANSPORTADORA"), nx::db::ftString, 80,
                   CondicaoTransportadora, true, TpLk_Transportadora);
    AdicionaLookup(QStringLiteral("SYS_RELATORIO_ITEM"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("FK_SIGEP_IMP_DINAMICO"), QStringLiteral("LKP_RDFrete"), nx::db::ftString, 60,
                   QStringLiteral("MODELO IN (0,35)"), true, TpLk_LayoutFrete);
    TBaseSistema::CreateBefore();
}

void TCfg_ParametroFreteTransporte::CreateAfter()
{
    TBaseSistema::CreateAfter();
    conectar(DtSet(), &R::ValidarTransporte);
    DtSet()->OnNewRecord = [](nx::db::DataSet *pDs) { R::NovoTransporte(*pDs); };
}

void TCfg_ParametroFreteTransporte::LoadFromDB(const QVariantList &pKeyValue)
{
    TBaseSistema::LoadFromDB(pKeyValue);
    for (QObject *filho : children())
        if (auto *servicos = qobject_cast<TCfg_ParametroFreteTransporteServico *>(filho))
            servicos->LoadFromDB(pKeyValue);
}

void TCfg_ParametroFreteTransporte::EditarLayoutDinamico(const QString &pFieldName)
{
    R::EditarLayoutDinamico(Campo(pFieldName));
}

void TCfg_ParametroFreteTransporte::ReverterLayoutCustom(const QString &pFieldName)
{
    R::ReverterLayoutCustom(Campo(pFieldName));
}

void TCfg_ParametroFreteTransporteServico::CreateBefore()
{
    Def().TableName = QStringLiteral("PARAMETROS_FRETE_SERVICO");
    Def().Generator = QStringLiteral("GEN_PARAMETROS_FRETE_SERVICO");
    Def().GeneratorField = QStringLiteral("ID");
    DefineChavePrimaria({QStringLiteral("FK_PARAMETROS_FRETE_TRANSP"), QStringLiteral("ID")});
    Def().FieldKeyMaster = QStringLiteral("ID");
    Def().FieldKeyDetail = QStringLiteral("FK_PARAMETROS_FRETE_TRANSP");
    Def().SQL_Select = R::SQLServico();
    AdicionaLookup(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("FANTASIA"),
                   QStringLiteral("FK_TRANSPORTADORA"), QStringLiteral("LKP_TRANSPORTADORA"), nx::db::ftString, 120,
                   CondicaoTransportadora, true, TpLk_Transportadora);
    TBaseSistemaTerceiroNivel::CreateBefore();
}

void TCfg_ParametroFreteTransporteServico::CreateAfter()
{
    TBaseSistemaTerceiroNivel::CreateAfter();
    conectar(DtSet(), &R::ValidarServico);
}
