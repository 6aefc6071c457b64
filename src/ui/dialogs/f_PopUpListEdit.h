#pragma once
// The hover help of edits that take several values: shown beside the edit,
// not modally, while the mouse is over it.

#include <QWidget>

class QLabel;

class Tf_PopUpListEdit : public QWidget {
    Q_OBJECT
public:
    explicit Tf_PopUpListEdit(QWidget *AOwner = nullptr);

    QLabel *lbl_txt1 = nullptr;
};
