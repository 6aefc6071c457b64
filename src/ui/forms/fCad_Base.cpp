#include "ui/forms/fCad_Base.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "data/BasePesquisaPaginada.h"
#include "data/BaseSistema.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/DBGrid.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"

#include <QHBoxLayout>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

bool editando(const TBaseSistema *pObjeto)
{
    if (!pObjeto)
        return false;
    const nx::db::DataSetState estado = pObjeto->DtSet()->State();
    return estado == nx::db::dsEdit || estado == nx::db::dsInsert;
}

int teclaFechar()
{
    const int tecla = QtKeyFromVirtualKey(TeclasPadrao.Fechar);
    return tecla == Qt::Key_unknown ? int(Qt::Key_Escape) : tecla;
}

// The detail lists' buttons, in bar order.
const TBotaoCadastro BotoesDetalhe[] = {
    {AcCad_Novo, "Btn_Novo", "Novo", true},
    {AcCad_Editar, "Btn_Editar", "Editar", true},
    {AcCad_Excluir, "Btn_Excluir", "Excluir", true},
};

} // namespace

struct TfCad_Base::TDetalhe {
    QString Nome;
    QPointer<TBaseSistema> Objeto;
    nx::widgets::DBGrid *Grade = nullptr;
    nx::widgets::Button *Botoes[std::size(BotoesDetalhe)] = {};
};

TfCad_Base::TfCad_Base(QWidget *pPai) : nx::widgets::Form(pPai)
{
    auto *raiz = new QVBoxLayout(this);
    PgCtrl_Cadastro = new nx::widgets::PageControl(this);
    PgCtrl_Cadastro->setObjectName(QStringLiteral("PgCtrl_Cadastro"));
    raiz->addWidget(PgCtrl_Cadastro, 1);
    Pnl_Botoes = new nx::widgets::Panel(this);
    Pnl_Botoes->setObjectName(QStringLiteral("Pnl_Botoes"));
    auto *barra = new QHBoxLayout(Pnl_Botoes);
    barra->setContentsMargins(4, 4, 4, 4);
    for (const TBotaoCadastro &b : BotoesCadastro) {
        auto *botao = new nx::widgets::Button(QString::fromUtf8(b.Caption), Pnl_Botoes);
        botao->setObjectName(QString::fromLatin1(b.Nome));
        FBotoes[b.Acao] = botao;
        FBotaoEmEdicao[b.Acao] = b.EmEdicao;
        barra->addWidget(botao);
    }
    barra->addStretch();
    raiz->addWidget(Pnl_Botoes);

    FBotoes[AcCad_Novo]->OnClick = [this](QObject *) { Novo(); };
    FBotoes[AcCad_Editar]->OnClick = [this](QObject *) { Editar(); };
    FBotoes[AcCad_Excluir]->OnClick = [this](QObject *) { Excluir(); };
    FBotoes[AcCad_Gravar]->OnClick = [this](QObject *) { Gravar(); };
    FBotoes[AcCad_Cancelar]->OnClick = [this](QObject *) { Cancelar(); };

    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, &TfCad_Base::paginaAlterada);
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) { TeclaPressionada(Sender, Key, Shift); };
    OnCloseQuery = [this](QObject *, bool &CanClose) { CanClose = !EmEdicao() && !detalhesEmEdicao(); };
    setKeyPreview(true);
}

TfCad_Base::~TfCad_Base()
{
    // The page control and the objects go with the children, after this
    // part of the form: none of their signals may reach it any more.
    disconnect(PgCtrl_Cadastro, nullptr, this, nullptr);
    if (FCadastro)
        disconnect(FCadastro->DataSource(), nullptr, this, nullptr);
}

// ---------------------------------------------------------------- building

void TfCad_Base::DefinirCadastro(TBaseSistema *pCadastro)
{
    FCadastro = pCadastro;
    connect(pCadastro->DataSource(), &nx::db::DataSource::stateChanged, this, [this] { AtualizarModo(); });
}

void TfCad_Base::DefinirPesquisa(TBasePesquisaPaginada *pConsulta, std::span<const TFiltroPesquisa> pFiltros,
                                 std::span<const TColunaGrade> pColunas, const QString &pCampoChave)
{
    FCampoChave = pCampoChave;
    FPesquisa = new TFrm_Pesquisa(pFiltros, pColunas, this);
    FPesquisa->DefinirConsulta(pConsulta);
    FPesquisa->OnCriterios = [this](TModoPesquisa pModo) { CriteriosPesquisa(pModo); };
    connect(FPesquisa, &TFrm_Pesquisa::registroEscolhido, this, [this] { MostrarRegistro(); });
    FPaginaPesquisa = new nx::widgets::TabSheet(PgCtrl_Cadastro);
    FPaginaPesquisa->setObjectName(QStringLiteral("Tbs_Consulta"));
    auto *layout = new QVBoxLayout(FPaginaPesquisa);
    layout->addWidget(FPesquisa);
    PgCtrl_Cadastro->insertTab(0, FPaginaPesquisa, QStringLiteral("     Consulta     "));
    PgCtrl_Cadastro->setCurrentIndex(0);
}

void TfCad_Base::MontarPaginas(std::span<const TPaginaFormulario> pPaginas, std::span<const TCampoFormulario> pCampos)
{
    for (const TPaginaFormulario &p : pPaginas) {
        QWidget *pagina = TMontadorCampos::CriarPagina(p, PgCtrl_Cadastro);
        PgCtrl_Cadastro->addTab(pagina, QString::fromUtf8(p.Titulo));
        FPaginas << pagina;
    }
    MontarCampos(pCampos, FCadastro ? FCadastro->DataSource() : nullptr);
}

void TfCad_Base::MontarCampos(std::span<const TCampoFormulario> pCampos, nx::db::DataSource *pFonte)
{
    FCampos += TMontadorCampos::Montar(pCampos, FPaginas, pFonte);
}

nx::widgets::DBGrid *TfCad_Base::AdicionarDetalhe(int pPagina, TBaseSistema *pDetalhe,
                                                  std::span<const TColunaGrade> pColunas, const QString &pNome)
{
    QWidget *pagina = Pagina(pPagina);
    auto *layout = pagina ? qobject_cast<QVBoxLayout *>(pagina->layout()) : nullptr;
    if (!layout)
        throw TExceptionErroInterno(QStringLiteral("Página %1 inexistente para a lista %2.").arg(pPagina).arg(pNome));
    TDetalhe *d = FDetalhes.emplace_back(std::make_unique<TDetalhe>()).get();
    d->Nome = pNome;
    d->Objeto = pDetalhe;
    auto *barra = new QHBoxLayout;
    for (const TBotaoCadastro &b : BotoesDetalhe) {
        auto *botao = new nx::widgets::Button(QString::fromUtf8(b.Caption), pagina);
        botao->setObjectName(QString::fromLatin1(b.Nome) + pNome);
        d->Botoes[b.Acao] = botao;
        barra->addWidget(botao);
    }
    barra->addStretch();
    layout->addLayout(barra);
    d->Grade = TMontadorCampos::MontarGrade(pColunas, pDetalhe->DataSource(), pagina, pNome);
    d->Grade->setOptions(d->Grade->Options() | nx::widgets::dgEditing);
    layout->addWidget(d->Grade, 1);

    const QPointer<TBaseSistema> objeto(pDetalhe);
    d->Botoes[AcCad_Novo]->OnClick = [objeto](QObject *) {
        if (objeto)
            objeto->Incluir();
    };
    d->Botoes[AcCad_Editar]->OnClick = [objeto](QObject *) {
        if (objeto && !objeto->DtSet()->IsEmpty() && !editando(objeto))
            objeto->Editar();
    };
    d->Botoes[AcCad_Excluir]->OnClick = [objeto](QObject *) {
        if (objeto && !objeto->DtSet()->IsEmpty()
            && TPF_Mensagem::Confirmacao(CnfrmcMsgExcluir, {QStringLiteral("o item selecionado")}, true))
            objeto->Excluir();
    };
    AtualizarModo();
    return d->Grade;
}

void TfCad_Base::DefinirModoBotao(TAcaoCadastro pAcao, bool pEmEdicao)
{
    FBotaoEmEdicao[pAcao] = pEmEdicao;
    AtualizarModo();
}

void TfCad_Base::RegistrarControleEdicao(QWidget *pControle)
{
    FControlesEdicao << pControle;
    pControle->setEnabled(EmEdicao());
}

QWidget *TfCad_Base::Controle(const QString &pCampo) const
{
    for (const TCampoMontado &m : FCampos)
        if (QString::fromLatin1(m.Definicao->Campo).compare(pCampo, Qt::CaseInsensitive) == 0)
            return m.Controle;
    return nullptr;
}

nx::widgets::DBGrid *TfCad_Base::GradeDetalhe(const QString &pNome) const
{
    for (const auto &d : FDetalhes)
        if (d->Nome == pNome)
            return d->Grade;
    return nullptr;
}

nx::widgets::Button *TfCad_Base::BotaoDetalhe(const QString &pNome, TAcaoCadastro pAcao) const
{
    for (const auto &d : FDetalhes)
        if (d->Nome == pNome && pAcao < int(std::size(BotoesDetalhe)))
            return d->Botoes[pAcao];
    return nullptr;
}

// ---------------------------------------------------------------- modes

bool TfCad_Base::EmEdicao() const { return editando(FCadastro); }

bool TfCad_Base::detalhesEmEdicao() const
{
    for (const auto &d : FDetalhes)
        if (editando(d->Objeto))
            return true;
    return false;
}

bool TfCad_Base::NaPesquisa() const
{
    return FPaginaPesquisa && PgCtrl_Cadastro->currentWidget() == FPaginaPesquisa;
}

void TfCad_Base::AtualizarModo()
{
    const bool edicao = EmEdicao();
    const bool transicao = FModoAplicado != int(edicao);
    FModoAplicado = int(edicao);
    aplicarModo(edicao);
    if (!transicao || !FMostrado)
        return;
    if (edicao) {
        MostrarRegistro();
        focarPrimeiroCampo();
    } else if (FPesquisa) {
        MostrarPesquisa();
        FPesquisa->FocarPrimeiroFiltro();
    }
    ModoEdicaoAlterado(edicao);
}

void TfCad_Base::aplicarModo(bool pEdicao)
{
    for (const TBotaoCadastro &b : BotoesCadastro)
        FBotoes[b.Acao]->setEnabled(FBotaoEmEdicao[b.Acao] == pEdicao);
    for (const TCampoMontado &m : FCampos)
        if (m.Definicao->Tipo != TpCmp_Rotulo)
            m.Controle->setEnabled(pEdicao && !m.Definicao->SomenteLeitura);
    for (const QPointer<QWidget> &w : FControlesEdicao)
        if (w)
            w->setEnabled(pEdicao);
    for (const auto &d : FDetalhes) {
        for (nx::widgets::Button *b : d->Botoes)
            b->setEnabled(pEdicao);
        d->Grade->setReadOnly(!pEdicao);
    }
    if (FPaginaPesquisa)
        PgCtrl_Cadastro->setTabEnabled(PgCtrl_Cadastro->indexOf(FPaginaPesquisa), !pEdicao);
}

void TfCad_Base::MostrarPesquisa()
{
    if (FPaginaPesquisa)
        PgCtrl_Cadastro->setCurrentWidget(FPaginaPesquisa);
}

void TfCad_Base::MostrarRegistro()
{
    if (NaPesquisa() && !FPaginas.isEmpty())
        PgCtrl_Cadastro->setCurrentWidget(FPaginas.first());
}

void TfCad_Base::paginaAlterada(int pIndice)
{
    const int anterior = FPaginaAnterior;
    FPaginaAnterior = pIndice;
    if (FTrocandoPagina || !FPesquisa || EmEdicao())
        return;
    const int pesquisa = PgCtrl_Cadastro->indexOf(FPaginaPesquisa);
    if (anterior == pesquisa && pIndice != pesquisa && FPesquisa->PossuiResultado())
        CarregarRegistro(FPesquisa->ValorAtual(FCampoChave));
}

void TfCad_Base::focarPrimeiroCampo()
{
    QWidget *pagina = PgCtrl_Cadastro->currentWidget();
    for (const TCampoMontado &m : FCampos)
        if (m.Definicao->Tipo != TpCmp_Rotulo && pagina && pagina->isAncestorOf(m.Controle) && m.Controle->isEnabled()
            && m.Controle->isVisibleTo(pagina)) {
            TPF_Interface::SetFocus(m.Controle);
            return;
        }
}

void TfCad_Base::showEvent(QShowEvent *event)
{
    nx::widgets::Form::showEvent(event);
    if (FMostrado || event->spontaneous())
        return;
    FMostrado = true;
    TPF_Interface::AplicarPermissaoPadrao(this, guardado(AcCad_Novo), guardado(AcCad_Editar), guardado(AcCad_Excluir));
    AtualizarModo();
    if (FPesquisa && !EmEdicao()) {
        FPesquisa->AbrirModoPadrao();
        MostrarPesquisa();
        FPesquisa->FocarPrimeiroFiltro();
    }
}

// ---------------------------------------------------------------- keys

void TfCad_Base::TeclaPressionada(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    if (FPesquisa && NaPesquisa()) {
        FPesquisa->TeclaPressionada(Key);
        if (Key == 0)
            return;
    }
    if (Key == teclaFechar() && !(Shift & Qt::AltModifier)) {
        if (EmEdicao()) {
            // Esc cancels through the button, so the screen's question runs.
            if (FBotoes[AcCad_Cancelar]->isEnabled() && !FBotoes[AcCad_Cancelar]->isHidden())
                FBotoes[AcCad_Cancelar]->click();
            Key = 0;
            return;
        }
        if (FPesquisa && !NaPesquisa()) {
            MostrarPesquisa();
            FPesquisa->Grd_Grade->setFocus();
            Key = 0;
            return;
        }
    }
    QObject *limpar = FPesquisa && NaPesquisa() ? FPesquisa->BotaoLimpar() : nullptr;
    // A window that dispenses the guard hands over no New, Edit and Delete
    // buttons, so the key handler's guard wraps none.
    if (FGuardarBotoes)
        TPF_Interface::KeyDown(Sender, Key, Shift, FBotoes[AcCad_Novo], FBotoes[AcCad_Editar],
                               FBotoes[AcCad_Excluir], FBotoes[AcCad_Gravar], FBotoes[AcCad_Cancelar], limpar);
    else
        TPF_Interface::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, FBotoes[AcCad_Gravar],
                               FBotoes[AcCad_Cancelar], limpar);
}

// ---------------------------------------------------------------- actions

QObject *TfCad_Base::guardado(TAcaoCadastro pAcao) const { return FGuardarBotoes ? FBotoes[pAcao] : nullptr; }

QVariant TfCad_Base::chaveAtual() const
{
    if (!FCadastro || FCadastro->DtSet()->IsEmpty())
        return {};
    return FCadastro->ValorChaveRegistro();
}

void TfCad_Base::CriteriosPesquisa(TModoPesquisa) {}

void TfCad_Base::CarregarRegistro(const QVariant &pChave)
{
    const bool semChave = pChave.isNull() || !pChave.isValid();
    FCadastro->LoadFromDBChildrens({semChave ? QVariant(0) : pChave});
}

bool TfCad_Base::ConfirmarExclusao()
{
    return TPF_Mensagem::Confirmacao(CnfrmcMsgExcluir, {QStringLiteral("o registro selecionado")}, true);
}

bool TfCad_Base::ConfirmarCancelamento()
{
    const bool inclusao = FCadastro->DtSet()->State() == nx::db::dsInsert;
    return TPF_Mensagem::Confirmacao(inclusao ? CnfrmcMsgCancelarInclusao : CnfrmcMsgCancelarEdicao,
                                     {QStringLiteral("do registro")}, false);
}

bool TfCad_Base::registroParaAcao()
{
    if (!FCadastro || EmEdicao())
        return false;
    if (NaPesquisa()) {
        if (!FPesquisa->PossuiResultado())
            return false;
        MostrarRegistro(); // loads the current result row
    }
    return !FCadastro->DtSet()->IsEmpty();
}

void TfCad_Base::Novo()
{
    // The data source holds its signals back while its controls are
    // disabled; the mode follows the action at once all the same.
    const auto modo = qScopeGuard([this] { AtualizarModo(); });
    if (!FCadastro || EmEdicao())
        return;
    FChaveAntesEdicao = chaveAtual();
    FCadastro->Incluir();
    focarPrimeiroCampo();
}

void TfCad_Base::Editar()
{
    const auto modo = qScopeGuard([this] { AtualizarModo(); });
    if (!registroParaAcao())
        return;
    FChaveAntesEdicao = chaveAtual();
    FCadastro->Editar();
    focarPrimeiroCampo();
}

void TfCad_Base::Excluir()
{
    const auto modo = qScopeGuard([this] { AtualizarModo(); });
    if (!registroParaAcao() || !ConfirmarExclusao())
        return;
    const QVariant chave = chaveAtual();
    try {
        FCadastro->Excluir();
        FCadastro->SendToDB();
    } catch (...) {
        CarregarRegistro(chave);
        throw;
    }
    CarregarRegistro(QVariant());
    if (FPesquisa) {
        if (FPesquisa->Consulta())
            FPesquisa->Consulta()->Fechar();
        MostrarPesquisa();
    }
}

void TfCad_Base::Gravar()
{
    const auto modo = qScopeGuard([this] { AtualizarModo(); });
    if (!EmEdicao())
        return;
    FCadastro->Gravar();
    try {
        FCadastro->SendToDB();
    } catch (...) {
        // The rows are back as they were before the save: the record goes
        // back into edit, so the user corrects it or cancels.
        if (!FCadastro->DtSet()->IsEmpty())
            FCadastro->Editar();
        throw;
    }
    AposGravar();
}

void TfCad_Base::Cancelar()
{
    const auto modo = qScopeGuard([this] { AtualizarModo(); });
    if (!EmEdicao() || !ConfirmarCancelamento())
        return;
    FCadastro->Cancelar();
    // Reloading drops what the detail lists changed under the record too.
    CarregarRegistro(FChaveAntesEdicao);
}

void TfCad_Base::getRegistro(int pValue, const QVariant &)
{
    if (EmEdicao())
        throw TExceptionValidacao(QStringLiteral(
            "Não é possível abrir este registro,\rpois já existe um registro sendo incluído ou editado."));
    const QScopedValueRollback<bool> trocando(FTrocandoPagina, true);
    const auto modo = qScopeGuard([this] { AtualizarModo(); });
    CarregarRegistro(pValue);
    if (!FPaginas.isEmpty())
        PgCtrl_Cadastro->setCurrentWidget(FPaginas.first());
}
