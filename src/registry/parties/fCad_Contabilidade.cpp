#include "registry/parties/fCad_Contabilidade.h"

#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Edits.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "registry/parties/Cad_CadastroFiscal.h"
#include "registry/parties/Cad_Contabilidade.h"
#include "registry/parties/EventosFoco.h"
#include "registry/parties/fCad_CadastroAlterar.h"
#include "shell/forms/RegistroFormularios.h"
#include "ui/PF_Mensagem.h"
#include "util/PF_String.h"
#include "util/PF_Validacao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

[[maybe_unused]] const bool Registrado =
    (TRegistroFormularios::Registrar(&TfCad_Contabilidade::staticMetaObject), true);

constexpr TPaginaFormulario Paginas[] = {{"Tbs_Principal", "Principal", 3}};

constexpr TCampoFormulario CamposCadastro[] = {
    {.Campo = "ID", .Rotulo = "Codigo", .SomenteLeitura = true},
    {.Campo = "DATA_CADASTRO", .Rotulo = "Dt. de Cad.", .SomenteLeitura = true},
    {.Campo = "FISICA_JURIDICA", .Rotulo = "Tipo", .Tipo = TpCmp_Combo, .Itens = "Jurídico|Físico"},
    {.Campo = "STATUS", .Rotulo = "Status", .Tipo = TpCmp_Combo, .Itens = "Indefinido|Ativo|Inativo"},
    {.Campo = "CHK_CLIENTE", .Rotulo = "Cliente", .Tipo = TpCmp_Check},
    {.Campo = "CHK_FORNECEDOR", .Rotulo = "Fornecedor", .Tipo = TpCmp_Check},
    {.Campo = "CHK_TRANSPORTADORA", .Rotulo = "Transportadora", .Tipo = TpCmp_Check},
    {.Campo = "CHK_EMPRESA", .Rotulo = "Empresa", .Tipo = TpCmp_Check},
    {.Campo = "CHK_CONTABILIDADE", .Rotulo = "Contabilidade", .Tipo = TpCmp_Check},
    {.Campo = "CHK_VENDEDOR", .Rotulo = "Vendedor / Representante", .Tipo = TpCmp_Check},
    {.Campo = "CHK_FUNCIONARIO", .Rotulo = "Funcionario", .Tipo = TpCmp_Check},
    {.Campo = "CNPJ_CPF", .Rotulo = "C.N.P.J./C.P.F."},
    {.Campo = "INSCRICAO_RG", .Rotulo = "I.E. / R.G."},
    {.Campo = "RAZAO_SOCIAL", .Rotulo = "Razao Social", .Extensao = 2},
    {.Campo = "FANTASIA", .Rotulo = "Nome", .Extensao = 2},
    {.Campo = "E_MAIL", .Rotulo = "E-mail", .Extensao = 2},
    {.Campo = "CONTRIBUINTE_ICMS", .Rotulo = "Contribuinte ICMS", .Tipo = TpCmp_Combo,
     .Itens = "1 - Contribuinte ICMS|2 - Contribuinte Isento|9 - Não Contribuinte ICMS"},
    {.Campo = "INSCRICAO_MUNICIPAL", .Rotulo = "Ins. Municipal"},
    {.Campo = "INSCRICAO_SUFRAMA", .Rotulo = "Suframa "},
    {.Campo = "REGIME_APURACAO_ICMS", .Rotulo = "Regime Apuracao ICMS", .Tipo = TpCmp_Combo,
     .Itens = "Nenhum|Lucro Presumido|Simples Nacional|Lucro Real|MEI"},
    {.Campo = "OBSERVACAO", .Rotulo = "Observacoes", .Tipo = TpCmp_Memo, .Extensao = 3, .Nome = "DBMemo_Observacao"},
};

constexpr TCampoFormulario CamposEndereco[] = {
    {.Campo = "CEP", .Rotulo = "CEP", .Tipo = TpCmp_Lookup},
    {.Campo = "TIPO", .Rotulo = "Tipo", .Nome = "DBEdt_TipoLogradouro"},
    {.Campo = "LOGRADOURO", .Rotulo = "Endereco"},
    {.Campo = "NUMERO", .Rotulo = "Numero"},
    {.Campo = "COMPLEMENTO", .Rotulo = "Complemento"},
    {.Campo = "BAIRRO", .Rotulo = "Bairro"},
    {.Campo = "CIDADE", .Rotulo = "Cidade", .SomenteLeitura = true},
    {.Campo = "LKP_MUNICIPIO_CODIGO", .Rotulo = "Município", .Tipo = TpCmp_Lookup},
    {.Campo = "UF", .Rotulo = "UF", .Tipo = TpCmp_Combo,
     .Itens = "EX|TO|SE|SC|RS|RR|RO|RN|RJ|PR|PI|PE|PB|PA|MT|MS|MG|MA|GO|ES|DF|CE|BA|AP|AM|AL|AC|SP"},
    {.Campo = "PAIS", .Rotulo = "Pais", .SomenteLeitura = true},
    {.Campo = "LKP_PAIS_CODIGO", .Rotulo = "Código do País", .Tipo = TpCmp_Lookup},
    {.Campo = "FONE", .Rotulo = "Fone"},
    {.Campo = "FONE_OUTRO", .Rotulo = "Fone Outro"},
    {.Campo = "FAX", .Rotulo = "Fax"},
    {.Campo = "CELULAR", .Rotulo = "Celular"},
    {.Campo = "CONTATO", .Rotulo = "Contato"},
    {.Campo = "CONTATO_EMAIL", .Rotulo = "Contato E-Mail", .Extensao = 2},
    {.Campo = "OBSERVACAO", .Rotulo = "Observacoes", .Tipo = TpCmp_Memo, .Extensao = 3,
     .Nome = "DBMemo_ObservacaoEndereco"},
};

constexpr TCampoFormulario CamposFiscal[] = {
    {.Campo = "CONTABILISTA_CNPJ", .Rotulo = "C.N.P.J.", .Mascara = "!AA.AAA.AAA/AAAA-AA;1; "},
    {.Campo = "CRC_CONTABILISTA", .Rotulo = "CRC Contabilista"},
};

constexpr TFiltroPesquisa Filtros[] = {
    {"Codigo", "Codigo", TpFlt_Numero},
    {"Razao", "Razao Social"},
    {"Fantasia", "Fantasia"},
    {"CNPJ", "CNPJ / CPF"},
    {"Cidade", "Cidade"},
    {"Endereco", "Endereço"},
    {"Fone", "Telefone"},
    {"TipoFone", "Tipo de Telefone", TpFlt_Combo, "Telefone/Fax|Celular", 0},
    {"Status", "Status", TpFlt_Combo, "Todos|Ativos|Inativos", 1},
    {"Ordem", "Ordem", TpFlt_Combo, "Razão Social|Código", 0},
};

constexpr TColunaGrade Colunas[] = {
    {"ID", "Código", 60},       {"RAZAO_SOCIAL", "Razão Social", 220}, {"FANTASIA", "Fantasia", 160},
    {"FONE", "Fone", 100},      {"CELULAR", "Celular", 100},           {"CIDADE", "Cidade", 140},
    {"CNPJ_CPF", "CNPJ / CPF", 130},
};

// A document of 11 digits takes the CPF mask, one of 14 the CNPJ mask.
void mascararDocumento(QLineEdit *pEdit)
{
    const QString digitos = TPF_String::GetNumber(pEdit->text());
    if (digitos.size() == 11)
        pEdit->setText(TPF_Validacao::CPFSetMask(digitos));
    else if (digitos.size() == 14)
        pEdit->setText(TPF_Validacao::CNPJSetMask(digitos));
}

const QString kMascaraFixo = QStringLiteral("!(99) 9999-9999;1; ");
const QString kMascaraCelular = QStringLiteral("!(99)99999-9999;1; ");

} // namespace

TfCad_Contabilidade::TfCad_Contabilidade(QWidget *pPai) : TfCad_Base(pPai)
{
    setObjectName(QStringLiteral("fCad_Contabilidade"));
    setCaption(QStringLiteral("Cadastro de Contabilidade"));
    resize(900, 620);
    FCadastro = make<TCad_Contabilidade>(this);
    FEndereco = make<TCad_CadastroEnderecoFaturamento>(FCadastro);
    FFiscal = make<TCad_CadastroFiscal>(FCadastro);
    DefinirCadastro(FCadastro);
    FConsulta = make<TCns_Contabilidade>(this);
    DefinirPesquisa(FConsulta, Filtros, Colunas);
    Pesquisa()->ExibirSimplificada(false);
    MontarPaginas(Paginas, CamposCadastro);
    MontarCampos(CamposEndereco, FEndereco->DataSource());
    MontarCampos(CamposFiscal, FFiscal->DataSource());

    const auto botaoEdit = [this](const char *pCampo) {
        return qobject_cast<nx::widgets::DBButtonEdit *>(Controle(QLatin1String(pCampo)));
    };
    auto *botoes = new TOtr_BotoesEndereco(this, FEndereco, botaoEdit("CEP"), botaoEdit("LKP_MUNICIPIO_CODIGO"),
                                           botaoEdit("LKP_PAIS_CODIGO"));
    botoes->ProximoAposCep = Controle(QStringLiteral("NUMERO"));
    if (QWidget *documento = Controle(QStringLiteral("CNPJ_CPF")))
        TEventosFoco::De(documento)->OnExit = [this](QWidget *) { VerificarDocumento(); };
    if (auto *tipo = qobject_cast<QComboBox *>(Pesquisa()->ControleFiltro(QStringLiteral("TipoFone"))))
        connect(tipo, &QComboBox::currentIndexChanged, this, [this](int pTipo) { tipoFoneAlterado(pTipo); });
    tipoFoneAlterado(0);
    if (auto *documento = qobject_cast<QLineEdit *>(Pesquisa()->ControleFiltro(QStringLiteral("CNPJ")))) {
        documento->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Za-z./-]*")),
                                                                documento));
        TEventosFoco::De(documento)->OnExit = [documento](QWidget *) { mascararDocumento(documento); };
    }
}

void TfCad_Contabilidade::tipoFoneAlterado(int pTipo)
{
    if (auto *fone = qobject_cast<nx::widgets::MaskEdit *>(Pesquisa()->ControleFiltro(QStringLiteral("Fone"))))
        fone->setEditMask(pTipo == TCns_Contabilidade::FoneCelular ? kMascaraCelular : kMascaraFixo);
}

void TfCad_Contabilidade::VerificarDocumento()
{
    if (!EmEdicao())
        return;
    nx::db::Field *documento = FCadastro->Campo(QStringLiteral("CNPJ_CPF"));
    if (TCad_Cadastro::DocumentoVazio(documento->AsString()))
        return;
    const int outro = FCadastro->EncontraCNPJ_CPF(documento->AsString(), int(FCadastro->DtSet()->State()));
    if (outro == 0)
        return;
    if (TPF_Mensagem::Confirmacao(QStringLiteral("Foi Encontrado um Registro com o mesmo CNPJ/CPF, deseja abri-lo?"))) {
        for (TBaseSistema *filho : {static_cast<TBaseSistema *>(FEndereco), static_cast<TBaseSistema *>(FFiscal)})
            if (filho->DtSet()->State() != nx::db::dsBrowse)
                filho->Cancelar();
        FCadastro->Cancelar();
        AtualizarModo();
        getRegistro(outro, {});
        Editar();
        return;
    }
    documento->Clear();
    documento->FocusControl();
}

void TfCad_Contabilidade::editarDetalhes()
{
    if (!EmEdicao())
        return;
    for (TBaseSistema *d : {static_cast<TBaseSistema *>(FEndereco), static_cast<TBaseSistema *>(FFiscal)}) {
        if (d->DtSet()->State() != nx::db::dsBrowse)
            continue;
        if (d->DtSet()->IsEmpty())
            d->Incluir();
        else
            d->Editar();
    }
}

void TfCad_Contabilidade::Novo()
{
    TfCad_Base::Novo();
    editarDetalhes();
}

void TfCad_Contabilidade::Editar()
{
    TfCad_Base::Editar();
    editarDetalhes();
}

void TfCad_Contabilidade::Gravar()
{
    if (!EmEdicao())
        return;
    for (TBaseSistema *d : {static_cast<TBaseSistema *>(FEndereco), static_cast<TBaseSistema *>(FFiscal)})
        if (d->DtSet()->State() == nx::db::dsEdit || d->DtSet()->State() == nx::db::dsInsert)
            d->Gravar();
    TfCad_Base::Gravar();
}

bool TfCad_Contabilidade::ConfirmarCancelamento()
{
    if (!TfCad_Base::ConfirmarCancelamento())
        return false;
    for (TBaseSistema *d : {static_cast<TBaseSistema *>(FEndereco), static_cast<TBaseSistema *>(FFiscal)})
        if (d->DtSet()->State() != nx::db::dsBrowse)
            d->Cancelar();
    return true;
}

void TfCad_Contabilidade::CriteriosPesquisa(TModoPesquisa pModo)
{
    Q_UNUSED(pModo);
    const auto texto = [this](const char *pNome) { return Pesquisa()->TextoFiltro(QLatin1String(pNome)); };
    // A phone edit holding only its mask is no filter.
    const QString fone = texto("Fone");
    if (!fone.trimmed().isEmpty() && fone.contains(QRegularExpression(QStringLiteral("\\d"))))
        FConsulta->Fone = fone;
    FConsulta->Endereco = texto("Endereco");
    FConsulta->ID = texto("Codigo").toInt();
    FConsulta->Razao = texto("Razao");
    FConsulta->Fantasia = texto("Fantasia");
    FConsulta->CNPJ_CPF = texto("CNPJ");
    FConsulta->Cidade = texto("Cidade");
    FConsulta->Status = Pesquisa()->IndiceFiltro(QStringLiteral("Status"));
    FConsulta->Ordem = Pesquisa()->IndiceFiltro(QStringLiteral("Ordem"));
    FConsulta->TipoFone = qint16(Pesquisa()->IndiceFiltro(QStringLiteral("TipoFone")));
}
