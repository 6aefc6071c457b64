#include "common/TipoComumVendas.h"

const QStringList CaptionPedidoBaixaParcial = {QStringLiteral("Baixa Normal"), QStringLiteral("Baixa Parcial dos Itens")};

const QStringList CaptionPedidoCalculoTipo = {
    QStringLiteral("Digita Itens/Produtos"),
    QStringLiteral("Somente Valores (Sem Produtos)"),
};

const QStringList CaptionPedidoEntregaTipoData = {QStringLiteral("Data de Abertura"), QStringLiteral("Data de Envio")};

const QStringList CaptionEntregaTipo = {QStringLiteral("Completa"), QStringLiteral("Parcial")};

const QStringList CaptionTipoDevolucao = {QStringLiteral("Selecionar Pedido"), QStringLiteral("Digitação Manual")};

const QStringList CaptionTipoControleProcessoVenda = {
    QStringLiteral("Processo Inicial"), QStringLiteral("Liberação Financeira"), QStringLiteral("Separação"),
    QStringLiteral("Conferência"),      QStringLiteral("Baixa"),                QStringLiteral("Faturamento"),
    QStringLiteral("Controle de Entrega"), QStringLiteral("Pedido Cancelado"), QStringLiteral("Conferência de Entrega"),
};

const QStringList CaptionOrcamentoStatus = {
    QStringLiteral("Digitação"), QStringLiteral("Aprovado"),   QStringLiteral("Parcialmente Aprovado"),
    QStringLiteral("Reprovado"), QStringLiteral("Abandonado"),
};

const QStringList CaptionOSTipoPrimeiroPedido = {
    QStringLiteral("Abrir pedido com os Serviços"),
    QStringLiteral("Abrir pedido com os Produtos"),
};

const QStringList CaptionOSTipoSistemaAbrirPedido = {QStringLiteral("Nolvex Server"), QStringLiteral("PDV")};

const QStringList CaptionTipoRefeicaoGourmet = {
    QStringLiteral("Refeição"),
    QStringLiteral("Montagem de Refeição"),
    QStringLiteral("Refeição com Porções Diferentes"),
    QStringLiteral("Pizza"),
};

const QStringList CaptionFreteTipo = {QStringLiteral("Correios"), QStringLiteral("Intelipost"), QStringLiteral("DLog")};

const QStringList CaptionFreteModoConsulta = {
    QStringLiteral("Dimensões dos produtos (Projeção)"),
    QStringLiteral("Digitar volumes"),
};

const QStringList CaptionConsignacaoTipoMovimento = {
    QStringLiteral("Remessa Consignação"),
    QStringLiteral("Entrada Simbólica"),
    QStringLiteral("Venda"),
    QStringLiteral("Devolução Real"),
};

const QStringList CaptionComodatoTipoMovimento = {
    QStringLiteral("Remessa"), QStringLiteral("Devolução"), QStringLiteral("Venda"), QStringLiteral("Ajuste"),
};
