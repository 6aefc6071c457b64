#include "registry/products/Cns_UltimasComprasProduto.h"

#include "common/Exceptions.h"
#include "common/TipoComumPedidoNota.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "data/AbsDtSet.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/ConsultaNomeada.h"
#include "data/PF_DataBase.h"
#include "lookup/catalog/PF_Consulta.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBGrid.h"
#include "registry/products/ProdutoComum.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/forms/CamposFormulario.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QValueAxis>
#include <QVBoxLayout>

#include <vector>

namespace {

QString L(const char *p) { return QLatin1String(p); }

constexpr TColunaGrade ColunasPedidos[] = {
    {"DATA_SAIDA_PREV", "Dt. Entrada/Prev.", 100}, {"LKP_EMPRESA_ID", "Emp. ID", 60},
    {"LKP_EMPRESA_FANTASIA", "Empresa", 120},       {"NRO_PEDIDO", "Nro Pedido", 80},
    {"NRO_NOTA", "Nro Nota", 70},                    {"LKP_USUARIO_NOME", "Usuário", 100},
    {"LKP_CADASTRO_RAZAO", "Fornecedor", 180},       {"QUANTIDADE", "Quant.", 70},
    {"VALOR_UNITARIO", "Valor Unit.", 80},           {"VALOR_UNITARIO_DESCONTO", "Desc.", 70},
    {"VALOR_UNITARIO_ACRESCIMO", "Acrésc.", 70},     {"VALOR_UNITARIO_IPI", "Valor IPI", 70},
    {"VALOR_UNITARIO_ST", "Valor ST", 70},           {"FCP_ST_VALOR", "Vl. FCP ST", 70},
    {"VALOR_UNITARIO_FRETE", "Valor Frete", 70},     {"VALOR_UNITARIO_SEGURO", "Vl. Seguro", 70},
    {"TOTAL", "Total", 80},
};

// The legend's colours by order status (0 and 1 share the first).
QColor corStatus(int pStatus)
{
    switch (pStatus) {
    case PedSt_Baixado:
        return QColor(192, 192, 192);
    case PedSt_Cancelado:
        return QColor(255, 159, 159);
    case PedSt_Faturado:
        return QColor(166, 202, 240);
    default:
        return QColor(Qt::white);
    }
}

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

const TConsultaPedidoItem ConsultaPedidoItens[3] = {
    {0, Qt::Key_F8, false, false, "Exibir filtros [F8]", "", "Exibir filtros [F8]", ""},
    {1, Qt::Key_F9, true, false, "Consultar todas as entradas [F10]", "Apenas compras / devoluções de vendas",
     "Consultar todas as saídas [F10]", "Apenas vendas"},
    {2, Qt::Key_F10, true, true, "Consultar apenas compras / devoluções de vendas [F9]", "Todas as entradas",
     "Consultar apenas vendas [F9]", "Todas as saídas"},
};

// ---------------------------------------------------------------- lookup

QString TCns_UltimosPedidosProduto::Juncoes()
{
    return QStringLiteral("from PEDIDO Ped\n"
                          "inner join PEDIDO_ITEM PedIt on (PedIt.FK_PEDIDO = Ped.ID)\n"
                          "inner join CADASTRO Emp on (Emp.ID = Ped.FK_EMPRESA)\n"
                          "inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)\n"
                          "inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)\n"
                          "inner join SYS_USUARIO Usu on (Usu.ID = Ped.FK_USUARIO_PED)\n"
                          "left join CADASTRO Vend on (Vend.ID = Ped.FK_VENDEDOR)\n"
                          "left join CADASTRO VendExt on (VendExt.ID = Ped.FK_VENDEDOR_EXTERNO)\n"
                          "left join NOTA_FISCAL NFE on (NFE.FK_PEDIDO = Ped.ID and nfe.STATUS = 1)\n");
}

QString TCns_UltimosPedidosProduto::RetornaSQL()
{
    const QString filtro = RetornaFiltro();
    QString ordem;
    switch (Ordem) {
    case PedTpDt_Emissao:
        ordem = QStringLiteral("order by Ped.DATA_EMISSAO Desc, Ped.NRO_PEDIDO");
        break;
    case PedTpDt_Previsao:
        ordem = QStringLiteral("order by Ped.DATA_PREVISAO Desc, Ped.NRO_PEDIDO");
        break;
    case PedTpDt_EntradaSaida:
        ordem = QStringLiteral("order by coalesce(Ped.DATA_SAIDA_ENTRADA,Ped.DATA_PREVISAO,Ped.DATA_EMISSAO) Desc, "
                               "Ped.NRO_PEDIDO");
        break;
    }
    return QStringLiteral("select first %1\n").arg(ResultCount)
         + QStringLiteral(
               "Ped.ID, Ped.STATUS, Ped.NRO_PEDIDO, Ped.SEU_NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
               "Ped.DATA_PREVISAO, coalesce(Ped.DATA_SAIDA_ENTRADA,Ped.DATA_PREVISAO)DATA_SAIDA_PREV, PedIt.QUANTIDADE, "
               "PedIt.VALOR_UNITARIO,\n"
               "(PedIt.VALOR_DESCONTO / PedIt.QUANTIDADE)Valor_Unitario_Desconto, "
               "(PedIt.VALOR_ACRESCIMO / PedIt.QUANTIDADE)Valor_Unitario_Acrescimo, "
               "(PedIt.SUBS_TRIB_VALOR / PedIt.QUANTIDADE)Valor_Unitario_ST, "
               "(PedIt.VALOR_IPI / PedIt.QUANTIDADE)Valor_Unitario_IPI, "
               "(PedIt.FRETE_VALOR / PedIt.QUANTIDADE)Valor_Unitario_Frete, "
               "(PedIt.SEGURO_VALOR / PedIt.QUANTIDADE)Valor_Unitario_Seguro, "
               "(PedIt.FCP_ST_VALOR / PedIt.QUANTIDADE)FCP_ST_VALOR,\n"
               "(((PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO) - coalesce(PedIt.VALOR_DESCONTO, 0) + "
               "coalesce(PedIt.VALOR_ACRESCIMO, 0) + coalesce(PedIt.SEGURO_VALOR, 0) + coalesce(PedIt.FCP_ST_VALOR, 0) + "
               "coalesce(PedIt.FRETE_VALOR, 0) + coalesce(PedIt.SUBS_TRIB_VALOR, 0) + coalesce(PedIt.VALOR_IPI, 0)) / "
               "PedIt.QUANTIDADE)TOTAL,\n"
               "(Cad.ID)LKP_CADASTRO_ID, (Cad.RAZAO_SOCIAL)LKP_CADASTRO_RAZAO, (Emp.ID)LKP_EMPRESA_ID, "
               "(EMP.FANTASIA)LKP_EMPRESA_FANTASIA, (TpPed.DESCRICAO) LKP_TIPO_PEDIDO, (TpPed.TIPO) LKP_TIPO_PEDIDO_TIPO, "
               "(Usu.ID)LKP_USUARIO_ID, (Usu.Nome)LKP_USUARIO_NOME, (Vend.ID)LKP_VENDEDOR_ID, "
               "(Vend.RAZAO_SOCIAL)LKP_VENDEDOR_NOME, (VendExt.RAZAO_SOCIAL)LKP_VENDEDOR_EXT_NOME, NFE.NRO_NOTA\n")
         + Juncoes() + (filtro.isEmpty() ? QString() : QStringLiteral("where ") + filtro + QLatin1Char('\n')) + ordem;
}

QString TCns_UltimosPedidosProduto::RetornaFiltro()
{
    QStringList c;
    if (EmpresaId != 0)
        c << QStringLiteral("Ped.FK_EMPRESA = :EMPRESA");
    if (!EmpresaIDs.isEmpty()) {
        QString f;
        TPF_DataBase::FiltraNros(f, QStringLiteral("Ped.FK_EMPRESA"), std::vector<int>(EmpresaIDs.begin(), EmpresaIDs.end()),
                                 false);
        c << f.trimmed();
    }
    if (ProdutoId != 0)
        c << QStringLiteral("PedIt.FK_PRODUTO = :PRODUTO");
    if (TipoPedido == TpPedTp_Compra)
        c << (TodasEntradasSaidas ? QStringLiteral("TpPed.ESTOQUE_ENTRADA_SAIDA = 'E'")
                                  : QStringLiteral("TpPed.Tipo in (1,12,2)"));
    else if (TipoPedido != 255)
        c << (TodasEntradasSaidas ? QStringLiteral("TpPed.ESTOQUE_ENTRADA_SAIDA = 'S'") : QStringLiteral("TpPed.Tipo = :TIPO"));
    if (DataIni.isValid() && DataFim.isValid() && DataIni <= DataFim)
        c << QStringLiteral("Ped.DATA_EMISSAO between :DATA_INI and :DATA_FIM");
    return c.join(QStringLiteral(" and "));
}

void TCns_UltimosPedidosProduto::AtribuirParametros(TAbsQuery &pQuery)
{
    if (EmpresaId != 0)
        pQuery.ParamByName(L("EMPRESA")).AsInteger = EmpresaId;
    if (ProdutoId != 0)
        pQuery.ParamByName(L("PRODUTO")).AsInteger = ProdutoId;
    if (TipoPedido != TpPedTp_Compra && TipoPedido != 255 && !TodasEntradasSaidas)
        pQuery.ParamByName(L("TIPO")).AsInteger = TipoPedido;
    if (DataIni.isValid() && DataFim.isValid() && DataIni <= DataFim) {
        pQuery.ParamByName(L("DATA_INI")).AsDate = DataIni;
        pQuery.ParamByName(L("DATA_FIM")).AsDate = DataFim;
    }
}

void TCns_UltimosPedidosProduto::LimpaFiltro()
{
    EmpresaId = 0;
    EmpresaIDs.clear();
    TipoPedido = 255;
    ProdutoId = 0;
    ResultCount = 0;
    Ordem = PedTpDt_Emissao;
    TodasEntradasSaidas = false;
    DataIni = QDate();
    DataFim = QDate();
}

void TCns_UltimosPedidosProduto::AfterOpenDtSet()
{
    TBasePesquisaPaginada::AfterOpenDtSet();
    if (nx::db::Field *status = DtSet()->FindField(L("STATUS")))
        status->OnGetText = [](nx::db::Field *f, QString &pTexto, bool) {
            if (!f->IsNull())
                pTexto = CaptionPedidoStatus.value(f->AsInteger());
        };
}

// ---------------------------------------------------------------- dialog

TfCns_UltimasComprasProduto::TfCns_UltimasComprasProduto(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fCns_UltimasComprasProduto"));
    setWindowTitle(QStringLiteral("Últimas Compras/Devoluções de venda [Esc Para Sair]"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    resize(1200, 640);
    auto *layout = new QVBoxLayout(this);

    Pnl_Filtros = new QWidget(this);
    Pnl_Filtros->setObjectName(QStringLiteral("Pnl_Filtros"));
    auto *filtros = new QGridLayout(Pnl_Filtros);
    filtros->addWidget(new QLabel(QStringLiteral("Empresa"), Pnl_Filtros), 0, 0);
    Ed_Empresa = new QLineEdit(Pnl_Filtros);
    Ed_Empresa->setObjectName(QStringLiteral("Ed_Empresa"));
    Ed_Empresa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), Ed_Empresa));
    filtros->addWidget(Ed_Empresa, 0, 1);
    Lst_Empresas = new QListWidget(Pnl_Filtros);
    Lst_Empresas->setObjectName(QStringLiteral("Lst_Empresas"));
    Lst_Empresas->setMaximumHeight(60);
    filtros->addWidget(Lst_Empresas, 0, 2, 1, 3);
    filtros->addWidget(new QLabel(QStringLiteral("Período"), Pnl_Filtros), 1, 0);
    Dt_Inicial = new QDateEdit(Pnl_Filtros);
    Dt_Inicial->setObjectName(QStringLiteral("Dt_Inicial"));
    Dt_Final = new QDateEdit(Pnl_Filtros);
    Dt_Final->setObjectName(QStringLiteral("Dt_Final"));
    for (QDateEdit *d : {Dt_Inicial, Dt_Final}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        d->setSpecialValueText(QStringLiteral(" "));
        d->setMinimumDate(QDate(1900, 1, 1));
        d->setDate(d->minimumDate());
    }
    filtros->addWidget(Dt_Inicial, 1, 1);
    filtros->addWidget(new QLabel(QStringLiteral("a"), Pnl_Filtros), 1, 2);
    filtros->addWidget(Dt_Final, 1, 3);
    filtros->addWidget(new QLabel(QStringLiteral("Tipo"), Pnl_Filtros), 2, 0);
    Cmb_Tipo = new QComboBox(Pnl_Filtros);
    Cmb_Tipo->setObjectName(QStringLiteral("Cmb_Tipo"));
    filtros->addWidget(Cmb_Tipo, 2, 1);
    Btn_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), Pnl_Filtros);
    Btn_Pesquisar->setObjectName(QStringLiteral("Btn_Pesquisar"));
    Btn_Limpar = new QPushButton(QStringLiteral("Limpar Pesquisa [F4]"), Pnl_Filtros);
    Btn_Limpar->setObjectName(QStringLiteral("Btn_Limpar"));
    filtros->addWidget(Btn_Pesquisar, 2, 3);
    filtros->addWidget(Btn_Limpar, 2, 4);
    layout->addWidget(Pnl_Filtros);

    DBGrid_Pedidos = TMontadorCampos::MontarGrade(ColunasPedidos, nullptr, this, QStringLiteral("DBGrid_Pedidos"));
    layout->addWidget(DBGrid_Pedidos, 2);
    FConsulta = make<TCns_UltimosPedidosProduto>(this);
    DBGrid_Pedidos->setDataSource(FConsulta->DataSource());
    // Rows take the colour of their status in the legend, text in black.
    DBGrid_Pedidos->OnDrawColumnCell = [this](nx::widgets::DBGrid *pGrade, nx::widgets::CellCanvas &c, const QRect &r,
                                              int pColuna, nx::widgets::Column &pDefinicao, int pEstado) {
        if (const nx::db::Field *status = FConsulta->DtSet()->FindField(L("STATUS")))
            c.Brush = corStatus(status->AsInteger());
        c.FontColor = Qt::black;
        pGrade->DefaultDrawColumnCell(c, r, pColuna, pDefinicao, pEstado);
    };

    // Purchases, imports and sales returns are orders the main window would
    // open; the program has no such service yet, so the dialog only closes.
    connect(DBGrid_Pedidos, &QAbstractItemView::doubleClicked, this, [this] {
        const nx::db::Field *tipo = FConsulta->DtSet()->FindField(L("LKP_TIPO_PEDIDO_TIPO"));
        if (tipo && !FConsulta->DtSet()->IsEmpty() && QList<int>{1, 12, 2}.contains(tipo->AsInteger()))
            done(1);
    });

    auto *rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Status:"), this));
    const std::pair<const char *, QColor> legenda[] = {{"Digitação/Aberto", corStatus(0)},
                                                       {"Baixado", corStatus(PedSt_Baixado)},
                                                       {"Cancelado", corStatus(PedSt_Cancelado)},
                                                       {"Faturado", corStatus(PedSt_Faturado)}};
    for (const auto &[texto, cor] : legenda) {
        auto *caixa = new QLabel(this);
        caixa->setFixedSize(14, 14);
        caixa->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(cor.name()));
        rodape->addWidget(caixa);
        rodape->addWidget(new QLabel(QString::fromUtf8(texto), this));
    }
    rodape->addStretch();
    Lbl_Consulta = new QLabel(this);
    Lbl_Consulta->setObjectName(QStringLiteral("Lbl_Consulta"));
    rodape->addWidget(Lbl_Consulta);
    Lbl_Filtros = new QLabel(QStringLiteral("Exibir filtros [F8]"), this);
    Lbl_Filtros->setObjectName(QStringLiteral("Lbl_Filtros"));
    rodape->addWidget(Lbl_Filtros);
    layout->addLayout(rodape);

    Pnl_Grafico = new QWidget(this);
    Pnl_Grafico->setObjectName(QStringLiteral("Pnl_Grafico"));
    auto *grafico = new QVBoxLayout(Pnl_Grafico);
    FSerie = new QLineSeries(this);
    FSerie->setName(QStringLiteral("Quantidade Total por Mês"));
    FSerie->setPointLabelsFormat(QStringLiteral("@yPoint"));
    FSerie->setPointLabelsVisible(true);
    auto *chart = new QChart;
    chart->addSeries(FSerie);
    chart->createDefaultAxes();
    Chart_Quantidade = new QChartView(chart, Pnl_Grafico);
    Chart_Quantidade->setObjectName(QStringLiteral("Chart_Quantidade"));
    Chart_Quantidade->setMinimumHeight(200);
    grafico->addWidget(Chart_Quantidade);
    layout->addWidget(Pnl_Grafico, 1);

    connect(Btn_Pesquisar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { Pesquisar(); }));
    connect(Btn_Limpar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { LimparPesquisa(); }));
    connect(Ed_Empresa, &QLineEdit::returnPressed, this, TExcecaoAplicacao::Protegido(this, [this] {
                const QString texto = Ed_Empresa->text().trimmed();
                if (texto.isEmpty()) {
                    focusNextChild();
                    return;
                }
                AdicionarEmpresa(texto.toInt());
                Ed_Empresa->clear();
            }));
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_F5 && (Sender == Ed_Empresa || Ed_Empresa->hasFocus())) {
            TExcecaoAplicacao::Protegido(this, [this] { EscolherEmpresa(); })();
            Key = 0;
            return;
        }
        switch (Key) {
        case Qt::Key_F8:
            MostrarFiltros();
            break;
        case Qt::Key_F9:
            TExcecaoAplicacao::Protegido(this, [this] { Alternar(1); })();
            Key = 0;
            break;
        case Qt::Key_F10:
            TExcecaoAplicacao::Protegido(this, [this] { Alternar(2); })();
            Key = 0;
            break;
        case Qt::Key_F4:
            Btn_Limpar->click();
            break;
        default:
            break;
        }
    };
    SetBotoesPadrao(nullptr, nullptr);
}

int TfCns_UltimasComprasProduto::EmpresaPadrao() const
{
    TSysCfg *cfg = GSysCfg();
    if (!cfg || cfg->Geral()->MultiEmpresa)
        return 0;
    return cfg->Geral()->CfgDefault()->EmpresaId;
}

void TfCns_UltimasComprasProduto::Reabrir()
{
    FConsulta->ProdutoId = FProdutoID;
    FConsulta->ResultCount = 100;
    FConsulta->TipoPedido = TpPedTp_Compra;
    FConsulta->Ordem = PedTpDt_EntradaSaida;
    FConsulta->TodasEntradasSaidas = FTodasEntradas;
    FConsulta->Abrir();
}

void TfCns_UltimasComprasProduto::FormShow(QObject *Sender)
{
    TModal::FormShow(Sender);
    if (QScreen *tela = QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        resize(area.width() < 1366 ? int(area.width() * 0.95) : width(), int(area.height() * 0.7));
    }
    TSysCfg *cfg = GSysCfg();
    const bool multi = cfg && cfg->Geral()->MultiEmpresa;
    Ed_Empresa->setEnabled(multi);
    Lst_Empresas->setEnabled(multi);
    Pnl_Filtros->hide();
    Cmb_Tipo->clear();
    for (const TConsultaPedidoItem &i : ConsultaPedidoItens)
        if (i.NaLista)
            Cmb_Tipo->addItem(QString::fromUtf8(i.ListaEntrada));
    Cmb_Tipo->setCurrentIndex(0);
    Lbl_Consulta->setText(QString::fromUtf8(ConsultaPedidoItens[1].RotuloEntrada));
    FConsulta->Fechar(true);
    FConsulta->EmpresaId = EmpresaPadrao();
    Reabrir();
    CarregarGrafico();
}

void TfCns_UltimasComprasProduto::MostrarFiltros()
{
    Pnl_Filtros->show();
    Pnl_Grafico->hide();
    Lbl_Consulta->setText(QString::fromUtf8(ConsultaPedidoItens[1].RotuloEntrada));
    if (Ed_Empresa->isEnabled())
        Ed_Empresa->setFocus();
    else
        Dt_Inicial->setFocus();
}

void TfCns_UltimasComprasProduto::Alternar(int pLinha)
{
    const TConsultaPedidoItem &item = ConsultaPedidoItens[pLinha];
    FConsulta->Fechar(true);
    FConsulta->EmpresaId = EmpresaPadrao();
    Cmb_Tipo->setCurrentIndex(Cmb_Tipo->findText(QString::fromUtf8(item.ListaEntrada)));
    Lbl_Consulta->setText(QString::fromUtf8(item.RotuloEntrada));
    FTodasEntradas = item.Todas;
    CarregarGrafico();
    Reabrir();
}

void TfCns_UltimasComprasProduto::Pesquisar()
{
    FConsulta->Fechar(true);
    FConsulta->EmpresaId = EmpresaPadrao();
    for (int i = 0; i < Lst_Empresas->count(); ++i)
        FConsulta->EmpresaIDs << Lst_Empresas->item(i)->data(Qt::UserRole).toInt();
    const bool inicio = Dt_Inicial->date() != Dt_Inicial->minimumDate();
    const bool fim = Dt_Final->date() != Dt_Final->minimumDate();
    if (inicio && fim) {
        if (Dt_Final->date() < Dt_Inicial->date())
            throw TExceptionValidacao(QStringLiteral("Insira uma Data válida."));
        FConsulta->DataIni = Dt_Inicial->date();
        FConsulta->DataFim = Dt_Final->date();
    }
    // The list holds the rows marked for it, from row 1 on.
    const TConsultaPedidoItem &item = ConsultaPedidoItens[std::clamp(Cmb_Tipo->currentIndex(), 0, 1) + 1];
    Lbl_Consulta->setText(QString::fromUtf8(item.RotuloEntrada));
    FTodasEntradas = item.Todas;
    Reabrir();
    CarregarGrafico();
}

void TfCns_UltimasComprasProduto::LimparPesquisa()
{
    Lst_Empresas->clear();
    Ed_Empresa->clear();
    Dt_Inicial->setDate(Dt_Inicial->minimumDate());
    Dt_Final->setDate(Dt_Final->minimumDate());
    if (Ed_Empresa->isEnabled() && Ed_Empresa->isVisible())
        Ed_Empresa->setFocus();
    else
        Dt_Inicial->setFocus();
    Cmb_Tipo->setCurrentIndex(0);
    FConsulta->Fechar(true);
}

void TfCns_UltimasComprasProduto::EscolherEmpresa()
{
    const int id = TPF_Consulta::Empresa();
    if (id != 0)
        AdicionarEmpresa(id, true);
}

void TfCns_UltimasComprasProduto::AdicionarEmpresa(int pId, bool pPelaRazao)
{
    // A typed id must be an active company; a chosen one is shown by its
    // company name.
    const QVariantList linha =
        TProdutoSQL::Linha(FConsulta,
                           pPelaRazao ? QStringLiteral("select RAZAO_SOCIAL from CADASTRO where ID = :ID")
                                      : QStringLiteral("select FANTASIA from CADASTRO where ID = :ID and CHK_EMPRESA = 'S' "
                                                       "and STATUS = 1"),
                           {{L("ID"), pId}});
    if (linha.isEmpty())
        return;
    const QString fantasia = linha.value(0).toString();
    for (int i = 0; i < Lst_Empresas->count(); ++i)
        if (Lst_Empresas->item(i)->data(Qt::UserRole).toInt() == pId)
            return;
    auto *item = new QListWidgetItem(fantasia, Lst_Empresas);
    item->setData(Qt::UserRole, pId);
}

void TfCns_UltimasComprasProduto::CarregarGrafico()
{
    FSerie->clear();
    FRotulos.clear();
    std::unique_ptr<TAbsTransaction> tr = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
    TNiveisDesfeitos desfazer(*tr);
    tr->AddReadOnly();
    tr->StartTransaction();
    auto hoje = consultasql::Abrir(*tr, QStringLiteral("select current_date from RDB$DATABASE"));
    const QDate atual = hoje->Fields(0).AsDate();
    hoje->Close();
    const int empresa = EmpresaPadrao();
    const QString sql = QStringLiteral("select SUM(Pedit.QUANTIDADE)QTDE\n") + TCns_UltimosPedidosProduto::Juncoes()
                      + QStringLiteral("where PedIt.FK_PRODUTO = :PRODUTO")
                      + (empresa != 0 ? QStringLiteral(" AND Ped.FK_EMPRESA = :EMPRESA") : QString())
                      + (FTodasEntradas ? QStringLiteral(" AND TpPed.ESTOQUE_ENTRADA_SAIDA = 'E'")
                                        : QStringLiteral(" AND TpPed.Tipo in (1,12,2)"))
                      + QStringLiteral(" AND Ped.DATA_EMISSAO BETWEEN :PRIMEIRO AND :ULTIMO");
    const QDate inicio = QDate(atual.year(), atual.month(), 1).addMonths(-11);
    const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
    double maior = 0;
    for (int i = 0; i < 12; ++i) {
        const QDate primeiro = inicio.addMonths(i);
        const QDate ultimo = primeiro.addMonths(1).addDays(-1);
        QVariantMap valores{{L("PRODUTO"), FProdutoID}, {L("PRIMEIRO"), primeiro}, {L("ULTIMO"), ultimo}};
        if (empresa != 0)
            valores.insert(L("EMPRESA"), empresa);
        auto q = consultasql::Abrir(*tr, sql, valores);
        const QVariant soma = q->Eof() ? QVariant() : consultasql::Valor(*q, L("QTDE"));
        q->Close();
        const double quantidade = soma.isValid() && !soma.isNull() ? soma.toDouble() : 0;
        maior = std::max(maior, quantidade);
        FSerie->append(i, quantidade);
        FRotulos << ptBR.monthName(primeiro.month()).left(3) + QLatin1Char('/') + primeiro.toString(QStringLiteral("yy"));
    }
    QChart *chart = Chart_Quantidade->chart();
    for (QAbstractAxis *eixo : chart->axes())
        chart->removeAxis(eixo);
    auto *categorias = new QBarCategoryAxis(chart);
    categorias->append(FRotulos);
    auto *valores = new QValueAxis(chart);
    valores->setLabelFormat(QStringLiteral("%.0f"));
    valores->setRange(0, maior > 0 ? maior * 1.1 : 1);
    chart->addAxis(categorias, Qt::AlignBottom);
    chart->addAxis(valores, Qt::AlignLeft);
    FSerie->attachAxis(categorias);
    FSerie->attachAxis(valores);
}
