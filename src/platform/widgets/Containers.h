#pragma once
// Containers of the form layer: a panel with a background colour, page
// controls with their tab sheets, a group box and a scroll box.

#include <QFrame>
#include <QGroupBox>
#include <QScrollArea>
#include <QTabWidget>

namespace nx::widgets {

// A panel fills its background with Color (an invalid colour leaves it
// transparent).
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget *parent = nullptr);
    QColor Color() const { return m_color; }
    void setColor(const QColor &color);
    bool Transparent() const { return !m_color.isValid(); }
    void setTransparent() { setColor(QColor()); }
    QColor BorderColor() const { return m_border; }
    void setBorderColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    QColor m_border;
};

class TabSheet : public QWidget {
    Q_OBJECT
public:
    explicit TabSheet(QWidget *parent = nullptr) : QWidget(parent) {}
};

class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr);
    TabSheet *AddPage(const QString &caption);
    int PageCount() const { return count(); }
    TabSheet *Pages(int i) const;
    int ActivePageIndex() const { return currentIndex(); }
    void setActivePageIndex(int i) { setCurrentIndex(i); }
    TabSheet *ActivePage() const { return Pages(currentIndex()); }
};

class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupBox(QWidget *parent = nullptr) : QGroupBox(parent) {}
};

class ScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollBox(QWidget *parent = nullptr);
};

} // namespace nx::widgets
