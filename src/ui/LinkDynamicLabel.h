#pragma once
// The glyph links the framework places beside controls: lookup links
// beside caption labels, the add link, the customer-analysis and tracking
// links, the calendar and telephone links of masked edits, the icon-list
// link of an edit and the clear link of a combo box. Each is named after
// the control it serves plus a suffix and owned by that control's parent,
// so a second set-up finds it instead of adding another.

#include "common/TipoComum.h"
#include "common/TipoComumCadastro.h"
#include "platform/widgets/LinkLabel.h"

#include <QCalendarWidget>
#include <QPoint>
#include <QPointer>
#include <QVariant>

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

// The form a link opens, the kind value handed to it, and the click that
// opens it through the main window's menu (TPF_Interface::OpenFormSetLink).
class T_DynamicLabel : public T_LinkLabelBase {
    Q_OBJECT
public:
    explicit T_DynamicLabel(QWidget *parent = nullptr);
    // Callbacks of the form that attaches the label: the kind of party,
    // product or product type an id is, and a check before the delivery
    // kinds open.
    std::function<void(int pID, TTipoCadastro &pTipo)> OperacaoCadastro;
    std::function<void(int pID, TTipoProduto &pTipo)> OperacaoProduto;
    std::function<void(int pID, TProdutoTipo &pTipo)> OperacaoProdutoTipo;
    std::function<void()> ValidaCadastro;
    QVariant ValorTipo;
    int FID = 0;
    // The upper-cased class of the form for the edit's text ("" for none).
    QString ObterNomeFormulario(const QString &pTexto);
    QString FormName() { return ObterNomeFormulario(BtnEditText()); }
    void LinkClick();

protected:
    QString BtnEditText() const;
    // The map of the data-bound label has no "+" rows, hook or override.
    bool FMapaCompleto = true;
};

class T_DynamicLabelDb : public T_DynamicLabel {
    Q_OBJECT
public:
    explicit T_DynamicLabelDb(QWidget *parent = nullptr);
};

// The quick-add link: a new entry of a small code table (the simplified
// registration of the lookup engine) written back into the edited record.
class T_DynamicLabelDbAdd : public T_LinkLabelBase {
    Q_OBJECT
public:
    explicit T_DynamicLabelDbAdd(QWidget *parent = nullptr);
    // The kind of simplified registration (the lookup engine's TCadSimpTipoLkp).
    int TipoCadastro = 0;
    void LinkClick();
    // The lookup engine's registration: permission, type value, the
    // dialog; the id saved (0: nothing) and a cost centre's code.
    static std::function<int(int pTipo, QString *pCCusto)> &AbrirCadastroSimplificado();
    static constexpr int TipoCentroCusto = 7;
};

class T_LinkDynamicLabel : public T_LinkLabelBase {
    Q_OBJECT
public:
    explicit T_LinkDynamicLabel(QWidget *parent = nullptr);
    nx::db::DataSet *DataSet = nullptr;
    QString FieldKey, LookupName, TableLookup;
    TTipoLookup LookupType = TpLk_Generico;
    bool FEntrada = false;
    bool FEntradaServico = false;
    QVariant ValorTipo;
    // Position of the running product in the product table (255: none).
    int Sistema = 255;
    void SetSistema(int pIDSistema);

    QString ObterNomeFormulario(const QString &pTableLookup, int pValue);
    bool PrepararLink(int &pValue);
    void LinkClick();
};

// Extension point of a module that decides the form of a link itself.
struct T_DynamicLabelOpEsp {
    std::function<void(TTipoLookup &pTipoLookup, QString &pTableLookup, int &pValue, QString &pResultTable)>
        OnLinkDynamicLabel;
    std::function<void(TRelDinamicoTipoLkp &pTipoLookup, QString &pTableLookup, int &pValue, QString &pResultTable)>
        OnDynamicLabel;
    static T_DynamicLabelOpEsp &DynamicLabelOpEsp();
};

class T_Validacao {
public:
    // The four forms that only a super administrator opens: asks the
    // secondary login; "Você não tem permissão para acessar esta tela!"
    // when refused.
    static bool ValidaSuperAdmin(const QString &pForm);
    // The administrator check of the shell.
    static std::function<bool()> &PermissaoAdministrador();
};

// Opens the customer analysis of the customer in the lookup edit.
class T_LinkAnalyticsLabel : public T_LinkLabelBase {
    Q_OBJECT
public:
    explicit T_LinkAnalyticsLabel(QWidget *parent = nullptr);
    std::function<void(int pClienteID)> AbrirAnaliseCliente;
    // A text that is not a whole number fails with the conversion error.
    void AnaliseClick();
};

// The same for a label bound to a field: the customer is the field's value.
class T_LinkAnalyticsLabelDB : public T_LinkLabelBase {
    Q_OBJECT
public:
    explicit T_LinkAnalyticsLabelDB(QWidget *parent = nullptr);
    nx::db::DataSet *DataSet = nullptr;
    QString FieldName;
    std::function<void(int pClienteID)> AbrirAnaliseCliente;
    void AnaliseClick();
};

// Opens the tracking of the record the form shows.
class T_LinkRastreioLabelDB : public T_LinkLabelBase {
    Q_OBJECT
public:
    explicit T_LinkRastreioLabelDB(QWidget *parent = nullptr);
    nx::db::DataSet *DataSet = nullptr;
    QString FieldName;
    std::function<void()> AbrirRastreio;
    void RastreioClick();
};

// Copies its caption label's text to the clipboard.
class T_LinkCopiaIcon : public T_LinkLabelBase {
    Q_OBJECT
public:
    explicit T_LinkCopiaIcon(QWidget *parent = nullptr);
    QWidget *OwnerLabel() const { return LLabel(); }
    void CopiarClick();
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

// Where the calendar of a date edit opens: the widget it goes into and its
// place there. It goes beside the edit inside the edit's form or panel,
// below it when there is room for its 129 pixels and above otherwise, to the
// right of it when there is room for its 143 pixels and to the left
// otherwise.
struct TLugarCalendario {
    QWidget *Host = nullptr;
    QPoint Pos;
};

// Opens a calendar beside the date edit and writes the chosen day.
class T_LinkCalendarLabel : public T_LinkEditBase {
    Q_OBJECT
public:
    explicit T_LinkCalendarLabel(QWidget *parent = nullptr);
    bool ExibeBotaoParametros = false;
    void AbrirCalendario();
    // The calendar's click: the day goes into the edit (its field for a
    // data-aware edit) and the calendar closes.
    void CalendarioClick(const QDate &pData);
    QCalendarWidget *Calendario() const { return FCalendario; }
    static TLugarCalendario LugarCalendario(QWidget *pEdit);
    static constexpr int AlturaCalendario = 129;
    static constexpr int LarguraCalendario = 143;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QCalendarWidget> FCalendario;
};

// Picks a number among the current user's telephone contacts (the icon or
// F5 in the edit) and writes it with its area code in the edit's mask.
class T_LinkPhoneLabel : public T_LinkEditBase {
    Q_OBJECT
public:
    explicit T_LinkPhoneLabel(QWidget *parent = nullptr);
    void TelefoneClick();
    // The digits of the number the user picked ("" for none); the program
    // sets it to the search of the user's Google contacts.
    static std::function<QString()> &PesquisarContato();
    // The two digits of the area code of a company's main address (its
    // telephone, else its mobile); "" when there is none.
    static QString CodigoArea(int pEmpresa);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Shows, while the mouse is over it, that its edit takes lists of values.
class T_IconListEdit : public T_LinkEditBase {
    Q_OBJECT
public:
    explicit T_IconListEdit(QWidget *parent = nullptr);
    QWidget *PopUp() const;
    void MostrarDica();
    void EsconderDica();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPointer<QWidget> FPopUp;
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
