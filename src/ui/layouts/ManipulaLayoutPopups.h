#pragma once
// The two small windows of a layout edit session: the floating tool window
// that names the selected control and carries the session's commands, and
// the list of removed controls with "Exibir" to show one again. They hold
// no layout logic: every action is reported through an event.

#include "platform/widgets/Form.h"

#include <QList>
#include <QPointer>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class TfOtr_ManipulaLayoutBotoes : public nx::widgets::Form {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;
    TfOtr_ManipulaLayoutBotoes(QWidget *pOwner, bool pShowValorInicial);

    void SetComponentName(const QString &pName);
    void setTabOrder(int pOrd);
    // Raises the conversion error for an empty or non-numeric text.
    int getTabOrder() const;
    void setValorInicial(const QString &pValue);
    QString getValorInicial() const;
    void setChecked(bool pValue);
    // Widened, the help on initial values shows.
    void MostrarAjuda(bool pMostrar);

    TNotifyEvent onRemover, onListaRemove, onRestaura, onGravar, onCancelar, onExitTabOrder, onExitValorInicial,
        onEnabled;

    QLineEdit *Ed_TabOrder = nullptr;
    QLineEdit *Ed_ValorInicial = nullptr;
    QCheckBox *Chk_Enabled = nullptr;
    QWidget *Pnl_ValorPadrao = nullptr;
    QWidget *Pnl_ValorInicial = nullptr;
    QPushButton *RzButton5 = nullptr; // Lista de Removidos
    QPushButton *RzButton4 = nullptr; // Restaurar Padrão
    QPushButton *RzButton1 = nullptr; // Remover
    QPushButton *RzButton3 = nullptr; // Gravar
    QPushButton *Btn_Cancelar = nullptr;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void disparar(const TNotifyEvent &pEvento, QObject *pSender);
    bool FShowValorInicial;
};

class TfOtr_ManipulaLayoutRemovidos : public nx::widgets::Form {
    Q_OBJECT
public:
    explicit TfOtr_ManipulaLayoutRemovidos(QWidget *pOwner);

    QList<QPointer<QWidget>> ListaComponentes() const { return FListaComponentes; }
    // Rebuilds the rows, one per control, in the list's order.
    void setListaComponentes(const QList<QWidget *> &pLista);
    // The row texts: the control's caption or name, and "Texto" or "Campo".
    static QString TextoDoItem(QWidget *pComponente);
    static QString TipoDoItem(QWidget *pComponente);

    std::function<void(QWidget *pComponente)> Exibir;
    QPushButton *Btn_Fechar = nullptr;
    QWidget *Pnl_Geral = nullptr;

private:
    QList<QPointer<QWidget>> FListaComponentes;
};
