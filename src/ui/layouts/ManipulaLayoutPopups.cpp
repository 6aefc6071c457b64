#include "ui/layouts/ManipulaLayoutPopups.h"

#include "platform/widgets/Control.h"
#include "platform/widgets/LinkLabel.h"
#include "ui/PF_Interface.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <QWindow>

TfOtr_ManipulaLayoutBotoes::TfOtr_ManipulaLayoutBotoes(QWidget *pOwner, bool pShowValorInicial)
    : nx::widgets::Form(pOwner), FShowValorInicial(pShowValorInicial)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setObjectName(QStringLiteral("fOtr_ManipulaLayoutBotoes"));
    setCaption(QStringLiteral("Edição"));
    setKeyPreview(true);
    auto *raiz = new QHBoxLayout(this);
    auto *fundo = new QWidget(this);
    fundo->setObjectName(QStringLiteral("Pnl_Fundo"));
    fundo->setFixedWidth(193);
    fundo->installEventFilter(this);
    auto *coluna = new QVBoxLayout(fundo);
    coluna->addWidget(new QLabel(QStringLiteral("Ordem"), fundo));
    Ed_TabOrder = new QLineEdit(fundo);
    Ed_TabOrder->setObjectName(QStringLiteral("Ed_TabOrder"));
    Ed_TabOrder->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), Ed_TabOrder));
    coluna->addWidget(Ed_TabOrder);
    Pnl_ValorPadrao = new QWidget(fundo);
    Pnl_ValorPadrao->setObjectName(QStringLiteral("Pnl_ValorPadrao"));
    auto *valor = new QVBoxLayout(Pnl_ValorPadrao);
    valor->setContentsMargins(0, 0, 0, 0);
    auto *linhaValor = new QHBoxLayout;
    linhaValor->addWidget(new QLabel(QStringLiteral("Valor Inicial"), Pnl_ValorPadrao));
    auto *info = new nx::widgets::LinkLabel(Pnl_ValorPadrao);
    info->setObjectName(QStringLiteral("cxLabel1"));
    info->setGlyph(0xF05A, 11);
    nx::widgets::setTag(info, -703);
    info->OnClick = [this](QObject *) { MostrarAjuda(true); };
    linhaValor->addWidget(info);
    valor->addLayout(linhaValor);
    Ed_ValorInicial = new QLineEdit(Pnl_ValorPadrao);
    Ed_ValorInicial->setObjectName(QStringLiteral("Ed_ValorInicial"));
    valor->addWidget(Ed_ValorInicial);
    Chk_Enabled = new QCheckBox(QStringLiteral("Habilitado"), Pnl_ValorPadrao);
    Chk_Enabled->setObjectName(QStringLiteral("Chk_Enabled"));
    valor->addWidget(Chk_Enabled);
    coluna->addWidget(Pnl_ValorPadrao);
    auto botao = [&](const char *pNome, const QString &pCaption) {
        auto *b = new QPushButton(pCaption, fundo);
        b->setObjectName(QLatin1String(pNome));
        b->setFixedWidth(180);
        nx::widgets::setTag(b, -701);
        coluna->addWidget(b);
        return b;
    };
    RzButton5 = botao("RzButton5", QStringLiteral("Lista de Removidos"));
    RzButton4 = botao("RzButton4", QStringLiteral("Restaurar Padrão"));
    RzButton1 = botao("RzButton1", QStringLiteral("Remover"));
    RzButton3 = botao("RzButton3", QStringLiteral("Gravar"));
    Btn_Cancelar = botao("Btn_Cancelar", QStringLiteral("Cancelar"));
    coluna->addStretch();
    raiz->addWidget(fundo);

    Pnl_ValorInicial = new QWidget(this);
    Pnl_ValorInicial->setObjectName(QStringLiteral("Pnl_ValorInicial"));
    auto *ajuda = new QVBoxLayout(Pnl_ValorInicial);
    for (const char *linha :
         {"Valor Inicial", "Funcionalidades:", "[DATA] - Retorna a data atual. Ex: [DATA] - 30",
          "[EMPRESA] - Retorna a empresa padrão", "[USUARIO] - Retorna o usuário logado",
          "[VENDEDOR] - Retorna o vendedor logado", "[CLIENTE] - Retorna o cliente consumidor",
          "MultiSelect - Valores separados por vírgula.\nCombobox - Índice do registro (Inicia com 0).\nCheckBox - 0 "
          "ou 1 (inativo / ativo).\nRadioButton - 0 ou 1 (inativo / ativo).\nCheckGroup - Valores dos índices "
          "ativos\nseparados por vírgula.\nRadioGroup - Valor do índice ativo!"})
        ajuda->addWidget(new QLabel(QString::fromUtf8(linha), Pnl_ValorInicial));
    auto *fecharAjuda = new nx::widgets::LinkLabel(Pnl_ValorInicial);
    fecharAjuda->setObjectName(QStringLiteral("cxLabel2"));
    fecharAjuda->setText(QStringLiteral("X"));
    fecharAjuda->OnClick = [this](QObject *) { MostrarAjuda(false); };
    ajuda->addWidget(fecharAjuda, 0, Qt::AlignRight);
    raiz->addWidget(Pnl_ValorInicial);

    Pnl_ValorPadrao->setVisible(pShowValorInicial);
    MostrarAjuda(false);

    connect(Ed_TabOrder, &QLineEdit::editingFinished, this, [this] { disparar(onExitTabOrder, this); });
    connect(Ed_ValorInicial, &QLineEdit::editingFinished, this, [this] { disparar(onExitValorInicial, this); });
    connect(Chk_Enabled, &QCheckBox::clicked, this, [this] { disparar(onEnabled, Chk_Enabled); });
    connect(RzButton1, &QPushButton::clicked, this, [this] { disparar(onRemover, this); });
    connect(Btn_Cancelar, &QPushButton::clicked, this, [this] { disparar(onCancelar, this); });
    connect(RzButton3, &QPushButton::clicked, this, [this] { disparar(onGravar, this); });
    connect(RzButton4, &QPushButton::clicked, this, [this] { disparar(onRestaura, this); });
    connect(RzButton5, &QPushButton::clicked, this, [this] { disparar(onListaRemove, this); });
    OnKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Escape) {
            key = 0;
            Btn_Cancelar->click();
        }
    };
    OnShow = [this](QObject *) { TPF_Interface::SetupInterface(this); };
}

void TfOtr_ManipulaLayoutBotoes::MostrarAjuda(bool pMostrar)
{
    Pnl_ValorInicial->setVisible(pMostrar);
    setFixedSize(pMostrar ? 442 : 197, FShowValorInicial ? 286 : 222);
}

void TfOtr_ManipulaLayoutBotoes::disparar(const TNotifyEvent &pEvento, QObject *pSender)
{
    if (pEvento)
        pEvento(pSender);
}

void TfOtr_ManipulaLayoutBotoes::SetComponentName(const QString &pName)
{
    setCaption(pName.isEmpty() ? QStringLiteral("Edição") : QStringLiteral("Edição - ") + pName);
}

void TfOtr_ManipulaLayoutBotoes::setTabOrder(int pOrd)
{
    Ed_TabOrder->setText(QString::number(pOrd));
}

int TfOtr_ManipulaLayoutBotoes::getTabOrder() const
{
    bool ok = false;
    const int valor = Ed_TabOrder->text().toInt(&ok);
    if (!ok)
        throw nx::Exception(QStringLiteral("'%1' is not a valid integer value").arg(Ed_TabOrder->text()));
    return valor;
}

void TfOtr_ManipulaLayoutBotoes::setValorInicial(const QString &pValue)
{
    Ed_ValorInicial->setText(pValue);
}

QString TfOtr_ManipulaLayoutBotoes::getValorInicial() const
{
    return Ed_ValorInicial->text();
}

void TfOtr_ManipulaLayoutBotoes::setChecked(bool pValue)
{
    Chk_Enabled->setChecked(pValue);
}

// Leaving the window for the form keeps what was typed in the two fields.
void TfOtr_ManipulaLayoutBotoes::changeEvent(QEvent *event)
{
    nx::widgets::Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) {
        disparar(onExitTabOrder, this);
        disparar(onExitValorInicial, this);
    }
}

// The window has no caption bar of its own to drag: its left column moves it.
bool TfOtr_ManipulaLayoutBotoes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        if (QWindow *w = windowHandle())
            w->startSystemMove();
    return nx::widgets::Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------- removed controls

TfOtr_ManipulaLayoutRemovidos::TfOtr_ManipulaLayoutRemovidos(QWidget *pOwner) : nx::widgets::Form(pOwner)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setObjectName(QStringLiteral("fOtr_ManipulaLayoutRemovidos"));
    setCaption(QStringLiteral("Itens Removidos - [Esc] Para Sair"));
    setKeyPreview(true);
    resize(451, 417);
    auto *raiz = new QVBoxLayout(this);
    Pnl_Geral = new QWidget(this);
    Pnl_Geral->setObjectName(QStringLiteral("Pnl_Geral"));
    auto *linhas = new QVBoxLayout(Pnl_Geral);
    linhas->addStretch();
    raiz->addWidget(Pnl_Geral, 1);
    Btn_Fechar = new QPushButton(QStringLiteral("Fechar"), this);
    Btn_Fechar->setObjectName(QStringLiteral("Btn_Fechar"));
    auto *rodape = new QHBoxLayout;
    rodape->setContentsMargins(150, 10, 150, 10);
    rodape->addWidget(Btn_Fechar);
    raiz->addLayout(rodape);
    connect(Btn_Fechar, &QPushButton::clicked, this, [this] { close(); });
    OnKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Escape) {
            key = 0;
            Btn_Fechar->click();
        }
    };
    OnShow = [this](QObject *) { TPF_Interface::SetupInterface(this); };
}

QString TfOtr_ManipulaLayoutRemovidos::TextoDoItem(QWidget *pComponente)
{
    if (auto *link = qobject_cast<nx::widgets::LinkLabel *>(pComponente))
        return link->text();
    if (auto *rotulo = qobject_cast<QLabel *>(pComponente))
        return rotulo->text().trimmed().isEmpty() ? rotulo->objectName() : rotulo->text();
    if (auto *botao = qobject_cast<QPushButton *>(pComponente))
        return botao->text();
    return pComponente->objectName();
}

QString TfOtr_ManipulaLayoutRemovidos::TipoDoItem(QWidget *pComponente)
{
    return qobject_cast<QLabel *>(pComponente) ? QStringLiteral("Texto") : QStringLiteral("Campo");
}

void TfOtr_ManipulaLayoutRemovidos::setListaComponentes(const QList<QWidget *> &pLista)
{
    FListaComponentes.clear();
    for (QWidget *w : pLista)
        FListaComponentes.append(w);
    for (QWidget *antiga : Pnl_Geral->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        antiga->hide();
    auto *linhas = static_cast<QVBoxLayout *>(Pnl_Geral->layout());
    for (int i = 0; i < FListaComponentes.size(); ++i) {
        QWidget *componente = FListaComponentes.at(i);
        if (!componente)
            continue;
        auto *linha = new QWidget(Pnl_Geral);
        linha->setFixedHeight(33);
        auto *h = new QHBoxLayout(linha);
        h->setContentsMargins(5, 0, 5, 0);
        auto *nome = new QLabel(TextoDoItem(componente), linha);
        nome->setObjectName(QStringLiteral("Nome"));
        nome->setFixedWidth(200);
        auto *tipo = new QLabel(TipoDoItem(componente), linha);
        tipo->setObjectName(QStringLiteral("Tipo"));
        tipo->setFixedWidth(100);
        QFont negrito = tipo->font();
        negrito.setBold(true);
        tipo->setFont(negrito);
        auto *exibir = new QPushButton(QStringLiteral("Exibir"), linha);
        exibir->setObjectName(QStringLiteral("Exibir"));
        exibir->setToolTip(QString::number(i));
        h->addWidget(nome);
        h->addWidget(tipo);
        h->addWidget(exibir, 1);
        linhas->insertWidget(linhas->count() - 1, linha);
        connect(exibir, &QPushButton::clicked, this, [this, exibir, linha] {
            setUpdatesEnabled(false);
            const int indice = exibir->toolTip().toInt();
            if (Exibir && indice >= 0 && indice < FListaComponentes.size() && FListaComponentes.at(indice)) {
                Exibir(FListaComponentes.at(indice));
                linha->hide();
            }
            setUpdatesEnabled(true);
        });
    }
}
