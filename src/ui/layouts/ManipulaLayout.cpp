#include "ui/layouts/ManipulaLayout.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/TransactionGuard.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/IconFont.h"
#include "platform/widgets/LinkLabel.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "ui/grids/MultiSelect.h"
#include "ui/layouts/GroupBoxDinamico.h"
#include "ui/layouts/ManipulaLayoutPopups.h"
#include "util/PF_Validacao.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using JsonL = nlohmann::ordered_json;

namespace {

bool GEdicaoLayout = false;
bool GLayoutsCarregados = false;
QStringList GLayoutsGravados;

constexpr int kTagNuncaEditavel = -888;
constexpr int kTagBotaoEditor = -701;
constexpr int kHandle = 4;

QString nomeUtf8(const JsonL &pValor)
{
    return pValor.is_string() ? QString::fromStdString(pValor.get<std::string>()) : QString();
}

int numero(const JsonL &pObj, const char *pChave)
{
    const auto it = pObj.find(pChave);
    return it != pObj.end() && it->is_number() ? it->get<int>() : 0;
}

QString texto(const JsonL &pObj, const char *pChave)
{
    const auto it = pObj.find(pChave);
    if (it == pObj.end() || it->is_null())
        return {};
    return it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString::fromStdString(it->dump());
}

// A control of a class the editor offers, not a part of another control.
bool classeEditavel(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const TMultiSelect *>(w);
}

bool parteDeOutro(const QWidget *w, const QWidget *pForm)
{
    for (const QWidget *p = w->parentWidget(); p && p != pForm; p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p)
            || qobject_cast<const TMultiSelect *>(p) || qobject_cast<const QLineEdit *>(p)
            || qobject_cast<const QAbstractButton *>(p))
            return true;
    return false;
}

// Windowed controls take part in the tab order; captions do not.
bool janelado(const QWidget *w)
{
    return !qobject_cast<const QLabel *>(w);
}

bool somenteLeitura(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->isReadOnly();
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return m->isReadOnly();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->isReadOnly();
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
        return s->isReadOnly();
    if (auto *ms = qobject_cast<TMultiSelect *>(w))
        return ms->EdPesquisa()->isReadOnly();
    return false;
}

void setSomenteLeitura(QWidget *w, bool pValor)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setReadOnly(pValor);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        m->setReadOnly(pValor);
    else if (auto *t = qobject_cast<QTextEdit *>(w))
        t->setReadOnly(pValor);
    else if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
        s->setReadOnly(pValor);
    else if (auto *ms = qobject_cast<TMultiSelect *>(w))
        ms->EdPesquisa()->setReadOnly(pValor);
}

bool habilitado(QWidget *w)
{
    if (auto *ms = qobject_cast<TMultiSelect *>(w))
        return ms->Enabled();
    return w->isEnabled();
}

void setHabilitado(QWidget *w, bool pValor)
{
    if (auto *ms = qobject_cast<TMultiSelect *>(w))
        ms->setEnabled(pValor);
    else
        w->setEnabled(pValor);
}

// The parent's Qt layout gives way to hand placement: each child keeps the
// place the layout gave it.
void liberarLayout(QWidget *pControl)
{
    QWidget *pai = pControl->parentWidget();
    if (!pai || !pai->layout())
        return;
    pai->layout()->activate();
    QList<QPair<QPointer<QWidget>, QRect>> lugares;
    for (QWidget *filho : pai->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        lugares.append({filho, filho->geometry()});
    delete pai->layout();
    for (const auto &[filho, lugar] : lugares)
        if (filho)
            filho->setGeometry(lugar);
}

void setGeometria(QWidget *pControl, const QRect &pRect)
{
    if (pControl->geometry() == pRect)
        return;
    liberarLayout(pControl);
    pControl->setGeometry(pRect);
}

int inteiro(const QString &pTexto)
{
    bool ok = false;
    const int v = pTexto.trimmed().toInt(&ok);
    if (!ok)
        throw nx::Exception(QStringLiteral("'%1' is not a valid integer value").arg(pTexto));
    return v;
}

// Locks the form's painting while one element is applied, and opens the
// collapsible section the control sits in for that time.
class AplicandoControle {
public:
    AplicandoControle(QWidget *pForm, QWidget *pControl) : FForm(pForm)
    {
        if (FForm)
            FForm->setUpdatesEnabled(false);
        FGrupo = qobject_cast<TGroupBoxDinamico *>(pControl->parentWidget());
        if (FGrupo) {
            FAberto = FGrupo->Aberto();
            if (!FAberto)
                FGrupo->setAberto(true);
        }
    }
    ~AplicandoControle()
    {
        if (FGrupo && !FAberto)
            FGrupo->setAberto(false);
        if (FForm)
            FForm->setUpdatesEnabled(true);
    }

private:
    QPointer<QWidget> FForm;
    QPointer<TGroupBoxDinamico> FGrupo;
    bool FAberto = true;
};

} // namespace

std::function<bool(const QString &)> &T_ManipulaLayout::Permissao()
{
    static std::function<bool(const QString &)> f;
    return f;
}

std::function<bool(const QString &)> &T_ManipulaLayout::ModuloExiste()
{
    static std::function<bool(const QString &)> f;
    return f;
}

bool T_ManipulaLayout::EdicaoLayout()
{
    return GEdicaoLayout;
}

void T_ManipulaLayout::ReiniciarCache()
{
    GLayoutsCarregados = false;
    GLayoutsGravados.clear();
}

QString T_ManipulaLayout::Identificador(const QString &pNome)
{
    return (QStringLiteral("FS_") + pNome).left(50);
}

QString T_ManipulaLayout::Identificador(const QWidget *pForm)
{
    return Identificador(QString::fromLatin1(pForm->metaObject()->className()));
}

T_ManipulaLayout::T_ManipulaLayout(QObject *pOwner, QWidget *pFormPai, const QStringList &pObrigatorios,
                                   const QString &pFileName, bool pShowValorDefault)
    : QObject(pOwner), FListaObrigatorios(pObrigatorios), FFormPai(pFormPai)
{
    FTimerShow = new QTimer(this);
    FTimerShow->setInterval(1500);
    connect(FTimerShow, &QTimer::timeout, this, [this] { timerShow(); });
    FTimerShow->start();
    FFileName = pFileName;
    if (FFileName.isEmpty()) {
        QObject *dono = pFormPai->parent();
        FFileName = QStringLiteral("FS_") + pFormPai->objectName()
            + (dono ? QString::fromLatin1(dono->metaObject()->className()) : QString());
    }
    pFormPai->installEventFilter(this);
    FListaRemoveForm = new TfOtr_ManipulaLayoutRemovidos(pFormPai);
    FListaRemoveForm->Exibir = [this](QWidget *pControl) { ExibirRemovido(pControl); };
    FEditModal = new TfOtr_ManipulaLayoutBotoes(pFormPai, pShowValorDefault);
    FEditModal->onRemover = [this](QObject *) { Remover(); };
    FEditModal->onListaRemove = [this](QObject *) { ListaRemove(); };
    FEditModal->onRestaura = [this](QObject *) { Restaurar(); };
    FEditModal->onGravar = [this](QObject *) { Gravar(); };
    FEditModal->onCancelar = [this](QObject *) { Cancelar(); };
    FEditModal->onExitTabOrder = [this](QObject *) { ExitTabOrder(); };
    FEditModal->onExitValorInicial = [this](QObject *) { ExitValorInicial(); };
    FEditModal->onEnabled = [this](QObject *pSender) {
        if (auto *chk = qobject_cast<QCheckBox *>(pSender))
            Habilitado(chk->isChecked());
    };
    GEdicaoLayout = false;
}

T_ManipulaLayout::~T_ManipulaLayout()
{
    delete FEditModal.data();
    delete FListaRemoveForm.data();
    for (const QPointer<QWidget> &h : FShapes)
        delete h.data();
}

void T_ManipulaLayout::timerShow()
{
    FTimerShow->stop();
    if (!FInicializado)
        Resetar();
}

QList<QWidget *> T_ManipulaLayout::componentes() const
{
    QList<QWidget *> r;
    if (!FFormPai)
        return r;
    for (QWidget *w : FFormPai->findChildren<QWidget *>()) {
        if (w->isWindow() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        bool eHandle = false;
        for (const QPointer<QWidget> &h : FShapes)
            eHandle = eHandle || h == w;
        if (!eHandle)
            r.append(w);
    }
    return r;
}

QWidget *T_ManipulaLayout::localizar(const QString &pNome) const
{
    QWidget *achado = nullptr;
    for (QWidget *w : componentes())
        if (w->objectName() == pNome)
            achado = w;
    return achado;
}

void T_ManipulaLayout::Resetar()
{
    for (int i = 0; i < 4; ++i) {
        delete FShapes[i].data();
        auto *h = new nx::widgets::Panel(FFormPai);
        h->setObjectName(QStringLiteral("qt_ManipulaHandle%1").arg(i));
        h->setColor(Qt::black);
        h->setGeometry(10, 10, kHandle, kHandle);
        h->setCursor(i < 2 ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        h->installEventFilter(this);
        h->hide();
        FShapes[i] = h;
    }
    FListaInvisivel.clear();
    FListaComponents.clear();
    atualizarRemovidos();
    instalarHooks();
    QList<QPair<int, QPointer<QWidget>>> ordens;
    aplicarLayout(ordens);
    std::stable_sort(ordens.begin(), ordens.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[ordem, w] : ordens)
        if (w)
            SetTabOrder(w, ordem);
    FInicializado = true;
    if (FFormPai)
        TPF_Interface::FixAllIconPosition(FFormPai);
}

// The editor sees the mouse of every editable control (and of its parts)
// before the control does; outside an edit session everything passes.
void T_ManipulaLayout::instalarHooks()
{
    FAlvos.clear();
    for (QWidget *w : componentes()) {
        if (!classeEditavel(w) || parteDeOutro(w, FFormPai))
            continue;
        if (w->objectName().isEmpty() && qobject_cast<QAbstractButton *>(w))
            w->setObjectName(QStringLiteral("Tb_") + QString::number(quintptr(w), 16).right(10));
        FAlvos.insert(w, w);
        w->installEventFilter(this);
        for (QWidget *parte : w->findChildren<QWidget *>()) {
            FAlvos.insert(parte, w);
            parte->installEventFilter(this);
        }
    }
}

void T_ManipulaLayout::carregarJson()
{
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    if (!GLayoutsCarregados) {
        auto tr = bd->GetNewAbsTransaction();
        TTransactionGuard<TAbsTransaction> nivel(*tr);
        auto q = tr->GetNewAbsQuery();
        q->SQL().setText(QStringLiteral("SELECT IDENTIFICADOR_FORM FROM SYS_MANIPULA_CAMPOS"));
        q->Open();
        GLayoutsGravados.clear();
        for (; !q->Eof(); q->Next())
            GLayoutsGravados.append(q->FieldByName(QStringLiteral("IDENTIFICADOR_FORM")).AsString());
        nivel.Commit();
        GLayoutsCarregados = true;
    }
    FJson = JsonL::array();
    if (!GLayoutsGravados.contains(FFileName))
        return;
    auto tr = bd->GetNewAbsTransaction();
    TTransactionGuard<TAbsTransaction> nivel(*tr);
    auto q = tr->GetNewAbsQuery();
    q->SQL().setText(QStringLiteral("SELECT SCHEMAS FROM SYS_MANIPULA_CAMPOS WHERE (IDENTIFICADOR_FORM = :KeyValue)"));
    q->ParamByName(QStringLiteral("KeyValue")).setValue(QVariant(FFileName));
    q->Open();
    const bool nulo = q->Eof() || q->FieldByName(QStringLiteral("SCHEMAS")).IsNull();
    const QString schemas = nulo ? QString() : q->FieldByName(QStringLiteral("SCHEMAS")).AsString();
    nivel.Commit();
    if (nulo)
        return;
    JsonL lido = JsonL::parse(schemas.toStdString());
    if (!lido.empty())
        FJson = std::move(lido);
}

void T_ManipulaLayout::aplicarLayout(QList<QPair<int, QPointer<QWidget>>> &pTabOrders)
{
    carregarJson();
    if (!FJson.is_array())
        return;
    for (const JsonL &el : FJson) {
        if (!el.is_object())
            continue;
        const QString valor = TPF_Validacao::ConverteValorInicial(texto(el, "DEFAULT_VALUE"));
        QWidget *comp = localizar(texto(el, "NOME"));
        if (!comp)
            continue;
        aplicarValorInicial(comp, valor);
        AplicandoControle aplicando(FFormPai, comp);
        setGeometria(comp, QRect(numero(el, "LEFT"), numero(el, "TOP"), numero(el, "WIDTH"), numero(el, "HEIGHT")));
        if (!comp->isHidden()) {
            const auto visivel = el.find("VISIBLE");
            if (visivel != el.end() && visivel->is_boolean())
                comp->setVisible(visivel->get<bool>());
        }
        const auto enabled = el.find("ENABLED");
        if (habilitado(comp) && enabled != el.end() && enabled->is_boolean())
            setHabilitado(comp, enabled->get<bool>());
        if (janelado(comp))
            pTabOrders.append({numero(el, "TABORDER"), comp});
        if (comp->isHidden())
            FListaInvisivel.append(comp);
    }
}

// The value as the user would have typed it: the control's own reaction to
// leaving it (editingFinished) runs as well.
void T_ManipulaLayout::aplicarValorInicial(QWidget *pComp, const QString &pValor)
{
    const QString erroPreencher = QStringLiteral("Ocorreu um erro ao preencher o componente:");
    if (pValor.isEmpty())
        return;
    if (auto *combo = qobject_cast<QComboBox *>(pComp)) {
        bool ok = false;
        const int indice = pValor.toInt(&ok);
        if (ok)
            combo->setCurrentIndex(indice);
        return;
    }
    if (qobject_cast<nx::widgets::DBEdit *>(pComp))
        return;
    if (auto *mask = qobject_cast<nx::widgets::MaskEdit *>(pComp)) {
        try {
            mask->setText(pValor);
            emit mask->editingFinished();
        } catch (const std::exception &e) {
            mask->setText(QString());
            TPF_Mensagem::Toast(QString::fromUtf8(e.what()));
        }
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(pComp)) {
        edit->setText(pValor);
        emit edit->editingFinished();
        return;
    }
    if (auto *spin = qobject_cast<QSpinBox *>(pComp)) {
        try {
            spin->setValue(inteiro(pValor));
            emit spin->editingFinished();
        } catch (const std::exception &e) {
            TPF_Mensagem::Toast(erroPreencher + QString::fromUtf8(e.what()));
        }
        return;
    }
    if (qobject_cast<QCheckBox *>(pComp) || qobject_cast<QRadioButton *>(pComp)) {
        try {
            static_cast<QAbstractButton *>(pComp)->setChecked(inteiro(pValor) != 0);
        } catch (const std::exception &e) {
            TPF_Mensagem::Toast(erroPreencher + QString::fromUtf8(e.what()));
        }
        return;
    }
    if (auto *ms = qobject_cast<TMultiSelect *>(pComp)) {
        try {
            for (const QString &entrada : pValor.split(QLatin1Char(','))) {
                ms->EdPesquisa()->setText(entrada.trimmed());
                int key = Qt::Key_Return;
                if (ms->edtOnKeyDown)
                    ms->edtOnKeyDown(ms, key, Qt::NoModifier);
            }
        } catch (const std::exception &e) {
            ms->EdPesquisa()->setText(QString());
            TPF_Mensagem::Toast(QString::fromUtf8(e.what()));
        }
    }
}

void T_ManipulaLayout::EditarClick(QObject *)
{
    if (!Permissao() || !Permissao()(QLatin1String(kModulo)))
        throw TExceptionValidacao(QStringLiteral("Usuário sem permissão!"));
    if (!FInicializado)
        Resetar();
    Selecionar(nullptr, {});
    GEdicaoLayout = true;
    FListaComponents.clear();
    for (QWidget *w : componentes())
        registrar(w);
    FEditModal->show();
}

void T_ManipulaLayout::registrar(QWidget *pControl)
{
    const bool invisivel = FListaInvisivel.contains(pControl);
    if ((pControl->isHidden() && !invisivel) || nx::widgets::Tag(pControl) == kTagNuncaEditavel
        || !classeEditavel(pControl) || parteDeOutro(pControl, FFormPai)
        || nx::widgets::Tag(pControl) == kTagBotaoEditor)
        return;
    TRecord rec;
    rec.Enabled = habilitado(pControl);
    rec.ReadOnly = somenteLeitura(pControl);
    setSomenteLeitura(pControl, true);
    setHabilitado(pControl, true);
    rec.Left = pControl->x();
    rec.Width = pControl->width();
    rec.Heigth = pControl->height();
    rec.Top = pControl->y();
    rec.Visible = !pControl->isHidden();
    pControl->setCursor(Qt::SizeAllCursor);
    if (qobject_cast<nx::widgets::LinkLabel *>(pControl))
        pControl->hide();
    rec.NewEnabled = rec.Enabled;
    if (FJson.is_array())
        for (const JsonL &el : FJson)
            if (el.is_object() && texto(el, "NOME") == pControl->objectName()) {
                rec.ValorPadrao = texto(el, "DEFAULT_VALUE");
                const auto enabled = el.find("ENABLED");
                if (enabled != el.end() && enabled->is_boolean())
                    rec.NewEnabled = enabled->get<bool>();
                break;
            }
    FListaComponents.emplace_back(pControl, rec);
}

T_ManipulaLayout::TRecord *T_ManipulaLayout::registro(QWidget *pControl)
{
    for (auto &[w, rec] : FListaComponents)
        if (w == pControl)
            return &rec;
    return nullptr;
}

const T_ManipulaLayout::TRecord *T_ManipulaLayout::Registro(QWidget *pControl) const
{
    for (const auto &[w, rec] : FListaComponents)
        if (w == pControl)
            return &rec;
    return nullptr;
}

QList<QWidget *> T_ManipulaLayout::ListaInvisivel() const
{
    QList<QWidget *> r;
    for (const QPointer<QWidget> &w : FListaInvisivel)
        if (w)
            r.append(w);
    return r;
}

void T_ManipulaLayout::setModificado(QWidget *pControl)
{
    if (TRecord *rec = registro(pControl))
        rec->Modificado = true;
}

void T_ManipulaLayout::Selecionar(QWidget *pControl, const QPoint &pPos)
{
    MouseDownPos = pPos;
    DragEnabled = pControl != nullptr;
    FSelectedComponent = pControl;
    const TRecord *rec = pControl ? registro(pControl) : nullptr;
    FEditModal->SetComponentName(pControl ? pControl->objectName() : QString());
    FEditModal->setChecked(rec ? rec->NewEnabled : false);
    if (pControl && janelado(pControl)) {
        FEditModal->setTabOrder(TabOrder(pControl));
        FEditModal->setValorInicial(rec ? rec->ValorPadrao : QString());
    } else {
        FEditModal->setTabOrder(0);
        FEditModal->setValorInicial(QString());
    }
    if (pControl)
        posicionarHandles();
    else
        esconderHandles();
}

// Handles 4 pixels wide, 5 pixels off the control's edges, centred on
// them (halves round to even).
void T_ManipulaLayout::posicionarHandles()
{
    QWidget *c = FSelectedComponent;
    if (!c)
        return;
    const int l = c->x(), t = c->y(), w = c->width(), h = c->height();
    const int meioH = int(std::nearbyint(h / 2.0));
    const int meioW = int(std::nearbyint(w / 2.0));
    const QPoint pos[4] = {{l - kHandle - 5, t + meioH}, {l + w + 5, t + meioH}, {l + meioW, t - kHandle - 5},
                           {l + meioW, t + h + 5}};
    for (int i = 0; i < 4; ++i) {
        if (!FShapes[i])
            continue;
        FShapes[i]->setParent(c->parentWidget());
        FShapes[i]->setGeometry(pos[i].x(), pos[i].y(), kHandle, kHandle);
        FShapes[i]->show();
        FShapes[i]->raise();
    }
}

void T_ManipulaLayout::esconderHandles()
{
    for (const QPointer<QWidget> &h : FShapes)
        if (h)
            h->hide();
}

void T_ManipulaLayout::Mover(QWidget *pControl, const QPoint &pPosMouse)
{
    QWidget *pai = pControl->parentWidget();
    if (!pai)
        return;
    liberarLayout(pControl);
    const int antesX = pControl->x(), antesY = pControl->y();
    int x = antesX + pPosMouse.x() - MouseDownPos.x();
    int y = antesY + pPosMouse.y() - MouseDownPos.y();
    if (pai->contentsRect().width() < x + pControl->width() + 1)
        x = antesX;
    if (pai->contentsRect().height() < y + pControl->height() + 1)
        y = antesY;
    pControl->move(qMax(1, x), qMax(1, y));
    posicionarHandles();
    setModificado(pControl);
}

void T_ManipulaLayout::Redimensionar(int pHandle, const QPoint &pInicio, const QPoint &pFim)
{
    QWidget *c = FSelectedComponent;
    if (!c)
        return;
    liberarLayout(c);
    const QRect i = FGeometriaInicial.isValid() ? FGeometriaInicial : c->geometry();
    QRect r = c->geometry();
    switch (pHandle) {
    case 0: r.setLeft(pFim.x() + i.left() - pInicio.x()); r.setWidth(i.width() + pInicio.x() - pFim.x()); break;
    case 1: r.setWidth(pFim.x() + i.width() - pInicio.x()); break;
    case 2: r.setTop(pFim.y() + i.top() - pInicio.y()); r.setHeight(i.height() + pInicio.y() - pFim.y()); break;
    default: r.setHeight(pFim.y() + i.height() - pInicio.y()); break;
    }
    c->setGeometry(r);
}

void T_ManipulaLayout::Remover()
{
    if (!GEdicaoLayout || !FSelectedComponent || FListaObrigatorios.contains(FSelectedComponent->objectName()))
        return;
    QWidget *c = FSelectedComponent;
    setModificado(c);
    c->hide();
    FListaInvisivel.append(c);
    Selecionar(nullptr, {});
    atualizarRemovidos();
}

void T_ManipulaLayout::atualizarRemovidos()
{
    if (FListaRemoveForm)
        FListaRemoveForm->setListaComponentes(ListaInvisivel());
}

void T_ManipulaLayout::ListaRemove()
{
    if (!GEdicaoLayout)
        return;
    atualizarRemovidos();
    FListaRemoveForm->show();
}

void T_ManipulaLayout::ExibirRemovido(QWidget *pControl)
{
    FListaInvisivel.removeAll(pControl);
    pControl->show();
    setModificado(pControl);
    atualizarRemovidos();
}

void T_ManipulaLayout::Habilitado(bool pChecked)
{
    if (!GEdicaoLayout || !FSelectedComponent || FListaObrigatorios.contains(FSelectedComponent->objectName()))
        return;
    if (TRecord *rec = registro(FSelectedComponent)) {
        rec->NewEnabled = pChecked;
        rec->Modificado = true;
    }
}

void T_ManipulaLayout::ExitTabOrder()
{
    if (!GEdicaoLayout || !FSelectedComponent || !janelado(FSelectedComponent))
        return;
    SetTabOrder(FSelectedComponent, FEditModal->getTabOrder());
    setModificado(FSelectedComponent);
}

void T_ManipulaLayout::ExitValorInicial()
{
    if (!GEdicaoLayout || !FSelectedComponent || !janelado(FSelectedComponent))
        return;
    if (TRecord *rec = registro(FSelectedComponent)) {
        rec->ValorPadrao = FEditModal->getValorInicial();
        rec->Modificado = true;
    }
}

void T_ManipulaLayout::restaurarControle(QWidget *pControl, const TRecord &pRec, bool pCancelando)
{
    setSomenteLeitura(pControl, pRec.ReadOnly);
    if (!pCancelando) {
        if (qobject_cast<nx::widgets::LinkLabel *>(pControl))
            pControl->setVisible(pRec.Visible);
        setHabilitado(pControl, pRec.Enabled);
    } else {
        AplicandoControle aplicando(FFormPai, pControl);
        setHabilitado(pControl, pRec.Enabled);
        pControl->setGeometry(pRec.Left, pRec.Top, pRec.Width, pRec.Heigth);
        pControl->setVisible(pRec.Visible);
        FListaInvisivel.removeAll(pControl);
        if (!pRec.Visible)
            FListaInvisivel.append(pControl);
    }
    pControl->unsetCursor();
}

void T_ManipulaLayout::Gravar()
{
    GEdicaoLayout = false;
    DragEnabled = false;
    for (auto &[w, rec] : FListaComponents) {
        if (!w)
            continue;
        restaurarControle(w, rec, false);
        const QString nome = w->objectName();
        if (nome.isEmpty())
            continue;
        JsonL *el = nullptr;
        if (FJson.is_array())
            for (JsonL &e : FJson)
                if (e.is_object() && texto(e, "NOME") == nome) {
                    el = &e;
                    break;
                }
        if (!el && !rec.Modificado)
            continue;
        if (!el) {
            FJson.push_back(JsonL::object());
            el = &FJson.back();
        }
        JsonL &o = *el;
        o["NOME"] = nome.toStdString();
        o["WIDTH"] = w->width();
        o["HEIGHT"] = w->height();
        o["TOP"] = w->y();
        o["LEFT"] = w->x();
        o["VISIBLE"] = !w->isHidden();
        o["DEFAULT_VALUE"] = rec.ValorPadrao.toStdString();
        o["ENABLED"] = rec.NewEnabled;
        if (janelado(w))
            o["TABORDER"] = TabOrder(w);
    }
    gravarBanco(QString::fromStdString(FJson.dump(2)));
    esconderHandles();
    FEditModal->close();
    if (FFormPai)
        TPF_Interface::FixAllIconPosition(FFormPai);
}

void T_ManipulaLayout::gravarBanco(const QString &pTexto)
{
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    auto tr = bd->GetNewAbsTransaction();
    TTransactionGuard<TAbsTransaction> nivel(*tr);
    auto q = tr->GetNewAbsQuery();
    q->SQL().setText(QStringLiteral("SELECT ID FROM SYS_MANIPULA_CAMPOS WHERE (IDENTIFICADOR_FORM = :KeyValue)"));
    q->ParamByName(QStringLiteral("KeyValue")).setValue(QVariant(FFileName));
    q->Open();
    const int id = q->Eof() ? 0 : q->FieldByName(QStringLiteral("ID")).AsInteger();
    q->Close();
    if (id == 0) {
        const int novo = bd->GetAutoIncrement(QStringLiteral("GEN_SYS_MANIPULA_CAMPOS"), tr.get());
        bd->ExecuteSQL(tr.get(),
                       QStringLiteral("INSERT INTO SYS_MANIPULA_CAMPOS (ID,IDENTIFICADOR_FORM,SCHEMAS) "
                                      "values(:ID,:IDENTIFICADOR,:SCHEMAS);"),
                       {novo, FFileName, pTexto});
    } else {
        bd->ExecuteSQL(tr.get(), QStringLiteral("UPDATE SYS_MANIPULA_CAMPOS SET SCHEMAS = :SCHEMAS WHERE ID = :ID;"),
                       {pTexto, id});
    }
    nivel.Commit();
    if (GLayoutsCarregados && !GLayoutsGravados.contains(FFileName))
        GLayoutsGravados.append(FFileName);
}

void T_ManipulaLayout::Cancelar()
{
    GEdicaoLayout = false;
    DragEnabled = false;
    for (auto &[w, rec] : FListaComponents)
        if (w)
            restaurarControle(w, rec, true);
    esconderHandles();
    FEditModal->close();
}

void T_ManipulaLayout::Restaurar()
{
    if (!GEdicaoLayout)
        return;
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    auto tr = bd->GetNewAbsTransaction();
    TTransactionGuard<TAbsTransaction> nivel(*tr);
    bd->ExecuteSQL(tr.get(),
                   QStringLiteral("DELETE FROM SYS_MANIPULA_CAMPOS WHERE IDENTIFICADOR_FORM = :IDENTIFICADOR ;"),
                   {FFileName});
    nivel.Commit();
    GLayoutsGravados.removeAll(FFileName);
    FJson = JsonL::array();
    TPF_Mensagem::Aviso(QStringLiteral("É necessário reiniciar o sistema para que a configuração seja restaurada!"));
    Cancelar();
}

bool T_ManipulaLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FFormPai && event->type() == QEvent::Show) {
        FTimerShow->start();
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (watched != FShapes[i])
            continue;
        if (!GEdicaoLayout
            || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove
                && event->type() != QEvent::MouseButtonRelease))
            return false;
        auto *m = static_cast<QMouseEvent *>(event);
        const QPoint p = m->position().toPoint();
        if (event->type() == QEvent::MouseButtonPress && FSelectedComponent) {
            FShapes[i]->hide();
            FAumentando = i;
            MouseDownPosAumento = p;
            FGeometriaInicial = FSelectedComponent->geometry();
            return true;
        }
        if (event->type() == QEvent::MouseMove && FAumentando == i) {
            Redimensionar(i, MouseDownPosAumento, p);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && FAumentando == i) {
            FAumentando = -1;
            FGeometriaInicial = QRect();
            posicionarHandles();
            if (FSelectedComponent)
                setModificado(FSelectedComponent);
            return true;
        }
        return false;
    }
    const QPointer<QWidget> alvo = FAlvos.value(watched);
    if (!alvo || !GEdicaoLayout)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (alvo->objectName() == QLatin1String("Btn_ConfigAdicional")
            || alvo->objectName() == QLatin1String("Btn_NovoAdicional"))
            return false;
        auto *m = static_cast<QMouseEvent *>(event);
        Selecionar(alvo, alvo->mapFrom(static_cast<QWidget *>(watched), m->position().toPoint()));
        return true;
    }
    case QEvent::MouseMove:
        if (DragEnabled && alvo == FSelectedComponent) {
            auto *m = static_cast<QMouseEvent *>(event);
            Mover(alvo, alvo->mapFrom(static_cast<QWidget *>(watched), m->position().toPoint()));
        }
        return true;
    case QEvent::MouseButtonRelease:
        DragEnabled = false;
        return true;
    case QEvent::FocusIn:
        if (qobject_cast<QComboBox *>(alvo.data()))
            alvo->clearFocus();
        return false;
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default: return false;
    }
}

// ---------------------------------------------------------------- tab order

namespace {

QList<QWidget *> irmaosDeFoco(QWidget *pControl)
{
    QList<QWidget *> r;
    QWidget *pai = pControl->parentWidget();
    if (!pai)
        return r;
    const auto irmaos = pai->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QWidget *w = pai;
    for (int guarda = 0; guarda < 10000; ++guarda) {
        w = w->nextInFocusChain();
        if (!w || w == pai)
            break;
        if (irmaos.contains(w) && (w->focusPolicy() & Qt::TabFocus) && !r.contains(w))
            r.append(w);
    }
    return r;
}

} // namespace

int T_ManipulaLayout::TabOrder(QWidget *pControl)
{
    return qMax(0, int(irmaosDeFoco(pControl).indexOf(pControl)));
}

void T_ManipulaLayout::SetTabOrder(QWidget *pControl, int pOrdem)
{
    QList<QWidget *> ordem = irmaosDeFoco(pControl);
    if (!ordem.contains(pControl))
        return;
    ordem.removeAll(pControl);
    ordem.insert(qBound(0, pOrdem, int(ordem.size())), pControl);
    for (int i = 0; i + 1 < ordem.size(); ++i)
        QWidget::setTabOrder(ordem[i], ordem[i + 1]);
}

// ---------------------------------------------------------------- forms that offer editing

bool T_ManipulaLayout::HabilitaEditar(QWidget *pForm)
{
    const QString classe = QString::fromLatin1(pForm->metaObject()->className()).toUpper();
    const QString nome = pForm->objectName();
    bool permitido = classe.contains(QLatin1String("TFREL")) || nome.toUpper().contains(QLatin1String("IFSYSRELATORIO_"))
        || classe.contains(QLatin1String("TFMEDIACONDICAOPGTO"));
    if (classe.contains(QLatin1String("TFREL_VISUALIZADOR")))
        permitido = false;
    static const QStringList kSempre = {
        QStringLiteral("fRel_EtiquetaPedidoVolume"), QStringLiteral("fRel_EtiquetaNotaFiscalVolume"),
        QStringLiteral("fRel_ETQBalanca"), QStringLiteral("fRel_ETQnfe"), QStringLiteral("fRel_EtiquetaPromocao"),
        QStringLiteral("fRel_EtiquetasMostruario"), QStringLiteral("fRel_CodBarra"),
        QStringLiteral("fRel_CompraPedidoLote"), QStringLiteral("TfOtr_ConfiguracaoReplicador"),
        QStringLiteral("fRel_VendasGeral"), QStringLiteral("fRel_ProdutosVendidos"), QStringLiteral("fRel_VendaPDV"),
        QStringLiteral("fRel_NotaFiscal")};
    if (kSempre.contains(nome))
        return permitido;
    permitido = permitido && ModuloExiste() && ModuloExiste()(QLatin1String(kModulo));
    return permitido && !pForm->findChild<T_ManipulaLayout *>(QStringLiteral("Manpl_Layout"));
}

void T_ManipulaLayout::InicializarForm(QWidget *pFormPai)
{
    if (!HabilitaEditar(pFormPai))
        return;
    auto *painel = new nx::widgets::Panel(pFormPai);
    painel->setObjectName(QStringLiteral("Pnl_ManipulaLayout"));
    painel->setFixedHeight(21);
    auto *linha = new QHBoxLayout(painel);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addStretch();
    auto *botao = new QToolButton(painel);
    botao->setObjectName(QStringLiteral("Btn_ConfigAdicional"));
    botao->setFixedSize(21, 21);
    botao->setFont(nx::widgets::IconFont::font(11));
    botao->setText(nx::widgets::IconFont::glyph(0xF304));
    nx::widgets::setTag(botao, kTagBotaoEditor);
    linha->addWidget(botao);
    if (QLayout *l = pFormPai->layout())
        l->addWidget(painel);
    else
        painel->setGeometry(0, pFormPai->height() - 21, pFormPai->width(), 21);
    const QString nome = pFormPai->objectName().toUpper().contains(QLatin1String("IFSYSRELATORIO_"))
        ? Identificador(pFormPai->objectName())
        : Identificador(pFormPai);
    auto *editor = new T_ManipulaLayout(pFormPai, pFormPai, {}, nome, true);
    editor->setObjectName(QStringLiteral("Manpl_Layout"));
    QObject::connect(botao, &QToolButton::clicked, editor, [editor] {
        try {
            editor->EditarClick(editor);
        } catch (const std::exception &e) {
            TPF_Interface::ExceptionShow(editor, e);
        }
    });
    editor->Resetar();
    TPF_Interface::SetupInterface(botao);
    TPF_Interface::SetupInterface(painel);
}

void T_ManipulaLayout::ConfigLayoutClick(QObject *Sender)
{
    auto *w = qobject_cast<QWidget *>(Sender);
    if (!w)
        return;
    if (auto *menu = w->findChild<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
        menu->popup(QCursor::pos());
}
