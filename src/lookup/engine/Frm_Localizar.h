#pragma once
// The small floating "Localizar" window of the report viewers: a caption,
// the note "[F3] para continuar a busca", a content panel for the viewer's
// own controls and a close image. Dragging the frame moves the window that
// holds it; the close image hides that window and tells the viewer (0).

#include <QFrame>

#include <functional>

class QLabel;

class TFrm_Search : public QFrame {
    Q_OBJECT
public:
    explicit TFrm_Search(QWidget *pParent = nullptr);

    std::function<void(int pEvento)> OnWindowEvent;
    void Img_CloseClick();

    QLabel *Lbl_Caption = nullptr;
    QLabel *Lbl_Nota = nullptr;
    QWidget *PnContent = nullptr;
    QLabel *Img_Close = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint FInicioArrasto;
    bool FArrastando = false;
};
