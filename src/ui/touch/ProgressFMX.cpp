#include "ui/touch/ProgressFMX.h"

#include "ui/PF_Interface.h"
#include "ui/dialogs/FamiliaVisual.h"
#include "ui/touch/FMXViews.h"
#include "ui/touch/PF_InterfaceFMX.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

QFont Fonte(const char *familia, int tamanho)
{
    QFont f{QLatin1String(familia)};
    f.setPointSize(tamanho);
    return f;
}

void CorTexto(QLabel *l, TAlphaColor c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, CorArgb(c));
    l->setPalette(p);
}

} // namespace

Tf_ProgressFMX::Tf_ProgressFMX(QWidget *pOwner) : TModalCartaoFMX(0, pOwner)
{
    setObjectName(QStringLiteral("f_ProgressFMX"));
    setWindowTitle(QStringLiteral("Aguarde"));
    Ll_Content->setFixedWidth(560);
    Ll_Content->SetCornerRadius(18);
    Cartao()->setContentsMargins(24, 20, 24, 18);
    Txt_Titulo = new QLabel(QStringLiteral("Aguarde"), Ll_Content);
    Txt_Titulo->setObjectName(QStringLiteral("Txt_Titulo"));
    Txt_Titulo->setFont(Fonte("Segoe UI Semibold", 27));
    Txt_Titulo->setAlignment(Qt::AlignCenter);
    auto *indicador = new QWidget(Ll_Content);
    indicador->setFixedHeight(150);
    auto *linha = new QHBoxLayout(indicador);
    Prg_Determinado = new TProgressAnel(indicador);
    Prg_Determinado->setObjectName(QStringLiteral("Prg_Determinado"));
    Prg_Determinado->setFixedSize(132, 132);
    Prg_Determinado->LarguraArco = 11;
    Prg_Determinado->setFont(Fonte("Segoe UI Semibold", 28));
    Ani_Indeterminado = new TProgressGiro(indicador);
    Ani_Indeterminado->setObjectName(QStringLiteral("Ani_Indeterminado"));
    Ani_Indeterminado->setFixedSize(72, 72);
    Ani_Indeterminado->hide();
    linha->addWidget(Prg_Determinado, 0, Qt::AlignCenter);
    linha->addWidget(Ani_Indeterminado, 0, Qt::AlignCenter);
    Txt_Mensagem = new QLabel;
    Txt_Mensagem->setObjectName(QStringLiteral("Txt_Mensagem"));
    Txt_Mensagem->setFont(Fonte("Segoe UI", 20));
    Txt_Mensagem->setAlignment(Qt::AlignCenter);
    Txt_Mensagem->setWordWrap(true);
    Vsv_Mensagem = new TFMXVertScrollView(Ll_Content);
    Vsv_Mensagem->setObjectName(QStringLiteral("Vsv_Mensagem"));
    Vsv_Mensagem->setWidgetResizable(false);
    Vsv_Mensagem->setWidget(Txt_Mensagem);
    Vsv_Mensagem->hide();
    Ll_Botoes = new QWidget(Ll_Content);
    Ll_Botoes->setObjectName(QStringLiteral("Ll_Botoes"));
    auto *botoes = new QHBoxLayout(Ll_Botoes);
    Btn_Cancelar = new TFMXButtonView(Ll_Botoes);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->SetText(QStringLiteral("Cancelar"));
    Btn_Cancelar->setFixedSize(176, 54);
    Btn_Cancelar->SetCornerRadius(10);
    Btn_Cancelar->setFont(Fonte("Segoe UI Semibold", 19));
    botoes->addWidget(Btn_Cancelar, 0, Qt::AlignCenter);
    Ll_Botoes->hide();
    Cartao()->addWidget(Txt_Titulo);
    Cartao()->addWidget(indicador);
    Cartao()->addWidget(Vsv_Mensagem);
    Cartao()->addWidget(Ll_Botoes);
    connect(Btn_Cancelar, &TFMXButtonView::clicked, this, [this] { Cancelar(); });
    TPF_InterfaceFMX::SetupInterfacePDV(this);
    AplicarCores();
}

void Tf_ProgressFMX::AplicarCores()
{
    const TCoresSistema &t = CoresSistemaAtual;
    const bool dash = t.Tipo == TSysTheme_Dashboard2;
    const auto cor = [](int tc) { return TPF_Geral::ColorToAlphaColor(tc); };
    Ll_Content->SetBackgroundColor(cor(t.CorCard));
    CorTexto(Txt_Titulo, cor(t.CorTitulo));
    CorTexto(Txt_Mensagem, cor(t.CorFont));
    Prg_Determinado->CorFundo = CorArgb(cor(t.CorCard));
    Prg_Determinado->CorCaneta = CorArgb(cor(t.CorTitulo));
    Ani_Indeterminado->CorProgresso = CorArgb(cor(t.CorTitulo));
    Ani_Indeterminado->CorSegmento = CorArgb(cor(dash ? t.CorReadOnly : t.CorFundo));
    const TAlphaColor botao = cor(t.CorBotaoPrincipal);
    Btn_Cancelar->SetBackgroundColor(botao);
    Btn_Cancelar->SetBorderColor(botao);
    Btn_Cancelar->SetTextColor(dash ? cor(t.CorFonteBotaoPrincipal)
                                    : TPF_InterfaceFMX::GetCor(QStringLiteral("CorFonteTitulo")));
    Btn_Cancelar->SetBackground({TBrushKind::Solid, TPF_Geral::EscureceAlphaColor(botao, 15)}, TViewState::Focused);
    Btn_Cancelar->SetBackground({TBrushKind::Solid, TPF_Geral::EscureceAlphaColor(botao, 20)}, TViewState::Hovered);
}

void Tf_ProgressFMX::AoAbrir()
{
    AplicarCores();
}

void Tf_ProgressFMX::DimensionarConteudo()
{
    const QString t = Txt_Mensagem->text();
    const int linhas = 1 + int(t.count(u'\n'));
    const int c = (int(t.size()) + 47) / 48;
    const int h = std::max(std::max(linhas, c) * 27, 54);
    Txt_Mensagem->setFixedSize(500, h);
    Vsv_Mensagem->setFixedHeight(std::min(h, 156));
}

QString Tf_ProgressFMX::Percentual() const
{
    return Prg_Determinado->Texto();
}

void Tf_ProgressFMX::Progress(QObject *, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao)
{
    switch (pOperacao) {
    case ProgressOp_Atualizar:
        // Halves go to the even neighbour.
        Prg_Determinado->setPosicao(std::nearbyint(PercentualProgresso(pPos, pMax)));
        setMensagem(pMensagem);
        break;
    case ProgressOp_Show: show(); break;
    case ProgressOp_Hide: close(); break;
    }
    ProcessarEventosUmaVez();
}

QString Tf_ProgressFMX::Titulo() const
{
    return Txt_Titulo->text();
}

void Tf_ProgressFMX::setTitulo(const QString &pTitulo)
{
    Txt_Titulo->setText(pTitulo);
    Txt_Titulo->setVisible(!pTitulo.isEmpty());
}

QString Tf_ProgressFMX::Mensagem() const
{
    return Txt_Mensagem->text();
}

void Tf_ProgressFMX::setMensagem(const QString &pMensagem)
{
    Txt_Mensagem->setText(pMensagem);
    Vsv_Mensagem->setVisible(!pMensagem.isEmpty());
    DimensionarConteudo();
}

void Tf_ProgressFMX::setButtonCancelar(bool pValor)
{
    FButtonCancelar = pValor;
    Ll_Botoes->setVisible(pValor);
}

void Tf_ProgressFMX::setProgressBarVisivel(bool pValor)
{
    FProgressBarVisivel = pValor;
    Prg_Determinado->setVisible(pValor);
    Ani_Indeterminado->setVisible(!pValor);
}

void Tf_ProgressFMX::Cancelar()
{
    if (FButtonCancelar && FCancelEvent)
        FCancelEvent(this);
}

void Tf_ProgressFMX::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (!Ll_Botoes->isHidden())
            Cancelar();
        event->accept();
        return;
    }
    TModalCartaoFMX::keyPressEvent(event);
}

void Tf_ProgressFMX::closeEvent(QCloseEvent *event)
{
    // Closing only hides the window.
    hide();
    event->accept();
}
