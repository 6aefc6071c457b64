#pragma once
// The type-choice dialog: a modal list of a few texts from which the user
// picks one; the row's position is the answer (−1 when cancelled). Screens
// use it through the presets below, one per closed set of values, which
// fix the caption, the rows and how the chosen row becomes a value.
//
// On a point-of-sale terminal running the new touch interface the classic
// dialog hands its rows to the touch twin, a card with large numbered rows.

#include "common/TipoComum.h"
#include "ui/dialogs/ConsultaTipoEnumerados.h"
#include "ui/dialogs/ModalEscurecer.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;
class TConsultaTipoDelegate;

class TfOtr_ConsultaTipo : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_ConsultaTipo(QWidget *pOwner = nullptr);
    ~TfOtr_ConsultaTipo() override;

    // Shows the rows modally; the 0-based row chosen, −1 when cancelled.
    // pWidth is the wanted client width.
    int Execute(int pWidth = 700);

    // The live dialog (the module's form variable); null when none.
    static TfOtr_ConsultaTipo *Instance();

    QListWidget *ListBox_Principal = nullptr;

    // ---- presets. Where a preset says "255" the value 255 of the result
    // type means nothing was chosen.

    // finance, collection and payment
    static TCobrancaTipo TipoCobranca();
    static int TipoCobrancaInt();
    // 2 or 3; 1 when cancelled
    static TFinanceiroTipoMovimento CtaPagarPgtoChequeTipo();
    static TOperacaoTipo OperacaoFinanceira();
    static TTipoPagamentoFiscal TipoPagamento();
    static int ReceitaTipo();
    static TImpressaoBoletoTipo ImpressaoBoletoTipo();
    static TTipoChavePIX ChavePIX();
    static TTipoConfiguracaoPix ConfigPixMatera();

    // fiscal documents
    static TNotaFiscalEmissao NFEmissaoTipo();
    static TNotaFiscalOperacao OperacaoNotaFiscal();
    static TNotaFiscalOperacaoFinalidade OperacaoFinalidade(const QString &pDescricaoAdicional = QString());
    static TNotaFiscalInformacoesAdicionais NfInformacoesAdd();
    static TGeracaoNF TipoGeracaoNF();
    static TNFEServicoGeracao NFEGeraServico();
    static TNotaFiscalServicoEmissao NFEServicoEmissao();
    static TNotaFiscalModelo DocumentoFiscalEletronico();
    static TNotaFiscalModelo NFEAquisicaoServicos();
    static TNotaFiscalModelo NFEAquisicaoServicosC500();
    static TNotaFiscalModelo NFEAquisicaoServicosD100();
    static TNotaFiscalModelo NFEAquisicaoServicosD500D700();
    static TNotaFiscalModelo NFEAquisicaoServicosD500();
    static TBaseLegalDescTipo BaseLegalDescTipo();
    static TBaseLegalDesc_EspecCalc BaseLegalDescEspecificacaoCalc();
    // An internal destination allows only "Imbutido no ICMS Proprio" (6),
    // which is the answer whatever the user does.
    static TBaseLegalDesc_EspecCalc BaseLegalDescEspecificacaoCalc(TBaseLegalDestino pBaseLegalDestino);
    static TGNRETipoEmissao GNRETipo();
    // The chosen product's code; empty when cancelled or when the state has
    // no product list.
    static QString ProdutoGNRE(const QString &pUFsigla);
    // The chosen state code; empty when cancelled.
    static QString UFSigla();
    static TEventoEntrega EventoEntrega();
    static TMDFeFluxoNFe MDFeFluxoNFe();
    static TRTCNotaCreditoTipo RTCCredito();
    static TTipoNotaBenef TipoNotaBeneficiamento();

    // orders, sales process and delivery
    static TTipoPedidoTipo TipoDePedidoTipo(const QList<TTipoPedidoTipo> &pConsultar);
    static TPedidoBaixaParcial PedidoBaixa();
    static TPedidoCalculoTipo PedidoCalculoTipo();
    static TPedidoEntregaTipoData PedidoEntregaTipoData();
    static TEntregaTipo EntregaTipo();
    static TTipoDevolucao OperacaoDevolucao();
    static TTipoControleProcessoVenda TipoProcessoVenda();
    static int TipoImpressaoRomaneio();
    // 1 to 4; 0 when cancelled
    static TOrcamentoStatus RequisicaoOrcamento();
    static TOSTipoPrimeiroPedido OSAbrirPrimeiroPedido();
    static TOSTipoSistemaAbrirPedido OSSistemaAbrirPedido();
    static TTipoRefeicaoGourmet TipoRefeicaoGourmet();
    static TTipoDigitacao DigitacaoTipo();
    static TTipoLayOut ModoLayoutMiniImpressora();
    static TFreteTipo FreteConfigTipo();
    static TFreteModoConsulta FreteTipo();
    static TConsignacaoTipoMovimento ConsignacaoTipo();
    static TComodatoTipoMovimento ComodatoTipo();

    // registrations
    static TEnderecoTipo TipoDeEndereco(bool pEntrega, bool pPrestacaoServico);
    static TEnderecoTipo TipoDeEnderecoPDV(bool pCobranca);
    static TVendedorTipo TipoDeVendedor();
    static TFuncaoTipo TipoFuncao();
    // "J" or "F"; "F" when cancelled
    static QString CnpjCPFPinpad();
    static TImpClienteDuplicado ImpClienteDuplicado();
    static TProdutoTipo ProdutoTipo();
    static TProdutoStatus StatusProduto();
    static TProdutoExcluir ProdutoExcluir();
    static TProdUnidCadTipo TipoCadastroUnidade();
    static TCentroCustoStatus StatusCentroCusto();
    static TTurnoTipo TipoTurno();

    // support desk and internal tasks
    static TFinalizacaoSuporte FinalizacaoDeSuporte(bool pPrimeiroAtendimento);
    static TFinalizacaoTarefaInterna FinalizacaoTarefaInterna(bool pFinalizacaoTarefaExterna);
    static TSuporteDeptoGrau GrauRepasseSuporte(TSuporteDeptoGrau GrauMaximo);
    static TChamadoConclusao ChamadoConclusao(bool pChamadoSugestao);
    static TTarefaTipo TarefaTipo();
    static TCargoTipo DepartamentoCargo();
    // 0, 1, 3 or 6 (one less than the description's position); 255 when
    // cancelled
    static quint8 RequisicaoTesteErro();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void FormShow(QObject *Sender) override;

private:
    // True when the key was handled (and so consumed).
    bool ListBox_PrincipalKeyDown(int pKey, Qt::KeyboardModifiers pShift);
    void ListBox_PrincipalClick();
    void ListBox_PrincipalDblClick();
    bool UsaTwinTouch() const;
    QStringList Linhas() const;

    TConsultaTipoDelegate *FDelegate = nullptr;
};

// Paints the classic rows: the selected row in the theme's colour while the
// list has the focus, grey otherwise.
class TConsultaTipoDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int AlturaItem = 20;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// Row painter of the touch twin: cards with a number badge and a ">" mark.
class TConsultaTipoFMXAdapter : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int AlturaLinha = 68;

    void SetSelectedIndex(int AIndex);
    int SelectedIndex() const { return FSelectedIndex; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int FSelectedIndex = -1;
};

// The touch twin of the type-choice dialog.
class TfOtr_ConsultaTipoFMX : public TModalEscurecer {
    Q_OBJECT
public:
    explicit TfOtr_ConsultaTipoFMX(QWidget *pOwner = nullptr);
    ~TfOtr_ConsultaTipoFMX() override;

    void AssignItems(const QStringList &pItems);
    int Execute(int pWidth);

    static TfOtr_ConsultaTipoFMX *Instance();

    // The selected row, −1 for none.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int pIndex);

    QWidget *Ll_Content = nullptr;
    QLabel *TxtVw_Titulo = nullptr;
    QLabel *TxtVw_Rodape = nullptr;
    QPushButton *Btn_Cancelar = nullptr;
    QListWidget *ListBox_Principal = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void FormShow(QObject *Sender) override;

private:
    bool ListBox_PrincipalKeyDown(int pKey, Qt::KeyboardModifiers pShift);
    void ListBox_PrincipalItemClick(QListWidgetItem *pItem);

    QStringList FItems;
    int FItemIndex = -1;
    TConsultaTipoFMXAdapter *FAdapter = nullptr;
};
