#include "services/browser/UnifiedBrowser.h"

#include "common/Exceptions.h"
#include "util/PF_Sistema.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString &raizCache()
{
    static QString r;
    return r;
}

} // namespace

// ---------------------------------------------------------------- factory

void T_BrowserFactory::Create(const QString &pRoot)
{
    raizCache() = pRoot.isEmpty() ? TPF_Sistema::GetTempDir() + QStringLiteral("cache_NolvexBrowser")
                                        + QString::number(QCoreApplication::applicationPid())
                                  : pRoot;
    QDir().mkpath(PastaCache());
}

QString T_BrowserFactory::PastaCache()
{
    return raizCache().isEmpty() ? QString() : raizCache() + QStringLiteral("/cache");
}

void T_BrowserFactory::DeleteCache()
{
    if (!raizCache().isEmpty())
        QDir(raizCache()).removeRecursively();
}

void T_BrowserFactory::FinalizaProcessos() {}

void T_BrowserFactory::Destroy()
{
    FinalizaProcessos();
    raizCache().clear();
}

// ---------------------------------------------------------------- control

std::function<bool(const QString &)> &T_UnifiedBrowser::AbrirExterno()
{
    static std::function<bool(const QString &)> f = [](const QString &pUrl) {
        return QDesktopServices::openUrl(QUrl(pUrl));
    };
    return f;
}

T_UnifiedBrowser::T_UnifiedBrowser(QObject *AOwner, bool pCreateAfter, QWidget *AParent) : QWidget(AParent)
{
    setObjectName(QStringLiteral("UnifiedBrowser"));
    if (AOwner && !AParent)
        setParent(qobject_cast<QWidget *>(AOwner));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    if (!pCreateAfter)
        InitBrowser();
}

void T_UnifiedBrowser::InitBrowser()
{
    if (FControl)
        return;
    FControl = new QTextBrowser(this);
    FControl->setObjectName(QStringLiteral("ControleNavegador"));
    FControl->setOpenLinks(false);
    connect(FControl, &QTextBrowser::anchorClicked, this, [this](const QUrl &u) { LoadURL(u.toString()); });
    layout()->addWidget(FControl);
    if (FAfterCreated)
        FAfterCreated();
}

QString T_UnifiedBrowser::TextoExibido() const
{
    return FControl ? FControl->toPlainText() : QString();
}

void T_UnifiedBrowser::LoadURL(const QString &pURL)
{
    if (!FControl)
        throw TExceptionErroInterno(QStringLiteral("UnifiedBrowser sem controle válido"));
    const QUrl url = QUrl::fromUserInput(pURL.trimmed());
    const QString endereco = url.toString();
    if (FBeforeBrowse && !FBeforeBrowse(endereco))
        return;
    FEndereco = endereco;
    if (FAddressChange)
        FAddressChange(endereco);
    if (pURL.trimmed() == QLatin1String("about:blank") || pURL.trimmed().isEmpty()) {
        FControl->clear();
    } else if (url.isLocalFile()) {
        const QString arquivo = url.toLocalFile();
        const QString tipo = QFileInfo(arquivo).suffix().toLower();
        if (tipo == QLatin1String("html") || tipo == QLatin1String("htm") || tipo == QLatin1String("txt"))
            FControl->setSource(url);
        else
            FControl->setPlainText(QStringLiteral("Arquivo não suportado: %1").arg(arquivo));
    } else if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) {
        const bool aberto = AbrirExterno()(endereco);
        FControl->setPlainText(aberto ? QStringLiteral("Página aberta no navegador do sistema:\n%1").arg(endereco)
                                      : QStringLiteral("Não foi possível abrir o navegador do sistema:\n%1").arg(endereco));
    } else {
        FControl->setPlainText(QStringLiteral("Endereço não suportado: %1").arg(endereco));
    }
    if (FLoadEnd)
        FLoadEnd(endereco);
}

void T_UnifiedBrowser::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (FSetFocus)
        FSetFocus();
}

void T_UnifiedBrowser::closeEvent(QCloseEvent *event)
{
    if (FBeforeClose)
        FBeforeClose();
    QWidget::closeEvent(event);
    if (FClose)
        FClose();
}
