#include "ui/grids/MultiSelect.h"

#include "common/Exceptions.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/IconFont.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

constexpr int kPasso = 20;

QToolButton *botao(QWidget *pPai, const QString &pNome, uint pGlifo)
{
    auto *b = new QToolButton(pPai);
    b->setObjectName(pNome);
    b->setFixedWidth(30);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(nx::widgets::IconFont::icon(pGlifo, pPai->palette().color(QPalette::ButtonText)));
    return b;
}

} // namespace

TMultiSelect::TMultiSelect(QWidget *AOwner) : nx::widgets::Panel(AOwner)
{
    resize(450, 25);
    setFrameShape(QFrame::NoFrame);
    auto *externo = new QHBoxLayout(this);
    externo->setContentsMargins(0, 0, 0, 0);
    FFundo = new nx::widgets::Panel(this);
    FFundo->setObjectName(QStringLiteral("FFundo"));
    FFundo->setFrameShape(QFrame::StyledPanel);
    externo->addWidget(FFundo);
    auto *linha = new QHBoxLayout(FFundo);
    linha->setContentsMargins(0, 1, 0, 1);
    linha->setSpacing(0);

    FEd_Pesquisa = new QLineEdit(FFundo);
    FEd_Pesquisa->setObjectName(QStringLiteral("FEd_Pesquisa"));
    FEd_Pesquisa->setFixedWidth(90);
    FEd_Pesquisa->setContentsMargins(2, 2, 2, 2);
    FEd_Pesquisa->installEventFilter(this);
    FScrollLeft = botao(FFundo, QStringLiteral("FScrollLeft"), 0xF104);
    FScrollBox = new QWidget(FFundo);
    FScrollBox->setObjectName(QStringLiteral("FScrollBox"));
    FScrollBox->setFixedHeight(21);
    FScrollBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FScrollRight = botao(FFundo, QStringLiteral("FScrollRight"), 0xF105);
    FButon = botao(FFundo, QStringLiteral("FButon"), 0xF002);
    FButon->setFocusPolicy(Qt::StrongFocus);
    linha->addWidget(FEd_Pesquisa);
    linha->addWidget(FScrollLeft);
    linha->addWidget(FScrollBox, 1);
    linha->addWidget(FScrollRight);
    linha->addWidget(FButon);

    connect(FScrollRight, &QToolButton::clicked, this, [this] { RolarDireita(); });
    connect(FScrollLeft, &QToolButton::clicked, this, [this] { RolarEsquerda(); });
    connect(FButon, &QToolButton::clicked, this, [this] {
        if (OnClickButton)
            OnClickButton(this);
    });
    OnEnable = [this](QObject *) { habilitarPartes(true); };
    OnDisable = [this](QObject *) { habilitarPartes(false); };
    setTabPrimario(tbBtn);
}

int TMultiSelect::alturaFaixa() const
{
    return FScrollBox->height();
}

QLabel *TMultiSelect::marca(QWidget *pChip, const QString &pTexto, int pLeft)
{
    const int h = alturaFaixa();
    auto *m = new QLabel(pTexto, pChip);
    m->setAlignment(Qt::AlignCenter);
    m->setFrameShape(QFrame::Box);
    m->setGeometry(pLeft, 1, h - 3, h - 4);
    m->setCursor(Qt::PointingHandCursor);
    m->installEventFilter(this);
    m->raise();
    return m;
}

void TMultiSelect::Add(const QString &Texto, const QVariant &Key)
{
    if (!FAddValorIgual && FListaKey.contains(Key))
        return;
    const int h = alturaFaixa();
    const int left = FChips.isEmpty() ? 0 : FChips.last()->x() + FChips.last()->width();
    auto *chip = new nx::widgets::Panel(FScrollBox);
    chip->setObjectName(QStringLiteral("Chip%1").arg(FChips.size()));
    chip->setColor(FLkpColor);
    chip->setFocusPolicy(Qt::NoFocus);
    chip->setEnabled(FScrollBox->isEnabled());
    const QString caption = QLatin1Char(' ') + Texto + QLatin1Char(' ');
    const int w = 6 * int(caption.size());
    auto *texto = new QLabel(caption, chip);
    texto->setObjectName(QStringLiteral("Texto"));
    texto->setGeometry(0, 0, w, h - 2);
    texto->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QLabel *fechar = marca(chip, QStringLiteral("X"), w + (FExibeSetLink ? h - 2 : 0));
    fechar->setObjectName(QStringLiteral("Fechar"));
    QFont negrito = fechar->font();
    negrito.setBold(true);
    fechar->setFont(negrito);
    if (FExibeSetLink) {
        QLabel *link = marca(chip, QString(), w);
        link->setObjectName(QStringLiteral("Link"));
        link->setPixmap(nx::widgets::IconFont::icon(0xF040, palette().color(QPalette::Text)).pixmap(h - 6, h - 6));
    }
    chip->setGeometry(left, 1, w + (FExibeSetLink ? 2 : 1) * (h - 2), h - 2);
    chip->show();
    FChips.append(chip);
    FScrollPosIni += chip->width();
    if (FScrollPosIni > FScrollBox->width())
        while (chip->x() + chip->width() > FScrollBox->width()) {
            const int antes = chip->x();
            RolarDireita();
            if (chip->x() == antes)
                break;
        }
    FListaLookup.append(Texto);
    FListaKey.append(Key);
}

void TMultiSelect::Remove(QObject *Sender)
{
    auto *chip = qobject_cast<nx::widgets::Panel *>(Sender ? Sender->parent() : nullptr);
    const int indice = FChips.indexOf(chip);
    if (indice < 0)
        return;
    for (int i = indice + 1; i < FChips.size(); ++i)
        FChips[i]->move(FChips[i]->x() - chip->width(), FChips[i]->y());
    FScrollPosIni -= chip->width();
    FChips.removeAt(indice);
    FListaKey.removeAt(indice);
    FListaLookup.removeAt(indice);
    chip->hide();
    chip->deleteLater();
    // Scrolled back until the first chip starts inside the strip.
    while (!FChips.isEmpty() && FChips.first()->x() < 0) {
        const int antes = FChips.first()->x();
        RolarEsquerda();
        if (FChips.first()->x() == antes)
            break;
    }
}

void TMultiSelect::Clear()
{
    for (nx::widgets::Panel *chip : std::as_const(FChips)) {
        chip->hide();
        chip->deleteLater();
    }
    FChips.clear();
    FListaKey.clear();
    FListaLookup.clear();
    FScrollPosIni = 0;
}

QVariant TMultiSelect::RetornaListaKeyItem(int pIndex) const
{
    if (pIndex < 0 || pIndex >= FListaKey.size())
        throw TExceptionValidacao(QStringLiteral("Índice fora da lista (%1)").arg(pIndex));
    return FListaKey.at(pIndex);
}

QString TMultiSelect::RetornaListaLookupItem(int pIndex) const
{
    if (pIndex < 0 || pIndex >= FListaLookup.size())
        throw TExceptionValidacao(QStringLiteral("Índice fora da lista (%1)").arg(pIndex));
    return FListaLookup.at(pIndex);
}

void TMultiSelect::RolarDireita()
{
    if (FChips.isEmpty())
        return;
    nx::widgets::Panel *ultimo = FChips.last();
    if (ultimo->x() + ultimo->width() <= FScrollBox->width())
        return;
    for (nx::widgets::Panel *c : std::as_const(FChips))
        c->move(c->x() - kPasso, c->y());
}

void TMultiSelect::RolarEsquerda()
{
    if (FChips.isEmpty() || FChips.first()->x() >= 0)
        return;
    const int passo = qMin(kPasso, -FChips.first()->x());
    for (nx::widgets::Panel *c : std::as_const(FChips))
        c->move(c->x() + passo, c->y());
}

void TMultiSelect::SetEditFocus()
{
    if (FEd_Pesquisa->isVisible())
        FEd_Pesquisa->setFocus();
}

void TMultiSelect::setButtonAlign(TAlinhamento pValue)
{
    FButtonAlign = pValue;
    auto *linha = static_cast<QHBoxLayout *>(FFundo->layout());
    linha->removeWidget(FButon);
    linha->insertWidget(pValue == alEsquerda ? 0 : linha->count(), FButon);
}

void TMultiSelect::setButtonTabStop(bool pValue)
{
    FButon->setFocusPolicy(pValue ? Qt::StrongFocus : Qt::NoFocus);
}

void TMultiSelect::setEditTabStop(bool pValue)
{
    FEd_Pesquisa->setFocusPolicy(pValue ? Qt::StrongFocus : Qt::ClickFocus);
}

void TMultiSelect::setTabPrimario(TTabOrdem pValue)
{
    FTabOrder = pValue;
    if (pValue == tbBtn)
        QWidget::setTabOrder(FButon, FEd_Pesquisa);
    else
        QWidget::setTabOrder(FEd_Pesquisa, FButon);
}

bool TMultiSelect::EditVisible() const
{
    return !FEd_Pesquisa->isHidden();
}

void TMultiSelect::setEditVisible(bool pValue)
{
    FEd_Pesquisa->setVisible(pValue);
}

void TMultiSelect::setEditColor(const QColor &pValue)
{
    QPalette p = FEd_Pesquisa->palette();
    p.setColor(QPalette::Base, pValue);
    FEd_Pesquisa->setPalette(p);
}

void TMultiSelect::setEditWidth(int pValue)
{
    FEd_Pesquisa->setFixedWidth(pValue);
}

QString TMultiSelect::EditText() const
{
    return FEd_Pesquisa->text();
}

void TMultiSelect::setEditText(const QString &pValue)
{
    FEd_Pesquisa->setText(pValue);
}

void TMultiSelect::setLkpColor(const QColor &pValue)
{
    FLkpColor = pValue;
    if (!FChips.isEmpty())
        FChips.last()->setColor(pValue);
}

void TMultiSelect::setBackGroundColor(const QColor &pValue)
{
    FScrollBox->setAutoFillBackground(true);
    QPalette p = FScrollBox->palette();
    p.setColor(QPalette::Window, pValue);
    FScrollBox->setPalette(p);
}

void TMultiSelect::setEnabled(bool pValue)
{
    FEnabled = pValue;
    if (pValue && OnEnable)
        OnEnable(this);
    else if (!pValue && OnDisable)
        OnDisable(this);
}

void TMultiSelect::habilitarPartes(bool pEnabled)
{
    for (QWidget *w : {static_cast<QWidget *>(FButon), static_cast<QWidget *>(FEd_Pesquisa),
                       static_cast<QWidget *>(FScrollBox), static_cast<QWidget *>(FScrollLeft),
                       static_cast<QWidget *>(FScrollRight)})
        w->setEnabled(pEnabled);
    for (nx::widgets::Panel *c : std::as_const(FChips))
        c->setEnabled(pEnabled);
}

bool TMultiSelect::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FEd_Pesquisa) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(event);
            int key = k->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && FEd_Pesquisa->text().trimmed().isEmpty()) {
                nx::widgets::focusNextControl(nx::widgets::formOf(this), this);
                return true;
            }
            if (edtOnKeyDown) {
                edtOnKeyDown(this, key, k->modifiers());
                if (key == 0)
                    return true;
            }
            if (edtOnKeyPress && !k->text().isEmpty()) {
                QChar c = k->text().at(0);
                edtOnKeyPress(this, c);
                if (c.isNull())
                    return true;
            }
            break;
        }
        case QEvent::FocusIn:
            if (edtOnEnter)
                edtOnEnter(this);
            break;
        case QEvent::FocusOut:
            if (edtOnExit)
                edtOnExit(this);
            break;
        default: break;
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease && FScrollBox->isEnabled()) {
        if (watched->objectName() == QLatin1String("Fechar")) {
            Remove(watched);
            return true;
        }
        if (watched->objectName() == QLatin1String("Link") && OnClickLinkButton) {
            OnClickLinkButton(watched);
            return true;
        }
    }
    return nx::widgets::Panel::eventFilter(watched, event);
}
