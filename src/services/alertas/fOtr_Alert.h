#pragma once
// The windows of the alert centre: the popup of a newly arrived alert
// (lower right corner, ten seconds), the centre window docked to the right
// edge with the list of alerts, the configuration dialog and the window of
// one opened alert (text or picture). They show what the service
// (TOtr_GlobalAlert) holds and call it for every action.

#include "ui/dialogs/AlertCommon.h"
#include "ui/dialogs/ModalEscurecer.h"

#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TOtr_GlobalAlert;
struct TAlert;

class TfOtr_AlertPopup : public TAlertCommon {
    Q_OBJECT
public:
    static constexpr int Largura = 330;
    static constexpr int Altura = 100;
    static constexpr int Passo = 105;
    static constexpr int TempoMs = 10000;

    TfOtr_AlertPopup(TOtr_GlobalAlert *pServico, const TAlert &pAlert);
    ~TfOtr_AlertPopup() override;

    // Hides the popup and frees its slot (when FRemoverLista).
    void SetInvisible() override;
    void OnCloseTime();

    int FPosition = 0;
    bool FRemoverLista = true;
    QTimer *FCloseTimer = nullptr;
    QScrollArea *ScrollBox = nullptr;
    // The top of slot pPosicao inside a work area.
    static int Topo(const QRect &pAreaTrabalho, int pPosicao);

protected:
    bool RecebeFoco() const override { return false; }

private:
    TOtr_GlobalAlert *FServico;
};

class TfOtr_AlertCentral : public TAlertCommon {
    Q_OBJECT
public:
    static constexpr int Largura = 365;

    explicit TfOtr_AlertCentral(TOtr_GlobalAlert *pServico);

    // The panel of one alert at the top of the list.
    QWidget *AdicionarPainel(const TAlert &pAlert);
    void CheckAlerts();
    // Frees the panels marked "DELETAR".
    void LimparPaineis();

    QLabel *Lbl_Titulo = nullptr;
    QScrollArea *ScrollBox = nullptr;
    QLabel *Lbl_SemNotificacao = nullptr;
    QLabel *Lbl_Limpar = nullptr;
    QLabel *Lbl_Gerenciar = nullptr;
    QLabel *Lbl_EnviarNotificacao = nullptr;
    QLabel *Lbl_EnviarNotCliente = nullptr;
    QLabel *Lbl_Historico = nullptr;
    // Optional screens of the three links; no screen of this system sets them.
    std::function<void(QObject *)> AbrirPainelCentral;
    std::function<void(QObject *)> AbrirNotificacaoCliente;
    std::function<void(QObject *)> AbrirHistorico;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TOtr_GlobalAlert *FServico;
    QVBoxLayout *FLista = nullptr;
};

class TfOtr_AlertConfig : public TModalEscurecer {
    Q_OBJECT
public:
    TfOtr_AlertConfig(QWidget *pOwner, TOtr_GlobalAlert *pServico);

    // True when saved (false: the user kept the dialog open or cancelled).
    bool Confirmar();
    // The question asked before switching every alert off (tests answer it).
    static std::function<bool(const QString &pPergunta)> &Perguntar();

    QCheckBox *ChkBox_Active = nullptr;
    QCheckBox *ChkBox_Som = nullptr;
    QGroupBox *ChkGrp_Alertas = nullptr;
    QPushButton *Btn_Confirmar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;
    QList<QCheckBox *> Caixas;

private:
    TOtr_GlobalAlert *FServico;
};

class TfOtr_AlertWindow : public QDialog {
    Q_OBJECT
public:
    explicit TfOtr_AlertWindow(QWidget *pOwner = nullptr);
    ~TfOtr_AlertWindow() override;

    QLabel *Lbl_Titulo = nullptr;
    QLabel *Lbl_Mensagem = nullptr;
    QLabel *Img_Imagem = nullptr;
    QPushButton *Btn_Fechar = nullptr;
    QString FFile;
    QString FExtensao;

    // Opens the picture in a window of the program (double click).
    void AbrirImagem();
    void Fechar();

protected:
    bool eventFilter(QObject *pObj, QEvent *pEvent) override;
};

class T_AlertWindow {
public:
    T_AlertWindow() = delete;
    // Empty texts take the type's title and default message.
    static TfOtr_AlertWindow *Execute(int pTipo, const QString &pTitulo, const QString &pMensagem);
    // pImagem64: a Base64 data URI. Only picture types are accepted
    // (png, jpeg, jpg, gif, bmp, webp); anything else is refused with
    // TExceptionValidacao "Imagem inválida".
    static TfOtr_AlertWindow *ExecuteImagem(int pTipo, const QString &pTitulo, const QString &pImagem64);
    // The extension of a data URI: between the first "/" and the first ";",
    // else guessed from the data.
    static QString ExtensaoDataUri(const QString &pImagem64);
};
