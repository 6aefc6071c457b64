#pragma once
// The browser of the screens. The program embeds no web engine: a page of
// the web opens in the desktop's browser (the control shows which address
// went there), while local HTML files and "about:blank" are shown inside
// the control. The runtime set-up keeps only the process's cache folder;
// there are no browser sub-processes to end.

#include <QString>
#include <QWidget>

#include <functional>

class QTextBrowser;
class QLabel;

class T_BrowserFactory {
public:
    T_BrowserFactory() = delete;

    // The cache root: pRoot, or the temporary folder's
    // "cache_NolvexBrowser" + the process id (created).
    static void Create(const QString &pRoot = {});
    static QString PastaCache();
    // Removes the process's cache folder at once (no script is written or
    // run for it).
    static void DeleteCache();
    static void FinalizaProcessos();
    static void Destroy();
};

class T_UnifiedBrowser : public QWidget {
    Q_OBJECT
public:
    using TEvento = std::function<void()>;
    using TEnderecoEvento = std::function<void(const QString &pUrl)>;
    // Decides whether an address may be opened (true lets it through).
    using TAntesNavegar = std::function<bool(const QString &pUrl)>;
    // Hands a web address to the desktop's browser (QDesktopServices
    // unless replaced).
    static std::function<bool(const QString &pUrl)> &AbrirExterno();

    T_UnifiedBrowser(QObject *AOwner, bool pCreateAfter, QWidget *AParent);

    void InitBrowser();
    // Raises "UnifiedBrowser sem controle válido" before the control exists.
    void LoadURL(const QString &pURL);
    QString Endereco() const { return FEndereco; }
    QString TextoExibido() const;

    void SetAfterCreated(TEvento p) { FAfterCreated = std::move(p); }
    void SetSetFocus(TEvento p) { FSetFocus = std::move(p); }
    void SetLoadEnd(TEnderecoEvento p) { FLoadEnd = std::move(p); }
    void SetBeforeBrowse(TAntesNavegar p) { FBeforeBrowse = std::move(p); }
    void SetBeforeClose(TEvento p) { FBeforeClose = std::move(p); }
    void SetClose(TEvento p) { FClose = std::move(p); }
    void SetAddressChange(TEnderecoEvento p) { FAddressChange = std::move(p); }
    void SetBeforePopup(TEvento) {}

protected:
    void focusInEvent(QFocusEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QTextBrowser *FControl = nullptr;
    QString FEndereco;
    TEvento FAfterCreated, FSetFocus, FBeforeClose, FClose;
    TEnderecoEvento FLoadEnd, FAddressChange;
    TAntesNavegar FBeforeBrowse;
};
