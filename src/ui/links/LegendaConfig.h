#pragma once
// Legend colours each user may change: a shape with tag -9999 gets a small
// gear that shows while the mouse is over the shape; a click on the shape
// or the gear opens the colour picker, and the chosen colour is kept for
// this user, form and shape in SYS_ATUALIZACAO and used from then on.
//
// The set-up pass links the form's legend shapes a second after it ends,
// four per main-thread batch; form creation links the rest at once.

#include "platform/widgets/Shape.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QTimer;
class TAbsTransaction;

namespace nx::widgets {
class LinkLabel;
}

class T_LegendaConfigLink : public QObject {
    Q_OBJECT
public:
    explicit T_LegendaConfigLink(nx::widgets::Shape *pShape);
    nx::widgets::LinkLabel *Icone() const { return FIcone; }
    // The gear should show (it does once the delay passed).
    bool Exibir() const { return FExibir; }
    void Mostrar();
    void Esconder();
    void Clique();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Tick();
    void PosicionarIcone();

    QPointer<nx::widgets::Shape> FShape;
    nx::widgets::LinkLabel *FIcone = nullptr;
    QTimer *FTimer = nullptr;
    bool FExibir = false;
    nx::widgets::Shape::NotifyEvent FShapeOnClick;
    nx::widgets::Shape::NotifyEvent FShapeOnMouseEnter;
    nx::widgets::Shape::NotifyEvent FShapeOnMouseLeave;
};

class T_LegendaConfig {
public:
    T_LegendaConfig() = delete;
    using TProcedimento = std::function<void(nx::widgets::Shape *)>;

    static void CreateComponentsTask(QObject *pForm);
    static void ProcessarLote(QObject *pForm);
    static void FinalizarComponentes(QObject *pForm);
    static void CriarLink(nx::widgets::Shape *pShape);
    // The legend shapes of a form (tag -9999), in component order.
    static QList<QObject *> Shapes(QObject *pForm);
    static void SetShapeOnClick(TProcedimento pHandler);
    static void SetAplicarCor(TProcedimento pApplier);
    static bool ShapeOnClickLigado();
    static const QString NomeEstado;
    static const QString NomeLink;

private:
    friend class T_LegendaConfigLink;
    static TProcedimento &clique();
    static TProcedimento &aplicar();
};

// The users' legend colours.
class TPF_CorPadrao {
public:
    TPF_CorPadrao() = delete;
    // "[XSHP]FORM|#|SHAPE" (upper case) and its MD5 key.
    static QString SubChave(QWidget *pForm, QWidget *pShape);
    static QString Chave(QWidget *pForm, QWidget *pShape);
    static int Get(QWidget *pForm, nx::widgets::Shape *pShape, int pCorPadrao, TAbsTransaction *pTransaction);
    static int SetValor(QWidget *pForm, nx::widgets::Shape *pShape, TAbsTransaction *pTransaction);
    static int SetValor(QWidget *pForm, nx::widgets::Shape *pShape, int pValor, TAbsTransaction *pTransaction);
    static void ShapeOnClick(nx::widgets::Shape *pShape);
    static void AplicarCor(nx::widgets::Shape *pShape);
    // The form the shape sits on, or null.
    static QWidget *FormDoShape(QWidget *pShape);
    // The picker (tests replace it): the colour chosen from pCor.
    static std::function<int(int pCor)> &SelecionarCor();
};
