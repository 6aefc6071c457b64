#include "ui/dialogs/ConsultaTipoEnumerados.h"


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

const QStringList CaptionTipoDigitacao = {QStringLiteral("Automático"), QStringLiteral("Manual")};

const QStringList CaptionTipoLayOut = {
    QStringLiteral("Legado (Não respeita tamanho de fonte)"),
    QStringLiteral("Novo (Respeita tamanho de fonte)"),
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

const QStringList CaptionEnderecoTipo = {
    QStringLiteral("Fatura"),  QStringLiteral("Cobrança"),             QStringLiteral("Entrega"),
    QStringLiteral("Emprego"), QStringLiteral("Prestação de Serviço"),
};

const QStringList CaptionVendedorTipo = {QStringLiteral("Interno"), QStringLiteral("Externo")};

const QStringList CaptionFuncaoTipo = {QStringLiteral("Geral"), QStringLiteral("Departamento")};

const QStringList CaptionImpClienteDuplicado = {QStringLiteral("Atualizar registro"), QStringLiteral("Ignorar registro")};

const QStringList CaptionProdutoTipo = {
    QStringLiteral("00 - Mercadoria para Revenda"),
    QStringLiteral("09 - Serviço"),
    QStringLiteral("07 - Material de Uso e Consumo"),
    QStringLiteral("01 - Matéria Prima"),
    QStringLiteral("02 - Embalagem"),
    QStringLiteral("03 - Produto em Processo"),
    QStringLiteral("04 - Produto Acabado"),
    QStringLiteral("05 - Sub Produto"),
    QStringLiteral("06 - Produto Intermediário"),
    QStringLiteral("08 - Ativo Imobilizado"),
    QStringLiteral("10 - Outros Insumos"),
    QStringLiteral("99 - Documento Regular"),
    QStringLiteral("00 - Mercadoria para Revenda - Medicamentos"),
    QStringLiteral("00 - Mercadoria para Revenda - Refeição"),
    QStringLiteral("00 - Mercadoria para Revenda - Grade"),
    QStringLiteral("01 - Materia Prima - Ingredientes"),
    QStringLiteral("04 - Produto Acabado - Grade"),
    QStringLiteral("00 - Mercadoria para Revenda - Vale Presente"),
};

const QStringList CaptionProdutoStatus = {QStringLiteral("Ativo"), QStringLiteral("Inativo")};

const QStringList CaptionProdutoExcluir = {QStringLiteral("Todos"), QStringLiteral("Somente este produto")};

const QStringList CaptionProdUnidCadTipo = {QStringLiteral("Unidade de Conversão"), QStringLiteral("Unidade Semelhante")};

const QStringList CaptionCentroCustoStatus = {QStringLiteral("Ativo"), QStringLiteral("Inativo")};

const QStringList CaptionTurnoTipo = {QStringLiteral("Dia Útil"), QStringLiteral("Feriado"), QStringLiteral("Folga em Dia Útil")};

const QStringList CaptionFinalizacaoSuporte = {
    QStringLiteral("Finalizar como Concluido"),
    QStringLiteral("Repassar para o próximo Grau"),
    QStringLiteral("Repassar para outro Departamento"),
    QStringLiteral("Repassar para outro Técnico"),
    QStringLiteral("Pausar Atendimento"),
    QStringLiteral("Finalizar sem Solução"),
    QStringLiteral("Sem Contato com cliente - Pausar"),
    QStringLiteral("Sem Contato com cliente - Lista de Espera"),
};

const QStringList CaptionFinalizacaoTarefaInterna = {
    QStringLiteral("Finalizar como Concluido"),
    QStringLiteral("Pausar Atendimento"),
    QStringLiteral("Repassar para outro Técnico"),
};

const QStringList CaptionSuporteDeptoGrau = {
    QStringLiteral("Administrador"), QStringLiteral("Grau 1"), QStringLiteral("Grau 2"), QStringLiteral("Grau 3"),
    QStringLiteral("Grau 4"),        QStringLiteral("Grau 5"), QStringLiteral("Grau 6"),
};

const QStringList CaptionChamadoConclusao = {
    QStringLiteral("Outros"),
    QStringLiteral("Dúvida"),
    QStringLiteral("Erro"),
    QStringLiteral("Configuração"),
    QStringLiteral("Erro - Somente em ambiente de produção"),
    QStringLiteral("Tarefa em desenvolvimento"),
    QStringLiteral("Sugestão Aprovada"),
    QStringLiteral("Sugestão Reprovada"),
};

const QStringList CaptionTarefaTipo = {
    QStringLiteral("Erro"),          QStringLiteral("Nova Função"),      QStringLiteral("Importação"),
    QStringLiteral("Erro Crítico"),  QStringLiteral("Configuração"),     QStringLiteral("Análise Problema"),
    QStringLiteral("Check List"),    QStringLiteral("Teste Automatizado"), QStringLiteral("Dinâmico"),
};

const QStringList CaptionCargoTipo = {
    QStringLiteral("Administrativo"), QStringLiteral("Suporte"),         QStringLiteral("Programador"),
    QStringLiteral("Fiscal"),         QStringLiteral("Representante"),   QStringLiteral("Setor de Testes"),
    QStringLiteral("Suporte SP"),     QStringLiteral("Suporte Nível 2"), QStringLiteral("Suporte Nível 3"),
    QStringLiteral("Requisitos"),
};

const QStringList CaptionRequisicaoTesteErro = {
    QStringLiteral("Sem Erro"),
    QStringLiteral("Erro nos Dados da Requisição - Dados Erro"),
    QStringLiteral("Erro na Função Desenvolvida -  Func Erro"),
    QStringLiteral("Erro novo não especificado nos requisitos - Novo Erro"),
    QStringLiteral("Erro de verificação de checklist - Check List"),
    QStringLiteral("Desenvolvimento não satisfaz requisitos - Req. Insatis."),
    QStringLiteral("Alteração nos requisitos."),
    QStringLiteral("Descrição Insuficiente"),
};

// ---------------------------------------------------------------------------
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
