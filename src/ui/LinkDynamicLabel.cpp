#include "ui/LinkDynamicLabel.h"

#include "common/Exceptions.h"
#include "platform/widgets/DBControls.h"
#include "ui/PFInterfaceSetupMarker.h"

#include <QCalendarWidget>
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

void T_LinkCalendarLabel::AbrirCalendario()
{
    QLineEdit *edit = ParentEdit();
    if (!edit || !edit->isEnabled() || edit->isReadOnly())
        return;
    auto *calendar = new QCalendarWidget(edit->window());
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    const QDate atual = QDate::fromString(edit->displayText(), QStringLiteral("dd/MM/yyyy"));
    if (atual.isValid())
        calendar->setSelectedDate(atual);
    QPointer<QLineEdit> alvo(edit);
    connect(calendar, &QCalendarWidget::clicked, calendar, [calendar, alvo](const QDate &d) {
        if (alvo) {
            alvo->setFocus();
            alvo->selectAll();
            alvo->insert(d.toString(QStringLiteral("ddMMyyyy")));
            emit alvo->textEdited(alvo->text());
        }
        calendar->close();
    });
    calendar->move(edit->mapToGlobal(QPoint(0, edit->height())));
    calendar->show();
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
