#include "registry/products/Cad_ProdutoGrade.h"

#include "common/DadosGerais.h"
#include "common/Notificador.h"
#include "common/TipoComumCadastro.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "data/AbsDataBase.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "registry/products/Cad_Produto.h"
#include "registry/products/Cad_ProdutoFiscal.h"
#include "registry/products/Cad_ProdutoPreco.h"
#include "registry/products/ConsultasProduto.h"
#include "registry/products/ProdutoComum.h"
#include "shell/tarefas/AnalyticsSender.h"
#include "util/PF_Validacao.h"

namespace {
QString L(const char *p) { return QLatin1String(p); }
const QString kMascaraCNPJVazia = QStringLiteral(".   .   /    -");
} // namespace

int TCad_ProdutoGrade::GradeDoProduto(const TBase *pObjeto, int pProdutoId)
{
    return TProdutoSQL::Valor(pObjeto,
                              QStringLiteral("select first 1 FK_PRODUTO_GRADE from PRODUTO_GRADE_ITEM where FK_PRODUTO = :P "
                                             "order by ID"),
                              {{L("P"), pProdutoId}})
        .toInt();
}

void TCad_ProdutoGrade::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Def().TableName = L("PRODUTO_GRADE");
    Def().Generator = L("GEN_PRODUTO_GRADE");
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({L("ID")});
    const bool departamento = GSysCfg() && GSysCfg()->Geral()->DepartamentoUtiliza;
    Def().SQL_Select =
        QStringLiteral("select GR.*, UN.SIGLA LKP_UNIDADE, UN2.SIGLA LKP_UNIDADE_2, PM.DESCRICAO LKP_PRODUTO_MARCA, "
                       "(SG.ID||' - '||SG.DESCRICAO) LKP_SUBGRUPO, (G.ID||' - '||G.DESCRICAO) LKP_GRUPO, "
                       "(coalesce(SG.DESCRICAO, '') || coalesce(' -> ' || G.DESCRICAO, '')")
        + (departamento ? QStringLiteral(" || coalesce(' -> ' || DP.DESCRICAO, '')") : QString())
        + QStringLiteral(") LKP_DEPTO_GRUPO_SUBGRUPO, CF.CODIGO LKP_CF_COD, CF.CLASSIFICACAO LKP_CF, "
                         "CSS.DESCRICAO LKP_CLASSIFICACAO_SEM_SIMILAR, CFI.DESCRICAO LKP_CLASS_IPI_DESC, "
                         "CI.NOME LKP_CAD_CONTAS_ITEM_NOME, CE.CODIGO LKP_CEST_COD, "
                         "substring(CE.DESCRICAO from 1 for 200) LKP_CEST, PCL.DESCRICAO LKP_PRODUTO_COLECAO, "
                         "US.NOME LKP_USUARIO "
                         "from PRODUTO_GRADE GR "
                         "left join PRODUTO_UNIDADE UN on (UN.ID = GR.FK_PRODUTO_UNIDADE) "
                         "left join PRODUTO_UNIDADE UN2 on (UN2.ID = GR.FK_PRODUTO_UNIDADE_2) "
                         "left join PRODUTO_MARCA PM on (PM.ID = GR.FK_PRODUTO_MARCA) "
                         "left join PRODUTO_SUBGRUPO SG on (SG.ID = GR.FK_PRODUTO_SUBGRUPO) "
                         "left join PRODUTO_GRUPO G on (G.ID = SG.FK_PRODUTO_GRUPO) "
                         "left join PRODUTO_DEPARTAMENTO DP on (DP.ID = G.FK_PRODUTO_DEPARTAMENTO) "
                         "left join CLASSIFICACAO_FISCAL CF on (CF.ID = GR.FK_CLASSIFICACAO_FISCAL) "
                         "left join CLASSIFICACAO_SEM_SIMILAR CSS on (CSS.ID = GR.FK_CLASSIFICACAO_SEM_SIMILAR) "
                         "left join CLASSIFICACAO_FISCAL_IPI CFI on (CFI.ID = GR.FK_CLASSIFICACAO_IPI) "
                         "left join CAD_CONTAS_ITEM CI on (CI.ID = GR.FK_CENTRO_CUSTO) "
                         "left join CEST CE on (CE.ID = GR.FK_CEST) "
                         "left join PRODUTO_COLECAO PCL on (PCL.ID = GR.FK_PRODUTO_COLECAO) "
                         "left join SYS_USUARIO US on (US.ID = GR.FK_USUARIO_DIGITACAO) "
                         "WHERE GR.ID = :ID ORDER BY GR.ID");
    using nx::db::ftInteger;
    using nx::db::ftString;
    const auto lk = [this](const char *pTabela, const char *pChave, const char *pCampo, const char *pCampoChave,
                           const char *pResultado, nx::db::FieldType pTipo, int pTamanho, const char *pCondicao = "") {
        AdicionaLookup(L(pTabela), L(pChave), QString::fromUtf8(pCampo), L(pCampoChave), L(pResultado), pTipo, pTamanho,
                       QString::fromUtf8(pCondicao), true);
    };
    lk("PRODUTO_UNIDADE", "ID", "SIGLA", "FK_PRODUTO_UNIDADE", "LKP_UNIDADE", ftString, 6);
    lk("PRODUTO_UNIDADE", "SIGLA", "ID", "LKP_UNIDADE", "FK_PRODUTO_UNIDADE", ftInteger, 0);
    lk("PRODUTO_UNIDADE", "ID", "SIGLA", "FK_PRODUTO_UNIDADE_2", "LKP_UNIDADE_2", ftString, 6);
    lk("PRODUTO_UNIDADE", "SIGLA", "ID", "LKP_UNIDADE_2", "FK_PRODUTO_UNIDADE_2", ftInteger, 0);
    lk("PRODUTO_SUBGRUPO", "ID", "(ID||' - '||DESCRICAO)", "FK_PRODUTO_SUBGRUPO", "LKP_SUBGRUPO", ftString, 80);
    lk("PRODUTO_SUBGRUPO", "(ID||' - '||DESCRICAO)", "ID", "LKP_SUBGRUPO", "FK_PRODUTO_SUBGRUPO", ftInteger, 0);
    lk("PRODUTO_MARCA", "ID", "DESCRICAO", "FK_PRODUTO_MARCA", "LKP_PRODUTO_MARCA", ftString, 50);
    lk("PRODUTO_MARCA", "DESCRICAO", "ID", "LKP_PRODUTO_MARCA", "FK_PRODUTO_MARCA", ftInteger, 0);
    AdicionaLookup(L("CLASSIFICACAO_FISCAL"), L("ID"), L("CODIGO"), L("FK_CLASSIFICACAO_FISCAL"), L("LKP_CF_COD"), ftString, 20);
    lk("CLASSIFICACAO_FISCAL", "ID", "CLASSIFICACAO", "FK_CLASSIFICACAO_FISCAL", "LKP_CF", ftString, 10,
       "CHAR_LENGTH(CLASSIFICACAO)=8");
    lk("CLASSIFICACAO_FISCAL", "CLASSIFICACAO", "ID", "LKP_CF", "FK_CLASSIFICACAO_FISCAL", ftInteger, 0,
       "CHAR_LENGTH(CLASSIFICACAO)=8");
    lk("CEST", "ID", "CODIGO", "FK_CEST", "LKP_CEST_COD", ftString, 9);
    lk("CEST", "CODIGO", "ID", "LKP_CEST_COD", "FK_CEST", ftInteger, 0);
    lk("CEST", "ID", "substring(DESCRICAO from 1 for 200)", "FK_CEST", "LKP_CEST", ftString, 200);
    lk("CLASSIFICACAO_SEM_SIMILAR", "ID", "DESCRICAO", "FK_CLASSIFICACAO_SEM_SIMILAR", "LKP_CLASSIFICACAO_SEM_SIMILAR",
       nx::db::ftMemo, 0);
    lk("CLASSIFICACAO_FISCAL_IPI", "ID", "DESCRICAO", "FK_CLASSIFICACAO_IPI", "LKP_CLASS_IPI_DESC", ftString, 50);
    lk("CLASSIFICACAO_FISCAL_IPI", "DESCRICAO", "ID", "LKP_CLASS_IPI_DESC", "FK_CLASSIFICACAO_IPI", ftInteger, 0);
    lk("PRODUTO_COLECAO", "ID", "DESCRICAO", "FK_PRODUTO_COLECAO", "LKP_PRODUTO_COLECAO", ftString, 80);
    lk("PRODUTO_COLECAO", "DESCRICAO", "ID", "LKP_PRODUTO_COLECAO", "FK_PRODUTO_COLECAO", ftInteger, 0);
    lk("SYS_USUARIO", "ID", "NOME", "FK_USUARIO_DIGITACAO", "LKP_USUARIO", ftString, 80);
    lk("CAD_CONTAS_ITEM ci", "ci.ID", "ci.NOME", "FK_CENTRO_CUSTO", "LKP_CAD_CONTAS_ITEM_NOME", ftString, 30, "(ci.STATUS <> 1)");
}

void TCad_ProdutoGrade::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](nx::db::DataSet *) { DataSetNewRecord(); };
    DtSet()->BeforePost = [this](nx::db::DataSet *) { DataSetBeforePost(); };
    for (const char *nome : {"ID", "FK_CLASSIFICACAO_FISCAL", "CUSTO", "LKP_CEST", "FATOR_CONVERSAO", "IND_ESCALA_CNPJ"})
        Campo(L(nome))->OnChange = [this](nx::db::Field *f) { FieldChange(f); };
    const std::pair<const char *, const QStringList *> listas[] = {
        {"STATUS", &TProdutoTextos::Status()},
        {"STATUS_MOBILE", &TProdutoTextos::Status()},
        {"TIPO", &CaptionProdutoTipo},
        {"IND_ESCALA_TIPO", &TProdutoTextos::IndicadorEscala()},
        {"VALIDADE_TIPO", &TProdutoTextos::ValidadeTipo()},
        {"PRODUCAO_STATUS", &TProdutoTextos::ProducaoStatus()},
        {"FATOR_CONVERSAO_TIPO", &TProdutoTextos::FatorConversao()},
    };
    for (const auto &[nome, textos] : listas)
        TProdutoCampos::LigarLista(Campo(L(nome)), *textos);
    TProdutoCampos::LigarSimNao(Campo(L("SITE_UTILIZA")));
    TProdutoCampos::LigarSimNao(Campo(L("CONTROLA_LOTE_SERIE")));
    Campo(L("IND_ESCALA_CNPJ"))->setEditMask(QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; "));
}

void TCad_ProdutoGrade::DataSetNewRecord()
{
    const auto campo = [this](const char *n) { return Campo(L(n)); };
    for (const char *nulo : {"FK_PRODUTO_UNIDADE", "FK_PRODUTO_SUBGRUPO", "FK_PRODUTO_MARCA"})
        campo(nulo)->Clear();
    for (const char *zero : {"PESO_BRUTO", "PESO_LIQUIDO", "STATUS", "STATUS_MOBILE"})
        campo(zero)->setAsInteger(0);
    campo("FATOR_CONVERSAO")->setAsInteger(1);
    campo("CHK_ATUALIZA_PRECO")->setAsString(L("S"));
    campo("SITE_UTILIZA")->setAsString(L("N"));
    campo("CONTROLA_LOTE_SERIE")->setAsString(L("S"));
    campo("VALIDADE_TIPO")->setAsInteger(2);
    campo("IMPRIME_COZINHA")->setAsString(L("S"));
    campo("EMBALAGEM_QUANT_ITENS")->setAsInteger(1);
    if (DadosGerais && DadosGerais->UsuarioAtual().ID > 0)
        campo("FK_USUARIO_DIGITACAO")->setAsInteger(DadosGerais->UsuarioAtual().ID);
    if (TAbsDataBase *db = DefTabela().DataBase)
        campo("DATA_HORA_DIGITACAO")->setAsDateTime(db->GetDateTime());
    bool industria = false;
    if (GSysCfg() && DadosGerais) {
        const auto &ramo = GSysCfg()->Empresa(DadosGerais->EmpresaID())->RamoAtividade;
        industria = ramo.count(EmpRmAtv_Industria) && !ramo.count(EmpRmAtv_Varejo) && !ramo.count(EmpRmAtv_Atacado);
    }
    campo("TIPO")->setAsInteger(industria ? PrTp_AcabadoGrade : PrTp_RevendaGrade);
}

void TCad_ProdutoGrade::FieldChange(nx::db::Field *Sender)
{
    DtSet()->FieldOnChangeDefault(Sender);
    const QString nome = Sender->FieldName().toUpper();
    if (nome == QLatin1String("ID")) {
        nx::db::Field *referencia = Campo(L("REFERENCIA"));
        if (!Sender->IsNull() && Sender->AsLargeInt() != 0 && TProdutoCampos::Vazio(referencia))
            referencia->setAsString(Sender->AsString() + QLatin1Char('G'));
        return;
    }
    if (nome == QLatin1String("IND_ESCALA_CNPJ")) {
        if (!TProdutoCampos::Vazio(Sender) && !TPF_Validacao::CNPJ_CPF_Valido(Sender->AsString())
            && Sender->AsString().trimmed() != kMascaraCNPJVazia)
            TProdutoCampos::Recusar(Sender, QStringLiteral("CNPJ Inválido"));
        return;
    }
    if (!TProdutoCampos::Navegando(this))
        return;
    if (nome == QLatin1String("FK_CLASSIFICACAO_FISCAL")) {
        for (const char *c : {"FK_CLASSIFICACAO_IPI", "FK_CLASSIFICACAO_SEM_SIMILAR", "FK_CEST"})
            Campo(L(c))->Clear();
        if (!Sender->IsNull()) {
            SetClassificacaoSemSimilar();
            SetClassificacaoIPI();
            SetClassificacaoCest();
        }
        for (QObject *filho : children())
            if (auto *fiscal = qobject_cast<TCad_ProdutoFiscal *>(filho))
                fiscal->LoadValoresDefault();
        DtSet()->FieldOnChangeDefault(Sender);
    } else if (nome == QLatin1String("LKP_CEST")) {
        if (!Sender->IsNull()
            && !TClassificacaoFiscalRegras::CESTDaClassificacao(this, Campo(L("FK_CLASSIFICACAO_FISCAL"))->AsInteger(),
                                                                Campo(L("FK_CEST"))->AsInteger())) {
            Campo(L("FK_CEST"))->Clear();
            Campo(L("LKP_CEST_COD"))->FocusControl();
            TNotificador::Aviso(TClassificacaoFiscalRegras::MensagemCEST());
        }
    } else if (nome == QLatin1String("FATOR_CONVERSAO")) {
        if (Sender->IsNull() || Sender->AsFloat() == 0)
            Sender->setAsInteger(1);
    } else if (nome == QLatin1String("CUSTO")) {
        for (QObject *filho : children())
            if (auto *valor = qobject_cast<TCad_ProdutoGradeValor *>(filho))
                valor->AtualizaValores();
    }
}

void TCad_ProdutoGrade::SetClassificacaoIPI()
{
    const int classificacao = Campo(L("FK_CLASSIFICACAO_FISCAL"))->AsInteger();
    const int n = TClassificacaoFiscalRegras::QuantidadeIPI(this, classificacao);
    if (n > 1) {
        for (;;) {
            const int escolhido = TConsultasProduto::ClassificacaoFiscalIpi(classificacao);
            if (escolhido != 0) {
                Campo(L("FK_CLASSIFICACAO_IPI"))->setAsInteger(escolhido);
                return;
            }
            TNotificador::Aviso(TClassificacaoFiscalRegras::MensagemIPI());
        }
    }
    if (n == 1) {
        const int id = TClassificacaoFiscalRegras::PrimeiroIPI(this, classificacao).toInt();
        if (id == 0)
            TNotificador::Aviso(TClassificacaoFiscalRegras::MensagemIPI());
        else
            Campo(L("FK_CLASSIFICACAO_IPI"))->setAsInteger(id);
    }
}

void TCad_ProdutoGrade::SetClassificacaoSemSimilar()
{
    nx::db::Field *excecao = Campo(L("FK_CLASSIFICACAO_SEM_SIMILAR"));
    const int classificacao = Campo(L("FK_CLASSIFICACAO_FISCAL"))->AsInteger();
    if (!TClassificacaoFiscalRegras::TemSemSimilar(this, classificacao)) {
        excecao->Clear();
        return;
    }
    const int escolhido = TConsultasProduto::ClassificacaoFiscalSemSimilarNasc(classificacao, QStringLiteral("STATUS = 0"));
    if (escolhido == 0)
        excecao->Clear();
    else
        excecao->setAsInteger(escolhido);
}

void TCad_ProdutoGrade::SetClassificacaoCest()
{
    nx::db::Field *codigo = Campo(L("LKP_CEST_COD"));
    const int classificacao = Campo(L("FK_CLASSIFICACAO_FISCAL"))->AsInteger();
    if (Campo(L("TIPO"))->AsInteger() == PrTp_Servico || !TClassificacaoFiscalRegras::TemCEST(this, classificacao)) {
        codigo->Clear();
        return;
    }
    codigo->setAsString(TConsultasProduto::CEST(
        classificacao, Campo(L("ID"))->AsString() + QStringLiteral(" - ") + Campo(L("DESCRICAO"))->AsString()));
}

void TCad_ProdutoGrade::DataSetBeforePost()
{
    if (!TProdutoCampos::RegraAtiva(this))
        return;
    const auto campo = [this](const char *n) { return Campo(L(n)); };
    const auto naoNegativo = [&](const char *pCampo, const char *pMensagem, bool pNuloZero) {
        nx::db::Field *f = campo(pCampo);
        if (pNuloZero && f->IsNull())
            f->setAsInteger(0);
        if (f->AsFloat() < 0)
            TProdutoCampos::Recusar(f, QString::fromUtf8(pMensagem));
    };
    naoNegativo("VALOR_MINIMO_VENDA", "Valor Mínimo de Venda não pode ser negativo !", true);
    naoNegativo("QTDE_MINIMA_VENDA", "Quantidade Mínima de Venda não pode ser negativa !", true);
    naoNegativo("CUBAGEM", "Cubagem não pode ser negativa !", false);
    if (campo("EMBALAGEM_QUANT_ITENS")->IsNull())
        throw TExceptionValidacao(QStringLiteral("Embalagem inválida!"));
    if (campo("STATUS")->AsInteger() == PrSt_Inativo && campo("STATUS_MOBILE")->AsInteger() == PrSt_Ativo)
        campo("STATUS_MOBILE")->setAsInteger(PrSt_Inativo);
    const QString referencia = campo("REFERENCIA")->AsString();
    if (!referencia.trimmed().isEmpty()
        && (TProdutoSQL::Valor(this, QStringLiteral("select first 1 ID from PRODUTO_GRADE where REFERENCIA = :REF and ID <> :ID"),
                               {{L("REF"), referencia}, {L("ID"), campo("ID")->AsInteger()}})
                .isValid()
            || TProdutoSQL::Valor(this, QStringLiteral("select first 1 ID from PRODUTO where REFERENCIA = :REF"),
                                  {{L("REF"), referencia}})
                   .isValid()))
        throw TExceptionValidacao(QStringLiteral("Referencia já cadastrada!"));
    const bool pesoPorGrade = !GSysCfg() || GSysCfg()->Geral()->GradeInserePesoPor == TPrgPs_Grade;
    if (campo("SITE_UTILIZA")->AsString() == QLatin1String("S") && pesoPorGrade && campo("PESO_BRUTO")->AsFloat() <= 0
        && campo("FK_PRODUTO_GRADE_TEMPLATE")->AsInteger() <= 0)
        throw TExceptionValidacao(QStringLiteral("Por favor, informe Peso Bruto maior que zero !"));
    if (TProdutoCampos::Vazio(campo("DESCRICAO")))
        TProdutoCampos::Recusar(campo("DESCRICAO"), QStringLiteral("O campo Descrição não pode estar em branco !"));
    if (campo("VALIDADE_DIAS")->IsNull())
        campo("VALIDADE_DIAS")->setAsInteger(0);
    if (campo("VALIDADE_TIPO")->AsInteger() != 2 && campo("VALIDADE_DIAS")->AsInteger() < 1)
        TProdutoCampos::Recusar(campo("VALIDADE_DIAS"),
                                QStringLiteral("O campo \"Validade Dias\" deve ser maior do que zero quando o tipo\r\n"
                                               "de validade for Garantia ou Validade!"));
    const TSysCfgGeralFiscal *fiscal = GSysCfg() ? GSysCfg()->Geral()->Fiscal() : nullptr;
    if (fiscal && (fiscal->NotaFiscalModeloA1 || fiscal->NotaFiscalModelo55 || fiscal->NotaFiscalConsumidor65)
        && campo("TIPO")->AsInteger() != PrTp_Servico && campo("LKP_CF")->IsNull())
        TProdutoCampos::Recusar(campo("LKP_CF"), QStringLiteral("A Classificação Fiscal não pode estar em branco!"));
    if (campo("IND_ESCALA_TIPO")->AsInteger() == 1 && !campo("IND_ESCALA_TIPO")->IsNull()) {
        const QString cnpj = campo("IND_ESCALA_CNPJ")->AsString().trimmed();
        if (cnpj.isEmpty() || cnpj == kMascaraCNPJVazia || cnpj == QLatin1String(".   .   -"))
            throw TExceptionValidacao(QStringLiteral("Por favor preencha o CNPJ do fabricante!"));
    }
    if (campo("LKP_UNIDADE")->IsNull())
        TProdutoCampos::Recusar(campo("LKP_UNIDADE"), QStringLiteral("Campo unidade não pode estar vazio!"));
    if (DtSet()->State() == nx::db::dsInsert)
        TAnalyticsSender::SendEvento(QStringLiteral("novo_produto_grade"));
}

void TCad_ProdutoGradeItem::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Def().TableName = L("PRODUTO_GRADE_ITEM");
    Def().Generator = L("GEN_PRODUTO_GRADE_ITEM");
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({L("ID")});
    Def().SQL_Select = QStringLiteral("select * from PRODUTO_GRADE_ITEM where ID = :ID");
}
