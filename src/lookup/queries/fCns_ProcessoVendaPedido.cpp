#include "lookup/queries/fCns_ProcessoVendaPedido.h"

#include "data/Base.h"
#include "data/BaseDadosPadrao.h"
#include "data/AbsDataBase.h"
#include "lookup/queries/Cns_ProcessoVenda.h"
#include "lookup/queries/Frm_ProcessoVendaPedido.h"
#include "platform/widgets/DBGrid.h"
#include "shell/forms/ExtensoesPrograma.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfCns_ProcessoVendaPedido::TfCns_ProcessoVendaPedido(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fCns_ProcessoVendaPedido"));
    setWindowTitle(QStringLiteral("Processo de Venda do Pedido"));
    FLog = make<TCns_PedidoLogProcessoVenda>(this);

    auto *coluna = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Código do pedido:"), this));
    Ed_Pedido = new QLineEdit(this);
    Ed_Pedido->setObjectName(QStringLiteral("Ed_Pedido"));
    Ed_Pedido->setValidator(new QIntValidator(1, 999999999, Ed_Pedido));
    topo->addWidget(Ed_Pedido);
    Btn_Consultar = new QPushButton(QStringLiteral("Consultar"), this);
    Btn_Consultar->setObjectName(QStringLiteral("Btn_Consultar"));
    topo->addWidget(Btn_Consultar);
    topo->addStretch();
    coluna->addLayout(topo);
    Frm_Processo = new TFrm_ProcessoVendaPedido(this);
    Frm_Processo->setMinimumHeight(150);
    coluna->addWidget(Frm_Processo);
    DBGr_Log = new nx::widgets::DBGrid(this);
    DBGr_Log->setObjectName(QStringLiteral("DBGr_Log"));
    DBGr_Log->setReadOnly(true);
    coluna->addWidget(DBGr_Log, 1);
    resize(900, 460);

    Frm_Processo->ProcessoVendaLocaliza = [this](TTipoControleProcessoVenda pEtapa) { MostrarLog(int(pEtapa)); };
    connect(Btn_Consultar, &QPushButton::clicked, this,
            TExcecaoAplicacao::Protegido(this, [this] { Mostrar(Ed_Pedido->text().toInt()); }));
    connect(Ed_Pedido, &QLineEdit::returnPressed, Btn_Consultar, &QPushButton::click);
    TPF_Interface::SetupInterface(this);
}

TfCns_ProcessoVendaPedido::~TfCns_ProcessoVendaPedido() = default;

void TfCns_ProcessoVendaPedido::Mostrar(int pPedidoID)
{
    FPedidoID = pPedidoID;
    const int empresa = pPedidoID > 0
                            ? TBaseDadosPadrao::BD()
                                  ->GetLookup(pPedidoID, QStringLiteral("ID"), QStringLiteral("PEDIDO"),
                                              QStringLiteral("FK_EMPRESA"), {}, nullptr, false)
                                  .toInt()
                            : 0;
    Frm_Processo->SetInformacao(empresa > 0 ? pPedidoID : 0, empresa);
    MostrarLog(-1);
}

void TfCns_ProcessoVendaPedido::MostrarLog(int pEtapa)
{
    FLog->setId(FPedidoID > 0 ? FPedidoID : -1);
    if (pEtapa >= 0)
        FLog->setProcesso(pEtapa);
    FLog->Abrir();
    DBGr_Log->setDataSource(FLog->DataSource());
}

void TfCns_ProcessoVendaPedido::Executar()
{
    TfCns_ProcessoVendaPedido f;
    f.ShowModal();
}

namespace {
const bool registrado = TExtensoesPrograma::ItemMenu({QStringLiteral("Vendas"), QStringLiteral("Processo de Venda do Pedido"),
                                                      QStringLiteral("MnIt_ProcessoVendaPedido"),
                                                      &TfCns_ProcessoVendaPedido::Executar});
}
