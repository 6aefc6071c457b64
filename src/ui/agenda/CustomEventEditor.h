#pragma once
// The editor of one agenda event: description, place, start and end,
// all-day, status and message, and the links to a customer, a category and
// an employee (id edits with lookups, the linked record's name beside
// them). The links to an order, an invoice and an account travel with the
// event and are named in a suffix of the description and of the message.
// An event that is no longer "Programado" opens read-only.

#include "platform/widgets/Edits.h"
#include "ui/agenda/AgendaEvento.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>

#include <functional>

class TfCustomEventEditor : public QDialog {
    Q_OBJECT
public:
    explicit TfCustomEventEditor(const TAgendaEvento &pEvento, QWidget *pParent = nullptr);

    const TAgendaEvento &Evento() const { return FEvento; }
    bool ReadOnly() const { return FReadOnly; }
    bool Modificado() const { return FModificado; }

    // Check before saving and apply: the event as the controls say it.
    // Raises the validation messages and keeps the editor open.
    void Aplicar();
    // OK: apply, save and close.
    void Gravar();
    // Stores the event in place of the editor's own saving (a screen whose
    // agenda service keeps the events).
    std::function<void(TAgendaEvento &pEvento)> OnGravar;
    // "Excluir": after the user confirms, deletes the stored event and
    // closes; shown for a stored event that can be edited.
    void Excluir();
    // Deletes in place of the editor's own deleting (as OnGravar).
    std::function<void(const TAgendaEvento &pEvento)> OnExcluir;
    // Runs the lookup of a link edit (the button or F5).
    void Pesquisar(nx::widgets::ButtonEdit *pEdit);
    // The exit of a link edit: its label shows the record, or both clear.
    void SairLink(nx::widgets::ButtonEdit *pEdit);
    // The map page of an event registered with a position, opened in the
    // desktop's browser.
    void AbrirMapa();

    // The lookups of the link edits ("CLIENTE", "CATEGORIA",
    // "FUNCIONARIO"): the chosen id, null when nothing was chosen. The
    // program sets it.
    static std::function<QVariant(const QString &pTipo)> &Consultar();
    // Opens the map page (tests replace it).
    static std::function<void(const QString &pArquivo)> &AbrirPagina();

    QLineEdit *teSubject, *teLocation, *teTelefone, *teEmail;
    QDateEdit *deStart, *deEnd;
    QTimeEdit *teStart, *teEnd;
    QCheckBox *cbAllDayEvent;
    QComboBox *icbShowTimeAs;
    QPlainTextEdit *meMessage;
    nx::widgets::ButtonEdit *BtnEd_Cliente, *BtnEd_Categoria, *BtnEd_Funcionario;
    nx::widgets::ButtonEdit *BtnEd_PedidoNew, *BtnEd_Nota, *BtnEd_Conta;
    QLabel *Lbl_Cliente, *Lbl_Categoria, *Lbl_Funcionario, *Lbl_PedidoNew, *Lbl_Nota, *Lbl_Conta;
    QPushButton *btnOk, *btnCancel, *btnDelete, *Btn_Mapa;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    nx::widgets::ButtonEdit *linkEdit(const char *pNome, QLabel *&pLabel, const char *pLabelNome);
    void carregar();
    void atualizarSufixos();
    void clienteAlterado(bool pSoVazios);
    void pedidoAlterado();
    void habilitar();

    TAgendaEvento FEvento;
    bool FReadOnly = false;
    bool FModificado = false;
    bool FCarregando = false;
};
