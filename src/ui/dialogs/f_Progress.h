#pragma once
// The progress dialog of long operations: a title, a message, a percentage
// ring or a spinning indicator, and an optional "Cancelar" button whose
// press the operation receives through OnCancel. Tf_Progress is the facade
// the operations hold; it owns the window.
//
// Threads: the window lives in the main thread. Progress, Show, Hide, Close
// and the property setters may be called from any thread: off the main
// thread they are queued to it, so a worker never touches a widget. The
// facade must outlive the workers that report through it. Reading
// properties and OnCancel belong to the main thread.
//
// In the main thread every change lets the pending events run once, so the
// window repaints while the caller keeps the thread busy; other handlers
// may run re-entrantly then.

#include "common/TipoComum.h"
#include "ui/dialogs/ModalEscurecer.h"

#include <QObject>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;

// An event handler that takes the sender.
using TAbsCancelEvent = std::function<void(QObject *pSender)>;

// The percentage of pPos in pMax, kept within 0 and 100 (0 when pMax < 1).
double PercentualProgresso(int pPos, int pMax);

// Lets the pending events run once (main thread only), so a window repaints
// while its caller keeps the thread busy.
void ProcessarEventosUmaVez();

// What the facade asks of its window, classic or touch.
class TProgressJanela {
public:
    virtual ~TProgressJanela() = default;
    virtual QWidget *Widget() = 0;
    virtual void Progress(QObject *pSender, const QString &pMensagem, int pPos, int pMax,
                          TProgressOperacao pOperacao) = 0;
    virtual QString Titulo() const = 0;
    virtual void setTitulo(const QString &pTitulo) = 0;
    virtual QString Mensagem() const = 0;
    virtual void setMensagem(const QString &pMensagem) = 0;
    virtual bool ButtonCancelar() const = 0;
    virtual void setButtonCancelar(bool pValor) = 0;
    virtual bool ProgressBarVisivel() const = 0;
    virtual void setProgressBarVisivel(bool pValor) = 0;

    // Called when the user cancels (button or Esc) while the cancel button
    // is shown.
    TAbsCancelEvent FCancelEvent;
};

// The determinate ring: an arc from the top, clockwise, with the
// percentage in its centre.
class TProgressAnel : public QWidget {
    Q_OBJECT
public:
    explicit TProgressAnel(QWidget *pParent = nullptr);

    double Maximo() const { return FMaximo; }
    void setMaximo(double pValor);
    double Posicao() const { return FPosicao; }
    void setPosicao(double pValor);
    // The position as shown: no decimals, then "%".
    QString Texto() const;

    int LarguraArco = 14;
    QColor CorFundo = Qt::white;
    QColor CorCaneta;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double FMaximo = 100;
    double FPosicao = 0;
};

// The busy indicator: a ring of segments, one of them lit, stepping every
// 100 ms while it is active and visible.
class TProgressGiro : public QWidget {
    Q_OBJECT
public:
    explicit TProgressGiro(QWidget *pParent = nullptr);

    bool Ativo() const;
    int Passo() const { return FPasso; }

    QColor CorSegmento;
    QColor CorProgresso;
    QColor CorTransicao;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer *FTimer = nullptr;
    int FPasso = 0;
};

class Tf_ProgressVCL : public TModal, public TProgressJanela {
    Q_OBJECT
public:
    explicit Tf_ProgressVCL(QWidget *pOwner = nullptr);

    QWidget *Widget() override { return this; }
    void Progress(QObject *pSender, const QString &pMensagem, int pPos, int pMax,
                  TProgressOperacao pOperacao) override;

    QString Titulo() const override;
    void setTitulo(const QString &pTitulo) override;
    QString Mensagem() const override;
    void setMensagem(const QString &pMensagem) override;
    bool ButtonCancelar() const override { return FButtonCancelar; }
    void setButtonCancelar(bool pValor) override;
    bool ProgressBarVisivel() const override { return FProgressBarVisivel; }
    void setProgressBarVisivel(bool pValor) override;

    QWidget *Pnl_GeralNovo = nullptr;
    QLabel *Lbl_Titulo = nullptr;
    TProgressAnel *ProgressDinamico = nullptr;
    TProgressGiro *ProgressFixo = nullptr;
    QLabel *Lbl_Status = nullptr;
    QWidget *Pnl_CancelarNovo = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void FormShow(QObject *Sender) override;

private:
    void Cancelar();
    void AjustarAltura();

    bool FButtonCancelar = false;
    bool FProgressBarVisivel = true;
};

class Tf_Progress : public QObject {
    Q_OBJECT
public:
    explicit Tf_Progress(QObject *AOwner = nullptr);
    ~Tf_Progress() override;

    void Show();
    void Hide();
    void Close();
    void Progress(QObject *pSender, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao);
    // A progress callback for long operations, safe to call from any thread.
    TAbsProgressEvent ProgressEvent();

    QString Titulo() const;
    void setTitulo(const QString &pTitulo);
    QString Mensagem() const;
    void setMensagem(const QString &pMensagem);
    bool ButtonCancelar() const;
    void setButtonCancelar(bool pValor);
    bool ProgressBarVisivel() const;
    void setProgressBarVisivel(bool pValor);
    bool Visible() const;
    void setVisible(bool pValor);
    bool Showing() const;

    // Called with the facade as sender when the user cancels (button or
    // Esc) while the cancel button is shown. The window stays open: the
    // handler decides what follows.
    TAbsCancelEvent OnCancel;

    // The classic window; null when the touch window serves.
    Tf_ProgressVCL *Janela() const { return dynamic_cast<Tf_ProgressVCL *>(FProgress.get()); }
    TProgressJanela *JanelaAtual() const { return FProgress.get(); }
    // The touch window serves (the new touch interface was on at creation).
    bool UsaFMX() const { return FUsaFMX; }

private:
    // Off the main thread: queues pAcao to it and returns true.
    bool Encaminhar(std::function<void()> pAcao);

    std::unique_ptr<TProgressJanela> FProgress;
    bool FUsaFMX = false;
};
