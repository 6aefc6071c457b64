#include "registry/customers/fCad_ClienteComercial.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "common/Notificador.h"
#include "data/AbsDataBase.h"
#include "data/AbsDtSet.h"
#include "lookup/catalog/Catalogo.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "registry/customers/Cad_ClienteComercial.h"
#include "registry/customers/Frm_HistoricoVendas.h"
#include "registry/customers/Frm_Negativacao.h"
#include "registry/customers/Otr_Agenda.h"
#include "registry/customers/fCad_ClienteEnderecoCampos.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "registry/parties/Cad_CadastroFiscal.h"
#include "registry/parties/Cad_CadastroStatusLog.h"
#include "registry/parties/EventosFoco.h"
#include "registry/parties/fCad_MotivoInativar.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr TFiltroPesquisa kFiltros[] = {
    {"Codigo", "Código", TpFlt_Numero},
    {"RazaoSocial", "Razão Social"},
    {"RazaoTipo", "", TpFlt_Combo, "Contendo:|Igual a:|Começando por:|Terminando por:", 2},
    {"Fantasia", "Fantasia"},
    {"GrupoEmpresa", "Grupo Empresa", TpFlt_Numero},
    {"ContaVelmo", "N Conta Velmo"},
    {"StatusConta", "Status Conta", TpFlt_Combo, "Ativo|BloqSenha|Bloqueado|Inativo|Todos", 4},
    {"CNPJ", "CNPJ / CPF"},
    {"Cidade", "Cidade"},
    {"Endereco", "Endereco"},
    {"UF", "UF"},
    {"AgendaDe", "Data Agenda", TpFlt_Data},
    {"AgendaAte", "até", TpFlt_Data},
    {"Telefone", "Telefone"},
    {"Status", "Status", TpFlt_Combo, "Todos|Ativos|Inativos", 1},
    {"Ordem", "Ordem", TpFlt_Combo, "Razão Social|Código|Grupo", 0},
};

constexpr TColunaGrade kColunas[] = {
    {"ID", "Código", 70},         {"RAZAO_SOCIAL", "Razão Social", 280}, {"FANTASIA", "Fantasia", 200},
    {"FONE", "Fone", 110},        {"CELULAR", "Celular", 110},            {"CIDADE", "Cidade", 150},
    {"CNPJ_CPF", "CNPJ / CPF", 140}, {"LKP_OPERACAO", "Negativado", 80},
};

enum TPagina : int { PgPrincipal, PgFaturamento, PgCobranca, PgEntrega, PgVelmo, PgAgenda, PgHistorico, PgNegativacao };

constexpr TPaginaFormulario kPaginas[] = {
    {"Tbs_Principal", "Principal", 3},
    {"Tbs_Faturamento", "End. Faturamento [Alt+F]", 2},
    {"Tbs_Cobranca", "End. Cobrança [Alt+C]", 2},
    {"Tbs_Entrega", "End. Entrega [Alt+E]", 2},
    {"Tbs_Velmo", "Informações VelmoPay [Alt+P]", 2},
    {"Tbs_Agenda", "Agenda", 2},
    {"Tbs_Historico", "Histórico de Vendas", 2},
    {"Tbs_Negativacao", "Negativação [Alt+N]", 2},
};

constexpr TCampoFormulario kCampos[] = {
    {.Campo = "ID", .Rotulo = "Código"},
    {.Campo = "STATUS_COMERCIAL", .Rotulo = "Status", .Tipo = TpCmp_Combo, .Itens = "Ativo|Inativo"},
    {.Campo = "FISICA_JURIDICA", .Rotulo = "Pessoa", .Tipo = TpCmp_Combo, .Itens = "Jurídico|Físico"},
    {.Campo = "CNPJ_CPF", .Rotulo = "CNPJ / CPF"},
    {.Campo = "INSCRICAO_RG", .Rotulo = "IE / RG"},
    {.Campo = "RAZAO_SOCIAL", .Rotulo = "Razão Social", .Extensao = 2},
    {.Campo = "FANTASIA", .Rotulo = "Nome", .Extensao = 2},
    {.Campo = "E_MAIL", .Rotulo = "E-mail", .Extensao = 2},
    {.Campo = "E_MAIL_ALTERNATIVO", .Rotulo = "E-mail Alt.", .Tipo = TpCmp_Memo, .Extensao = 2},
    {.Campo = "CONTRIBUINTE_ICMS",
     .Rotulo = "Contribuinte ICMS",
     .Tipo = TpCmp_Combo,
     .Itens = "1 - Contribuinte ICMS|2 - Contribuinte Isento|9 - Não Contribuinte ICMS"},
    {.Campo = "REGIME_APURACAO_ICMS",
     .Rotulo = "Regime Apuração",
     .Tipo = TpCmp_Combo,
     .Itens = "Nenhum|Lucro Presumido|Simples Nacional|Lucro Real|MEI"},
    {.Campo = "FK_EMPRESA", .Rotulo = "Empresa", .Tipo = TpCmp_Lookup},
    {.Campo = "LKP_EMPRESA", .Rotulo = "", .Tipo = TpCmp_Rotulo},
    {.Campo = "LKP_USUARIO", .Rotulo = "Cadastrado Por", .Tipo = TpCmp_Rotulo},
    {.Campo = "LKP_USUARIO_ULTIMA_ALTERACAO", .Rotulo = "Ultima Edição", .Tipo = TpCmp_Rotulo},
    {.Campo = "LKP_USUARIO_REVISAO", .Rotulo = "Revisado Por", .Tipo = TpCmp_Rotulo},
    {.Campo = "CHK_CLIENTE", .Rotulo = "Cliente", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "CHK_FORNECEDOR", .Rotulo = "Fornecedor", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "CHK_TRANSPORTADORA", .Rotulo = "Transportadora", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "CHK_FUNCIONARIO", .Rotulo = "Funcionário", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "CHK_EMPRESA", .Rotulo = "Empresa", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "CHK_CONTABILIDADE", .Rotulo = "Contabilidade", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "CHK_SISTEMAS", .Rotulo = "Sistemas", .Tipo = TpCmp_Check, .SomenteLeitura = true, .Itens = "S|N"},
    {.Campo = "CHK_COMERCIAL_EQUIP", .Rotulo = "Comercial - Venda Equipamento", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "CHK_COMERCIAL_VELMO", .Rotulo = "Comercial - VelmoPay", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "CHK_COMERCIAL_REVENDA", .Rotulo = "Comercial - Revenda", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "OBSERVACAO", .Rotulo = "Observações", .Tipo = TpCmp_Memo, .Extensao = 3},
    // Payment product
    {.Campo = "FK_REPRESENTANTE_VELMO", .Rotulo = "Representante", .Tipo = TpCmp_Lookup, .Pagina = PgVelmo},
    {.Campo = "LKP_REPRESENTANTE_VELMO", .Rotulo = "", .Tipo = TpCmp_Rotulo, .Pagina = PgVelmo},
    {.Campo = "STATUS_VELMO",
     .Rotulo = "Status Conta",
     .Tipo = TpCmp_Combo,
     .Pagina = PgVelmo,
     .Itens = "Ativo|BloqSenha|Bloqueado|Inativo"},
    {.Campo = "STATUS_DOC_VELMO", .Rotulo = "Status Documentação", .Tipo = TpCmp_Combo, .Pagina = PgVelmo, .Itens = "Pendente|Aprovado"},
    {.Campo = "CODIGO_CLI_VELMO", .Rotulo = "Código Cliente", .Pagina = PgVelmo},
    {.Campo = "CANAL_VELMO", .Rotulo = "Canal", .Pagina = PgVelmo},
    {.Campo = "DATA_ADESAO_VELMO", .Rotulo = "Data Adesão", .Tipo = TpCmp_Data, .Pagina = PgVelmo},
    {.Campo = "COMODATO", .Rotulo = "Comodato", .Tipo = TpCmp_Combo, .Pagina = PgVelmo, .Itens = "Não|Sim"},
};

// Activity branch, on the main page.
constexpr TCampoFormulario kCamposFiscal[] = {
    {.Campo = "CHK_INDUSTRIAL", .Rotulo = "Industrial", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "CHK_ATACADO", .Rotulo = "Atacado", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "CHK_VAREJO", .Rotulo = "Varejo", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "CHK_PRESTADOR_SERVICO", .Rotulo = "Prestador de serviço", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "CHK_IMPORTADOR", .Rotulo = "Importador", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "CHK_EXPORTADOR", .Rotulo = "Exportador", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "CHK_DESPOSITO_FECHADO", .Rotulo = "Depósito Fechado", .Tipo = TpCmp_Check, .Itens = "S|N"},
};

constexpr TCampoFormulario kCamposFaturamento[] = {NX_ENDERECO(PgFaturamento, "Faturamento")};
constexpr TCampoFormulario kCamposCobranca[] = {NX_ENDERECO(PgCobranca, "Cobranca")};
constexpr TCampoFormulario kCamposEntrega[] = {
    {.Campo = "DESCRICAO", .Rotulo = "Descricao", .Pagina = PgEntrega, .Nome = "DBEd_DescricaoEntrega"},
    NX_ENDERECO(PgEntrega, "Entrega")};
#undef NX_ENDERECO

constexpr TColunaGrade kColunasEntrega[] = {{"DESCRICAO", "Descrição", 200}, {"LOGRADOURO", "Endereço", 250}, {"CIDADE", "Cidade", 150}};
constexpr TColunaGrade kColunasAgenda[] = {{"START_AGE", "Início", 130},     {"FINISH", "Fim", 130},
                                          {"CAPTION", "Título", 240},       {"LKP_CADASTRO", "Cliente", 180},
                                          {"LKP_TECNICO", "Funcionário", 150}, {"LOCATION", "Contato", 140}};

bool editando(TBaseSistema *b)
{
    const auto s = b->DtSet()->State();
    return s == nx::db::dsEdit || s == nx::db::dsInsert;
}

int usuario() { return DadosGerais ? DadosGerais->UsuarioAtual().ID : 0; }

} // namespace

TfCad_ClienteComercial::TfCad_ClienteComercial(QWidget *pPai) : TfCad_Base(pPai)
{
    setObjectName(QStringLiteral("fCad_ClienteComercial"));
    setCaption(QStringLiteral("Cadastro de Clientes Comerciais"));
    FConsulta = make<TCns_ClienteComercial>(this);
    FAgenda = new TOtr_Agenda(this);
    FCadastro = make<TCad_ClienteComercial>(this);
    FEndereco = make<TCad_CadastroEnderecoFaturamento>(FCadastro);
    FCobranca = make<TCad_CadastroEnderecoCobranca>(FCadastro);
    FEntrega = make<TCad_CadastroEnderecoEntrega>(FCadastro);
    FFiscal = make<TCad_CadastroFiscal>(FCadastro);
    DefinirCadastro(FCadastro);
    DefinirPesquisa(FConsulta, kFiltros, kColunas);
    MontarPaginas(kPaginas, kCampos);
    MontarCampos(kCamposFiscal, FFiscal->DataSource());
    MontarCampos(kCamposFaturamento, FEndereco->DataSource());
    MontarCampos(kCamposCobranca, FCobranca->DataSource());
    AdicionarDetalhe(PgEntrega, FEntrega, kColunasEntrega, QStringLiteral("Entrega"));
    MontarCampos(kCamposEntrega, FEntrega->DataSource());

    // Agenda page: the events of the user's employee.
    QWidget *agenda = Pagina(PgAgenda);
    auto *barra = new QHBoxLayout;
    auto *hoje = new nx::widgets::Button(QStringLiteral("Hoje"), agenda);
    hoje->setObjectName(QStringLiteral("Btn_Hoje"));
    auto *todos = new nx::widgets::Button(QStringLiteral("Todos os Agendamentos"), agenda);
    todos->setObjectName(QStringLiteral("Btn_TodosAgendamentos"));
    barra->addWidget(hoje);
    barra->addWidget(todos);
    barra->addStretch();
    auto *grade = new nx::widgets::DBGrid(agenda);
    grade->setObjectName(QStringLiteral("DBGr_Agenda"));
    for (const TColunaGrade &c : kColunasAgenda)
        grade->AddColumn(QString::fromUtf8(c.Titulo), c.Largura).FieldName = QLatin1String(c.Campo);
    grade->setDataSource(FAgenda->FDataSource);
    grade->setReadOnly(true);
    if (auto *v = qobject_cast<QVBoxLayout *>(agenda->layout())) {
        v->addLayout(barra);
        v->addWidget(grade, 1);
    }
    hoje->OnClick = [this](QObject *) { TExcecaoAplicacao::Protegido(this, [this] { AgendaHoje(); })(); };
    todos->OnClick = [this](QObject *) { TExcecaoAplicacao::Protegido(this, [this] { AgendaTodos(); })(); };
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this] {
        if (PgCtrl_Cadastro->currentWidget() == Pagina(PgAgenda))
            TExcecaoAplicacao::Protegido(this, [this] { AgendaHoje(); })();
    });

    // Sales history page: the orders of the customer shown.
    Frm_Historico = new TFrm_HistoricoVendas({{"NRO_PEDIDO", "Nro. Pedido"},
                                              {"LKP_EMP_FANTASIA", "Empresa"},
                                              {"DATA_EMISSAO", "Emissão"},
                                              {"DATA_SAIDA_ENTRADA", "Saída"},
                                              {"TOTAL_PEDIDO", "Total"},
                                              {"STATUS", "Status"}},
                                             Pagina(PgHistorico));
    if (auto *v = qobject_cast<QVBoxLayout *>(Pagina(PgHistorico)->layout()))
        v->addWidget(Frm_Historico, 1);
    Frm_Historico->Btn_Imprimir->OnClick = [this](QObject *) {
        TExcecaoAplicacao::Protegido(this, [this] { ImprimirPedido(); })();
    };

    Frm_Negativacao = new TFrm_Negativacao(Pagina(PgNegativacao));
    if (auto *v = qobject_cast<QVBoxLayout *>(Pagina(PgNegativacao)->layout()))
        v->addWidget(Frm_Negativacao, 1);

    const std::pair<Qt::Key, TPagina> atalhos[] = {{Qt::Key_F, PgFaturamento}, {Qt::Key_C, PgCobranca}, {Qt::Key_E, PgEntrega},
                                                   {Qt::Key_P, PgVelmo},       {Qt::Key_N, PgNegativacao}};
    for (const auto &[tecla, pagina] : atalhos)
        connect(new QShortcut(QKeySequence(Qt::ALT | tecla), this), &QShortcut::activated, this, [this, p = pagina] {
            if (!NaPesquisa())
                PgCtrl_Cadastro->setCurrentWidget(Pagina(p));
        });
    if (QWidget *doc = Controle(QStringLiteral("CNPJ_CPF")))
        TEventosFoco::De(doc)->OnExit = [this](QWidget *) {
            QTimer::singleShot(0, this, [this] { TExcecaoAplicacao::Protegido(this, [this] { verificarDocumento(); })(); });
        };
    if (QWidget *nome = Controle(QStringLiteral("FANTASIA")))
        TEventosFoco::De(nome)->OnEnter = [this](QWidget *) {
            if (EmEdicao() && FCadastro->Campo(QStringLiteral("FANTASIA"))->IsNull())
                FCadastro->Campo(QStringLiteral("FANTASIA"))->setValue(FCadastro->Campo(QStringLiteral("RAZAO_SOCIAL"))->AsVariant());
        };
    for (auto [cep, endereco] : {std::pair{"DBEd_CEPFaturamento", static_cast<TCad_CadastroEndereco *>(FEndereco)},
                                 std::pair{"DBEd_CEPCobranca", static_cast<TCad_CadastroEndereco *>(FCobranca)},
                                 std::pair{"DBEd_CEPEntrega", static_cast<TCad_CadastroEndereco *>(FEntrega)}})
        if (auto *w = findChild<QWidget *>(QLatin1String(cep)))
            TEventosFoco::De(w)->OnExit = [this, e = endereco](QWidget *) {
                QTimer::singleShot(0, this, [e] {
                    if (editando(e))
                        e->ColocaCep();
                });
            };
    if (auto *pessoa = qobject_cast<QComboBox *>(Controle(QStringLiteral("FISICA_JURIDICA"))))
        connect(pessoa, &QComboBox::currentIndexChanged, this, [this] { pessoaAlterada(); });
}

TfCad_ClienteComercial::~TfCad_ClienteComercial() = default;

std::function<int(TfCad_MotivoInativar &)> &TfCad_ClienteComercial::ExibirMotivo()
{
    static std::function<int(TfCad_MotivoInativar &)> f = [](TfCad_MotivoInativar &d) { return d.ShowModal(); };
    return f;
}

void TfCad_ClienteComercial::GetCliente(int pClienteID)
{
    if (EmEdicao()) {
        TNotificador::Aviso(QStringLiteral(
            "Não é possivel abrir este cliente,\rpois já existe um cadastro de cliente sendo incluido ou editado"));
        return;
    }
    getRegistro(pClienteID, {});
}

void TfCad_ClienteComercial::GetClienteAgenda(int pClienteID)
{
    GetCliente(pClienteID);
    if (!EmEdicao() && !FCadastro->DtSet()->IsEmpty())
        PgCtrl_Cadastro->setCurrentWidget(Pagina(PgAgenda));
}

void TfCad_ClienteComercial::AgendaHoje()
{
    const int funcionario = DadosGerais ? DadosGerais->UsuarioAtual().FuncionarioInt : 0;
    const int empresa = DadosGerais ? DadosGerais->EmpresaID() : 0;
    FAgenda->LimpaFiltros();
    FAgenda->FDataIni = QDateTime(QDate::currentDate(), QTime(0, 0));
    FAgenda->FDataFim = FAgenda->FDataIni;
    FAgenda->Pesquisar(empresa, funcionario, 0, false);
}

void TfCad_ClienteComercial::AgendaTodos()
{
    const int funcionario = DadosGerais ? DadosGerais->UsuarioAtual().FuncionarioInt : 0;
    const int empresa = DadosGerais ? DadosGerais->EmpresaID() : 0;
    const int cliente = FCadastro->DtSet()->IsEmpty() ? 0 : FCadastro->Campo(QStringLiteral("ID"))->AsInteger();
    FAgenda->LimpaFiltros();
    FAgenda->FDataIni = QDateTime(QDate::currentDate().addMonths(-12), QTime(0, 0));
    FAgenda->FDataFim = QDateTime(QDate::currentDate().addMonths(12), QTime(0, 0));
    FAgenda->Pesquisar(empresa, funcionario, cliente, false);
}

void TfCad_ClienteComercial::CarregarRegistro(const QVariant &pChave)
{
    TfCad_Base::CarregarRegistro(pChave);
    const bool comRegistro = !FCadastro->DtSet()->IsEmpty();
    Frm_Historico->setCliente(comRegistro ? FCadastro->Campo(QStringLiteral("ID"))->AsInteger() : 0);
    if (comRegistro)
        Frm_Historico->Filtrar();
    else
        Frm_Historico->Fechar();
    Frm_Negativacao->Atualizar(Frm_Historico->Cliente());
}

void TfCad_ClienteComercial::ImprimirPedido()
{
    const int pedido = Frm_Historico->PedidoAtual();
    if (pedido == 0)
        throw TExceptionValidacao(QStringLiteral("Não existe nenhum registro para ser impresso !"));
    const auto &imprimir = TImpressaoPedidosVenda::Instancia().Padrao;
    if (!imprimir)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("A impressão de pedidos não está disponível."));
    Frm_Historico->DBGr_Pedidos->setEnabled(false);
    const auto reabilitar = qScopeGuard([this] { Frm_Historico->DBGr_Pedidos->setEnabled(true); });
    imprimir(pedido);
}

void TfCad_ClienteComercial::ModoEdicaoAlterado(bool pEdicao)
{
    if (auto *codigo = qobject_cast<QLineEdit *>(Controle(QStringLiteral("ID"))))
        codigo->setReadOnly(!pEdicao || FCadastro->DtSet()->State() != nx::db::dsInsert);
    if (pEdicao)
        pessoaAlterada();
}

void TfCad_ClienteComercial::pessoaAlterada()
{
    if (!EmEdicao())
        return;
    const bool fisica = FCadastro->Campo(QStringLiteral("FISICA_JURIDICA"))->AsString() == QLatin1String("F");
    if (QWidget *contribuinte = Controle(QStringLiteral("CONTRIBUINTE_ICMS")))
        contribuinte->setEnabled(!fisica);
    if (fisica)
        FCadastro->Campo(QStringLiteral("CONTRIBUINTE_ICMS"))->setAsInteger(9);
}

void TfCad_ClienteComercial::editarEnderecos()
{
    for (TCad_CadastroEndereco *e : {static_cast<TCad_CadastroEndereco *>(FEndereco), static_cast<TCad_CadastroEndereco *>(FCobranca)})
        if (!editando(e)) {
            if (e->DtSet()->IsEmpty())
                e->Incluir();
            else
                e->Editar();
        }
}

void TfCad_ClienteComercial::cancelarEnderecos()
{
    for (TCad_CadastroEndereco *e : {static_cast<TCad_CadastroEndereco *>(FEndereco), static_cast<TCad_CadastroEndereco *>(FCobranca)})
        if (editando(e))
            e->Cancelar();
}

void TfCad_ClienteComercial::Novo()
{
    TfCad_Base::Novo();
    if (!EmEdicao())
        return;
    FEndereco->Incluir();
    FStatusAntes = QVariant();
}

void TfCad_ClienteComercial::Editar()
{
    TfCad_Base::Editar();
    if (!EmEdicao())
        return;
    if (!editando(FEndereco) && !FEndereco->DtSet()->IsEmpty())
        FEndereco->Editar();
    if (!editando(FCobranca) && !FCobranca->DtSet()->IsEmpty())
        FCobranca->Editar();
    FStatusAntes = FCadastro->Campo(QStringLiteral("STATUS_COMERCIAL"))->AsVariant();
}

void TfCad_ClienteComercial::registrarStatus(int pAnterior, int pNovo)
{
    auto *log = make<TCad_Cadastro_Status_Log>(FCadastro);
    log->setObjectName(QStringLiteral("FStatusLog"));
    log->LoadFromDB({FCadastro->Campo(QStringLiteral("ID"))->AsVariant()});
    log->Incluir();
    log->Campo(QStringLiteral("STATUS_ATERIOR"))->setAsInteger(pAnterior);
    log->Campo(QStringLiteral("STATUS_NOVO"))->setAsInteger(pNovo);
    if (TAbsDataBase *db = FCadastro->DefTabela().DataBase)
        log->Campo(QStringLiteral("DATAHORA"))->setAsDateTime(db->GetDateTime());
    TfCad_MotivoInativar dialogo(this);
    dialogo.FStatus = pNovo;
    dialogo.Ligar(log->DataSource());
    if (ExibirMotivo()(dialogo) == nx::widgets::mrOk && dialogo.FEdicao != 0) {
        log->Gravar();
        return;
    }
    // Without a reason the status stays as it was; the save goes on.
    log->Cancelar();
    FCadastro->Campo(QStringLiteral("STATUS_COMERCIAL"))->setAsInteger(pAnterior);
}

void TfCad_ClienteComercial::Gravar()
{
    const auto modo = qScopeGuard([this] { AtualizarModo(); });
    if (!EmEdicao())
        return;
    const auto campo = [this](const char *c) { return FCadastro->Campo(QLatin1String(c)); };
    const QDateTime agora = QDateTime::currentDateTime();
    if (campo("TIPO_INFORMACAO")->IsNull() || campo("TIPO_INFORMACAO")->AsInteger() == 0) {
        campo("FK_USUARIO_REVISAO")->setValue(usuario() != 0 ? QVariant(usuario()) : QVariant());
        campo("DATA_HORA_REVISAO")->setAsDateTime(agora);
        campo("TIPO_INFORMACAO")->setAsInteger(1);
    }
    campo("FK_USUARIO_ULTIMA_ALTERACAO")->setValue(usuario() != 0 ? QVariant(usuario()) : QVariant());
    campo("DATA_HORA_ULTIMA_ALTERACAO")->setAsDateTime(agora);

    const bool novo = FCadastro->DtSet()->State() == nx::db::dsInsert;
    const QVariant status = campo("STATUS_COMERCIAL")->AsVariant();
    const auto liberarLog = qScopeGuard([this] {
        if (auto *log = FCadastro->findChild<TCad_Cadastro_Status_Log *>(QStringLiteral("FStatusLog")))
            delete log;
    });
    if (!novo && FStatusAntes.isValid() && !FStatusAntes.isNull() && !status.isNull() && FStatusAntes.toInt() != status.toInt())
        registrarStatus(FStatusAntes.toInt(), status.toInt());
    if (!editando(FEndereco) && FEndereco->DtSet()->IsEmpty()) {
        // An empty row: the address checks are for addresses typed in.
        const QScopedValueRollback<bool> semChecagem(FEndereco->FValidar, false);
        FEndereco->DtSet()->Append();
        FEndereco->DtSet()->Post();
    }
    try {
        FCadastro->Gravar();
        FCadastro->SendToDB();
    } catch (...) {
        if (!FCadastro->DtSet()->IsEmpty() && !editando(FCadastro))
            FCadastro->Editar();
        editarEnderecos();
        throw;
    }
    FStatusAntes = QVariant();
    AposGravar();
}

void TfCad_ClienteComercial::AposGravar()
{
    FIdAposGravar = FCadastro->Campo(QStringLiteral("ID"))->AsInteger();
    const auto fim = qScopeGuard([this] { FIdAposGravar = 0; });
    if (Pesquisa())
        Pesquisa()->Pesquisar(TMdPsq_Avancada);
}

void TfCad_ClienteComercial::Cancelar()
{
    if (!EmEdicao())
        return;
    TfCad_Base::Cancelar();
    if (!EmEdicao())
        FStatusAntes = QVariant();
}

void TfCad_ClienteComercial::CriteriosPesquisa(TModoPesquisa pModo)
{
    if (FIdAposGravar != 0) {
        FConsulta->ID = FIdAposGravar;
        return;
    }
    TFrm_Pesquisa *p = Pesquisa();
    if (pModo == TMdPsq_Simplificada) {
        FConsulta->ChaveConsulta = p->ChavesConsulta();
        FConsulta->Status = 1;
        return;
    }
    FConsulta->ChaveConsulta.clear();
    FConsulta->ID = p->TextoFiltro(QStringLiteral("Codigo")).toInt();
    FConsulta->Razao = p->TextoFiltro(QStringLiteral("RazaoSocial"));
    FConsulta->RazaoTipo = TStringFiltro(std::clamp(p->IndiceFiltro(QStringLiteral("RazaoTipo")), 0, 3));
    FConsulta->FEmpresa_Grupo = p->TextoFiltro(QStringLiteral("GrupoEmpresa")).toInt();
    FConsulta->Fantasia = p->TextoFiltro(QStringLiteral("Fantasia"));
    FConsulta->FContaNroVelmo = p->TextoFiltro(QStringLiteral("ContaVelmo"));
    const int statusConta = p->IndiceFiltro(QStringLiteral("StatusConta"));
    FConsulta->FStatusConta = statusConta >= 0 && statusConta < 4 ? statusConta : 255;
    FConsulta->CNPJ_CPF = p->TextoFiltro(QStringLiteral("CNPJ"));
    FConsulta->Cidade = p->TextoFiltro(QStringLiteral("Cidade"));
    FConsulta->Logradouro = p->TextoFiltro(QStringLiteral("Endereco"));
    FConsulta->UF = p->TextoFiltro(QStringLiteral("UF"));
    for (auto [nome, destino] : {std::pair{"AgendaDe", &FConsulta->FDataAgendaIni}, std::pair{"AgendaAte", &FConsulta->FDataAgendaFim}}) {
        const QString texto = p->TextoFiltro(QLatin1String(nome));
        if (texto.isEmpty())
            continue;
        const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) {
            TNotificador::Aviso(QStringLiteral("Data inválida"));
            if (QWidget *w = p->ControleFiltro(QLatin1String(nome)))
                w->setFocus();
            continue;
        }
        *destino = QDateTime(d, QTime(0, 0));
    }
    FConsulta->Telefone = p->TextoFiltro(QStringLiteral("Telefone")).remove(QRegularExpression(QStringLiteral("[^0-9]")));
    const int status = p->IndiceFiltro(QStringLiteral("Status"));
    FConsulta->Status = status == 1 || status == 2 ? status : 255;
    FConsulta->OrdemCliente = std::max(0, p->IndiceFiltro(QStringLiteral("Ordem")));
}

void TfCad_ClienteComercial::verificarDocumento()
{
    if (!EmEdicao())
        return;
    const QString doc = FCadastro->Campo(QStringLiteral("CNPJ_CPF"))->AsString();
    if (TCad_Cadastro::DocumentoVazio(doc))
        return;
    const int outro = FCadastro->EncontraCNPJ_CPF(doc);
    if (outro == 0 || !TNotificador::Confirmacao(QStringLiteral("Foi encontrado um registro com o mesmo CNPJ/CPF, deseja abri-lo?"), true))
        return;
    const auto modo = qScopeGuard([this] { AtualizarModo(); });
    cancelarEnderecos();
    FCadastro->Cancelar();
    getRegistro(outro, {});
    FCadastro->Editar();
    if (!editando(FEndereco) && !FEndereco->DtSet()->IsEmpty())
        FEndereco->Editar();
    FStatusAntes = FCadastro->Campo(QStringLiteral("STATUS_COMERCIAL"))->AsVariant();
    FCadastro->Campo(QStringLiteral("STATUS_COMERCIAL"))->setAsInteger(1);
}
