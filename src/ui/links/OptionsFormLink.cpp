#include "ui/links/OptionsFormLink.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/BaseDadosPadrao.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/MdiHost.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "ui/forms/NavegadorUI.h"
#include "ui/layouts/ManipulaLayout.h"
#include "util/PF_Sistema.h"
#include "util/PF_String.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTabBar>

namespace {

QList<QWidget *> janelasFilhas()
{
    if (nx::widgets::MdiHost *host = nx::widgets::MdiHost::mainHost())
        return host->forms();
    return {};
}

void finalizarFechamento()
{
    QApplication::processEvents();
    if (nx::widgets::MdiHost *host = nx::widgets::MdiHost::mainHost())
        if (QMdiSubWindow *ativa = host->area()->activeSubWindow()) {
            ativa->show();
            ativa->setFocus();
        }
    QApplication::processEvents();
}

void configurarIcone(nx::widgets::LinkLabel *pIcone, QWidget *pForm, uint pGlifo, const QString &pDica)
{
    pIcone->setParent(pForm);
    pIcone->setGlyph(pGlifo, 12);
    pIcone->setFixedSize(19, 17);
    pIcone->setToolTip(pDica);
    pIcone->setCursor(Qt::PointingHandCursor);
    nx::widgets::setTag(pIcone, -703);
    pIcone->show();
    pIcone->raise();
}

struct TProdutoManual {
    const char *Id;
    const char *Produto;  // the table's product ("" for the price-check terminal: category page only)
    const char *Caption;
};
constexpr TProdutoManual kProdutosManual[] = {
    {"2201", "", "Manuais de Ajuda Suporte Online - Nolvex Busca Preço"},
    {"2801", "Quirel Server", "Manuais de Ajuda Suporte Online - Nolvex Gourmet"},
    {"3901", "Nolvex NFE", "Manuais de Ajuda Suporte Online - Nolvex NFE"},
    {"101", "Nolvex Server", "Manuais de Ajuda Suporte Online - Nolvex Server"},
    {"1201", "Nolvex Ponto", "Manuais de Ajuda Suporte Online - Nolvex Ponto"},
    {"3401", "Nolvex Consignação", "Manuais de Ajuda Suporte Online - Nolvex Consignacao"},
};

} // namespace

// ---------------------------------------------------------------- holder

T_ControlOptionsFormLink::T_ControlOptionsFormLink(QWidget *pForm, bool pHabilitarManipulaLayout)
    : QObject(pForm), FForm(pForm)
{
    setObjectName(QStringLiteral("T_ControlOptionsFormLink"));
    FOptionsLink = new TOptionsFormLink(pForm, pHabilitarManipulaLayout);
    FCloneLink = new T_CloneFormLink(pForm);
    pForm->installEventFilter(this);
}

bool T_ControlOptionsFormLink::Aplicavel(QWidget *pForm)
{
    auto *f = qobject_cast<nx::widgets::Form *>(pForm);
    if (!f || f->FormStyle() != nx::widgets::fsMDIChild
        || pForm->findChild<T_ControlOptionsFormLink *>(QString(), Qt::FindDirectChildrenOnly))
        return false;
    const QString classe = QString::fromLatin1(pForm->metaObject()->className()).toUpper();
    for (const char *excluida :
         {"TFREL_VISUALIZADOR", "TF_NAVEGADOR", "TFOTR_DASHBOARDFMX", "TFOTR_DASHBOARD", "TFOTR_FATURAMENSALBACKGROUND"})
        if (classe.contains(QLatin1String(excluida)))
            return false;
    return !TPF_Interface::Produtos().SemOpcoesForm.contains(TPF_Interface::SistemaAtual());
}

void T_ControlOptionsFormLink::BringToFront(QWidget *pForm)
{
    for (auto *holder : pForm->findChildren<T_ControlOptionsFormLink *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (holder->FCloneLink)
            holder->FCloneLink->raise();
        if (holder->FOptionsLink)
            holder->FOptionsLink->raise();
    }
}

bool T_ControlOptionsFormLink::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FForm && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        if (FOptionsLink)
            FOptionsLink->setPosicao();
        if (FCloneLink)
            FCloneLink->setPosicao();
    }
    return false;
}

// ---------------------------------------------------------------- options icon

TOptionsFormLink::TOptionsFormLink(QWidget *pForm, bool pHabilitarManipulaLayout) : FForm(pForm)
{
    setObjectName(QStringLiteral("TOptionsFormLink"));
    configurarIcone(this, pForm, 0xF0C9, QStringLiteral("Mais Opções"));
    FPopupMenu = new QMenu(this);
    auto item = [this](const char *pNome, const QString &pCaption, void (TOptionsFormLink::*pAcao)()) {
        QAction *a = FPopupMenu->addAction(pCaption);
        a->setObjectName(QLatin1String(pNome));
        connect(a, &QAction::triggered, this, [this, pAcao] {
            try {
                (this->*pAcao)();
            } catch (const std::exception &e) {
                TPF_Interface::ExceptionShow(this, e);
            }
        });
        return a;
    };
    auto separador = [this](const char *pNome) {
        QAction *a = FPopupMenu->addSeparator();
        a->setObjectName(QLatin1String(pNome));
        return a;
    };
    item("FMnItFecharTodas", QStringLiteral("Fechar todas"), &TOptionsFormLink::FecharTodasClick);
    item("FMnItFecharTodasDireita", QStringLiteral("Fechar todas à direita"), &TOptionsFormLink::FecharTodasDireitaClick);
    item("FMnItFecharTodasEsquerda", QStringLiteral("Fechar todas à esquerda"),
         &TOptionsFormLink::FecharTodasEsquerdaClick);
    separador("FMnItSeparador1");
    QAction *editar = item("FMnItEditar", QStringLiteral("Editar"), &TOptionsFormLink::EditarClick);
    QAction *sep2 = separador("FMnItSeparador2");
    item("FMnItSalvar", QStringLiteral("Salvar"), &TOptionsFormLink::SalvarClick);
    item("FMnItCompartilharEmail", QStringLiteral("Compartilhar por E-mail"),
         &TOptionsFormLink::CompartilharEmailClick);
    item("FMnItCompartilharWhats", QStringLiteral("Compartilhar por WhatsApp"),
         &TOptionsFormLink::CompartilharWhatsClick);
    separador("FMnItSeparador3");
    item("FMnItImprimir", QStringLiteral("Imprimir"), &TOptionsFormLink::ImprimirClick);
    separador("FMnItSeparador4");
    item("FMnItInformacoes", QStringLiteral("Informações sobre a tela"), &TOptionsFormLink::InformacoesClick);
    if (pHabilitarManipulaLayout) {
        FManipulaLayout = new T_ManipulaLayout(this, pForm, {}, T_ManipulaLayout::Identificador(pForm), true);
        editar->setEnabled(T_ManipulaLayout::HabilitaEditar(pForm));
    } else {
        editar->setVisible(false);
        sep2->setVisible(false);
    }
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this] { FPopupMenu->popup(QCursor::pos()); });
    setPosicao();
}

TOptionsFormLink::~TOptionsFormLink() = default;

QAction *TOptionsFormLink::Item(const char *pNome) const
{
    return FPopupMenu->findChild<QAction *>(QLatin1String(pNome));
}

void TOptionsFormLink::setPosicao()
{
    if (FForm)
        move(FForm->contentsRect().width() - 20, 3);
    raise();
}

void TOptionsFormLink::mouseReleaseEvent(QMouseEvent *event)
{
    nx::widgets::LinkLabel::mouseReleaseEvent(event);
    FPopupMenu->popup(QCursor::pos());
}

bool TOptionsFormLink::FecharFormulario(QWidget *pForm)
{
    auto *f = qobject_cast<nx::widgets::Form *>(pForm);
    if (f && !f->CloseQuery())
        return false;
    for (auto *paginas : pForm->findChildren<nx::widgets::PageControl *>())
        paginas->setCurrentIndex(0);
    // The business objects are emptied so none of their pending changes asks
    // again while the form closes (the parameters form keeps its own).
    if (pForm->objectName() != QLatin1String("fCfg_Parametro"))
        for (QObject *o : pForm->findChildren<QObject *>())
            if (auto *pendente = dynamic_cast<IPF_DadosPendentes *>(o))
                pendente->DescartarAlteracoes();
    QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    QApplication::sendEvent(pForm, &f4);
    if (f) {
        f->OnCloseQuery = nullptr;
        f->Close();
    } else {
        pForm->close();
    }
    return true;
}

void TOptionsFormLink::fecharCaptions(const QStringList &pCaptions)
{
    for (const QString &caption : pCaptions)
        for (QWidget *filho : janelasFilhas())
            if (filho->windowTitle() == caption)
                FecharFormulario(filho);
    finalizarFechamento();
}

void TOptionsFormLink::FecharTodasClick()
{
    QApplication::processEvents();
    QStringList captions;
    for (QWidget *filho : janelasFilhas())
        if (filho->windowTitle() != FForm->windowTitle())
            captions << filho->windowTitle();
    fecharCaptions(captions);
}

// The main window's tabs are found by name; without them nothing closes.
void TOptionsFormLink::fecharAbas(bool pDireita)
{
    QStringList captions;
    QTabBar *abas = nullptr;
    if (nx::widgets::MdiHost *host = nx::widgets::MdiHost::mainHost())
        abas = host->window()->findChild<QTabBar *>(QStringLiteral("TbCtrl_Forms"));
    if (abas) {
        const int t = abas->currentIndex();
        if (pDireita)
            for (int i = t + 1; i < abas->count(); ++i)
                captions << abas->tabText(i);
        else
            for (int i = t - 1; i >= 0; --i)
                captions << abas->tabText(i);
    }
    fecharCaptions(captions);
}

void TOptionsFormLink::FecharTodasDireitaClick()
{
    fecharAbas(true);
}

void TOptionsFormLink::FecharTodasEsquerdaClick()
{
    fecharAbas(false);
}

void TOptionsFormLink::EditarClick()
{
    if (FManipulaLayout)
        FManipulaLayout->EditarClick(this);
}

QString TOptionsFormLink::CapturarTela(bool pTemporario)
{
    QString arquivo;
    if (pTemporario) {
        arquivo = TPF_Sistema::GetTempDir() + TPF_String::SemCaracteresEspeciais(FForm->windowTitle())
            + QLatin1Char('_') + TPF_String::GetNumber(TPF_Sistema::GetUID(false)) + QStringLiteral(".jpg");
    } else {
        arquivo = PerguntarArquivo()(FForm);
        if (arquivo.isEmpty())
            return {};
        if (!arquivo.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
            arquivo += QStringLiteral(".jpg");
    }
    QImage imagem(FForm->size(), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    FForm->render(&imagem);
    {
        QPainter p(&imagem);
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, imagem.width() - 1, imagem.height() - 1);
    }
    if (!imagem.save(arquivo, "JPG"))
        throw TExceptionValidacao(QStringLiteral("Não foi possível salvar a imagem em %1").arg(arquivo));
    return arquivo;
}

void TOptionsFormLink::SalvarClick()
{
    const QString arquivo = CapturarTela(false);
    if (!arquivo.isEmpty())
        TPF_Mensagem::Aviso(QStringLiteral("Imagem salva em :") + arquivo);
}

void TOptionsFormLink::CompartilharEmailClick()
{
    if (!EnviarEmail())
        throw TExceptionValidacao(QStringLiteral("O envio de e-mails não está disponível."));
    EnviarEmail()(CapturarTela(true));
}

void TOptionsFormLink::CompartilharWhatsClick()
{
    if (!EnviarWhatsApp())
        throw TExceptionValidacao(QStringLiteral("O envio por WhatsApp não está disponível."));
    EnviarWhatsApp()(QStringLiteral("Tela :") + FForm->windowTitle(), {CapturarTela(true)});
}

void TOptionsFormLink::ImprimirClick()
{
    const QString arquivo = CapturarTela(true);
    QString empresa;
    if (DadosGerais && DadosGerais->EmpresaID())
        empresa = TBaseDadosPadrao::BD()
                      ->GetLookup(DadosGerais->EmpresaID(), QStringLiteral("ID"), QStringLiteral("CADASTRO"),
                                  QStringLiteral("FANTASIA"))
                      .toString();
    ImprimirAba()(TPF_String::SemCaracteresEspeciais(FForm->windowTitle()), empresa, arquivo);
}

QString TOptionsFormLink::PaginaCategoria(const QString &pProduto)
{
    const QString arquivo = nx::Paths::InstallSettingsFile();
    if (!QFile::exists(arquivo))
        return {};
    return nx::IniFile(arquivo, nx::IniEncoding::Utf8).ReadString(QStringLiteral("MANUAIS"), pProduto).trimmed();
}

void TOptionsFormLink::InformacoesClick()
{
    try {
        const QString id = QString::number(TPF_Interface::SistemaAtual());
        const QString classe = QString::fromLatin1(FForm->metaObject()->className());
        for (const TProdutoManual &p : kProdutosManual) {
            if (id != QLatin1String(p.Id))
                continue;
            const QString caption = QString::fromUtf8(p.Caption);
            const QString pagina = *p.Produto ? ObterManual(classe, QString::fromUtf8(p.Produto)) : QString();
            if (!pagina.isEmpty())
                TNavegadorUI::SetBrowserFormShowModal(caption, pagina);
            else
                TNavegadorUI::SetBrowserForm(caption, PaginaCategoria(id));
            return;
        }
        const QString endereco = TNavegadorUI::EnderecoManual(QStringLiteral("/manual-do-sistema/"));
        if (endereco.isEmpty())
            throw TExceptionValidacao(QStringLiteral("Endereço do manual não configurado."));
        TNavegadorUI::SetBrowserForm(QStringLiteral("Manuais de Ajuda Suporte Online"), endereco);
    } catch (const std::exception &) {
        throw TExceptionErroInterno(QStringLiteral("Não foi possível abrir os Manuais de Ajuda Suporte Online."));
    }
}

QList<TManualTela> &TOptionsFormLink::ManuaisPorTela()
{
    static QList<TManualTela> tabela;
    return tabela;
}

QString TOptionsFormLink::ObterManual(const QString &pClasse, const QString &pProduto)
{
    auto procurar = [&pClasse](const QString &pProdutoBusca) {
        QString r;
        for (const TManualTela &m : std::as_const(ManuaisPorTela()))
            if (m.Classe == pClasse && m.Produto == pProdutoBusca)
                r = m.Endereco;
        return r;
    };
    QString r = procurar(pProduto);
    if (r.isEmpty())
        r = procurar(QStringLiteral("Nolvex Server"));
    return r.isEmpty() ? r : r + QStringLiteral("?print=nolvex");
}

std::function<void(const QString &)> &TOptionsFormLink::EnviarEmail()
{
    static std::function<void(const QString &)> f;
    return f;
}

std::function<void(const QString &, const QStringList &)> &TOptionsFormLink::EnviarWhatsApp()
{
    static std::function<void(const QString &, const QStringList &)> f;
    return f;
}

std::function<QString(QWidget *)> &TOptionsFormLink::PerguntarArquivo()
{
    static std::function<QString(QWidget *)> f = [](QWidget *pPai) {
        QFileDialog dialogo(pPai);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setNameFilter(QStringLiteral("Imagens (*.jpg)"));
        dialogo.setDefaultSuffix(QStringLiteral("jpg"));
        return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
    };
    return f;
}

std::function<bool(const QString &, const QString &, const QString &)> &TOptionsFormLink::ImprimirAba()
{
    static std::function<bool(const QString &, const QString &, const QString &)> f =
        [](const QString &pCaption, const QString &pEmpresa, const QString &pArquivo) {
            QPrinter impressora(QPrinter::HighResolution);
            QPrintDialog dialogo(&impressora);
            if (dialogo.exec() != QDialog::Accepted)
                return false;
            QPainter p(&impressora);
            const QRect pagina = p.viewport();
            p.drawText(QRect(0, 0, pagina.width(), 200), Qt::AlignLeft | Qt::AlignTop, pEmpresa + QLatin1Char('\n') + pCaption);
            const QImage imagem(pArquivo);
            const QRect area(0, 250, pagina.width(), pagina.height() - 250);
            p.drawImage(QRect(area.topLeft(), imagem.size().scaled(area.size(), Qt::KeepAspectRatio)), imagem);
            return true;
        };
    return f;
}

std::function<void(QWidget *)> &TOptionsFormLink::AdicionarNaLista()
{
    static std::function<void(QWidget *)> f;
    return f;
}

// ---------------------------------------------------------------- clone icon

T_CloneFormLink::T_CloneFormLink(QWidget *pForm) : FForm(pForm)
{
    setObjectName(QStringLiteral("T_CloneFormLink"));
    configurarIcone(this, pForm, 0xF24D, QStringLiteral("Duplicar Tela"));
    OnClick = [this](QObject *) {
        try {
            DuplicarTelaClick();
        } catch (const std::exception &e) {
            TPF_Interface::ExceptionShow(this, e);
        }
    };
    setPosicao();
}

void T_CloneFormLink::setPosicao()
{
    if (FForm)
        move(FForm->contentsRect().width() - 50, 3);
    raise();
}

QWidget *T_CloneFormLink::DuplicarTelaClick()
{
    QPointer<QWidget> novo;
    TPF_Interface::CreateForm(FForm->metaObject(), novo, nx::widgets::wsMaximized, FSw_MdiChild);
    if (!novo)
        return nullptr;
    const QString base = novo->windowTitle();
    QStringList usados;
    for (QWidget *filho : janelasFilhas())
        if (filho != novo)
            usados << filho->windowTitle();
    QString caption;
    for (int i = 1; i <= 100 && caption.isEmpty(); ++i)
        if (!usados.contains(base + QStringLiteral(" #c") + QString::number(i)))
            caption = base + QStringLiteral(" #c") + QString::number(i);
    if (caption.isEmpty()) {
        auto *gerador = QRandomGenerator::global();
        caption = base + QStringLiteral("#c") + QChar(u'A' + gerador->bounded(23)) + QStringLiteral("#E")
            + QString::number(gerador->bounded(99999999)) + QStringLiteral(" #c101");
    }
    novo->setWindowTitle(caption);
    if (TOptionsFormLink::AdicionarNaLista())
        TOptionsFormLink::AdicionarNaLista()(novo);
    return novo;
}
