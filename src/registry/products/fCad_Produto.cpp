#include "registry/products/fCad_Produto.h"

#include "common/TipoComumCadastro.h"
#include "data/AbsQuery.h"
#include "registry/products/Cad_Produto.h"
#include "registry/products/Cad_CodigoBeneficio.h"
#include "registry/products/Cad_ProdutoCodigoBarra.h"
#include "registry/products/Cad_ProdutoAdicional.h"
#include "registry/products/Cad_ProdutoConversao.h"
#include "registry/products/Cad_ProdutoFornecedor.h"
#include "registry/products/Cad_ProdutoFiscal.h"
#include "registry/products/Cad_ProdutoPreco.h"
#include "registry/products/Cad_ProdutoRTC.h"
#include "registry/products/Cad_ProdutoComissao.h"
#include "registry/products/Cad_ProdutoImagem.h"
#include "registry/products/Cad_ProdutoInfoAdicionais.h"
#include "registry/products/Frm_CadastroFiscal.h"
#include "registry/products/Frm_ProdutoExtras.h"
#include "registry/products/ProdutoComum.h"
#include "shell/forms/ExtensoesPrograma.h"
#include "shell/forms/RegistroFormularios.h"
#include "ui/PF_Interface.h"

#include <QVBoxLayout>

namespace {

QString L(const char *p) { return QLatin1String(p); }

// Combo texts of a coded column, as the table wants them.
const char *itens(const QStringList &pTextos) { return TProdutoTextos::Itens(pTextos); }

constexpr TPaginaFormulario Paginas[] = {
    {"Tbs_Principal", "Principal", 2}, {"Tbs_Precos", "Preços", 1},       {"Tbs_CodigosBarra", "Códigos de Barras", 1},
    {"Tbs_Conversoes", "Conversões", 1}, {"Tbs_Fiscal", "Fiscal", 1}, {"Tbs_Fornecedores", "Fornecedores", 1},
    {"Tbs_Guarnicoes", "Guarnições", 1}, {"Tbs_Imagens", "Imagens", 1}, {"Tbs_Ecommerce", "eNolvex", 2},
    {"Tbs_Comissao", "Comissão", 1},     {"Tbs_Videos", "Vídeos", 1},
};

constexpr TFiltroPesquisa Filtros[] = {
    {"Codigo", "Código", TpFlt_Numero},
    {"Descricao", "Descrição"},
    {"CodigoBarra", "Código de Barras"},
};

constexpr TColunaGrade Colunas[] = {
    {"ID", "Código", 70}, {"REFERENCIA", "Referência", 100}, {"DESCRICAO", "Descrição", 300}, {"SIGLA", "Un.", 50},
};

constexpr TColunaGrade ColunasPrecos[] = {
    {"LKP_TABELA", "Tabela", 200}, {"VALOR", "Valor", 100}, {"LUCRO", "Lucro %", 80}, {"TOTAL_IMPOSTO", "Impostos", 90},
};
constexpr TColunaGrade ColunasBarras[] = {{"CODIGO_BARRA", "Código de Barras", 200}, {"STATUS", "Situação", 160}};
constexpr TColunaGrade ColunasConversoes[] = {
    {"LKP_PRODUTO_UNIDADE", "Unidade", 80}, {"OPERACAO", "Tipo", 50}, {"FATOR", "Fator", 90}};
constexpr TColunaGrade ColunasFornecedores[] = {
    {"LKP_FORNECEDOR", "Fornecedor", 200},   {"PRINCIPAL", "Principal", 60},     {"NRO_FABRICANTE", "Nro. Fabricante", 100},
    {"VALOR_BRUTO", "Valor Bruto", 90},       {"DESCONTO_PERCENTUAL_1", "Desc. 1 %", 70},
    {"DESCONTO_PERCENTUAL_2", "Desc. 2 %", 70}, {"ACRESCIMO_PERCENTUAL", "Acrésc. %", 70}, {"IPI_PERCENTUAL", "IPI %", 60},
    {"IPI_VALOR", "IPI", 70},                 {"ICMS_ST_UNITARIO", "ICMS ST", 70}, {"FCP_ST_VALOR", "FCP ST", 70},
    {"FRETE", "Frete", 70},                   {"SEGURO", "Seguro", 70},           {"PRECO_COMPRA", "Preço de Compra", 100},
    {"NRO_FCI", "Nro. FCI", 260},
};
constexpr TColunaGrade ColunasGuarnicoes[] = {
    {"LKP_DESCRICAO_GUARNICAO", "Guarnição/Adicional", 260}, {"TIPO", "Tipo", 120}, {"VALOR", "Valor", 90}};
constexpr TColunaGrade ColunasImagens[] = {
    {"PRINCIPAL", "Principal", 70}, {"FOTO_EXTENSAO", "Formato", 70}, {"DATA_HORA", "Carregada em", 140}};
constexpr TColunaGrade ColunasComissao[] = {{"VALOR", "Até o valor", 120}, {"PERCENTUAL", "Comissão %", 90}};
constexpr TColunaGrade ColunasVideos[] = {{"DESCRICAO", "Descrição", 260}, {"LINK", "Link", 260}};
constexpr TCampoFormulario CamposEcommerce[] = {
    {.Campo = "DESCRICAO_ENOLVEX", .Rotulo = "Descrição na loja", .Pagina = 8, .Extensao = 2},
    {.Campo = "COMPRIMENTO", .Rotulo = "Comprimento", .Pagina = 8},
    {.Campo = "LARGURA", .Rotulo = "Largura", .Pagina = 8},
    {.Campo = "ALTURA", .Rotulo = "Altura", .Pagina = 8},
    {.Campo = "QUANTIDADE_MINIMA", .Rotulo = "Quantidade mínima", .Pagina = 8},
    {.Campo = "COMP_PROGRESSIVA", .Rotulo = "Comprimento progressivo", .Pagina = 8},
    {.Campo = "LARG_PROGRESSIVA", .Rotulo = "Largura progressiva", .Pagina = 8},
    {.Campo = "ALT_PROGRESSIVA", .Rotulo = "Altura progressiva", .Pagina = 8},
    {.Campo = "CODIGO_BARRA", .Rotulo = "GTIN/EAN/UPC", .Pagina = 8},
    {.Campo = "FATOR_SUB_SALDO_FIN_ECOMMERCE", .Rotulo = "Fator saldo loja", .Pagina = 8},
    {.Campo = "FATOR_SUB_SALDO_FIN_MARKETPLACE", .Rotulo = "Fator saldo marketplace", .Pagina = 8},
    {.Campo = "URL_AMIGAVEL", .Rotulo = "URL amigável", .Pagina = 8},
    {.Campo = "LIST_IN_FEEDS", .Rotulo = "Listar nos feeds", .Tipo = TpCmp_Check, .Pagina = 8},
    {.Campo = "META_DESCRICAO", .Rotulo = "Meta descrição", .Tipo = TpCmp_Memo, .Pagina = 8, .Extensao = 2},
    {.Campo = "META_PALAVRA_CHAVE", .Rotulo = "Meta palavras-chave", .Tipo = TpCmp_Memo, .Pagina = 8, .Extensao = 2},
    {.Campo = "DESCRICAO_COMPLETA", .Rotulo = "Descrição completa (HTML)", .Tipo = TpCmp_Memo, .Pagina = 8, .Extensao = 2},
};

const TCampoFormulario *campos(std::size_t &pQuantidade)
{
    static const TCampoFormulario c[] = {
        {.Campo = "ID", .Rotulo = "Código", .SomenteLeitura = true},
        {.Campo = "REFERENCIA", .Rotulo = "Referência"},
        {.Campo = "DESCRICAO", .Rotulo = "Descrição", .Extensao = 2},
        {.Campo = "TIPO", .Rotulo = "Tipo", .Tipo = TpCmp_Combo, .Itens = itens(CaptionProdutoTipo)},
        {.Campo = "STATUS", .Rotulo = "Situação", .Tipo = TpCmp_Combo, .Itens = itens(TProdutoTextos::Status())},
        {.Campo = "LKP_UNIDADE", .Rotulo = "Unidade"},
        {.Campo = "LKP_UNIDADE_2", .Rotulo = "Segunda Unidade"},
        {.Campo = "LKP_CF", .Rotulo = "Class. Fiscal (NCM)"},
        {.Campo = "LKP_CLASS_IPI_DESC", .Rotulo = "Classe IPI", .Tipo = TpCmp_Rotulo},
        {.Campo = "LKP_CEST_COD", .Rotulo = "CEST"},
        {.Campo = "CUSTO", .Rotulo = "Último valor de compra"},
        {.Campo = "PESO_BRUTO", .Rotulo = "Peso Bruto"},
        {.Campo = "PESO_LIQUIDO", .Rotulo = "Peso Líquido"},
        {.Campo = "UTILIZA_BALANCA_PESO", .Rotulo = "Vendido na balança", .Tipo = TpCmp_Check},
        {.Campo = "CODIGO_PESO", .Rotulo = "Código Balança", .SomenteLeitura = true},
        {.Campo = "VALIDADE_TIPO", .Rotulo = "Validade", .Tipo = TpCmp_Combo, .Itens = itens(TProdutoTextos::ValidadeTipo())},
        {.Campo = "VALIDADE_DIAS", .Rotulo = "Dias"},
        {.Campo = "OBSERVACAO", .Rotulo = "Observação", .Tipo = TpCmp_Memo, .Extensao = 2},
    };
    pQuantidade = std::size(c);
    return c;
}

bool registrar()
{
    TExtensoesPrograma::Ligacao("TRegistroFormularios::TfCad_Produto",
                                [] { TRegistroFormularios::Registrar(&TfCad_Produto::staticMetaObject); });
    return TExtensoesPrograma::ItemMenu({L("Cadastros"), QStringLiteral("Produtos"), L("MnIt_CadProduto"), [] {
                                             TPF_Interface::ShowForm(
                                                 TRegistroFormularios::Variavel(&TfCad_Produto::staticMetaObject),
                                                 &TfCad_Produto::staticMetaObject);
                                         }});
}

const bool registrado = registrar();

} // namespace

// ---------------------------------------------------------------- search

QString TCns_ProdutoCadastro::RetornaSQL()
{
    const QString filtro = RetornaFiltro();
    return QStringLiteral("select PR.ID, PR.REFERENCIA, PR.DESCRICAO, UN.SIGLA from PRODUTO PR "
                          "left join PRODUTO_UNIDADE UN on UN.ID = PR.FK_PRODUTO_UNIDADE")
         + (filtro.isEmpty() ? QString() : QStringLiteral(" where ") + filtro) + QStringLiteral(" order by PR.DESCRICAO, PR.ID");
}

QString TCns_ProdutoCadastro::RetornaFiltro()
{
    QStringList condicoes;
    if (ID > 0)
        condicoes << QStringLiteral("PR.ID = :ID");
    if (!Descricao.isEmpty())
        condicoes << QStringLiteral("upper(PR.DESCRICAO) like :DESCRICAO");
    if (!CodigoBarra.isEmpty())
        condicoes << QStringLiteral("exists (select 1 from PRODUTO_CODIGO_BARRA CB where CB.FK_PRODUTO = PR.ID and "
                                    "CB.CODIGO_BARRA = :CODIGO_BARRA)");
    QStringList palavras;
    for (int i = 0; i < Chaves.size(); ++i)
        palavras << QStringLiteral("upper(PR.DESCRICAO || ' ' || coalesce(PR.REFERENCIA, '')) like :CHAVE%1").arg(i);
    if (!palavras.isEmpty())
        condicoes << QLatin1Char('(') + palavras.join(QStringLiteral(" and ")) + QLatin1Char(')');
    return condicoes.join(QStringLiteral(" and "));
}

void TCns_ProdutoCadastro::AtribuirParametros(TAbsQuery &pQuery)
{
    const auto contem = [](const QString &pTexto) { return QLatin1Char('%') + pTexto.toUpper() + QLatin1Char('%'); };
    if (ID > 0)
        pQuery.ParamByName(L("ID")).AsInteger = ID;
    if (!Descricao.isEmpty())
        pQuery.ParamByName(L("DESCRICAO")).AsString = contem(Descricao);
    if (!CodigoBarra.isEmpty())
        pQuery.ParamByName(L("CODIGO_BARRA")).AsString = CodigoBarra;
    for (int i = 0; i < Chaves.size(); ++i)
        pQuery.ParamByName(QStringLiteral("CHAVE%1").arg(i)).AsString = contem(Chaves[i]);
}

void TCns_ProdutoCadastro::LimpaFiltro()
{
    ID = 0;
    Descricao.clear();
    CodigoBarra.clear();
    Chaves.clear();
}

// ---------------------------------------------------------------- screen

TfCad_Produto::TfCad_Produto(QWidget *pPai) : TfCad_Base(pPai)
{
    setObjectName(QStringLiteral("fCad_Produto"));
    setCaption(QStringLiteral("Cadastro de Produto"));
    resize(900, 600);
    FProduto = make<TCad_Produto>(this);
    DefinirCadastro(FProduto);
    FPrecos = make<TCad_ProdutoPreco>(FProduto);
    auto *barras = make<TCad_ProdutoCodigoBarra>(FProduto);
    auto *conversoes = make<TCad_ProdutoConversao>(FProduto);
    FFiscal = make<TCad_ProdutoFiscal>(FProduto);
    auto *beneficios = make<TCad_CodigoBeneficio>(FFiscal);
    FFiscal->ValidaCodigoBeneficio = [beneficios](int pFiscalId) { beneficios->Validar(pFiscalId); };
    FRTC = make<TCad_ProdutoRTC>(FProduto);
    FConsulta = make<TCns_ProdutoCadastro>(this);
    DefinirPesquisa(FConsulta, Filtros, Colunas);
    std::size_t n = 0;
    const TCampoFormulario *c = campos(n);
    MontarPaginas(Paginas, std::span<const TCampoFormulario>(c, n));
    AdicionarDetalhe(1, FPrecos, ColunasPrecos, QStringLiteral("Grd_Precos"));
    AdicionarDetalhe(2, barras, ColunasBarras, QStringLiteral("Grd_CodigosBarra"));
    AdicionarDetalhe(3, conversoes, ColunasConversoes, QStringLiteral("Grd_Conversoes"));
    AdicionarDetalhe(5, make<TCad_ProdutoFornecedor>(FProduto), ColunasFornecedores, QStringLiteral("Grd_Fornecedores"));
    AdicionarDetalhe(6, make<TCad_Guarnicao>(FProduto), ColunasGuarnicoes, QStringLiteral("Grd_Guarnicoes"));
    Frm_CadastroFiscal = new TFrm_CadastroFiscal(Pagina(4));
    Frm_CadastroFiscal->SetFields(FFiscal, FRTC, beneficios);
    qobject_cast<QBoxLayout *>(Pagina(4)->layout())->addWidget(Frm_CadastroFiscal);
    Frm_CadastroFiscal->HabilitaForm(false);

    FImagens = make<TCad_ProdutoImage>(FProduto);
    AdicionarDetalhe(7, FImagens, ColunasImagens, QStringLiteral("Grd_Imagens"));
    Frm_ProdutoImagens = new TFrm_ProdutoImagens(FImagens, Pagina(7));
    qobject_cast<QBoxLayout *>(Pagina(7)->layout())->addWidget(Frm_ProdutoImagens);
    RegistrarControleEdicao(Frm_ProdutoImagens);
    FInfoAdicionais = make<TCad_ProdutoInfoAdicionais>(FProduto);
    MontarCampos(CamposEcommerce, FInfoAdicionais->DataSource());
    FComissao = make<TCad_ProdutoComissao>(FProduto);
    AdicionarDetalhe(9, FComissao, ColunasComissao, QStringLiteral("Grd_Comissao"));
    AdicionarDetalhe(10, make<TCad_ProdutoVideo>(FProduto), ColunasVideos, QStringLiteral("Grd_Videos"));
    Frm_ProdutoConsultas = new TFrm_ProdutoConsultas(
        [this] { return NaPesquisa() ? 0 : FProduto->Campo(QStringLiteral("ID"))->AsInteger(); }, Pagina(0));
    qobject_cast<QBoxLayout *>(Pagina(0)->layout())->addWidget(Frm_ProdutoConsultas);
}

void TfCad_Produto::CompletarDetalhes()
{
    FPrecos->LoadDefault();
    FFiscal->LoadsDefault();
    FRTC->LoadDefault();
    FComissao->LoadDefault();
    if (FInfoAdicionais->DtSet()->IsEmpty()) {
        FInfoAdicionais->Incluir();
        FInfoAdicionais->Gravar();
    }
    FInfoAdicionais->DtSet()->First();
    Frm_CadastroFiscal->CarregarRegistroConformeTabCtrl();
}

void TfCad_Produto::ModoEdicaoAlterado(bool pEdicao) { Frm_CadastroFiscal->HabilitaForm(pEdicao); }

void TfCad_Produto::Novo()
{
    TfCad_Base::Novo();
    if (EmEdicao())
        CompletarDetalhes();
}

void TfCad_Produto::Editar()
{
    TfCad_Base::Editar();
    if (EmEdicao())
        CompletarDetalhes();
}

void TfCad_Produto::CriteriosPesquisa(TModoPesquisa pModo)
{
    if (pModo == TMdPsq_Simplificada) {
        FConsulta->Chaves = Pesquisa()->ChavesConsulta();
        return;
    }
    FConsulta->ID = Pesquisa()->TextoFiltro(QStringLiteral("Codigo")).toInt();
    FConsulta->Descricao = Pesquisa()->TextoFiltro(QStringLiteral("Descricao"));
    FConsulta->CodigoBarra = Pesquisa()->TextoFiltro(QStringLiteral("CodigoBarra")).trimmed();
}
