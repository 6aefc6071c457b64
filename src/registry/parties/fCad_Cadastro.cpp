#include "registry/parties/fCad_Cadastro.h"

#include "common/Exceptions.h"
#include "lookup/catalog/Catalogo.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Edits.h"
#include "registry/parties/CadastroCodigos.h"
#include "registry/parties/Cad_Cadastro.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "registry/parties/Cad_CadastroStatusLog.h"
#include "registry/parties/Cns_Cadastro.h"
#include "registry/parties/EventosFoco.h"
#include "registry/parties/fCad_MotivoInativar.h"
#include "shell/tarefas/AnalyticsSender.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "util/PF_String.h"
#include "util/PF_Validacao.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QScopeGuard>
#include <QShortcut>
#include <QTimer>

namespace {

QString U(const char *p) { return QString::fromUtf8(p); }

constexpr TFiltroPesquisa kFiltros[] = {
    {"Codigo", "Codigo", TpFlt_Numero},
    {"RazaoSocial", "Razao Social"},
    {"NomeFantasia", "Nome Fantasia"},
    {"CPF_CNPJ", "CPF/CNPJ"},
};

constexpr TColunaGrade kColunas[] = {
    {"ID", "Código", 70},
    {"RAZAO_SOCIAL", "Razão Social", 320},
    {"FANTASIA", "Fantasia", 240},
};

constexpr TPaginaFormulario kPaginas[] = {
    {"Tbs_Principal", "     Principal     ", 2},
    {"Tbs_Endereco", "     Endereco Alt + E     ", 2},
};

constexpr TCampoFormulario kCampos[] = {
    {.Campo = "ID", .Rotulo = "Código", .SomenteLeitura = true},
    {.Campo = "DATA_CADASTRO", .Rotulo = "Data de Cadastro", .SomenteLeitura = true},
    {.Campo = "FISICA_JURIDICA", .Rotulo = "Fisica/Juridica", .Tipo = TpCmp_Combo, .Itens = "Jurídico|Físico"},
    {.Campo = "CNPJ_CPF", .Rotulo = "C.N.P.J. / C.P.F."},
    {.Campo = "RAZAO_SOCIAL", .Rotulo = "Razao Social", .Extensao = 2},
    {.Campo = "FANTASIA", .Rotulo = "Fantasia", .Extensao = 2},
    {.Campo = "INSCRICAO_RG", .Rotulo = "I.E. / R.G."},
    {.Campo = "STATUS", .Rotulo = "Status", .Tipo = TpCmp_Combo, .Itens = "Indefinido|Ativo|Inativo"},
    {.Campo = "E_MAIL", .Rotulo = "E-Mail"},
    {.Campo = "LIMITE_VENDA_VALOR", .Rotulo = "Vlr Lim. Venda"},
    {.Campo = "REGIME_APURACAO_ICMS",
     .Rotulo = "Regime Tributário",
     .Tipo = TpCmp_Combo,
     .Itens = "Nenhum|Lucro Presumido|Simples Nacional|Lucro Real|MEI"},
    {.Campo = "CONTRIBUINTE_ICMS", .Rotulo = "Contribuinte ICMS:", .SomenteLeitura = true},
    {.Campo = "LKP_EMPRESA", .Rotulo = "Empresa Cad.:", .SomenteLeitura = true},
    {.Campo = "LKP_USUARIO", .Rotulo = "Usuario Cad.:", .SomenteLeitura = true},
    {.Campo = "CHK_CLIENTE", .Rotulo = "Cliente", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "CHK_FORNECEDOR", .Rotulo = "Fornecedor", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "CHK_FUNCIONARIO", .Rotulo = "Funcionario", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "CHK_TRANSPORTADORA", .Rotulo = "Transportadora", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "OBSERVACAO", .Rotulo = "Observacoes", .Tipo = TpCmp_Memo, .Extensao = 2},
};

// The billing address, on its own page.
constexpr TCampoFormulario kCamposEndereco[] = {
    {.Campo = "CEP", .Rotulo = "CEP", .Pagina = 1},
    {.Campo = "TIPO", .Rotulo = "Tipo", .Pagina = 1},
    {.Campo = "LOGRADOURO", .Rotulo = "Endereco", .Pagina = 1, .Extensao = 2},
    {.Campo = "NUMERO", .Rotulo = "Numero", .Pagina = 1},
    {.Campo = "COMPLEMENTO", .Rotulo = "Complemento", .Pagina = 1},
    {.Campo = "BAIRRO", .Rotulo = "Bairro", .Pagina = 1},
    {.Campo = "UF", .Rotulo = "UF", .Tipo = TpCmp_Combo, .Pagina = 1,
     .Itens = "EX|TO|SE|SC|RS|RR|RO|RN|RJ|PR|PI|PE|PB|PA|MT|MS|MG|MA|GO|ES|DF|CE|BA|AP|AM|AL|AC|SP"},
    {.Campo = "LKP_MUNICIPIO_CODIGO", .Rotulo = "Cidade", .Tipo = TpCmp_Lookup, .Pagina = 1},
    {.Campo = "CIDADE", .Rotulo = "", .Pagina = 1, .SomenteLeitura = true},
    {.Campo = "LKP_PAIS_CODIGO", .Rotulo = "Pais", .Tipo = TpCmp_Lookup, .Pagina = 1},
    {.Campo = "PAIS", .Rotulo = "", .Pagina = 1, .SomenteLeitura = true},
    {.Campo = "FONE", .Rotulo = "Fone", .Pagina = 1},
    {.Campo = "FONE_OUTRO", .Rotulo = "Fone Outro", .Pagina = 1},
    {.Campo = "FAX", .Rotulo = "Fax", .Pagina = 1},
    {.Campo = "CELULAR", .Rotulo = "Celular", .Pagina = 1},
    {.Campo = "CONTATO", .Rotulo = "Contato", .Pagina = 1},
    {.Campo = "CONTATO_EMAIL", .Rotulo = "Contato E-Mail:", .Pagina = 1},
    {.Campo = "OBSERVACAO", .Rotulo = "Observacoes", .Tipo = TpCmp_Memo, .Pagina = 1, .Extensao = 2,
     .Nome = "DBMm_ObservacaoEndereco"},
};

constexpr const char *kFlagsTipo[] = {"CHK_CLIENTE", "CHK_FORNECEDOR", "CHK_TRANSPORTADORA", "CHK_FUNCIONARIO",
                                      "CHK_EMPRESA"};

// Keeps a control disabled while pTravado holds, whatever the mode switch
// of the screen does to it.
class TTravaControle : public QObject {
public:
    TTravaControle(QWidget *pControle, std::function<bool()> pTravado)
        : QObject(pControle), FTravado(std::move(pTravado))
    {
        pControle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        auto *w = qobject_cast<QWidget *>(pObjeto);
        if (w && pEvento->type() == QEvent::EnabledChange && w->isEnabled() && FTravado())
            w->setEnabled(false);
        return false;
    }

private:
    std::function<bool()> FTravado;
};

bool editando(TBaseSistema *b)
{
    const auto s = b->DtSet()->State();
    return s == nx::db::dsEdit || s == nx::db::dsInsert;
}

} // namespace

TfCad_Cadastro::TfCad_Cadastro(QWidget *pPai) : TfCad_Base(pPai)
{
    setObjectName(QStringLiteral("fCad_Cadastro"));
    setCaption(QStringLiteral("Cadastro - [ESC] para sair"));
    FCadastro = make<TCad_Cadastro>(this);
    FCad_EndFaturamento = make<TCad_CadastroEnderecoFaturamento>(FCadastro);
    FStatusLog = make<TCad_Cadastro_Status_Log>(FCadastro);
    FConsulta = make<TCns_Cadastro>(this);
    DefinirCadastro(FCadastro);
    DefinirPesquisa(FConsulta, kFiltros, kColunas);
    MontarPaginas(kPaginas, kCampos);
    MontarCampos(kCamposEndereco, FCad_EndFaturamento->DataSource());

    Botao(AcCad_Novo)->setText(QStringLiteral("F2 Novo"));
    Botao(AcCad_Editar)->setText(QStringLiteral("F3 Editar"));
    Botao(AcCad_Gravar)->setText(QStringLiteral("F10 Gravar"));
    Botao(AcCad_Cancelar)->setText(QStringLiteral("  Cancelar"));
    Botao(AcCad_Excluir)->hide();
    Btn_Selecionar = new nx::widgets::Button(QStringLiteral("F11 Selecionar Cadastro"), Pnl_Botoes);
    Btn_Selecionar->setObjectName(QStringLiteral("Btn_Selecionar"));
    if (auto *barra = qobject_cast<QHBoxLayout *>(Pnl_Botoes->layout()))
        barra->insertWidget(barra->count() - 1, Btn_Selecionar);
    Btn_Selecionar->OnClick = [this](QObject *) { SelecionarCadastro(); };

    // F11 selects; the other keys are the base's.
    OnKeyDown = [this, base = OnKeyDown](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_F11) {
            Key = 0;
            if (Btn_Selecionar->isEnabled())
                SelecionarCadastro();
            return;
        }
        if (base)
            base(Sender, Key, Shift);
    };
    auto *atalhoEndereco = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_E), this);
    connect(atalhoEndereco, &QShortcut::activated, this, [this] {
        if (!NaPesquisa())
            PgCtrl_Cadastro->setCurrentWidget(Pagina(1));
    });

    if (QWidget *doc = Controle(QStringLiteral("CNPJ_CPF")))
        TEventosFoco::De(doc)->OnExit = [this](QWidget *) {
            QTimer::singleShot(0, this, [this] { VerificarDocumento(); });
        };
    for (const char *campo : {"FANTASIA", "E_MAIL"})
        if (QWidget *w = Controle(QString::fromLatin1(campo)))
            TEventosFoco::De(w)->OnEnter = [this](QWidget *) { PreencherFantasia(); };
    if (QWidget *cep = Controle(QStringLiteral("CEP")))
        TEventosFoco::De(cep)->OnExit = [this](QWidget *) {
            QTimer::singleShot(0, this, [this] {
                if (editando(FCad_EndFaturamento))
                    FCad_EndFaturamento->ColocaCep();
            });
        };
    if (auto *cidade = qobject_cast<nx::widgets::DBButtonEdit *>(Controle(QStringLiteral("LKP_MUNICIPIO_CODIGO"))))
        cidade->Button()->OnButtonClick = [this](QObject *) { BuscarMunicipio(); };
    if (auto *pais = qobject_cast<nx::widgets::DBButtonEdit *>(Controle(QStringLiteral("LKP_PAIS_CODIGO"))))
        pais->Button()->OnButtonClick = [this](QObject *) { BuscarPais(); };
    connect(FCadastro->DataSource(), &nx::db::DataSource::stateChanged, this,
            [this] { Btn_Selecionar->setEnabled(!EmEdicao()); });
    // A document handed in by the caller stays as it came.
    for (const char *campo : {"CNPJ_CPF", "FISICA_JURIDICA"})
        if (QWidget *w = Controle(QString::fromLatin1(campo)))
            new TTravaControle(w, [this] { return FDocumentoFixo; });
}

TfCad_Cadastro::~TfCad_Cadastro()
{
    disconnect(FCadastro->DataSource(), nullptr, this, nullptr);
}

std::function<int(TfCad_MotivoInativar &)> &TfCad_Cadastro::ExibirMotivo()
{
    static std::function<int(TfCad_MotivoInativar &)> f = [](TfCad_MotivoInativar &d) { return d.ShowModal(); };
    return f;
}

int TfCad_Cadastro::Selecionar(const QString &pCnpjCPF, QWidget *pPai)
{
    TfCad_Cadastro form(pPai);
    form.FCnpjCPF = pCnpjCPF;
    form.ShowModal();
    return form.FSelCadastroID;
}

void TfCad_Cadastro::showEvent(QShowEvent *event)
{
    TfCad_Base::showEvent(event);
    if (FAberto || event->spontaneous())
        return;
    FAberto = true;
    FSelCadastroID = 0;
    if (!FCnpjCPF.trimmed().isEmpty())
        QTimer::singleShot(0, this, [this] { AbrirComDocumento(); });
}

void TfCad_Cadastro::AbrirComDocumento()
{
    if (!TPF_Validacao::CNPJ_CPF_Valido(FCnpjCPF)) {
        TPF_Mensagem::Aviso(QStringLiteral("CNPJ/CPF Invalido !"));
        Close();
        return;
    }
    const int existente = FCadastro->EncontraCNPJ_CPF(FCnpjCPF);
    if (existente == 0) {
        Novo();
        const bool juridica = TPF_String::GetNumbersAndLetters(FCnpjCPF).size() > 11;
        FCadastro->Campo(QStringLiteral("FISICA_JURIDICA"))->setAsString(juridica ? QStringLiteral("J") : QStringLiteral("F"));
        FCadastro->Campo(QStringLiteral("CNPJ_CPF"))->setAsString(TPF_Validacao::CNPJ_CPFSetMask(FCnpjCPF));
    } else {
        getRegistro(existente, {});
        FCadastro->Editar();
        EditarEndereco();
        AtualizarModo();
    }
    FDocumentoFixo = true;
    for (const char *campo : {"CNPJ_CPF", "FISICA_JURIDICA"})
        if (QWidget *w = Controle(QString::fromLatin1(campo)))
            w->setEnabled(false);
    if (QWidget *razao = Controle(QStringLiteral("RAZAO_SOCIAL")))
        TPF_Interface::SetFocus(razao);
}

void TfCad_Cadastro::ModoEdicaoAlterado(bool pEdicao)
{
    Btn_Selecionar->setEnabled(!pEdicao);
    if (pEdicao) {
        if (QWidget *tipo = Controle(QStringLiteral("FISICA_JURIDICA")); tipo && tipo->isEnabled())
            TPF_Interface::SetFocus(tipo);
    }
}

void TfCad_Cadastro::EditarEndereco()
{
    if (editando(FCad_EndFaturamento))
        return;
    if (FCad_EndFaturamento->DtSet()->IsEmpty())
        FCad_EndFaturamento->Incluir();
    else
        FCad_EndFaturamento->Editar();
}

void TfCad_Cadastro::CancelarEndereco()
{
    if (editando(FCad_EndFaturamento))
        FCad_EndFaturamento->Cancelar();
}

void TfCad_Cadastro::Novo()
{
    TfCad_Base::Novo();
    if (!EmEdicao())
        return;
    EditarEndereco();
    FStatusAntes = QVariant();
}

void TfCad_Cadastro::Editar()
{
    TfCad_Base::Editar();
    if (!EmEdicao())
        return;
    EditarEndereco();
    FStatusAntes = FCadastro->Campo(QStringLiteral("STATUS"))->AsVariant();
    if (QWidget *doc = Controle(QStringLiteral("CNPJ_CPF")); doc && doc->isEnabled())
        TPF_Interface::SetFocus(doc);
}

void TfCad_Cadastro::RegistrarStatus(int pAnterior, int pNovo)
{
    TAbsDataBase *db = FCadastro->DefTabela().DataBase;
    FStatusLog->Incluir();
    FStatusLog->Campo(QStringLiteral("STATUS_ATERIOR"))->setAsInteger(pAnterior);
    FStatusLog->Campo(QStringLiteral("STATUS_NOVO"))->setAsInteger(pNovo);
    if (db)
        FStatusLog->Campo(QStringLiteral("DATAHORA"))->setAsDateTime(db->GetDateTime());
    TfCad_MotivoInativar dialogo(this);
    dialogo.FStatus = pNovo;
    dialogo.Ligar(FStatusLog->DataSource());
    // The dialog lets go only with a valid reason and observation.
    ExibirMotivo()(dialogo);
    if (dialogo.FEdicao == 0) {
        FStatusLog->Cancelar();
        throw TExceptionValidacao(U("É necessário definir um motivo!"));
    }
    FStatusLog->Gravar();
}

void TfCad_Cadastro::Gravar()
{
    const auto modo = qScopeGuard([this] { AtualizarModo(); });
    if (!EmEdicao())
        return;
    bool algumTipo = false;
    for (const char *f : kFlagsTipo)
        algumTipo = algumTipo || FCadastro->Campo(QString::fromLatin1(f))->AsString() == QLatin1String("S");
    if (!algumTipo)
        throw TExceptionValidacao(QStringLiteral("Selecione o Tipo de Cadastro!"));
    const bool novo = FCadastro->DtSet()->State() == nx::db::dsInsert;
    const auto voltarEndereco = [this] {
        if (!editando(FCad_EndFaturamento) && !FCad_EndFaturamento->DtSet()->IsEmpty())
            FCad_EndFaturamento->Editar();
    };
    if (editando(FCad_EndFaturamento))
        FCad_EndFaturamento->Gravar();
    try {
        FCadastro->Gravar();
    } catch (...) {
        voltarEndereco();
        throw;
    }
    const QVariant status = FCadastro->Campo(QStringLiteral("STATUS"))->AsVariant();
    const bool mudou = !novo && !status.isNull() && FStatusAntes.isValid() && !FStatusAntes.isNull()
                    && FStatusAntes.toInt() != status.toInt();
    try {
        if (mudou)
            RegistrarStatus(FStatusAntes.toInt(), status.toInt());
        FCadastro->SendToDB();
    } catch (...) {
        // The log row of a save that failed is not kept: the next save asks
        // again.
        if (!FCadastro->DtSet()->IsEmpty())
            FCadastro->Editar();
        voltarEndereco();
        const QVariant id = FCadastro->Campo(QStringLiteral("ID"))->AsVariant();
        FStatusLog->LoadFromDB({id.isNull() ? QVariant(0) : id});
        throw;
    }
    FStatusAntes = QVariant();
    AposGravar();
}

void TfCad_Cadastro::AposGravar()
{
    FIdAposGravar = FCadastro->Campo(QStringLiteral("ID"))->AsInteger();
    const auto fim = qScopeGuard([this] { FIdAposGravar = 0; });
    if (Pesquisa())
        Pesquisa()->Pesquisar(TMdPsq_Avancada);
}

bool TfCad_Cadastro::ConfirmarCancelamento()
{
    return TPF_Mensagem::Confirmacao(U("Deseja realmente cancelar a inclusão ou as alterações nesse registro?"), true);
}

void TfCad_Cadastro::Cancelar()
{
    if (!EmEdicao() || !ConfirmarCancelamento())
        return;
    const auto modo = qScopeGuard([this] { AtualizarModo(); });
    CancelarEndereco();
    FCadastro->Cancelar();
    FStatusAntes = QVariant();
    const QVariant id = FCadastro->DtSet()->IsEmpty() ? QVariant() : FCadastro->Campo(QStringLiteral("ID"))->AsVariant();
    CarregarRegistro(id);
}

void TfCad_Cadastro::CriteriosPesquisa(TModoPesquisa pModo)
{
    if (FIdAposGravar != 0) {
        FConsulta->ID = FIdAposGravar;
        return;
    }
    TFrm_Pesquisa *p = Pesquisa();
    if (pModo == TMdPsq_Simplificada) {
        TAnalyticsSender::SendEvento(QStringLiteral("modo_consulta_simplificada"));
        const QStringList palavras = p->ChavesConsulta();
        if (!palavras.isEmpty()) {
            FConsulta->ChaveConsulta = palavras;
            FConsulta->Status = 1;
        }
        return;
    }
    TAnalyticsSender::SendEvento(QStringLiteral("modo_consulta_avancada"));
    FConsulta->ChaveConsulta.clear();
    FConsulta->ID = p->TextoFiltro(QStringLiteral("Codigo")).toInt();
    FConsulta->Razao = p->TextoFiltro(QStringLiteral("RazaoSocial"));
    FConsulta->Fantasia = p->TextoFiltro(QStringLiteral("NomeFantasia"));
    FConsulta->CNPJ_CPF = p->TextoFiltro(QStringLiteral("CPF_CNPJ"));
}

void TfCad_Cadastro::PreencherFantasia()
{
    if (!EmEdicao())
        return;
    nx::db::Field *fantasia = FCadastro->Campo(QStringLiteral("FANTASIA"));
    if (fantasia->AsString().trimmed().isEmpty())
        fantasia->setAsString(FCadastro->Campo(QStringLiteral("RAZAO_SOCIAL"))->AsString());
}

void TfCad_Cadastro::VerificarDocumento()
{
    if (!EmEdicao() || FDocumentoFixo)
        return;
    const QString doc = FCadastro->Campo(QStringLiteral("CNPJ_CPF"))->AsString();
    if (TCad_Cadastro::DocumentoVazio(doc))
        return;
    const int outro = FCadastro->EncontraCNPJ_CPF(doc);
    if (outro == 0)
        return;
    const bool alterar = TPF_Mensagem::Confirmacao(U("Esse CNPJ já está cadastrado, deseja alterar seus dados?"), true);
    const auto modo = qScopeGuard([this] { AtualizarModo(); });
    CancelarEndereco();
    FCadastro->Cancelar();
    getRegistro(outro, {});
    if (alterar) {
        FCadastro->Editar();
        EditarEndereco();
        FStatusAntes = FCadastro->Campo(QStringLiteral("STATUS"))->AsVariant();
    }
}

void TfCad_Cadastro::SelecionarCadastro()
{
    if (EmEdicao())
        throw TExceptionValidacao(QStringLiteral("Cancele ou Grava antes de selecionar um Cadastro"));
    QVariant id;
    QString nome;
    if (NaPesquisa()) {
        if (Pesquisa()->PossuiResultado()) {
            id = Pesquisa()->ValorAtual(QStringLiteral("ID"));
            nome = Pesquisa()->ValorAtual(QStringLiteral("RAZAO_SOCIAL")).toString();
        }
    } else if (!FCadastro->DtSet()->IsEmpty()) {
        id = FCadastro->Campo(QStringLiteral("ID"))->AsVariant();
        nome = FCadastro->Campo(QStringLiteral("RAZAO_SOCIAL"))->AsString();
    }
    if (id.isNull() || id.toInt() == 0) {
        TPF_Mensagem::Aviso(U("Não existe Cadastro para ser selecionado !"));
        return;
    }
    if (!TPF_Mensagem::Confirmacao(QStringLiteral("Deseja Selecionar o Cadastro :\rID - %1\rNome - %2").arg(id.toString(), nome),
                                   true))
        return;
    FSelCadastroID = id.toInt();
    Close();
}

void TfCad_Cadastro::BuscarMunicipio()
{
    if (!editando(FCad_EndFaturamento))
        return;
    TSQLFiltro f;
    const QString uf = FCad_EndFaturamento->Campo(QStringLiteral("UF"))->AsString();
    if (!uf.isEmpty())
        f.Texto = QStringLiteral("UF = ") + f.Parametro(uf);
    const QVariant codigo = TCatalogo::Executar(u"TPF_ConsultaComum.Municipios", f);
    if (codigo.isNull() || !codigo.isValid() || codigo.toString().isEmpty())
        return;
    QWidget *edit = Controle(QStringLiteral("LKP_MUNICIPIO_CODIGO"));
    const bool comFoco = edit && edit->hasFocus();
    TPF_Interface::SetValue(FCad_EndFaturamento->Campo(QStringLiteral("LKP_MUNICIPIO_CODIGO")), codigo);
    if (comFoco)
        focusNextChild();
}

void TfCad_Cadastro::BuscarPais()
{
    if (!editando(FCad_EndFaturamento))
        return;
    const QVariant codigo = TCatalogo::Executar(u"TPF_ConsultaComum.Paises");
    if (codigo.isNull() || !codigo.isValid() || codigo.toString().isEmpty())
        return;
    QWidget *edit = Controle(QStringLiteral("LKP_PAIS_CODIGO"));
    const bool comFoco = edit && edit->hasFocus();
    TPF_Interface::SetValue(FCad_EndFaturamento->Campo(QStringLiteral("LKP_PAIS_CODIGO")), codigo);
    if (comFoco)
        focusNextChild();
}
