#pragma once
// The pickers of the touch family of classic forms: when a combo box or a
// date field gets the focus, a small borderless window opens beside the
// form to pick with a finger. TfOtr_TecladoComboBox lists the combo's
// options and writes the chosen one back (stays open so the user can
// correct it; "INCLUIR NOVO [F5]" closes it); TfOtr_TecladoCalendario
// writes the chosen day as dd/mm/yyyy and closes. Both close when their
// owner form is hidden.

#include <QWidget>

#include <QPointer>

class QCalendarWidget;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// What both pickers share: a frameless window over the owner form that
// closes when the form is hidden.
class TfOtr_TecladoPicker : public QWidget {
    Q_OBJECT
public:
    TfOtr_TecladoPicker(QWidget *AOwner, QWidget *pSender);
    QWidget *Sender() const { return FSender; }
    // Closes the picker; the owner form's own hiding goes on.
    void HideForm();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The picker never takes the focus from the field it serves.
    void showEvent(QShowEvent *event) override;
    QPointer<QWidget> FSender;
    QPointer<QWidget> FDono;
};

class TfOtr_TecladoComboBox : public TfOtr_TecladoPicker {
    Q_OBJECT
public:
    TfOtr_TecladoComboBox(QWidget *AOwner, QWidget *pSender);

    void LstBox_OpcoesClick();
    void Btn_FecharClick();
    // Closes and moves the focus to the next field.
    void Btn_NextClick();

    QListWidget *LstBox_Opcoes = nullptr;
    QWidget *RzPanel1 = nullptr;
    QPushButton *Btn_Next = nullptr;
    QPushButton *Btn_Fechar = nullptr;
};

class TfOtr_TecladoCalendario : public TfOtr_TecladoPicker {
    Q_OBJECT
public:
    TfOtr_TecladoCalendario(QWidget *AOwner, QWidget *pSender);

    void Cld_DataClick(const QDate &pData);
    void Btn_FecharClick() { close(); }

    QWidget *Panel1 = nullptr;
    QLabel *Pn_Data = nullptr;
    QPushButton *Btn_AnoAnterior = nullptr;
    QPushButton *Btn_MesAnterior = nullptr;
    QPushButton *Btn_MesProximo = nullptr;
    QPushButton *Btn_AnoProximo = nullptr;
    QPushButton *Btn_Fechar = nullptr;
    QCalendarWidget *Cld_Data = nullptr;

private:
    void Mover(int pMeses);
};
