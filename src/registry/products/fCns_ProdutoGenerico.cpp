#include "registry/products/fCns_ProdutoGenerico.h"

#include "common/DadosGerais.h"
#include "common/Notificador.h"
#include "lookup/engine/Consulta.h"
#include "platform/db/Field.h"
#include "platform/rtl/Format.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"
#include "registry/products/Cad_CodigoBeneficio.h"
#include "registry/products/Cad_Produto.h"
#include "registry/products/Cad_ProdutoFiscal.h"
#include "registry/products/Cad_ProdutoRTC.h"
#include "registry/products/Cns_Produto.h"
#include "registry/products/Cns_ProdutoSaldo.h"
#include "registry/products/Frm_CadastroFiscal.h"
#include "shell/forms/ExtensoesPrograma.h"
#include "shell/forms/RegistroFormularios.h"
#include "ui/PF_Interface.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

QString L(const char *p) { return QString::fromUtf8(p); }
const QString kSecao = QStringLiteral("PESQUISA_PRODUTO");

const QStringList &modosTexto()
{
    static const QStringList t{L("Contendo:"), L("Igual a:"), L("Começando por:"), L("Terminando por:")};
    return t;
}
const QStringList &modosNumero()
{
    static const QStringList t{L("Maior"), L("Maior Ou Igual"), L("Igual"), L("Menor Ou Igual"), L("Menor"), L("Diferente")};
    return t;
}

struct TColunaResultado {
    const char *Titulo;
    const char *Campo;
    int Largura;
};
constexpr TColunaResultado kColunas[] = {
    {"Cód. Barras", "CODIGO_BARRA", 90}, {"Referência", "REFERENCIA", 62}, {"Nro. Fabricante", "NRO_FABRICANTE", 81},
    {"Descrição", "DESCRICAO", 272},     {"Marca", "MARCA", 114},          {"Emb.", "ITENS_CAIXA", 87},
    {"Est.", "ESTOQUE", 103},            {"Fornecedor", "FORNECEDOR", 250},
};

struct TCampoDetalhe {
    const char *Rotulo;
    const char *Campo;
};
constexpr TCampoDetalhe kDetalhes[] = {
    {"Código Interno", "ID"},      {"Código Referência", "REFERENCIA"}, {"Status", "STATUS"},
    {"Descrição", "DESCRICAO"},    {"Item por Caixa", "ITENS_CAIXA"},   {"Marca", "MARCA"},
    {"Unidade", "FK_PRODUTO_UNIDADE"}, {"Peso Bruto", "PESO_BRUTO"},    {"Peso Líquido", "PESO_LIQUIDO"},
};

void coluna(nx::widgets::DBGrid *pGrade, const QString &pTitulo, const QString &pCampo, int pLargura,
            Qt::Alignment pTitulo_ = Qt::AlignHCenter | Qt::AlignVCenter)
{
    nx::widgets::Column &c = pGrade->AddColumn(pTitulo, pLargura);
    c.FieldName = pCampo;
    c.Title.Alignment = pTitulo_;
}

nx::widgets::DBGrid *grade(QWidget *pPai, const char *pNome, TAbsDtSrc *pFonte)
{
    auto *g = new nx::widgets::DBGrid(pPai);
    g->setObjectName(QLatin1String(pNome));
    g->setReadOnly(true);
    g->setDataSource(pFonte);
    return g;
}

bool registrar()
{
    TExtensoesPrograma::Ligacao("TRegistroFormularios::TfCns_ProdutoGenerico",
                                [] { TRegistroFormularios::Registrar(&TfCns_ProdutoGenerico::staticMetaObject); });
    return TExtensoesPrograma::ItemMenu(
        {L("Cadastros"), L("Consulta de Produtos"), L("MnIt_CnsProdutoGenerico"), [] {
             TPF_Interface::ShowForm(TRegistroFormularios::Variavel(&TfCns_ProdutoGenerico::staticMetaObject),
                                     &TfCns_ProdutoGenerico::staticMetaObject);
         }});
}

const bool registrado = registrar();

} // namespace

TfCns_ProdutoGenerico::TfCns_ProdutoGenerico(QWidget *pPai) : TfCns_Base(pPai)
{
    setObjectName(QStringLiteral("fCns_ProdutoGenerico"));
    setCaption(L("Consulta de Produtos "));
    resize(1000, 620);
    // Made before the objects whose data it shows, so that it goes first.
    PgCtrl_Principal = new nx::widgets::PageControl(this);
    PgCtrl_Principal->setObjectName(QStringLiteral("PgCtrl_Principal"));
    FCns_Produtos = make<TCns_Produto>(this);
    FCns_TabelaPreco = make<TCns_TabelaPreco>(this);
    FCad_Produtos = make<TCad_Produto>(this);
    FCad_ProdutoFiscal = make<TCad_ProdutoFiscal>(FCad_Produtos);
    FCad_ProdutoRTC = make<TCad_ProdutoRTC>(FCad_Produtos);
    FCad_CodigoBeneficio = make<TCad_CodigoBeneficio>(FCad_ProdutoFiscal);
    FCns_ProdutoSaldo = make<TCns_ProdutoSaldo>(this);
    FCns_ProdutoCodBarra = make<TCns_ProdutoCodigoBarra>(this);
    FCns_ProdutoPreco = make<TCns_ProdutoPreco>(this);
    MontarGeral();
    MontarDetalhes();
    MontarFiscal();
    DefinirVisao(PgCtrl_Principal);
    connect(PgCtrl_Principal, &QTabWidget::currentChanged, this, [this](int i) { PgCtrl_PrincipalChange(i); });
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) { FormKeyDown(Sender, Key, Shift); };
    TPF_Interface::SetupInterface(this);
}

TfCns_ProdutoGenerico::~TfCns_ProdutoGenerico() = default;

void TfCns_ProdutoGenerico::MontarGeral()
{
    nx::widgets::TabSheet *pagina = PgCtrl_Principal->AddPage(L("Geral"));
    auto *raiz = new QVBoxLayout(pagina);
    auto *barra = new QGridLayout;
    const auto combo = [&](const char *pNome, const char *pRotulo, const QStringList &pItens, int pColuna) {
        auto *c = new nx::widgets::ComboBox(pagina);
        c->setObjectName(QLatin1String(pNome));
        c->setItems(pItens);
        barra->addWidget(new QLabel(L(pRotulo), pagina), 0, pColuna);
        barra->addWidget(c, 1, pColuna);
        return c;
    };
    CmbBox_Campo = combo("CmbBox_Campo", "Campo",
                         {L("Descrição"), L("Cód. de Barras"), L("Nro. Fabricante"), L("Cód. Interno"), L("Referência")}, 0);
    CmbBox_Filtro = combo("CmbBox_Filtro", "Filtro", modosTexto(), 1);
    Ed_Valor = new nx::widgets::Edit(pagina);
    Ed_Valor->setObjectName(QStringLiteral("Ed_Valor"));
    barra->addWidget(new QLabel(L("Valor"), pagina), 0, 2);
    barra->addWidget(Ed_Valor, 1, 2);
    barra->setColumnStretch(2, 1);
    CmbBox_Status = combo("CmbBox_Status", "Status", {L("Ativo"), L("Inativo"), L("Todos")}, 3);
    CmbBox_Estoque = combo("CmbBox_Estoque", "Estoque", CaptionProdutoEstoque(), 4);
    CmbBox_Ordem = combo("CmbBox_Ordem", "Ordem", {L("Descrição"), L("Código"), L("Código de Barra"), L("Referência")}, 5);
    Btn_Pesquisar = new nx::widgets::Button(L("Pesquisar"), pagina);
    Btn_Pesquisar->setObjectName(QStringLiteral("Btn_Pesquisar"));
    Btn_Pesquisar->OnClick = [this](QObject *) { Btn_PesquisarClick(); };
    Btn_LimparPesquisa = new nx::widgets::Button(L("Limpar Pesquisa [F4]"), pagina);
    Btn_LimparPesquisa->setObjectName(QStringLiteral("Btn_LimparPesquisa"));
    Btn_LimparPesquisa->OnClick = [this](QObject *) { Btn_LimparPesquisaClick(); };
    barra->addWidget(Btn_Pesquisar, 1, 6);
    barra->addWidget(Btn_LimparPesquisa, 1, 7);
    raiz->addLayout(barra);
    connect(CmbBox_Campo, &QComboBox::currentIndexChanged, this, [this] { CmbBox_CampoChange(); });

    DBGrid_Produtos = grade(pagina, "DBGrid_Produtos", FCns_Produtos->DataSource());
    for (const TColunaResultado &c : kColunas)
        coluna(DBGrid_Produtos, L(c.Titulo), QLatin1String(c.Campo), c.Largura,
               QLatin1String(c.Campo) == QLatin1String("REFERENCIA") ? Qt::AlignLeft | Qt::AlignVCenter
                                                                      : Qt::AlignHCenter | Qt::AlignVCenter);
    // One column per price table active now; the search names its price
    // columns by the same positions.
    const QList<TCns_TabelaPreco::TTabela> tabelas = FCns_TabelaPreco->Ativas();
    for (int i = 0; i < tabelas.size(); ++i)
        coluna(DBGrid_Produtos, tabelas[i].Descricao, L("VALOR_TABELA") + QString::number(i), 70);
    DBGrid_Produtos->RefreshColumns();
    DBGrid_Produtos->OnDrawColumnCell = [](nx::widgets::DBGrid *pGrade, nx::widgets::CellCanvas &pCanvas,
                                           const QRect &pRect, int pColuna, nx::widgets::Column &pColumn, int pEstado) {
        if (pEstado & nx::widgets::gdSelected)
            pCanvas.Font.setBold(true);
        pCanvas.FontColor = Qt::black;
        pGrade->DefaultDrawColumnCell(pCanvas, pRect, pColuna, pColumn, pEstado);
    };
    connect(DBGrid_Produtos, &QAbstractItemView::doubleClicked, this,
            [this] { PgCtrl_Principal->setActivePageIndex(PgDetalhes); });
    raiz->addWidget(DBGrid_Produtos, 1);

    for (QComboBox *c : {static_cast<QComboBox *>(CmbBox_Campo), static_cast<QComboBox *>(CmbBox_Status),
                         static_cast<QComboBox *>(CmbBox_Estoque), static_cast<QComboBox *>(CmbBox_Ordem)})
        c->setCurrentIndex(0);
    CmbBox_CampoChange();
}

void TfCns_ProdutoGenerico::MontarDetalhes()
{
    nx::widgets::TabSheet *pagina = PgCtrl_Principal->AddPage(L("Detalhes [F1]"));
    auto *raiz = new QHBoxLayout(pagina);
    auto *campos = new QFormLayout;
    for (const TCampoDetalhe &d : kDetalhes) {
        auto *e = new nx::widgets::DBEdit(pagina);
        e->setObjectName(QStringLiteral("DBEd_") + QLatin1String(d.Campo));
        e->setDataSource(FCns_Produtos->DataSource());
        e->setDataField(QLatin1String(d.Campo));
        e->setReadOnly(true);
        if (QLatin1String(d.Campo) == QLatin1String("ITENS_CAIXA")) {
            auto *linha = new QHBoxLayout;
            Lbl_Unidade = new nx::widgets::Label(pagina);
            Lbl_Unidade->setObjectName(QStringLiteral("Lbl_Unidade"));
            linha->addWidget(e);
            linha->addWidget(Lbl_Unidade);
            campos->addRow(L(d.Rotulo), linha);
        } else {
            campos->addRow(L(d.Rotulo), e);
        }
    }
    raiz->addLayout(campos, 1);
    auto *grades = new QVBoxLayout;
    DBGrid_Preco = grade(pagina, "DBGrid_Preco", FCns_ProdutoPreco->DataSource());
    coluna(DBGrid_Preco, L("Cód."), L("FK_TABELA_PRECO"), 50);
    coluna(DBGrid_Preco, L("Tabela de Preço "), L("LKP_TbDescricao"), 200);
    coluna(DBGrid_Preco, L("Valor"), L("VALOR"), 90);
    DBGrid_Saldos = grade(pagina, "DBGrid_Saldos", FCns_ProdutoSaldo->DataSource());
    coluna(DBGrid_Saldos, L("Empresa"), L("LKP_EmpFantasia"), 200);
    coluna(DBGrid_Saldos, L("Saldo"), L("SALDO"), 90);
    DBGrid_CodigoBarras = grade(pagina, "DBGrid_CodigoBarras", FCns_ProdutoCodBarra->DataSource());
    coluna(DBGrid_CodigoBarras, L("Código de Barras"), L("CODIGO_BARRA"), 200);
    for (nx::widgets::DBGrid *g : {DBGrid_Preco, DBGrid_Saldos, DBGrid_CodigoBarras}) {
        g->RefreshColumns();
        grades->addWidget(g);
    }
    raiz->addLayout(grades, 1);
}

void TfCns_ProdutoGenerico::MontarFiscal()
{
    nx::widgets::TabSheet *pagina = PgCtrl_Principal->AddPage(L("Fiscal"));
    auto *raiz = new QVBoxLayout(pagina);
    auto *produto = new QHBoxLayout;
    for (const char *campo : {"ID", "DESCRICAO", "LKP_CF"}) {
        auto *e = new nx::widgets::DBEdit(pagina);
        e->setObjectName(QStringLiteral("DBEdFiscal_") + QLatin1String(campo));
        e->setDataSource(FCad_Produtos->DataSource());
        e->setDataField(QLatin1String(campo));
        e->setReadOnly(true);
        if (QLatin1String(campo) == QLatin1String("LKP_CF"))
            e->setEnabled(false);
        produto->addWidget(e, QLatin1String(campo) == QLatin1String("DESCRICAO") ? 3 : 1);
    }
    raiz->addLayout(produto);
    Frm_CadastroFiscal = new TFrm_CadastroFiscal(pagina);
    Frm_CadastroFiscal->SetFields(FCad_ProdutoFiscal, FCad_ProdutoRTC, FCad_CodigoBeneficio);
    Frm_CadastroFiscal->HabilitaForm(false);
    raiz->addWidget(Frm_CadastroFiscal, 1);
}

void TfCns_ProdutoGenerico::showEvent(QShowEvent *event)
{
    TfCns_Base::showEvent(event);
    if (!FMostrado && !event->spontaneous()) {
        FMostrado = true;
        FormShow();
    }
}

void TfCns_ProdutoGenerico::FormShow()
{
    CmbBox_Campo->setCurrentIndex(
        qBound(0, TOtr_Consulta::GetIniStr(kSecao, L("CAMPO"), L("0")).toInt(), CmbBox_Campo->count() - 1));
    CmbBox_CampoChange();
    const int modo = TOtr_Consulta::GetIniStr(kSecao, L("FILTRO"), L("0")).toInt();
    if (modo >= 0 && modo < CmbBox_Filtro->count())
        CmbBox_Filtro->setCurrentIndex(modo);
    FProdutoCodBarra = QVariant();
    Ed_Valor->setFocus();
}

void TfCns_ProdutoGenerico::CmbBox_CampoChange()
{
    const int campo = CmbBox_Campo->currentIndex();
    if (campo == CpCodInterno) {
        CmbBox_Filtro->setItems(modosNumero());
        CmbBox_Filtro->setCurrentIndex(Igual);
    } else {
        CmbBox_Filtro->setItems(modosTexto());
        CmbBox_Filtro->setCurrentIndex(IgualA);
    }
    Ed_Valor->setCharCase(campo == CpCodBarras || campo == CpNroFabricante ? nx::widgets::ecNormal
                                                                           : nx::widgets::ecUpperCase);
}

void TfCns_ProdutoGenerico::Btn_PesquisarClick()
{
    const int campo = CmbBox_Campo->currentIndex();
    const QString valor = Ed_Valor->text();
    const QString aparado = valor.trimmed();
    // A code that is not a number stops here, before anything is opened.
    const int id = campo == CpCodInterno && !aparado.isEmpty() ? nx::rtl::StrToInt(aparado) : 0;
    if (aparado.isEmpty()
        && !TNotificador::Confirmacao(L("Não foi selecionado nenhum filtro, isso pode deixar a consulta lenta. "
                                        "Tem certeza que deseja continuar ?"),
                                      false))
        return;
    FCns_Produtos->setFiltraGrade(false);
    if (campo == CpCodInterno)
        FCns_Produtos->setFiltroNumerico(CmbBox_Filtro->currentIndex());
    else
        FCns_Produtos->setFiltro(CmbBox_Filtro->currentIndex());
    if (!aparado.isEmpty()) {
        switch (campo) {
        case CpDescricao: FCns_Produtos->setDescricao(valor); break;
        case CpCodBarras: FCns_Produtos->setCodigoBarras(aparado); break;
        case CpNroFabricante: FCns_Produtos->setNroFabricante(aparado); break;
        case CpCodInterno: FCns_Produtos->setID(id); break;
        case CpReferencia: FCns_Produtos->setReferencia(aparado); break;
        }
    }
    // The balance of the stock modes is the logged-in company's.
    FCns_Produtos->setEmpresa(DadosGerais ? DadosGerais->EmpresaID() : 0);
    FCns_Produtos->setStatus(CmbBox_Status->currentIndex());
    FCns_Produtos->setEstoque(TProdutoEstoque(CmbBox_Estoque->currentIndex()));
    FCns_Produtos->setOrdem(TProdutoConsultaOrdem(CmbBox_Ordem->currentIndex()));
    FCns_Produtos->Abrir();
    TOtr_Consulta::SetIniStr(kSecao, L("CAMPO"), QString::number(campo));
    TOtr_Consulta::SetIniStr(kSecao, L("FILTRO"), QString::number(CmbBox_Filtro->currentIndex()));
    TOtr_Consulta::SetIniStr(kSecao, L("VALOR"), aparado);
}

void TfCns_ProdutoGenerico::Btn_LimparPesquisaClick()
{
    Ed_Valor->clear();
    for (QComboBox *c : {static_cast<QComboBox *>(CmbBox_Status), static_cast<QComboBox *>(CmbBox_Estoque),
                         static_cast<QComboBox *>(CmbBox_Campo), static_cast<QComboBox *>(CmbBox_Ordem)})
        c->setCurrentIndex(0);
    FCns_Produtos->Fechar(true);
    FCns_ProdutoCodBarra->Fechar(true);
    FCns_ProdutoSaldo->Fechar(true);
    PgCtrl_Principal->setActivePageIndex(PgGeral);
    CmbBox_Campo->setFocus();
}

void TfCns_ProdutoGenerico::CarregarDetalhes()
{
    const int id = FCns_Produtos->CnsID();
    FCad_Produtos->LoadFromDBChildrens({id});
    Frm_CadastroFiscal->CarregarRegistroConformeTabCtrl();
    FCns_ProdutoSaldo->setProdutoId(id);
    FCns_ProdutoSaldo->Abrir();
}

void TfCns_ProdutoGenerico::PgCtrl_PrincipalChange(int pNova)
{
    const int anterior = std::exchange(FPaginaAnterior, pNova);
    if (FCns_Produtos->CnsID() == 0)
        return;
    if (anterior == PgGeral && pNova != PgGeral)
        CarregarDetalhes();
    if (pNova == PgDetalhes) {
        const int id = FCns_Produtos->CnsID();
        nx::db::Field *unidade = FCad_Produtos->Campo(L("LKP_UNIDADE"));
        Lbl_Unidade->setText(unidade ? unidade->AsString() : QString());
        FCns_ProdutoPreco->setProdutoId(id);
        FCns_ProdutoPreco->Abrir();
        FCns_ProdutoSaldo->setProdutoId(id);
        FCns_ProdutoSaldo->Abrir();
        FCns_ProdutoCodBarra->setProdutoId(id);
        FCns_ProdutoCodBarra->Abrir();
    }
}

void TfCns_ProdutoGenerico::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    const int pagina = PgCtrl_Principal->ActivePageIndex();
    switch (Key) {
    case Qt::Key_F1:
        PgCtrl_Principal->setActivePageIndex(PgDetalhes);
        Key = 0;
        return;
    case Qt::Key_F4:
        Btn_LimparPesquisaClick();
        Key = 0;
        return;
    case Qt::Key_Escape:
        if (pagina != PgGeral) {
            PgCtrl_Principal->setActivePageIndex(PgGeral);
            DBGrid_Produtos->setFocus();
            Key = 0;
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (FCns_Produtos->CnsID() != 0) {
            if (pagina == PgDetalhes) {
                PgCtrl_Principal->setActivePageIndex(PgGeral);
                DBGrid_Produtos->setFocus();
                Key = 0;
                return;
            }
            if (focusWidget() == DBGrid_Produtos) {
                nx::db::Field *barras = FCns_Produtos->Campo(L("CODIGO_BARRA"));
                FProdutoCodBarra = barras ? barras->AsString() : QString();
            }
        }
        break;
    default: break;
    }
    TPF_Interface::KeyDown(Sender, Key, Shift);
}
