#include "lookup/registry/PedidoItemLocalizar.h"

#include "data/AbsDtSet.h"
#include "data/AbsMemDataSet.h"
#include "data/BaseSistema.h"
#include "lookup/engine/Cns_ConsultaGenerica.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/widgets/DBGrid.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfCns_PedidoItemLocalizar::TfCns_PedidoItemLocalizar(QWidget *pOwner, nx::db::DataSet *pItens) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fCns_PedidoItemLocalizar"));
    setWindowTitle(QStringLiteral("Localizar Item"));
    FDtSetConsulta = new TAbsMemDataSet(this);
    FDtSetConsulta->CloneCursor(pItens);
    FDtSource = new nx::db::DataSource(FDtSetConsulta, this);

    auto *coluna = new QVBoxLayout(this);
    auto *painel = new QHBoxLayout;
    painel->addWidget(new QLabel(QStringLiteral("Filtrar por:"), this));
    CmbBox_FiltrarPor = new QComboBox(this);
    CmbBox_FiltrarPor->setObjectName(QStringLiteral("CmbBox_FiltrarPor"));
    CmbBox_FiltrarPor->addItems({QStringLiteral("Código de Barras"), QStringLiteral("Descrição"), QStringLiteral("Referencia")});
    painel->addWidget(CmbBox_FiltrarPor);
    painel->addWidget(new QLabel(QStringLiteral("Valor do Campo:"), this));
    Ed_TextValorCampo = new QLineEdit(this);
    Ed_TextValorCampo->setObjectName(QStringLiteral("Ed_TextValorCampo"));
    painel->addWidget(Ed_TextValorCampo, 1);
    Btn_Pesquisar = new QPushButton(QStringLiteral("Localizar"), this);
    Btn_Pesquisar->setObjectName(QStringLiteral("Btn_Pesquisar"));
    painel->addWidget(Btn_Pesquisar);
    coluna->addLayout(painel);
    DBGr_PedidoItens = new nx::widgets::DBGrid(this);
    DBGr_PedidoItens->setObjectName(QStringLiteral("DBGr_PedidoItens"));
    DBGr_PedidoItens->setReadOnly(true);
    coluna->addWidget(DBGr_PedidoItens, 1);
    resize(760, 420);

    connect(Btn_Pesquisar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] {
                Filtrar();
                DBGr_PedidoItens->setFocus();
            }));
    connect(DBGr_PedidoItens, &QAbstractItemView::doubleClicked, this, [this] { done(1); });
    DBGr_PedidoItens->OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
        if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && !FDtSetConsulta->IsEmpty()) {
            Key = 0;
            done(1);
        }
    };
    TPF_Interface::SetupInterface(this);
}

TfCns_PedidoItemLocalizar::~TfCns_PedidoItemLocalizar() = default;

QString TfCns_PedidoItemLocalizar::TextoFiltro(int pIndice, const QString &pTexto)
{
    const QString texto = pTexto.trimmed();
    if (texto.isEmpty())
        return QStringLiteral("(RegSt<>3)");
    static const char *const campos[] = {"LKP_CODIGO_BARRA", "LKP_PRODUTO", "LKP_REFERENCIA"};
    const char *campo = campos[qBound(0, pIndice, 2)];
    return QStringLiteral("(%1 like '%%2%') and (RegSt<>3)")
        .arg(QLatin1String(campo), QString(texto).replace(u'\'', QStringLiteral("''")));
}

void TfCns_PedidoItemLocalizar::Filtrar()
{
    FDtSetConsulta->setFiltered(false);
    FDtSetConsulta->setFilter(TextoFiltro(CmbBox_FiltrarPor->currentIndex(), Ed_TextValorCampo->text()));
    FDtSetConsulta->setFiltered(true);
}

void TfCns_PedidoItemLocalizar::FormShow(QObject *Sender)
{
    TPF_Interface::SetField(FDtSource,
                            {QStringLiteral("SEQUENCIA"), QStringLiteral("LKP_CODIGO_BARRA"), QStringLiteral("LKP_REFERENCIA"),
                             QStringLiteral("LKP_PRODUTO"), QStringLiteral("QUANTIDADE"), QStringLiteral("VALOR_UNITARIO"),
                             QStringLiteral("VALOR_TOTAL")},
                            DBGr_PedidoItens);
    if (!windowTitle().contains(QStringLiteral("[ESC] para sair")))
        setWindowTitle(windowTitle() + QStringLiteral(" - [ESC] para sair"));
    TModal::FormShow(Sender);
}

void TCns_PedidoItemLocalizar::Executar(TBaseSistema *pConsulta) { Executar(pConsulta->DtSet()); }

void TCns_PedidoItemLocalizar::ExecutarPedido(int pPedido)
{
    auto itens = makeUnique<TCns_ConsultaGenerica>();
    itens->SetSQL(QStringLiteral(
        "select PI.SEQUENCIA,\r"
        "  (select first 1 CB.CODIGO_BARRA from PRODUTO_CODIGO_BARRA CB where CB.FK_PRODUTO = PI.FK_PRODUTO) LKP_CODIGO_BARRA,\r"
        "  P.REFERENCIA LKP_REFERENCIA, P.DESCRICAO LKP_PRODUTO, PI.QUANTIDADE, PI.VALOR_UNITARIO,\r"
        "  PI.QUANTIDADE * PI.VALOR_UNITARIO VALOR_TOTAL, 0 REGST\r"
        "from PEDIDO_ITEM PI\r"
        "left join PRODUTO P on (P.ID = PI.FK_PRODUTO)\r"
        "where PI.FK_PEDIDO = :PEDIDO\r"
        "order by PI.SEQUENCIA"));
    itens->SetValores({{QStringLiteral("PEDIDO"), pPedido}});
    itens->Abrir();
    Executar(itens->DtSet());
    itens->Fechar();
}

void TCns_PedidoItemLocalizar::Executar(nx::db::DataSet *itens)
{
    TfCns_PedidoItemLocalizar f(nullptr, itens);
    f.Filtrar();
    f.ShowModal();
    const nx::db::DataSetState estado = itens->State();
    if (estado != nx::db::dsInsert && estado != nx::db::dsEdit && !f.DtSetConsulta()->IsEmpty())
        itens->GotoBookmark(f.DtSetConsulta()->GetBookmark());
}
