#include "ui/touch/NolvexTouchComboDialog.h"

#include "ui/touch/FMXViews.h"
#include "ui/touch/NolvexFMXListView.h"
#include "ui/touch/PF_InterfaceFMX.h"

#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>

namespace {
constexpr int kAlturaLinha = 60;
constexpr int kResultadoEscolha = 1;
constexpr int kResultadoCancelar = 2;
} // namespace

void TPF_NolvexTouchComboDialog::ShowDialog(const QStringList &pItens, TOnConfirmar pOnConfirmar,
                                            TOnCancelar pOnCancelar)
{
    auto janela = std::make_unique<TfOtr_NolvexTouchComboDialogFMX>();
    janela->Execute(FTitle, pItens, std::move(pOnConfirmar), std::move(pOnCancelar));
}

QWidget *TNolvexTouchComboAdapter::GetView(int pIndex, QWidget *pConvertView, QWidget *pParent)
{
    auto *b = qobject_cast<TFMXButtonView *>(pConvertView);
    if (!b) {
        b = new TFMXButtonView(pParent);
        b->setFocusPolicy(Qt::NoFocus);
        SetStyleName(b, QStringLiteral("CorBotaoInvertido"));
        b->SetCornerRadius(7);
        b->SetBackgroundColor(0xFFFFFFFFu);
        b->SetBorderKind(TBrushKind::Solid);
        b->SetBorderColor(TPF_InterfaceFMX::GetCor(QStringLiteral("CorFundo")));
        b->setCursor(Qt::PointingHandCursor);
        b->setFixedHeight(kAlturaLinha);
        b->setContentsMargins(8, 0, 8, 8);
        QFont f = b->font();
        f.setPointSize(18);
        b->setFont(f);
        b->SetGravity(Qt::AlignCenter);
        // The list handles the tap.
        b->SetHitTest(false);
    }
    b->SetText(FItens->value(pIndex));
    b->SetTextColor(TPF_InterfaceFMX::GetCor(QStringLiteral("CorFonte")));
    return b;
}

TfOtr_NolvexTouchComboDialogFMX::TfOtr_NolvexTouchComboDialogFMX(QWidget *pOwner)
    : TModalCartaoFMX(kResultadoCancelar, pOwner)
{
    setObjectName(QStringLiteral("fOtr_NolvexTouchComboDialogFMX"));
    setWindowTitle(QStringLiteral("Selecione uma opção"));
    Ll_Content->setObjectName(QStringLiteral("Vw_Dialog"));
    Ll_Content->setFixedWidth(680);
    Cartao()->setContentsMargins(0, 0, 0, 0);
    Cartao()->setSpacing(0);

    Vw_Header = new TFMXView(Ll_Content);
    Vw_Header->setObjectName(QStringLiteral("Vw_Header"));
    Vw_Header->setFixedHeight(68);
    auto *cabecalho = new QHBoxLayout(Vw_Header);
    cabecalho->setContentsMargins(16, 5, 16, 5);
    TxtVw_Titulo = new TFMXTextView(Vw_Header);
    TxtVw_Titulo->setObjectName(QStringLiteral("TxtVw_Titulo"));
    TxtVw_Titulo->SetText(QStringLiteral("Selecione uma opção"));
    TxtVw_Titulo->SetTextColor(0xFF333333u);
    QFont ft(QStringLiteral("Segoe UI Semibold"));
    ft.setPointSize(24);
    TxtVw_Titulo->setFont(ft);
    Btn_Cancelar = new TFMXButtonView(Vw_Header);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->SetText(QStringLiteral("Cancelar"));
    Btn_Cancelar->setFixedSize(125, 58);
    Btn_Cancelar->SetBackgroundColor(0xFFFFFFFFu);
    Btn_Cancelar->SetBackground({TBrushKind::Solid, 0xFFF4F7FAu}, TViewState::Hovered);
    Btn_Cancelar->SetBorderKind(TBrushKind::Solid);
    Btn_Cancelar->SetBorderColor(0xFFD7DDE6u);
    Btn_Cancelar->SetTextColor(0xFF434343u);
    cabecalho->addWidget(TxtVw_Titulo, 1);
    cabecalho->addWidget(Btn_Cancelar);

    Vw_Itens = new TNolvexFMXListView(Ll_Content);
    Vw_Itens->setObjectName(QStringLiteral("Vw_Itens"));
    Vw_Itens->SetShowScrollBars(false);
    Vw_Itens->SetMouseDragThreshold(8);
    Vw_Footer = new TFMXView(Ll_Content);
    Vw_Footer->setObjectName(QStringLiteral("Vw_Footer"));
    Vw_Footer->setFixedHeight(11);
    Cartao()->addWidget(Vw_Header);
    auto *margem = new QVBoxLayout;
    // The rows fit the card: 8 of its height is left for these margins.
    margem->setContentsMargins(16, 4, 16, 4);
    margem->addWidget(Vw_Itens);
    Cartao()->addLayout(margem, 1);
    Cartao()->addWidget(Vw_Footer);

    FAdapter = new TNolvexTouchComboAdapter(&FStringItems, this);
    Vw_Itens->SetAdapter(FAdapter);
    const auto escolher = [this](QObject *, int pIndice, QWidget *) {
        if (Fechando())
            return;
        FSelectedIndex = pIndice;
        Fechar(kResultadoEscolha);
    };
    Vw_Itens->OnItemClick() = escolher;
    Vw_Itens->OnItemClickEx = escolher;
    Vw_Itens->SetDividerColor(TPF_InterfaceFMX::GetCor(QStringLiteral("CorFundo")));
    connect(Btn_Cancelar, &TFMXButtonView::clicked, this, [this] { Fechar(kResultadoCancelar); });
    TPF_InterfaceFMX::SetupInterfacePDV(this);
}

TfOtr_NolvexTouchComboDialogFMX::~TfOtr_NolvexTouchComboDialogFMX()
{
    Vw_Itens->SetAdapter(nullptr);
}

void TfOtr_NolvexTouchComboDialogFMX::Execute(const QString &ATitle, const QStringList &AItems,
                                              TOnConfirmar AOnConfirmar, TOnCancelar AOnCancelar)
{
    FSelectedIndex = -1;
    if (!ATitle.isEmpty())
        TxtVw_Titulo->SetText(ATitle);
    FStringItems = AItems;
    const int r = exec();
    if (r == kResultadoEscolha) {
        if (AOnConfirmar && FSelectedIndex >= 0)
            AOnConfirmar(FSelectedIndex);
    } else if (AOnCancelar) {
        AOnCancelar();
    }
}

void TfOtr_NolvexTouchComboDialogFMX::DimensionarConteudo()
{
    FAdapter->NotifyDataChanged();
    const int cliente = height() > 0 ? height() : int(screen() ? screen()->size().height() : 0);
    const int altura = Vw_Header->height() + Vw_Footer->height() + int(FStringItems.size()) * kAlturaLinha + 8;
    Ll_Content->setFixedHeight(std::min(altura, int(0.8 * cliente)));
}
