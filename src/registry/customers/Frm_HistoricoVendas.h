#pragma once
// The sales history of a customer on a page: the sales orders, newest
// first, optionally of a period ("Pedidos de" ... "até"), marked and
// unmarked by a click (marked rows painted light green). The screens that
// show it print the marked or the current order their own way.

#include <QDate>
#include <QList>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>

class TAbsQuery;
class TAbsTransaction;
class TPFInterfaceQueryDataSet;
namespace nx::db {
class DataSet;
class DataSource;
} // namespace nx::db
namespace nx::widgets {
class Button;
class DBGrid;
class MaskEdit;
} // namespace nx::widgets

// How sales orders are printed; the program sets what exists.
struct TImpressaoPedidosVenda {
    // Print kind 0 (the company's fixed model): one run per order.
    std::function<void(int pPedidoID)> Padrao;
    // Print kind 1: the dynamic report with the ids "1,2,".
    std::function<void(int pRelatorioID, const QString &pLista)> Dinamico;
    // Print kind 2: the layout for one order.
    std::function<void(int pLayoutID, int pPedidoID, bool pPreview, bool pSetup)> Layout;
    // The printed-copies check of an order before kinds 1 and 2.
    std::function<void(int pPedidoID)> VerificaVias;
    // Prints the picture of the dashboard cards.
    std::function<void(const QString &pCaption, const QString &pEmpresa, int pAltura, int pLargura, const QString &pArquivo)>
        Dashboard;

    static TImpressaoPedidosVenda &Instancia();
};

class TFrm_HistoricoVendas : public QWidget {
    Q_OBJECT
public:
    // pColunas: field and title of each grid column.
    TFrm_HistoricoVendas(const QList<QPair<const char *, const char *>> &pColunas, QWidget *pPai = nullptr);
    ~TFrm_HistoricoVendas() override;

    // The customer whose orders are listed (0: none).
    void setCliente(int pClienteID) { FClienteID = pClienteID; }
    int Cliente() const { return FClienteID; }
    // Lists the orders (of the period when both dates are filled); the
    // marks are cleared.
    void Filtrar();
    void Fechar();
    void MarcaDesmarca(int pLinha);
    const QSet<int> &Marcados() const { return FMarcados; }
    // The ids in grid order.
    const QList<int> &Pedidos() const { return FIds; }
    // The current row's order; 0 when none.
    int PedidoAtual() const;
    QVariant Valor(const QString &pCampo) const;

    // A date edit of the screens ("!99/99/9999;1; ") and its date (invalid
    // when empty).
    static nx::widgets::MaskEdit *EditData(QWidget *pPai, const char *pNome);
    static QDate Data(const nx::widgets::MaskEdit *pEdit);
    // Order status names on a STATUS column.
    static void TextoStatus(nx::db::DataSet *pDados, const char *pCampo);

    nx::widgets::MaskEdit *Ed_PedidosDe = nullptr, *Ed_PedidosAte = nullptr;
    nx::widgets::Button *Btn_Filtrar = nullptr, *Btn_Imprimir = nullptr;
    nx::widgets::DBGrid *DBGr_Pedidos = nullptr;

private:
    int FClienteID = 0;
    std::unique_ptr<TAbsTransaction> FTransacao;
    TAbsQuery *FQuery = nullptr;
    TPFInterfaceQueryDataSet *FDados = nullptr;
    nx::db::DataSource *FFonte = nullptr;
    QList<int> FIds;
    QSet<int> FMarcados;
};
