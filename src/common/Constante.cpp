#include "common/Constante.h"

#include "platform/settings/Paths.h"

#include <atomic>

QString PastaSistema;
QString ArquivoPesquisaIni;
QString ArquivoLog;
QString MascaraValor;

void TConstanteInitialization::INICIALIZAR()
{
    PastaSistema = nx::Paths::BaseFolder();
    ArquivoPesquisaIni = nx::Paths::SearchIniFile();
    ArquivoLog = nx::Paths::ErrorLogFile();
    MascaraValor = QStringLiteral(",0.00");
}

QString CaptionEnumerado(const QStringList &pLista, int pOrdinal)
{
    return (pOrdinal >= 0 && pOrdinal < pLista.size()) ? pLista.at(pOrdinal) : QString();
}

const QStringList NomesMeses = {
    QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
    QStringLiteral("Abril"), QStringLiteral("Maio"), QStringLiteral("Junho"),
    QStringLiteral("Julho"), QStringLiteral("Agosto"), QStringLiteral("Setembro"),
    QStringLiteral("Outubro"), QStringLiteral("Novembro"), QStringLiteral("Dezembro"),
};

const QStringList NomesMesesAbreviados = {
    QStringLiteral("Jan"), QStringLiteral("Fev"), QStringLiteral("Mar"), QStringLiteral("Abr"),
    QStringLiteral("Maio"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Ago"),
    QStringLiteral("Set"), QStringLiteral("Out"), QStringLiteral("Nov"), QStringLiteral("Dez"),
};

const QStringList CaptionStringFiltro = {
    QStringLiteral("Contendo:"), QStringLiteral("Igual a:"), QStringLiteral("Começando por:"),
    QStringLiteral("Terminando por:"),
};

const QStringList CaptionNumericoFiltro = {
    QStringLiteral("Maior"), QStringLiteral("Maior Ou Igual"), QStringLiteral("Igual"),
    QStringLiteral("Menor Ou Igual"), QStringLiteral("Menor"), QStringLiteral("Diferente"),
};

const QStringList CaptionStatusEntrega = {
    QStringLiteral("Enviado"), QStringLiteral("Entregue"), QStringLiteral("Aguardando Coleta"),
};

const QStringList SiglasUF = {
    QStringLiteral("EX"), QStringLiteral("TO"), QStringLiteral("SE"), QStringLiteral("SC"),
    QStringLiteral("RS"), QStringLiteral("RR"), QStringLiteral("RO"), QStringLiteral("RN"),
    QStringLiteral("RJ"), QStringLiteral("PR"), QStringLiteral("PI"), QStringLiteral("PE"),
    QStringLiteral("PB"), QStringLiteral("PA"), QStringLiteral("MT"), QStringLiteral("MS"),
    QStringLiteral("MG"), QStringLiteral("MA"), QStringLiteral("GO"), QStringLiteral("ES"),
    QStringLiteral("DF"), QStringLiteral("CE"), QStringLiteral("BA"), QStringLiteral("AP"),
    QStringLiteral("AM"), QStringLiteral("AL"), QStringLiteral("AC"), QStringLiteral("SP"),
};

const QStringList CaptionEntradaSaida = {QStringLiteral("Saída"), QStringLiteral("Entrada")};

const QStringList CaptionUsuarioTipo = {QStringLiteral("Usuário"), QStringLiteral("Administrador")};

const QStringList CaptionAtivoInativo = {QStringLiteral("Ativo"), QStringLiteral("Inativo")};

const QStringList MensagensConfirmacao = {
    QStringLiteral("Deseja realmente excluir %s?"),
    QStringLiteral("Deseja confirmar a inclusão ou a edição %s?"),
    QStringLiteral("Deseja confirmar a inclusão %s?"),
    QStringLiteral("Deseja confirmar a edição %s?"),
    QStringLiteral("Deseja cancelar a inclusão ou a edição %s?"),
    QStringLiteral("Deseja cancelar a inclusão %s?"),
    QStringLiteral("Deseja cancelar a edição %s?"),
    QStringLiteral("Deseja efetuar o cancelamento %s?"),
    QStringLiteral("Deseja efetuar a impressão %s?"),
};

const QStringList MensagensErroInterno = {
    QStringLiteral("Violação do padrao singleton!"),
    QStringLiteral("Recurso não Disponível!"),
    QStringLiteral("Falha na definição de classe!"),
};

const QStringList CaptionBooleano = {QStringLiteral("Não"), QStringLiteral("Sim")};

const QStringList CaptionSimNao = {QStringLiteral("Sim"), QStringLiteral("Não")};

const QStringList CaptionAutomaticoSimNao = {
    QStringLiteral("Automático"), QStringLiteral("Sim"), QStringLiteral("Não"),
};

const QStringList LetraSimNao = {QStringLiteral("S"), QStringLiteral("N")};

const QStringList CaptionModeloEtiqueta = {
    QStringLiteral("Fixo (10 * 10)"), QStringLiteral("Fixo (10 * 15)"), QStringLiteral("Dinâmico"),
};

const QStringList CaptionModeloCatalogo = {QStringLiteral("Fixo"), QStringLiteral("Dinâmico")};

const QStringList CaptionObservacaoTipo = {
    QStringLiteral("Nota Fiscal"),
    QStringLiteral("Pedido de Venda"),
    QStringLiteral("Pedido de Compra"),
    QStringLiteral("Contas a Pagar"),
    QStringLiteral("Contas a Receber"),
    QStringLiteral("Ordem de Serviço"),
    QStringLiteral("SPED"),
    QStringLiteral("Movimento de Caixa"),
    QStringLiteral("Pedido de Venda - Class. Item"),
    QStringLiteral("Pedido de Venda Cancelado"),
    QStringLiteral("Pedido de Venda - Item Excluído"),
    QStringLiteral("Pedido de Compra - Class. Item"),
    QStringLiteral("Geral"),
};

const QStringList CaptionTravaVendaEstoque = {
    QStringLiteral("Não"), QStringLiteral("Somente avisar"), QStringLiteral("Sim"),
    QStringLiteral("Permite apenas com usuário administrador"),
};

const QStringList CaptionLimiteVendas = {
    QStringLiteral("Nenhum"), QStringLiteral("Mensal"), QStringLiteral("Acumulativo"),
};

const QStringList CaptionLimiteVendasPor = {QStringLiteral("Cliente"), QStringLiteral("Grupo de Empresas")};

const QStringList CaptionAgendaStatus = {
    QStringLiteral("Programado"), QStringLiteral("Realizado"), QStringLiteral("Cancelado"),
};

const QStringList CaptionPercentualTipo = {
    QStringLiteral("Com Base no Valor de Custo, Lucro = ( ( (ValorVenda * 100) / ValorCusto ) - 100 )"),
    QStringLiteral("Com Base no Valor de Venda, Lucro = ( ( ( (ValorCusto * 100) / ValorVenda) * -1) +100 )"),
};

const QStringList CaptionRegimeApuracaoICMS = {
    QStringLiteral("Nenhum"), QStringLiteral("Lucro Presumido"), QStringLiteral("Simples Nacional"),
    QStringLiteral("Lucro Real"), QStringLiteral("MEI"),
};

const QStringList CaptionFiscalPerfil = {
    QStringLiteral("A"), QStringLiteral("B (Em Desenvolvimento)"), QStringLiteral("C (Em Desenvolvimento)"),
};

const QStringList CaptionFiscalTipoAtividade = {
    QStringLiteral("0 - Industrial ou equiparado a industrial"),
    QStringLiteral("1 - Prestador de serviços"),
    QStringLiteral("2 - Atividade de comércio"),
    QStringLiteral("3 - Atividade financeira"),
    QStringLiteral("4 - Atividade imobiliária"),
    QStringLiteral("5 - Outros"),
};

const QStringList CaptionAlinhamento = {
    QStringLiteral("Esquerda"), QStringLiteral("Direita"), QStringLiteral("Centro"),
};

namespace {

constexpr std::array<int, 66> codigosProduto()
{
    std::array<int, 66> codigos{};
    for (int &c : codigos)
        c = CodigoProdutoDesconhecido;
    codigos[TpMdlSis_PDV] = 201;
    codigos[TpMdlSis_Nolvex] = 3001;
    return codigos;
}

std::atomic<int> g_codigoProdutoExecutavel{3001};

} // namespace

const std::array<int, 66> CodigosProdutoSistema = codigosProduto();

int GetCodigoProdutoExecutavel()
{
    return g_codigoProdutoExecutavel.load();
}

void SetCodigoProdutoExecutavel(int pCodigo)
{
    g_codigoProdutoExecutavel.store(pCodigo);
}

const QList<int> ClientesInstalacaoTeste = {9999, 12345, 54321};
const QList<int> ClientesInstalacaoNolvex = {1, 4, 5, 6, 4776503};
