#include "registry/customers/Frm_HistoricoVendas.h"

#include "common/TipoComumPedidoNota.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PFInterfaceQueryDataSet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QColor kMarcado(0xC0, 0xDC, 0xC0); // 12639424 in the desktop's blue-green-red order

const QString kPedidos = QStringLiteral(
    "select P.ID, P.NRO_PEDIDO, (Emp.FANTASIA)LKP_EMP_FANTASIA, P.DATA_EMISSAO, P.DATA_SAIDA_ENTRADA, P.TOTAL_PEDIDO, "
    "P.STATUS, P.FK_EMPRESA, (FP.DESCRICAO)LKP_FATURA_PRAZO, P.FRETE_POR_CONTA, (TPG.DESCRICAO)PAGAMENTO\rfrom PEDIDO P\r"
    "left join TIPO_PEDIDO TP on (TP.ID = P.FK_TIPO_PEDIDO)\rleft join CADASTRO Emp on (Emp.ID = P.FK_EMPRESA)\r"
    "left join FATURA_PRAZO FP on (FP.ID = P.FK_FATURA_PRAZO)\rleft join TIPO_PAGAMENTO TPG on (TPG.ID = P.FK_TIPO_PAGAMENTO)\r"
    "where P.FK_CADASTRO = :CLIENTE and coalesce(TP.TIPO, 0) = 0");

} // namespace

TImpressaoPedidosVenda &TImpressaoPedidosVenda::Instancia()
{
    static TImpressaoPedidosVenda i;
    return i;
}

nx::widgets::MaskEdit *TFrm_HistoricoVendas::EditData(QWidget *pPai, const char *pNome)
{
    auto *e = new nx::widgets::MaskEdit(pPai);
    e->setObjectName(QLatin1String(pNome));
    e->setEditMask(QStringLiteral("!99/99/9999;1; "));
    e->setMaximumWidth(110);
    return e;
}

QDate TFrm_HistoricoVendas::Data(const nx::widgets::MaskEdit *pEdit)
{
    if (QString(pEdit->text()).remove(QLatin1Char('/')).trimmed().isEmpty())
        return {};
    return QDate::fromString(pEdit->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

void TFrm_HistoricoVendas::TextoStatus(nx::db::DataSet *pDados, const char *pCampo)
{
    if (nx::db::Field *f = pDados->FindField(QLatin1String(pCampo)))
        f->OnGetText = [](nx::db::Field *c, QString &t, bool) {
            t = c->IsNull() ? QString() : CaptionPedidoStatus.value(c->AsInteger(), QStringLiteral("INDEFINIDO"));
        };
}

TFrm_HistoricoVendas::TFrm_HistoricoVendas(const QList<QPair<const char *, const char *>> &pColunas, QWidget *pPai)
    : QWidget(pPai)
{
    setObjectName(QStringLiteral("Frm_HistoricoVendas"));
    FTransacao = TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly();
    FQuery = new TAbsQuery(this);
    FQuery->setAbsTransaction(FTransacao.get());
    FDados = new TPFInterfaceQueryDataSet(FQuery, this);
    FFonte = new nx::db::DataSource(this);
    FFonte->setDataSet(FDados);

    auto *v = new QVBoxLayout(this);
    auto *filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Pedidos de"), this));
    filtro->addWidget(Ed_PedidosDe = EditData(this, "Ed_PedidosDe"));
    filtro->addWidget(new QLabel(QStringLiteral("até"), this));
    filtro->addWidget(Ed_PedidosAte = EditData(this, "Ed_PedidosAte"));
    Btn_Filtrar = new nx::widgets::Button(QStringLiteral("Filtrar"), this);
    Btn_Filtrar->setObjectName(QStringLiteral("Btn_FiltrarPedidos"));
    Btn_Imprimir = new nx::widgets::Button(QStringLiteral("Imprimir"), this);
    Btn_Imprimir->setObjectName(QStringLiteral("Btn_ImprimirPedidos"));
    filtro->addWidget(Btn_Filtrar);
    filtro->addWidget(Btn_Imprimir);
    filtro->addStretch();
    v->addLayout(filtro);
    DBGr_Pedidos = new nx::widgets::DBGrid(this);
    DBGr_Pedidos->setObjectName(QStringLiteral("DBGr_Pedidos"));
    for (const auto &[campo, titulo] : pColunas)
        DBGr_Pedidos->AddColumn(QString::fromUtf8(titulo), 110).FieldName = QLatin1String(campo);
    DBGr_Pedidos->setDataSource(FFonte);
    DBGr_Pedidos->setReadOnly(true);
    v->addWidget(DBGr_Pedidos, 1);
    DBGr_Pedidos->OnDrawColumnCell = [this](nx::widgets::DBGrid *g, nx::widgets::CellCanvas &c, const QRect &r, int col,
                                            nx::widgets::Column &coluna, int estado) {
        c.Brush = FMarcados.contains(FIds.value(c.Row)) ? kMarcado : QColor(Qt::white);
        c.FontColor = Qt::black;
        g->DefaultDrawColumnCell(c, r, col, coluna, estado);
    };
    connect(DBGr_Pedidos, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { MarcaDesmarca(i.row()); });
    Btn_Filtrar->OnClick = [this](QObject *) {
        TExcecaoAplicacao::Protegido(this, [this] {
            Filtrar();
            if (Ed_PedidosDe->isVisible())
                Ed_PedidosDe->setFocus();
        })();
    };
}

TFrm_HistoricoVendas::~TFrm_HistoricoVendas()
{
    try {
        Fechar();
    } catch (...) {
        nx::logSwallowed("TFrm_HistoricoVendas");
    }
}

void TFrm_HistoricoVendas::Fechar()
{
    FQuery->Close();
    while (FTransacao->InTransaction())
        FTransacao->Commit();
}

void TFrm_HistoricoVendas::Filtrar()
{
    QString sql = kPedidos;
    const QDate ini = Data(Ed_PedidosDe), fim = Data(Ed_PedidosAte);
    const bool periodo = ini.isValid() && fim.isValid();
    if (periodo)
        sql += QStringLiteral(" and P.DATA_EMISSAO between :INI and :FIM");
    sql += QStringLiteral("\rorder By P.DATA_EMISSAO desc");
    FMarcados.clear();
    if (!FTransacao->InTransaction())
        FTransacao->StartTransaction();
    FQuery->Close();
    FQuery->SQL().setText(sql);
    FQuery->ParamByName(QStringLiteral("CLIENTE")).setValue(QVariant(FClienteID));
    if (periodo) {
        FQuery->ParamByName(QStringLiteral("INI")).setValue(QVariant(ini));
        FQuery->ParamByName(QStringLiteral("FIM")).setValue(QVariant(fim));
    }
    FQuery->Open();
    TextoStatus(FDados, "STATUS");
    FIds.clear();
    for (FDados->First(); !FDados->Eof(); FDados->Next())
        FIds.append(FDados->FieldByName(QStringLiteral("ID"))->AsInteger());
    FDados->First();
    DBGr_Pedidos->viewport()->update();
}

void TFrm_HistoricoVendas::MarcaDesmarca(int pLinha)
{
    const int id = FIds.value(pLinha);
    if (id == 0)
        return;
    if (!FMarcados.remove(id))
        FMarcados.insert(id);
    DBGr_Pedidos->viewport()->update();
}

int TFrm_HistoricoVendas::PedidoAtual() const { return Valor(QStringLiteral("ID")).toInt(); }

QVariant TFrm_HistoricoVendas::Valor(const QString &pCampo) const
{
    if (!FDados->Active() || FDados->RecordCount() == 0)
        return {};
    const nx::db::Field *f = FDados->FieldByName(pCampo);
    return f->IsNull() ? QVariant() : f->AsVariant();
}
