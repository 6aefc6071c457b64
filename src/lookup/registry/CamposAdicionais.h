#pragma once
// The additional fields users with the right permission define for
// products, orders and parties: one row of SYS_CAMPOS_ADICIONAIS per field
// (caption, category, kind, linked registration, required, default,
// position, width). The coded columns show and accept the texts of their
// tables; a field of the kind "Opcional" keeps its options as the text
// "{[A:0,B:1]}".

#include "common/TipoComum.h"
#include "data/BaseSistema.h"
#include "ui/dialogs/ModalEscurecer.h"

#include <QPointer>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TCamposAdicionaisTextos {
public:
    TCamposAdicionaisTextos() = delete;
    static const QStringList &Categorias();
    static const QStringList &Tipos();
    static const QStringList &Larguras();
    static const QStringList &Cadastros(); // the 125 registration kinds
    // The required and default texts of a kind (by TIPO).
    static QStringList Obrigatorios(int pTipo);
    static QStringList Padroes(int pTipo);
    static constexpr int TipoOpcional = 5;
    static constexpr int TipoCadastro = 7;
};

class TCad_CamposAdicionais : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    void setValidarOrdem(bool v) { FValidarOrdem = v; }

    // The options text of option rows (blank ones skipped): "{[A:0,B:1]}";
    // empty for no option.
    static QString TextoEnumerado(const QStringList &pOpcoes);
    // The options of an options text.
    static QStringList OpcoesEnumerado(const QString &pTexto);
    // Writes the grid's options into D_ENUMERADO_VALOR (nothing without rows).
    void GravaEnumerado(QTableWidget *Sender);
    // Fills the grid (title row + one row per option, at least one empty).
    void LoadEnumerado(QTableWidget *Sender);
    static void LimpaEnumerado(QTableWidget *Sender);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void ValidarRegistro();
    bool FValidarOrdem = true;
};

class TfCad_CamposAdicionaisModal : public TModalEscurecer {
    Q_OBJECT
public:
    // Raises "Usuário sem permissão!" without the permission
    // "Func_ManipulaCampos".
    explicit TfCad_CamposAdicionaisModal(QWidget *pOwner);

    TCategoriaCampos Categoria = TCtgrCmps_Produto;
    TCad_CamposAdicionais *Cadastro() const { return FCadastro; }
    static void DeleteRow(QTableWidget *Grid, int ARow);

    void Btn_GravarClick();
    void Btn_CancelarClick();
    void AtualizarDependentes();

    QLabel *DBLbl_ID = nullptr;
    QLineEdit *DBEd_UUID = nullptr;
    QLineEdit *DBEd_Campo = nullptr;
    QComboBox *DbCmb_Tipo = nullptr;
    QComboBox *DbCmb_TipoCadastro = nullptr;
    QComboBox *DbCmb_Obrigatorio = nullptr;
    QComboBox *DBCmb_ValorPadrao = nullptr;
    QLineEdit *DBEd_Ordem = nullptr;
    QLineEdit *DBEd_Largura = nullptr;
    QComboBox *DBCmb_Largura = nullptr;
    QTableWidget *Grd_Opcoes = nullptr;
    QPushButton *Btn_Gravar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

protected:
    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, int &Action) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CopiarParaCampos();
    QPointer<TCad_CamposAdicionais> FCadastro;
};
