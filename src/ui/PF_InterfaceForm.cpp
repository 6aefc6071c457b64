// Creating and showing forms (one instance per form class: the form
// variable decides), the small form helpers and the lookup links beside
// caption labels.

#include "ui/PF_Interface.h"

#include "common/Exceptions.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/MdiHost.h"
#include "ui/LinkDynamicLabel.h"
#include "ui/MudaCor.h"
#include "ui/links/ServicosFormulario.h"
#include "ui/PFInterfaceSetupMarker.h"
#include "ui/PF_InterfaceInterno.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

std::function<void(nx::widgets::Form *)> &AposSetupForm()
{
    static std::function<void(nx::widgets::Form *)> servicos;
    return servicos;
}

namespace {

struct CriacaoScope {
    nx::widgets::MdiHost *host = nx::widgets::MdiHost::mainHost();
    bool anterior = TPF_Interface::CriandoForm();
    CriacaoScope()
    {
        if (host)
            host->freeze();
        SetCriandoForm(true);
    }
    ~CriacaoScope()
    {
        if (host)
            host->unfreeze();
        SetCriandoForm(anterior);
    }
};

void coresDeFoco(QWidget *form)
{
    if (form->findChild<QObject *>(QStringLiteral("TMudarCor"), Qt::FindDirectChildrenOnly))
        return;
    TSetupContext *ctx = LocalizarContexto(form);
    if (ctx && !ctx->ComponentesPercorridos.isEmpty()) {
        auto *muda = new TMudaCor(form, false);
        for (QObject *c : std::as_const(ctx->ComponentesPercorridos))
            muda->RegistrarControle(c);
        muda->FinalizarRegistro();
    } else {
        new TMudaCor(form, true);
    }
}

} // namespace

void TPF_Interface::CreateFormWith(const TFormFactory &pFactory, QWidget *pAtual,
                                   const std::function<void(QWidget *)> &pGuardar,
                                   nx::widgets::TWindowState pWindowsState, TFormShow pFormShow, QWidget *pParent)
{
    CriacaoScope criacao;
    QWidget *form = pAtual;
    bool novo = false;
    if (!form) {
        form = pFactory();
        pGuardar(form);
        novo = true;
    }
    auto *f = qobject_cast<nx::widgets::Form *>(form);
    if (novo || !LocalizarContexto(form))
        SetupInterface(form);
    TServicosFormulario::FinalizarComponentes(form);
    if (f)
        f->setKeyPreview(true);
    coresDeFoco(form);
    if (pParent) {
        if (f)
            f->setFormStyle(nx::widgets::fsNormal);
        form->setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
        if (form->parentWidget() != pParent)
            form->setParent(pParent);
        if (f)
            f->setPosition(nx::widgets::poDesigned);
    } else if (pFormShow == FSw_MdiChild && f) {
        f->setFormStyle(nx::widgets::fsMDIChild);
    }
    TServicosFormulario::AposEstiloForm(form);
    if (f && f->WindowState() != pWindowsState)
        f->setWindowState(pWindowsState);
    if (pFormShow == FSw_Modal && f) {
        // The client area paints again before the modal loop starts.
        criacao.host = nullptr;
        if (nx::widgets::MdiHost *host = nx::widgets::MdiHost::mainHost())
            host->unfreeze();
        f->ShowModal();
        return;
    }
    nx::widgets::MdiHost *host = nx::widgets::MdiHost::mainHost();
    if (!pParent && f && f->FormStyle() == nx::widgets::fsMDIChild && host)
        host->addForm(form);
    else
        form->show();
    if (pParent && pWindowsState == nx::widgets::wsMaximized)
        form->setGeometry(pParent->rect());
    form->raise();
}

void TPF_Interface::CreateForm(const QMetaObject *InstanceClass, QPointer<QWidget> &Reference,
                               nx::widgets::TWindowState pWindowsState, TFormShow pFormShow, QWidget *pParent)
{
    CreateFormWith(
        [InstanceClass]() -> QWidget * {
            QObject *o = InstanceClass->newInstance(Q_ARG(QWidget *, nullptr));
            if (!o)
                throw TExceptionErroInterno(QStringLiteral("Classe de formulário sem construtor registrado: ")
                                            + QLatin1String(InstanceClass->className()));
            return qobject_cast<QWidget *>(o);
        },
        Reference.data(), [&Reference](QWidget *w) { Reference = w; }, pWindowsState, pFormShow, pParent);
}

void TPF_Interface::CreateForm(const QMetaObject *InstanceClass, QPointer<QWidget> &Reference, QWidget *pParent,
                               TFormShow pFormShow)
{
    CreateForm(InstanceClass, Reference, nx::widgets::wsMaximized, pFormShow, pParent);
}

void TPF_Interface::ShowForm(QPointer<QWidget> &pFormVariavel, const QMetaObject *pFormClass, QWidget *pParent,
                             TFormShow pFormShow)
{
    auto *main = dynamic_cast<IMainCrateForm *>(nx::widgets::MdiHost::mainHost());
    if (!main)
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("O Main Form não implementa a Interface necessaria! (IMainForm/IMainCrateForm)"));
    main->CreateForm(pFormVariavel, pFormClass, pFormShow, pParent);
}

void TPF_Interface::ShowForm(QPointer<QWidget> &pFormVariavel, const QMetaObject *pFormClass)
{
    auto *main = dynamic_cast<IMainForm *>(nx::widgets::MdiHost::mainHost());
    if (!main)
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("O Main Form não implementa a Interface necessaria! (IMainForm/IMainCrateForm)"));
    main->ShowForm(pFormVariavel, pFormClass);
}

namespace {

QList<TMenuRec> menuDoMain()
{
    auto *menus = dynamic_cast<IMainFormMenus *>(nx::widgets::MdiHost::mainHost());
    if (!menus)
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("O Main Form não implementa a Interface necessaria! (IMainFormMenus)"));
    return menus->MenuRecs();
}

bool mesmoNome(const TMenuRec &pRec, const QString &pFormName)
{
    return pRec.FormClass
        && QString::fromLatin1(pRec.FormClass->className()).trimmed().compare(pFormName, Qt::CaseInsensitive) == 0;
}

} // namespace

void TPF_Interface::OpenFormSetLink(const QString &pFormName, int pValue, const QVariant &pTipo)
{
    for (const TMenuRec &rec : menuDoMain()) {
        if (!mesmoNome(rec, pFormName) || !rec.FormVariavel || !IRegisterForm::ImplementadoPor(rec.FormClass))
            continue;
        ShowForm(*rec.FormVariavel, rec.FormClass);
        QWidget *form = *rec.FormVariavel;
        if (auto *registro = dynamic_cast<IRegisterForm *>(form); registro && form->isVisible())
            registro->getRegistro(pValue, pTipo);
    }
}

bool TPF_Interface::IsFormNameInMenuRec(const QString &pFormName)
{
    const QString nome = pFormName.trimmed();
    const QList<TMenuRec> recs = menuDoMain();
    return std::any_of(recs.cbegin(), recs.cend(), [&](const TMenuRec &r) { return mesmoNome(r, nome); });
}

bool TPF_Interface::FormCreated(const QMetaObject *pFormClass)
{
    for (QWidget *w : QApplication::allWidgets())
        if (w->metaObject()->inherits(pFormClass))
            return true;
    return false;
}

void TPF_Interface::AjustarTamanho(double pPercentual, QWidget *pForm)
{
    if (!pForm)
        return;
    const QScreen *screen = pForm->screen() ? pForm->screen() : QGuiApplication::primaryScreen();
    const QSize tela = screen->size();
    const int largura = qRound(tela.width() * pPercentual / 100.0);
    const int altura = qRound(pPercentual / 100.0 * tela.height());
    pForm->setGeometry((tela.width() - largura) / 2, (tela.height() - altura) / 2, largura, altura);
}

void TPF_Interface::FormSemBorda(QWidget *Sender)
{
    Sender->setWindowFlags(Sender->windowFlags() | Qt::FramelessWindowHint);
}

QWidget *TPF_Interface::RetornaFormParent(QWidget *pFilho)
{
    for (QWidget *w = pFilho ? pFilho->parentWidget() : nullptr; w; w = w->parentWidget())
        if (qobject_cast<nx::widgets::Form *>(w))
            return w;
    return nullptr;
}

void TPF_Interface::MovimentarFormMouseDown(QWidget *Sender, QMouseEvent *pEvent)
{
    if (pEvent->button() != Qt::LeftButton || !Sender)
        return;
    if (QWindow *janela = Sender->window()->windowHandle())
        janela->startSystemMove();
}

bool TPF_Interface::HelpActive(int, qintptr, bool &CallHelp)
{
    CallHelp = false;
    return true;
}

// ---- lookup links

bool ProdutoComLinks()
{
    return TPF_Interface::Produtos().ComLinks.contains(TPF_Interface::SistemaAtual())
        && TPF_Interface::EdicaoGenerica();
}

namespace {

bool tipoComLink(TRelDinamicoTipoLkp tipo)
{
    if (TPF_Interface::SistemaAtual() != TPF_Interface::Produtos().LinksRestritos)
        return true;
    return tipo == RelDinTpLkp_Funcionario || tipo == RelDinTpLkp_Departamento || tipo == RelDinTpLkp_Empresa
        || tipo == RelDinTpLkp_Vendedor || tipo == RelDinTpLkp_Representante;
}

template <class T>
T *novoLink(QWidget *label, QWidget *edit, uint glifo, const QString &sufixo, int tag)
{
    auto *link = new T(label->parentWidget());
    link->setObjectName(edit->objectName() + sufixo);
    link->setLLabel(label);
    link->setBtnEdit(edit);
    link->SistemaAtual = TPF_Interface::SistemaAtual();
    link->setGlyph(glifo);
    link->setFontColor(label->palette().color(QPalette::WindowText));
    nx::widgets::setTag(link, tag);
    return link;
}

} // namespace

T_DynamicLabel *TPF_Interface::setLink(nx::widgets::Label *pLabel, nx::widgets::ButtonEdit *pBtnEdit,
                                       TRelDinamicoTipoLkp pTipoLookup,
                                       const std::function<void(int, TTipoCadastro &)> &pOperacaoCadastro,
                                       const std::function<void(int, TTipoProduto &)> &pOperacaoProduto,
                                       const std::function<void(int, TProdutoTipo &)> &pOperacaoProdutoTipo,
                                       const std::function<void(int)> &pAbrirAnaliseCliente,
                                       const std::function<void()> &pValidaCadastro)
{
    if (!pLabel || !pBtnEdit || !pLabel->parentWidget() || pTipoLookup == RelDinTpLkp_CFOP_Codigo
        || !ProdutoComLinks() || !tipoComLink(pTipoLookup))
        return nullptr;
    SetupInterface(pLabel);
    auto *link = novoLink<T_DynamicLabel>(pLabel, pBtnEdit, 0xF040, QStringLiteral("_LINK"), -703);
    link->TipoLookup = pTipoLookup;
    link->OperacaoCadastro = pOperacaoCadastro;
    link->OperacaoProduto = pOperacaoProduto;
    link->OperacaoProdutoTipo = pOperacaoProdutoTipo;
    link->ValidaCadastro = pValidaCadastro;
    PosicionarLinkNoLabel(link, pLabel, TPosicaoLink::Principal);
    link->raise();
    ConfigurarComponenteTardio(link);
    if (pAbrirAnaliseCliente) {
        auto *analise = novoLink<T_LinkAnalyticsLabel>(pLabel, pBtnEdit, 0xF643, QStringLiteral("_ANALISE"), -703);
        analise->TipoLookup = pTipoLookup;
        analise->AbrirAnaliseCliente = pAbrirAnaliseCliente;
        PosicionarLinkNoLabel(analise, pLabel, TPosicaoLink::Analise);
        analise->raise();
        ConfigurarComponenteTardio(analise);
    }
    return link;
}

T_DynamicLabelDb *TPF_Interface::setLink(nx::widgets::DBLabel *pLabel, nx::widgets::DBButtonEdit *pBtnEdit,
                                         TRelDinamicoTipoLkp pTipoLookup)
{
    if (!pLabel || !pBtnEdit || !pLabel->parentWidget() || !ProdutoComLinks() || !tipoComLink(pTipoLookup))
        return nullptr;
    SetupInterface(pLabel);
    auto *link = novoLink<T_DynamicLabelDb>(pLabel, pBtnEdit, 0xF040, QStringLiteral("_LINK"), -703);
    link->TipoLookup = pTipoLookup;
    PosicionarLinkNoLabel(link, pLabel, TPosicaoLink::Principal);
    link->raise();
    ConfigurarComponenteTardio(link);
    return link;
}

T_DynamicLabelDbAdd *TPF_Interface::setAdd(nx::widgets::DBLabel *pLabel, nx::widgets::DBButtonEdit *pBtnEdit,
                                           int pTipoCadastro)
{
    if (!pLabel || !pBtnEdit || !pLabel->parentWidget() || !ProdutoComLinks())
        return nullptr;
    SetupInterface(pLabel);
    auto *link = novoLink<T_DynamicLabelDbAdd>(pLabel, pBtnEdit, 0xF067, QStringLiteral("_ADD"), -705);
    link->TipoCadastro = pTipoCadastro;
    PosicionarLinkNoLabel(link, pLabel, TPosicaoLink::Incluir);
    link->raise();
    ConfigurarComponenteTardio(link);
    return link;
}

namespace {
QList<QObject *> linksDoForm(QWidget *form)
{
    QList<QObject *> lista;
    if (TPFInterfaceSetupMarker *m = TPFInterfaceSetupMarker::DoComponente(form))
        for (QObject *o : m->ComponentesAuxiliares())
            if (form->isAncestorOf(qobject_cast<QWidget *>(o)))
                lista << o;
    if (lista.isEmpty())
        for (QObject *o : form->findChildren<QObject *>())
            if (EhLinkLabel(o))
                lista << o;
    return lista;
}
} // namespace

void TPF_Interface::FixAllIconPosition(QWidget *pForm)
{
    if (!pForm)
        return;
    for (QObject *o : linksDoForm(pForm)) {
        if (auto *cal = qobject_cast<T_LinkEditBase *>(o)) {
            if (QWidget *edit = cal->Anchor()) {
                PosicionarLinkNoEdit(cal, edit);
                cal->setVisible(!edit->isHidden());
            }
            continue;
        }
        auto *link = qobject_cast<T_LinkLabelBase *>(o);
        if (!link || !link->LLabel())
            continue;
        QWidget *label = link->LLabel();
        if (qobject_cast<T_LinkAnalyticsLabel *>(link))
            PosicionarLinkNoLabel(link, label, TPosicaoLink::Analise, 3);
        else if (qobject_cast<T_LinkAnalyticsLabelDB *>(link))
            PosicionarLinkNoLabel(link, label, TPosicaoLink::Analise, 2);
        else if (qobject_cast<T_LinkRastreioLabelDB *>(link))
            PosicionarLinkNoLabel(link, label, TPosicaoLink::Rastreio);
        else if (qobject_cast<T_DynamicLabelDbAdd *>(link))
            PosicionarLinkNoLabel(link, label, TPosicaoLink::Incluir);
        else
            PosicionarLinkNoLabel(link, label, TPosicaoLink::Principal);
        if (link->BtnEdit())
            link->setVisible(!link->BtnEdit()->isHidden());
    }
}

void TPF_Interface::MultLinksInModal(QObject *pComponente)
{
    auto *form = qobject_cast<nx::widgets::Form *>(pComponente);
    if (!form)
        return;
    const bool modal = form->Modal() || form->isModal();
    for (QObject *o : linksDoForm(form))
        if (qobject_cast<T_DynamicLabel *>(o) || qobject_cast<T_LinkDynamicLabel *>(o))
            static_cast<QWidget *>(o)->setVisible(!modal);
}
