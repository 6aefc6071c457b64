#pragma once
// The justification a point of sale asks for when a sale is cancelled or an
// item removed: a free text and, optionally, one of the standard
// observations of the matching type, which the user may also create from
// the list ("INCLUIR NOVO [F5]"). A sale's cancellation needs 15 to 299
// characters after trimming; an item's removal accepts any text.

#include "common/TipoComum.h"
#include "lookup/registry/LayoutRegistro.h"
#include "ui/dialogs/ModalEscurecer.h"
#include "ui/touch/ModalFullScreenFMX.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class TNolvexTouchComboBox;

// What both forms share: the observation type, the list's entries, the
// checks of the text.
class TJustificativaPDV {
public:
    TJustificativaPDV() = delete;
    static inline const QString IncluirNovo = QStringLiteral("INCLUIR NOVO [F5]          ");
    static inline const QString AtualizarLista = QStringLiteral("ATUALIZAR LISTA          ");
    static constexpr int ValorIncluirNovo = -1001;
    static constexpr int ValorAtualizarLista = -1002;

    // 9 for a sale's cancellation, 10 for an item's removal; pErro is the
    // internal error raised for any other kind.
    static TObservacaoTipo TipoObservacao(int pTipo, const QString &pErro);
    // The caption of a kind; the touch form writes it without accents.
    static QString Caption(TJustificativaTipo pTipo, bool pAcentos);
    // "ID - text" of the type's observations (line breaks as blanks, at most
    // 60 characters then "..."), ordered by their upper-case text.
    static QStringList Entradas(TObservacaoTipo pTipo);
    // The id at the start of an entry, 0 when none.
    static int IdDaEntrada(const QString &pEntrada);
    // The length rules of a sale's cancellation.
    static void Validar(TJustificativaTipo pTipo, const QString &pJustificativa);
    // Opens the one-field registration of a new observation of the type;
    // its id, 0 when none.
    static int NovaObservacao(TObservacaoTipo pTipo, const QString &pCaption);
};

class TfCad_PDVJustificativaCancelamento : public TModal {
    Q_OBJECT
public:
    TfCad_PDVJustificativaCancelamento(QWidget *pOwner, TJustificativaTipo pTipo);

    TJustificativaTipo Tipo() const { return FTipo; }
    int IdObservacao = 0;
    QString Justificativa;

    // Reloads the list and selects the entry of pId (none for 0).
    void CarregarLista(int pId);
    void Btn_GravarClick();

    QComboBox *CmbBox_Observacao = nullptr;
    QPlainTextEdit *Mm_Justificativa = nullptr;
    QPushButton *Btn_Gravar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void EscolhaEspecial();
    TJustificativaTipo FTipo;
    TObservacaoTipo FTipoObservacao;
};

class TfCad_PDVJustificativaCancelamentoFMX : public TModalTecladoTouchRetratilFMX {
    Q_OBJECT
public:
    TfCad_PDVJustificativaCancelamentoFMX(QWidget *pOwner, TJustificativaTipo pTipo);

    int IdObservacao = 0;
    QString Justificativa;

    void CarregarLista(int pId);
    void Btn_GravarClick();

    TNolvexTouchComboBox *CmbBox_Observacao = nullptr;
    QPlainTextEdit *Mm_Justificativa = nullptr;
    QPushButton *Btn_Gravar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

protected:
    QWidget *GetEditorCard() const override { return FMoldura.Cartao; }
    QWidget *GetTecladoContainer() const override { return FMoldura.Conteudo; }

private:
    void EscolhaEspecial();
    TJustificativaTipo FTipo;
    TObservacaoTipo FTipoObservacao;
    TMolduraTouch FMoldura;
    bool FCarregando = false;
};

class T_PDVCancelamento {
public:
    T_PDVCancelamento() = delete;
    // True with the chosen observation's id and the text when the user
    // saved; the variables stay as they were otherwise.
    static bool Execute(int &pIdObservacao, QString &pJustificativa, TJustificativaTipo pTipo);
};
