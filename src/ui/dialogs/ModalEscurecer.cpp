#include "ui/dialogs/ModalEscurecer.h"

#include "common/Exceptions.h"
#include "common/TipoComum.h"
#include "platform/db/DbTypes.h"
#include "ui/PFInterfaceSetupMarker.h"
#include "ui/PF_Interface.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>

TModalEscurecer::TModalEscurecer(QWidget *pOwner) : QDialog(pOwner) {}

TModalEscurecer::~TModalEscurecer() = default;

int TModalEscurecer::ShowModal()
{
    m_erroAoAbrir = nullptr;
    const int resultado = exec();
    if (m_erroAoAbrir) {
        auto erro = m_erroAoAbrir;
        m_erroAoAbrir = nullptr;
        std::rethrow_exception(erro);
    }
    return resultado;
}

void TModalEscurecer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    try {
        PrepararInterface();
        FormShow(this);
    } catch (...) {
        // The dialog cannot open: close it once the modal loop runs and give
        // the error to ShowModal.
        m_erroAoAbrir = std::current_exception();
        QTimer::singleShot(0, this, [this] { reject(); });
    }
}

void TModalEscurecer::PrepararInterface()
{
    // The pass records its phases on the dialog's own marker: a dialog
    // shown again (or owned by a set-up form) is not styled twice.
    if (!TPFInterfaceSetupMarker::DoComponente(this))
        new TPFInterfaceSetupMarker(this);
    TPF_Interface::SetupInterface(this);
    try {
        TPF_Interface::MultLinksInModal(this);
    } catch (const nx::db::EAbort &) {
    } catch (const nx::Exception &e) {
        auto copia = e.clone();
        copia->setMessage(QStringLiteral("Erro ao Desabilitar MultLink :") + e.message());
        copia->raise();
    }
}

void TModalEscurecer::SetBotoesPadrao(QAbstractButton *pBtn_Gravar, QAbstractButton *pBtn_Cancelar)
{
    FBtnGravar = pBtn_Gravar;
    FBtnCancelar = pBtn_Cancelar;
}

void TModalEscurecer::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    TPF_Interface::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, FBtnGravar, FBtnCancelar);
    const int fechar = QtKeyFromVirtualKey(TeclasPadrao.Fechar);
    if (Key == 0 || Key != (fechar == Qt::Key_unknown ? int(Qt::Key_Escape) : fechar))
        return;
    Key = 0;
    if (FBtnCancelar && FBtnCancelar->isEnabled() && !FBtnCancelar->isHidden())
        FBtnCancelar->click();
    else
        reject();
}

void TModalEscurecer::keyPressEvent(QKeyEvent *event)
{
    int key = event->key();
    const Qt::KeyboardModifiers shift = event->modifiers();
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
    if (key != 0)
        FormKeyDown(this, key, shift);
    if (key == 0) {
        event->accept();
        return;
    }
    // Not QDialog's own handling: its Esc and Enter would bypass the
    // shared key table.
    QWidget::keyPressEvent(event);
}

void TModalEscurecer::done(int r)
{
    // Every way of closing (button, key, window close) comes here; the
    // dialog's close handler may keep it open (action 0).
    int action = 1;
    FormClose(this, action);
    if (action != 0)
        QDialog::done(r);
}

void TModalEscurecer::FormShow(QObject *Sender)
{
    if (!OnShow)
        return;
    try {
        OnShow(Sender);
    } catch (const nx::db::EAbort &) {
        // An abort in the dialog's own handler aborts nothing: it opens.
    } catch (const TExceptionPDVMsg &) {
        throw;
    } catch (const nx::Exception &e) {
        auto copia = e.clone();
        copia->setMessage(QStringLiteral("Erro no \"onShow\" da tela :") + e.message());
        copia->raise();
    }
}

void TModalEscurecer::FormClose(QObject *Sender, int &Action)
{
    if (OnClose)
        OnClose(Sender, Action);
}

TModal::TModal(QWidget *pOwner) : TModalEscurecer(pOwner) {}

int TModal::LarguraBordas() const
{
    return frameGeometry().width() - width();
}

int TModal::AlturaTitulo() const
{
    if (const auto *titulo = findChild<QWidget *>(QStringLiteral("Pnl_Titulo_Topo_Form")))
        return titulo->height();
    return frameGeometry().height() - height();
}
