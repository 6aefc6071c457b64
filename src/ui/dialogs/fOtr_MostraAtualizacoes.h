#pragma once
// The question shown once per version: whether the user wants to see what
// changed. The result is 6 (Sim), 7 (Não) or 2 (Lembrar Mais Tarde, also
// when the window is closed without an answer).

#include "ui/dialogs/ModalEscurecer.h"

class QLabel;
class QPushButton;

class TfOtr_MostraAtualizacoes : public TModalEscurecer {
    Q_OBJECT
public:
    explicit TfOtr_MostraAtualizacoes(QWidget *AOwner = nullptr);

    void done(int r) override;

    QLabel *RzLblMsg1 = nullptr;
    QPushButton *Btn_Sim = nullptr;
    QPushButton *Btn_Nao = nullptr;
    QPushButton *Btn_MaisTarde = nullptr;
};
