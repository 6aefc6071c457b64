#include "registry/parties/fOtr_ClientePreCadastroValida.h"

#include "common/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DBControls.h"
#include "registry/parties/Cad_Cliente.h"
#include "shell/ModulosSistema.h"
#include "shell/PF_ControleUsuario.h"
#include "ui/PF_Interface.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

TfOtr_ClientePreCadastroValida::TfOtr_ClientePreCadastroValida(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fOtr_ClientePreCadastroValida"));
    setWindowTitle(QStringLiteral("Cliente Não Aprovado ou em Pré-Cadastro!"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    FCliente = make<TCad_Cliente>(this);
    for (const char *c : {"STATUS_APROVACAO", "LIMITE_VENDA_VALOR"})
        FCliente->Campo(QLatin1String(c))->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto *raiz = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    const auto rotulo = [this](const char *pNome, const char *pCampo) {
        auto *l = new nx::widgets::DBLabel(this);
        l->setObjectName(QLatin1String(pNome));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setDataSource(FCliente->DataSource());
        l->setDataField(QLatin1String(pCampo));
        return l;
    };
    DBLbl_Cliente = rotulo("DBLbl_Cliente", "FANTASIA");
    DBLbl_StatusAprovacao = rotulo("DBLbl_StatusAprovacao", "STATUS_APROVACAO");
    DBLbl_LimiteCredito = rotulo("DBLbl_LimiteCredito", "LIMITE_VENDA_VALOR");
    campos->addRow(QStringLiteral("Cliente"), DBLbl_Cliente);
    campos->addRow(QStringLiteral("Status Aprovação"), DBLbl_StatusAprovacao);
    campos->addRow(QStringLiteral("Limite de Crédito"), DBLbl_LimiteCredito);
    raiz->addLayout(campos);

    auto *botoes = new QHBoxLayout;
    const auto botao = [this, botoes](const char *pNome, const QString &pCaption) {
        auto *b = new nx::widgets::Button(pCaption, this);
        b->setObjectName(QLatin1String(pNome));
        botoes->addWidget(b);
        return b;
    };
    Btn_CancelarPedido = botao("Btn_CancelarPedido", QStringLiteral("Cancelar Pedido"));
    Btn_Voltar = botao("Btn_Voltar", QStringLiteral("Voltar"));
    Btn_Continuar = botao("Btn_Continuar", QStringLiteral("Continuar"));
    raiz->addLayout(botoes);
    setFixedSize(sizeHint().expandedTo(QSize(420, 160)));

    Btn_CancelarPedido->OnClick = [this](QObject *) { done(ResultadoCancelar); };
    Btn_Voltar->OnClick = [this](QObject *) { done(ResultadoVoltar); };
    Btn_Continuar->OnClick = [this](QObject *) { Continuar(); };
}

void TfOtr_ClientePreCadastroValida::Continuar()
{
    if (!TPF_ControleUsuario::Permissao(QStringLiteral("FuncAprovacaoClienteIncluirClienteBloqueadoNoMovim"),
                                        ModulosSistema()))
        throw TExceptionValidacao(QStringLiteral("Você não tem permissão para continuar!"));
    done(ResultadoContinuar);
}

int T_ClientePreCadastroValida::Executar(int pCliente, bool pPedido)
{
    auto dialogo = std::make_unique<TfOtr_ClientePreCadastroValida>(nullptr);
    dialogo->Cliente()->LoadFromDB({pCliente});
    dialogo->Btn_CancelarPedido->setVisible(pPedido);
    return dialogo->ShowModal();
}

T_TipoResult T_ClientePreCadastroValida::ExecutePedido(int pCliente, int pDias)
{
    Q_UNUSED(pDias);
    switch (Executar(pCliente, true)) {
    case TfOtr_ClientePreCadastroValida::ResultadoContinuar:
        return TTpRs_Continuar;
    case TfOtr_ClientePreCadastroValida::ResultadoCancelar:
        return TTpRs_Cancelar;
    default:
        // Any other way out leaves the order as it is.
        return TTpRs_Voltar;
    }
}

bool T_ClientePreCadastroValida::ExecuteNota(int pCliente, int pDias)
{
    Q_UNUSED(pDias);
    return Executar(pCliente, false) == TfOtr_ClientePreCadastroValida::ResultadoContinuar;
}

bool T_ClientePreCadastroValida::ExecuteConta(int pCliente, int pDias)
{
    Q_UNUSED(pDias);
    return Executar(pCliente, false) == TfOtr_ClientePreCadastroValida::ResultadoContinuar;
}
