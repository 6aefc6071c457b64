#include "registry/customers/fOtr_CopiaInativaCliente.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsDtSet.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DBControls.h"
#include "registry/customers/Cad_ClienteMensalidade.h"
#include "registry/customers/Otr_CopiaInativaCliente.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "registry/parties/Cad_CadastroFiscal.h"
#include "registry/parties/Cad_Cliente.h"
#include "registry/parties/Cad_ClienteInteresse.h"
#include "registry/parties/EventosFoco.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

bool vazio(const nx::db::Field *f) { return f->IsNull() || f->AsString().trimmed().isEmpty(); }

bool existe(const char *pCampo, const QVariant &pValor)
{
    return !TBaseDadosPadrao::BD()->GetLookup(pValor, QLatin1String(pCampo), QStringLiteral("CADASTRO"), QStringLiteral("ID"), {},
                                              nullptr, false)
                .isNull();
}

} // namespace

TfOtr_CopiaInativaCliente::TfOtr_CopiaInativaCliente(QWidget *aOwner, TCad_Cliente *pCliente,
                                                     TCad_CadastroEnderecoFaturamento *pFaturamento,
                                                     TCad_CadastroEnderecoCobranca *pCobranca, TCad_CadastroFiscal *pFiscal,
                                                     TCad_ClienteInteresse *pInteresse, const QList<TDetalheCopia> &pContratos)
    : nx::widgets::Form(aOwner)
{
    setObjectName(QStringLiteral("fOtr_CopiaInativaCliente"));
    setCaption(QStringLiteral("Copiar e Inativar Cliente"));
    FExecute = make<TOtr_CopiaInativaCliente>(this, pCliente ? pCliente->Transaction()->AbsDataBase() : nullptr);
    FExecute->SetOrigem(pCliente, pFaturamento, pCobranca, pFiscal, pInteresse, pContratos);
    FExecute->Preparar();

    auto *corpo = new QVBoxLayout(this);
    const auto grupo = [&](const QString &pTitulo) {
        auto *g = new QGroupBox(pTitulo, this);
        corpo->addWidget(g);
        return new QFormLayout(g);
    };
    nx::db::DataSource *velho = pCliente->DataSource();
    nx::db::DataSource *novo = FExecute->Destino()->DataSource();
    nx::db::DataSource *endereco = FExecute->DestinoFaturamento()->DataSource();
    const auto edit = [this](QFormLayout *pForm, const QString &pCaption, nx::db::DataSource *pFonte, const char *pCampo,
                             const char *pNome, bool pSomenteLeitura = false) {
        auto *e = new nx::widgets::DBEdit(this);
        e->setObjectName(QLatin1String(pNome));
        TPF_Interface::SetField(pFonte, {QLatin1String(pCampo)}, e);
        e->setReadOnly(pSomenteLeitura);
        pForm->addRow(pCaption, e);
        return e;
    };

    QFormLayout *antigo = grupo(QStringLiteral("Cliente Antigo "));
    edit(antigo, QStringLiteral("Código:"), velho, "ID", "Ed_CodigoAntigo", true);
    edit(antigo, QStringLiteral("CNPJ / CPF:"), velho, "CNPJ_CPF", "Ed_CNPJAntigo", true);
    edit(antigo, QStringLiteral("IE / RG:"), velho, "INSCRICAO_RG", "Ed_IEAntigo", true);
    edit(antigo, QStringLiteral("Razão Social:"), velho, "RAZAO_SOCIAL", "Ed_RazaoAntigo", true);
    edit(antigo, QStringLiteral("Fantasia:"), velho, "FANTASIA", "Ed_FantasiaAntigo", true);
    Mm_Justificativa = new QPlainTextEdit(this);
    Mm_Justificativa->setObjectName(QStringLiteral("Mm_Justificativa"));
    antigo->addRow(QStringLiteral("Justificativa p/ Inativação"), Mm_Justificativa);

    QFormLayout *cliente = grupo(QStringLiteral("Cliente Novo"));
    Ed_Codigo = edit(cliente, QStringLiteral("Código:"), novo, "ID", "Ed_Codigo");
    Cmb_Pessoa = new nx::widgets::DBComboBox(this);
    Cmb_Pessoa->setObjectName(QStringLiteral("Cmb_Pessoa"));
    Cmb_Pessoa->setItems({QStringLiteral("Físico"), QStringLiteral("Jurídico")});
    Cmb_Pessoa->setValues({QStringLiteral("F"), QStringLiteral("J")});
    TPF_Interface::SetField(novo, {QStringLiteral("FISICA_JURIDICA")}, Cmb_Pessoa);
    cliente->addRow(QStringLiteral("Pessoa"), Cmb_Pessoa);
    Ed_CNPJ = edit(cliente, QStringLiteral("CNPJ / CPF:"), novo, "CNPJ_CPF", "Ed_CNPJ");
    Ed_IE = edit(cliente, QStringLiteral("IE / RG:"), novo, "INSCRICAO_RG", "Ed_IE");
    Ed_Razao = edit(cliente, QStringLiteral("Razão Social:"), novo, "RAZAO_SOCIAL", "Ed_Razao");
    Ed_Fantasia = edit(cliente, QStringLiteral("Fantasia:"), novo, "FANTASIA", "Ed_Fantasia");

    QFormLayout *fatura = grupo(QStringLiteral("End. Faturamento"));
    Ed_CEP = edit(fatura, QStringLiteral("CEP"), endereco, "CEP", "Ed_CEP");
    edit(fatura, QStringLiteral("Tipo"), endereco, "TIPO", "Ed_Tipo");
    Ed_Logradouro = edit(fatura, QStringLiteral("Endereço"), endereco, "LOGRADOURO", "Ed_Logradouro");
    Ed_Numero = edit(fatura, QStringLiteral("Número"), endereco, "NUMERO", "Ed_Numero");
    Ed_Complemento = edit(fatura, QStringLiteral("Complemento"), endereco, "COMPLEMENTO", "Ed_Complemento");
    Ed_Bairro = edit(fatura, QStringLiteral("Bairro"), endereco, "BAIRRO", "Ed_Bairro");
    Ed_Cidade = edit(fatura, QStringLiteral("Cidade"), endereco, "CIDADE", "Ed_Cidade");
    Ed_UF = edit(fatura, QStringLiteral("UF"), endereco, "UF", "Ed_UF");
    edit(fatura, QStringLiteral("País"), endereco, "PAIS", "Ed_Pais");

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    Btn_Executar = new nx::widgets::Button(QStringLiteral("Executar"), this);
    Btn_Executar->setObjectName(QStringLiteral("Btn_Executar"));
    Btn_Cancelar = new nx::widgets::Button(QStringLiteral("Cancelar"), this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    botoes->addWidget(Btn_Executar);
    botoes->addWidget(Btn_Cancelar);
    corpo->addLayout(botoes);

    Btn_Executar->OnClick = [this](QObject *) { TExcecaoAplicacao::Protegido(this, [this] { Executar(); })(); };
    Btn_Cancelar->OnClick = [this](QObject *) { Cancelar(); };
    TEventosFoco::De(Ed_Fantasia)->OnEnter = [this](QWidget *) {
        nx::db::Field *fantasia = FExecute->Destino()->Campo(QStringLiteral("FANTASIA"));
        if (fantasia->IsNull())
            fantasia->setValue(FExecute->Destino()->Campo(QStringLiteral("RAZAO_SOCIAL"))->AsVariant());
    };
    TEventosFoco::De(Ed_CEP)->OnExit = [this](QWidget *) {
        try {
            FExecute->DestinoFaturamento()->ColocaCep();
        } catch (const std::exception &) {
            // A CEP that is not found leaves the address as typed.
        }
    };
    TPF_Interface::SetupInterface(this);
}

TfOtr_CopiaInativaCliente::~TfOtr_CopiaInativaCliente() = default;

int TfOtr_CopiaInativaCliente::Executar()
{
    TCad_Cliente *novo = FExecute->Destino();
    const auto campo = [novo](const char *c) { return novo->Campo(QLatin1String(c)); };
    if (campo("ID")->IsNull() || campo("ID")->AsInteger() == 0)
        throw TExceptionValidacao(QStringLiteral("Preencha o Código!"));
    if (vazio(campo("CNPJ_CPF")))
        throw TExceptionValidacao(QStringLiteral("Preencha o CNPJ!"));
    if (vazio(campo("INSCRICAO_RG")))
        throw TExceptionValidacao(QStringLiteral("Preencha a IE!"));
    if (vazio(campo("RAZAO_SOCIAL")))
        throw TExceptionValidacao(QStringLiteral("Preencha a Razão Social!"));
    if (vazio(campo("FANTASIA")))
        throw TExceptionValidacao(QStringLiteral("Preencha a Fantasia!"));
    if (existe("ID", campo("ID")->AsInteger()))
        throw TExceptionValidacao(QStringLiteral("Código já cadastrado!"));
    if (existe("CNPJ_CPF", campo("CNPJ_CPF")->AsString()))
        throw TExceptionValidacao(QStringLiteral("CNPJ/CPF já cadastrado!"));
    const QString justificativa = Mm_Justificativa->toPlainText();
    if (justificativa.trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Preencha a Justificativa para Inativação"));
    if (justificativa.size() < 15)
        throw TExceptionValidacao(QStringLiteral("A Justificativa para Inativação deve conter no mínimo 15 caracteres"));
    FExecute->setJustificativa(justificativa.trimmed());
    FNovoID = FExecute->Execute();
    setModalResult(nx::widgets::mrOk);
    return FNovoID;
}

void TfOtr_CopiaInativaCliente::Cancelar()
{
    FExecute->Cancelar();
    setModalResult(nx::widgets::mrCancel);
}

int TfOtr_CopiaInativaCliente::CopiarInativar(QWidget *pPai, int pClienteID)
{
    QObject dono;
    auto *cliente = make<TCad_Cliente>(&dono, TBaseDadosPadrao::BD());
    auto *fatura = make<TCad_CadastroEnderecoFaturamento>(cliente);
    auto *cobranca = make<TCad_CadastroEnderecoCobranca>(cliente);
    auto *fiscal = make<TCad_CadastroFiscal>(cliente);
    auto *interesse = make<TCad_ClienteInteresse>(cliente);
    auto *mensalidades = make<TCad_ClienteMensalidade>(cliente);
    cliente->LoadFromDBChildrens({pClienteID});
    TfOtr_CopiaInativaCliente d(pPai, cliente, fatura, cobranca, fiscal, interesse,
                                {{mensalidades, [](QObject *o) -> TBaseSistema * { return make<TCad_ClienteMensalidade>(o); },
                                  TDetalheCopia::MensalidadeIndeterminada}});
    d.ShowModal();
    return d.FNovoID;
}
