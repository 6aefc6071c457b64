#pragma once
// "Análise do Cliente [ESC] para sair": a modal window about one customer.
//   "Resumido"                the fourteen dashboard cards (loaded off the
//                             screen thread, per company or for all), which
//                             can be printed once loaded;
//   "Histórico de Vendas"     the customer's sales orders, marked by a click
//                             and printed as the company's print settings say;
//   "Produtos Vendidos"       the items bought (the 500 newest), by product,
//                             group, sub-group, status and period;
//   "Movimentação Financeira" open and settled receivables, the purchase
//                             limit left and the store credit;
//   "Pontos Fidelidade"       the loyalty points with balance.
//
//     TOtr_AnaliseCliente::ShowModal(this, clienteId);

#include "registry/customers/Frm_HistoricoVendas.h"
#include "ui/dialogs/ModalEscurecer.h"

#include <QList>
#include <QSet>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class QTabWidget;
class TAbsQuery;
class TAbsTransaction;
class TCampoCodigo;
class TOtr_DashboardCadastroItemControllerFMX;
class TPFInterfaceQueryDataSet;
namespace nx::db {
class DataSource;
}
namespace nx::widgets {
class Button;
class DBGrid;
class MaskEdit;
} // namespace nx::widgets

class TOtr_AnaliseCliente {
public:
    TOtr_AnaliseCliente() = delete;
    // Opens the analysis when the user may open the customer form;
    // otherwise "ACESSO RESTRITO!".
    static void ShowModal(QWidget *AOwner, int pClienteID);
};

class TfOtr_AnaliseCliente : public TModalEscurecer {
    Q_OBJECT
public:
    TfOtr_AnaliseCliente(QWidget *AOwner, int pClienteID);
    ~TfOtr_AnaliseCliente() override;

    // The order and dashboard printing (the dashboard's default prints the
    // picture on a chosen printer).
    static TImpressaoPedidosVenda &Impressao();

    int FClienteID = 0;
    // Company ids of the combo's items, in item order ("Todas" has none).
    QList<int> FListaEmpresasID;
    TOtr_DashboardCadastroItemControllerFMX *FDashController = nullptr;

    // The company of the combo; 0 for "Todas".
    int EmpresaSelecionada() const;
    void RecarregarCards();
    void ImprimirCards();
    void FiltrarPedidos();
    void MarcaDesmarca(int pLinha);
    const QSet<int> &Marcados() const { return Frm_Pedidos->Marcados(); }
    void ImprimirPedidos();
    void FiltrarItens();
    void AbrirFinanceiro();
    // The loyalty balance of a customer (0 when none).
    static double getSaldo(int pClienteID);

    QTabWidget *Pgc_Analise = nullptr;
    QComboBox *CmbBox_Empresas = nullptr;
    nx::widgets::Button *Btn_Recarregar = nullptr, *Btn_ImprimirCards = nullptr;
    QScrollArea *Scrl_Cliente = nullptr;
    TFrm_HistoricoVendas *Frm_Pedidos = nullptr;
    nx::widgets::MaskEdit *Ed_ItensDe = nullptr, *Ed_ItensAte = nullptr;
    nx::widgets::Button *Btn_FiltrarItens = nullptr;
    nx::widgets::DBGrid *DBGr_Pedidos = nullptr; // the history's grid
    nx::widgets::DBGrid *DBGr_ItemPedido = nullptr, *DBGrd_Fidelidade = nullptr,
                        *DBGr_Abertos = nullptr, *DBGr_Liquidados = nullptr;
    TCampoCodigo *Produto = nullptr, *Grupo = nullptr, *SubGrupo = nullptr;
    QComboBox *CmbBox_Status = nullptr;
    QLabel *Lbl_TotalPontos = nullptr, *Lbl_Limite = nullptr, *Lbl_Credito = nullptr;
    QWidget *Pg_Financeiro = nullptr;

private:
    QWidget *paginaResumido();
    QWidget *paginaPedidos();
    QWidget *paginaItens();
    QWidget *paginaFinanceiro();
    QWidget *paginaFidelidade();
    void preencherEmpresas();
    void abrirFidelidade();
    // A query of the window with its dataset and data source for a grid.
    struct TConsultaGrade {
        TAbsQuery *Query = nullptr;
        TPFInterfaceQueryDataSet *Dados = nullptr;
        nx::db::DataSource *Fonte = nullptr;
    };
    TConsultaGrade consulta(nx::widgets::DBGrid *pGrade, const QList<QPair<const char *, const char *>> &pColunas);
    void abrir(TConsultaGrade &pConsulta, const QString &pSQL, const QVariantMap &pValores);

    std::unique_ptr<TAbsTransaction> FTransacao;
    TConsultaGrade FItens, FFidelidade, FAbertos, FLiquidados;
    // Rows of the loyalty grid whose points expired.
    QList<bool> FVencidos;
    bool FFinanceiroAberto = false;
};
