// The keys every form shares (Enter to the next field, the function keys of
// the registration buttons, the close key that asks before dropping unsaved
// changes), the key-press filters of edits, the application-wide event
// listeners and the focus helpers.

#include "ui/PF_Interface.h"

#include "platform/db/DataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Form.h"
#include "ui/Otr_OnClickSecurity.h"
#include "ui/PF_InterfaceInterno.h"
#include "ui/PF_Mensagem.h"
#include "ui/links/CopiaClipboard.h"
#include "util/PF_String.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTextEdit>

void PostarFocoForcado(QWidget *pForm, QWidget *pControle);

namespace {

int teclaPadrao(int virtualKey, int padrao)
{
    const int qt = QtKeyFromVirtualKey(virtualKey);
    return qt == Qt::Key_unknown ? padrao : qt;
}

bool enterMantemSentido(QWidget *ativo)
{
    return qobject_cast<QPlainTextEdit *>(ativo) || qobject_cast<QTextEdit *>(ativo)
        || qobject_cast<QAbstractItemView *>(ativo) || (ativo && ativo->parent() && ativo->parent()->inherits("TMultiSelect"));
}

// Everything the form owns that may hold unsaved changes.
QList<IPF_DadosPendentes *> objetosPendentes(QObject *form)
{
    QList<IPF_DadosPendentes *> lista;
    for (QObject *o : form->findChildren<QObject *>())
        if (auto *p = dynamic_cast<IPF_DadosPendentes *>(o))
            lista.append(p);
    return lista;
}

QList<nx::db::DataSet *> datasetsEmEdicao(QObject *form)
{
    QList<nx::db::DataSet *> lista;
    for (nx::db::DataSet *ds : form->findChildren<nx::db::DataSet *>()) {
        if (ds->State() != nx::db::dsEdit && ds->State() != nx::db::dsInsert)
            continue;
        // What the user typed and the controls still hold counts too.
        try {
            ds->UpdateRecord();
        } catch (const std::exception &) {
            lista.append(ds);
            continue;
        }
        if (ds->Modified())
            lista.append(ds);
    }
    return lista;
}

bool clicar(QObject *botao)
{
    auto *b = qobject_cast<QAbstractButton *>(botao);
    if (!b || !b->isEnabled() || b->isHidden())
        return false;
    b->click();
    return true;
}

struct Ouvinte {
    const void *dono;
    TPF_Interface::TMessageEvent evento;
};

QList<Ouvinte> &ouvintes()
{
    static QList<Ouvinte> lista;
    return lista;
}

class OuvinteAplicacao : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        bool handled = false;
        const QList<Ouvinte> copia = ouvintes();
        for (const Ouvinte &o : copia) {
            try {
                o.evento(watched, event, handled);
            } catch (...) {
                nx::logSwallowed("ouvintes");
            }
        }
        return handled;
    }

public:
    using QObject::QObject;
};

} // namespace

std::function<bool(QWidget *)> TPF_Interface::ConfirmarDescarte = [](QWidget *) {
    return TPF_Mensagem::Confirmacao(QStringLiteral("Existem alterações não gravadas. Deseja descartá-las?"), false);
};

void InstalarOuvinteMensagens()
{
    static OuvinteAplicacao *ouvinte = nullptr;
    ouvintes().clear();
    TPF_Interface::AddOnMessageListening(reinterpret_cast<const void *>(&TPF_Interface::ApplicationEventsMessage),
                                         &TPF_Interface::ApplicationEventsMessage);
    if (!ouvinte && qApp) {
        ouvinte = new OuvinteAplicacao(qApp);
        qApp->installEventFilter(ouvinte);
    }
}

void TPF_Interface::KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, bool pInactiveReturn)
{
    if (Key == Qt::Key_Tab && (Shift & Qt::ControlModifier)) {
        Key = 0;
        return;
    }
    auto *form = qobject_cast<nx::widgets::Form *>(Sender);
    if (form && Key == Qt::Key_F4 && (Shift & Qt::AltModifier))
        Key = teclaPadrao(TeclasPadrao.Fechar, Qt::Key_Escape);
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        auto *w = qobject_cast<QWidget *>(Sender);
        QWidget *ativo = form ? form->ActiveControl() : QApplication::focusWidget();
        if (enterMantemSentido(ativo)) {
            auto *grid = qobject_cast<nx::widgets::DBGrid *>(ativo);
            nx::db::DataSet *ds = grid && grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
            if (ds && ds->Active()) {
                ds->Next();
                if (ds->Eof()) {
                    Key = 0;
                    nx::widgets::focusNextControl(w, grid);
                }
            }
            return;
        }
        if (pInactiveReturn)
            Key = 0;
        QWidget *raiz = w ? RetornaFormParent(w) : nullptr;
        nx::widgets::focusNextControl(raiz ? raiz : w, ativo);
        return;
    }
    if (form && Key == teclaPadrao(TeclasPadrao.Fechar, Qt::Key_Escape) && form->CloseQuery()) {
        for (auto *pc : form->findChildren<QTabWidget *>())
            pc->setCurrentIndex(0);
        if (form->objectName() != QLatin1String("fCfg_Parametro")) {
            // Unsaved changes are thrown away only when the user agrees.
            const QList<nx::db::DataSet *> datasets = datasetsEmEdicao(form);
            const QList<IPF_DadosPendentes *> objetos = objetosPendentes(form);
            bool pendente = !datasets.isEmpty();
            for (IPF_DadosPendentes *o : objetos)
                pendente = pendente || o->PossuiAlteracoesPendentes();
            if (pendente && !(ConfirmarDescarte && ConfirmarDescarte(form))) {
                Key = 0;
                return;
            }
            for (auto it = objetos.rbegin(); it != objetos.rend(); ++it)
                (*it)->DescartarAlteracoes();
            for (nx::db::DataSet *ds : datasets)
                if (ds->State() == nx::db::dsEdit || ds->State() == nx::db::dsInsert)
                    ds->Cancel();
        }
        Key = 0;
        try {
            form->Close();
        } catch (const std::exception &e) {
            if (!QString::fromUtf8(e.what()).contains(QLatin1String("cannot hide an mdi child form"), Qt::CaseInsensitive))
                throw;
        }
    }
}

TPF_Interface::TCriarPermissaoPadrao TPF_Interface::OnCriarPermissaoPadrao;

namespace {

TPF_Interface::TNotifyEvent *slotDoBotao(QObject *pBotao)
{
    auto *b = qobject_cast<nx::widgets::Button *>(pBotao);
    return b ? &b->OnClick : nullptr;
}

bool possuiPermissaoPadrao(QObject *pForm)
{
    for (QObject *filho : pForm->children())
        if (filho->inherits("TPermissaoPadrao"))
            return true;
    return false;
}

} // namespace

void TPF_Interface::AplicarPermissaoPadrao(QObject *pForm, QObject *pBtn_Novo, QObject *pBtn_Editar,
                                           QObject *pBtn_Excluir)
{
    if (!pForm || !OnCriarPermissaoPadrao || possuiPermissaoPadrao(pForm))
        return;
    OnCriarPermissaoPadrao(pForm, slotDoBotao(pBtn_Novo), slotDoBotao(pBtn_Editar), slotDoBotao(pBtn_Excluir),
                           QString::fromLatin1(pForm->metaObject()->className()));
}

void TPF_Interface::KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
                            QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar)
{
    const QPointer<QObject> form(Sender);
    KeyDown(Sender, Key, Shift, true);
    if (form)
        AplicarPermissaoPadrao(Sender, pBtn_Novo, pBtn_Editar, pBtn_Excluir);
    if (Key == 0)
        return;
    const struct {
        int tecla;
        QObject *botao;
    } teclas[] = {
        {teclaPadrao(TeclasPadrao.Novo, Qt::Key_F2), pBtn_Novo},
        {teclaPadrao(TeclasPadrao.Editar, Qt::Key_F3), pBtn_Editar},
        {teclaPadrao(TeclasPadrao.Gravar, Qt::Key_F10), pBtn_Gravar},
        {teclaPadrao(TeclasPadrao.Cancelar, Qt::Key_F9), pBtn_Cancelar},
    };
    for (const auto &t : teclas)
        if (Key == t.tecla && !Shift.testFlag(Qt::AltModifier) && clicar(t.botao)) {
            Key = 0;
            return;
        }
}

void TPF_Interface::KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
                            QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar,
                            QObject *pBtn_LimparPesquisa)
{
    KeyDown(Sender, Key, Shift, pBtn_Novo, pBtn_Editar, pBtn_Excluir, pBtn_Gravar, pBtn_Cancelar);
    if (Key == teclaPadrao(TeclasPadrao.LimparPesquisa, Qt::Key_F4) && !Shift.testFlag(Qt::AltModifier)
        && clicar(pBtn_LimparPesquisa))
        Key = 0;
}

// ---- key-press filters

namespace {
const QChar Backspace(8);
} // namespace

void TPF_Interface::KeyPressNumeric(QObject *, QChar &Key)
{
    if (!TPF_String::IsAsciiDigit(Key) && Key != Backspace)
        Key = QChar(0);
}

void TPF_Interface::KeyPressNumericAndLetters(QObject *, QChar &Key)
{
    if (!TPF_String::IsAsciiDigit(Key) && !TPF_String::IsAsciiLetter(Key) && Key != Backspace)
        Key = QChar(0);
}

void TPF_Interface::KeyPressNumericWithDots(QObject *, QChar &Key)
{
    if (!TPF_String::IsAsciiDigit(Key) && Key != QLatin1Char('.') && Key != Backspace)
        Key = QChar(0);
}

void TPF_Interface::KeyPressNumericWithPlus(QObject *, QChar &Key)
{
    if (!TPF_String::IsAsciiDigit(Key) && Key != QLatin1Char('+') && Key != Backspace)
        Key = QChar(0);
}

void TPF_Interface::KeyPressDecimal(QObject *, QChar &Key)
{
    if (Key == QLatin1Char(',') || Key == QLatin1Char('.'))
        Key = QLocale(QLocale::Portuguese, QLocale::Brazil).decimalPoint().at(0);
}

void TPF_Interface::KeyPressFloat(QObject *Sender, QChar &Key)
{
    if (TPF_String::IsAsciiDigit(Key) || Key == Backspace)
        return;
    auto *edit = qobject_cast<QLineEdit *>(Sender);
    if (Key == QLatin1Char(',') && edit && !edit->text().contains(QLatin1Char(',')))
        return;
    Key = QChar(0);
}

namespace {
class FiltroTeclas : public QObject {
public:
    FiltroTeclas(QLineEdit *edit, void (*filtro)(QObject *, QChar &)) : QObject(edit), m_filtro(filtro)
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->text().size() != 1 || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        QChar c = k->text().at(0);
        if (k->key() == Qt::Key_Backspace)
            c = QChar(8);
        const QChar original = c;
        m_filtro(watched, c);
        if (c.isNull())
            return true;
        if (c != original) {
            static_cast<QLineEdit *>(watched)->insert(QString(c));
            emit static_cast<QLineEdit *>(watched)->textEdited(static_cast<QLineEdit *>(watched)->text());
            return true;
        }
        return false;
    }

private:
    void (*m_filtro)(QObject *, QChar &);
};
} // namespace

void TPF_Interface::SetKeyPressFilter(QLineEdit *pEdit, void (*pFiltro)(QObject *, QChar &))
{
    new FiltroTeclas(pEdit, pFiltro);
}

void TPF_Interface::OnDBGridKeyDown(QObject *, int &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Delete && (Shift & Qt::ControlModifier))
        Key = 0;
}

// ---- application-wide listeners

void TPF_Interface::AddOnMessageListening(const void *pDono, TMessageEvent pMessageEvent)
{
    for (const Ouvinte &o : ouvintes())
        if (o.dono == pDono)
            return;
    ouvintes().append({pDono, std::move(pMessageEvent)});
}

void TPF_Interface::rmvOnMessageListening(const void *pDono)
{
    ouvintes().removeIf([pDono](const Ouvinte &o) { return o.dono == pDono; });
}

void TPF_Interface::ApplicationEventsMessage(QObject *pReceiver, QEvent *pEvent, bool &Handled)
{
    T_CopyClipboardUtils::AppMessage(pReceiver, pEvent, Handled);
    if (pEvent->type() != QEvent::KeyPress && pEvent->type() != QEvent::ShortcutOverride)
        return;
    auto *k = static_cast<QKeyEvent *>(pEvent);
    if ((k->modifiers() & Qt::ControlModifier)
        && (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_F4 || k->key() == Qt::Key_F6))
        Handled = true;
}

void TPF_Interface::ApplicationEventsMessageWithAlt(QObject *pReceiver, QEvent *pEvent, bool &Handled)
{
    ApplicationEventsMessage(pReceiver, pEvent, Handled);
    if (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::ShortcutOverride) {
        auto *k = static_cast<QKeyEvent *>(pEvent);
        if ((k->modifiers() & Qt::AltModifier) && k->key() == Qt::Key_F4)
            Handled = true;
    }
}

// ---- focus

void TPF_Interface::SetFocus(QWidget *pWinControl)
{
    if (!pWinControl || pWinControl->hasFocus())
        return;
    if (!pWinControl->isEnabled() || !pWinControl->isVisible())
        QCoreApplication::processEvents();
    if (pWinControl->isEnabled() && pWinControl->isVisible())
        pWinControl->setFocus(Qt::OtherFocusReason);
}

void TPF_Interface::SetFocusAlternativo(QWidget *pWinControl)
{
    if (!pWinControl)
        return;
    if (!pWinControl->isEnabled() || !pWinControl->isVisible())
        QCoreApplication::processEvents();
    pWinControl->setFocus(Qt::OtherFocusReason);
}

void TPF_Interface::SetFocusIfThen(bool pCondition, QWidget *pControlTrue, QWidget *pControlFalse)
{
    SetFocus(pCondition ? pControlTrue : pControlFalse);
}

void TPF_Interface::SetFocusOnFirstTabOrder(QWidget *pPainelFiltro)
{
    if (!pPainelFiltro)
        return;
    // The focus chain is the tab order.
    for (QWidget *w = pPainelFiltro->nextInFocusChain(); w && w != pPainelFiltro; w = w->nextInFocusChain()) {
        if (!pPainelFiltro->isAncestorOf(w) || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractButton *>(w)
            || qobject_cast<QPlainTextEdit *>(w)) {
            SetFocus(w);
            return;
        }
    }
}

void TPF_Interface::SetForcarFocus(QWidget *pWinControl)
{
    if (!pWinControl)
        return;
    QWidget *form = pWinControl->window();
    TFocusForcado::setFocusForcado(form);
    PostarFocoForcado(form, pWinControl);
}
