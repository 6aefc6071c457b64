#include "ui/dialogs/fOtr_ConsultaTipo.h"

#include "common/DadosGerais.h"
#include "config/SysCfgGlobals.h"
#include "ui/dialogs/FamiliaVisual.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

QPointer<TfOtr_ConsultaTipo> g_consultaTipo;
QPointer<TfOtr_ConsultaTipoFMX> g_consultaTipoFMX;

// Theme colours are stored with red in the low byte.
QColor CorDoTema(int rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

QFont FonteSegoe(int pixelSize, bool semiBold)
{
    QFont f(QStringLiteral("Segoe UI"));
    if (pixelSize > 0)
        f.setPixelSize(pixelSize);
    if (semiBold)
        f.setWeight(QFont::DemiBold);
    return f;
}

bool EhEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The row a keypad digit picks (0 to 8), −1 for any other key. The digits
// of the main keyboard do not count.
int LinhaDoTecladoNumerico(int key, Qt::KeyboardModifiers shift)
{
    if (!(shift & Qt::KeypadModifier) || key < Qt::Key_1 || key > Qt::Key_9)
        return -1;
    return key - Qt::Key_1;
}

// The keys both forms share. pSelecionar moves the selection; pFechar ends
// the dialog (true: OK). True when the key was handled.
bool TeclasComuns(int key, Qt::KeyboardModifiers shift, int linhas, int atual,
                  const std::function<void(int)> &pSelecionar, const std::function<void(bool)> &pFechar)
{
    if (TFamiliaVisual::SistemaTouch()) {
        switch (key) {
        case Qt::Key_Down:
            if (atual + 1 < linhas)
                pSelecionar(atual + 1);
            return true;
        case Qt::Key_Up:
            if (linhas > 1 && atual > 0)
                pSelecionar(atual - 1);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            return true;
        default:
            break;
        }
    }
    // Esc is left to the dialog base, which closes without a choice.
    if (EhEnter(key)) {
        pFechar(true);
        return true;
    }
    // Keypad digits pick a row of a short list; in longer lists they do
    // nothing (the list would take them as paging keys).
    const int linha = LinhaDoTecladoNumerico(key, shift);
    if (linha < 0)
        return false;
    if (linhas <= 9 && linha < linhas) {
        pSelecionar(linha);
        pFechar(true);
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------

TfOtr_ConsultaTipo::TfOtr_ConsultaTipo(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fOtr_ConsultaTipo"));
    setWindowTitle(QStringLiteral("Consulta"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The dialog sizes itself from its rows, even below the list's hint.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    ListBox_Principal = new QListWidget(this);
    ListBox_Principal->setObjectName(QStringLiteral("ListBox_Principal"));
    ListBox_Principal->setFont(FonteSegoe(0, false));
    ListBox_Principal->setUniformItemSizes(true);
    FDelegate = new TConsultaTipoDelegate(ListBox_Principal);
    ListBox_Principal->setItemDelegate(FDelegate);
    ListBox_Principal->installEventFilter(this);
    layout->addWidget(ListBox_Principal);
    connect(ListBox_Principal, &QListWidget::itemClicked, this, [this] { ListBox_PrincipalClick(); });
    connect(ListBox_Principal, &QListWidget::itemDoubleClicked, this, [this] { ListBox_PrincipalDblClick(); });
    g_consultaTipo = this;
}

TfOtr_ConsultaTipo::~TfOtr_ConsultaTipo() = default;

TfOtr_ConsultaTipo *TfOtr_ConsultaTipo::Instance()
{
    return g_consultaTipo.data();
}

QStringList TfOtr_ConsultaTipo::Linhas() const
{
    QStringList linhas;
    for (int i = 0; i < ListBox_Principal->count(); ++i)
        linhas << ListBox_Principal->item(i)->text();
    return linhas;
}

bool TfOtr_ConsultaTipo::UsaTwinTouch() const
{
    // The session flag first: the configuration is read only on terminals
    // that run the new touch interface.
    if (!TFamiliaVisual::SistemaTouchNew())
        return false;
    return GSysCfg()->Empresa(DadosGerais->EmpresaID())->LayoutPDV == TML_PDV_NewTouch;
}

int TfOtr_ConsultaTipo::Execute(int pWidth)
{
    if (UsaTwinTouch()) {
        auto twin = std::make_unique<TfOtr_ConsultaTipoFMX>();
        twin->setWindowTitle(windowTitle());
        twin->AssignItems(Linhas());
        return twin->Execute(540);
    }

    const int linhas = ListBox_Principal->count();
    // The window is rows x 22 plus its title bar high: the client area holds
    // the rows, at most 600 pixels (the touch family has no cap).
    int alturaCliente = std::min(linhas * 22, 600);
    int tamanhoFonte = 10;
    FDelegate->AlturaItem = 20;
    if (TFamiliaVisual::SistemaTouch()) {
        alturaCliente = linhas * 42;
        tamanhoFonte = 20;
        FDelegate->AlturaItem = 40;
    }
    QFont f = ListBox_Principal->font();
    f.setPointSize(tamanhoFonte);
    ListBox_Principal->setFont(f);
    resize(pWidth, alturaCliente);
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());

    ListBox_Principal->setCurrentRow(0);
    for (int i = 0; i < linhas; ++i) {
        QListWidgetItem *item = ListBox_Principal->item(i);
        item->setText(QStringLiteral("%1- %2").arg(i + 1).arg(item->text()));
    }
    if (ShowModal() == QDialog::Rejected)
        return -1;
    return ListBox_Principal->currentRow();
}

void TfOtr_ConsultaTipo::FormShow(QObject *Sender)
{
    raise();
    activateWindow();
    ListBox_Principal->setFocus();
    TModal::FormShow(Sender);
}

bool TfOtr_ConsultaTipo::ListBox_PrincipalKeyDown(int pKey, Qt::KeyboardModifiers pShift)
{
    return TeclasComuns(
        pKey, pShift, ListBox_Principal->count(), ListBox_Principal->currentRow(),
        [this](int linha) { ListBox_Principal->setCurrentRow(linha); },
        [this](bool ok) { ok ? accept() : reject(); });
}

void TfOtr_ConsultaTipo::ListBox_PrincipalClick()
{
    if (TFamiliaVisual::SistemaTouch())
        accept();
}

void TfOtr_ConsultaTipo::ListBox_PrincipalDblClick()
{
    accept();
}

bool TfOtr_ConsultaTipo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListBox_Principal && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (ListBox_PrincipalKeyDown(k->key(), k->modifiers()))
            return true;
    }
    return TModal::eventFilter(watched, event);
}

void TfOtr_ConsultaTipo::keyPressEvent(QKeyEvent *event)
{
    if (ListBox_PrincipalKeyDown(event->key(), event->modifiers()))
        return;
    TModal::keyPressEvent(event);
}

// ---------------------------------------------------------------------------

void TConsultaTipoDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    const auto *lista = qobject_cast<const QWidget *>(parent());
    const bool selecionada = option.state & QStyle::State_Selected;
    QColor fundo, texto;
    QFont fonte = option.font;
    fonte.setFamily(QStringLiteral("Segoe UI"));
    if (selecionada) {
        if (lista && lista->hasFocus()) {
            const TCoresSistema cores = TFamiliaVisual::CoresSistema();
            fundo = CorDoTema(cores.Tipo == TSysTheme_Dashboard2 ? cores.CorTitulo : cores.CorDestaque);
            texto = QColor(0xFF, 0xFF, 0xFF);
        } else {
            fundo = QColor(0xE6, 0xE6, 0xE6);
            texto = Qt::black;
        }
        fonte.setWeight(QFont::DemiBold);
    } else {
        fundo = option.palette.color(QPalette::Base);
        texto = option.palette.color(QPalette::Text);
    }
    painter->save();
    painter->fillRect(option.rect, fundo);
    painter->setPen(texto);
    painter->setFont(fonte);
    const QRect area = option.rect.adjusted(6, 0, -6, 0);
    const QString linha = QFontMetrics(fonte).elidedText(index.data().toString(), Qt::ElideRight, area.width());
    painter->drawText(area, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, linha);
    painter->restore();
}

QSize TConsultaTipoDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), AlturaItem};
}

// ---------------------------------------------------------------------------

void TConsultaTipoFMXAdapter::SetSelectedIndex(int AIndex)
{
    FSelectedIndex = AIndex;
    if (auto *lista = qobject_cast<QAbstractItemView *>(parent()))
        lista->viewport()->update();
}

QSize TConsultaTipoFMXAdapter::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), AlturaLinha};
}

void TConsultaTipoFMXAdapter::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const TCoresSistema cores = TFamiliaVisual::CoresSistema();
    const QColor frente = Qt::white;
    const QColor borda = QColor(0xC8, 0xC8, 0xC8).lighter(150);
    const QColor fundo = CorDoTema(cores.CorFundo);
    const QColor fonte = CorDoTema(cores.CorFont);
    const QColor fonteTitulo = cores.CorFontTitulo ? CorDoTema(cores.CorFontTitulo) : QColor(Qt::white);
    const QColor selecao = cores.CorTitulo ? CorDoTema(cores.CorTitulo) : CorDoTema(cores.CorFontLabelDestaque);
    const bool selecionada = index.row() == FSelectedIndex;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF linha = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath cartao;
    cartao.addRoundedRect(linha, 6, 6);
    painter->fillPath(cartao, frente);
    painter->setPen(QPen(selecionada ? selecao : borda, 1));
    painter->drawPath(cartao);

    const QRectF badge(option.rect.left() + 16, option.rect.top() + 15, 36, 36);
    QPainterPath caminhoBadge;
    caminhoBadge.addRoundedRect(badge, 6, 6);
    painter->fillPath(caminhoBadge, selecionada ? selecao : fundo);
    painter->setFont(FonteSegoe(16, true));
    painter->setPen(selecionada ? fonteTitulo : fonte);
    painter->drawText(badge, Qt::AlignCenter, QString::number(index.row() + 1));

    const QRect texto(option.rect.left() + 68, option.rect.top(), option.rect.width() - 116, AlturaLinha);
    painter->setPen(fonte);
    const QString t = QFontMetrics(painter->font()).elidedText(index.data().toString(), Qt::ElideRight, texto.width());
    painter->drawText(texto, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, t);

    painter->setFont(FonteSegoe(18, false));
    const QRect marca(option.rect.right() - 32, option.rect.top(), 32, AlturaLinha);
    painter->drawText(marca, Qt::AlignCenter, QStringLiteral(">"));
    painter->restore();
}

// ---------------------------------------------------------------------------

TfOtr_ConsultaTipoFMX::TfOtr_ConsultaTipoFMX(QWidget *pOwner) : TModalEscurecer(pOwner)
{
    setObjectName(QStringLiteral("fOtr_ConsultaTipoFMX"));
    setWindowTitle(QStringLiteral("Mensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    auto *fundo = new QVBoxLayout(this);
    fundo->setContentsMargins(0, 0, 0, 0);
    Ll_Content = new QWidget(this);
    Ll_Content->setObjectName(QStringLiteral("Ll_Content"));
    Ll_Content->setAutoFillBackground(true);
    fundo->addWidget(Ll_Content, 0, Qt::AlignCenter);

    auto *coluna = new QVBoxLayout(Ll_Content);
    auto *titulo = new QWidget(Ll_Content);
    titulo->setObjectName(QStringLiteral("Ll_Titulo"));
    auto *linhaTitulo = new QVBoxLayout(titulo);
    TxtVw_Titulo = new QLabel(titulo);
    TxtVw_Titulo->setObjectName(QStringLiteral("TxtVw_Titulo"));
    TxtVw_Titulo->setFont(FonteSegoe(0, true));
    TxtVw_Rodape = new QLabel(QStringLiteral("Toque na opcao ou digite o numero"), titulo);
    TxtVw_Rodape->setObjectName(QStringLiteral("TxtVw_Rodape"));
    linhaTitulo->addWidget(TxtVw_Titulo);
    linhaTitulo->addWidget(TxtVw_Rodape);
    coluna->addWidget(titulo);

    ListBox_Principal = new QListWidget(Ll_Content);
    ListBox_Principal->setObjectName(QStringLiteral("ListBox_Principal"));
    ListBox_Principal->setSelectionMode(QAbstractItemView::NoSelection);
    ListBox_Principal->setSpacing(2);
    FAdapter = new TConsultaTipoFMXAdapter(ListBox_Principal);
    ListBox_Principal->setItemDelegate(FAdapter);
    ListBox_Principal->installEventFilter(this);
    coluna->addWidget(ListBox_Principal);

    Btn_Cancelar = new QPushButton(QStringLiteral("Cancelar"), Ll_Content);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->setAutoDefault(false);
    coluna->addWidget(Btn_Cancelar, 0, Qt::AlignRight);

    connect(Btn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox_Principal, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { ListBox_PrincipalItemClick(item); });
    connect(ListBox_Principal, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        SetItemIndex(ListBox_Principal->row(item));
        accept();
    });
    g_consultaTipoFMX = this;
}

TfOtr_ConsultaTipoFMX::~TfOtr_ConsultaTipoFMX() = default;

TfOtr_ConsultaTipoFMX *TfOtr_ConsultaTipoFMX::Instance()
{
    return g_consultaTipoFMX.data();
}

void TfOtr_ConsultaTipoFMX::AssignItems(const QStringList &pItems)
{
    FItems = pItems;
    ListBox_Principal->clear();
    ListBox_Principal->addItems(FItems);
}

void TfOtr_ConsultaTipoFMX::SetItemIndex(int pIndex)
{
    FItemIndex = (pIndex < 0 || pIndex >= FItems.size()) ? -1 : pIndex;
    FAdapter->SetSelectedIndex(FItemIndex);
    if (FItemIndex == 0)
        ListBox_Principal->scrollToTop();
    else if (FItemIndex > 0)
        ListBox_Principal->scrollToItem(ListBox_Principal->item(FItemIndex));
}

int TfOtr_ConsultaTipoFMX::Execute(int pWidth)
{
    Ll_Content->setFixedWidth(std::max(pWidth, 480));
    const QScreen *tela = QGuiApplication::primaryScreen();
    int maximo = tela ? tela->availableGeometry().height() - 40 : 0;
    if (maximo <= 0 && tela)
        maximo = tela->geometry().height();
    int altura = int(FItems.size()) * TConsultaTipoFMXAdapter::AlturaLinha + 180;
    if (maximo > 0)
        altura = std::min(altura, maximo);
    ListBox_Principal->setFixedHeight(altura);
    ListBox_Principal->setVisible(true);

    SetItemIndex(0);
    TxtVw_Titulo->setText(windowTitle());
    SetItemIndex(FItemIndex);
    if (tela)
        setGeometry(tela->availableGeometry());

    setResult(0);
    if (ShowModal() == QDialog::Rejected)
        return -1;
    return FItemIndex;
}

void TfOtr_ConsultaTipoFMX::FormShow(QObject *Sender)
{
    ListBox_Principal->setFocus();
    TModalEscurecer::FormShow(Sender);
}

bool TfOtr_ConsultaTipoFMX::ListBox_PrincipalKeyDown(int pKey, Qt::KeyboardModifiers pShift)
{
    return TeclasComuns(
        pKey, pShift, int(FItems.size()), FItemIndex, [this](int linha) { SetItemIndex(linha); },
        [this](bool ok) { ok ? accept() : reject(); });
}

void TfOtr_ConsultaTipoFMX::ListBox_PrincipalItemClick(QListWidgetItem *pItem)
{
    SetItemIndex(ListBox_Principal->row(pItem));
    if (TFamiliaVisual::SistemaTouch())
        accept();
}

bool TfOtr_ConsultaTipoFMX::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListBox_Principal && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (ListBox_PrincipalKeyDown(k->key(), k->modifiers()))
            return true;
    }
    return TModalEscurecer::eventFilter(watched, event);
}

void TfOtr_ConsultaTipoFMX::keyPressEvent(QKeyEvent *event)
{
    if (ListBox_PrincipalKeyDown(event->key(), event->modifiers()))
        return;
    TModalEscurecer::keyPressEvent(event);
}
