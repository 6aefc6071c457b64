#pragma once
// The window "Status da Replicação": one panel per replication of the
// company (status, icon, direction, description, rows still waiting and the
// time of the consultation) in a grid of panels as wide and high as the
// screen allows, the button "Atualizar" and a status bar with the progress
// of the download. It refreshes once a second after it is shown; the
// panel "Contar registros não replicados" counts the waiting rows of its
// replication.

#include "ui/forms/fCns_Base.h"

#include <QPixmap>

class QGridLayout;
class QScrollArea;
class QTimer;
class TCfg_StatusReplicacao;

namespace nx::widgets {
class Button;
}

class TfCfg_StatusReplicacao : public TfCns_Base {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfCfg_StatusReplicacao(QWidget *pOwner = nullptr);
    ~TfCfg_StatusReplicacao() override;

    TCfg_StatusReplicacao *Status() const { return FStatus; }

    // Downloads and shows the status again.
    void Atualizar();
    // Counts the waiting rows of the replication of panel pLinha (0-based).
    void ContarNaoReplicado(int pLinha);
    // Panels per line and lines shown at once.
    int Colunas() const { return FColunas; }
    int Linhas() const { return FLinhas; }

    nx::widgets::Button *Btn_Atualizar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void montarPaineis();
    QWidget *painel(int pLinha);
    void mostrarPainel(QWidget *pPainel, int pLinha);

    TCfg_StatusReplicacao *FStatus = nullptr;
    QTimer *FTimer = nullptr;
    QScrollArea *FRolagem = nullptr;
    QWidget *FGrade = nullptr;
    QGridLayout *FLayoutGrade = nullptr;
    QPixmap FIcones[2];
    int FColunas = 1;
    int FLinhas = 1;
    bool FMostrado = false;
};
