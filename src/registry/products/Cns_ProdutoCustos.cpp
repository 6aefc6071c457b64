#include "registry/products/Cns_ProdutoCustos.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsDtSet.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/ConsultaNomeada.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBGrid.h"
#include "registry/products/Cad_Produto.h"
#include "registry/products/Cad_ProdutoPreco.h"
#include "registry/products/ProdutoComum.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Mensagem.h"
#include "ui/forms/CamposFormulario.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

QString L(const char *p) { return QLatin1String(p); }

constexpr TColunaGrade ColunasCustos[] = {
    {"DATA_HORA", "Data", 130}, {"LKP_USUARIO", "Usuário", 160}, {"ORIGEM", "Origem", 170}, {"VALOR", "Valor ", 100}};
constexpr TColunaGrade ColunasFornecedores[] = {
    {"FK_FORNECEDOR", "ID", 60}, {"FANTASIA", "Fornecedor", 300}, {"PRECO_COMPRA", "Preço de Compra", 120}};
constexpr TColunaGrade ColunasPrecos[] = {{"LKP_TABELA", "Tabela", 220}, {"LUCRO", "Lucro (%)", 90}, {"VALOR", "Valor", 110}};

// Rolls back every level the chart opened, however the reading ended.
class TNiveisDesfeitos {
public:
    explicit TNiveisDesfeitos(TAbsTransaction &pTr) : FTr(pTr) {}
    ~TNiveisDesfeitos()
    {
        try {
            while (FTr.InTransaction())
                FTr.Rollback();
        } catch (...) {
        }
    }

private:
    TAbsTransaction &FTr;
};

} // namespace

const QStringList &CaptionProdCustoOrigem()
{
    static const QStringList t = {QStringLiteral("Não Identificado"), QStringLiteral("Pedido de Compra"),
                                  QStringLiteral("Cadastro de Produto"), QStringLiteral("Importação de Nota Fiscal")};
    return t;
}

// ---------------------------------------------------------------- cost history

QString TCns_ProdutoCustos::RetornaSQL()
{
    const QString filtro = RetornaFiltro();
    return QStringLiteral("SELECT LOG.*, (US.NOME)LKP_USUARIO FROM PRODUTO_VALOR_COMPRA LOG LEFT JOIN SYS_USUARIO US ON "
                          "(US.ID = LOG.FK_USUARIO)\n")
         + (filtro.isEmpty() ? QString() : filtro + QLatin1Char('\n')) + QStringLiteral("ORDER BY LOG.DATA_HORA DESC");
}

QString TCns_ProdutoCustos::RetornaFiltro()
{
    return ProdutoID != 0 ? QStringLiteral("where LOG.FK_PRODUTO = :PRODUTO") : QString();
}

void TCns_ProdutoCustos::AtribuirParametros(TAbsQuery &pQuery)
{
    if (ProdutoID != 0)
        pQuery.ParamByName(L("PRODUTO")).AsInteger = ProdutoID;
}

void TCns_ProdutoCustos::AfterOpenDtSet()
{
    TBasePesquisaPaginada::AfterOpenDtSet();
    if (nx::db::Field *origem = DtSet()->FindField(L("ORIGEM"))) {
        origem->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        origem->OnGetText = [](nx::db::Field *f, QString &pTexto, bool) {
            if (!f->IsNull())
                pTexto = CaptionProdCustoOrigem().value(f->AsInteger());
        };
    }
}

TfCns_ProdutoCustos::TfCns_ProdutoCustos(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fCns_ProdutoCustos"));
    setWindowTitle(QStringLiteral("Histórico de custos [ESC] para sair"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    resize(720, 600);
    auto *layout = new QVBoxLayout(this);
    DBGrid_Custos = TMontadorCampos::MontarGrade(ColunasCustos, nullptr, this, QStringLiteral("DBGrid_Custos"));
    layout->addWidget(DBGrid_Custos, 1);
    FConsulta = make<TCns_ProdutoCustos>(this);
    DBGrid_Custos->setDataSource(FConsulta->DataSource());

    FSerie = new QLineSeries(this);
    FSerie->setName(QStringLiteral("Custo"));
    FSerie->setPointsVisible(true);
    auto *grafico = new QChart;
    grafico->addSeries(FSerie);
    auto *eixoX = new QDateTimeAxis(grafico);
    eixoX->setFormat(QStringLiteral("dd/MM/yy"));
    auto *eixoY = new QValueAxis(grafico);
    eixoY->setLabelFormat(QStringLiteral("R$%.2f"));
    grafico->addAxis(eixoX, Qt::AlignBottom);
    grafico->addAxis(eixoY, Qt::AlignLeft);
    FSerie->attachAxis(eixoX);
    FSerie->attachAxis(eixoY);
    Chart_Custos = new QChartView(grafico, this);
    Chart_Custos->setObjectName(QStringLiteral("Chart_Custos"));
    Chart_Custos->setMinimumHeight(220);
    layout->addWidget(Chart_Custos, 1);
    SetBotoesPadrao(nullptr, nullptr);
}

void TfCns_ProdutoCustos::FormShow(QObject *Sender)
{
    TModal::FormShow(Sender);
    FConsulta->Fechar();
    FConsulta->ProdutoID = FProdutoID;
    FConsulta->Abrir();
    CarregarGrafico();
}

void TfCns_ProdutoCustos::CarregarGrafico()
{
    std::unique_ptr<TAbsTransaction> tr = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
    TNiveisDesfeitos desfazer(*tr);
    tr->AddReadOnly();
    tr->StartTransaction();
    auto q = consultasql::Abrir(*tr,
                                QStringLiteral("SELECT FIRST 20 LOG.* FROM PRODUTO_VALOR_COMPRA LOG WHERE LOG.FK_PRODUTO = "
                                               ":PRODUTO ORDER BY LOG.DATA_HORA DESC"),
                                {{L("PRODUTO"), FProdutoID}});
    QList<QPair<QDateTime, double>> linhas;
    for (; !q->Eof(); q->Next())
        linhas.prepend({consultasql::Valor(*q, L("DATA_HORA")).toDateTime(),
                        q->FieldByName(L("VALOR")).AsFloat()});
    q->Close();
    FSerie->clear();
    FRotulos.clear();
    for (const auto &[quando, valor] : linhas) {
        FSerie->append(double(quando.toMSecsSinceEpoch()), valor);
        FRotulos << quando.toString(QStringLiteral("dd/MM/yy"));
    }
    // Both axes follow the points.
    QChart *grafico = Chart_Custos->chart();
    if (!linhas.isEmpty()) {
        const auto eixosX = grafico->axes(Qt::Horizontal);
        const auto eixosY = grafico->axes(Qt::Vertical);
        QDateTime menor = linhas.first().first, maior = linhas.last().first;
        if (menor == maior)
            maior = menor.addDays(1);
        double minimo = linhas.first().second, maximo = minimo;
        for (const auto &l : linhas) {
            minimo = std::min(minimo, l.second);
            maximo = std::max(maximo, l.second);
        }
        if (minimo == maximo)
            maximo = minimo + 1;
        if (!eixosX.isEmpty())
            eixosX.first()->setRange(menor, maior);
        if (!eixosY.isEmpty())
            eixosY.first()->setRange(minimo, maximo);
    }
}

// ---------------------------------------------------------------- supplier prices

QString TCns_FornecedorPrecoCompra::RetornaSQL()
{
    const QString filtro = RetornaFiltro();
    return QStringLiteral("Select pf.ID, pf.FK_PRODUTO, pf.FK_FORNECEDOR, Forn.RAZAO_SOCIAL, Forn.FANTASIA, pf.PRECO_COMPRA "
                          "from PRODUTO_FORNECEDOR Pf inner join Cadastro Forn on (Forn.ID = pf.FK_FORNECEDOR) and "
                          "(Forn.CHK_FORNECEDOR = 'S')\n")
         + (filtro.isEmpty() ? QString() : filtro + QLatin1Char('\n')) + QStringLiteral("order by ID");
}

QString TCns_FornecedorPrecoCompra::RetornaFiltro()
{
    return ProdutoId != 0 ? QStringLiteral("where pf.FK_PRODUTO = :PRODUTO") : QString();
}

void TCns_FornecedorPrecoCompra::AtribuirParametros(TAbsQuery &pQuery)
{
    if (ProdutoId != 0)
        pQuery.ParamByName(L("PRODUTO")).AsInteger = ProdutoId;
}

TfCns_FornecedorPrecoCompra::TfCns_FornecedorPrecoCompra(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fCns_FornecedorPrecoCompra"));
    setWindowTitle(QStringLiteral("Preços de Compra do Produto"));
    resize(560, 380);
    auto *layout = new QVBoxLayout(this);
    auto *painel = new QHBoxLayout;
    painel->addWidget(new QLabel(QStringLiteral("Produto"), this));
    Lbl_Produto = new QLabel(this);
    Lbl_Produto->setObjectName(QStringLiteral("Lbl_Produto"));
    painel->addWidget(Lbl_Produto, 1);
    layout->addLayout(painel);
    DBGrid_Fornecedores =
        TMontadorCampos::MontarGrade(ColunasFornecedores, nullptr, this, QStringLiteral("DBGrid_Fornecedores"));
    layout->addWidget(DBGrid_Fornecedores);
    FConsulta = make<TCns_FornecedorPrecoCompra>(this);
    DBGrid_Fornecedores->setDataSource(FConsulta->DataSource());
    DBGrid_Fornecedores->OnKeyDown = [this](QObject *s, int &k, Qt::KeyboardModifiers m) { FormKeyDown(s, k, m); };
    SetBotoesPadrao(nullptr, nullptr);
}

void TfCns_FornecedorPrecoCompra::FormShow(QObject *Sender)
{
    TModal::FormShow(Sender);
    const QString descricao = TProdutoSQL::Valor(FConsulta, QStringLiteral("select DESCRICAO from PRODUTO where ID = :ID"),
                                                 {{L("ID"), FProdutoId}})
                                  .toString();
    Lbl_Produto->setText(descricao.trimmed().isEmpty() ? QString::number(FProdutoId)
                                                       : QString::number(FProdutoId) + QStringLiteral(" - ") + descricao);
    FConsulta->Fechar(true);
    FConsulta->ProdutoId = FProdutoId;
    FConsulta->Abrir();
}

// ---------------------------------------------------------------- prices per price table

TfCns_TabelaPrecoProduto::TfCns_TabelaPrecoProduto(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fCns_TabelaPrecoProduto"));
    setWindowTitle(QStringLiteral("Consulta de Tabelas de Preço"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    resize(520, 380);
    auto *layout = new QVBoxLayout(this);
    auto *painel = new QHBoxLayout;
    painel->addWidget(new QLabel(QStringLiteral("Produto"), this));
    Lbl_Produto = new QLabel(this);
    Lbl_Produto->setObjectName(QStringLiteral("Lbl_Produto"));
    painel->addWidget(Lbl_Produto, 1);
    layout->addLayout(painel);
    // The grid goes before the rows it shows.
    DBGrid_Precos = TMontadorCampos::MontarGrade(ColunasPrecos, nullptr, this, QStringLiteral("DBGrid_Precos"));
    FProduto = make<TCad_Produto>(this);
    FPreco = make<TCad_ProdutoPreco>(FProduto);
    DBGrid_Precos->setDataSource(FPreco->DataSource());
    DBGrid_Precos->setReadOnly(false);
    DBGrid_Precos->setOptions(DBGrid_Precos->Options() | nx::widgets::dgEditing);
    DBGrid_Precos->Columns(0).ReadOnly = true;
    layout->addWidget(DBGrid_Precos);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    Btn_Gravar = new QPushButton(QStringLiteral("Gravar [F10]"), this);
    Btn_Gravar->setObjectName(QStringLiteral("Btn_Gravar"));
    Btn_Cancelar = new QPushButton(QStringLiteral("Cancelar [F9]"), this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    botoes->addWidget(Btn_Gravar);
    botoes->addWidget(Btn_Cancelar);
    layout->addLayout(botoes);
    connect(Btn_Gravar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { Btn_GravarClick(); }));
    connect(Btn_Cancelar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { Btn_CancelarClick(); }));
    SetBotoesPadrao(Btn_Gravar, Btn_Cancelar);
}

TCad_Produto *TfCns_TabelaPrecoProduto::Produto() const { return FProduto; }
TCad_ProdutoPreco *TfCns_TabelaPrecoProduto::Preco() const { return FPreco; }

void TfCns_TabelaPrecoProduto::Carregar()
{
    FProduto->LoadFromDBChildrens({FProdutoID});
    Lbl_Produto->setText(FProduto->Campo(L("DESCRICAO"))->AsString());
    FProduto->Editar();
    FProduto->LoadDefault();
    FPreco->LoadDefault();
}

void TfCns_TabelaPrecoProduto::FormShow(QObject *Sender)
{
    TModal::FormShow(Sender);
    Carregar();
}

void TfCns_TabelaPrecoProduto::Btn_GravarClick()
{
    if (!TPF_Mensagem::Confirmacao(
            QStringLiteral("O preço será alterado dentro do cadastro do produto. Deseja continuar?"), true))
        return;
    if (TProdutoCampos::Editando(FPreco))
        FPreco->Gravar();
    if (TProdutoCampos::Editando(FProduto))
        FProduto->Gravar();
    FProduto->SendToDB();
    done(1);
}

void TfCns_TabelaPrecoProduto::Btn_CancelarClick()
{
    if (TProdutoCampos::Editando(FPreco))
        FPreco->Cancelar();
    if (TProdutoCampos::Editando(FProduto))
        FProduto->Cancelar();
    done(2);
}

void TCns_TabelaPrecoProduto::Execute(int pProduto, QWidget *pOwner)
{
    TfCns_TabelaPrecoProduto dialogo(pOwner);
    if (pProduto == 0)
        throw TExceptionValidacao(QStringLiteral("Produto não selecionado!"));
    dialogo.FProdutoID = pProduto;
    dialogo.ShowModal();
}
