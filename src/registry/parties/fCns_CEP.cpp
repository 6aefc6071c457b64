#include "registry/parties/fCns_CEP.h"

#include "data/AbsDtSet.h"
#include "data/AbsMemDataSet.h"
#include "data/BaseDadosCEP.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"
#include "registry/parties/Cns_CEP.h"
#include "ui/forms/CamposFormulario.h"
#include "ui/layouts/GroupBoxDinamico.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace {

constexpr TColunaGrade Colunas[] = {
    {"LOGRADOURO_COMPLETO", "Logradouro", 260}, {"BAIRRO", "Bairro", 140}, {"CIDADE", "Cidade", 140},
    {"UF", "UF", 40},                           {"CEP", "CEP", 80},
};

// The shared list of states: "EX" (abroad) first, "SP" last.
const QStringList &Estados()
{
    static const QStringList e = QStringLiteral("EX,TO,SE,SC,RS,RR,RO,RN,RJ,PR,PI,PE,PB,PA,MT,MS,MG,MA,GO,ES,DF,CE,BA,"
                                                "AP,AM,AL,AC,SP")
                                     .split(QLatin1Char(','));
    return e;
}

nx::widgets::Button *botao(QWidget *pPai, const char *pNome, const QString &pCaption)
{
    auto *b = new nx::widgets::Button(pCaption, pPai);
    b->setObjectName(QLatin1String(pNome));
    return b;
}

TGroupBoxDinamico *grupo(QWidget *pPai, const char *pNome, const QString &pTitulo)
{
    auto *g = new TGroupBoxDinamico(pPai);
    g->setObjectName(QLatin1String(pNome));
    g->setCaptionAberto(QStringLiteral("- ") + pTitulo);
    g->setCaptionFechado(QStringLiteral("+ ") + pTitulo);
    return g;
}

} // namespace

TfCns_CEP::TfCns_CEP(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fCns_CEP"));
    setWindowTitle(QStringLiteral("Consulta CEP - (ESC) para sair"));
    resize(720, 460);
    FConsulta = make<TCns_CEP>(this);

    auto *raiz = new QVBoxLayout(this);
    Grp_Simplificada = grupo(this, "Grp_Simplificada", QStringLiteral("Pesquisa Simplificada"));
    auto *simp = new QHBoxLayout(Grp_Simplificada);
    Edt_Consulta = new nx::widgets::Edit(Grp_Simplificada);
    Edt_Consulta->setObjectName(QStringLiteral("Edt_Consulta"));
    simp->addWidget(new QLabel(QStringLiteral("Consulta"), Grp_Simplificada));
    simp->addWidget(Edt_Consulta, 1);
    auto *btnSimp = botao(Grp_Simplificada, "Btn_PesquisarSimplificada", QStringLiteral("Pesquisar"));
    auto *btnLimparSimp = botao(Grp_Simplificada, "Btn_LimparSimplificada", QStringLiteral("Limpar Pesquisa[F4]"));
    simp->addWidget(btnSimp);
    simp->addWidget(btnLimparSimp);
    raiz->addWidget(Grp_Simplificada);

    Grp_Avancada = grupo(this, "Grp_Avancada", QStringLiteral("Pesquisa Avançada"));
    auto *avan = new QHBoxLayout(Grp_Avancada);
    Cmb_UF = new nx::widgets::ComboBox(Grp_Avancada);
    Cmb_UF->setObjectName(QStringLiteral("Cmb_UF"));
    Cmb_UF->addItems(Estados());
    Cmb_UF->setCurrentIndex(-1);
    Edt_Logradouro = new nx::widgets::Edit(Grp_Avancada);
    Edt_Logradouro->setObjectName(QStringLiteral("Edt_Logradouro"));
    Edt_Cidade = new nx::widgets::Edit(Grp_Avancada);
    Edt_Cidade->setObjectName(QStringLiteral("Edt_Cidade"));
    avan->addWidget(new QLabel(QStringLiteral("UF"), Grp_Avancada));
    avan->addWidget(Cmb_UF);
    avan->addWidget(new QLabel(QStringLiteral("Logradouro"), Grp_Avancada));
    avan->addWidget(Edt_Logradouro, 1);
    avan->addWidget(new QLabel(QStringLiteral("Cidade"), Grp_Avancada));
    avan->addWidget(Edt_Cidade, 1);
    auto *btnAvan = botao(Grp_Avancada, "Btn_PesquisarAvancada", QStringLiteral("Pesquisar"));
    auto *btnLimparAvan = botao(Grp_Avancada, "Btn_LimparAvancada", QStringLiteral("Limpar Pesquisa[F4]"));
    avan->addWidget(btnAvan);
    avan->addWidget(btnLimparAvan);
    raiz->addWidget(Grp_Avancada);

    Grd_Cep = TMontadorCampos::MontarGrade(Colunas, FConsulta->DataSource(), this, QStringLiteral("Grd_Cep"));
    Grd_Cep->installEventFilter(this);
    raiz->addWidget(Grd_Cep, 1);

    btnSimp->OnClick = [this](QObject *) { PesquisarSimplificada(); };
    btnAvan->OnClick = [this](QObject *) { PesquisarAvancada(); };
    btnLimparSimp->OnClick = [this](QObject *) { LimparPesquisa(true); };
    btnLimparAvan->OnClick = [this](QObject *) { LimparPesquisa(false); };
}

void TfCns_CEP::ligarGrupos()
{
    // Opening or closing one group sets the other to the opposite state;
    // the other's handlers are detached meanwhile so they do not call back.
    const auto espelhar = [](TGroupBoxDinamico *pOutro, bool pAberto) {
        const auto abrir = std::exchange(pOutro->OnOpen, nullptr);
        const auto fechar = std::exchange(pOutro->OnClose, nullptr);
        pOutro->setAberto(!pAberto);
        pOutro->OnOpen = abrir;
        pOutro->OnClose = fechar;
    };
    Grp_Simplificada->OnOpen = [this, espelhar](QObject *) { espelhar(Grp_Avancada, true); };
    Grp_Simplificada->OnClose = [this, espelhar](QObject *) { espelhar(Grp_Avancada, false); };
    Grp_Avancada->OnOpen = [this, espelhar](QObject *) { espelhar(Grp_Simplificada, true); };
    Grp_Avancada->OnClose = [this, espelhar](QObject *) { espelhar(Grp_Simplificada, false); };
}

void TfCns_CEP::FormShow(QObject *Sender)
{
    TModal::FormShow(Sender);
    if (TBaseDadosCEP::BD()->BaseNova()) {
        Grp_Simplificada->setAberto(true);
        Grp_Avancada->setAberto(false);
        ligarGrupos();
        Edt_Consulta->setFocus();
    } else {
        Grp_Simplificada->setAberto(false);
        Grp_Simplificada->hide();
        Grp_Avancada->setAberto(true);
        Edt_Logradouro->setFocus();
    }
}

QString TfCns_CEP::CepAtual() const
{
    TAbsDataSetPaginado *d = FConsulta->DtSet();
    if (!d->Active() || d->IsEmpty())
        return {};
    return d->FieldByName(QStringLiteral("CEP"))->AsString();
}

void TfCns_CEP::PesquisarSimplificada()
{
    FConsulta->Fechar();
    if (!Edt_Consulta->text().trimmed().isEmpty())
        FConsulta->ChaveConsulta = Edt_Consulta->text();
    FConsulta->Abrir();
    if (FConsulta->DtSet()->IsEmpty())
        Edt_Consulta->setFocus();
}

void TfCns_CEP::PesquisarAvancada()
{
    FConsulta->Fechar();
    if (!Cmb_UF->currentText().trimmed().isEmpty())
        FConsulta->UF = Cmb_UF->currentText();
    if (!Edt_Logradouro->text().trimmed().isEmpty())
        FConsulta->Logradouro = Edt_Logradouro->text();
    if (!Edt_Cidade->text().trimmed().isEmpty())
        FConsulta->Cidade = Edt_Cidade->text();
    FConsulta->Abrir();
    if (FConsulta->DtSet()->IsEmpty())
        Cmb_UF->setFocus();
    else
        Grd_Cep->setFocus();
}

void TfCns_CEP::LimparPesquisa(bool pSimplificada)
{
    Edt_Consulta->clear();
    Edt_Logradouro->clear();
    Edt_Cidade->clear();
    Cmb_UF->setCurrentIndex(-1);
    FConsulta->Fechar(true);
    if (pSimplificada)
        Edt_Consulta->setFocus();
    else
        Edt_Logradouro->setFocus();
}

void TfCns_CEP::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F4) {
        LimparPesquisa(TBaseDadosCEP::BD()->BaseNova());
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        done(QDialog::Rejected);
        return;
    }
    TModal::keyPressEvent(event);
}

bool TfCns_CEP::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Grd_Cep && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (!CepAtual().isEmpty())
                done(QDialog::Accepted);
            return true;
        }
    }
    return TModal::eventFilter(watched, event);
}

QString TCns_CepLogradouro::Consulta()
{
    auto dialogo = std::make_unique<TfCns_CEP>(nullptr);
    if (dialogo->ShowModal() != QDialog::Accepted)
        return {};
    return dialogo->CepAtual();
}
