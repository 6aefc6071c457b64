#include "registry/parties/fCad_CadastroAlterar.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "lookup/catalog/Catalogo.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Edits.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "registry/parties/CadastroCampos.h"
#include "registry/parties/EventosFoco.h"
#include "registry/parties/fCns_CEP.h"
#include "ui/PF_Mensagem.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

using nx::db::Field;

namespace {

QString L(const char *p) { return QString::fromUtf8(p); }

// The names of the members, in the enumeration's order.
constexpr const char *NomesErros[] = {"CNPJ",   "InscricaoEstadual", "RazaoSocial", "Endereco",
                                      "Bairro", "Cidade",            "UF",          "Status",
                                      "Pais",   "Email",             "Numero",      "RegimeApuracao"};
static_assert(std::size(NomesErros) == ceRegimeApuracao + 1);

// The control each missing member paints red.
constexpr std::pair<TCadastroErro, const char *> CamposErros[] = {
    {ceRazaoSocial, "RAZAO_SOCIAL"},  {ceCNPJ, "CNPJ_CPF"},     {ceInscricaoEstadual, "INSCRICAO_RG"},
    {ceEndereco, "LOGRADOURO"},       {ceBairro, "BAIRRO"},      {ceUF, "UF"},
    {ceStatus, "STATUS"},             {ceCidade, "LKP_MUNICIPIO_CODIGO"}, {cePais, "LKP_PAIS_CODIGO"},
    {ceEmail, "E_MAIL"},              {ceNumero, "NUMERO"},      {ceRegimeApuracao, "REGIME_APURACAO_ICMS"},
};

enum : int { PaginaCadastro = 0, PaginaFaturamento = 1 };

constexpr TPaginaFormulario Paginas[] = {{"Pnl_Cadastro", "", 2}, {"Tbs_Faturamento", "Faturamento", 2}};

constexpr TCampoFormulario CamposCadastro[] = {
    {.Campo = "ID", .Rotulo = "Código ", .SomenteLeitura = true},
    {.Campo = "DATA_CADASTRO", .Rotulo = "Data de Cadastro", .SomenteLeitura = true},
    {.Campo = "FISICA_JURIDICA", .Rotulo = "Tipo (Física/Jurídica) ", .Tipo = TpCmp_Combo, .Itens = "Jurídico|Físico",
     .Nome = "DBCmb_Tipo"},
    {.Campo = "STATUS", .Rotulo = "Status do Cliente", .Tipo = TpCmp_Combo, .Itens = "Indefinido|Ativo|Inativo"},
    {.Campo = "CNPJ_CPF", .Rotulo = "C.N.P.J. / C.P.F."},
    {.Campo = "INSCRICAO_RG", .Rotulo = "I.E. / R.G."},
    {.Campo = "RAZAO_SOCIAL", .Rotulo = "Razão Social ", .Extensao = 2},
    {.Campo = "FANTASIA", .Rotulo = "Nome", .Extensao = 2},
    {.Campo = "E_MAIL", .Rotulo = "E-mail", .Extensao = 2},
    {.Campo = "CHK_CLIENTE", .Rotulo = "Cliente", .Tipo = TpCmp_Check},
    {.Campo = "CHK_FORNECEDOR", .Rotulo = "Fornecedor", .Tipo = TpCmp_Check},
    {.Campo = "CHK_TRANSPORTADORA", .Rotulo = "Transportadora", .Tipo = TpCmp_Check},
    {.Campo = "CONTRIBUINTE_ICMS", .Rotulo = "Contribuinte ICMS:", .Tipo = TpCmp_Combo,
     .Itens = "1 - Contribuinte ICMS|2 - Contribuinte Isento|9 - Não Contribuinte ICMS"},
    {.Campo = "REGIME_APURACAO_ICMS", .Rotulo = "Regime Tributário", .Tipo = TpCmp_Combo,
     .Itens = "Nenhum|Lucro Presumido|Simples Nacional|Lucro Real|MEI"},
};

constexpr TCampoFormulario CamposEndereco[] = {
    {.Campo = "CEP", .Rotulo = "CEP", .Tipo = TpCmp_Lookup, .Pagina = PaginaFaturamento},
    {.Campo = "LOGRADOURO", .Rotulo = "Endereço ", .Pagina = PaginaFaturamento},
    {.Campo = "NUMERO", .Rotulo = "Número ", .Pagina = PaginaFaturamento},
    {.Campo = "COMPLEMENTO", .Rotulo = "Complemento", .Pagina = PaginaFaturamento},
    {.Campo = "BAIRRO", .Rotulo = "Bairro", .Pagina = PaginaFaturamento},
    {.Campo = "CIDADE", .Rotulo = "Cidade", .Pagina = PaginaFaturamento},
    {.Campo = "LKP_MUNICIPIO_CODIGO", .Rotulo = "Município", .Tipo = TpCmp_Lookup, .Pagina = PaginaFaturamento},
    {.Campo = "LKP_MUNICIPIO", .Rotulo = "", .Tipo = TpCmp_Rotulo, .Pagina = PaginaFaturamento},
    {.Campo = "UF", .Rotulo = "UF", .Tipo = TpCmp_Combo, .Pagina = PaginaFaturamento,
     .Itens = "EX|TO|SE|SC|RS|RR|RO|RN|RJ|PR|PI|PE|PB|PA|MT|MS|MG|MA|GO|ES|DF|CE|BA|AP|AM|AL|AC|SP"},
    {.Campo = "PAIS", .Rotulo = "País ", .Pagina = PaginaFaturamento},
    {.Campo = "LKP_PAIS_CODIGO", .Rotulo = "Código do País", .Tipo = TpCmp_Lookup, .Pagina = PaginaFaturamento},
    {.Campo = "LKP_PAIS", .Rotulo = "", .Tipo = TpCmp_Rotulo, .Pagina = PaginaFaturamento},
    {.Campo = "FONE", .Rotulo = "Fone", .Pagina = PaginaFaturamento},
    {.Campo = "FONE_PREFERENCIAL", .Rotulo = "Fone Preferencial", .Tipo = TpCmp_Combo, .Pagina = PaginaFaturamento,
     .Itens = "Fone|Fone Outro|Celular|Whatsapp"},
    {.Campo = "CELULAR", .Rotulo = "Celular", .Pagina = PaginaFaturamento},
    {.Campo = "CONTATO", .Rotulo = "Contato", .Pagina = PaginaFaturamento},
};

nx::widgets::Button *botao(QWidget *pPai, const char *pNome, const QString &pCaption)
{
    auto *b = new nx::widgets::Button(pCaption, pPai);
    b->setObjectName(QLatin1String(pNome));
    return b;
}

} // namespace

// ---------------------------------------------------------------- address buttons

TOtr_BotoesEndereco::TOtr_BotoesEndereco(QObject *pDono, TCad_CadastroEndereco *pEndereco, nx::widgets::DBButtonEdit *pCep,
                                         nx::widgets::DBButtonEdit *pMunicipio, nx::widgets::DBButtonEdit *pPais)
    : QObject(pDono), FEndereco(pEndereco), FCep(pCep), FMunicipio(pMunicipio), FPais(pPais)
{
    if (FCep) {
        FCep->Button()->OnButtonClick = [this](QObject *) { EscolherCep(); };
        TEventosFoco::De(FCep)->OnExit = [this](QWidget *) {
            const nx::db::DataSetState estado = FEndereco->DtSet()->State();
            if (estado == nx::db::dsEdit || estado == nx::db::dsInsert)
                QMetaObject::invokeMethod(this, [this] { PreencherPeloCep(); }, Qt::QueuedConnection);
        };
    }
    if (FMunicipio)
        FMunicipio->Button()->OnButtonClick = [this](QObject *) { EscolherMunicipio(); };
    if (FPais)
        FPais->Button()->OnButtonClick = [this](QObject *) { EscolherPais(); };
}

void TOtr_BotoesEndereco::editar()
{
    TAbsDtSet *d = FEndereco->DtSet();
    if (d->State() == nx::db::dsEdit || d->State() == nx::db::dsInsert)
        return;
    if (d->IsEmpty())
        FEndereco->Incluir();
    else
        FEndereco->Editar();
}

void TOtr_BotoesEndereco::avancar(QWidget *pEdit)
{
    if (pEdit && pEdit->hasFocus() && pEdit->nextInFocusChain())
        pEdit->nextInFocusChain()->setFocus(Qt::TabFocusReason);
}

void TOtr_BotoesEndereco::EscolherCep()
{
    const QString cep = TCns_CepLogradouro::Consulta();
    if (cep.isEmpty())
        return;
    editar();
    FEndereco->Campo(QStringLiteral("CEP"))->setAsString(cep);
    PreencherPeloCep();
}

void TOtr_BotoesEndereco::EscolherMunicipio()
{
    const QString uf = FEndereco->Campo(QStringLiteral("UF"))->AsString();
    const int codigo = TCatalogo::Inteiro(QStringLiteral("TPF_ConsultaComum.Municipios"),
                                          TLookupCondicao(QStringLiteral("UF = :UF"), {{QStringLiteral("UF"), uf}}));
    if (codigo == 0)
        return;
    editar();
    FEndereco->Campo(QStringLiteral("LKP_MUNICIPIO_CODIGO"))->setAsInteger(codigo);
    avancar(FMunicipio);
}

void TOtr_BotoesEndereco::EscolherPais()
{
    const QString codigo = TCatalogo::Texto(QStringLiteral("TPF_ConsultaComum.Paises"));
    if (codigo.isEmpty())
        return;
    editar();
    FEndereco->Campo(QStringLiteral("LKP_PAIS_CODIGO"))->setAsString(codigo);
    avancar(FPais);
}

void TOtr_BotoesEndereco::PreencherPeloCep()
{
    FEndereco->ColocaCep();
    if (ProximoAposCep && !FEndereco->Campo(QStringLiteral("LOGRADOURO"))->AsString().trimmed().isEmpty())
        ProximoAposCep->setFocus();
}

// ---------------------------------------------------------------- dialog

TfCad_CadastroAlterar::TfCad_CadastroAlterar(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fCad_CadastroAlterar"));
    setWindowTitle(QStringLiteral("Alteração de Cadastro"));
    FCad_Cadastro = make<TCad_Cadastro>(this);
    FCad_EndFaturamento = make<TCad_CadastroEnderecoFaturamento>(FCad_Cadastro);

    auto *raiz = new QVBoxLayout(this);
    auto *faixa = new QLabel(QStringLiteral("CADASTRO INCOMPLETO - PREENCHA OS DADOS ABAIXO"), this);
    faixa->setObjectName(QStringLiteral("Lbl_Banner"));
    faixa->setAlignment(Qt::AlignCenter);
    raiz->addWidget(faixa);
    QWidget *cadastro = TMontadorCampos::CriarPagina(Paginas[PaginaCadastro], this);
    raiz->addWidget(cadastro);
    auto *abas = new QTabWidget(this);
    QWidget *faturamento = TMontadorCampos::CriarPagina(Paginas[PaginaFaturamento], abas);
    abas->addTab(faturamento, QString::fromUtf8(Paginas[PaginaFaturamento].Titulo));
    raiz->addWidget(abas, 1);
    const QList<QWidget *> paginas{cadastro, faturamento};
    FCampos = TMontadorCampos::Montar(CamposCadastro, paginas, FCad_Cadastro->DataSource());
    FCampos += TMontadorCampos::Montar(CamposEndereco, paginas, FCad_EndFaturamento->DataSource());

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    Btn_Gravar = botao(this, "Btn_Gravar", QStringLiteral("Gravar [F10]"));
    Btn_Cancelar = botao(this, "Btn_Cancelar", QStringLiteral("Cancelar [F9]"));
    botoes->addWidget(Btn_Gravar);
    botoes->addWidget(Btn_Cancelar);
    raiz->addLayout(botoes);
    Btn_Gravar->OnClick = [this](QObject *) { Gravar(); };
    Btn_Cancelar->OnClick = [this](QObject *) { Cancelar(); };
    SetBotoesPadrao(Btn_Gravar, Btn_Cancelar);

    auto *enderecos = new TOtr_BotoesEndereco(this, FCad_EndFaturamento,
                                              qobject_cast<nx::widgets::DBButtonEdit *>(Controle(QStringLiteral("CEP"))),
                                              qobject_cast<nx::widgets::DBButtonEdit *>(Controle(QStringLiteral("LKP_MUNICIPIO_CODIGO"))),
                                              qobject_cast<nx::widgets::DBButtonEdit *>(Controle(QStringLiteral("LKP_PAIS_CODIGO"))));
    enderecos->ProximoAposCep = Controle(QStringLiteral("NUMERO"));
}

QWidget *TfCad_CadastroAlterar::Controle(const QString &pCampo) const
{
    for (const TCampoMontado &c : FCampos)
        if (pCampo.compare(QLatin1String(c.Definicao->Campo), Qt::CaseInsensitive) == 0)
            return c.Controle;
    return nullptr;
}

void TfCad_CadastroAlterar::FormShow(QObject *Sender)
{
    TModal::FormShow(Sender);
    FCad_Cadastro->LoadFromDBChildrens({CadastroID});
    marcar();
    FCad_Cadastro->Editar();
    if (FCad_EndFaturamento->DtSet()->IsEmpty())
        FCad_EndFaturamento->Incluir();
    else
        FCad_EndFaturamento->Editar();
    if (QWidget *tipo = Controle(QStringLiteral("FISICA_JURIDICA")); tipo && tipo->isEnabled())
        tipo->setFocus();
}

void TfCad_CadastroAlterar::marcar()
{
    for (QWidget *w : std::as_const(FMarcados))
        w->setStyleSheet(QString());
    FMarcados.clear();
    for (const auto &[erro, campo] : CamposErros) {
        if (!(FCadastroErros & (1u << erro)))
            continue;
        if (QWidget *w = Controle(L(campo))) {
            w->setStyleSheet(QStringLiteral("background-color: #FF0000;"));
            FMarcados << w;
        }
    }
}

bool TfCad_CadastroAlterar::emEdicao() const
{
    const auto editando = [](TBaseSistema *b) {
        return b->DtSet()->State() == nx::db::dsEdit || b->DtSet()->State() == nx::db::dsInsert;
    };
    return editando(FCad_Cadastro) || editando(FCad_EndFaturamento);
}

void TfCad_CadastroAlterar::Gravar()
{
    // The value being typed reaches its field first.
    if (QWidget *foco = QApplication::focusWidget(); foco && isAncestorOf(foco))
        foco->clearFocus();
    TAbsDtSet *endereco = FCad_EndFaturamento->DtSet();
    if (endereco->State() == nx::db::dsEdit || endereco->State() == nx::db::dsInsert)
        FCad_EndFaturamento->Gravar();
    if (FCad_Cadastro->DtSet()->State() == nx::db::dsEdit || FCad_Cadastro->DtSet()->State() == nx::db::dsInsert)
        FCad_Cadastro->Gravar();
    FCad_Cadastro->SendToDB();
}

void TfCad_CadastroAlterar::Cancelar()
{
    if (!emEdicao() || !TPF_Mensagem::Confirmacao(QStringLiteral("Deseja realmente cancelar as alterações nesse registro?")))
        return;
    if (FCad_EndFaturamento->DtSet()->State() != nx::db::dsBrowse)
        FCad_EndFaturamento->Cancelar();
    if (FCad_Cadastro->DtSet()->State() != nx::db::dsBrowse)
        FCad_Cadastro->Cancelar();
}

void TfCad_CadastroAlterar::FormClose(QObject *Sender, int &Action)
{
    TModal::FormClose(Sender, Action);
    if (emEdicao())
        Action = 0;
}

// ---------------------------------------------------------------- service

TCadastroErros TCad_CadastroAlterar::Validar(int pCadastroID, bool pValidarCpfCnpj, bool pValidarEmail)
{
    auto validar = makeUnique<TOtr_CadastroValidar>(TBaseDadosPadrao::BD());
    validar->FCadastroID = pCadastroID;
    validar->Validar(pValidarCpfCnpj, pValidarEmail);
    return validar->FCadastroErros;
}

QString TCad_CadastroAlterar::CadastroErroToString(TCadastroErros pErros)
{
    QStringList nomes;
    for (int i = 0; i <= ceRegimeApuracao; ++i)
        if (pErros & (1u << i))
            nomes << L(NomesErros[i]);
    return nomes.join(QStringLiteral(", "));
}

bool TCad_CadastroAlterar::Verificar(int pCadastroID, bool pValidarCpfCnpj, int pOrigemPedido, bool pHideModalShowRaise)
{
    const bool validarEmail = pOrigemPedido != TPedOr_ECommerce && pOrigemPedido != TPedOr_Marketplace;
    const TCadastroErros erros = Validar(pCadastroID, pValidarCpfCnpj, validarEmail);
    if (erros != 0) {
        if (pHideModalShowRaise) {
            std::unique_ptr<TAbsTransaction> tr = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
            const QString documento =
                TCad_CadastroCampos::ValorSQL(tr.get(), QStringLiteral("select CNPJ_CPF from CADASTRO where ID = :ID"),
                                              {{QStringLiteral("ID"), pCadastroID}})
                    .toString();
            throw TExceptionValidacao(QStringLiteral("Cadastro incompleto!\rPor favor, revise o cadastro com CNPJ: ")
                                      + documento + QStringLiteral("\rPreencha os campos: ")
                                      + CadastroErroToString(erros));
        }
        TPF_Mensagem::Aviso(QStringLiteral("Por favor preencha os campos em vermelho !"));
        auto dialogo = std::make_unique<TfCad_CadastroAlterar>(nullptr);
        dialogo->CadastroID = pCadastroID;
        dialogo->setCadastroErros(erros);
        dialogo->ShowModal();
    }
    return Validar(pCadastroID, pValidarCpfCnpj, validarEmail) != 0;
}
