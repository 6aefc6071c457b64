#include "ui/touch/PF_FMXBindContext.h"

#include "common/Exceptions.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/EditMask.h"
#include "platform/widgets/FieldLink.h"
#include "ui/touch/FMXViews.h"
#include "ui/touch/NolvexFMXListView.h"
#include "ui/touch/PF_InterfaceFMX.h"
#include "ui/touch/TecladoTouch.h"
#include "util/PF_String.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QPlainTextEdit>
#include <QRegularExpression>

using nx::db::Field;
using nx::db::FieldType;

namespace {

QMap<QString, TFMXConversor> &Conversores()
{
    static QMap<QString, TFMXConversor> c;
    return c;
}

struct TForma {
    int comprimento, digitos;
    const char *separadores; // separator after the n-th digit: "n:c" pairs
};

const TForma *Forma(FieldType t)
{
    static const TForma data{10, 8, "2/4/"}, hora{5, 4, "2:"}, dataHora{16, 12, "2/4/8 10:"};
    switch (t) {
    case nx::db::ftDate: return &data;
    case nx::db::ftTime: return &hora;
    case nx::db::ftDateTime: return &dataHora;
    default: return nullptr;
    }
}

// The separator written right after the n-th digit of the shape, if any.
QChar SeparadorApos(const TForma &f, int n)
{
    static const QRegularExpression par(QStringLiteral("(\\d+)(\\D)"));
    auto it = par.globalMatch(QLatin1String(f.separadores));
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(1).toInt() == n)
            return m.captured(2).at(0);
    }
    return {};
}

bool EhSeparador(QChar c)
{
    return c == u' ' || c == u'/' || c == u':';
}

QLocale Local()
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

QString FormatoNumerico(int escala)
{
    return escala <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(escala, u'0');
}

QString TextoDe(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return m->toPlainText();
    const QVariant v = w->property("Text");
    return v.isValid() ? v.toString() : w->property("text").toString();
}

bool EhSenha(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->echoMode() != QLineEdit::Normal;
    const QVariant v = w->property("Password");
    return v.isValid() && v.toBool();
}

bool TipoTexto(TPF_FMXInputKind k)
{
    return k == fmxikText || k == fmxikTextLower;
}

nx::Exception ErroBinding(const QString &pLinha2)
{
    return nx::Exception(QStringLiteral("Erro Interno: Contate A Nolvex Sistemas.\r") + pLinha2);
}

} // namespace

TPF_FMXBindContext::TPF_FMXBindContext(QObject *AOwner) : QObject(AOwner) {}

TPF_FMXBindContext::~TPF_FMXBindContext()
{
    Clear();
}

TPF_FMXInputKind TPF_FMXBindContext::InputKindOf(FieldType pTipo)
{
    switch (pTipo) {
    case nx::db::ftInteger:
    case nx::db::ftFloat:
    case nx::db::ftCurrency:
    case nx::db::ftBCD:
    case nx::db::ftDate:
    case nx::db::ftTime:
    case nx::db::ftDateTime:
    case nx::db::ftLargeint: return fmxikNumeric;
    case nx::db::ftString:
    case nx::db::ftBlob:
    case nx::db::ftMemo: return fmxikText;
    default: return fmxikDefault;
    }
}

int TPF_FMXBindContext::NumericScale(const Field *f)
{
    if (!f)
        return -1;
    switch (f->DataType()) {
    case nx::db::ftInteger:
    case nx::db::ftLargeint: return 0;
    case nx::db::ftBCD: return f->Size();
    case nx::db::ftFloat:
    case nx::db::ftCurrency: break;
    default: return -1;
    }
    const QString formato = f->EditFormat().isEmpty() ? f->DisplayFormat() : f->EditFormat();
    if (formato.isEmpty())
        return -1;
    const qsizetype ponto = formato.indexOf(u'.');
    if (ponto < 0)
        return 0;
    int n = 0;
    for (qsizetype i = ponto + 1; i < formato.size() && formato.at(i) != u';'; ++i)
        if (formato.at(i) == u'#' || formato.at(i) == u'0')
            ++n;
    return n;
}

QString TPF_FMXBindContext::FormatarDataHora(FieldType pTipo, const QString &pTexto)
{
    const TForma *f = Forma(pTipo);
    if (!f)
        return pTexto;
    QString r;
    int n = 0;
    for (const QChar c : pTexto) {
        if (!c.isDigit() || n == f->digitos)
            continue;
        r += c;
        ++n;
        if (const QChar sep = SeparadorApos(*f, n); !sep.isNull())
            r += sep;
    }
    return r;
}

QDateTime TPF_FMXBindContext::LerDataHora(FieldType pTipo, const QString &pTexto)
{
    const QString t = pTexto.trimmed();
    const auto invalido = [pTipo]() -> TExceptionValidacao {
        return TExceptionValidacao(pTipo == nx::db::ftDate   ? QStringLiteral("Data invalida!")
                                   : pTipo == nx::db::ftTime ? QStringLiteral("Hora invalida!")
                                                             : QStringLiteral("Data/Hora invalida!"));
    };
    const auto numero = [&](qsizetype i, qsizetype n) {
        bool ok = false;
        const int v = t.mid(i, n).toInt(&ok);
        if (!ok || v < 0)
            throw invalido();
        return v;
    };
    const auto data = [&]() {
        if (t.at(2) != u'/' || t.at(5) != u'/')
            throw invalido();
        const int ano = numero(6, 4);
        const QDate d(ano, numero(3, 2), numero(0, 2));
        if (ano < 1900 || ano > 2100 || !d.isValid())
            throw invalido();
        return d;
    };
    const auto hora = [&](qsizetype i) {
        if (t.at(i + 2) != u':')
            throw invalido();
        const QTime h(numero(i, 2), numero(i + 3, 2), 0);
        if (!h.isValid())
            throw invalido();
        return h;
    };
    const TForma *f = Forma(pTipo);
    if (!f || t.size() != f->comprimento)
        throw invalido();
    if (pTipo == nx::db::ftDate)
        return QDateTime(data(), QTime(0, 0));
    if (pTipo == nx::db::ftTime)
        return QDateTime(QDate(1899, 12, 30), hora(0));
    if (t.at(10) != u' ')
        throw invalido();
    return QDateTime(data(), hora(11));
}

double TPF_FMXBindContext::LerNumero(const QString &pTexto)
{
    const QLocale local = Local();
    const QChar decimal = local.decimalPoint().at(0);
    QString t = pTexto;
    t.remove(u' ');
    bool ok = false;
    double v = local.toDouble(t, &ok);
    if (ok)
        return v;
    const qsizetype ponto = t.lastIndexOf(u'.'), virgula = t.lastIndexOf(u',');
    if (ponto >= 0 && virgula >= 0) {
        const QChar mantido = ponto > virgula ? u'.' : u',';
        t.remove(mantido == u'.' ? u',' : u'.');
        t.replace(mantido, decimal);
    } else if (ponto >= 0 || virgula >= 0) {
        t.replace(ponto >= 0 ? u'.' : u',', decimal);
    }
    v = local.toDouble(t, &ok);
    if (!ok)
        throw TExceptionValidacao(QStringLiteral("Valor numerico invalido!"));
    return v;
}

// ---- converters

void TPF_FMXBindContext::RegistrarConversores()
{
    auto &c = Conversores();
    if (!c.contains(QStringLiteral("NolvexBlobFieldToString")))
        c.insert(QStringLiteral("NolvexBlobFieldToString"),
                 {QStringLiteral("Nolvex Blob Field To String"),
                  QStringLiteral("Converte campos TBlobField para string no LiveBindings FMX."),
                  QStringLiteral("bPF_InterfaceFMX"),
                  [](const Field *f) {
                      return f && (f->DataType() == nx::db::ftBlob || f->DataType() == nx::db::ftMemo) ? f->AsString()
                                                                                                       : QString();
                  },
                  nullptr});
    if (!c.contains(QStringLiteral("NolvexStringToBlobField")))
        c.insert(QStringLiteral("NolvexStringToBlobField"),
                 {QStringLiteral("Nolvex String To Blob Field"),
                  QStringLiteral("Converte string para campos TBlobField no LiveBindings FMX."),
                  QStringLiteral("bPF_InterfaceFMX"), nullptr, [](Field *f, const QString &t) {
                      if (f && (f->DataType() == nx::db::ftBlob || f->DataType() == nx::db::ftMemo))
                          f->setAsString(t);
                  }});
}

const TFMXConversor *TPF_FMXBindContext::Conversor(const QString &pNome)
{
    const auto &c = Conversores();
    const auto it = c.constFind(pNome);
    return it == c.constEnd() ? nullptr : &it.value();
}

// ---- controls

const TPF_FMXBindControlInfo *TPF_FMXBindContext::Info(QObject *pComponent) const
{
    const auto it = FControlInfos.find(qobject_cast<QWidget *>(pComponent));
    return it == FControlInfos.end() ? nullptr : it->second.get();
}

TPF_FMXBindControlInfo &TPF_FMXBindContext::Registro(QWidget *w)
{
    auto &r = FControlInfos[w];
    if (r)
        return *r;
    r = std::make_unique<TPF_FMXBindControlInfo>();
    r->Component = w;
    r->Alvo = qobject_cast<TFMXEditView *>(w) ? static_cast<TFMXEditView *>(w)->Edit() : w;
    r->Alvo->installEventFilter(this);
    TPF_FMXBindControlInfo *info = r.get();
    if (auto *e = qobject_cast<QLineEdit *>(r->Alvo))
        r->Conexoes.push_back(connect(e, &QLineEdit::textChanged, this, [this, info] { Mudou(*info); }));
    else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        r->Conexoes.push_back(connect(m, &QPlainTextEdit::textChanged, this, [this, info] { Mudou(*info); }));
    connect(w, &QObject::destroyed, this, [this, w] { FControlInfos.erase(w); });
    return *r;
}

void TPF_FMXBindContext::SetInputKind(QObject *pComponent, TPF_FMXInputKind pInputKind)
{
    auto *w = qobject_cast<QWidget *>(pComponent);
    if (!w || pInputKind == fmxikDefault)
        return;
    if (qobject_cast<QLineEdit *>(w) && TipoTexto(pInputKind))
        TPF_FMXUppercaseEditHook::SetUppercaseEnabled(w, pInputKind == fmxikText);
    Registro(w).InputKind = pInputKind;
}

nx::widgets::FieldLink *TPF_FMXBindContext::NovoLink(const QString &pCampo, QWidget *pControle)
{
    auto *link = new nx::widgets::FieldLink(pControle);
    link->setFieldName(pCampo);
    FBindLinks.emplace_back(link);
    return link;
}

nx::widgets::FieldLink *TPF_FMXBindContext::SetField(nx::db::DataSource *pDtSrc, const QStringList &pFields,
                                                     bool pUseFieldEditMask, QWidget *pComponent)
{
    if (pFields.isEmpty())
        throw ErroBinding(QStringLiteral("Campo nao informado para binding FMX."));
    if (!pDtSrc)
        throw ErroBinding(QStringLiteral("DataSource nao informado para binding FMX."));
    if (!pComponent)
        throw ErroBinding(QStringLiteral("Componente nao informado para binding FMX."));
    nx::widgets::FieldLink *link = NovoLink(pFields.first(), pComponent);
    const Field *campo = pDtSrc->DataSet() ? pDtSrc->DataSet()->FindField(pFields.first()) : nullptr;
    SetInputKind(pComponent, campo ? InputKindOf(campo->DataType()) : fmxikDefault);
    link->OnDataChange = [this, link, pComponent] {
        const Field *f = link->field();
        QString texto;
        if (f && !f->IsNull()) {
            switch (f->DataType()) {
            case nx::db::ftDate: texto = f->AsDateTime().toString(QStringLiteral("dd/MM/yyyy")); break;
            case nx::db::ftTime: texto = f->AsDateTime().toString(QStringLiteral("HH:mm")); break;
            case nx::db::ftDateTime: texto = f->AsDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")); break;
            case nx::db::ftBlob:
            case nx::db::ftMemo: texto = Conversor(QStringLiteral("NolvexBlobFieldToString"))->ParaTexto(f); break;
            default: texto = f->Text();
            }
        }
        TPF_FMXBindControlInfo *r = FControlInfos.count(pComponent) ? FControlInfos[pComponent].get() : nullptr;
        if (r)
            r->UpdatingDateTimeText = true;
        if (auto *e = qobject_cast<QLineEdit *>(r ? r->Alvo.data() : pComponent))
            e->setText(texto);
        else if (auto *m = qobject_cast<QPlainTextEdit *>(pComponent))
            m->setPlainText(texto);
        if (r)
            r->UpdatingDateTimeText = false;
    };
    link->OnUpdateData = [link, pComponent, this] {
        Field *f = link->field();
        if (!f)
            return;
        const TPF_FMXBindControlInfo *r = Info(pComponent);
        const QString texto = TextoDe(r && r->Alvo ? r->Alvo.data() : pComponent).trimmed();
        switch (f->DataType()) {
        case nx::db::ftDate:
        case nx::db::ftTime:
        case nx::db::ftDateTime:
            if (texto.isEmpty())
                f->Clear();
            else
                f->setAsDateTime(LerDataHora(f->DataType(), texto));
            break;
        case nx::db::ftBlob:
        case nx::db::ftMemo: Conversor(QStringLiteral("NolvexStringToBlobField"))->ParaCampo(f, texto); break;
        case nx::db::ftInteger:
        case nx::db::ftLargeint:
        case nx::db::ftFloat:
        case nx::db::ftCurrency:
        case nx::db::ftBCD:
            if (texto.isEmpty())
                f->Clear();
            else
                f->setAsFloat(LerNumero(texto));
            break;
        default: f->setText(texto);
        }
    };
    link->setDataSource(pDtSrc);
    if (Info(pComponent)) {
        TPF_FMXBindControlInfo &r = Registro(pComponent);
        r.BindLink = link;
        r.UseFieldEditMask = pUseFieldEditMask;
        ConfigurarDataHora(r);
        ConfigurarNumero(r);
    }
    return link;
}

nx::widgets::FieldLink *TPF_FMXBindContext::SetField(nx::db::DataSource *pDtSrc, const QStringList &pFields,
                                                     const QString &pComponentProperty, QObject *pComponent)
{
    if (pFields.isEmpty())
        throw ErroBinding(QStringLiteral("Campo nao informado para binding FMX."));
    if (!pDtSrc)
        throw ErroBinding(QStringLiteral("DataSource nao informado para binding FMX."));
    auto *w = qobject_cast<QWidget *>(pComponent);
    if (!w)
        throw ErroBinding(QStringLiteral("Componente nao informado para binding FMX."));
    if (pComponentProperty.trimmed().isEmpty())
        throw ErroBinding(QStringLiteral("Propriedade do componente nao informada para binding FMX."));
    nx::widgets::FieldLink *link = NovoLink(pFields.first(), w);
    const QByteArray propriedade = pComponentProperty.trimmed().toLatin1();
    link->OnDataChange = [link, w, propriedade] {
        const Field *f = link->field();
        w->setProperty(propriedade.constData(), f && !f->IsNull() ? f->Value() : QVariant());
    };
    link->setDataSource(pDtSrc);
    return link;
}

TAdapterListViewExDataSet *TPF_FMXBindContext::SetField(
    nx::db::DataSource *pDtSrc, const QStringList &pFields,
    TAdapterListViewExDataSet::TListViewExDataSetBindEvent pOnBindView, qreal pItemHeight,
    const TFrameClass &pFrameClass, const QStringList &pComponentNames, TNolvexFMXListView *pListView)
{
    const auto erro = [](const char *linha) { return ErroBinding(QLatin1String(linha)); };
    if (pFields.isEmpty())
        throw erro("Campo nao informado para binding de ListView FMX.");
    if (pComponentNames.isEmpty())
        throw erro("Componente visual nao informado para binding de ListView FMX.");
    if (!pDtSrc)
        throw erro("DataSource nao informado para binding de ListView FMX.");
    if (!pListView)
        throw erro("ListView nao informado para binding FMX.");
    if (!pFrameClass)
        throw erro("Frame nao informado para binding de ListView FMX.");
    // An earlier binding of the same list goes first.
    for (auto &b : FListViewBindings)
        if (b && b->ListView() == pListView) {
            pListView->SetAdapter(nullptr);
            delete b.data();
        }
    auto *adapter = new TAdapterListViewExDataSet(pDtSrc, pFrameClass, pFields, pComponentNames, pItemHeight, this);
    adapter->OnBindView = std::move(pOnBindView);
    FListViewBindings.emplace_back(adapter);
    const auto selecionar = [adapter](auto anterior) {
        return [adapter, anterior](QObject *s, int i, QWidget *v) {
            adapter->SetSelectedIndex(adapter->SelectItem(i) ? i : -1);
            if (anterior)
                anterior(s, i, v);
        };
    };
    pListView->OnItemClick() = selecionar(pListView->OnItemClick());
    pListView->OnItemClickEx = selecionar(pListView->OnItemClickEx);
    pListView->SetAdapter(adapter);
    return adapter;
}

void TPF_FMXBindContext::Restaurar(TPF_FMXBindControlInfo &r)
{
    for (const auto &c : r.Conexoes)
        disconnect(c);
    if (r.Alvo)
        r.Alvo->removeEventFilter(this);
    if (auto *e = qobject_cast<QLineEdit *>(r.Alvo.data()); e && r.DateTimeControlConfigured) {
        e->setMaxLength(r.OldMaxLength);
        e->setInputMethodHints(Qt::ImhNone);
    }
}

void TPF_FMXBindContext::Clear()
{
    for (auto &[w, r] : FControlInfos)
        Restaurar(*r);
    FControlInfos.clear();
    for (auto &b : FListViewBindings)
        if (b) {
            if (auto *lista = qobject_cast<TNolvexFMXListView *>(b->ListView()))
                lista->SetAdapter(nullptr);
            delete b.data();
        }
    FListViewBindings.clear();
    for (auto &l : FBindLinks)
        delete l.data();
    FBindLinks.clear();
}

// ---- configuration of a bound edit

void TPF_FMXBindContext::ConfigurarDataHora(TPF_FMXBindControlInfo &r)
{
    auto *e = qobject_cast<QLineEdit *>(r.Component.data());
    const Field *f = r.BindLink ? r.BindLink->field() : nullptr;
    if (!e || !f || !Forma(f->DataType()))
        return;
    r.DateTimeFieldType = f->DataType();
    if (!r.DateTimeControlConfigured) {
        r.OldMaxLength = e->maxLength();
        r.DateTimeControlConfigured = true;
    }
    e->setMaxLength(Forma(f->DataType())->comprimento);
    e->setInputMethodHints(Qt::ImhDigitsOnly);
}

void TPF_FMXBindContext::ConfigurarNumero(TPF_FMXBindControlInfo &r)
{
    auto *e = qobject_cast<QLineEdit *>(r.Component.data());
    Field *f = r.BindLink ? r.BindLink->field() : nullptr;
    if (!e || !f || Forma(f->DataType()))
        return;
    const int escala = NumericScale(f);
    if (escala < 0)
        return;
    r.NumericScale = escala;
    r.NumericControlConfigured = true;
    f->setEditFormat(FormatoNumerico(escala));
}

// ---- keyboard

bool TPF_FMXBindContext::Teclado(const char *pMetodo, const QVariant &pArgumento)
{
    QObject *t = FKeyboardFrame;
    if (!t)
        return false;
    const QByteArray m(pMetodo);
    if (auto *k = dynamic_cast<IPF_FMXKeyboardFrame *>(t)) {
        if (m == "ShowNumericLayout")
            return k->ShowNumericLayout(), true;
        if (m == "ShowLettersLayout")
            return k->ShowLettersLayout(), true;
        if (m == "LearnActiveWord")
            return k->LearnActiveWord(), true;
    }
    if (auto *k = dynamic_cast<IPF_FMXKeyboardPredictionFrame *>(t); k && m == "SetPredictionEnabled")
        return k->SetPredictionEnabled(pArgumento.toBool()), true;
    if (auto *k = dynamic_cast<IPF_FMXKeyboardTextFrame *>(t); k && m == "SetText")
        return k->SetText(pArgumento.toString()), true;
    // A keyboard without the interfaces: its method of the same name.
    if (m == "ShowLettersLayout")
        return QMetaObject::invokeMethod(t, "ShowTextLayout", Q_ARG(int, 1));
    if (m == "SetPredictionEnabled")
        return QMetaObject::invokeMethod(t, pMetodo, Q_ARG(bool, pArgumento.toBool()));
    if (m == "SetText")
        return QMetaObject::invokeMethod(t, pMetodo, Q_ARG(QString, pArgumento.toString()));
    return QMetaObject::invokeMethod(t, pMetodo);
}

void TPF_FMXBindContext::Predicao(TPF_FMXBindControlInfo &r)
{
    Teclado("SetPredictionEnabled", !EhSenha(r.Alvo ? r.Alvo.data() : r.Component.data()));
}

void TPF_FMXBindContext::Entrar(TPF_FMXBindControlInfo &r)
{
    QWidget *alvo = r.Alvo;
    ConfigurarNumero(r);
    auto *e = qobject_cast<QLineEdit *>(alvo);
    if (e && r.NumericControlConfigured && r.BindLink && r.BindLink->field()) {
        const Field *f = r.BindLink->field();
        r.UpdatingNumericText = true;
        e->setText(f->IsNull() ? QString() : Local().toString(f->AsFloat(), 'f', r.NumericScale));
        r.UpdatingNumericText = false;
        e->setCursorPosition(int(e->text().size()));
    }
    Predicao(r);
    if (r.InputKind == fmxikNumeric)
        Teclado("ShowNumericLayout");
    else if (TipoTexto(r.InputKind))
        Teclado("ShowLettersLayout");
    Predicao(r);
    if (TipoTexto(r.InputKind) && !EhSenha(alvo))
        Teclado("SetText", TextoDe(alvo));
}

void TPF_FMXBindContext::Mudou(TPF_FMXBindControlInfo &r)
{
    Predicao(r);
    if (r.UpdatingDateTimeText || r.UpdatingNumericText || r.UpdatingEditMaskText)
        return;
    auto *e = qobject_cast<QLineEdit *>(r.Alvo.data());
    if (e && r.DateTimeControlConfigured) {
        const QString antigo = e->text();
        const QString novo = FormatarDataHora(r.DateTimeFieldType, antigo);
        if (novo != antigo) {
            // The caret stays after the same number of digits.
            int digitos = 0;
            for (int i = 0; i < std::min(e->cursorPosition(), int(antigo.size())); ++i)
                digitos += antigo.at(i).isDigit();
            int pos = 0;
            for (int vistos = 0; pos < novo.size() && vistos < digitos; ++pos)
                vistos += novo.at(pos).isDigit();
            while (pos < novo.size() && EhSeparador(novo.at(pos)))
                ++pos;
            r.UpdatingDateTimeText = true;
            e->setText(novo);
            r.UpdatingDateTimeText = false;
            e->setCursorPosition(pos);
        }
    }
    if (r.BindLink && r.BindLink->edit())
        r.BindLink->setModified();
    if (TipoTexto(r.InputKind) && !EhSenha(r.Alvo))
        Teclado("SetText", TextoDe(r.Alvo));
}

bool TPF_FMXBindContext::FiltrarTecla(TPF_FMXBindControlInfo &r, QKeyEvent *k)
{
    auto *e = qobject_cast<QLineEdit *>(r.Alvo.data());
    if (!e || e->hasSelectedText())
        return false;
    const QString t = e->text();
    const int c = e->cursorPosition();
    if (r.DateTimeControlConfigured) {
        if (k->key() == Qt::Key_Backspace && c > 1 && EhSeparador(t.at(c - 1))) {
            e->setText(t.left(c - 2) + t.mid(c));
            e->setCursorPosition(c - 2);
            return true;
        }
        if (k->key() == Qt::Key_Delete && c < t.size() && EhSeparador(t.at(c))) {
            if (c == t.size() - 1 && c > 0) {
                e->setText(t.left(c - 1));
                e->setCursorPosition(c - 1);
            } else {
                e->setText(t.left(c) + t.mid(c + 2));
                e->setCursorPosition(c);
            }
            return true;
        }
    }
    if (r.NumericControlConfigured && !k->text().isEmpty() && k->text().at(0).unicode() > 31
        && !(k->modifiers() & Qt::ControlModifier)) {
        const QChar decimal = Local().decimalPoint().at(0);
        QChar ch = k->text().at(0);
        if (ch == u',' || ch == u'.')
            ch = decimal;
        const QString depois = t.left(c) + ch + t.mid(c);
        const QString padrao = r.NumericScale == 0
                                   ? QStringLiteral("^-?\\d*$")
                                   : QStringLiteral("^-?\\d*(%1\\d{0,%2})?$")
                                         .arg(QRegularExpression::escape(QString(decimal)))
                                         .arg(r.NumericScale);
        if (!QRegularExpression(padrao).match(depois).hasMatch())
            return true;
        if (ch != k->text().at(0)) {
            e->insert(QString(ch));
            return true;
        }
    }
    return false;
}

void TPF_FMXBindContext::Sair(TPF_FMXBindControlInfo &r)
{
    Predicao(r);
    QPointer<QWidget> alvo = r.Alvo;
    try {
        ConfigurarNumero(r);
        auto *e = qobject_cast<QLineEdit *>(alvo.data());
        if (e && r.NumericControlConfigured && !e->text().trimmed().isEmpty()) {
            const double v = LerNumero(e->text().trimmed());
            r.UpdatingNumericText = true;
            e->setText(Local().toString(v, 'f', r.NumericScale));
            r.UpdatingNumericText = false;
            e->setCursorPosition(int(e->text().size()));
            if (r.BindLink && r.BindLink->edit())
                r.BindLink->setModified();
        }
        const Field *f = r.BindLink ? r.BindLink->field() : nullptr;
        if (e && r.UseFieldEditMask && f && !f->EditMask().isEmpty()) {
            QString mascara = f->EditMask();
            const qsizetype pv = mascara.indexOf(u';');
            if (pv >= 0 && pv + 1 < mascara.size() && (mascara.at(pv + 1) == u'0' || mascara.at(pv + 1) == u'1'))
                mascara[pv + 1] = u'0';
            const QString bruto = TPF_String::GetNumbersAndLetters(e->text());
            const QString formatado = bruto.isEmpty() ? bruto : nx::widgets::EditMask(mascara).textToShow(bruto);
            if (formatado != e->text()) {
                r.UpdatingEditMaskText = true;
                e->setText(formatado);
                r.UpdatingEditMaskText = false;
                e->setCursorPosition(int(formatado.size()));
            }
        }
        if (r.BindLink)
            r.BindLink->updateRecord();
    } catch (const TExceptionValidacao &erro) {
        // The field stays unwritten and the focus goes back to it.
        QMetaObject::invokeMethod(
            this,
            [alvo] {
                if (alvo && alvo->isEnabled()) {
                    alvo->setFocus();
                    if (auto *e = qobject_cast<QLineEdit *>(alvo.data()))
                        e->selectAll();
                }
            },
            Qt::QueuedConnection);
        nx::widgets::reportError(alvo, erro);
        return;
    } catch (const std::exception &erro) {
        nx::widgets::reportError(alvo, erro);
        return;
    }
    if (TipoTexto(r.InputKind) && alvo && !EhSenha(alvo))
        Teclado("LearnActiveWord");
}

bool TPF_FMXBindContext::eventFilter(QObject *watched, QEvent *event)
{
    TPF_FMXBindControlInfo *r = nullptr;
    for (auto &[w, info] : FControlInfos)
        if (info->Alvo == watched)
            r = info.get();
    if (!r)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn: Entrar(*r); break;
    case QEvent::FocusOut: Sair(*r); break;
    case QEvent::KeyPress: return FiltrarTecla(*r, static_cast<QKeyEvent *>(event));
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
