#include "ui/LinkDynamicLabel.h"

#include "common/Exceptions.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgSistema.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/TransactionGuard.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/EditMask.h"
#include "platform/widgets/Form.h"
#include "util/PF_Validacao.h"
#include "ui/PF_Mensagem.h"
#include "ui/dialogs/f_PopUpListEdit.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBControls.h"
#include "ui/PFInterfaceSetupMarker.h"

#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QLabel>
#include <QKeyEvent>
#include <QCalendarWidget>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QLineEdit>
#include <QPointer>

QLineEdit *T_LinkEditBase::ParentEdit() const
{
    return qobject_cast<QLineEdit *>(Anchor());
}

void T_LinkEditBase::setParentEdit(QLineEdit *edit)
{
    setAnchor(edit);
}

void T_LinkEditBase::anchorGeometryChanged()
{
    if (QWidget *edit = Anchor()) {
        PosicionarLinkNoEdit(this, edit);
        raise();
    }
}

T_LinkCalendarLabel::T_LinkCalendarLabel(QWidget *parent) : T_LinkEditBase(parent)
{
    setGlyph(0xF073);
    OnClick = [this](QObject *) { AbrirCalendario(); };
}

namespace {

bool ehForm(const QWidget *w)
{
    return w->isWindow() || qobject_cast<const nx::widgets::Form *>(w);
}

// The page control a page belongs to (Qt puts a stack between them).
QWidget *paiDaPagina(QWidget *p)
{
    QWidget *q = p->parentWidget();
    if (qobject_cast<QStackedWidget *>(q) && qobject_cast<QTabWidget *>(q->parentWidget()))
        return q->parentWidget();
    return q;
}

QDate lerData(const QString &pTexto)
{
    const QDate d = QDate::fromString(pTexto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw nx::Exception(QStringLiteral("'%1' is not a valid date").arg(pTexto));
    return d;
}

bool semData(const QString &pTexto)
{
    const QString t = pTexto.trimmed();
    return t.isEmpty() || t == QLatin1String("/  /") || QString(t).remove(QLatin1Char('/')).trimmed().isEmpty();
}

void editarCampo(nx::db::Field *f)
{
    if (nx::db::DataSet *d = f->DataSet(); d && d->State() != nx::db::dsEdit && d->State() != nx::db::dsInsert)
        d->Edit();
}

} // namespace

TLugarCalendario T_LinkCalendarLabel::LugarCalendario(QWidget *pEdit)
{
    constexpr int alto = AlturaCalendario, largo = LarguraCalendario;
    QWidget *p = pEdit->parentWidget();
    const QRect e = pEdit->geometry();
    enum { Direto, UmAcima, DoisAcima } nivel = Direto;
    QWidget *host = p;
    QWidget *q = nullptr;
    if (!((ehForm(p) && p->height() >= alto) || !p->parentWidget())) {
        q = paiDaPagina(p);
        auto *abas = qobject_cast<QTabWidget *>(q);
        if ((abas && abas->tabBar()->height() <= alto) || q->height() <= alto) {
            nivel = DoisAcima;
            host = q->parentWidget() ? q->parentWidget() : q;
        } else {
            nivel = UmAcima;
            host = q;
        }
    }
    int abaixo = 0, direita = 0;
    if (nivel == Direto || ehForm(p)) {
        abaixo = host->height() - (e.y() + e.height());
        direita = host->width() - (e.x() + e.width());
    } else {
        abaixo = nivel == UmAcima ? host->height() - (p->y() + e.y() + e.height())
                                  : host->height() - (host->y() + p->y() + e.y() + e.height());
        direita = host->width() - (p->x() + e.x() + e.width());
    }
    TLugarCalendario r;
    r.Host = host;
    if (abaixo >= alto) {
        r.Pos.setX(direita >= largo ? e.x() + e.width() : e.x() + e.width() - largo);
        const int base = nivel == Direto ? 0 : (nivel == UmAcima ? p->y() : q->y());
        r.Pos.setY(base + e.y() + e.height());
    } else {
        r.Pos.setX(direita >= largo ? e.x() + e.width() : e.x() - largo);
        r.Pos.setY((nivel == Direto ? 0 : p->y()) + e.y() + e.height() - alto);
    }
    r.Pos.setY(qMax(0, r.Pos.y()));
    return r;
}

void T_LinkCalendarLabel::AbrirCalendario()
{
    QLineEdit *edit = ParentEdit();
    if (!edit || !edit->isEnabled() || edit->isReadOnly())
        return;
    const QString texto = edit->displayText();
    const QDate mostrada = semData(texto) ? QDate::currentDate() : lerData(texto);
    if (qobject_cast<nx::widgets::DBEdit *>(edit)) {
        QDate propria;
        try {
            propria = lerData(texto);
        } catch (const std::exception &) {
            propria = QDate::currentDate();
        }
        edit->setText(propria.toString(QStringLiteral("dd/MM/yyyy")));
    }
    const TLugarCalendario lugar = LugarCalendario(edit);
    if (!FCalendario) {
        FCalendario = new QCalendarWidget(lugar.Host);
        FCalendario->setObjectName(objectName() + QStringLiteral("_Calendario"));
        FCalendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        FCalendario->installEventFilter(this);
        connect(FCalendario, &QCalendarWidget::clicked, this, [this](const QDate &d) { CalendarioClick(d); });
        // Closing the icon's owner closes its calendar.
        connect(this, &QObject::destroyed, FCalendario.data(), &QObject::deleteLater);
    } else if (FCalendario->parentWidget() != lugar.Host) {
        FCalendario->setParent(lugar.Host);
    }
    FCalendario->setSelectedDate(mostrada);
    FCalendario->move(lugar.Pos);
    FCalendario->resize(FCalendario->sizeHint());
    FCalendario->show();
    FCalendario->raise();
    FCalendario->setFocus();
}

void T_LinkCalendarLabel::CalendarioClick(const QDate &pData)
{
    QLineEdit *edit = ParentEdit();
    if (FCalendario)
        FCalendario->hide();
    if (!edit || !edit->isEnabled())
        return;
    auto *db = qobject_cast<nx::widgets::DBEdit *>(edit);
    if (nx::db::Field *f = db ? db->Field() : nullptr) {
        editarCampo(f);
        f->setAsDateTime(QDateTime(pData, QTime()));
    } else {
        edit->setText(pData.toString(QStringLiteral("dd/MM/yyyy")));
    }
    edit->setFocus();
}

bool T_LinkCalendarLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FCalendario && event->type() == QEvent::FocusOut && FCalendario
        && !FCalendario->isAncestorOf(QApplication::focusWidget()))
        FCalendario->hide();
    return T_LinkEditBase::eventFilter(watched, event);
}

T_LinkPhoneLabel::T_LinkPhoneLabel(QWidget *parent) : T_LinkEditBase(parent)
{
    setGlyph(0xF10B);
    OnClick = [this](QObject *) { TelefoneClick(); };
}

std::function<QString()> &T_LinkPhoneLabel::PesquisarContato()
{
    static std::function<QString()> f;
    return f;
}

QString T_LinkPhoneLabel::CodigoArea(int pEmpresa)
{
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> tr = bd->GetNewAbsTransaction();
    TAbsTransactionGuard nivel(*tr);
    std::unique_ptr<TAbsQuery> q = tr->GetNewAbsQuery();
    q->SQL().setText(QStringLiteral(
        "SELECT substring(case when (select saida from SP_GET_NUMBER_STRING(ce.FONE)) = '' then\r"
        "(select saida from SP_GET_NUMBER_STRING(ce.CELULAR))\relse\r(select saida from SP_GET_NUMBER_STRING(ce.FONE))\r"
        "end from 1 for 2) FONE FROM CADASTRO_ENDERECO ce WHERE ce.fk_cadastro = :FK_CADASTRO AND ce.tipo_endereco = 0"));
    q->ParamByName(QStringLiteral("FK_CADASTRO")).setValue(QVariant(pEmpresa));
    q->Open();
    const QString r = q->Eof() || q->FieldByName(QStringLiteral("FONE")).IsNull()
        ? QString()
        : q->FieldByName(QStringLiteral("FONE")).AsString();
    q->Close();
    nivel.Commit();
    return r;
}

void T_LinkPhoneLabel::TelefoneClick()
{
    QLineEdit *edit = ParentEdit();
    if (!edit)
        return;
    if (edit->isEnabled() && edit->isVisible())
        edit->setFocus();
    QApplication::processEvents();
    if (!edit->isEnabled() || edit->isReadOnly())
        return;
    QString numero = PesquisarContato() ? PesquisarContato()() : QString();
    if (numero.isEmpty())
        return;
    if (numero.size() < 10) {
        const int empresa = GSysCfg() ? GSysCfg()->Geral()->CfgDefault()->EmpresaId : 0;
        const QString ddd = empresa == 0 ? QString() : CodigoArea(empresa);
        if (ddd.isEmpty())
            throw TExceptionValidacao(QStringLiteral("Telefone sem DDD."));
        numero = ddd + numero;
    }
    auto *db = qobject_cast<nx::widgets::DBEdit *>(edit);
    if (nx::db::Field *f = db ? db->Field() : nullptr) {
        editarCampo(f);
        f->setAsString(nx::widgets::EditMask(QStringLiteral("(99)99999-9999;0;")).textToShow(numero));
    } else {
        edit->setText(TPF_Validacao::setFoneMask(numero, false));
    }
    edit->setFocus();
    QApplication::processEvents();
}

// F5 in the edit runs the icon's click; the key still reaches the edit.
bool T_LinkPhoneLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ParentEdit() && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F5)
        TelefoneClick();
    return T_LinkEditBase::eventFilter(watched, event);
}

// ---------------------------------------------------------------- small icons

namespace {

void iconeDeLink(nx::widgets::LinkLabel *pIcone, uint pGlifo, int pTag)
{
    pIcone->setGlyph(pGlifo);
    pIcone->setCursor(Qt::PointingHandCursor);
    nx::widgets::setTag(pIcone, pTag);
}

int inteiro(const QString &pTexto)
{
    bool ok = false;
    const int r = pTexto.trimmed().toInt(&ok);
    if (!ok)
        throw nx::Exception(QStringLiteral("'%1' is not a valid integer value").arg(pTexto));
    return r;
}

} // namespace

T_LinkAnalyticsLabel::T_LinkAnalyticsLabel(QWidget *parent) : T_LinkLabelBase(parent)
{
    iconeDeLink(this, 0xF643, -703);
    OnClick = [this](QObject *) { AnaliseClick(); };
}

void T_LinkAnalyticsLabel::AnaliseClick()
{
    auto *edit = qobject_cast<QLineEdit *>(BtnEdit());
    if (!edit || edit->text().isEmpty() || !AbrirAnaliseCliente)
        return;
    AbrirAnaliseCliente(inteiro(edit->text()));
}

T_LinkAnalyticsLabelDB::T_LinkAnalyticsLabelDB(QWidget *parent) : T_LinkLabelBase(parent)
{
    iconeDeLink(this, 0xF643, -703);
    OnClick = [this](QObject *) { AnaliseClick(); };
}

void T_LinkAnalyticsLabelDB::AnaliseClick()
{
    QString texto;
    nx::db::Field *campo = nullptr;
    try {
        campo = DataSet ? DataSet->FindField(FieldName) : nullptr;
        texto = campo ? campo->AsString().trimmed() : QString();
    } catch (const std::exception &) {
        texto.clear();
    }
    if (texto.isEmpty() || !AbrirAnaliseCliente)
        return;
    AbrirAnaliseCliente(campo->AsInteger());
}

T_LinkRastreioLabelDB::T_LinkRastreioLabelDB(QWidget *parent) : T_LinkLabelBase(parent)
{
    iconeDeLink(this, 0xF002, -703);
    OnClick = [this](QObject *) { RastreioClick(); };
}

void T_LinkRastreioLabelDB::RastreioClick()
{
    if (AbrirRastreio)
        AbrirRastreio();
}

T_LinkCopiaIcon::T_LinkCopiaIcon(QWidget *parent) : T_LinkLabelBase(parent)
{
    iconeDeLink(this, 0xF0C5, -703);
    OnClick = [this](QObject *) { CopiarClick(); };
}

void T_LinkCopiaIcon::CopiarClick()
{
    auto *rotulo = qobject_cast<QLabel *>(OwnerLabel());
    if (!rotulo || rotulo->text().isEmpty())
        return;
    QGuiApplication::clipboard()->setText(rotulo->text());
    TPF_Mensagem::Toast(QStringLiteral("Texto copiado para área de transferência"));
}

T_IconListEdit::T_IconListEdit(QWidget *parent) : T_LinkEditBase(parent)
{
    iconeDeLink(this, 0xF4B2, -703);
}

QWidget *T_IconListEdit::PopUp() const
{
    return FPopUp;
}

void T_IconListEdit::MostrarDica()
{
    if (!FPopUp) {
        FPopUp = new Tf_PopUpListEdit(this);
        FPopUp->hide();
    }
    if (FPopUp->isVisible())
        return;
    FPopUp->move(mapToGlobal(QPoint(width() + 3, 0)));
    FPopUp->show();
}

void T_IconListEdit::EsconderDica()
{
    if (FPopUp && FPopUp->isVisible())
        FPopUp->hide();
}

void T_IconListEdit::enterEvent(QEnterEvent *event)
{
    T_LinkEditBase::enterEvent(event);
    MostrarDica();
}

void T_IconListEdit::leaveEvent(QEvent *event)
{
    T_LinkEditBase::leaveEvent(event);
    EsconderDica();
}

T_EmptyComboboxLabel::T_EmptyComboboxLabel(QWidget *parent) : nx::widgets::LinkLabel(parent)
{
    setGlyph(0xF12D);
    OnClick = [this](QObject *) {
        auto *combo = qobject_cast<nx::widgets::DBComboBox *>(Anchor());
        if (!combo || !combo->isEnabled() || !combo->dataLink()->edit())
            return;
        if (nx::db::Field *f = combo->Field())
            f->Clear();
    };
}

bool EhLinkLabel(QObject *pComponent)
{
    return qobject_cast<T_LinkLabelBase *>(pComponent) || qobject_cast<T_LinkEditBase *>(pComponent);
}

void PosicionarLinkNoEdit(QWidget *pLink, QWidget *pEdit)
{
    const QRect r = pEdit->geometry();
    const int size = pEdit->font().pointSize();
    if (size > 8) {
        const int width = size + 10;
        pLink->setGeometry(r.x() + r.width() - width - 2, r.y() + 4, width, r.height() - 4);
    } else {
        pLink->setGeometry(r.x() + r.width() - 16, r.y() + 2, 14, r.height() - 4);
    }
}

void PosicionarLinkNoLabel(QWidget *pLink, QWidget *pLabel, TPosicaoLink pPosicao, int pDeslocamento)
{
    const QRect l = pLabel->geometry();
    const int h = l.height();
    const int right = l.x() + l.width();
    switch (pPosicao) {
    case TPosicaoLink::Principal: pLink->setGeometry(right - h + 1, l.y() + 1, h, h - 2); break;
    case TPosicaoLink::Analise: pLink->setGeometry(right - 2 * h + 2 + pDeslocamento, l.y() + 1, h + 1, h - 2); break;
    case TPosicaoLink::Incluir: pLink->setGeometry(right - 2 * h + 1 + pDeslocamento, l.y() + 1, h, h - 2); break;
    case TPosicaoLink::Rastreio: pLink->setGeometry(right - h + pDeslocamento, l.y() + 1, h, h - 2); break;
    }
}
