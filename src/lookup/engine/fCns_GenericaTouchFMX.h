#pragma once
// The lookup dialog of the new touch interface: a full-screen view with a
// title band, the filter editor (touch combo boxes and plain edits), a list
// of rows under a column header, "Pesquisar" and "Fechar", and the
// retractable on-screen keyboard of its base. The list draws the rows from
// a copy of the dataset's texts made by TCnsGenericaFMXAdapter.
//
// A select that starts with the preamble block may hold "#OUTROS_FILTROS":
// the search empties ESTOQUE_TEMP first and puts there the stock condition
// (a filter's FieldSQLEstoque template filled with the typed value) as a
// quoted text, values written as literals of their type.

#include "lookup/engine/ConsultaGenerica.h"
#include "ui/touch/ListViewEx.h"
#include "ui/touch/ModalFullScreenFMX.h"

#include <QDate>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class TNolvexFMXListView;
class TNolvexTouchComboBox;

// The rows of the dataset as texts, drawn one view per row.
class TCnsGenericaFMXAdapter : public TListAdapter {
    Q_OBJECT
public:
    explicit TCnsGenericaFMXAdapter(TCns_ConsultaGenerica *ACnsConsulta, QObject *pOwner);

    int Count() override;
    qreal ItemDefaultHeight() override { return FItemHeight; }
    QWidget *GetView(int pIndex, QWidget *pConvertView, QWidget *pParent) override;
    void Clear() override;

    // Moves the dataset to that row; true when it is on a row.
    bool SelectItem(int AIndex);
    void SetSelectedIndex(int i);
    int SelectedIndex() const { return FSelectedIndex; }
    void SetItemHeight(int v);
    // The display columns (Width already the display width); drops the copy.
    void SetColunas(const TArrayOfConsultaColuna &pColunas);
    // Drops the copied rows (the dataset changed).
    void Invalidar();
    // The text of row r, column c, as drawn.
    QString Texto(int r, int c);

private:
    void Copiar();

    TCns_ConsultaGenerica *FConsulta;
    TArrayOfConsultaColuna FColunas;
    QList<QStringList> FLinhas;
    QList<Qt::Alignment> FAlinhamentos;
    bool FValido = false;
    int FGeracao = 0;
    int FSelectedIndex = -1;
    int FItemHeight = 46;
};

class TfCns_GenericaTouchFMX : public TModalTecladoTouchRetratilFMX, public TDialogoConsulta {
    Q_OBJECT
public:
    TfCns_GenericaTouchFMX(QWidget *AOwner, bool pPaginada, TAbsDataSetFiltroDinamico pPaginadaOnFiltroDinamico);
    ~TfCns_GenericaTouchFMX() override;

    QWidget *Janela() override { return this; }
    void SetLayout() override { SetLayout(nullptr); }
    void SetLayout(TFiltroPadrao *pFiltroPadrao);
    void SetLayoutLazyLoad() override;
    int ExecutarModal() override;
    void AplicarFiltroPadraoPeriodo(TFiltroPadrao *pFiltroPadrao);
    void ConsultaAutomatica();
    bool Pesquisar();
    // Chooses the row of the list and closes with 1.
    void LsVw_ConsultaItemClick(int pIndice);

    // The number edit's text kept to digits (and, for a number filter, the
    // first separator, written as a comma).
    static QString LimparNumero(const QString &pTexto, bool pDecimal);
    // A date edit's text: eight digits become dd/mm/yyyy; empty stays
    // empty; anything that is not a date raises "Data invalida!".
    static QString ChecarData(const QString &pTexto);
    // The display width of a column.
    static int LarguraExibicao(const TConsultaColuna &pColuna);

    TCnsGenericaFMXAdapter *FAdapter = nullptr;
    QLabel *TxtVw_Titulo = nullptr;
    QLabel *TxtVw_SubTitulo = nullptr;
    QWidget *Vw_Filtros = nullptr;
    TNolvexTouchComboBox *CmbBox_FiltrarPor = nullptr;
    TNolvexTouchComboBox *CmbBox_TextTipo = nullptr;
    QLabel *Lbl_TextTipo = nullptr;
    QLabel *Lbl_ValorCampo = nullptr;
    QLineEdit *Ed_TextValorCampo = nullptr;
    QLineEdit *Ed_NumValorCampo = nullptr;
    QLineEdit *Ed_DtIni = nullptr;
    QLineEdit *Ed_DtFim = nullptr;
    QLineEdit *Ed_FiltroComMascara = nullptr;
    QWidget *Vw_ColunasCabecalho = nullptr;
    TNolvexFMXListView *LsVw_Consulta = nullptr;
    QPushButton *Btn_Pesquisar = nullptr;
    QPushButton *Btn_Fechar = nullptr;

protected:
    QWidget *GetEditorCard() const override { return FVw_Editor; }
    QWidget *GetTecladoContainer() const override { return FVw_Content; }
    void FormShow(QObject *Sender) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CmbBox_FiltrarPorChange();
    void MontarColunas();
    TFiltroTipo TipoAtual() const;
    int IndiceAtual() const;
    TValores Valores() const;
    QString CondicaoEstoque(const TConsultaFiltro &pFiltro, const TValores &pValores) const;

    QWidget *FVw_Content = nullptr;
    QWidget *FVw_Editor = nullptr;
    QWidget *FLyt_Consulta = nullptr;
    TArrayOfConsultaColuna FColunasLayout;
    bool FLoadingCombos = false;
    bool FTemFiltroPadraoPeriodo = false;
    QDate FDataIniFiltroPadrao;
    QDate FDataFimFiltroPadrao;
    bool FConsulAutomatica = false;
};
