#pragma once
// The progress window of the new touch interface: a veil and a card with
// the title, a percentage ring (or a busy indicator) and the message, and a
// "Cancelar" button when the operation can be cancelled. Shown without
// being modal; closing only hides it.

#include "ui/dialogs/f_Progress.h"
#include "ui/touch/ModalCartaoFMX.h"

class QLabel;
class TFMXButtonView;
class TFMXVertScrollView;

class Tf_ProgressFMX : public TModalCartaoFMX, public TProgressJanela {
    Q_OBJECT
public:
    explicit Tf_ProgressFMX(QWidget *pOwner = nullptr);

    QWidget *Widget() override { return this; }
    // The ring shows the percentage rounded half to even.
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
    // The percentage text of the ring ("0%" at start).
    QString Percentual() const;

    QLabel *Txt_Titulo = nullptr;
    TProgressAnel *Prg_Determinado = nullptr;
    TProgressGiro *Ani_Indeterminado = nullptr;
    TFMXVertScrollView *Vsv_Mensagem = nullptr;
    QLabel *Txt_Mensagem = nullptr;
    QWidget *Ll_Botoes = nullptr;
    TFMXButtonView *Btn_Cancelar = nullptr;

protected:
    void AoAbrir() override;
    void DimensionarConteudo() override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void AplicarCores();
    void Cancelar();

    bool FButtonCancelar = false;
    bool FProgressBarVisivel = true;
};
