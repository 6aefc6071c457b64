#include "ui/forms/Frm_Pesquisa.h"

#include "config/SysCfgGlobals.h"
#include "data/BasePesquisaPaginada.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"
#include "ui/PF_Interface.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString Simplificada = QStringLiteral("Pesquisa Simplificada");
const QString Avancada = QStringLiteral("Pesquisa Avançada");
const QString MascaraData = QStringLiteral("99/99/9999;1; ");

QString prefixoFiltro(TTipoFiltro pTipo)
{
    return pTipo == TpFlt_Combo ? QStringLiteral("Cmb_") : QStringLiteral("Ed_");
}

QWidget *criarFiltro(const TFiltroPesquisa &f, QWidget *pPai)
{
    if (f.Tipo == TpFlt_Combo) {
        auto *combo = new nx::widgets::ComboBox(pPai);
        combo->setItems(TMontadorCampos::Lista(f.Itens));
        combo->setCurrentIndex(f.ItemPadrao);
        return combo;
    }
    auto *edit = new nx::widgets::MaskEdit(pPai);
    if (f.Tipo == TpFlt_Numero)
        TPF_Interface::SetKeyPressFilter(edit, &TPF_Interface::KeyPressNumeric);
    if (f.Tipo == TpFlt_Data)
        edit->setEditMask(MascaraData);
    return edit;
}

} // namespace

TFrm_Pesquisa::TFrm_Pesquisa(std::span<const TFiltroPesquisa> pFiltros, std::span<const TColunaGrade> pColunas,
                             QWidget *pPai)
    : nx::widgets::Frame(pPai)
{
    setObjectName(QStringLiteral("Frm_Pesquisa"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);

    FCorpoSimplificada
        = criarCaixa(QStringLiteral("Simplificada"), FCabecalhoSimplificada, FPesquisarSimplificada, FLimparSimplificada);
    auto *simples = FCorpoSimplificada->findChild<QGridLayout *>(QStringLiteral("Lyt_Filtros"));
    ED_Consulta = new nx::widgets::Edit(FCorpoSimplificada);
    ED_Consulta->setObjectName(QStringLiteral("ED_Consulta"));
    simples->addWidget(new QLabel(QStringLiteral("Consulta"), FCorpoSimplificada), 0, 0);
    simples->addWidget(ED_Consulta, 0, 1);
    auto *dica = new QLabel(QStringLiteral("Para melhor precisão da pesquisa, separe as palavras-chaves por vírgulas"),
                            FCorpoSimplificada);
    dica->setObjectName(QStringLiteral("Lbl_Dica"));
    simples->addWidget(dica, 1, 1);

    FCorpoAvancada = criarCaixa(QStringLiteral("Avancada"), FCabecalhoAvancada, FPesquisarAvancada, FLimparAvancada);
    auto *avancada = FCorpoAvancada->findChild<QGridLayout *>(QStringLiteral("Lyt_Filtros"));
    int posicao = 0;
    for (const TFiltroPesquisa &f : pFiltros) {
        QWidget *controle = criarFiltro(f, FCorpoAvancada);
        controle->setObjectName(prefixoFiltro(f.Tipo) + QString::fromLatin1(f.Nome));
        auto *rotulo = new QLabel(QString::fromUtf8(f.Rotulo), FCorpoAvancada);
        rotulo->setBuddy(controle);
        avancada->addWidget(rotulo, posicao / 3, 2 * (posicao % 3), Qt::AlignRight | Qt::AlignVCenter);
        avancada->addWidget(controle, posicao / 3, 2 * (posicao % 3) + 1);
        FFiltros.append({&f, controle});
        ++posicao;
    }
    if (pFiltros.empty()) {
        FCabecalhoAvancada->hide();
        FCorpoAvancada->hide();
    }

    for (QWidget *w : {static_cast<QWidget *>(FCabecalhoSimplificada), FCorpoSimplificada,
                       static_cast<QWidget *>(FCabecalhoAvancada), FCorpoAvancada})
        raiz->addWidget(w);
    Grd_Grade = TMontadorCampos::MontarGrade(pColunas, nullptr, this, QStringLiteral("Grd_Grade"));
    Grd_Grade->setOptions(Grd_Grade->Options() | nx::widgets::dgRowSelect);
    Grd_Grade->setReadOnly(true);
    raiz->addWidget(Grd_Grade, 1);

    connect(FCabecalhoSimplificada, &QToolButton::clicked, this, [this] { AbrirSimplificada(!FSimplificadaAberta); });
    connect(FCabecalhoAvancada, &QToolButton::clicked, this, [this] { AbrirSimplificada(!FSimplificadaAberta); });
    FPesquisarSimplificada->OnClick = [this](QObject *) { Pesquisar(TMdPsq_Simplificada); };
    FPesquisarAvancada->OnClick = [this](QObject *) { Pesquisar(TMdPsq_Avancada); };
    FLimparSimplificada->OnClick = [this](QObject *) { LimparPesquisa(); };
    FLimparAvancada->OnClick = [this](QObject *) { LimparPesquisa(); };
    connect(Grd_Grade, &QAbstractItemView::doubleClicked, this, [this] {
        if (PossuiResultado())
            emit registroEscolhido();
    });
    AbrirSimplificada(true);
}

QWidget *TFrm_Pesquisa::criarCaixa(const QString &pNome, QToolButton *&pCabecalho, nx::widgets::Button *&pPesquisar,
                                   nx::widgets::Button *&pLimpar)
{
    pCabecalho = new QToolButton(this);
    pCabecalho->setObjectName(QStringLiteral("Btn_Cabecalho") + pNome);
    pCabecalho->setAutoRaise(true);
    pCabecalho->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *corpo = new nx::widgets::Panel(this);
    corpo->setObjectName(QStringLiteral("Pnl_Pesquisa") + pNome);
    auto *vertical = new QVBoxLayout(corpo);
    auto *grade = new QGridLayout;
    grade->setObjectName(QStringLiteral("Lyt_Filtros"));
    for (int i = 0; i < 3; ++i)
        grade->setColumnStretch(2 * i + 1, 1);
    vertical->addLayout(grade);
    pPesquisar = new nx::widgets::Button(QStringLiteral("Pesquisar"), corpo);
    pPesquisar->setObjectName(QStringLiteral("Btn_Pesquisar") + pNome);
    pLimpar = new nx::widgets::Button(QStringLiteral("Limpar Pesquisa [F4]"), corpo);
    pLimpar->setObjectName(QStringLiteral("Btn_Limpar") + pNome);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(pPesquisar);
    botoes->addWidget(pLimpar);
    vertical->addLayout(botoes);
    return corpo;
}

void TFrm_Pesquisa::DefinirConsulta(TBasePesquisaPaginada *pConsulta)
{
    FConsulta = pConsulta;
    QStringList campos;
    for (int i = 0; i < Grd_Grade->ColumnCount(); ++i)
        campos << Grd_Grade->Columns(i).FieldName;
    if (pConsulta)
        TPF_Interface::SetField(pConsulta->DataSource(), campos, Grd_Grade);
}

void TFrm_Pesquisa::atualizarCabecalhos()
{
    FCabecalhoSimplificada->setText((FSimplificadaAberta ? QStringLiteral("- ") : QStringLiteral("+ ")) + Simplificada);
    FCabecalhoAvancada->setText((FSimplificadaAberta ? QStringLiteral("+ ") : QStringLiteral("- ")) + Avancada);
}

void TFrm_Pesquisa::ExibirSimplificada(bool pExibir)
{
    FExibeSimplificada = pExibir;
    FCabecalhoSimplificada->setVisible(pExibir);
    FCabecalhoAvancada->setVisible(pExibir && !FFiltros.isEmpty());
    AbrirSimplificada(pExibir && FSimplificadaAberta);
}

bool TFrm_Pesquisa::SimplificadaAberta() const { return FSimplificadaAberta; }

void TFrm_Pesquisa::AbrirSimplificada(bool pAberta)
{
    FSimplificadaAberta = (pAberta && FExibeSimplificada) || FFiltros.isEmpty();
    FCorpoSimplificada->setVisible(FSimplificadaAberta);
    FCorpoAvancada->setVisible(!FSimplificadaAberta);
    atualizarCabecalhos();
}

void TFrm_Pesquisa::AbrirModoPadrao()
{
    AbrirSimplificada(GSysCfg()->Geral()->CfgDefault()->ModoConsulta == TMdCns_Simplificada);
}

void TFrm_Pesquisa::FocarPrimeiroFiltro()
{
    QWidget *alvo = FSimplificadaAberta ? static_cast<QWidget *>(ED_Consulta)
                                        : (FFiltros.isEmpty() ? nullptr : FFiltros.first().Controle);
    if (alvo && alvo->isVisible() && alvo->isEnabled())
        TPF_Interface::SetFocus(alvo);
}

QStringList TFrm_Pesquisa::ChavesConsulta() const
{
    static const QRegularExpression separadores(QStringLiteral("[,\\s]+"));
    return ED_Consulta->text().split(separadores, Qt::SkipEmptyParts);
}

QWidget *TFrm_Pesquisa::ControleFiltro(const QString &pNome) const
{
    for (const TFiltroMontado &f : FFiltros)
        if (QString::fromLatin1(f.Definicao->Nome).compare(pNome, Qt::CaseInsensitive) == 0)
            return f.Controle;
    return nullptr;
}

QString TFrm_Pesquisa::TextoFiltro(const QString &pNome) const
{
    auto *edit = qobject_cast<nx::widgets::MaskEdit *>(ControleFiltro(pNome));
    if (!edit)
        return {};
    if (!edit->EditMaskText().isEmpty() && edit->storedText().trimmed().isEmpty())
        return {};
    return edit->text().trimmed();
}

int TFrm_Pesquisa::IndiceFiltro(const QString &pNome) const
{
    auto *combo = qobject_cast<QComboBox *>(ControleFiltro(pNome));
    return combo ? combo->currentIndex() : -1;
}

bool TFrm_Pesquisa::PossuiResultado() const
{
    return FConsulta && FConsulta->DtSet()->Active() && !FConsulta->DtSet()->IsEmpty();
}

QVariant TFrm_Pesquisa::ValorAtual(const QString &pCampo) const
{
    if (!PossuiResultado())
        return {};
    nx::db::Field *f = FConsulta->DtSet()->FindField(pCampo);
    return f ? f->AsVariant() : QVariant();
}

nx::widgets::Button *TFrm_Pesquisa::BotaoLimpar() const
{
    return FSimplificadaAberta ? FLimparSimplificada : FLimparAvancada;
}

void TFrm_Pesquisa::Pesquisar(TModoPesquisa pModo)
{
    if (!FConsulta)
        return;
    FConsulta->Fechar();
    if (OnCriterios)
        OnCriterios(pModo);
    FConsulta->Abrir();
    if (PossuiResultado())
        Grd_Grade->setFocus();
    else
        FocarPrimeiroFiltro();
}

void TFrm_Pesquisa::LimparPesquisa()
{
    ED_Consulta->clear();
    for (const TFiltroMontado &f : FFiltros) {
        if (auto *combo = qobject_cast<QComboBox *>(f.Controle))
            combo->setCurrentIndex(f.Definicao->ItemPadrao);
        else if (auto *edit = qobject_cast<QLineEdit *>(f.Controle))
            edit->clear();
    }
    if (FConsulta)
        FConsulta->Fechar(true);
    if (OnLimpar)
        OnLimpar();
    FocarPrimeiroFiltro();
}

void TFrm_Pesquisa::TeclaPressionada(int &Key)
{
    if (Key != Qt::Key_Return && Key != Qt::Key_Enter)
        return;
    QWidget *foco = QApplication::focusWidget();
    if (foco == ED_Consulta && !ED_Consulta->text().trimmed().isEmpty()) {
        Key = 0;
        Pesquisar(TMdPsq_Simplificada);
    } else if (foco == Grd_Grade && PossuiResultado()) {
        Key = 0;
        emit registroEscolhido();
    }
}
