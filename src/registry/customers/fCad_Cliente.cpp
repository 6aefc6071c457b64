#include "registry/customers/fCad_Cliente.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "common/Notificador.h"
#include "common/TipoComumCadastro.h"
#include "config/SysCfg.h"
#include "data/AbsDataBase.h"
#include "data/AbsDtSet.h"
#include "lookup/catalog/Catalogo.h"
#include "lookup/catalog/PF_Consulta.h"
#include "lookup/catalog/PF_ConsultaComum.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "registry/customers/Frm_HistoricoVendas.h"
#include "registry/customers/Frm_Negativacao.h"
#include "registry/customers/Otr_Agenda.h"
#include "registry/customers/fCad_ClienteEnderecoCampos.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "registry/parties/Cad_CadastroFiscal.h"
#include "registry/parties/Cad_CadastroStatusLog.h"
#include "registry/parties/Cad_Cliente.h"
#include "registry/parties/Cns_Cadastro.h"
#include "registry/parties/EventosFoco.h"
#include "registry/parties/fCad_MotivoInativar.h"
#include "shell/ModulosSistema.h"
#include "shell/PF_ControleUsuario.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"

#include <QHBoxLayout>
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
    {"CNPJ", "CNPJ / CPF"},
    {"Cidade", "Cidade"},
    {"Endereco", "Endereco"},
    {"UF", "UF"},
    {"Telefone", "Telefone"},
    {"Status", "Status", TpFlt_Combo, "Todos|Ativos|Inativos", 1},
    {"Ordem", "Ordem", TpFlt_Combo, "Razão Social|Código|Grupo", 0},
};

constexpr TColunaGrade kColunas[] = {
    {"ID", "Código", 70},           {"RAZAO_SOCIAL", "Razão Social", 280}, {"FANTASIA", "Fantasia", 200},
    {"FONE", "Fone", 110},          {"CELULAR", "Celular", 110},            {"CIDADE", "Cidade", 150},
    {"CNPJ_CPF", "CNPJ / CPF", 140}, {"LKP_OPERACAO", "Negativado", 80},
};

enum TPagina : int {
    PgPrincipal,
    PgFaturamento,
    PgCobranca,
    PgEntrega,
    PgFinanceiro,
    PgNegativacao,
    PgAgenda,
    PgHistorico,
};

constexpr TPaginaFormulario kPaginas[] = {
    {"Tbs_Principal", "Principal", 3},
    {"Tbs_Faturamento", "End. Faturamento [Alt+F]", 2},
    {"Tbs_Cobranca", "End. Cobrança [Alt+C]", 2},
    {"Tbs_Entrega", "End. Entrega [Alt + G]", 2},
    {"Tbs_Financeiro", "Financeiro [Alt + I]", 2},
    {"Tbs_Negativacao", "Negativação (Alt+N)", 2},
    {"Tbs_Agenda", "Agenda", 2},
    {"Tbs_Historico", "Histórico de Vendas", 2},
};

constexpr TCampoFormulario kCampos[] = {
    {.Campo = "ID", .Rotulo = "Código"},
    {.Campo = "STATUS_SISTEMAS", .Rotulo = "Status", .Tipo = TpCmp_Combo, .Itens = "Ativo|Inativo"},
    {.Campo = "DATA_CADASTRO", .Rotulo = "Data Primeiro Contrato", .Tipo = TpCmp_Data},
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
    {.Campo = "LKP_EMPRESA", .Rotulo = "", .Tipo = TpCmp_Rotulo, .Extensao = 2},
    {.Campo = "FK_CONTABILISTA", .Rotulo = "Contabilidade", .Tipo = TpCmp_Lookup},
    {.Campo = "LKP_CONTABILISTA", .Rotulo = "", .Tipo = TpCmp_Rotulo, .Extensao = 2},
    {.Campo = "FK_CADASTRO_GRUPO", .Rotulo = "Gr. Empresa", .Tipo = TpCmp_Lookup},
    {.Campo = "LKP_CADASTRO_GRUPO", .Rotulo = "", .Tipo = TpCmp_Rotulo, .Extensao = 2},
    {.Campo = "FK_CADASTRO_TIPO", .Rotulo = "Tipo Cliente", .Tipo = TpCmp_Lookup},
    {.Campo = "LKP_CADASTRO_TIPO", .Rotulo = "", .Tipo = TpCmp_Rotulo, .Extensao = 2},
    {.Campo = "FK_CADASTRO_BASE_DADOS", .Rotulo = "Cliente Base de Dados", .Tipo = TpCmp_Lookup},
    {.Campo = "LKP_CADASTRO_BASE_DADOS", .Rotulo = "", .Tipo = TpCmp_Rotulo, .Extensao = 2},
    {.Campo = "TIPO_BASE_DADOS",
     .Rotulo = "Tipo de Base de Dados",
     .Tipo = TpCmp_Combo,
     .Itens = "Normal|Incluido em Base de Outro cliente"},
    {.Campo = "LKP_TIPO_ATENDIMENTO",
     .Rotulo = "Tipo de Atendimento",
     .Tipo = TpCmp_Combo,
     .SomenteLeitura = true,
     .Itens = "Normal|Preferencial"},
    {.Campo = "DATA_ABERTURA_RECEITA", .Rotulo = "Dt. Abertura Rec. Federal", .Tipo = TpCmp_Data},
    {.Campo = "DATA_ENCERRAMENTO_RECEITA", .Rotulo = "Dt. Encerramento Rec. Federal", .Tipo = TpCmp_Data},
    {.Campo = "CHK_SISTEMAS", .Rotulo = "Sistemas", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "CHK_COMERCIAL_EQUIP", .Rotulo = "Comercial - Venda Equipamento", .Tipo = TpCmp_Check, .Itens = "S|N"},
    {.Campo = "LKP_USUARIO", .Rotulo = "Cadastrado Por", .Tipo = TpCmp_Rotulo},
    {.Campo = "DATA_HORA", .Rotulo = "", .Tipo = TpCmp_Rotulo},
    {.Campo = "LKP_USUARIO_ULTIMA_ALTERACAO", .Rotulo = "Ultima Edição", .Tipo = TpCmp_Rotulo},
    {.Campo = "DATA_HORA_ULTIMA_ALTERACAO", .Rotulo = "", .Tipo = TpCmp_Rotulo},
    {.Campo = "LKP_USUARIO_REVISAO", .Rotulo = "Revisado Por", .Tipo = TpCmp_Rotulo},
    {.Campo = "DATA_HORA_REVISAO", .Rotulo = "", .Tipo = TpCmp_Rotulo},
    {.Campo = "LKP_USUARIO_DADOS_TECNICOS", .Rotulo = "Dados Tecnicos", .Tipo = TpCmp_Rotulo},
    {.Campo = "DATA_HORA_DADOS_TECNICOS", .Rotulo = "", .Tipo = TpCmp_Rotulo},
    {.Campo = "OBSERVACAO", .Rotulo = "Observações", .Tipo = TpCmp_Memo, .Extensao = 3},
    // Financial data of the customer.
    {.Campo = "FK_VENDEDOR", .Rotulo = "Vendedor", .Tipo = TpCmp_Lookup, .Pagina = PgFinanceiro},
    {.Campo = "LKP_VENDEDOR", .Rotulo = "", .Tipo = TpCmp_Rotulo, .Pagina = PgFinanceiro},
    {.Campo = "DATA_ULTIMOBOLETO", .Rotulo = "Data último Boleto(Carnê) gerado", .Tipo = TpCmp_Data, .Pagina = PgFinanceiro},
    {.Campo = "INSCRICAO_MUNICIPAL", .Rotulo = "Ins. Municipal", .Pagina = PgFinanceiro},
    {.Campo = "EMITE_NOTA", .Rotulo = "Emite Nota Fiscal", .Tipo = TpCmp_Combo, .Pagina = PgFinanceiro, .Itens = "Sim|Não"},
};

constexpr TCampoFormulario kCamposFaturamento[] = {NX_ENDERECO(PgFaturamento, "Faturamento")};
constexpr TCampoFormulario kCamposCobranca[] = {NX_ENDERECO(PgCobranca, "Cobranca")};
constexpr TCampoFormulario kCamposEntrega[] = {
    {.Campo = "DESCRICAO", .Rotulo = "Descricao", .Pagina = PgEntrega, .Nome = "DBEd_DescricaoEntrega"},
    NX_ENDERECO(PgEntrega, "Entrega")};
#undef NX_ENDERECO

constexpr TColunaGrade kColunasEntrega[] = {{"DESCRICAO", "Descrição", 200}, {"LOGRADOURO", "Endereço", 250}, {"CIDADE", "Cidade", 150}};
constexpr TColunaGrade kColunasAgenda[] = {{"START_AGE", "Início", 130},       {"FINISH", "Fim", 130},
                                          {"CAPTION", "Título", 240},         {"LKP_CADASTRO", "Cliente", 180},
                                          {"LKP_TECNICO", "Funcionário", 150}, {"LOCATION", "Contato", 140}};

bool editando(TBaseSistema *b)
{
    const auto s = b->DtSet()->State();
    return s == nx::db::dsEdit || s == nx::db::dsInsert;
}

int usuario() { return DadosGerais ? DadosGerais->UsuarioAtual().ID : 0; }

QDateTime horaServidor(TBaseSistema *b)
{
    if (TAbsDataBase *db = b->DefTabela().DataBase)
        return db->GetDateTime();
    return QDateTime::currentDateTime();
}

} // namespace

TfCad_Cliente::TfCad_Cliente(QWidget *pPai) : TfCad_Base(pPai)
{
    setObjectName(QStringLiteral("fCad_Cliente"));
    setCaption(QStringLiteral("Manutenção e Revisão de Clientes"));
    setWindowState(nx::widgets::wsMaximized);
    FConsulta = make<TCns_Cliente>(this);
    FCadastro = make<TCad_Cliente>(this);
    FEndereco = make<TCad_CadastroEnderecoFaturamento>(FCadastro);
    FCobranca = make<TCad_CadastroEnderecoCobranca>(FCadastro);
    FEntrega = make<TCad_CadastroEnderecoEntrega>(FCadastro);
    FFiscal = make<TCad_CadastroFiscal>(FCadastro);
    FAgenda = new TOtr_Agenda(this);
    DefinirCadastro(FCadastro);
    DefinirPesquisa(FConsulta, kFiltros, kColunas);
    MontarPaginas(kPaginas, kCampos);
    MontarCampos(kCamposFaturamento, FEndereco->DataSource());
    MontarCampos(kCamposCobranca, FCobranca->DataSource());
    AdicionarDetalhe(PgEntrega, FEntrega, kColunasEntrega, QStringLiteral("Entrega"));
    MontarCampos(kCamposEntrega, FEntrega->DataSource());

    // Agenda page: the events of the customer shown.
    auto *grade = new nx::widgets::DBGrid(Pagina(PgAgenda));
    grade->setObjectName(QStringLiteral("DBGr_Agenda"));
    for (const TColunaGrade &c : kColunasAgenda)
        grade->AddColumn(QString::fromUtf8(c.Titulo), c.Largura).FieldName = QLatin1String(c.Campo);
    grade->setDataSource(FAgenda->FDataSource);
    grade->setReadOnly(true);
    if (auto *v = qobject_cast<QVBoxLayout *>(Pagina(PgAgenda)->layout()))
        v->addWidget(grade, 1);
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this] {
        if (PgCtrl_Cadastro->currentWidget() == Pagina(PgAgenda))
            TExcecaoAplicacao::Protegido(this, [this] { AgendaCliente(); })();
    });

    Frm_Historico = new TFrm_HistoricoVendas({{"NRO_PEDIDO", "Nro. Pedido"},
                                              {"LKP_EMP_FANTASIA", "Empresa"},
                                              {"DATA_EMISSAO", "Emissão"},
                                              {"DATA_SAIDA_ENTRADA", "Saída"},
                                              {"TOTAL_PEDIDO", "Total"},
                                              {"STATUS", "Status"}},
                                             Pagina(PgHistorico));
    if (auto *v = qobject_cast<QVBoxLayout *>(Pagina(PgHistorico)->layout()))
        v->addWidget(Frm_Historico, 1);

    Frm_Negativacao = new TFrm_Negativacao(Pagina(PgNegativacao));
    if (auto *v = qobject_cast<QVBoxLayout *>(Pagina(PgNegativacao)->layout()))
        v->addWidget(Frm_Negativacao, 1);

    const std::pair<Qt::Key, TPagina> atalhos[] = {{Qt::Key_F, PgFaturamento}, {Qt::Key_C, PgCobranca},
                                                   {Qt::Key_G, PgEntrega},     {Qt::Key_I, PgFinanceiro},
                                                   {Qt::Key_N, PgNegativacao}};
    for (const auto &[tecla, pagina] : atalhos)
        connect(new QShortcut(QKeySequence(Qt::ALT | tecla), this), &QShortcut::activated, this, [this, p = pagina] {
            if (NaPesquisa())
                return;
            PgCtrl_Cadastro->setCurrentWidget(Pagina(p));
            if (p == PgNegativacao)
                Frm_Negativacao->Ed_Observacao->setFocus();
        });

    // The lookups of the button edits.
    const auto catalogo = [](const char16_t *pNome) { return [pNome] { return TCatalogo::Executar(pNome); }; };
    buscar("FK_EMPRESA", [] { return QVariant(TPF_ConsultaComum::Empresa()); });
    buscar("FK_CONTABILISTA", [] {
        return QVariant(TPF_ConsultaComum::Cadastro(QStringLiteral("Consulta de contabilidade"), TCadastroTipos{CadTp_Contabilidade}));
    });
    buscar("FK_CADASTRO_GRUPO", catalogo(u"TPF_Consulta.EmpresaGrupo"));
    buscar("FK_CADASTRO_TIPO", catalogo(u"TPF_ConsultaEspecifica.ClienteTipo"));
    buscar("FK_CADASTRO_BASE_DADOS", [] { return QVariant(TPF_Consulta::Cliente()); });
    buscar("FK_VENDEDOR", [] { return QVariant(TPF_Consulta::Vendedor(-1, DadosGerais ? DadosGerais->EmpresaID() : 0)); });

    if (QWidget *doc = Controle(QStringLiteral("CNPJ_CPF")))
        TEventosFoco::De(doc)->OnExit = [this](QWidget *) {
            QTimer::singleShot(0, this, [this] { TExcecaoAplicacao::Protegido(this, [this] { VerificarDocumento(); })(); });
        };
    if (QWidget *codigo = Controle(QStringLiteral("ID")))
        TEventosFoco::De(codigo)->OnExit = [this](QWidget *) {
            QTimer::singleShot(0, this, [this] { TExcecaoAplicacao::Protegido(this, [this] { VerificarCodigo(); })(); });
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

TfCad_Cliente::~TfCad_Cliente() = default;

std::function<int(TfCad_MotivoInativar &)> &TfCad_Cliente::ExibirMotivo()
{
    static std::function<int(TfCad_MotivoInativar &)> f = [](TfCad_MotivoInativar &d) { return d.ShowModal(); };
    return f;
}

std::function<bool()> &TfCad_Cliente::PermissaoStatus()
{
    static std::function<bool()> f = [] {
        return TPF_ControleUsuario::Permissao(QStringLiteral("FuncPermiteAtivarInativarCliente"), ModulosSistema());
    };
    return f;
}

void TfCad_Cliente::buscar(const char *pCampo, const std::function<QVariant()> &pConsulta)
{
    auto *edit = qobject_cast<nx::widgets::DBButtonEdit *>(Controle(QLatin1String(pCampo)));
    if (!edit)
        return;
    edit->Button()->OnButtonClick = [this, edit, campo = QLatin1String(pCampo), pConsulta](QObject *) {
        TExcecaoAplicacao::Protegido(this, [&] {
            if (!EmEdicao())
                return;
            const QVariant valor = pConsulta();
            if (valor.isNull() || !valor.isValid() || valor.toString().isEmpty() || valor.toString() == QLatin1String("0"))
                return;
            const bool comFoco = edit->hasFocus();
            TPF_Interface::SetValue(FCadastro->Campo(campo), valor);
            if (comFoco)
                focusNextChild();
        })();
    };
}

void TfCad_Cliente::GetCliente(int pClienteID)
{
    if (EmEdicao())
        throw TExceptionValidacao(QStringLiteral(
            "Não é possivel abrir este cliente,\rpois já existe um cadastro de cliente sendo incluido ou editado"));
    FConsulta->ID = pClienteID;
    FConsulta->Abrir();
    getRegistro(pClienteID, {});
}

void TfCad_Cliente::GetClienteAgenda(int pClienteID)
{
    GetCliente(pClienteID);
    if (!FCadastro->DtSet()->IsEmpty())
        PgCtrl_Cadastro->setCurrentWidget(Pagina(PgAgenda));
}

void TfCad_Cliente::AgendaCliente()
{
    const int empresa = DadosGerais ? DadosGerais->EmpresaID() : 0;
    const int cliente = FCadastro->DtSet()->IsEmpty() ? 0 : FCadastro->Campo(QStringLiteral("ID"))->AsInteger();
    FAgenda->LimpaFiltros();
    if (cliente == 0)
        return;
    FAgenda->FDataIni = QDateTime(QDate::currentDate().addMonths(-12), QTime(0, 0));
    FAgenda->FDataFim = QDateTime(QDate::currentDate().addMonths(12), QTime(0, 0));
    FAgenda->Pesquisar(empresa, 0, cliente, false);
}

void TfCad_Cliente::CarregarRegistro(const QVariant &pChave)
{
    TfCad_Base::CarregarRegistro(pChave);
    const bool comRegistro = !FCadastro->DtSet()->IsEmpty() && !editando(FCadastro);
    const int cliente = comRegistro ? FCadastro->Campo(QStringLiteral("ID"))->AsInteger() : 0;
    Frm_Historico->setCliente(cliente);
    if (cliente != 0)
        Frm_Historico->Filtrar();
    else
        Frm_Historico->Fechar();
    Frm_Negativacao->Atualizar(cliente);
}

void TfCad_Cliente::ModoEdicaoAlterado(bool pEdicao)
{
    const bool inserindo = FCadastro->DtSet()->State() == nx::db::dsInsert;
    if (auto *codigo = qobject_cast<QLineEdit *>(Controle(QStringLiteral("ID"))))
        codigo->setReadOnly(!pEdicao || !inserindo);
    if (QWidget *atendimento = Controle(QStringLiteral("LKP_TIPO_ATENDIMENTO")))
        atendimento->setEnabled(false);
    if (QWidget *status = Controle(QStringLiteral("STATUS_SISTEMAS")))
        status->setEnabled(pEdicao && PermissaoStatus() && PermissaoStatus()());
    if (inserindo)
        Frm_Negativacao->Atualizar(0);
    if (pEdicao)
        pessoaAlterada();
}

void TfCad_Cliente::pessoaAlterada()
{
    if (!EmEdicao())
        return;
    const bool fisica = FCadastro->Campo(QStringLiteral("FISICA_JURIDICA"))->AsString() == QLatin1String("F");
    for (const char *c : {"CONTRIBUINTE_ICMS", "INSCRICAO_MUNICIPAL"})
        if (QWidget *w = Controle(QLatin1String(c)))
            w->setEnabled(!fisica);
    if (fisica)
        FCadastro->Campo(QStringLiteral("CONTRIBUINTE_ICMS"))->setAsInteger(9);
}

void TfCad_Cliente::editarEnderecos()
{
    for (TCad_CadastroEndereco *e : {static_cast<TCad_CadastroEndereco *>(FEndereco), static_cast<TCad_CadastroEndereco *>(FCobranca)})
        if (!editando(e)) {
            if (e->DtSet()->IsEmpty())
                e->Incluir();
            else
                e->Editar();
        }
}

void TfCad_Cliente::cancelarEnderecos()
{
    for (TCad_CadastroEndereco *e : {static_cast<TCad_CadastroEndereco *>(FEndereco), static_cast<TCad_CadastroEndereco *>(FCobranca)})
        if (editando(e))
            e->Cancelar();
}

void TfCad_Cliente::Novo()
{
    TfCad_Base::Novo();
    if (!EmEdicao())
        return;
    FEndereco->Incluir();
    FStatusAntes = QVariant();
}

void TfCad_Cliente::Editar()
{
    TfCad_Base::Editar();
    if (!EmEdicao())
        return;
    if (!editando(FEndereco) && !FEndereco->DtSet()->IsEmpty())
        FEndereco->Editar();
    if (!editando(FCobranca) && !FCobranca->DtSet()->IsEmpty())
        FCobranca->Editar();
    FStatusAntes = FCadastro->Campo(QStringLiteral("STATUS_SISTEMAS"))->AsVariant();
}

void TfCad_Cliente::registrarStatus(const QVariant &pAnterior, int pNovo, bool pInserindo)
{
    auto *log = make<TCad_Cadastro_Status_Log>(FCadastro);
    log->setObjectName(QStringLiteral("FStatusLog"));
    log->LoadFromDB({FCadastro->Campo(QStringLiteral("ID"))->AsVariant()});
    log->Incluir();
    log->Campo(QStringLiteral("STATUS_ATERIOR"))->setAsInteger(pInserindo ? pNovo : pAnterior.toInt());
    log->Campo(QStringLiteral("STATUS_NOVO"))->setAsInteger(pNovo);
    log->Campo(QStringLiteral("DATAHORA"))->setAsDateTime(horaServidor(FCadastro));
    TfCad_MotivoInativar dialogo(this);
    dialogo.FStatus = pNovo;
    dialogo.Ligar(log->DataSource());
    if (ExibirMotivo()(dialogo) == nx::widgets::mrOk && dialogo.FEdicao != 0) {
        log->Gravar();
        return;
    }
    // Without a reason the status goes back to what it was; the save goes on.
    log->Cancelar();
    FCadastro->Campo(QStringLiteral("STATUS_SISTEMAS"))->setValue(pAnterior);
}

void TfCad_Cliente::Gravar()
{
    const auto modo = qScopeGuard([this] { AtualizarModo(); });
    if (!EmEdicao())
        return;
    const auto campo = [this](const char *c) { return FCadastro->Campo(QLatin1String(c)); };
    const QDateTime agora = horaServidor(FCadastro);
    const QVariant usuarioAtual = usuario() != 0 ? QVariant(usuario()) : QVariant();
    if (!campo("TIPO_INFORMACAO")->IsNull() && campo("TIPO_INFORMACAO")->AsInteger() == 0) {
        campo("FK_USUARIO_REVISAO")->setValue(usuarioAtual);
        campo("DATA_HORA_REVISAO")->setAsDateTime(agora);
        campo("TIPO_INFORMACAO")->setAsInteger(1);
    }
    campo("FK_USUARIO_ULTIMA_ALTERACAO")->setValue(usuarioAtual);
    campo("DATA_HORA_ULTIMA_ALTERACAO")->setAsDateTime(agora);

    const auto liberarLog = qScopeGuard([this] {
        if (auto *log = FCadastro->findChild<TCad_Cadastro_Status_Log *>(QStringLiteral("FStatusLog")))
            delete log;
    });
    if (!campo("STATUS_SISTEMAS")->IsNull() && campo("STATUS_SISTEMAS")->AsInteger() == 0)
        throw TExceptionValidacao(QStringLiteral("Nao é mais possivel selecionar a opção Indefinido! Selecione outra opção!"));

    const bool inserindo = FCadastro->DtSet()->State() == nx::db::dsInsert;
    const QVariant anterior = inserindo ? QVariant() : FStatusAntes;
    const QVariant status = campo("STATUS_SISTEMAS")->AsVariant();
    const bool mudou = !status.isNull() && (anterior.isNull() || anterior.toInt() != status.toInt());
    if (mudou && (!anterior.isNull() || status.toInt() == 1))
        registrarStatus(anterior, status.toInt(), inserindo);

    if (campo("FK_EMPRESA")->IsNull() || campo("FK_EMPRESA")->AsInteger() == 0) {
        if (QWidget *empresa = Controle(QStringLiteral("FK_EMPRESA")); empresa && empresa->isEnabled())
            empresa->setFocus();
        throw TExceptionValidacao(QStringLiteral("Selecione uma empresa!"));
    }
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

void TfCad_Cliente::AposGravar()
{
    FIdAposGravar = FCadastro->Campo(QStringLiteral("ID"))->AsInteger();
    const auto fim = qScopeGuard([this] { FIdAposGravar = 0; });
    if (Pesquisa())
        Pesquisa()->Pesquisar(TMdPsq_Avancada);
}

bool TfCad_Cliente::ConfirmarCancelamento()
{
    const bool inclusao = FCadastro->DtSet()->State() == nx::db::dsInsert;
    return TPF_Mensagem::Confirmacao(inclusao ? CnfrmcMsgCancelarInclusao : CnfrmcMsgCancelarEdicao, {QStringLiteral("do Cliente")},
                                     false);
}

void TfCad_Cliente::Cancelar()
{
    if (!EmEdicao())
        return;
    TfCad_Base::Cancelar();
    if (!EmEdicao())
        FStatusAntes = QVariant();
}

void TfCad_Cliente::CriteriosPesquisa(TModoPesquisa pModo)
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
    FConsulta->CNPJ_CPF = p->TextoFiltro(QStringLiteral("CNPJ"));
    FConsulta->Cidade = p->TextoFiltro(QStringLiteral("Cidade"));
    FConsulta->Logradouro = p->TextoFiltro(QStringLiteral("Endereco"));
    FConsulta->UF = p->TextoFiltro(QStringLiteral("UF"));
    QString telefone = p->TextoFiltro(QStringLiteral("Telefone"));
    telefone.removeIf([](QChar c) { return !c.isDigit(); });
    FConsulta->Telefone = telefone;
    const int status = p->IndiceFiltro(QStringLiteral("Status"));
    FConsulta->Status = status == 1 || status == 2 ? status : 255;
    FConsulta->OrdemCliente = std::max(0, p->IndiceFiltro(QStringLiteral("Ordem")));
}

void TfCad_Cliente::abrirOutro(int pId)
{
    const auto modo = qScopeGuard([this] { AtualizarModo(); });
    cancelarEnderecos();
    FCadastro->Cancelar();
    FConsulta->ID = pId;
    FConsulta->Abrir();
    getRegistro(pId, {});
    FCadastro->Editar();
    if (!editando(FEndereco) && !FEndereco->DtSet()->IsEmpty())
        FEndereco->Editar();
    if (!editando(FCobranca) && !FCobranca->DtSet()->IsEmpty())
        FCobranca->Editar();
    FStatusAntes = FCadastro->Campo(QStringLiteral("STATUS_SISTEMAS"))->AsVariant();
}

void TfCad_Cliente::VerificarDocumento()
{
    if (!EmEdicao())
        return;
    const QString doc = FCadastro->Campo(QStringLiteral("CNPJ_CPF"))->AsString().trimmed();
    if (TCad_Cadastro::DocumentoVazio(doc))
        return;
    const int outro = FCadastro->EncontraCNPJ_CPF(doc, FCadastro->DtSet()->State());
    if (outro == 0 || !TNotificador::Confirmacao(QStringLiteral("Foi encontrado um registro com o mesmo CNPJ/CPF, deseja abri-lo?"), true))
        return;
    abrirOutro(outro);
    FCadastro->Campo(QStringLiteral("CHK_SISTEMAS"))->setAsString(QStringLiteral("S"));
    FCadastro->Campo(QStringLiteral("STATUS_SISTEMAS"))->setAsInteger(1);
}

void TfCad_Cliente::VerificarCodigo()
{
    if (!EmEdicao())
        return;
    auto *edit = qobject_cast<QLineEdit *>(Controle(QStringLiteral("ID")));
    const QString codigo = edit ? edit->text().trimmed() : FCadastro->Campo(QStringLiteral("ID"))->AsString();
    if (codigo.isEmpty())
        return;
    const int outro = FCadastro->EncontraCodigo(codigo, FCadastro->DtSet()->State());
    if (outro == 0 || !TNotificador::Confirmacao(QStringLiteral("Foi encontrado um registro com o mesmo ID, deseja abri-lo?"), true))
        return;
    abrirOutro(outro);
}
