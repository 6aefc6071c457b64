#include "common/ConfiguracaoTipos.h"

#include <array>
#include <utility>

const QStringList CaptionTipoPedidoTipo = {
    QStringLiteral("Venda"),
    QStringLiteral("Compra"),
    QStringLiteral("Devolução de Venda"),
    QStringLiteral("Devolução de Compra"),
    QStringLiteral("Movimentação Interna"),
    QStringLiteral("Aquisição de Serviço"),
    QStringLiteral("Complementar"),
    QStringLiteral("Ajuste de Estoque"),
    QStringLiteral("Orçamento de Venda"),
    QStringLiteral("Consumo"),
    QStringLiteral("Transferência"),
    QStringLiteral("Remessa"),
    QStringLiteral("Importação"),
    QStringLiteral("Ativo"),
    QStringLiteral("Amostra"),
    QStringLiteral("Complementar de Importação"),
    QStringLiteral("Representação"),
    QStringLiteral("Ajuste Fiscal"),
    QStringLiteral("Crédito de ICMS"),
    QStringLiteral("Bonificação"),
    QStringLiteral("Prestação de Serviço"),
    QStringLiteral("Mercadoria não Entregue ao Destinatário"),
    QStringLiteral("Retorno de Remessa"),
    QStringLiteral("Consignação"),
    QStringLiteral("Consignação Devolução Real"),
    QStringLiteral("Consignação Devolução Simbólica"),
    QStringLiteral("Encomenda"),
    QStringLiteral("Ajuste"),
    QStringLiteral("Comodato"),
    QStringLiteral("Comodato - Devolução"),
};

const QStringList CaptionPedidoOrigem = {
    QStringLiteral("NolvexServer"),
    QStringLiteral("PDV"),
    QStringLiteral("E-Commerce"),
    QStringLiteral("Nolvex Web"),
    QStringLiteral("Nolvex Mobile"),
    QStringLiteral("Gourmet"),
    QStringLiteral("Consignação"),
    QStringLiteral("GourmetMobile"),
    QStringLiteral("Marketplace"),
    QStringLiteral("PDV - Uso de Fidelidade (Desativado)"),
    QStringLiteral("QuirelServer"),
    QStringLiteral("Farmacia"),
    QStringLiteral("FarmaciaServer"),
    QStringLiteral("Vendas Externas"),
    QStringLiteral("Nolvex Checkout"),
    QStringLiteral("Nolvex OS"),
    QStringLiteral("PDV PAF SC"),
};

const QStringList CaptionPedidoEcmIntegracao = {
    QStringLiteral("Nenhum"),
    QStringLiteral("Mercado Livre"),
    QStringLiteral("Sky Hub"),
    QStringLiteral("Galeria Pagé"),
    QStringLiteral("Outro"),
    QStringLiteral("IFood"),
    QStringLiteral("Shopee"),
};

const QStringList CaptionPedidoEcmMarketplace = {
    QStringLiteral("Nenhum"),
    QStringLiteral("Lojas Americanas"),
    QStringLiteral("Submarino"),
    QStringLiteral("SouBarato"),
    QStringLiteral("Shoptime"),
    QStringLiteral("Extra"),
    QStringLiteral("Zoom"),
    QStringLiteral("Ricardo Eletro"),
    QStringLiteral("Amazon"),
    QStringLiteral("Meli"),
    QStringLiteral("Carrefour"),
    QStringLiteral("MagazineLuiza"),
    QStringLiteral("Outros"),
    QStringLiteral("Galeria Pagé"),
    QStringLiteral("IFood"),
    QStringLiteral("Shoppe"),
};

const QStringList CaptionTipoSistemaTipo = {
    QStringLiteral("Genérico"),
    QStringLiteral("Específico"),
};

const QStringList CaptionTipoConfiguracaoPix = {
    QStringLiteral("Nolvex Pix"),
    QStringLiteral("Outros"),
};

const QStringList CaptionTipoChavePIX = {
    QStringLiteral("CNPJ/CPF"),
    QStringLiteral("Telefone Celular"),
    QStringLiteral("E-Mail"),
    QStringLiteral("Chave Aleatória"),
};

const QStringList CaptionTipoTrocaPDV = {
    QStringLiteral("Completa"),
    QStringLiteral("Simples"),
};

const QStringList CaptionVisualizacaoVendCliente = {
    QStringLiteral("Sem controle"),
    QStringLiteral("Vendedor"),
    QStringLiteral("Grupo de venda"),
};

const QStringList CaptionVisualizacaoVendVenda = {
    QStringLiteral("Sem controle"),
    QStringLiteral("Vendedor"),
    QStringLiteral("Clientes do vendedor"),
    QStringLiteral("Clientes do grupo de venda"),
};

const QStringList CaptionModuloVendedor = {
    QStringLiteral("Normal"),
    QStringLiteral("Por Item/ Usuário logado"),
    QStringLiteral("Por Item/ Selecionar ao editar"),
    QStringLiteral("Normal/ Usuário logado"),
};

const QStringList CaptionControlaEmpresaPadrao = {
    QStringLiteral("Parâmetros"),
    QStringLiteral("Usuário/Parâmetros"),
};

const QStringList CaptionConfiguraGrid = {
    QStringLiteral("Sim"),
    QStringLiteral("Não"),
    QStringLiteral("Configurar por usuário"),
};

const QStringList CaptionDataPadrao = {
    QStringLiteral("Últimos 60 dias."),
    QStringLiteral("Em Branco"),
    QStringLiteral("Últimos 30 dias."),
    QStringLiteral("Últimos 180 dias."),
};

const QStringList CaptionModeloLayoutPDV = {
    QStringLiteral("Clássico"),
    QStringLiteral("Inovation"),
    QStringLiteral("Touch"),
    QStringLiteral("Clássix"),
    QStringLiteral("OnTap"),
};

const QStringList CaptionTypeDescontoAutomatico = {
    QStringLiteral("Desconto por grade"),
    QStringLiteral("Desconto por item da grade"),
};
const QStringList CaptionConsultaAutomaticaCNPJ = {
    QStringLiteral("Não consultar"),
    QStringLiteral("Consultar somente na Nfe"),
    QStringLiteral("Consultar somente Sintegra"),
    QStringLiteral("Consultar Nfe e Sintegra"),
};

QList<int> TPF_ConfiguracaoTipos::GetArrayFromTTipoPedidoTipos(const TTipoPedidoTipos &pTipoPedidoTipos)
{
    QList<int> result;
    for (int i = TpPedTp_Venda; i <= TpPedTp_ComodatoDevolucao; ++i) {
        if (pTipoPedidoTipos.Contains(TTipoPedidoTipo(i)))
            result << i;
    }
    return result;
}

int TPF_ConfiguracaoTipos::SiglaEstatoToCodIBGE(const QString &pSigla)
{
    static constexpr std::array<std::pair<const char *, int>, 27> kEstados = {{
        {"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16}, {"TO", 17},
        {"MA", 21}, {"PI", 22}, {"CE", 23}, {"RN", 24}, {"PB", 25}, {"PE", 26}, {"AL", 27},
        {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32}, {"RJ", 33}, {"SP", 35}, {"PR", 41},
        {"SC", 42}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53},
    }};
    for (const auto &[sigla, codigo] : kEstados) {
        if (pSigla == QLatin1String(sigla))
            return codigo;
    }
    return 0;
}
