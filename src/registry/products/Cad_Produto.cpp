#include "registry/products/Cad_Produto.h"

#include "common/DadosGerais.h"
#include "common/Notificador.h"
#include "common/TipoComumCadastro.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "data/AbsDataBase.h"
#include "data/AbsDtSet.h"
#include "data/AbsTransaction.h"
#include "lookup/engine/Consulta.h"
#include "platform/db/Field.h"
#include "registry/products/Cad_ProdutoCodigoBarra.h"
#include "registry/products/Cad_ProdutoFiscal.h"
#include "registry/products/Cad_ProdutoPreco.h"
#include "registry/products/ConsultasProduto.h"
#include "registry/products/ProdutoComum.h"
#include "util/PF_Validacao.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

QString L(const char *p) { return QLatin1String(p); }

const QString kMascaraCNPJVazia = QStringLiteral(".   .   /    -");

int inteiro(const QVariant &v) { return v.isValid() && !v.isNull() ? v.toInt() : 0; }

bool codigoPesoRepetido(const std::exception &e)
{
    return QString::fromUtf8(e.what()).contains(QStringLiteral("UX_PRODUTO_CODIGO_PESO"), Qt::CaseInsensitive);
}

} // namespace

// ---------------------------------------------------------------- classification rules

int TClassificacaoFiscalRegras::QuantidadeIPI(const TBaseSistema *pObjeto, int pClassificacao)
{
    return inteiro(TProdutoSQL::Valor(pObjeto,
                                      QStringLiteral("select count(*) from CLASSIFICACAO_FISCAL_IPI "
                                                     "where FK_CLASSIFICACAO_FISCAL = :CF"),
                                      {{L("CF"), pClassificacao}}));
}

QVariant TClassificacaoFiscalRegras::PrimeiroIPI(const TBaseSistema *pObjeto, int pClassificacao)
{
    return TProdutoSQL::Valor(pObjeto,
                              QStringLiteral("select first 1 ID from CLASSIFICACAO_FISCAL_IPI where FK_CLASSIFICACAO_FISCAL = :CF"),
                              {{L("CF"), pClassificacao}});
}

bool TClassificacaoFiscalRegras::TemSemSimilar(const TBaseSistema *pObjeto, int pClassificacao)
{
    return TProdutoSQL::Valor(pObjeto,
                              QStringLiteral("select first 1 ID from CLASSIFICACAO_SEM_SIMILAR "
                                             "where FK_CLASSIFICACAO = :CF and STATUS = 0"),
                              {{L("CF"), pClassificacao}})
        .isValid();
}

bool TClassificacaoFiscalRegras::TemCEST(const TBaseSistema *pObjeto, int pClassificacao)
{
    return inteiro(TProdutoSQL::Valor(pObjeto,
                                      QStringLiteral("select count(ID) from CLASSIFICACAO_FISCAL_CEST where FK_CLASSIFICACAO = :CF"),
                                      {{L("CF"), pClassificacao}}))
        > 0;
}

bool TClassificacaoFiscalRegras::CESTDaClassificacao(const TBaseSistema *pObjeto, int pClassificacao, int pCest)
{
    return TProdutoSQL::Valor(pObjeto,
                              QStringLiteral("select first 1 ID from CLASSIFICACAO_FISCAL_CEST "
                                             "where FK_CLASSIFICACAO = :CF and FK_CEST = :CEST"),
                              {{L("CF"), pClassificacao}, {L("CEST"), pCest}})
        .isValid();
}

const QString &TClassificacaoFiscalRegras::MensagemIPI()
{
    static const QString m = QStringLiteral("Selecione um IPI de classificação Fiscal!");
    return m;
}

const QString &TClassificacaoFiscalRegras::MensagemCEST()
{
    static const QString m = QStringLiteral("Esse CEST não pertence à classificação fiscal selecionada!");
    return m;
}

// ---------------------------------------------------------------- interface

TCad_ProdutoInterface::TCad_ProdutoInterface(TCad_Produto *pOwner) : QObject(pOwner), FProduto(pOwner) {}

void TCad_ProdutoInterface::EnviarAvisoInterface(QObject *, const QString &pMensagem) { TNotificador::Aviso(pMensagem); }

void TCad_ProdutoInterface::RequisarConsultaCFIPI(QObject *, nx::db::Field *, nx::db::Field *)
{
    const int classificacao = FProduto->Campo(L("FK_CLASSIFICACAO_FISCAL"))->AsInteger();
    for (;;) {
        const int escolhido = TConsultasProduto::ClassificacaoFiscalIpi(classificacao);
        if (escolhido != 0) {
            FProduto->Campo(L("FK_CLASSIFICACAO_IPI"))->setAsInteger(escolhido);
            return;
        }
        TNotificador::Aviso(TClassificacaoFiscalRegras::MensagemIPI());
    }
}

void TCad_ProdutoInterface::RequisarConsultaSemSimilar(QObject *, nx::db::Field *, nx::db::Field *)
{
    nx::db::Field *excecao = FProduto->Campo(L("FK_CLASSIFICACAO_SEM_SIMILAR"));
    const int classificacao = FProduto->Campo(L("FK_CLASSIFICACAO_FISCAL"))->AsInteger();
    if (!TClassificacaoFiscalRegras::TemSemSimilar(FProduto, classificacao)) {
        excecao->Clear();
        return;
    }
    const int escolhido = TConsultasProduto::ClassificacaoFiscalSemSimilarNasc(classificacao, QStringLiteral("STATUS = 0"));
    if (escolhido == 0)
        excecao->Clear();
    else
        excecao->setAsInteger(escolhido);
}

void TCad_ProdutoInterface::RequisarConsultaCEST(QObject *, nx::db::Field *, nx::db::Field *)
{
    nx::db::Field *codigo = FProduto->Campo(L("LKP_CEST_COD"));
    const int classificacao = FProduto->Campo(L("FK_CLASSIFICACAO_FISCAL"))->AsInteger();
    if (FProduto->Campo(L("TIPO"))->AsInteger() == PrTp_Servico
        || !TClassificacaoFiscalRegras::TemCEST(FProduto, classificacao)) {
        codigo->Clear();
        return;
    }
    const QString legenda =
        FProduto->Campo(L("ID"))->AsString() + QStringLiteral(" - ") + FProduto->Campo(L("DESCRICAO"))->AsString();
    codigo->setAsString(TConsultasProduto::CEST(classificacao, legenda));
}

// ---------------------------------------------------------------- product

TCad_Produto::TCad_Produto(QObject *AOwner, TAbsDataBase *pBase) : TBaseSistema(AOwner, pBase)
{
    FInterface = new TCad_ProdutoInterface(this);
}

const QString &TCad_Produto::SecaoPesquisa()
{
    static const QString s = QStringLiteral("CADASTRO_PRODUTO");
    return s;
}

void TCad_Produto::CreateBefore()
{
    FValidar = true;
    TBaseSistema::CreateBefore();
    Def().TableName = L("PRODUTO");
    Def().Generator = L("GEN_PRODUTO");
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({L("ID")});
    DefinirTabela();
}

void TCad_Produto::DefinirTabela()
{
    const bool departamento = GSysCfg() && GSysCfg()->Geral()->DepartamentoUtiliza;
    const QString depto = departamento ? QStringLiteral(" || coalesce(' -> ' || DP.DESCRICAO, '') ") : QString();
    Def().SQL_Select =
        QStringLiteral(
            "select Pr.*, UN.SIGLA LKP_UNIDADE, UN2.SIGLA LKP_UNIDADE_2, (SG.ID||' - '||SG.DESCRICAO) LKP_SUBGRUPO, "
            "SG.FK_PRODUTO_GRUPO CODGRUPO, (GR.ID||' - '||GR.DESCRICAO) LKP_GRUPO, "
            "(coalesce(SG.DESCRICAO, '') || coalesce(' -> ' || GR.DESCRICAO, '')")
        + depto
        + QStringLiteral(
            ") LKP_DEPTO_GRUPO_SUBGRUPO, CF.CODIGO LKP_CF_COD, CF.CLASSIFICACAO LKP_CF, CE.CODIGO LKP_CEST_COD, "
            "substring(CE.DESCRICAO from 1 for 200) LKP_CEST, CSS.DESCRICAO LKP_CLASSIFICACAO_SEM_SIMILAR, "
            "PM.DESCRICAO LKP_PRODUTO_MARCA, (PC.CODIGO || ' - ' || PC.DESCRICAO) LKP_PRODUTO_COR, "
            "PT.TAMANHO LKP_PRODUTO_TAMANHO, PE.DESCRICAO LKP_PRODUTO_ESPECIFICACAO, CFI.DESCRICAO LKP_CLASS_IPI_DESC, "
            "(CI.FK_CAD_CONTAS || '.' || lpad(CI.CODIGO, 2, '0')) LKP_CAD_CONTAS_ITEM_CODIGO, "
            "CI.NOME LKP_CAD_CONTAS_ITEM_NOME, US.NOME LKP_USUARIO, TS.DESCRICAO LKP_TIPO_SERVICO "
            "from PRODUTO Pr "
            "left join PRODUTO_UNIDADE UN on (UN.ID = Pr.FK_PRODUTO_UNIDADE) "
            "left join PRODUTO_UNIDADE UN2 on (UN2.ID = Pr.FK_PRODUTO_UNIDADE_2) "
            "left join PRODUTO_SUBGRUPO SG on (SG.ID = Pr.FK_PRODUTO_SUBGRUPO) "
            "left join PRODUTO_GRUPO GR on (GR.ID = SG.FK_PRODUTO_GRUPO) "
            "left join PRODUTO_DEPARTAMENTO DP on (DP.ID = GR.FK_PRODUTO_DEPARTAMENTO) "
            "left join PRODUTO_COR PC on (PC.ID = Pr.FK_PRODUTO_COR) "
            "left join PRODUTO_TAMANHO PT on (PT.ID = Pr.FK_PRODUTO_TAMANHO) "
            "left join CLASSIFICACAO_FISCAL CF on (CF.ID = Pr.FK_CLASSIFICACAO_FISCAL) "
            "left join PRODUTO_MARCA PM on (PM.ID = Pr.FK_PRODUTO_MARCA) "
            "left join PRODUTO_ESPECIFICACAO PE on (PE.ID = Pr.FK_PRODUTO_ESPECIFICACAO) "
            "left join CLASSIFICACAO_SEM_SIMILAR CSS on (CSS.ID = Pr.FK_CLASSIFICACAO_SEM_SIMILAR) "
            "left join CLASSIFICACAO_FISCAL_IPI CFI on (CFI.ID = Pr.FK_CLASSIFICACAO_IPI) "
            "left join CAD_CONTAS_ITEM CI on (CI.ID = Pr.FK_CENTRO_CUSTO) "
            "left join CAD_CONTAS CC on (CC.ID = CI.FK_CAD_CONTAS) "
            "left join CEST CE on (CE.ID = Pr.FK_CEST) "
            "left join SYS_USUARIO US on (US.ID = Pr.FK_USUARIO_DIGITACAO) "
            "left join TIPO_SERVICO TS on (TS.ID = Pr.FK_TIPO_SERVICO) "
            "where Pr.ID = :ID");

    using nx::db::ftInteger;
    using nx::db::ftMemo;
    using nx::db::ftString;
    const auto lk = [this](const char *pTabela, const char *pChave, const char *pCampo, const char *pCampoChave,
                           const char *pResultado, nx::db::FieldType pTipo, int pTamanho, const char *pCondicao,
                           bool pLimpa) {
        AdicionaLookup(L(pTabela), L(pChave), QString::fromUtf8(pCampo), L(pCampoChave), L(pResultado), pTipo, pTamanho,
                       QString::fromUtf8(pCondicao), pLimpa);
    };
    lk("PRODUTO_UNIDADE", "ID", "SIGLA", "FK_PRODUTO_UNIDADE", "LKP_UNIDADE", ftString, 6, "", true);
    lk("PRODUTO_UNIDADE", "SIGLA", "ID", "LKP_UNIDADE", "FK_PRODUTO_UNIDADE", ftInteger, 0, "", true);
    lk("PRODUTO_UNIDADE", "ID", "SIGLA", "FK_PRODUTO_UNIDADE_2", "LKP_UNIDADE_2", ftString, 6, "", true);
    lk("PRODUTO_UNIDADE", "SIGLA", "ID", "LKP_UNIDADE_2", "FK_PRODUTO_UNIDADE_2", ftInteger, 0, "", true);
    lk("PRODUTO_SUBGRUPO", "ID", "(ID||' - '||DESCRICAO)", "FK_PRODUTO_SUBGRUPO", "LKP_SUBGRUPO", ftString, 80, "", true);
    lk("PRODUTO_SUBGRUPO", "(ID||' - '||DESCRICAO)", "ID", "LKP_SUBGRUPO", "FK_PRODUTO_SUBGRUPO", ftInteger, 0, "", true);
    lk("PRODUTO_SUBGRUPO", "ID", "FK_PRODUTO_GRUPO", "FK_PRODUTO_SUBGRUPO", "CODGRUPO", ftString, 80, "", true);
    lk("PRODUTO_GRUPO", "ID", "(ID||' - '||DESCRICAO)", "CODGRUPO", "LKP_GRUPO", ftString, 80, "", true);
    lk("PRODUTO_GRUPO", "(ID||' - '||DESCRICAO)", "ID", "LKP_GRUPO", "CODGRUPO", ftInteger, 0, "", true);
    const QString deptoLk = departamento ? QStringLiteral(" || coalesce(' -> ' || PD.DESCRICAO, '')") : QString();
    AdicionaLookup(QStringLiteral("PRODUTO_SUBGRUPO PSG left join PRODUTO_GRUPO PG on (PG.ID = PSG.FK_PRODUTO_GRUPO) "
                                  "left join PRODUTO_DEPARTAMENTO PD on (PD.ID = PG.FK_PRODUTO_DEPARTAMENTO)"),
                   L("PSG.ID"),
                   QStringLiteral("(coalesce(PSG.DESCRICAO, '') || coalesce(' -> ' || PG.DESCRICAO, '')") + deptoLk
                       + QLatin1Char(')'),
                   L("FK_PRODUTO_SUBGRUPO"), L("LKP_DEPTO_GRUPO_SUBGRUPO"), ftString, 100, QString(), true);
    lk("CLASSIFICACAO_FISCAL", "ID", "CODIGO", "FK_CLASSIFICACAO_FISCAL", "LKP_CF_COD", ftString, 20, " (status = 0)", false);
    lk("CLASSIFICACAO_FISCAL", "ID", "CLASSIFICACAO", "FK_CLASSIFICACAO_FISCAL", "LKP_CF", ftString, 10,
       "CHAR_LENGTH(CLASSIFICACAO)=8 and (status = 0)", true);
    lk("CLASSIFICACAO_FISCAL", "CLASSIFICACAO", "ID", "LKP_CF", "FK_CLASSIFICACAO_FISCAL", ftInteger, 0,
       "CHAR_LENGTH(CLASSIFICACAO)=8 and (status = 0)", true);
    lk("CEST", "ID", "CODIGO", "FK_CEST", "LKP_CEST_COD", ftString, 9, "", true);
    lk("CEST", "CODIGO", "ID", "LKP_CEST_COD", "FK_CEST", ftInteger, 0, "", true);
    lk("CEST", "ID", "substring(DESCRICAO from 1 for 200)", "FK_CEST", "LKP_CEST", ftString, 200, "", true);
    lk("CLASSIFICACAO_SEM_SIMILAR", "ID", "DESCRICAO", "FK_CLASSIFICACAO_SEM_SIMILAR", "LKP_CLASSIFICACAO_SEM_SIMILAR", ftMemo,
       0, "", true);
    lk("PRODUTO_MARCA", "ID", "DESCRICAO", "FK_PRODUTO_MARCA", "LKP_PRODUTO_MARCA", ftString, 50, "", true);
    lk("PRODUTO_MARCA", "DESCRICAO", "ID", "LKP_PRODUTO_MARCA", "FK_PRODUTO_MARCA", ftInteger, 0, "", true);
    lk("PRODUTO_COR", "ID", "(CODIGO || ' - ' ||DESCRICAO)", "FK_PRODUTO_COR", "LKP_PRODUTO_COR", ftString, 50, "", true);
    lk("PRODUTO_COR", "(CODIGO || ' - ' ||DESCRICAO)", "ID", "LKP_PRODUTO_COR", "FK_PRODUTO_COR", ftInteger, 0, "", true);
    lk("PRODUTO_TAMANHO", "ID", "TAMANHO", "FK_PRODUTO_TAMANHO", "LKP_PRODUTO_TAMANHO", ftString, 50, "", true);
    lk("PRODUTO_TAMANHO", "TAMANHO", "ID", "LKP_PRODUTO_TAMANHO", "FK_PRODUTO_TAMANHO", ftInteger, 0, "", true);
    lk("PRODUTO_ESPECIFICACAO", "ID", "DESCRICAO", "FK_PRODUTO_ESPECIFICACAO", "LKP_PRODUTO_ESPECIFICACAO", ftString, 50, "",
       true);
    lk("PRODUTO_ESPECIFICACAO", "DESCRICAO", "ID", "LKP_PRODUTO_ESPECIFICACAO", "FK_PRODUTO_ESPECIFICACAO", ftInteger, 0, "",
       true);
    lk("CLASSIFICACAO_FISCAL_IPI", "ID", "DESCRICAO", "FK_CLASSIFICACAO_IPI", "LKP_CLASS_IPI_DESC", ftString, 50, "", true);
    lk("SYS_USUARIO", "ID", "NOME", "FK_USUARIO_DIGITACAO", "LKP_USUARIO", ftString, 80, "", true);
    lk("TIPO_SERVICO", "ID", "DESCRICAO", "FK_TIPO_SERVICO", "LKP_TIPO_SERVICO", ftString, 50, "", true);
    lk("TIPO_SERVICO", "DESCRICAO", "ID", "LKP_TIPO_SERVICO", "FK_TIPO_SERVICO", ftInteger, 0, "", true);
    lk("CAD_CONTAS_ITEM ci", "ci.ID", "(ci.FK_CAD_CONTAS || '.' || lpad(ci.CODIGO, 2, '0'))", "FK_CENTRO_CUSTO",
       "LKP_CAD_CONTAS_ITEM_CODIGO", ftString, 30, "(ci.STATUS <> 1)", true);
    lk("CAD_CONTAS_ITEM ci", "(ci.FK_CAD_CONTAS || '.' || lpad(ci.CODIGO, 2, '0'))", "ci.ID", "LKP_CAD_CONTAS_ITEM_CODIGO",
       "FK_CENTRO_CUSTO", ftString, 30, "(ci.STATUS <> 1)", true);
    lk("CAD_CONTAS_ITEM ci", "ci.ID", "ci.NOME", "FK_CENTRO_CUSTO", "LKP_CAD_CONTAS_ITEM_NOME", ftString, 30, "(ci.STATUS <> 1)",
       true);
}

void TCad_Produto::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    d->OnNewRecord = [this](nx::db::DataSet *) { DataSetNewRecord(); };
    d->BeforePost = [this](nx::db::DataSet *) { DataSetBeforePost(); };
    d->OnAfterSendReg = [this](TAbsDtSet *pDtSet, TRegStatus) { ObservacaoNula(pDtSet); };
    for (const char *nome : {"IND_ESCALA_CNPJ", "FK_CLASSIFICACAO_FISCAL", "FK_CLASSIFICACAO_IPI", "LKP_CEST", "ITENS_CAIXA",
                             "TIPO", "ID", "CUSTO"})
        Campo(L(nome))->OnChange = [this](nx::db::Field *f) { FieldChange(f); };
    const std::pair<const char *, const QStringList *> listas[] = {
        {"IND_ESCALA_TIPO", &TProdutoTextos::IndicadorEscala()}, {"VALIDADE_TIPO", &TProdutoTextos::ValidadeTipo()},
        {"STATUS", &TProdutoTextos::Status()},                   {"TIPO", &CaptionProdutoTipo},
        {"TIPO_REFEICAO", &TProdutoTextos::TipoRefeicao()},      {"PRODUCAO_STATUS", &TProdutoTextos::ProducaoStatus()},
        {"TIPO_SERVICO", &TProdutoTextos::TipoServico()},        {"TIPO_MENSALIDADE", &TProdutoTextos::TipoMensalidade()},
        {"FATOR_CONVERSAO_TIPO", &TProdutoTextos::FatorConversao()},
    };
    for (const auto &[nome, textos] : listas)
        TProdutoCampos::LigarLista(Campo(L(nome)), *textos);
    TProdutoCampos::LigarSimNao(Campo(L("SITE_UTILIZA")));
    Campo(L("IND_ESCALA_CNPJ"))->setEditMask(QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; "));
    Campo(L("TEMPO_PREPARO"))->setEditMask(QStringLiteral("99:99"));
    OnChangeNCM = nullptr;
    OnChangeCest = nullptr;
    OnChangeClassFiscal = nullptr;
}

void TCad_Produto::DataSetNewRecord()
{
    const auto campo = [this](const char *n) { return Campo(L(n)); };
    campo("FK_PRODUTO_SUBGRUPO")->Clear();
    for (const char *zero : {"PESO_BRUTO", "PESO_LIQUIDO", "STATUS", "ESTOQUE_MAXIMO", "CUSTO"})
        campo(zero)->setAsInteger(0);
    campo("ITENS_CAIXA")->setAsInteger(1);
    campo("DATA_CADASTRO")->setAsDateTime(QDateTime::currentDateTime());
    campo("FK_PRODUTO_MARCA")->Clear();
    campo("SUBSTITUICAO_TRIB_RETIDO")->setAsString(L("N"));

    // The unit remembered from the last product; without one, the unit "UN".
    const int lembrada = TOtr_Consulta::GetIniStr(SecaoPesquisa(), L("FK_PRODUTO_UNIDADE"), L("0")).toInt();
    const QVariant unidade =
        lembrada > 0 ? QVariant(lembrada)
                     : TProdutoSQL::Valor(this, QStringLiteral("select first 1 ID from PRODUTO_UNIDADE where SIGLA = 'UN'"));
    if (unidade.isValid())
        campo("FK_PRODUTO_UNIDADE")->setAsInteger(unidade.toInt());
    campo("FK_PRODUTO_UNIDADE_2")->Clear();

    campo("UTILIZA_BALANCA_PESO")->setAsString(L("N"));
    campo("SITE_UTILIZA")->setAsString(L("N"));
    campo("VALIDADE_TIPO")->setAsInteger(2);
    campo("VALIDADE_DIAS")->setAsInteger(0);
    campo("TIPO_REFEICAO")->setAsInteger(0);
    campo("PRODUCAO_STATUS")->setAsInteger(0);
    campo("IMPRIME_COZINHA")->setAsString(L("S"));

    if (DadosGerais && DadosGerais->UsuarioAtual().ID > 0)
        campo("FK_USUARIO_DIGITACAO")->setAsInteger(DadosGerais->UsuarioAtual().ID);
    if (TAbsDataBase *db = DefTabela().DataBase)
        campo("DATA_HORA_DIGITACAO")->setAsDateTime(db->GetDateTime());

    const int empresa = DadosGerais ? DadosGerais->EmpresaID() : 0;
    const QVariant industrial = TProdutoSQL::Valor(
        this, QStringLiteral("select first 1 CHK_INDUSTRIAL from CADASTRO_FISCAL where FK_CADASTRO = :EMPRESA"),
        {{L("EMPRESA"), empresa}});
    campo("TIPO")->setAsInteger(industrial.toString() == QLatin1String("S") ? PrTp_Acabado : PrTp_Revenda);
}

void TCad_Produto::FieldChange(nx::db::Field *Sender)
{
    DtSet()->FieldOnChangeDefault(Sender);
    const QString nome = Sender->FieldName().toUpper();
    if (nome == QLatin1String("ID")) {
        nx::db::Field *referencia = Campo(L("REFERENCIA"));
        if (!Sender->IsNull() && Sender->AsLargeInt() != 0 && TProdutoCampos::Vazio(referencia))
            referencia->setAsString(Sender->AsString());
        return;
    }
    if (!TProdutoCampos::Navegando(this))
        return;
    if (nome == QLatin1String("FK_CLASSIFICACAO_FISCAL")) {
        RegraClassificacaoFiscal(Sender);
    } else if (nome == QLatin1String("LKP_CEST")) {
        if (!Sender->IsNull()
            && !TClassificacaoFiscalRegras::CESTDaClassificacao(this, Campo(L("FK_CLASSIFICACAO_FISCAL"))->AsInteger(),
                                                                Campo(L("FK_CEST"))->AsInteger())) {
            Campo(L("FK_CEST"))->Clear();
            Campo(L("LKP_CEST_COD"))->FocusControl();
            TNotificador::Aviso(TClassificacaoFiscalRegras::MensagemCEST());
        }
        if (OnChangeCest)
            OnChangeCest(Sender);
    } else if (nome == QLatin1String("FK_CLASSIFICACAO_IPI")) {
        for (QObject *filho : children())
            if (auto *fiscal = qobject_cast<TCad_ProdutoFiscal *>(filho))
                fiscal->LoadValoresDefault();
    } else if (nome == QLatin1String("CUSTO")) {
        for (QObject *filho : children())
            if (auto *preco = qobject_cast<TCad_ProdutoPreco *>(filho))
                preco->AtualizaValores();
    } else if (nome == QLatin1String("TIPO")) {
        const int tipo = Sender->AsInteger();
        if (DtSet()->State() == nx::db::dsInsert && (tipo == PrTp_Servico || tipo == PrTp_Consumo)) {
            nx::db::Field *id = Campo(L("ID"));
            if (id->IsNull() || id->AsInteger() == 0)
                id->setAsInteger(DefTabela().DataBase->GetAutoIncrement(DefTabela().Generator, Transaction()));
            for (QObject *filho : children())
                if (auto *barras = qobject_cast<TCad_ProdutoCodigoBarra *>(filho)) {
                    barras->DtSet()->Append();
                    barras->Campo(L("CODIGO_BARRA"))->setAsString(id->AsString());
                    barras->DtSet()->Post();
                }
        }
    } else if (nome == QLatin1String("ITENS_CAIXA")) {
        if (Sender->IsNull() || Sender->AsFloat() == 0)
            Sender->setAsInteger(1);
    } else if (nome == QLatin1String("IND_ESCALA_CNPJ")) {
        if (!Sender->IsNull() && !TPF_Validacao::CNPJ_CPF_Valido(Sender->AsString())
            && Sender->AsString().trimmed() != kMascaraCNPJVazia)
            TProdutoCampos::Recusar(Sender, QStringLiteral("CNPJ Inválido"));
    }
}

void TCad_Produto::RegraClassificacaoFiscal(nx::db::Field *Sender)
{
    for (const char *nome : {"FK_CLASSIFICACAO_IPI", "FK_CLASSIFICACAO_SEM_SIMILAR", "FK_CEST"})
        Campo(L(nome))->Clear();
    DtSet()->FieldOnChangeDefault(Sender);
    const int tipo = Campo(L("TIPO"))->AsInteger();
    if (tipo != PrTp_RevendaGrade && tipo != PrTp_AcabadoGrade && FAdicionarInfo && !Sender->IsNull()) {
        SetClassificacaoIPI();
        SetClassificacaoSemSimilar();
        SetClassificacaoCest();
    }
    if (OnChangeNCM)
        OnChangeNCM(Sender);
    if (OnChangeClassFiscal && !Sender->IsNull() && Sender->AsInteger() > 0) {
        FExitChange = false;
        OnChangeClassFiscal(Sender, Sender->AsInteger());
    }
}

void TCad_Produto::SetClassificacaoIPI()
{
    const int classificacao = Campo(L("FK_CLASSIFICACAO_FISCAL"))->AsInteger();
    const int n = TClassificacaoFiscalRegras::QuantidadeIPI(this, classificacao);
    if (n > 1) {
        FInterface->RequisarConsultaCFIPI(this, Campo(L("FK_CLASSIFICACAO_IPI")), nullptr);
    } else if (n == 1) {
        const QVariant id = TClassificacaoFiscalRegras::PrimeiroIPI(this, classificacao);
        if (inteiro(id) == 0)
            FInterface->EnviarAvisoInterface(this, TClassificacaoFiscalRegras::MensagemIPI());
        else
            Campo(L("FK_CLASSIFICACAO_IPI"))->setAsInteger(id.toInt());
    }
}

void TCad_Produto::SetClassificacaoSemSimilar()
{
    FInterface->RequisarConsultaSemSimilar(this, Campo(L("FK_CLASSIFICACAO_SEM_SIMILAR")), nullptr);
}

void TCad_Produto::SetClassificacaoCest() { FInterface->RequisarConsultaCEST(this, Campo(L("LKP_CEST_COD")), nullptr); }

bool TCad_Produto::VerificaStrings(const QString &pParametro)
{
    const QString usa = TProdutoSQL::Valor(this, QStringLiteral("select first 1 UTILIZA_REFERENCIA from PARAMETROS")).toString();
    if (usa != QLatin1String("N")) {
        static const QRegularExpression sigla(QStringLiteral("^[A-Za-z]{0,3}$"));
        if (!sigla.match(pParametro).hasMatch())
            throw TExceptionValidacao(QStringLiteral("A Sigla deve conter 3 ou menos letras. Exemplo: ABC"));
    }
    if (TProdutoSQL::Valor(this, QStringLiteral("select first 1 ID from PRODUTO where REFERENCIA = :REF"),
                           {{L("REF"), pParametro.toUpper()}})
            .isValid())
        throw TExceptionValidacao(QStringLiteral("Referencia já Cadastrada!"));
    return true;
}

// Codes go downwards from 99999; when 1 is in use the first free code from
// 2 upwards is taken.
void TCad_Produto::AlocarCodigoPeso()
{
    nx::db::Field *codigo = Campo(L("CODIGO_PESO"));
    if (Campo(L("UTILIZA_BALANCA_PESO"))->AsString() != QLatin1String("S")) {
        codigo->Clear();
        return;
    }
    if (!codigo->IsNull())
        return;
    const QVariant menor = TProdutoSQL::Valor(this, QStringLiteral("select Min(CODIGO_PESO) LKP_COD_PESO from PRODUTO"));
    int novo = 99999;
    if (menor.isValid() && menor.toInt() == 1) {
        novo = 2;
        while (TProdutoSQL::Valor(this,
                                  QStringLiteral("select (CODIGO_PESO) LKP_COD_PESO from PRODUTO where CODIGO_PESO = :N"),
                                  {{L("N"), novo}})
                   .isValid())
            ++novo;
    } else if (menor.isValid()) {
        novo = menor.toInt() - 1;
    }
    codigo->setAsInteger(novo);
}

void TCad_Produto::DataSetBeforePost()
{
    AlocarCodigoPeso();
    if (!TProdutoCampos::RegraAtiva(this) || !FValidar)
        return;
    ValidarProduto();
}

void TCad_Produto::ValidarProduto()
{
    const auto campo = [this](const char *n) { return Campo(L(n)); };
    if (!campo("FK_PRODUTO_UNIDADE")->IsNull())
        TOtr_Consulta::SetIniStr(SecaoPesquisa(), L("FK_PRODUTO_UNIDADE"), campo("FK_PRODUTO_UNIDADE")->AsString());
    const int tipo = campo("TIPO")->AsInteger();
    if (campo("SITE_UTILIZA")->AsString() == QLatin1String("S") && tipo != PrTp_Servico
        && campo("PESO_BRUTO")->AsFloat() <= 0)
        throw TExceptionValidacao(QStringLiteral("Por favor, informe Peso Bruto maior que zero !"));
    const QString referencia = campo("REFERENCIA")->AsString();
    if (!referencia.trimmed().isEmpty()) {
        const QVariantMap valores{{L("REF"), referencia}, {L("ID"), campo("ID")->AsInteger()}};
        if (TProdutoSQL::Valor(this, QStringLiteral("select first 1 ID from PRODUTO where REFERENCIA = :REF and ID <> :ID"),
                               valores)
                .isValid()
            || TProdutoSQL::Valor(this, QStringLiteral("select first 1 ID from PRODUTO_GRADE where REFERENCIA = :REF"),
                                  {{L("REF"), referencia}})
                   .isValid())
            throw TExceptionValidacao(QStringLiteral("Referencia já Cadastrada!"));
        if (TProdutoSQL::Valor(this, QStringLiteral("select first 1 ID from PRODUTO_COMBO where CODIGO_COMBO = :COMBO"),
                               {{L("COMBO"), referencia.left(20).trimmed()}})
                .isValid())
            throw TExceptionValidacao(
                QStringLiteral("A referencia do produto não pode ser igual ao código de um Combo cadastrado!"));
    }
    if (TProdutoCampos::Vazio(campo("DESCRICAO")))
        TProdutoCampos::Recusar(campo("DESCRICAO"), QStringLiteral("O campo Descrição não pode estar em branco !"));
    const TSysCfgGeralFiscal *fiscal = GSysCfg() ? GSysCfg()->Geral()->Fiscal() : nullptr;
    const bool emiteNota =
        fiscal && (fiscal->NotaFiscalModeloA1 || fiscal->NotaFiscalModelo55 || fiscal->NotaFiscalConsumidor65);
    if (emiteNota && tipo != PrTp_Servico && campo("LKP_CF")->IsNull() && campo("TIPO_REFEICAO")->AsInteger() != TpRf_Cortesia)
        TProdutoCampos::Recusar(campo("LKP_CF"), QStringLiteral("A Classificação Fiscal não pode estar em branco!"));
    if (campo("FK_PRODUTO_UNIDADE")->IsNull() && tipo != PrTp_Servico)
        TProdutoCampos::Recusar(campo("FK_PRODUTO_UNIDADE"), QStringLiteral("O campo Unidade não pode estar em branco !"));
    if (campo("VALIDADE_TIPO")->AsInteger() != 2 && campo("VALIDADE_DIAS")->AsInteger() < 1)
        TProdutoCampos::Recusar(campo("VALIDADE_DIAS"),
                                QStringLiteral("O campo \"Validade Dias\" deve ser maior do que zero quando o tipo\r\n"
                                               "de validade for Garantia ou Validade!"));
    if (campo("CUSTO")->AsCurrency() < nx::rtl::Currency())
        throw TExceptionValidacao(QStringLiteral("o campo \"Último valor de compra\" não pode ser negativo!"));
    if (campo("CUSTO_DOLAR")->AsCurrency() < nx::rtl::Currency())
        throw TExceptionValidacao(QStringLiteral("o campo \"Custo U$\" não pode ser negativo!"));
    for (QObject *filho : children())
        if (auto *f = qobject_cast<TCad_ProdutoFiscal *>(filho))
            f->ValidarTodos();
}

void TCad_Produto::ObservacaoNula(TAbsDtSet *Sender)
{
    nx::db::Field *obs = Sender->FindField(L("OBSERVACAO"));
    nx::db::Field *id = Sender->FindField(L("ID"));
    if (obs && id && TProdutoCampos::Vazio(obs))
        TProdutoSQL::Executar(this, QStringLiteral("update PRODUTO SET OBSERVACAO = NULL where  ID = :ID"),
                              {{L("ID"), id->AsInteger()}});
}

void TCad_Produto::SendToDB()
{
    for (int tentativa = 1;; ++tentativa) {
        try {
            TBaseSistema::SendToDB();
            return;
        } catch (const std::exception &e) {
            if (tentativa >= 5 || !codigoPesoRepetido(e))
                throw;
        }
        // Another workstation took the code: the next free one.
        DtSet()->Edit();
        Campo(L("CODIGO_PESO"))->Clear();
        DtSet()->Post();
    }
}
