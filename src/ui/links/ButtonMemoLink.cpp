#include "ui/links/ButtonMemoLink.h"

#include "common/Constante.h"
#include "data/AbsDtSet.h"
#include "data/BaseSistema.h"
#include "data/MemoLookup.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/MdiHost.h"
#include "ui/PF_Interface.h"
#include "ui/dialogs/f_PopUpListEdit.h"
#include "ui/dialogs/f_ShowMemoContent.h"
#include "ui/links/ComponentesFormState.h"
#include "util/PF_Versao.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

const QString T_ButtonMemoLink::NomeEstado = QStringLiteral("PFMemoLinkState");
const QString T_LinkShowMemoDB::Sufixo = QStringLiteral("_SHOW");
const QString T_LinkSearchMemoDB::Sufixo = QStringLiteral("_SEARCH");
const QString T_LinkListMemoDB::Sufixo = QStringLiteral("_LIST");

namespace {

QObject *donoDoMemo(QPlainTextEdit *pMemo)
{
    for (QWidget *w = pMemo->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<nx::widgets::Form *>(w) || qobject_cast<nx::widgets::Frame *>(w) || w->isWindow())
            return w;
    return pMemo;
}

TComponentesFormState *estado(QPlainTextEdit *pMemo)
{
    return TComponentesFormState::Do(donoDoMemo(pMemo), T_ButtonMemoLink::NomeEstado);
}

// The panel that takes the memo's place, made the first time.
T_PanelParent *envolver(QPlainTextEdit *pMemo)
{
    const QString nome = pMemo->objectName() + QStringLiteral("_MEMOLINK_PANEL");
    if (auto *p = qobject_cast<T_PanelParent *>(pMemo->parentWidget()); p && p->objectName() == nome)
        return p;
    QWidget *pai = pMemo->parentWidget();
    auto *painel = new T_PanelParent(pai);
    painel->setObjectName(nome);
    painel->setFrameShape(QFrame::NoFrame);
    painel->setMinimumSize(pMemo->minimumSize());
    painel->setMaximumSize(pMemo->maximumSize());
    painel->setSizePolicy(pMemo->sizePolicy());
    painel->setGeometry(pMemo->geometry());
    if (pai && pai->layout())
        delete pai->layout()->replaceWidget(pMemo, painel);
    auto *layout = new QVBoxLayout(painel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pMemo);
    painel->setVisible(!pMemo->isHidden());
    pMemo->show();
    painel->setEnabled(true);
    return painel;
}

const TServicoLotes &servico()
{
    // The one target is the form itself: its memos are made at once.
    static const TServicoLotes s{T_ButtonMemoLink::NomeEstado, 100, 1,
                                 [](QObject *pForm) { return QList<QObject *>{pForm}; },
                                 [](QObject *pForm) {
                                     QPointer<QWidget> foco = QApplication::focusWidget();
                                     T_ButtonMemoLink::CreateComponents(pForm);
                                     auto *form = qobject_cast<QWidget *>(pForm);
                                     if (foco && form && form->isAncestorOf(foco) && foco->focusPolicy() != Qt::NoFocus)
                                         foco->setFocus();
                                 }};
    return s;
}

} // namespace

T_ButtonMemoLink::T_ButtonMemoLink(QPlainTextEdit *pMemo, uint pGlifo, const QString &pHint, const QString &pSufixo)
    : nx::widgets::LinkLabel(envolver(pMemo)), FContentMemo(pMemo)
{
    FPanel = static_cast<T_PanelParent *>(parentWidget());
    setObjectName(pMemo->objectName() + pSufixo);
    setGlyph(pGlifo, 10);
    if (!pHint.isEmpty())
        setToolTip(pHint);
    nx::widgets::setTag(this, -703);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(19, 17);
    estado(pMemo)->Registrar(objectName(), this);
    setAnchor(pMemo);
    setPosicao();
    raise();
    ConfigurarComponenteTardio(this);
}

void T_ButtonMemoLink::setPosicao()
{
    QPlainTextEdit *memo = FContentMemo;
    if (!memo)
        return;
    const QRect cliente = memo->viewport()->geometry();
    // The buttons made before this one keep the right edge.
    int antes = 0;
    for (const QString &sufixo : {T_LinkShowMemoDB::Sufixo, T_LinkSearchMemoDB::Sufixo, T_LinkListMemoDB::Sufixo}) {
        T_ButtonMemoLink *b = getInstanceNativo(memo, sufixo);
        if (!b)
            continue;
        antes += b->width() + (sufixo == T_LinkListMemoDB::Sufixo ? 3 : 0);
        if (b == this)
            break;
    }
    move(memo->x() + cliente.right() + 1 - antes, memo->y() + cliente.bottom() + 1 - height() - 2);
    setVisible(FPanel->isVisible() || !FPanel->isHidden());
}

T_ButtonMemoLink *T_ButtonMemoLink::getInstanceNativo(QPlainTextEdit *pMemo, const QString &pSufixo)
{
    if (!pMemo)
        return nullptr;
    const QString nome = pMemo->objectName() + pSufixo;
    TComponentesFormState *e = estado(pMemo);
    if (auto *b = qobject_cast<T_ButtonMemoLink *>(e->Obter(nome)))
        return b;
    QWidget *painel = pMemo->parentWidget();
    auto *b = painel ? painel->findChild<T_ButtonMemoLink *>(nome, Qt::FindDirectChildrenOnly) : nullptr;
    e->Registrar(nome, b);
    return b;
}

void T_ButtonMemoLink::CreateComponents(QObject *pComponent)
{
    if (!pComponent)
        return;
    for (QPlainTextEdit *memo : pComponent->findChildren<QPlainTextEdit *>()) {
        const int tag = nx::widgets::Tag(memo);
        if (tag == -1 || memo->window() != static_cast<QWidget *>(pComponent)->window()
            || memo->objectName().isEmpty())
            continue;
        if (!T_LinkShowMemoDB::getInstance(memo))
            new T_LinkShowMemoDB(memo);
        if (tag != 77 && !T_LinkSearchMemoDB::getInstance(memo))
            new T_LinkSearchMemoDB(memo);
        if (tag == 13 && !T_LinkListMemoDB::getInstance(memo))
            new T_LinkListMemoDB(memo);
    }
}

void T_ButtonMemoLink::CreateComponentsTask(QObject *pForm)
{
    servico().CreateComponentsTask(pForm);
}

void T_ButtonMemoLink::FinalizarComponentes(QObject *pForm)
{
    servico().FinalizarComponentes(pForm);
}

std::function<void(QPlainTextEdit *, QObject *)> &T_ButtonMemoLink::OnPesquisarMemo()
{
    static std::function<void(QPlainTextEdit *, QObject *)> f;
    return f;
}

TObservacaoTipo T_ButtonMemoLink::GetType(QObject *pComponent)
{
    if (!pComponent)
        return ObsTp_Geral;
    if (auto *objeto = qobject_cast<TBaseSistema *>(pComponent)) {
        const QString tabela = objeto->DefTabela().TableName.trimmed().toUpper();
        nx::db::DataSet *ds = objeto->DtSet();
        auto valor = [ds](const char *campo) {
            nx::db::Field *f = ds ? ds->FindField(QLatin1String(campo)) : nullptr;
            return f && !f->IsNull() ? f->AsInteger() : -1;
        };
        if (tabela == QLatin1String("NOTA_FISCAL"))
            return ObsTp_NotaFiscal;
        if (tabela == QLatin1String("PEDIDO_ITEM"))
            return ObsTp_PedidoVendaClassItem;
        if (tabela == QLatin1String("CONTA"))
            return valor("ORIGEM") == 1 ? ObsTp_ContasPagar : ObsTp_ContasReceber;
        if (tabela == QLatin1String("PEDIDO")) {
            if (TPF_Versao::GetCurrentVersionInformation().InternalName.contains(
                    QString::number(CodigosProdutoSistema[TTipoModuloSistemaTipo(11)])))
                return ObsTp_PedidoOrdemServico;
            return valor("Lkp_Tipo_Pedido_Tipo") == 1 ? ObsTp_PedidoCompra : ObsTp_PedidoVenda;
        }
        return ObsTp_Geral;
    }
    return TMemoLookup::TipoDoMemo(pComponent);
}

// ---- the buttons

namespace {

// The owner of a data-bound memo's data (its business object), or the memo.
QObject *donoDosDados(QPlainTextEdit *pMemo)
{
    if (auto *db = qobject_cast<nx::widgets::DBMemo *>(pMemo))
        if (db->DataSource() && db->DataSource()->DataSet())
            return db->DataSource()->DataSet()->parent() ? db->DataSource()->DataSet()->parent()
                                                         : db->DataSource()->DataSet();
    return pMemo;
}

} // namespace

T_LinkShowMemoDB::T_LinkShowMemoDB(QPlainTextEdit *pMemo)
    : T_ButtonMemoLink(pMemo, 0xF06E, QStringLiteral("Expandir"), Sufixo)
{
    OnClick = [this](QObject *) { ExpandirClick(); };
}

void T_LinkShowMemoDB::ExpandirClick()
{
    QPlainTextEdit *memo = ContentMemo();
    if (!memo)
        return;
    QWidget *principal = nx::widgets::MdiHost::mainHost() ? static_cast<QWidget *>(nx::widgets::MdiHost::mainHost())
                                                          : window();
    const QScreen *tela = principal->screen() ? principal->screen() : QGuiApplication::primaryScreen();
    const QRect area = tela->availableGeometry();
    Tf_ShowMemoContent dialogo(this);
    dialogo.resize(int(area.width() * 0.85), int(area.height() * 0.85));
    auto *db = qobject_cast<nx::widgets::DBMemo *>(memo);
    dialogo.memo_main->setReadOnly(memo->isReadOnly());
    dialogo.memo_main->setEnabled(memo->isEnabled());
    dialogo.memo_main->setPlainText(memo->toPlainText());
    if (db && db->Field())
        dialogo.setMaxLength(db->Field()->DataType() == nx::db::ftString ? db->Field()->Size() : 0);
    dialogo.setTipoObs(GetType(db ? donoDosDados(memo) : memo));
    dialogo.memo_main->moveCursor(QTextCursor::End);
    dialogo.ShowModal();
    if (!memo->isEnabled() || memo->isReadOnly())
        return;
    const QString texto = dialogo.memo_main->toPlainText();
    if (db) {
        if (db->Field() && db->DataSource() && db->DataSource()->DataSet()) {
            nx::db::DataSet *ds = db->DataSource()->DataSet();
            if (ds->State() != nx::db::dsEdit && ds->State() != nx::db::dsInsert)
                ds->Edit();
            db->Field()->setAsString(texto);
        }
    } else {
        memo->setPlainText(texto);
    }
}

T_LinkSearchMemoDB::T_LinkSearchMemoDB(QPlainTextEdit *pMemo)
    : T_ButtonMemoLink(pMemo, 0xF002, QStringLiteral("Pesquisar por observação"), Sufixo)
{
    OnClick = [this](QObject *) { PesquisarClick(); };
    pMemo->installEventFilter(this);
}

void T_LinkSearchMemoDB::PesquisarClick()
{
    QPlainTextEdit *memo = ContentMemo();
    if (OnPesquisarMemo() && memo && memo->isEnabled() && !memo->isReadOnly())
        OnPesquisarMemo()(memo, donoDosDados(memo));
}

// F5 in the memo is the search button's click and never reaches the memo.
bool T_LinkSearchMemoDB::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ContentMemo() && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F5) {
        PesquisarClick();
        return true;
    }
    return T_ButtonMemoLink::eventFilter(watched, event);
}

T_LinkListMemoDB::T_LinkListMemoDB(QPlainTextEdit *pMemo) : T_ButtonMemoLink(pMemo, 0xF4B2, QString(), Sufixo)
{
    FPopUp = new Tf_PopUpListEdit(this);
}

void T_LinkListMemoDB::MostrarDica()
{
    FPopUp->move(mapToGlobal(QPoint(width() + 3, 0)));
    FPopUp->show();
}

void T_LinkListMemoDB::EsconderDica()
{
    FPopUp->hide();
}

bool T_LinkListMemoDB::event(QEvent *e)
{
    if (e->type() == QEvent::Enter)
        MostrarDica();
    else if (e->type() == QEvent::Leave)
        EsconderDica();
    return T_ButtonMemoLink::event(e);
}
