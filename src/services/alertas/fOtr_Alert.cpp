#include "services/alertas/fOtr_Alert.h"

#include "common/Exceptions.h"
#include "platform/widgets/Control.h"
#include "services/alertas/Otr_GlobalAlert.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "util/PF_Geral.h"
#include "util/PF_Imagem.h"
#include "util/PF_Sistema.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kDeletar = QStringLiteral("DELETAR");

QColor corNotificacao(int pClarear = 0)
{
    const TColor base = CoresSistemaAtual.CorNotificacao;
    return nx::widgets::toQColor(pClarear > 0 ? TPF_Geral::ClareiaCor(base, float(pClarear)) : base);
}

QString estilo(const QColor &pFundo)
{
    return QStringLiteral("background-color: %1; color: white; font-family: 'Segoe UI';").arg(pFundo.name());
}

QRect areaTrabalho()
{
    QWidget *principal = QApplication::activeWindow();
    QScreen *tela = principal ? principal->screen() : QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry() : QRect(0, 0, 1280, 800);
}

// Opens, closes or silences its alert: clicks on the panel and its labels
// open it; the header's pictures close or silence it.
class TPainelAlerta : public QFrame {
public:
    TPainelAlerta(TOtr_GlobalAlert *pServico, const TAlert &pAlert, bool pCentral, QWidget *pPai)
        : QFrame(pPai), FServico(pServico), FId(pAlert.ID)
    {
        setObjectName(QStringLiteral("Pnl_Alerta%1").arg(pAlert.ID));
        setProperty("tag", pAlert.ID);
        setAutoFillBackground(true);
        if (pCentral)
            setStyleSheet(estilo(corNotificacao(10)));
        auto *v = new QVBoxLayout(this);
        v->setContentsMargins(pCentral ? 10 : 4, pCentral ? 5 : 4, pCentral ? 10 : 4, pCentral ? 5 : 4);

        auto *cabecalho = new QHBoxLayout;
        const TAlertTipoInfo &info = TAlertTipos::Info(pAlert.FTipo);
        auto *titulo = new QLabel(pAlert.FTitulo.isEmpty() ? info.Titulo : pAlert.FTitulo, this);
        titulo->setObjectName(QStringLiteral("Lbl_Assunto"));
        QFont f(QStringLiteral("Segoe UI"), 12, QFont::Bold);
        titulo->setFont(f);
        cabecalho->addWidget(titulo, 1);
        auto *silenciar = new QToolButton(this);
        silenciar->setObjectName(QStringLiteral("Img_Silenciar"));
        silenciar->setText(QStringLiteral("🔕"));
        silenciar->setFixedWidth(18);
        silenciar->setAutoRaise(true);
        auto *fechar = new QToolButton(this);
        fechar->setObjectName(QStringLiteral("Img_Close"));
        fechar->setText(QStringLiteral("✕"));
        fechar->setFixedWidth(18);
        fechar->setAutoRaise(true);
        cabecalho->addWidget(silenciar);
        cabecalho->addWidget(fechar);
        v->addLayout(cabecalho);

        auto *corpo = new QHBoxLayout;
        auto *icone = new QLabel(this);
        icone->setObjectName(QStringLiteral("Img_Icone"));
        icone->setFixedWidth(pCentral && info.Icone ? 30 : 0);
        icone->setVisible(pCentral && info.Icone);
        corpo->addWidget(icone);
        auto *mensagem = new QLabel(pAlert.FMensagem.trimmed(), this);
        mensagem->setObjectName(QStringLiteral("Lbl_Mensagem"));
        mensagem->setWordWrap(true);
        mensagem->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        if (pCentral)
            mensagem->setFixedWidth(330 - icone->width());
        corpo->addWidget(mensagem, 1);
        v->addLayout(corpo);

        auto *rodape = new QHBoxLayout;
        auto *data = new QLabel(pAlert.FData.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("   "), this);
        data->setObjectName(QStringLiteral("Lbl_Data"));
        data->setFont(QFont(QStringLiteral("Segoe UI"), 8));
        data->setStyleSheet(QStringLiteral("color: %1;")
                                .arg(nx::widgets::toQColor(TPF_Geral::EscureceCor(CoresSistemaAtual.CorNotificacao, 20))
                                         .name()));
        rodape->addWidget(data);
        if (pAlert.FEmpresa > 0) {
            auto *empresa = new QLabel(QStringLiteral("Empresa: %1").arg(pAlert.FEmpresa), this);
            empresa->setObjectName(QStringLiteral("Lbl_Empresa"));
            empresa->setFont(data->font());
            rodape->addWidget(empresa);
        }
        rodape->addStretch();
        v->addLayout(rodape);

        for (QLabel *l : {titulo, mensagem, data})
            l->installEventFilter(this);
        QObject::connect(fechar, &QToolButton::clicked, this, [this] { protegido([this] { FServico->FecharAlerta(FId); }); });
        QObject::connect(silenciar, &QToolButton::clicked, this,
                         [this] { protegido([this] { FServico->Silenciar(FId); }); });
    }

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton)
            abrir();
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            abrir();
            return true;
        }
        return false;
    }
    void contextMenuEvent(QContextMenuEvent *e) override
    {
        QMenu menu(this);
        QAction *a = menu.addAction(QStringLiteral("Nunca mais alertar!"));
        if (menu.exec(e->globalPos()) == a)
            protegido([this] { FServico->Silenciar(FId); });
    }

private:
    void abrir()
    {
        const int id = FId;
        TOtr_GlobalAlert *s = FServico;
        // The panel may go away while the alert opens.
        QTimer::singleShot(0, s, [s, id] { protegido([s, id] { s->AbrirAlerta(id); }); });
    }
    template <class F>
    static void protegido(F pAcao)
    {
        try {
            pAcao();
        } catch (const std::exception &e) {
            TPF_Mensagem::Aviso(QString::fromUtf8(e.what()));
        }
    }

    TOtr_GlobalAlert *FServico;
    int FId;
};

QLabel *link(const QString &pNome, const QString &pTexto, QWidget *pPai)
{
    auto *l = new QLabel(QStringLiteral("<a href=\"#\" style=\"color:white\">%1</a>").arg(pTexto.toHtmlEscaped()), pPai);
    l->setObjectName(pNome);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    return l;
}

} // namespace

// ---- popup

TfOtr_AlertPopup::TfOtr_AlertPopup(TOtr_GlobalAlert *pServico, const TAlert &pAlert)
    : TAlertCommon(nullptr), FServico(pServico)
{
    setObjectName(QStringLiteral("fOtr_AlertPopup"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setModal(false);
    FRemoverLista = true;
    FPosition = FServico->GetFreePosition();
    FServico->OcuparPosicao(FPosition);
    const QRect area = areaTrabalho();
    setGeometry(area.left() + area.width() - Largura, Topo(area, FPosition), Largura, Altura);
    setStyleSheet(estilo(corNotificacao()));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setWidgetResizable(true);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setWidget(new TPainelAlerta(pServico, pAlert, false, ScrollBox));
    v->addWidget(ScrollBox);
    FCloseTimer = new QTimer(this);
    FCloseTimer->setSingleShot(true);
    FCloseTimer->setInterval(TempoMs);
    connect(FCloseTimer, &QTimer::timeout, this, [this] { OnCloseTime(); });
    FCloseTimer->start();
    show();
    raise();
    Animation(false);
}

TfOtr_AlertPopup::~TfOtr_AlertPopup()
{
    if (FRemoverLista && FPosition > 0 && TOtr_GlobalAlert::isEnabled())
        FServico->LiberarPosicao(FPosition);
}

int TfOtr_AlertPopup::Topo(const QRect &pAreaTrabalho, int pPosicao)
{
    return pAreaTrabalho.height() + pAreaTrabalho.top() - pPosicao * (Altura + 5) + 5;
}

void TfOtr_AlertPopup::OnCloseTime()
{
    FRemoverLista = isVisible();
    Animation(true);
}

void TfOtr_AlertPopup::SetInvisible()
{
    hide();
    if (FRemoverLista && FPosition > 0) {
        FServico->LiberarPosicao(FPosition);
        FPosition = 0;
    }
}

// ---- centre window

TfOtr_AlertCentral::TfOtr_AlertCentral(TOtr_GlobalAlert *pServico) : TAlertCommon(nullptr), FServico(pServico)
{
    setObjectName(QStringLiteral("fOtr_AlertCentral"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setModal(false);
    FCentral = true;
    auto *v = new QVBoxLayout(this);
    Lbl_Titulo = new QLabel(QStringLiteral("CENTRAL DE NOTIFICAÇÕES"), this);
    Lbl_Titulo->setObjectName(QStringLiteral("Lbl_Titulo"));
    Lbl_Titulo->setFont(QFont(QStringLiteral("Segoe UI"), 12, QFont::Bold));
    v->addWidget(Lbl_Titulo);
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setWidgetResizable(true);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    auto *conteudo = new QWidget(ScrollBox);
    FLista = new QVBoxLayout(conteudo);
    Lbl_SemNotificacao = new QLabel(QStringLiteral("Não há novas notificações"), conteudo);
    Lbl_SemNotificacao->setObjectName(QStringLiteral("Lbl_SemNotificacao"));
    FLista->addWidget(Lbl_SemNotificacao);
    FLista->addStretch();
    ScrollBox->setWidget(conteudo);
    v->addWidget(ScrollBox, 1);
    auto *aux = new QWidget(this);
    aux->setObjectName(QStringLiteral("Pnl_Aux"));
    auto *g = new QVBoxLayout(aux);
    Lbl_Limpar = link(QStringLiteral("Lbl_Limpar"), QStringLiteral("Limpar Notificações"), aux);
    Lbl_Gerenciar = link(QStringLiteral("Lbl_Gerenciar"), QStringLiteral("Gerenciar Notificações"), aux);
    Lbl_EnviarNotificacao = link(QStringLiteral("Lbl_EnviarNotificacao"), QStringLiteral("Enviar Notificação"), aux);
    Lbl_EnviarNotCliente =
        link(QStringLiteral("Lbl_EnviarNotCliente"), QStringLiteral("Enviar Notificação para Clientes"), aux);
    Lbl_Historico = link(QStringLiteral("Lbl_Historico"), QStringLiteral("Histórico de Notificações"), aux);
    for (QLabel *l : {Lbl_Limpar, Lbl_Gerenciar, Lbl_EnviarNotificacao, Lbl_EnviarNotCliente, Lbl_Historico})
        g->addWidget(l);
    v->addWidget(aux);
    connect(Lbl_Limpar, &QLabel::linkActivated, this, [this] { FServico->ClearAll(); });
    connect(Lbl_Gerenciar, &QLabel::linkActivated, this, [this] {
        TfOtr_AlertConfig dialogo(this, FServico);
        dialogo.ShowModal();
    });
    connect(Lbl_EnviarNotificacao, &QLabel::linkActivated, this, [this] { AbrirPainelCentral(this); });
    connect(Lbl_EnviarNotCliente, &QLabel::linkActivated, this, [this] { AbrirNotificacaoCliente(this); });
    connect(Lbl_Historico, &QLabel::linkActivated, this, [this] { AbrirHistorico(this); });
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *config = new QAction(QStringLiteral("Configurações"), this);
    config->setObjectName(QStringLiteral("Configuraes1"));
    connect(config, &QAction::triggered, this, [this] {
        TfOtr_AlertConfig dialogo(this, FServico);
        dialogo.ShowModal();
    });
    addAction(config);
}

void TfOtr_AlertCentral::showEvent(QShowEvent *event)
{
    FServico->LoadCentral();
    const QRect area = areaTrabalho();
    setGeometry(area.right() - Largura + 1, area.top(), Largura, area.height());
    setStyleSheet(estilo(corNotificacao()));
    Lbl_EnviarNotificacao->setVisible(bool(AbrirPainelCentral));
    Lbl_EnviarNotCliente->setVisible(bool(AbrirNotificacaoCliente));
    Lbl_Historico->setVisible(bool(AbrirHistorico));
    CheckAlerts();
    TAlertCommon::showEvent(event);
}

QWidget *TfOtr_AlertCentral::AdicionarPainel(const TAlert &pAlert)
{
    auto *p = new TPainelAlerta(FServico, pAlert, true, ScrollBox->widget());
    FLista->insertWidget(0, p);
    CheckAlerts();
    return p;
}

void TfOtr_AlertCentral::CheckAlerts()
{
    Lbl_SemNotificacao->setVisible(FServico->AlertCount() < 1);
    Lbl_Limpar->setVisible(FServico->AlertCount() > 0);
}

void TfOtr_AlertCentral::LimparPaineis()
{
    const auto paineis = ScrollBox->widget()->findChildren<QFrame *>(Qt::FindDirectChildrenOnly);
    for (QFrame *p : paineis)
        if (p->toolTip() == kDeletar)
            p->deleteLater();
}

// ---- configuration

std::function<bool(const QString &)> &TfOtr_AlertConfig::Perguntar()
{
    static std::function<bool(const QString &)> f = [](const QString &pPergunta) {
        return TPF_Mensagem::Confirmacao(pPergunta, false);
    };
    return f;
}

TfOtr_AlertConfig::TfOtr_AlertConfig(QWidget *pOwner, TOtr_GlobalAlert *pServico)
    : TModalEscurecer(pOwner), FServico(pServico)
{
    setObjectName(QStringLiteral("fOtr_AlertConfig"));
    setWindowTitle(QStringLiteral("Configuração de Alertas"));
    resize(590, 260);
    setStyleSheet(estilo(corNotificacao()));
    auto *v = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    ChkBox_Active = new QCheckBox(QStringLiteral("Ativar Alertas"), this);
    ChkBox_Active->setObjectName(QStringLiteral("ChkBox_Active"));
    ChkBox_Som = new QCheckBox(QStringLiteral("Ativar Som"), this);
    ChkBox_Som->setObjectName(QStringLiteral("ChkBox_Som"));
    topo->addWidget(ChkBox_Active);
    topo->addWidget(ChkBox_Som);
    topo->addStretch();
    v->addLayout(topo);
    ChkGrp_Alertas = new QGroupBox(this);
    ChkGrp_Alertas->setObjectName(QStringLiteral("ChkGrp_Alertas"));
    auto *grade = new QGridLayout(ChkGrp_Alertas);
    v->addWidget(ChkGrp_Alertas, 1);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    Btn_Confirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    Btn_Confirmar->setObjectName(QStringLiteral("Btn_Confirmar"));
    Btn_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    const QString botao = estilo(corNotificacao(20));
    Btn_Confirmar->setStyleSheet(botao);
    Btn_Cancelar->setStyleSheet(botao);
    rodape->addWidget(Btn_Confirmar);
    rodape->addWidget(Btn_Cancelar);
    v->addLayout(rodape);

    ChkBox_Active->setChecked(FServico->GetConfigGeral());
    ChkBox_Som->setChecked(FServico->SomAtivo());
    FServico->LoadCentral();
    int n = 0;
    for (const TAlertConfig &c : FServico->AlertListAll()) {
        if (!TAlertTipos::Info(c.FTipo).Sistemas.contains(FServico->SistemaAtual()))
            continue;
        auto *caixa = new QCheckBox(c.FCaption, ChkGrp_Alertas);
        caixa->setObjectName(QStringLiteral("ChkBox_Tipo%1").arg(c.FTipo));
        caixa->setToolTip(QString::number(c.FTipo));
        caixa->setChecked(FServico->GetConfig(c.FTipo));
        grade->addWidget(caixa, n / 2, n % 2);
        Caixas << caixa;
        ++n;
    }
    auto habilitar = [this] { ChkGrp_Alertas->setEnabled(ChkBox_Active->isChecked()); };
    habilitar();
    connect(ChkBox_Active, &QCheckBox::clicked, this, habilitar);
    connect(ChkBox_Som, &QCheckBox::clicked, this, habilitar);
    connect(Btn_Confirmar, &QPushButton::clicked, this, [this] {
        if (Confirmar())
            accept();
    });
    connect(Btn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    SetBotoesPadrao(Btn_Confirmar, Btn_Cancelar);
}

bool TfOtr_AlertConfig::Confirmar()
{
    if (!ChkBox_Active->isChecked() && !Perguntar()(QStringLiteral("Deseja realmente desativar TODOS os alertas?")))
        return false;
    FServico->SetConfigGeral(ChkBox_Active->isChecked());
    FServico->setSomAtivo(ChkBox_Som->isChecked());
    for (QCheckBox *c : std::as_const(Caixas)) {
        const int tipo = c->toolTip().toInt();
        if (!TAlertTipos::Obrigatorio(tipo))
            FServico->SetConfig(tipo, c->isChecked() && ChkBox_Active->isChecked());
    }
    return true;
}

// ---- alert window

TfOtr_AlertWindow::TfOtr_AlertWindow(QWidget *pOwner) : QDialog(pOwner)
{
    setObjectName(QStringLiteral("fOtr_AlertWindow"));
    setWindowTitle(QStringLiteral("Notificação"));
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(estilo(corNotificacao()));
    auto *v = new QVBoxLayout(this);
    Lbl_Titulo = new QLabel(this);
    Lbl_Titulo->setObjectName(QStringLiteral("Lbl_Titulo"));
    Lbl_Titulo->setFont(QFont(QStringLiteral("Segoe UI"), 12, QFont::Bold));
    v->addWidget(Lbl_Titulo);
    auto *rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("ScrollBox"));
    rolagem->setWidgetResizable(true);
    auto *conteudo = new QWidget(rolagem);
    auto *c = new QVBoxLayout(conteudo);
    Lbl_Mensagem = new QLabel(conteudo);
    Lbl_Mensagem->setObjectName(QStringLiteral("Lbl_Mensagem"));
    Lbl_Mensagem->setWordWrap(true);
    Lbl_Mensagem->setTextFormat(Qt::PlainText);
    Img_Imagem = new QLabel(conteudo);
    Img_Imagem->setObjectName(QStringLiteral("Img_Imagem"));
    Img_Imagem->installEventFilter(this);
    c->addWidget(Lbl_Mensagem);
    c->addWidget(Img_Imagem);
    rolagem->setWidget(conteudo);
    v->addWidget(rolagem, 1);
    Btn_Fechar = new QPushButton(QStringLiteral("Fechar"), this);
    Btn_Fechar->setObjectName(QStringLiteral("Btn_Fechar"));
    Btn_Fechar->setStyleSheet(estilo(corNotificacao(20)));
    v->addWidget(Btn_Fechar, 0, Qt::AlignRight);
    connect(Btn_Fechar, &QPushButton::clicked, this, [this] { Fechar(); });
}

TfOtr_AlertWindow::~TfOtr_AlertWindow()
{
    if (!FFile.isEmpty())
        QFile::remove(FFile);
}

void TfOtr_AlertWindow::Fechar()
{
    if (!FExtensao.isEmpty()) {
        const QString arquivo = QDir(TPF_Sistema::GetTempDir()).filePath(QStringLiteral("AlertaImagem.") + FExtensao);
        if (QFile::exists(arquivo))
            QFile::remove(arquivo);
    }
    close();
}

bool TfOtr_AlertWindow::eventFilter(QObject *pObj, QEvent *pEvent)
{
    if (pObj == Img_Imagem && pEvent->type() == QEvent::MouseButtonDblClick) {
        AbrirImagem();
        return true;
    }
    return QDialog::eventFilter(pObj, pEvent);
}

void TfOtr_AlertWindow::AbrirImagem()
{
    // Shown by the program itself: the file is never handed to whatever the
    // desktop associates with its extension.
    QImage imagem(FFile);
    if (imagem.isNull())
        return;
    auto *janela = new QDialog(this);
    janela->setObjectName(QStringLiteral("fOtr_AlertImagem"));
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->setWindowTitle(Lbl_Titulo->text());
    auto *l = new QVBoxLayout(janela);
    auto *rolagem = new QScrollArea(janela);
    auto *rotulo = new QLabel(rolagem);
    rotulo->setPixmap(QPixmap::fromImage(imagem));
    rolagem->setWidget(rotulo);
    l->addWidget(rolagem);
    janela->resize(qMin(imagem.width() + 40, 1200), qMin(imagem.height() + 40, 900));
    janela->show();
}

QString T_AlertWindow::ExtensaoDataUri(const QString &pImagem64)
{
    const int barra = pImagem64.indexOf(QLatin1Char('/'));
    const int ponto = pImagem64.indexOf(QLatin1Char(';'));
    QString ext = barra >= 0 && ponto > barra ? pImagem64.mid(barra + 1, ponto - barra - 1) : QString();
    if (ext.isEmpty())
        ext = TPF_Imagem::GetExtensionFromBase64(pImagem64);
    return ext;
}

TfOtr_AlertWindow *T_AlertWindow::Execute(int pTipo, const QString &pTitulo, const QString &pMensagem)
{
    const TAlertTipoInfo &info = TAlertTipos::Info(pTipo);
    auto *w = new TfOtr_AlertWindow(nullptr);
    w->Lbl_Titulo->setText(pTitulo.isEmpty() ? info.Titulo : pTitulo);
    w->Lbl_Mensagem->setText(pMensagem.isEmpty() ? info.Mensagem : pMensagem);
    w->Img_Imagem->setVisible(false);
    w->show();
    return w;
}

TfOtr_AlertWindow *T_AlertWindow::ExecuteImagem(int pTipo, const QString &pTitulo, const QString &pImagem64)
{
    static const QStringList kTiposImagem = {QStringLiteral("png"), QStringLiteral("jpeg"), QStringLiteral("jpg"),
                                             QStringLiteral("gif"), QStringLiteral("bmp"),  QStringLiteral("webp")};
    const QString ext = ExtensaoDataUri(pImagem64).toLower();
    // The metadata comes from elsewhere: only a picture is written, under a
    // picture's extension, and only if it decodes as one.
    if (!kTiposImagem.contains(ext))
        throw TExceptionValidacao(QStringLiteral("Imagem inválida"));
    const int virgula = pImagem64.indexOf(QLatin1Char(','));
    const QByteArray dados = QByteArray::fromBase64(pImagem64.mid(virgula + 1).toLatin1());
    QImage imagem;
    if (!imagem.loadFromData(dados))
        throw TExceptionValidacao(QStringLiteral("Imagem inválida"));
    const QString arquivo = QDir(TPF_Sistema::GetTempDir()).filePath(QStringLiteral("AlertaImagem.") + ext);
    if (QFile::exists(arquivo))
        QFile::remove(arquivo);
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size())
        throw TExceptionErroInterno(QStringLiteral("Erro ao gravar a imagem do alerta: ") + arquivo);
    f.close();

    const TAlertTipoInfo &info = TAlertTipos::Info(pTipo);
    auto *w = new TfOtr_AlertWindow(nullptr);
    w->FExtensao = ext;
    w->FFile = arquivo;
    w->Lbl_Titulo->setText(pTitulo.isEmpty() ? info.Titulo : pTitulo);
    w->Lbl_Mensagem->setVisible(false);
    w->Img_Imagem->setVisible(true);
    w->Img_Imagem->setPixmap(QPixmap::fromImage(imagem.scaledToWidth(700, Qt::SmoothTransformation)));
    w->resize(700, 600);
    w->show();
    return w;
}
