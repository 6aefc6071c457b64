#pragma once
// User form layouts. Users with the function "Func_ManipulaCampos" move and
// resize a form's controls with the mouse, remove (hide) and disable them,
// change the tab order and give input controls an initial value. A form's
// changes are one JSON array in SYS_MANIPULA_CAMPOS under the form's
// identifier ("FS_" + class name, 50 characters at most), applied to every
// instance of the form for every user.
//
// One T_ManipulaLayout serves one form. Resetar installs the editor's
// event filters on the form's controls and applies the stored layout;
// EditarClick starts an edit session with the popup of the editor. The
// edit-mode flag is process-wide, as is the list of identifiers that have a
// stored layout (read once per process, kept up to date by saving and
// restoring).
//
// A control whose parent arranges its children with a Qt layout cannot be
// placed by hand: the first time such a control is moved, resized or given
// its stored geometry, its parent's layout is dissolved and every child of
// that parent keeps its place from then on.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <functional>
#include <vector>

#include "ui/layouts/ManipulaLayoutPopups.h"

class QTimer;

class T_ManipulaLayout : public QObject {
    Q_OBJECT
public:
    struct TRecord {
        bool Enabled = true;
        bool ReadOnly = false;
        int Left = 0, Width = 0, Heigth = 0, Top = 0;
        bool Visible = true;
        bool NewEnabled = true;
        bool Modificado = false;
        QString ValorPadrao;
    };

    // pFileName empty: "FS_" + the form's name + its owner's class name.
    T_ManipulaLayout(QObject *pOwner, QWidget *pFormPai, const QStringList &pObrigatorios, const QString &pFileName,
                     bool pShowValorDefault);
    ~T_ManipulaLayout() override;

    // "FS_" + the class name, cut to 50 characters.
    static QString Identificador(const QString &pNome);
    static QString Identificador(const QWidget *pForm);

    void Resetar();
    // Raises "Usuário sem permissão!" without the function.
    void EditarClick(QObject *Sender = nullptr);
    QStringList ListaObrigatorios() const { return FListaObrigatorios; }
    void setListaObrigatorios(const QStringList &pLista) { FListaObrigatorios = pLista; }
    QString FileName() const { return FFileName; }
    bool Inicializado() const { return FInicializado; }

    static bool HabilitaEditar(QWidget *pForm);
    static void InicializarForm(QWidget *pFormPai);
    // Pops the sender's context menu up at the mouse position.
    static void ConfigLayoutClick(QObject *Sender);

    // The function test and the module test of the user's module list; the
    // shell sets both (unset: no permission, no module).
    static std::function<bool(const QString &pModulo)> &Permissao();
    static std::function<bool(const QString &pModulo)> &ModuloExiste();
    static constexpr const char *kModulo = "Func_ManipulaCampos";

    // Edit mode, for every form with an editor.
    static bool EdicaoLayout();
    // Forgets the identifiers read (program start and tests).
    static void ReiniciarCache();

    // The session's operations, as the popup raises them.
    void Selecionar(QWidget *pControl, const QPoint &pPos);
    void Remover();
    void ListaRemove();
    void ExibirRemovido(QWidget *pControl);
    void Habilitado(bool pChecked);
    void ExitTabOrder();
    void ExitValorInicial();
    void Gravar();
    void Cancelar();
    void Restaurar();
    // Drags the selected control by (dx, dy) as a mouse move does, and
    // resizes it through a handle (0 left, 1 right, 2 top, 3 bottom).
    void Mover(QWidget *pControl, const QPoint &pPosMouse);
    void Redimensionar(int pHandle, const QPoint &pInicio, const QPoint &pFim);

    QWidget *SelectedComponent() const { return FSelectedComponent; }
    TfOtr_ManipulaLayoutBotoes *EditModal() const { return FEditModal; }
    TfOtr_ManipulaLayoutRemovidos *ListaRemoveForm() const { return FListaRemoveForm; }
    QList<QWidget *> ListaInvisivel() const;
    const TRecord *Registro(QWidget *pControl) const;
    const nlohmann::ordered_json &Json() const { return FJson; }
    QWidget *Handle(int i) const { return FShapes[i]; }

    // Tab order among a control's siblings that take the focus by Tab.
    static int TabOrder(QWidget *pControl);
    static void SetTabOrder(QWidget *pControl, int pOrdem);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void timerShow();
    void instalarHooks();
    void carregarJson();
    void aplicarLayout(QList<QPair<int, QPointer<QWidget>>> &pTabOrders);
    void aplicarValorInicial(QWidget *pComp, const QString &pValor);
    void registrar(QWidget *pControl);
    void posicionarHandles();
    void esconderHandles();
    void atualizarRemovidos();
    void restaurarControle(QWidget *pControl, const TRecord &pRec, bool pCancelando);
    void gravarBanco(const QString &pTexto);
    QList<QWidget *> componentes() const;
    QWidget *localizar(const QString &pNome) const;
    TRecord *registro(QWidget *pControl);
    void setModificado(QWidget *pControl);

    QString FFileName;
    QTimer *FTimerShow = nullptr;
    QPointer<TfOtr_ManipulaLayoutRemovidos> FListaRemoveForm;
    QStringList FListaObrigatorios;
    QPointer<QWidget> FFormPai;
    QPointer<TfOtr_ManipulaLayoutBotoes> FEditModal;
    std::vector<std::pair<QPointer<QWidget>, TRecord>> FListaComponents;
    QList<QPointer<QWidget>> FListaInvisivel;
    QHash<QObject *, QPointer<QWidget>> FAlvos; // a control or one of its parts -> the control
    QPointer<QWidget> FSelectedComponent;
    QRect FGeometriaInicial;
    QPointer<QWidget> FShapes[4];
    nlohmann::ordered_json FJson = nlohmann::ordered_json::array();
    QPoint MouseDownPos;
    QPoint MouseDownPosAumento;
    bool DragEnabled = false;
    int FAumentando = -1;
    bool FInicializado = false;
};
