#pragma once
// Form set-up and the application-wide services every form and frame uses.

#include "common/TipoComum.h"
#include "common/TipoComumCadastro.h"
#include "platform/widgets/Form.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <exception>
#include <functional>
#include <vector>

class QObject;
class QFont;
class QLineEdit;
class QMouseEvent;
class QPainter;
class QPixmap;
class TSetupContext;

namespace nx::db {
class DataSet;
class DataSource;
class Field;
} // namespace nx::db

namespace nx::widgets {
class ComboBox;
class DBGrid;
class Form;
class Label;
class DBLabel;
class ButtonEdit;
class DBButtonEdit;
struct Column;
struct CellCanvas;
} // namespace nx::widgets

class T_DynamicLabel;
class T_DynamicLabelDb;
class T_DynamicLabelDbAdd;

// The current visual theme, chosen once at start (TPF_Interface::INICIALIZAR).
extern TCoresSistema CoresSistemaAtual;

// Which products of the family get what. The product table is data of the
// installation; these lists say which codes count for each rule.
struct TPFInterfaceProdutos {
    QList<int> CompativeisDashboard2;   // may use the "Dashboard2" theme
    QList<int> ComLinks;                // get lookup links beside labels
    int LinksRestritos = -1;            // its links only for the staff lookups
    QList<int> SemOpcoesForm;           // no form options link
    QList<int> SemControleEdicao;       // point-of-sale products: no open-record check
    int SemManipulaLayout = -1;         // options link without layout editing
    QString CopyrightGenerico = QStringLiteral("NolvexGenerico");
};

// A form or business object whose unsaved data the close key must not drop
// silently. The business-object base implements it.
class IPF_DadosPendentes {
public:
    virtual ~IPF_DadosPendentes() = default;
    // True while the object holds changes not yet saved.
    virtual bool PossuiAlteracoesPendentes() const = 0;
    // Throws the unsaved changes away (the object reloads empty).
    virtual void DescartarAlteracoes() = 0;
};

// What a main window offers to open forms for others.
class IMainCrateForm {
public:
    virtual ~IMainCrateForm() = default;
    virtual void CreateForm(QPointer<QWidget> &pFormVariavel, const QMetaObject *pFormClass, TFormShow pFormShow,
                            QWidget *pParent) = 0;
};

// The handlers of DB-aware controls the binding knows (one bit each, in
// this order); several bits when a class derives from another bound class.
enum TSetFieldHandler {
    sfRzDBComboBox, sfCxDBLabel, sfRzDBEdit, sfRzDBButtonEdit, sfRzDBNumericEdit, sfRzDBMemo, sfDBMemo,
    sfRzDBCheckBox, sfRzDBLabel, sfRzDBDateTimeEdit, sfRzDBRadioGroup, sfRzDBListBox, sfRzDBSpinner,
    sfRzDBDateTimePicker, sfDBGrid, sfCxGridTable, sfCxGridCard, sfCxGridBanded, sfDBText, sfDBImage, sfDBEdit,
    sfDBComboBox, sfDBCheckBox,
};
using TSetFieldHandlers = quint32;

class TPF_Interface {
public:
    TPF_Interface() = delete;

    // The application's exception handler: reports, shows in the dialog of
    // the current visual family and logs (validation errors are not logged).
    static void ExceptionShow(QObject *Sender, const std::exception &E);
    // Appends one entry to the error log; nothing for EAbort.
    static void ExceptionSave(QObject *Sender, const std::exception &E);
    // Hands an exception to the crash reporter from any thread.
    static void SendException(const std::exception &E, const QString &pClassName = QString());

    // ---- start-up and set-up pass
    static void INICIALIZAR();
    // The key code posted to a form or frame when its set-up pass finished.
    static constexpr int TeclaSetupConcluido = 252;
    // A form or frame: the whole pass, once per instance. Anything else:
    // styled with the current theme.
    static void SetupInterface(QObject *pComponent);
    static void SetupInterface(QObject *pComponent, const TCoresSistema &pCores);
    static double GetSizeRatio();
    // The built-in themes of the configuration, by theme number (entry 13
    // is the default "Dashboard2" theme).
    static const std::vector<TCoresSistema> &TabelaTemas();
    static int NumeroTema();
    static TPFInterfaceProdutos &Produtos();
    // The running program's product code and copyright text as the set-up
    // sees them (read once; a start-up or a test may set them).
    static int SistemaAtual();
    static QString CopyrightAtual();
    static void DefinirVersao(int pSistemaAtual, const QString &pCopyrightAtual);
    static bool EdicaoGenerica();

    // ---- styling
    static void SetarInterfaceIndividual(QObject *pComp, const TCoresSistema &pCores);
    static void SetarTControl(QWidget *pComp, const TCoresSistema &pCores);
    static void SetarTWinControl(QWidget *pComp, const TCoresSistema &pCores);
    static void SetarIndividualDadosAdicionais(QObject *pCompItem);
    static void SetarInterfaceIndividualDashboard2(QObject *pComp, const TCoresSistema &pCores);
    static void DrawColumnCellDefault(nx::widgets::DBGrid *Sender, nx::widgets::CellCanvas &Canvas, const QRect &Rect,
                                      int DataCol, nx::widgets::Column &Column, int State);
    // Owner drawing of a combo that ends with the "INCLUIR NOVO" and
    // "ATUALIZAR LISTA" entries: the entry before the last stands out with
    // the "add" picture at its right (in the drop-down list), the last one
    // stands out too and is never drawn in the edit part; the others are
    // drawn plainly. pNaLista: drawing the drop-down list (else the edit
    // part). Raises "Componente inválido!" for a control that is not one of
    // the form layer's combos.
    static void DrawComboBoxItemAdd(QWidget *Control, int Index, const QRect &Rect, QPainter &Canvas,
                                    bool pSelecionado, bool pNaLista);
    // The "add" picture the screens share; the program's picture module
    // sets it (none: the entry goes without picture).
    static std::function<QPixmap()> ImagemAdd;
    static void GradePautada(nx::widgets::DBGrid *Sender, nx::widgets::CellCanvas &Canvas, const QRect &Rect,
                             int DataCol, nx::widgets::Column &Column, int State);
    // The grid search of the lookup engine ("Localizar" of a grid's popup
    // and of its search link); unset, the action does nothing.
    static std::function<void(nx::widgets::DBGrid *)> GridLocalizar;

    // ---- field binding, values and validation
    static void SetField(nx::db::DataSource *pDtSrc, const QStringList &pFields, QObject *pComponent,
                         bool pExibeLookup = true, const std::function<void(int pClienteID)> &pAbrirAnaliseCliente = {},
                         const std::function<void()> &pAbrirRastreio = {});
    static void SetValue(QObject *Sender, const QVariant &pValue);
    static void SetValue(nx::db::Field *Sender, const QVariant &pValue);
    static void HabilitaCampos(QWidget *pForm, bool pEnabled);
    static void VisibleCampos(QWidget *pForm, bool pVisible);
    static void ValidaCampos(QObject *pComponent);
    static void LimpaFiltros(QWidget *pForm);
    static void ExitDateValid(QLineEdit *Sender);
    static void ExitDateValidSemBloquear(QLineEdit *Sender);
    static void ExitTimeValid(QLineEdit *Sender);
    static void ExitDateTimeValid(QLineEdit *Sender);
    static void ExitValidarPeriodo(QObject *pEditDataIni, QLineEdit *Sender);
    static void PopulaComboBoxList(nx::widgets::ComboBox *pComboBox, const QStringList &pDescList,
                                   const QStringList &pIdList);
    static void AddItemIncluirComboBox(nx::widgets::ComboBox *pComboBox);
    static void AddItemAtualizarComboBox(nx::widgets::ComboBox *pComboBox);
    static void DBComboBox_Incluir(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    static void DBComboBox_SetNullOnDelete(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    static void DBComboBox_SetNullOnDeleteAndIncluir(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    static TSetFieldHandlers HandlersDaClasse(const QMetaObject *pClass);
    // Shows a message of a failure that must not stop the form (the
    // original's ShowMessage); a program may replace it.
    static std::function<void(const QString &)> ShowMessage;

    // ---- keys and focus
    static void KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, bool pInactiveReturn = false);
    static void KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
                        QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar);
    static void KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
                        QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar,
                        QObject *pBtn_LimparPesquisa);
    // The permission guard of a registration form: the shell sets the
    // creator when it hands the module registry over (unset, no form is
    // guarded). It wraps the New, Edit and Delete handler slots it is given
    // (the OnClick of nx::widgets::Button; null for a button of another
    // kind) and is owned by the form.
    using TNotifyEvent = std::function<void(QObject *Sender)>;
    using TCriarPermissaoPadrao = std::function<void(QObject *pForm, TNotifyEvent *pBtn_Novo, TNotifyEvent *pBtn_Editar,
                                                     TNotifyEvent *pBtn_Excluir, const QString &pClassName)>;
    static TCriarPermissaoPadrao OnCriarPermissaoPadrao;
    // Creates the guard of the form (under its class name) once: a form
    // that already owns one keeps it. The registration key handler calls
    // it; a form may call it earlier so that a click before any key is
    // guarded too.
    static void AplicarPermissaoPadrao(QObject *pForm, QObject *pBtn_Novo, QObject *pBtn_Editar, QObject *pBtn_Excluir);
    static void KeyPressNumeric(QObject *Sender, QChar &Key);
    static void KeyPressNumericAndLetters(QObject *Sender, QChar &Key);
    static void KeyPressNumericWithDots(QObject *Sender, QChar &Key);
    static void KeyPressNumericWithPlus(QObject *Sender, QChar &Key);
    static void KeyPressDecimal(QObject *Sender, QChar &Key);
    static void KeyPressFloat(QObject *Sender, QChar &Key);
    // Runs a key-press filter on every character typed into an edit.
    static void SetKeyPressFilter(QLineEdit *pEdit, void (*pFiltro)(QObject *, QChar &));
    static void OnDBGridKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    // Asked before the close key throws away unsaved changes; true to
    // discard. Replaced by the message service's confirmation.
    static std::function<bool(QWidget *pForm)> ConfirmarDescarte;

    // Application-wide event listeners, called in order for every event of
    // the application; a listener that throws does not stop the others.
    using TMessageEvent = std::function<void(QObject *pReceiver, QEvent *pEvent, bool &Handled)>;
    static void AddOnMessageListening(const void *pDono, TMessageEvent pMessageEvent);
    static void rmvOnMessageListening(const void *pDono);
    static void ApplicationEventsMessage(QObject *pReceiver, QEvent *pEvent, bool &Handled);
    static void ApplicationEventsMessageWithAlt(QObject *pReceiver, QEvent *pEvent, bool &Handled);

    static void SetFocus(QWidget *pWinControl);
    static void SetFocusAlternativo(QWidget *pWinControl);
    static void SetFocusIfThen(bool pCondition, QWidget *pControlTrue, QWidget *pControlFalse);
    static void SetFocusOnFirstTabOrder(QWidget *pPainelFiltro);
    static void SetForcarFocus(QWidget *pWinControl);

    // ---- grids
    static void GridTitleClick(nx::widgets::Column &Column);
    // The ORDER BY rewrite of a title click: sorts by column pPosicao
    // (1-based), ascending unless the text is already sorted ascending by
    // it. String literals, quoted names and comments are never changed.
    static QString OrdenarSQL(const QString &pSQL, int pPosicao);
    static void RedimensionamentoDBGrid(nx::widgets::DBGrid *pDBGrid);
    static void RedesenhaScroolbarDBGrid(nx::widgets::DBGrid *pDBGrid);
    static QSize MeasureText(const QFont &pFont, const QString &pText, int pMaxWidth);

    // ---- forms
    using TFormFactory = std::function<QWidget *()>;
    static void CreateForm(const QMetaObject *InstanceClass, QPointer<QWidget> &Reference,
                           nx::widgets::TWindowState pWindowsState = nx::widgets::wsMaximized,
                           TFormShow pFormShow = FSw_Normal, QWidget *pParent = nullptr);
    static void CreateForm(const QMetaObject *InstanceClass, QPointer<QWidget> &Reference, QWidget *pParent,
                           TFormShow pFormShow);
    template <class T>
    static void CreateForm(QPointer<T> &Reference, nx::widgets::TWindowState pWindowsState = nx::widgets::wsMaximized,
                           TFormShow pFormShow = FSw_Normal, QWidget *pParent = nullptr)
    {
        CreateFormWith([] { return new T(nullptr); }, Reference.data(),
                       [&Reference](QWidget *w) { Reference = qobject_cast<T *>(w); }, pWindowsState, pFormShow,
                       pParent);
    }
    static void CreateFormWith(const TFormFactory &pFactory, QWidget *pAtual,
                               const std::function<void(QWidget *)> &pGuardar,
                               nx::widgets::TWindowState pWindowsState, TFormShow pFormShow, QWidget *pParent);
    static void ShowForm(QPointer<QWidget> &pFormVariavel, const QMetaObject *pFormClass, QWidget *pParent,
                         TFormShow pFormShow);
    // Through the main window's IMainForm (permission test, one instance, a tab).
    static void ShowForm(QPointer<QWidget> &pFormVariavel, const QMetaObject *pFormClass);
    // Opens the forms of the main menu whose class has that name (any case)
    // and that implement IRegisterForm, and has each shown form load record
    // pValue. Raises when the main window offers no IMainFormMenus.
    static void OpenFormSetLink(const QString &pFormName, int pValue, const QVariant &pTipo);
    static bool IsFormNameInMenuRec(const QString &pFormName);
    static bool FormCreated(const QMetaObject *pFormClass);
    static void AjustarTamanho(double pPercentual, QWidget *pForm);
    static void FormSemBorda(QWidget *Sender);
    static QWidget *RetornaFormParent(QWidget *pFilho);
    static void MovimentarFormMouseDown(QWidget *Sender, QMouseEvent *pEvent);
    static bool HelpActive(int Command, qintptr Data, bool &CallHelp);
    // True while CreateForm builds and shows a form.
    static bool CriandoForm();

    // ---- lookup links
    static T_DynamicLabel *setLink(nx::widgets::Label *pLabel, nx::widgets::ButtonEdit *pBtnEdit,
                                   TRelDinamicoTipoLkp pTipoLookup,
                                   const std::function<void(int, TTipoCadastro &)> &pOperacaoCadastro = {},
                                   const std::function<void(int, TTipoProduto &)> &pOperacaoProduto = {},
                                   const std::function<void(int, TProdutoTipo &)> &pOperacaoProdutoTipo = {},
                                   const std::function<void(int pClienteID)> &pAbrirAnaliseCliente = {},
                                   const std::function<void()> &pValidaCadastro = {});
    static T_DynamicLabelDb *setLink(nx::widgets::DBLabel *pLabel, nx::widgets::DBButtonEdit *pBtnEdit,
                                     TRelDinamicoTipoLkp pTipoLookup);
    // pTipoCadastro: the kind of simplified registration of the lookup
    // engine (TCadSimpTipoLkp).
    static T_DynamicLabelDbAdd *setAdd(nx::widgets::DBLabel *pLabel, nx::widgets::DBButtonEdit *pBtnEdit,
                                       int pTipoCadastro);
    static void FixAllIconPosition(QWidget *pForm);
    static void MultLinksInModal(QObject *pComponente);
};

// The set-up helpers the styling, binding and link code share.
TSetupContext *LocalizarContexto(QObject *pComponent);
bool VerificarFase(QObject *pComponent, TSetupContext *pContexto, quint8 pFase);
void RegistrarFase(QObject *pComponent, TSetupContext *pContexto, quint8 pFase);
void ConfigurarComponenteTardio(QObject *pComponent);
