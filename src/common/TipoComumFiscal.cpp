#include "common/TipoComumFiscal.h"

#include <QLatin1String>

const QStringList CaptionTipoPagamentoFiscal = {
    QStringLiteral("01 - Dinheiro"),
    QStringLiteral("02 - Cheque"),
    QStringLiteral("03 - Cartão de Crédito"),
    QStringLiteral("04 - Cartão de Débito"),
    QStringLiteral("05 - Cartão da Loja (Parcelamento Proprio)"),
    QStringLiteral("10 - Vale Alimentação"),
    QStringLiteral("11 - Vale Refeição"),
    QStringLiteral("12 - Vale Presente"),
    QStringLiteral("13 - Vale Combustível"),
    QStringLiteral("15 - Boleto Bancário"),
    QStringLiteral("90 - Sem pagamento"),
    QStringLiteral("99 - Outros"),
    QStringLiteral("14 - Duplicata Mercantil"),
    QStringLiteral("16 - Depósito Bancário"),
    QStringLiteral("17 - Pagamento Instantâneo (PIX) - Dinamico"),
    QStringLiteral("18 - Transferência bancária, Carteira Digital"),
    QStringLiteral("19 - Programa de fidelidade, Cashback, Crédito Virtual"),
    QStringLiteral("20 - Pagamento Instantâneo (PIX) - Estatico"),
    QStringLiteral("21 - Trocas e Devoluções (Credito em loja)"),
    QStringLiteral("22 - Pagamento Eletronico não informado (falha no hardware)"),
    QStringLiteral("91 - Pagamento Posterior"),
    QStringLiteral("23 - Pagamento Instantâneo (PIX) - Automático"),
    QStringLiteral("24 - TEF - \"Book Transfer\""),
};

const QStringList CaptionNotaFiscalEmissao = {QStringLiteral("Emissão Própria"), QStringLiteral("Emissão Terceiros")};

const QStringList CaptionNotaFiscalOperacao = {
    QStringLiteral("Digitação Manual"),
    QStringLiteral("Importar do Pedido"),
    QStringLiteral("Importar do ECF"),
    QStringLiteral("Importar do XML"),
};

const QStringList CaptionNotaFiscalOperacaoFinalidade = {
    QStringLiteral("Operação Normal/ST"),
    QStringLiteral("Uso/Consumo"),
    QStringLiteral("Uso/Consumo com diferencial de Alíquota"),
    QStringLiteral("(Em Desenvolvimento)"),
    QStringLiteral("Operação sem retencão de ST por decreto/benefício"),
};

const QStringList CaptionNotaFiscalInformacoesAdicionais = {
    QStringLiteral("Nenhum"),
    QStringLiteral("Veículos Novos"),
    QStringLiteral("Medicamentos e Matérias-Primas Farmacêuticas"),
    QStringLiteral("Armas"),
    QStringLiteral("Combustíveis Líquidos e Lubrificantes"),
    QStringLiteral("Papel Imune"),
    QStringLiteral("Exportação"),
};

const QStringList CaptionGeracaoNF = {
    QStringLiteral("NFS-e (serviços) e NF-e (produtos)"),
    QStringLiteral("Apenas NF-e (produtos)"),
    QStringLiteral("Apenas NFS-e (serviços)"),
};

const QStringList CaptionNFEServicoGeracao = {
    QStringLiteral("Gerar Nota Fiscal de Serviço Municipal"),
    QStringLiteral("Ignorar os Serviços e gerar somente NF-e de produtos"),
};

const QStringList CaptionNotaFiscalServicoEmissao = {QStringLiteral("Própria"), QStringLiteral("Terceiros")};

const QStringList CaptionNotaFiscalModelo = {
    QStringLiteral("01 - Nota Fiscal"),
    QStringLiteral("02 - Nota Fiscal de Venda a Consumidor"),
    QStringLiteral("04 - Nota Fiscal de Produtor"),
    QStringLiteral("06 - Nota Fiscal/Conta de Energia Elétrica"),
    QStringLiteral("07 - Nota Fiscal de Serviço de Transporte"),
    QStringLiteral("08 - Conhecimento de Transporte Rodoviário de Cargas"),
    QStringLiteral("09 - Conhecimento de Transporte Aquaviário de Cargas"),
    QStringLiteral("10 - Conhecimento Aéreo"),
    QStringLiteral("11 - Conhecimento de Transporte Ferroviário de Cargas"),
    QStringLiteral("13 - Bilhete de Passagem Rodoviário"),
    QStringLiteral("14 - Bilhete de Passagem Aquaviário"),
    QStringLiteral("15 - Bilhete de Passagem e Nota de Bagagem"),
    QStringLiteral("16 - Bilhete de Passagem Ferroviário"),
    QStringLiteral("17 - Despacho de Transporte"),
    QStringLiteral("18 - Resumo de Movimento Diário"),
    QStringLiteral("20 - Ordem de Coleta de Carga"),
    QStringLiteral("21 - Nota Fiscal de Serviço de Comunicação"),
    QStringLiteral("22 - Nota Fiscal de Serviço de Telecomunicações"),
    QStringLiteral("24 - Autorização de Carregamento e Transporte"),
    QStringLiteral("25 - Manifesto de Carga"),
    QStringLiteral("99 - Outros"),
    QStringLiteral("00 - Documento não Fiscal"),
    QStringLiteral("26 - Conhecimento de Transporte Multmodal de Cargas"),
    QStringLiteral("27 - Nota Fiscal de Serviço de Transporte Ferroviário"),
    QStringLiteral("55 - Nota Fiscal Eletrônica"),
    QStringLiteral("1B - Nota Fiscal Avulsa"),
    QStringLiteral("2D - Cupom Fiscal"),
    QStringLiteral("2E - Cupom Fiscal Bilhete de Passagem"),
    QStringLiteral("8B - Conhecimento de Transporte de Cargas Avulso"),
    QStringLiteral("28 - Nota Fiscal/Conta de Fornecimento de Gás Canalizado"),
    QStringLiteral("29 - Nota Fiscal/Conta de Fornecimento de Água Canalizada"),
    QStringLiteral("57 - Conhecimento de Transporte Eletrônico (CT-e)"),
    QStringLiteral("59 - Cupom Fiscal Eletrônico"),
    QStringLiteral("65 - NFC-e - Nota F. Eletr. Consumidor Final"),
    QStringLiteral("66 - NF3e - Nota F. de Energia Elétrica Eletrônica"),
    QStringLiteral("62 - Nota Fiscal de Serviço de Comunicação Eletrônica"),
};

const QStringList CaptionBaseLegalDescTipo = {QStringLiteral("IVA"), QStringLiteral("Pauta")};

const QStringList CaptionBaseLegalDescEspecCalc = {
    QStringLiteral("Ajusta com FCP"),
    QStringLiteral("Ajusta sem FCP"),
    QStringLiteral("Nao Ajusta"),
    QStringLiteral("Equivalencia XX"),
    QStringLiteral("Somente a 4% com FCP"),
    QStringLiteral("Somente a 4% sem FCP"),
    QStringLiteral("Imbutido no ICMS Proprio"),
};

const QStringList CaptionGNRETipoEmissao = {QStringLiteral("Normal (Sistema Desktop)"), QStringLiteral("GNRE On-Line")};

const QStringList CaptionEventoEntrega = {
    QStringLiteral("Comprovante Entrega da NF-e"),
    QStringLiteral("Insucesso na Entrega da NF-e"),
};

const QStringList CaptionMDFeFluxoNFe = {QStringLiteral("Saída"), QStringLiteral("Entrada")};

const QStringList CaptionRTCNotaCreditoTipo = {
    QStringLiteral("Não se aplica"),
    QStringLiteral("Multa e juros"),
    QStringLiteral("Apropriação de crédito presumido de IBS sobre o saldo devedor"),
    QStringLiteral("Retorno por recusa total na entrega ou por não localização"),
    QStringLiteral("Redução de valores (Quantidade / Valor Unit.)"),
    QStringLiteral("Transferência de crédito na sucessão"),
    QStringLiteral("Retorno por recusa parcial na entrega."),
};

const QStringList CaptionTipoNotaBenef = {QStringLiteral("Produto Acabado"), QStringLiteral("Tecido")};

// GNRE products. Each state's list is a set of code ranges; the names known
// so far are kept beside their codes.

namespace {

struct Faixa {
    int de;
    int ate;
};

struct ListaUF {
    const char *uf;
    QList<Faixa> faixas;
};

QList<int> Expandir(const QList<Faixa> &faixas)
{
    QList<int> codigos;
    for (const Faixa &f : faixas)
        for (int c = f.de; c <= f.ate; ++c)
            codigos << c;
    return codigos;
}

QString NomeConhecido(const QString &uf, int codigo)
{
    if (uf == QLatin1String("AL")) {
        if (codigo == 1)
            return QStringLiteral("Aguardente");
        if (codigo == 2)
            return QStringLiteral(
                "Álcool Etílico Hidratado Combustível (AEHC) e Álcool para fins não-combustíveis");
    }
    return {};
}

QList<int> CodigosGNRE(const QString &uf)
{
    static const QList<ListaUF> listas = {
        {"AL", {{1, 32}, {45, 46}}},
        {"AM", {{1, 2}, {4, 10}, {12, 12}, {14, 16}, {19, 24}, {27, 32}, {36, 36}, {48, 58}, {60, 66}, {68, 68},
                {75, 78}}},
        {"GO", {{1, 1}, {3, 8}, {10, 10}, {14, 16}, {20, 22}, {24, 24}, {27, 27}, {29, 34}, {70, 70}}},
        {"MA", {{1, 36}, {40, 47}}},
        {"PE", {{1, 2}, {4, 7}, {9, 31}, {40, 40}, {44, 44}, {46, 46}}},
        {"PI", {{1, 10}, {12, 12}, {14, 17}, {20, 25}, {27, 27}, {29, 31}, {33, 34}}},
        {"RN", {{1, 66}, {68, 80}}},
        {"SC", {{3, 3}, {5, 7}, {9, 12}, {14, 16}, {18, 27}, {29, 30}, {40, 47}, {49, 49}, {66, 66}, {68, 69}}},
        {"SE", {{1, 1}, {4, 7}, {10, 10}, {12, 12}, {14, 18}, {20, 25}, {27, 32}, {37, 39}, {48, 66}, {70, 70}}},
        {"TO", {{1, 65}}},
    };
    for (const ListaUF &l : listas)
        if (uf == QLatin1String(l.uf))
            return Expandir(l.faixas);
    return {};
}

} // namespace

const QStringList UFsProdutosGNRE = {
    QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("PE"),
    QStringLiteral("PI"), QStringLiteral("RN"), QStringLiteral("SC"), QStringLiteral("SE"), QStringLiteral("TO"),
};

QList<TProdutoGNRE> ProdutosGNRE(const QString &pUFSigla)
{
    QList<TProdutoGNRE> produtos;
    for (int codigo : CodigosGNRE(pUFSigla)) {
        QString descricao = QStringLiteral("%1").arg(codigo, 3, 10, QLatin1Char('0'));
        const QString nome = NomeConhecido(pUFSigla, codigo);
        if (!nome.isEmpty())
            descricao += QStringLiteral(" - ") + nome;
        produtos.append({QString::number(codigo), descricao});
    }
    return produtos;
}
