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

#include <utility>

void TErroAoAbrir::Abrir(QDialog *pDialogo, const std::function<void()> &pAbrir, std::function<void()> pFechar)
{
    try {
        pAbrir();
    } catch (...) {
        FErro = std::current_exception();
        QTimer::singleShot(0, pDialogo, std::move(pFechar));
    }
}

int TErroAoAbrir::Executar(QDialog &pDialogo)
{
    FErro = nullptr;
    const int resultado = pDialogo.exec();
    if (FErro)
        std::rethrow_exception(std::exchange(FErro, nullptr));
    return resultado;
}

TModalEscurecer::TModalEscurecer(QWidget *pOwner) : QDialog(pOwner) {}

TModalEscurecer::~TModalEscurecer() = default;

int TModalEscurecer::ShowModal()
{
    return m_erroAoAbrir.Executar(*this);
}

void TModalEscurecer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_erroAoAbrir.Abrir(
        this,
        [this] {
            PrepararInterface();
            FormShow(this);
        },
        [this] { reject(); });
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
