#pragma once
// The last incoming orders of a product: what was paid per unit (with
// discount, surcharge, taxes, freight and insurance per unit), from whom,
// in which company, when and with which invoice, and a chart of the
// quantity bought per month over the last twelve months. "Only purchases /
// sales returns" takes order types 1, 12 and 2; "all entries" every type
// whose stock movement is an entry.

#include "common/ConfiguracaoTipos.h"
#include "data/BasePesquisaPaginada.h"
#include "ui/dialogs/ModalEscurecer.h"

#include <QDate>
#include <QList>
#include <QPointer>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace nx::widgets {
class DBGrid;
}

QT_BEGIN_NAMESPACE
class QChartView;
class QLineSeries;
QT_END_NAMESPACE

enum TPedidoDataTipo : int { PedTpDt_Emissao = 0, PedTpDt_Previsao, PedTpDt_EntradaSaida };

class TCns_UltimosPedidosProduto : public TBasePesquisaPaginada {
    Q_OBJECT
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;

    int EmpresaId = 0;
    QList<int> EmpresaIDs;
    int TipoPedido = 255;
    int ProdutoId = 0;
    int ResultCount = 0;
    TPedidoDataTipo Ordem = PedTpDt_Emissao;
    bool TodasEntradasSaidas = false;
    QDate DataIni;
    QDate DataFim;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

    // The joins of the list, shared with the monthly chart.
    static QString Juncoes();

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

// One switch between "only purchases / sales returns" and "all entries".
struct TConsultaPedidoItem {
    int Id;
    int Tecla;
    bool NaLista;
    bool Todas;
    const char *RotuloEntrada;
    const char *ListaEntrada;
    const char *RotuloSaida;
    const char *ListaSaida;
};
extern const TConsultaPedidoItem ConsultaPedidoItens[3];

class TfCns_UltimasComprasProduto : public TModal {
    Q_OBJECT
public:
    explicit TfCns_UltimasComprasProduto(QWidget *pOwner = nullptr);

    int ProdutoID() const { return FProdutoID; }
    void setProdutoID(int v) { FProdutoID = v; }
    bool TodasEntradas() const { return FTodasEntradas; }
    TCns_UltimosPedidosProduto *Consulta() const { return FConsulta; }
    QLineSeries *Serie() const { return FSerie; }
    const QStringList &Rotulos() const { return FRotulos; }

    void MostrarFiltros();
    // F9 (row 1) and F10 (row 2).
    void Alternar(int pLinha);
    void Pesquisar();
    void LimparPesquisa();
    // Adds the company of the typed id, when it is an active company, or
    // the one chosen in the company lookup (pPelaRazao).
    void AdicionarEmpresa(int pId, bool pPelaRazao = false);
    // The company lookup (F5 in the company selector).
    void EscolherEmpresa();
    void CarregarGrafico();

    nx::widgets::DBGrid *DBGrid_Pedidos = nullptr;
    QLabel *Lbl_Consulta = nullptr;
    QLabel *Lbl_Filtros = nullptr;
    QWidget *Pnl_Filtros = nullptr;
    QWidget *Pnl_Grafico = nullptr;
    QLineEdit *Ed_Empresa = nullptr;
    QListWidget *Lst_Empresas = nullptr;
    QDateEdit *Dt_Inicial = nullptr;
    QDateEdit *Dt_Final = nullptr;
    QComboBox *Cmb_Tipo = nullptr;
    QPushButton *Btn_Pesquisar = nullptr;
    QPushButton *Btn_Limpar = nullptr;
    QChartView *Chart_Quantidade = nullptr;

protected:
    void FormShow(QObject *Sender) override;

private:
    void Reabrir();
    int EmpresaPadrao() const;
    int FProdutoID = 0;
    bool FTodasEntradas = false;
    QPointer<TCns_UltimosPedidosProduto> FConsulta;
    QLineSeries *FSerie = nullptr;
    QStringList FRotulos;
};
