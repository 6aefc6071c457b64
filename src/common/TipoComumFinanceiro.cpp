#include "common/TipoComumFinanceiro.h"

const QStringList CaptionCobrancaTipo = {
    QStringLiteral("Em Carteira"), QStringLiteral("Boleto"), QStringLiteral("Depósito"),
    QStringLiteral("Cartão"),      QStringLiteral("Cheque"), QStringLiteral("PIX"),
};

const QStringList CaptionFinanceiroTipoMovimento = {
    QStringLiteral("Simples"),
    QStringLiteral("Recebimento de Cheque"),
    QStringLiteral("Emissão de Cheque"),
    QStringLiteral("Repasse de Cheque"),
    QStringLiteral("Movimento de Cheque"),
    QStringLiteral("Movimento Interno de Cheque"),
    QStringLiteral("Movimento de Conta Corrente - Digitação Manual"),
};

const QStringList CaptionOperacaoTipo = {QStringLiteral("Débito"), QStringLiteral("Crédito")};

const QStringList CaptionCtaReceberReceita = {
    QStringLiteral("Mensalidade"),
    QStringLiteral("Implantações"),
    QStringLiteral("A.C."),
    QStringLiteral("Revenda"),
    QStringLiteral("Certificados"),
    QStringLiteral("Aluguel de Equipamento"),
    QStringLiteral("TEF"),
    QStringLiteral("C6 - Cartões"),
    QStringLiteral("Serasa - Consulta Crédito"),
    QStringLiteral("Conta Digital"),
};

const QStringList CaptionImpressaoBoletoTipo = {
    QStringLiteral("Todos"),
    QStringLiteral("Somente Ativos"),
    QStringLiteral("Todos Pendentes"),
    QStringLiteral("Somente Ativos e Pendentes"),
};
