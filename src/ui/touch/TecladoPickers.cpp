#include "ui/touch/TecladoPickers.h"

#include "platform/db/DataSet.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBControls.h"
#include "ui/PF_Interface.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kIncluirNovo = QStringLiteral("INCLUIR NOVO [F5]") + QString(10, u' ');

QPushButton *BotaoPicker(QWidget *pai, const char *nome, const QString &texto, int w, int h)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setFixedSize(w, h);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

int Escala(int v)
{
    return int(v * TPF_Interface::GetSizeRatio());
}

// Writes the chosen option into a data-aware combo through its field.
void GravarNoCampo(nx::widgets::DBComboBox *combo, int pIndice, const QString &pTexto)
{
    nx::db::Field *campo = combo->Field();
    nx::db::DataSet *ds = combo->DataSource() ? combo->DataSource()->DataSet() : nullptr;
    if (!campo || !ds)
        return;
    if (ds->State() != nx::db::dsEdit && ds->State() != nx::db::dsInsert) {
        if (ds->IsEmpty())
            ds->Insert();
        else
            ds->Edit();
    }
    switch (nx::widgets::Tag(combo) & 0xFF) {
    case 1: campo->setAsString(pTexto); break;
    case 2: campo->setValue(pIndice); break;
    default: combo->setCurrentIndex(pIndice); break;
    }
    if (!campo->OnSetText)
        return;
    const QString texto = combo->currentText();
    try {
        campo->OnSetText(campo, texto);
        if (campo->Value().toInt() == -1)
            campo->OnSetText(campo, texto);
    } catch (const std::exception &) {
        campo->OnSetText(campo, combo->currentText());
    }
}

} // namespace

TfOtr_TecladoPicker::TfOtr_TecladoPicker(QWidget *AOwner, QWidget *pSender)
    : QWidget(AOwner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      FSender(pSender), FDono(AOwner)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (AOwner)
        AOwner->installEventFilter(this);
}

void TfOtr_TecladoPicker::HideForm()
{
    if (isVisible())
        close();
    QApplication::processEvents();
}

void TfOtr_TecladoPicker::showEvent(QShowEvent *event)
{
    for (QWidget *w : findChildren<QWidget *>())
        w->setFocusPolicy(Qt::NoFocus);
    QWidget::showEvent(event);
}

bool TfOtr_TecladoPicker::eventFilter(QObject *watched, QEvent *event)
{
    // The owner form's own hide handling runs on: the event is not taken.
    if (watched == FDono && event->type() == QEvent::Hide)
        HideForm();
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------

TfOtr_TecladoComboBox::TfOtr_TecladoComboBox(QWidget *AOwner, QWidget *pSender) : TfOtr_TecladoPicker(AOwner, pSender)
{
    setObjectName(QStringLiteral("fOtr_TecladoComboBox"));
    setWindowTitle(QStringLiteral("Selecione uma Opção"));
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    LstBox_Opcoes = new QListWidget(this);
    LstBox_Opcoes->setObjectName(QStringLiteral("LstBox_Opcoes"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(24);
    LstBox_Opcoes->setFont(f);
    RzPanel1 = new QWidget(this);
    RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
    RzPanel1->setFixedHeight(73);
    RzPanel1->setAutoFillBackground(true);
    Btn_Next = BotaoPicker(RzPanel1, "Btn_Next", QStringLiteral("→"), 89, 73);
    Btn_Fechar = BotaoPicker(RzPanel1, "Btn_Fechar", QStringLiteral("✕"), 89, 73);
    col->addWidget(LstBox_Opcoes, 1);
    col->addWidget(RzPanel1);
    if (auto *combo = qobject_cast<QComboBox *>(pSender))
        for (int i = 0; i < combo->count(); ++i)
            LstBox_Opcoes->addItem(combo->itemText(i));
    const int altura = Escala(29);
    for (int i = 0; i < LstBox_Opcoes->count(); ++i)
        LstBox_Opcoes->item(i)->setSizeHint(QSize(0, altura));
    resize(Escala(729), 297);
    Btn_Next->move(Escala(529), 0);
    Btn_Fechar->move(Escala(626), 0);
    connect(LstBox_Opcoes, &QListWidget::itemClicked, this, [this] { LstBox_OpcoesClick(); });
    connect(Btn_Fechar, &QPushButton::clicked, this, [this] { Btn_FecharClick(); });
    connect(Btn_Next, &QPushButton::clicked, this, [this] { Btn_NextClick(); });
}

void TfOtr_TecladoComboBox::LstBox_OpcoesClick()
{
    const int i = LstBox_Opcoes->currentRow();
    if (i < 0 || !FSender)
        return;
    const QString texto = LstBox_Opcoes->item(i)->text();
    if (auto *db = qobject_cast<nx::widgets::DBComboBox *>(FSender.data()))
        GravarNoCampo(db, i, texto);
    else if (auto *combo = qobject_cast<QComboBox *>(FSender.data()))
        combo->setCurrentIndex(i); // the combo's own change signals follow
    if (texto == kIncluirNovo)
        close();
}

void TfOtr_TecladoComboBox::Btn_FecharClick()
{
    close();
    QApplication::processEvents();
}

void TfOtr_TecladoComboBox::Btn_NextClick()
{
    close();
    QApplication::processEvents();
    if (QWidget *foco = QApplication::focusWidget()) {
        QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(foco, &baixo);
    }
}

// ---------------------------------------------------------------------------

TfOtr_TecladoCalendario::TfOtr_TecladoCalendario(QWidget *AOwner, QWidget *pSender)
    : TfOtr_TecladoPicker(AOwner, pSender)
{
    setObjectName(QStringLiteral("fOtr_TecladoCalendario"));
    setWindowTitle(QStringLiteral("Selecione uma Data:"));
    auto *linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *col = new QVBoxLayout(Panel1);
    col->setContentsMargins(0, 0, 0, 0);
    auto *cabecalho = new QHBoxLayout;
    Btn_AnoAnterior = BotaoPicker(Panel1, "Btn_AnoAnterior", QStringLiteral("<<"), 50, 45);
    Btn_MesAnterior = BotaoPicker(Panel1, "Btn_MesAnterior", QStringLiteral("<"), 50, 45);
    Pn_Data = new QLabel(QStringLiteral("Data"), Panel1);
    Pn_Data->setObjectName(QStringLiteral("Pn_Data"));
    Pn_Data->setAlignment(Qt::AlignCenter);
    Btn_MesProximo = BotaoPicker(Panel1, "Btn_MesProximo", QStringLiteral(">"), 50, 45);
    Btn_AnoProximo = BotaoPicker(Panel1, "Btn_AnoProximo", QStringLiteral(">>"), 50, 45);
    for (QWidget *w : {static_cast<QWidget *>(Btn_AnoAnterior), static_cast<QWidget *>(Btn_MesAnterior),
                       static_cast<QWidget *>(Pn_Data), static_cast<QWidget *>(Btn_MesProximo),
                       static_cast<QWidget *>(Btn_AnoProximo)})
        cabecalho->addWidget(w, w == Pn_Data ? 1 : 0);
    Cld_Data = new QCalendarWidget(Panel1);
    Cld_Data->setObjectName(QStringLiteral("Cld_Data"));
    Cld_Data->setNavigationBarVisible(false);
    Cld_Data->setSelectedDate(QDate::currentDate());
    col->addLayout(cabecalho);
    col->addWidget(Cld_Data, 1);
    Btn_Fechar = BotaoPicker(this, "Btn_Fechar", QStringLiteral("✕"), 89, 73);
    linha->addWidget(Panel1, 1);
    linha->addWidget(Btn_Fechar, 0, Qt::AlignTop);
    TPF_Interface::SetupInterface(this);
    resize(Escala(640), 252);
    Panel1->setFixedWidth(Escala(548));
    connect(Btn_AnoAnterior, &QPushButton::clicked, this, [this] { Mover(-12); });
    connect(Btn_AnoProximo, &QPushButton::clicked, this, [this] { Mover(12); });
    connect(Btn_MesAnterior, &QPushButton::clicked, this, [this] { Mover(-1); });
    connect(Btn_MesProximo, &QPushButton::clicked, this, [this] { Mover(1); });
    connect(Btn_Fechar, &QPushButton::clicked, this, [this] { Btn_FecharClick(); });
    connect(Cld_Data, &QCalendarWidget::clicked, this, [this](const QDate &d) { Cld_DataClick(d); });
    connect(Cld_Data, &QCalendarWidget::selectionChanged, this, [this] {
        const QDate d = Cld_Data->selectedDate();
        Pn_Data->setText(QLocale().standaloneMonthName(d.month()) + u'/' + QString::number(d.year()));
    });
}

void TfOtr_TecladoCalendario::Mover(int pMeses)
{
    const QDate d = Cld_Data->selectedDate().addMonths(pMeses);
    Cld_Data->setSelectedDate(d);
    Cld_Data->setCurrentPage(d.year(), d.month());
}

void TfOtr_TecladoCalendario::Cld_DataClick(const QDate &pData)
{
    if (auto *edit = qobject_cast<QLineEdit *>(FSender.data())) {
        edit->setText(pData.toString(QStringLiteral("dd/MM/yyyy")));
        if (auto *db = qobject_cast<nx::widgets::DBEdit *>(edit); db && db->Field() && db->Field()->OnSetText)
            db->Field()->OnSetText(db->Field(), edit->text());
    }
    close();
    QApplication::processEvents();
}
