#pragma once
// The company selector of a screen: binds the company edit, the label with
// the company's trade name and the control that follows the edit to the
// company configured for this workstation. Where the company is fixed (a
// default company and a single-company installation) the edit shows it,
// stays disabled and the focus skips it. Owned by the company edit.

#include <QObject>
#include <QPointer>

class QLabel;
class QLineEdit;
class QWidget;

class TOtr_ControleEmpresa : public QObject {
    Q_OBJECT
public:
    TOtr_ControleEmpresa(QLineEdit *pBtnEd_Empresa, QWidget *pNextFocus, QLabel *pLbl_Empresa);

    // The default company id; writes it into the edit and its trade name
    // into the label (0, and no name, when there is no default company).
    int GetEmpresa();
    // The edit may be changed when there is no default company or the
    // installation has several; the edit is enabled accordingly.
    bool GetEnabled();
    // Clearing a search: the default company again, or an empty edit and
    // label when there is none; a fixed company stays.
    void SetClear();
    // Focuses the edit, or the next control when the company is fixed.
    void SetFocus();

private:
    QPointer<QLineEdit> FBtnEd_Empresa;
    QPointer<QWidget> FNextFocus;
    QPointer<QLabel> FLbl_Empresa;
};
