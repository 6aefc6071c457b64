#pragma once
// Forms and frames of the classic screens. A Form is a top-level window or a
// child of the MDI host; it may see keys before its controls (KeyPreview),
// asks OnCloseQuery before closing and can be shown modally. A Frame is a
// reusable panel of controls placed on forms.

#include <QWidget>

#include <functional>

class QEventLoop;

namespace nx::widgets {

enum TFormStyle { fsNormal, fsMDIChild };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition { poDesigned, poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class Form : public QWidget {
    Q_OBJECT
public:
    using KeyEvent = std::function<void(QObject *sender, int &key, Qt::KeyboardModifiers shift)>;
    using CloseQueryEvent = std::function<void(QObject *sender, bool &canClose)>;
    using NotifyEvent = std::function<void(QObject *sender)>;

    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    QString Name() const { return objectName(); }
    void setName(const QString &name) { setObjectName(name); }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    TFormStyle FormStyle() const { return m_formStyle; }
    void setFormStyle(TFormStyle style) { m_formStyle = style; }
    bool KeyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }
    TPosition Position() const { return m_position; }
    void setPosition(TPosition p) { m_position = p; }
    TWindowState WindowState() const { return m_windowState; }
    void setWindowState(TWindowState state);

    // The control that has (or last had) the focus inside the form.
    QWidget *ActiveControl() const;
    void setActiveControl(QWidget *control);

    // Runs OnCloseQuery; true when the form may close.
    bool CloseQuery();
    // Closes the form (its MDI sub-window too); false when refused.
    bool Close();
    // Shows the form application-modal and returns when it closes.
    int ShowModal();
    bool Modal() const { return m_modal; }
    int ModalResult() const { return m_modalResult; }
    void setModalResult(int result);

    KeyEvent OnKeyDown;
    CloseQueryEvent OnCloseQuery;
    NotifyEvent OnShow;
    NotifyEvent OnClose;

    // Called by the key dispatcher: true when the form took the key.
    bool previewKey(QObject *receiver, int &key, Qt::KeyboardModifiers modifiers);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    TFormStyle m_formStyle = fsNormal;
    bool m_keyPreview = false;
    TPosition m_position = poDesigned;
    TWindowState m_windowState = wsNormal;
    bool m_modal = false;
    int m_modalResult = mrNone;
    QEventLoop *m_modalLoop = nullptr;
};

class Frame : public QWidget {
    Q_OBJECT
public:
    explicit Frame(QWidget *parent = nullptr);
};

} // namespace nx::widgets
