#include "config/Cfg_Parametro.h"

#include "config/Cfg_ParametroCaptions.h"
#include "config/Cfg_ParametroRegras.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "util/PF_Imagem.h"

#include <QStringList>

namespace {

// One description column of the select: alias, column of the joined table,
// joined table, key column of PARAMETROS.
struct TJuncao {
    const char *Alias;
    const char *Coluna;
    const char *Tabela;
    const char *Chave;
};

const TJuncao Juncoes[] = {
    {"LKP_NOME_EMPRESA", "RAZAO_SOCIAL", "CADASTRO", "FK_EMPRESA"},
    {"LKP_NOME_CLIENTE", "RAZAO_SOCIAL", "CADASTRO", "FK_CLIENTE"},
    {"LKP_TRANSPORTADORA", "RAZAO_SOCIAL", "CADASTRO", "FK_TRANSPORTADORA"},
    {"LKP_TIPO_PEDIDO", "DESCRICAO", "TIPO_PEDIDO", "FK_PDV_TIPO_PEDIDO"},
    {"LKP_TIPO_ORCAMENTO", "DESCRICAO", "TIPO_PEDIDO", "FK_PDV_TIPO_ORCAMENTO"},
    {"LKP_TABELA_PRECO", "DESCRICAO", "TABELA_PRECO", "FK_TABELA_PRECO"},
    {"LKP_NOME_USUARIO", "NOME", "SYS_USUARIO", "FK_USUARIO_OP_AUTO"},
    {"LKP_EMAIL_PADRAO_SUPORTE", "EMAIL", "EMAIL", "FK_EMAIL_PADRAO_SUPORTE"},
    {"LKP_EMAIL_PADRAO", "EMAIL", "EMAIL", "FK_EMAIL_PADRAO"},
    {"LKP_SITE_EMPRESA", "RAZAO_SOCIAL", "CADASTRO", "SITE_FK_EMPRESA"},
    {"LKP_SITE_TIPO_PEDIDO", "DESCRICAO", "TIPO_PEDIDO", "SITE_FK_TIPO_PEDIDO"},
    {"LKP_SITE_TIPO_PEDIDO_ORCAMENTO", "DESCRICAO", "TIPO_PEDIDO", "SITE_FK_TIPO_PEDIDO_ORCAMENTO"},
    {"LKP_PRODUTO", "DESCRICAO", "PRODUTO", "FK_SERVICO_PADRAO"},
    {"LKP_SITE_TABELA_PRECO", "DESCRICAO", "TABELA_PRECO", "SITE_FK_TABELA_PRECO"},
    {"LKP_SITE_CONTA_CORRENTE", "DESCRICAO", "CONTA_CORRENTE", "SITE_FK_CONTA_CORRENTE"},
    {"LKP_FATURA_PRAZO", "DESCRICAO", "FATURA_PRAZO", "FK_FATURA_PRAZO"},
    {"LKP_SERVICO_PADRAO_COVER", "DESCRICAO", "PRODUTO", "FK_SERVICO_PADRAO_COVER"},
    {"LKP_SERVICO_PADRAO_ENTREGA", "DESCRICAO", "PRODUTO", "FK_SERVICO_PADRAO_ENTREGA"},
    {"LKP_TPP_REMESSA_EP", "DESCRICAO", "TIPO_PEDIDO", "FK_TPP_REMESSA_EP"},
    {"LKP_TPP_DEV_SIMB_ET", "DESCRICAO", "TIPO_PEDIDO", "FK_TPP_DEV_SIMB_ET"},
    {"LKP_TPP_DEV_SIMB_EP", "DESCRICAO", "TIPO_PEDIDO", "FK_TPP_DEV_SIMB_EP"},
    {"LKP_TPP_VENDA_EP", "DESCRICAO", "TIPO_PEDIDO", "FK_TPP_VENDA_EP"},
    {"LKP_TPP_DEV_REAL_ET", "DESCRICAO", "TIPO_PEDIDO", "FK_TPP_DEV_REAL_ET"},
    {"LKP_TPP_DEV_REAL_EP", "DESCRICAO", "TIPO_PEDIDO", "FK_TPP_DEV_REAL_EP"},
    {"LKP_CMDT_TPP_REMESSA_EP", "DESCRICAO", "TIPO_PEDIDO", "FK_CMDT_TPP_REMESSA_EP"},
    {"LKP_CMDT_TPP_DEV_SIMB_ET", "DESCRICAO", "TIPO_PEDIDO", "FK_CMDT_TPP_DEV_SIMB_ET"},
    {"LKP_CMDT_TPP_DEV_SIMB_EP", "DESCRICAO", "TIPO_PEDIDO", "FK_CMDT_TPP_DEV_SIMB_EP"},
    {"LKP_CMDT_TPP_VENDA_EP", "DESCRICAO", "TIPO_PEDIDO", "FK_CMDT_TPP_VENDA_EP"},
    {"LKP_TPP_ENCOMENDA", "DESCRICAO", "TIPO_PEDIDO", "FK_TIPO_PEDIDO_ENCOMENDA"},
    {"LKP_TPP_ENCOMENDA_VENDA", "DESCRICAO", "TIPO_PEDIDO", "FK_TIPO_PEDIDO_ENCOMENDA_VENDA"},
    {"LKP_TPPG_ENCOMENDA", "DESCRICAO", "TIPO_PAGAMENTO", "FK_TIPO_PAGAMENTO_ENCOMENDA"},
    {"LKP_SITE_ECOMMERCE", "DESCRICAO", "CADASTRO_SITE_ECOMMERCE", "FK_CADASTRO_SITE_ECOMMERCE"},
    {"LKP_OS_FK_TIPO_PEDIDO", "DESCRICAO", "TIPO_PEDIDO", "OS_FK_TIPO_PEDIDO"},
    {"LKP_OS_SITUACAO_ABERTO", "DESCRICAO", "OS_SITUACAO", "OS_FK_OS_SITUACAO_ABERTO"},
    {"LKP_OS_SITUACAO_FINALIZADO", "DESCRICAO", "OS_SITUACAO", "OS_FK_OS_SITUACAO_FINALIZADO"},
    {"LKP_OS_SITUACAO_CANCELADO", "DESCRICAO", "OS_SITUACAO", "OS_FK_OS_SITUACAO_CANCELADO"},
    {"LKP_OS_SITUACAO_ABANDONADO", "DESCRICAO", "OS_SITUACAO", "OS_FK_OS_SITUACAO_ABANDONADO"},
    {"LKP_OS_ANALISE_REALIZADA", "DESCRICAO", "OS_SITUACAO", "OS_FK_OS_ANALISE_REALIZADA"},
    {"LKP_OS_SERVICO_REALIZADO", "DESCRICAO", "OS_SITUACAO", "OS_FK_OS_SERVICO_REALIZADO"},
    {"LKP_OS_SERVICO_APROVADO", "DESCRICAO", "OS_SITUACAO", "OS_FK_OS_SERVICO_APROVADO"},
    {"LKP_TABELA_PRECO_FLEX", "DESCRICAO", "TABELA_PRECO", "FK_TABELA_PRECO_FLEX"},
    {"LKP_CERTIFICADORA", "RAZAO_SOCIAL", "CADASTRO", "FK_CERTIFICADORA_BONIFICACAO"},
    {"LKP_CENTRO_CUSTO", "NOME", "CAD_CONTAS_ITEM", "FK_CENTRO_CUSTO_BONIFICACAO"},
    {"LKP_BONIFICACAO_PRAZOPAGTO", "DESCRICAO", "FATURA_PRAZO", "FK_FATURA_PRAZO_BONIFICACAO"},
    {"LKP_CONTA_CORRENTE_BONIFICACAO", "DESCRICAO", "CONTA_CORRENTE", "FK_CONTA_CORRENTE_BONIFICACAO"},
    {"LKP_SituacaoInicio", "DESCRICAO", "PEDIDO_SITUACAO", "FK_CONFPED_SITUACAO_INICIO"},
    {"LKP_SituacaoSucesso", "DESCRICAO", "PEDIDO_SITUACAO", "FK_CONFPED_SITUACAO_SUCESSO"},
    {"LKP_SituacaoErro", "DESCRICAO", "PEDIDO_SITUACAO", "FK_CONFPED_SITUACAO_ERRO"},
};

// The order types a flow may use: printed invoice or not, stock out ('S')
// or in ('E'), of one type.
QString tipoPedido(char pImprime, char pEntradaSaida, int pTipo)
{
    return QStringLiteral("(NOTA_FISCAL_IMPRIME = '%1') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = '%2') "
                          "and (TIPO = %3) ")
        .arg(QLatin1Char(pImprime))
        .arg(QLatin1Char(pEntradaSaida))
        .arg(pTipo);
}

QString encomenda(int pTipo) { return QStringLiteral("(ESTOQUE_ENTRADA_SAIDA = 'S') and (TIPO = %1) ").arg(pTipo); }

// TTipoPedidoTipo ordinals of the flows.
enum : int {
    TpPed_Venda = 0,
    TpPed_Orcamento = 8,
    TpPed_RemessaConsignacao = 23,
    TpPed_DevolucaoConsignacao = 24,
    TpPed_DevolucaoSimbolica = 25,
    TpPed_Encomenda = 26,
    TpPed_Comodato = 28,
    TpPed_DevolucaoComodato = 29,
};

struct TLookupParametro {
    const char *Chave;
    const char *Tabela;
    const char *Coluna;
    const char *Resultado;
    int Tamanho;
    TTipoLookup Tipo;
    QString Condicao;
};

const std::vector<TLookupParametro> &Lookups()
{
    static const std::vector<TLookupParametro> l = [] {
        const QString tipoPedidoVenda = QStringLiteral("(TIPO in (0,8))");
        const QString produtosRevenda = QStringLiteral("(TIPO in (0,13,12,14))");
        const QString tabelaAtiva = QStringLiteral("(status = 0)");
        std::vector<TLookupParametro> v = {
            {"FK_CONFPED_SITUACAO_INICIO", "PEDIDO_SITUACAO", "DESCRICAO", "LKP_SituacaoInicio", 40, TpLk_Generico, {}},
            {"FK_CONFPED_SITUACAO_SUCESSO", "PEDIDO_SITUACAO", "DESCRICAO", "LKP_SituacaoSucesso", 40, TpLk_Generico, {}},
            {"FK_CONFPED_SITUACAO_ERRO", "PEDIDO_SITUACAO", "DESCRICAO", "LKP_SituacaoErro", 40, TpLk_Generico, {}},
            {"FK_EMPRESA", "CADASTRO", "RAZAO_SOCIAL", "LKP_NOME_EMPRESA", 80, TpLk_Empresa,
             QStringLiteral("CHK_EMPRESA = 'S' AND (STATUS = %1)").arg(1)},
            {"FK_CLIENTE", "CADASTRO", "RAZAO_SOCIAL", "LKP_NOME_CLIENTE", 80, TpLk_Cliente, {}},
            {"FK_TRANSPORTADORA", "CADASTRO", "RAZAO_SOCIAL", "LKP_TRANSPORTADORA", 80, TpLk_Transportadora,
             QStringLiteral("CHK_TRANSPORTADORA = 'S' ")},
            {"FK_CADASTRO_SITE_ECOMMERCE", "CADASTRO_SITE_ECOMMERCE", "DESCRICAO", "LKP_SITE_ECOMMERCE", 80,
             TpLk_Generico, {}},
            {"FK_PDV_TIPO_PEDIDO", "TIPO_PEDIDO", "DESCRICAO", "LKP_TIPO_PEDIDO", 50, TpLk_Generico, tipoPedidoVenda},
            {"FK_PDV_TIPO_ORCAMENTO", "TIPO_PEDIDO", "DESCRICAO", "LKP_TIPO_ORCAMENTO", 50, TpLk_Generico,
             QStringLiteral("(TIPO = %1)").arg(TpPed_Orcamento)},
            {"FK_USUARIO_OP_AUTO", "SYS_USUARIO", "NOME", "LKP_NOME_USUARIO", 50, TpLk_Generico, {}},
            {"FK_EMAIL_PADRAO_SUPORTE", "EMAIL", "EMAIL", "LKP_EMAIL_PADRAO_SUPORTE", 90, TpLk_Generico, {}},
            {"FK_EMAIL_PADRAO", "EMAIL", "EMAIL", "LKP_EMAIL_PADRAO", 90, TpLk_Generico, {}},
            {"SITE_FK_EMPRESA", "CADASTRO", "RAZAO_SOCIAL", "LKP_SITE_EMPRESA", 80, TpLk_Empresa, {}},
            {"SITE_FK_TIPO_PEDIDO", "TIPO_PEDIDO", "DESCRICAO", "LKP_SITE_TIPO_PEDIDO", 50, TpLk_Generico, {}},
            {"SITE_FK_TIPO_PEDIDO_ORCAMENTO", "TIPO_PEDIDO", "DESCRICAO", "LKP_SITE_TIPO_PEDIDO_ORCAMENTO", 50,
             TpLk_Generico, {}},
            {"SITE_FK_TABELA_PRECO", "TABELA_PRECO", "DESCRICAO", "LKP_SITE_TABELA_PRECO", 50, TpLk_Generico, {}},
            {"SITE_FK_CONTA_CORRENTE", "CONTA_CORRENTE", "DESCRICAO", "LKP_SITE_CONTA_CORRENTE", 50, TpLk_Generico, {}},
            {"FK_SERVICO_PADRAO", "PRODUTO", "DESCRICAO", "LKP_PRODUTO", 80, TpLk_Generico, produtosRevenda},
            {"FK_SERVICO_PADRAO_COVER", "PRODUTO", "DESCRICAO", "LKP_SERVICO_PADRAO_COVER", 80, TpLk_Generico,
             produtosRevenda},
            {"FK_SERVICO_PADRAO_ENTREGA", "PRODUTO", "DESCRICAO", "LKP_SERVICO_PADRAO_ENTREGA", 80, TpLk_Generico,
             produtosRevenda},
            {"FK_TABELA_PRECO", "TABELA_PRECO", "DESCRICAO", "LKP_TABELA_PRECO", 50, TpLk_Generico, tabelaAtiva},
            {"FK_TABELA_PRECO_FLEX", "TABELA_PRECO", "DESCRICAO", "LKP_TABELA_PRECO_FLEX", 50, TpLk_Generico,
             tabelaAtiva},
            {"FK_FATURA_PRAZO", "FATURA_PRAZO", "DESCRICAO", "LKP_FATURA_PRAZO", 30, TpLk_Generico,
             QStringLiteral("(STATUS = 0 AND TIPO_CONTA in (0,2))")},
            {"FK_TPP_REMESSA_EP", "TIPO_PEDIDO", "DESCRICAO", "LKP_TPP_REMESSA_EP", 50, TpLk_Generico,
             tipoPedido('S', 'S', TpPed_RemessaConsignacao)},
            {"FK_TPP_DEV_SIMB_ET", "TIPO_PEDIDO", "DESCRICAO", "LKP_TPP_DEV_SIMB_ET", 50, TpLk_Generico,
             tipoPedido('N', 'E', TpPed_DevolucaoSimbolica)},
            {"FK_TPP_DEV_SIMB_EP", "TIPO_PEDIDO", "DESCRICAO", "LKP_TPP_DEV_SIMB_EP", 50, TpLk_Generico,
             tipoPedido('S', 'E', TpPed_DevolucaoSimbolica)},
            {"FK_TPP_VENDA_EP", "TIPO_PEDIDO", "DESCRICAO", "LKP_TPP_VENDA_EP", 50, TpLk_Generico,
             tipoPedido('S', 'S', TpPed_Venda)},
            {"FK_CMDT_TPP_REMESSA_EP", "TIPO_PEDIDO", "DESCRICAO", "LKP_CMDT_TPP_REMESSA_EP", 50, TpLk_Generico,
             tipoPedido('S', 'S', TpPed_Comodato)},
            {"FK_CMDT_TPP_DEV_SIMB_ET", "TIPO_PEDIDO", "DESCRICAO", "LKP_CMDT_TPP_DEV_SIMB_ET", 50, TpLk_Generico,
             tipoPedido('N', 'E', TpPed_DevolucaoComodato)},
            {"FK_CMDT_TPP_DEV_SIMB_EP", "TIPO_PEDIDO", "DESCRICAO", "LKP_CMDT_TPP_DEV_SIMB_EP", 50, TpLk_Generico,
             tipoPedido('S', 'E', TpPed_DevolucaoComodato)},
            {"FK_CMDT_TPP_VENDA_EP", "TIPO_PEDIDO", "DESCRICAO", "LKP_CMDT_TPP_VENDA_EP", 50, TpLk_Generico,
             tipoPedido('S', 'S', TpPed_Venda)},
            {"FK_TPP_DEV_REAL_ET", "TIPO_PEDIDO", "DESCRICAO", "LKP_TPP_DEV_REAL_ET", 50, TpLk_Generico,
             tipoPedido('N', 'E', TpPed_DevolucaoConsignacao)},
            {"FK_TPP_DEV_REAL_EP", "TIPO_PEDIDO", "DESCRICAO", "LKP_TPP_DEV_REAL_EP", 50, TpLk_Generico,
             tipoPedido('S', 'E', TpPed_DevolucaoConsignacao)},
            {"FK_TIPO_PEDIDO_ENCOMENDA", "TIPO_PEDIDO", "DESCRICAO", "LKP_TPP_ENCOMENDA", 50, TpLk_Generico,
             encomenda(TpPed_Encomenda)},
            {"FK_TIPO_PEDIDO_ENCOMENDA_VENDA", "TIPO_PEDIDO", "DESCRICAO", "LKP_TPP_ENCOMENDA_VENDA", 50,
             TpLk_Generico, encomenda(TpPed_Venda)},
            {"FK_TIPO_PAGAMENTO_ENCOMENDA", "TIPO_PAGAMENTO", "DESCRICAO", "LKP_TPPG_ENCOMENDA", 50, TpLk_Generico,
             QStringLiteral("(TIPO = 18)")},
            {"OS_FK_TIPO_PEDIDO", "TIPO_PEDIDO", "DESCRICAO", "LKP_OS_FK_TIPO_PEDIDO", 50, TpLk_Generico,
             QStringLiteral("(TIPO = 0)")},
            {"FK_CERTIFICADORA_BONIFICACAO", "CADASTRO", "RAZAO_SOCIAL", "LKP_CERTIFICADORA", 80, TpLk_Fornecedor, {}},
            {"FK_CENTRO_CUSTO_BONIFICACAO", "CAD_CONTAS_ITEM", "NOME", "LKP_CENTRO_CUSTO", 30, TpLk_Generico, {}},
            {"FK_FATURA_PRAZO_BONIFICACAO", "FATURA_PRAZO", "DESCRICAO", "LKP_BONIFICACAO_PRAZOPAGTO", 80,
             TpLk_Generico, {}},
            {"FK_CONTA_CORRENTE_BONIFICACAO", "CONTA_CORRENTE", "DESCRICAO", "LKP_CONTA_CORRENTE_BONIFICACAO", 80,
             TpLk_Generico, {}},
        };
        const std::pair<const char *, const char *> situacoes[] = {
            {"OS_FK_OS_SITUACAO_ABERTO", "LKP_OS_SITUACAO_ABERTO"},
            {"OS_FK_OS_SITUACAO_FINALIZADO", "LKP_OS_SITUACAO_FINALIZADO"},
            {"OS_FK_OS_SITUACAO_CANCELADO", "LKP_OS_SITUACAO_CANCELADO"},
            {"OS_FK_OS_SITUACAO_ABANDONADO", "LKP_OS_SITUACAO_ABANDONADO"},
        };
        int status = 0;
        for (const auto &[chave, resultado] : situacoes)
            v.push_back({chave, "OS_SITUACAO", "DESCRICAO", resultado, 80, TpLk_Generico,
                         QStringLiteral("(OS_STATUS = %1)").arg(status++)});
        for (const auto &[chave, resultado] :
             {std::pair{"OS_FK_OS_ANALISE_REALIZADA", "LKP_OS_ANALISE_REALIZADA"},
              std::pair{"OS_FK_OS_SERVICO_APROVADO", "LKP_OS_SERVICO_APROVADO"},
              std::pair{"OS_FK_OS_SERVICO_REALIZADO", "LKP_OS_SERVICO_REALIZADO"}})
            v.push_back({chave, "OS_SITUACAO", "DESCRICAO", resultado, 80, TpLk_Generico,
                         QStringLiteral("(OS_STATUS = 0)")});
        return v;
    }();
    return l;
}

QString L(const char *pTexto) { return QString::fromLatin1(pTexto); }

} // namespace

QString TCfg_Parametro::SQLSelect()
{
    QStringList colunas{QStringLiteral("PAR.*")};
    QStringList juncoes;
    int n = 0;
    for (const TJuncao &j : Juncoes) {
        const QString apelido = QStringLiteral("J%1").arg(++n);
        colunas << QStringLiteral("%1.%2 as %3").arg(apelido, L(j.Coluna), L(j.Alias));
        juncoes << QStringLiteral("left join %1 %2 on (%2.ID = PAR.%3)").arg(L(j.Tabela), apelido, L(j.Chave));
    }
    colunas << QStringLiteral("PAR.FK_CADASTRO_SITE_ECOMMERCE as FK_CADASTRO_SITE_ECOMMERCE");
    return QStringLiteral("select\r  ") + colunas.join(QStringLiteral("\r ,")) + QStringLiteral("\rfrom PARAMETROS PAR\r")
           + juncoes.join(QLatin1Char('\r')) + QStringLiteral("\rwhere PAR.ID = :ID");
}

void TCfg_Parametro::CreateBefore()
{
    Def().TableName = QStringLiteral("PARAMETROS");
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().SQL_Select = SQLSelect();
    for (const TLookupParametro &l : Lookups())
        AdicionaLookup(L(l.Tabela), QStringLiteral("ID"), L(l.Coluna), L(l.Chave), QString::fromLatin1(l.Resultado),
                       nx::db::ftString, l.Tamanho, l.Condicao, false, l.Tipo);
    TBaseSistema::CreateBefore();
}

void TCfg_Parametro::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    DtSet()->OnBeforeCreateFields = [](nx::db::DataSet *pDs) {
        for (const auto &c : TCfg_ParametroRegras::CamposCodigoBarra)
            for (const char *nome : {c.Inicio, c.Fim})
                pDs->FieldDefs().Add(L(nome), nx::db::ftInteger);
    };
}

void TCfg_Parametro::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *ds = DtSet();
    ds->OnNewRecord = [](nx::db::DataSet *pDs) {
        for (const auto &[coluna, valor] : TCfg_ParametroCaptions::ValoresNovoRegistro())
            if (nx::db::Field *f = pDs->FindField(coluna))
                f->setAsVariant(valor);
    };
    ds->BeforePost = [ds](nx::db::DataSet *) { TCfg_ParametroRegras::BeforePost(*ds); };
    for (const char *nome : TCfg_ParametroRegras::CamposComRegraDeAlteracao)
        ds->FieldByName(L(nome))->OnChange = [this](nx::db::Field *f) { FieldChange(f); };
    for (int i = 0; i < ds->FieldCount(); ++i) {
        nx::db::Field *f = ds->Fields(i);
        if (!TCfg_ParametroCaptions::Coluna(f->FieldName()))
            continue;
        f->OnGetText = [](nx::db::Field *pSender, QString &pTexto, bool) {
            pTexto = TCfg_ParametroCaptions::GetText(pSender->FieldName(), pSender->AsVariant());
        };
        f->OnSetText = [](nx::db::Field *pSender, const QString &pTexto) {
            const QVariant valor = TCfg_ParametroCaptions::SetText(pSender->FieldName(), pTexto, pSender->AsVariant());
            if (valor.isNull())
                pSender->Clear();
            else
                pSender->setAsVariant(valor);
        };
    }
}

void TCfg_Parametro::FieldChange(nx::db::Field *Sender)
{
    TAbsDtSet *ds = DtSet();
    TCfg_ParametroRegras::FieldChange(*ds, Sender, [ds](nx::db::Field *f) { ds->FieldOnChangeDefault(f); });
}

void TCfg_Parametro::SendToDB() { TBaseSistema::SendToDB(); }

QString TCfg_Parametro::VerificarProduto() { return TCfg_ParametroRegras::VerificarProduto(); }

void TCfg_Parametro::LimparDepartamentos() { TCfg_ParametroRegras::LimparDepartamentos(); }

void TCfg_Parametro::CarregaImagemLogo(const QString &pPath) { CarregaImagem(pPath, QStringLiteral("LOGO")); }

void TCfg_Parametro::CarregaImagem(const QString &pPath, const QString &pField)
{
    TPF_Imagem::ImageSaveToDBCompressed(pPath, Campo(pField));
}

void TCfg_Parametro::CarregaImagemPrefeitura(const QString &pPath)
{
    CarregaImagemJPEG(pPath, QStringLiteral("LOGO_NFSE"));
}

void TCfg_Parametro::CarregaImagemBanner(const QString &pPath)
{
    CarregaImagemJPEG(pPath, QStringLiteral("LOGO_BANNER"));
}

void TCfg_Parametro::CarregaImagemJPEG(const QString &pPath, const QString &pField)
{
    TPF_Imagem::JPEGSaveToDB(pPath, Campo(pField));
}
