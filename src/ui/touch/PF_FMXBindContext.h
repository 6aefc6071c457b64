#pragma once
// The field binding of the touch forms. A form owns one context; it binds
// edits, memos and lists to dataset fields and drives the on-screen
// keyboard as the focus moves: numeric pad for numbers, dates and times,
// letters for texts, no word prediction in password fields, the typed word
// learned when a field is left. Dates (dd/mm/yyyy), times (hh:mm) and
// date-times take their separators as the digits are typed; numbers accept
// only the decimal places of their field and are normalised when the field
// is left ("1.234,56" and "1,234.56" both read as 1234.56). Wrong input
// raises TExceptionValidacao ("Data invalida!", "Hora invalida!",
// "Data/Hora invalida!", "Valor numerico invalido!") and the focus returns
// to the field.
//
// The keyboard is any object: the keyboard interfaces of TecladoTouch.h
// when it has them, else its methods of the same names when it has those.

#include "platform/db/DataSource.h"
#include "ui/touch/AdapterListViewExDataSet.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QLineEdit;
class TNolvexFMXListView;
namespace nx::widgets {
class FieldLink;
}

enum TPF_FMXInputKind { fmxikDefault, fmxikNumeric, fmxikText, fmxikTextLower };

struct TPF_FMXBindControlInfo {
    QPointer<QWidget> Component;
    nx::widgets::FieldLink *BindLink = nullptr;
    TPF_FMXInputKind InputKind = fmxikDefault;
    nx::db::FieldType DateTimeFieldType = nx::db::ftUnknown;
    bool DateTimeControlConfigured = false;
    bool UpdatingDateTimeText = false;
    bool NumericControlConfigured = false;
    bool UpdatingNumericText = false;
    int NumericScale = -1;
    bool UseFieldEditMask = false;
    bool UpdatingEditMaskText = false;
    int OldMaxLength = 0;
    std::vector<QMetaObject::Connection> Conexoes;
    // The widget that takes the focus and the keys (an edit view's edit).
    QPointer<QWidget> Alvo;
};

// Named text converters of the bindings (blob fields to text and back).
struct TFMXConversor {
    QString DisplayName, Description, ModuleName;
    std::function<QString(const nx::db::Field *)> ParaTexto;
    std::function<void(nx::db::Field *, const QString &)> ParaCampo;
};

class TPF_FMXBindContext : public QObject {
    Q_OBJECT
public:
    explicit TPF_FMXBindContext(QObject *AOwner);
    ~TPF_FMXBindContext() override;

    QObject *KeyboardFrame() const { return FKeyboardFrame; }
    void SetKeyboardFrame(QObject *pFrame) { FKeyboardFrame = pFrame; }

    // Nothing for null, a non-widget or fmxikDefault.
    void SetInputKind(QObject *pComponent, TPF_FMXInputKind pInputKind);
    nx::widgets::FieldLink *SetField(nx::db::DataSource *pDtSrc, const QStringList &pFields, bool pUseFieldEditMask,
                                     QWidget *pComponent);
    // A property of any object shows the first field of pFields.
    nx::widgets::FieldLink *SetField(nx::db::DataSource *pDtSrc, const QStringList &pFields,
                                     const QString &pComponentProperty, QObject *pComponent);
    // A list shows the dataset's rows as frames; a tap selects the row.
    TAdapterListViewExDataSet *SetField(nx::db::DataSource *pDtSrc, const QStringList &pFields,
                                        TAdapterListViewExDataSet::TListViewExDataSetBindEvent pOnBindView,
                                        qreal pItemHeight, const TFrameClass &pFrameClass,
                                        const QStringList &pComponentNames, TNolvexFMXListView *pListView);
    // Unbinds every control and list.
    void Clear();

    const TPF_FMXBindControlInfo *Info(QObject *pComponent) const;

    static TPF_FMXInputKind InputKindOf(nx::db::FieldType pTipo);
    // Decimal places of numeric editing; -1 when the field gets none.
    static int NumericScale(const nx::db::Field *pField);
    // The date/time text of a field's type rebuilt from the digits of pTexto.
    static QString FormatarDataHora(nx::db::FieldType pTipo, const QString &pTexto);
    // Parses a date/time text; raises TExceptionValidacao when it is not one.
    static QDateTime LerDataHora(nx::db::FieldType pTipo, const QString &pTexto);
    // A number typed with either separator; raises when it is none.
    static double LerNumero(const QString &pTexto);

    static void RegistrarConversores();
    static const TFMXConversor *Conversor(const QString &pNome);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TPF_FMXBindControlInfo &Registro(QWidget *w);
    void Entrar(TPF_FMXBindControlInfo &r);
    void Mudou(TPF_FMXBindControlInfo &r);
    void Sair(TPF_FMXBindControlInfo &r);
    bool FiltrarTecla(TPF_FMXBindControlInfo &r, QKeyEvent *k);
    void ConfigurarDataHora(TPF_FMXBindControlInfo &r);
    void ConfigurarNumero(TPF_FMXBindControlInfo &r);
    void Predicao(TPF_FMXBindControlInfo &r);
    bool Teclado(const char *pMetodo, const QVariant &pArgumento = QVariant());
    nx::widgets::FieldLink *NovoLink(const QString &pCampo, QWidget *pControle);
    void Restaurar(TPF_FMXBindControlInfo &r);

    QPointer<QObject> FKeyboardFrame;
    std::map<QWidget *, std::unique_ptr<TPF_FMXBindControlInfo>> FControlInfos;
    std::vector<QPointer<nx::widgets::FieldLink>> FBindLinks;
    std::vector<QPointer<TAdapterListViewExDataSet>> FListViewBindings;
};
