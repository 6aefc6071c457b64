#pragma once
// The glyph links the framework places beside controls: lookup links
// beside caption labels, the add link, the customer-analysis and tracking
// links, the calendar and telephone links of masked edits, the icon-list
// link of an edit and the clear link of a combo box. Each is named after
// the control it serves plus a suffix and owned by that control's parent,
// so a second set-up finds it instead of adding another.

#include "common/TipoComum.h"
#include "platform/widgets/LinkLabel.h"

#include <QPointer>

#include <functional>

class QLineEdit;

namespace nx::db {
class DataSet;
}

// Base of the links that sit at the right edge of a caption label.
class T_LinkLabelBase : public nx::widgets::LinkLabel {
    Q_OBJECT
public:
    using nx::widgets::LinkLabel::LinkLabel;
    QWidget *LLabel() const { return m_label; }
    void setLLabel(QWidget *label) { m_label = label; }
    QWidget *BtnEdit() const { return Anchor(); }
    void setBtnEdit(QWidget *edit) { setAnchor(edit); }
    TRelDinamicoTipoLkp TipoLookup = RelDinTpLkp_Apuracao;
    int SistemaAtual = 0;

private:
    QPointer<QWidget> m_label;
};

class T_DynamicLabel : public T_LinkLabelBase {
    Q_OBJECT
public:
    using T_LinkLabelBase::T_LinkLabelBase;
    std::function<void(QObject *)> OperacaoCadastro, OperacaoProduto, OperacaoProdutoTipo, ValidaCadastro;
};

class T_DynamicLabelDb : public T_LinkLabelBase {
    Q_OBJECT
public:
    using T_LinkLabelBase::T_LinkLabelBase;
};

class T_DynamicLabelDbAdd : public T_LinkLabelBase {
    Q_OBJECT
public:
    using T_LinkLabelBase::T_LinkLabelBase;
};

class T_LinkDynamicLabel : public T_LinkLabelBase {
    Q_OBJECT
public:
    using T_LinkLabelBase::T_LinkLabelBase;
    nx::db::DataSet *DataSet = nullptr;
    QString FieldKey, LookupName, TableLookup;
    TTipoLookup LookupType = TpLk_Generico;
};

class T_LinkAnalyticsLabel : public T_LinkLabelBase {
    Q_OBJECT
public:
    using T_LinkLabelBase::T_LinkLabelBase;
};

class T_LinkAnalyticsLabelDB : public T_LinkLabelBase {
    Q_OBJECT
public:
    using T_LinkLabelBase::T_LinkLabelBase;
};

class T_LinkRastreioLabelDB : public T_LinkLabelBase {
    Q_OBJECT
public:
    using T_LinkLabelBase::T_LinkLabelBase;
};

// Links inside the right edge of an edit.
class T_LinkEditBase : public nx::widgets::LinkLabel {
    Q_OBJECT
public:
    using nx::widgets::LinkLabel::LinkLabel;
    QLineEdit *ParentEdit() const;
    void setParentEdit(QLineEdit *edit);

protected:
    void anchorGeometryChanged() override;
};

// Opens a calendar under the date edit and writes the chosen day.
class T_LinkCalendarLabel : public T_LinkEditBase {
    Q_OBJECT
public:
    explicit T_LinkCalendarLabel(QWidget *parent = nullptr);
    bool ExibeBotaoParametros = false;
    void AbrirCalendario();
};

class T_LinkPhoneLabel : public T_LinkEditBase {
    Q_OBJECT
public:
    using T_LinkEditBase::T_LinkEditBase;
};

class T_IconListEdit : public T_LinkEditBase {
    Q_OBJECT
public:
    using T_LinkEditBase::T_LinkEditBase;
};

// Clears the combo box it serves.
class T_EmptyComboboxLabel : public nx::widgets::LinkLabel {
    Q_OBJECT
public:
    explicit T_EmptyComboboxLabel(QWidget *parent = nullptr);
};

// Places a link inside the right edge of an edit, as the calendar, phone
// and list links sit (the geometry depends on the edit's font size).
void PosicionarLinkNoEdit(QWidget *pLink, QWidget *pEdit);
// Places a link at the right edge of a caption label: the main link, the
// analysis and add links one glyph further left, the tracking link.
enum class TPosicaoLink { Principal, Analise, Incluir, Rastreio };
void PosicionarLinkNoLabel(QWidget *pLink, QWidget *pLabel, TPosicaoLink pPosicao, int pDeslocamento = 0);
