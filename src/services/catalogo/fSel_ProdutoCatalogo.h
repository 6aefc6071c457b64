#pragma once
// "Catálogo de Produto": the screen on which the user filters products,
// marks the wanted ones and prints a catalogue of them (TSel_ProdutoCatalogo).

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
class TSel_ProdutoCatalogo;
namespace nx::widgets {
class DBGrid;
}

class TfSel_ProdutoCatalogo : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfSel_ProdutoCatalogo(QWidget *pParent = nullptr);

    void Pesquisar();
    void GerarCatalogo();
    void LimparPesquisa();
    void ImpressaoChange();
    void ModeloChange();

    TSel_ProdutoCatalogo *Selecao = nullptr;
    QComboBox *CmbBox_CatalogoImpressao = nullptr;
    QWidget *pnl_ModeloFixo = nullptr;
    QWidget *pnl_ModeloDinamico = nullptr;
    QComboBox *CmBox_Modelo = nullptr;
    QComboBox *CmbBox_Ordem = nullptr;
    QLineEdit *BtnEd_DinamicoID = nullptr;
    QLineEdit *BtnEd_Empresa = nullptr;
    QLineEdit *BtnEd_TabelaPreco = nullptr;
    QLineEdit *BtnEd_TabelaPreco2 = nullptr;
    QLabel *Lbl_TabelaPreco = nullptr;
    QLabel *Lbl_TabelaPreco2 = nullptr;
    QComboBox *CmbBox_Status = nullptr;
    QLineEdit *Ed_Descricao = nullptr;
    QListWidget *Mult_Descricao = nullptr;
    QLineEdit *Ed_Grupo = nullptr;
    QListWidget *Mult_Grupo = nullptr;
    QLineEdit *Ed_SubGrupo = nullptr;
    QListWidget *Mult_SubGrupo = nullptr;
    QComboBox *CmbBox_Saldo = nullptr;
    QLineEdit *Ed_QtdSaldo = nullptr;
    QCheckBox *ChkBox_ImprimirPreco = nullptr;
    QGroupBox *Grp_OutrosFiltros = nullptr;
    QLineEdit *BtnEd_Lista = nullptr;
    QLineEdit *Ed_Departamento = nullptr;
    QListWidget *Mult_Departamento = nullptr;
    QLineEdit *BtnEd_Especificacao = nullptr;
    QComboBox *CmbBox_Origem = nullptr;
    QLineEdit *Ed_VlIni = nullptr;
    QLineEdit *Ed_VlFim = nullptr;
    QLineEdit *BtnEd_Fornecedor = nullptr;
    QComboBox *CmbBox_StatusMobile = nullptr;
    QLineEdit *BtnEd_Marca = nullptr;
    QComboBox *CmbBox_EstoqueMinimo = nullptr;
    QLineEdit *Ed_EstoqueMinimo = nullptr;
    QLineEdit *BtnEd_PedCompra = nullptr;
    QLineEdit *Ed_DiasSemMovimento = nullptr;
    nx::widgets::DBGrid *DBGrd_Grade = nullptr;
    QLineEdit *MkEd_DtInicio = nullptr;
    QLineEdit *MkEd_DtFim = nullptr;

private:
    // F5 and the search buttons of the filter edits.
    void ligarConsultas();
    void adicionarCodigo(QLineEdit *pEdit, QListWidget *pLista, const QString &pTabela, const QString &pCondicao = {});
    void descricao(QLineEdit *pEdit, QLabel *pLabel, const QString &pTabela, const QString &pCampo,
                   const QString &pCondicao);
};
