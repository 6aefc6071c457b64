#include "util/PF_Fiscal.h"

#include "common/Exceptions.h"

#include <QHash>
#include <vector>

namespace {

struct Linha {
    const char *codigo;
    const char *nome;
};

const Linha kICMS[] = {
    {"00", "Tributada integralmente"},
    {"10", "Tributada e com cobrança do ICMS por substituição tributária"},
    {"20", "Com redução de base de cálculo"},
    {"30", "Isenta ou não tributada e com cobrança do ICMS por substituição tributária"},
    {"40", "Isenta"},
    {"41", "Não tributada"},
    {"50", "Suspensão"},
    {"51", "Diferimento"},
    {"60", "ICMS cobrado anteriormente por substituição tributária"},
    {"61", "Tributação monofásica sobre combustíveis cobrada anteriormente"},
    {"70", "Com redução de base de cálculo e cobrança do ICMS por substituição tributária"},
    {"90", "Outras"},
};

const Linha kIPI[] = {
    {"00", "Entrada com recuperação de crédito"},
    {"01", "Entrada tributada com alíquota zero"},
    {"02", "Entrada isenta"},
    {"03", "Entrada não-tributada"},
    {"04", "Entrada imune"},
    {"05", "Entrada com suspensão"},
    {"49", "Outras entradas"},
    {"50", "Saída tributada"},
    {"51", "Saída tributada com alíquota zero"},
    {"52", "Saída isenta"},
    {"53", "Saída não-tributada"},
    {"54", "Saída imune"},
    {"55", "Saída com suspensão"},
    {"99", "Outras saídas"},
};

const Linha kPISCOFINS[] = {
    {"01", "Operação Tributável - Base de Cálculo = Valor da Operação Alíquota Normal (Cumulativo/Não Cumulativo)"},
    {"02", "Operação Tributável - Base de Cálculo = Valor da Operação (Alíquota Diferenciada)"},
    {"03", "Operação Tributável - Base de Cálculo = Quantidade Vendida x Alíquota por Unidade de Produto"},
    {"04", "Operação Tributável - Tributação Monofásica - (Alíquota Zero)"},
    {"05", "Operação Tributável (substituição tributária)"},
    {"06", "Operação Tributável – Alíquota zero"},
    {"07", "Operação Isenta da contribuição"},
    {"08", "Operação Sem Incidência da contribuição"},
    {"09", "Operação com suspensão da contribuição"},
    {"49", "Outras Operações de Saída"},
    {"50", "Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no Mercado Interno"},
    {"51", "Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Não Tributada no Mercado Interno"},
    {"52", "Operação com Direito a Crédito - Vinculada Exclusivamente a Receita de Exportação"},
    {"53", "Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno"},
    {"54", "Operação com Direito a Crédito - Vinculada a Receitas Tributadas no Mercado Interno e de Exportação"},
    {"55", "Operação com Direito a Crédito - Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação"},
    {"56", "Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e de Exportação"},
    {"60", "Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Tributada no Mercado Interno"},
    {"61", "Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Não-Tributada no Mercado Interno"},
    {"62", "Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita de Exportação"},
    {"63", "Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno"},
    {"64", "Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas no Mercado Interno e de Exportação"},
    {"65", "Crédito Presumido - Operação de Aquisição Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação"},
    {"66", "Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e de Exportação"},
    {"67", "Crédito Presumido - Outras Operações"},
    {"70", "Operação de Aquisição sem Direito a Crédito"},
    {"71", "Operação de Aquisição com Isenção"},
    {"72", "Operação de Aquisição com Suspensão"},
    {"73", "Operação de Aquisição a Alíquota Zero"},
    {"74", "Operação de Aquisição sem Incidência da Contribuição"},
    {"75", "Operação de Aquisição por Substituição Tributária"},
    {"98", "Outras Operações de Entrada"},
    {"99", "Outras Operações"},
};

std::vector<TSituacaoTributariaRec> montaTabela()
{
    std::vector<TSituacaoTributariaRec> t;
    t.reserve(TPF_Fiscal::SituacaoTributariaCount);
    auto add = [&t](TTributo tributo, TSituacaoTributariaOperacao operacao, const Linha &l) {
        t.push_back({tributo, operacao, QString::fromUtf8(l.codigo), QString::fromUtf8(l.nome)});
    };
    for (const Linha &l : kICMS)
        add(Trbt_ICMS, SitTp_Outros, l);
    for (const Linha &l : kIPI)
        add(Trbt_IPI, QByteArray(l.codigo).toInt() < 50 ? SitTp_Entrada : SitTp_Saida, l);
    for (TTributo tributo : {Trbt_PIS, Trbt_COFINS})
        for (const Linha &l : kPISCOFINS) {
            const int codigo = QByteArray(l.codigo).toInt();
            add(tributo, codigo == 99 ? SitTp_Outros : codigo < 50 ? SitTp_Saida : SitTp_Entrada, l);
        }
    return t;
}

const std::vector<TSituacaoTributariaRec> &tabela()
{
    static const std::vector<TSituacaoTributariaRec> t = montaTabela();
    return t;
}

QString textoDe(const TSituacaoTributariaRec &r) { return r.Codigo + QStringLiteral(" - ") + r.Nome; }

struct LinhaSN {
    int codigo;
    const char *nome;
};

const LinhaSN kSimplesNacional[] = {
    {101, "Tributada pelo Simples Nacional com permissão de crédito"},
    {102, "Tributada pelo Simples Nacional sem permissão de crédito"},
    {103, "Isenção do ICMS no Simples Nacional para faixa de receita bruta"},
    {201, "Tributada pelo Simples Nacional com permissão de crédito e com cobrança do ICMS por substituição tributária"},
    {202, "Tributada pelo Simples Nacional sem permissão de crédito e com cobrança do ICMS por substituição tributária"},
    {203, "Isenção do ICMS no Simples Nacional para faixa de receita bruta e com cobrança do ICMS por substituição tributária"},
    {300, "Imune"},
    {400, "Não tributada pelo Simples Nacional"},
    {500, "ICMS cobrado anteriormente por substituição tributária (substituído) ou por antecipação"},
    {900, "Outros"},
};

QString textoSN(const LinhaSN &l) { return QString::number(l.codigo) + QStringLiteral(" - ") + QString::fromUtf8(l.nome); }

struct Prazo {
    const char *uf;
    int nfce;
    int nfe;
};

// Minutes after authorisation within which the document may be cancelled.
const Prazo kPrazosCancelamento[] = {
    {"AC", 1440, 1440}, {"AL", 30, 1440}, {"AM", 1440, 1440}, {"AP", 30, 1440}, {"BA", 30, 1440},
    {"CE", 30, 1440}, {"DF", 30, 1440}, {"ES", 30, 1440}, {"GO", 1440, 1440}, {"MA", 1440, 1440},
    {"MG", 30, 1440}, {"MS", 30, 1440}, {"MT", 1440, 480}, {"PA", 30, 1440}, {"PB", 1440, 1440},
    {"PE", 30, 1440}, {"PI", 30, 1440}, {"PR", 30, 10080}, {"RJ", 30, 1440}, {"RN", 1440, 1440},
    {"RO", 1440, 1440}, {"RR", 1440, 1440}, {"RS", 30, 10080}, {"SC", 30, 1440}, {"SE", 30, 1440},
    {"SP", 30, 1440}, {"TO", 30, 1440}, {"EX", 0, 0},
};

const Prazo *prazoDe(const QString &uf)
{
    for (const Prazo &p : kPrazosCancelamento)
        if (uf == QLatin1String(p.uf))
            return &p;
    return nullptr;
}

const QHash<int, int> &cfopsInversos()
{
    static const QHash<int, int> t = {
        {1101, 5201}, {1102, 5202}, {1111, 5918}, {1113, 5919}, {1122, 5201}, {1126, 5210}, {1128, 5210},
        {1131, 5213}, {1132, 5214}, {1135, 5215}, {1151, 5208}, {1152, 5209}, {1159, 5216}, {1401, 5410},
        {1403, 5411}, {1406, 5412}, {1407, 5413}, {1501, 5503}, {1551, 5553}, {1555, 5555}, {1556, 5556},
        {1651, 5660}, {1652, 5661}, {1653, 5662}, {1920, 5921},

        {2101, 6201}, {2102, 6202}, {2111, 6918}, {2113, 6919}, {2122, 6201}, {2126, 6210}, {2128, 6210},
        {2131, 6213}, {2132, 6214}, {2135, 6215}, {2151, 6208}, {2152, 6209}, {2159, 6216}, {2401, 6410},
        {2403, 6411}, {2406, 6412}, {2407, 6413}, {2501, 6503}, {2551, 6553}, {2555, 6555}, {2556, 6556},
        {2651, 6660}, {2652, 6661}, {2653, 6662}, {2920, 6921},

        {3101, 7201}, {3102, 7201}, {3126, 7210}, {3127, 7211}, {3128, 7210}, {3129, 7212}, {3551, 7553},
        {3556, 7556},

        {5101, 1201}, {5102, 1202}, {5103, 1201}, {5105, 1201}, {5106, 1202}, {5109, 1203}, {5110, 1204},
        {5111, 1918}, {5112, 1918}, {5113, 1919}, {5114, 1919}, {5115, 1919}, {5129, 1212}, {5131, 1213},
        {5132, 1214}, {5151, 1208}, {5152, 1209}, {5159, 1215}, {5160, 1216}, {5401, 1410}, {5402, 1410},
        {5403, 1411}, {5405, 1411}, {5501, 1503}, {5502, 1504}, {5504, 1505}, {5505, 1506}, {5551, 1553},
        {5651, 1660}, {5652, 1661}, {5653, 1662},

        {6101, 2201}, {6102, 2202}, {6103, 2201}, {6105, 2201}, {6106, 2202}, {6107, 2201}, {6108, 2202},
        {6109, 2203}, {6110, 2204}, {6129, 2212}, {6131, 2213}, {6132, 2214}, {6151, 2208}, {6152, 2209},
        {6159, 2215}, {6160, 2216}, {6401, 2410}, {6403, 2411}, {6501, 2503}, {6502, 2504}, {6504, 2505},
        {6505, 2506}, {6551, 2553}, {6651, 2660}, {6652, 2661}, {6653, 2662}, {6918, 2918}, {6919, 2919},

        {7101, 3201}, {7102, 3202}, {7105, 3201}, {7106, 3202}, {7127, 3211}, {7129, 3212}, {7501, 3503},
        {7551, 3553},
    };
    return t;
}

} // namespace

TPF_Fiscal::TCFOPCadastrado &TPF_Fiscal::CFOPCadastrado()
{
    static TCFOPCadastrado f;
    return f;
}

QString TPF_Fiscal::SituacaoTributariaStrGet(TTributo pTributo, const QString &pCodigo)
{
    const int i = SituacaoTributariaIndGet(pTributo, pCodigo);
    return i < 0 ? QString() : SituacaoTributariaStrGet(i);
}

QString TPF_Fiscal::SituacaoTributariaStrGet(int pIndex)
{
    return textoDe(SituacaoTributaria(pIndex));
}

TSituacaoTributariaRec TPF_Fiscal::SituacaoTributaria(int pIndex)
{
    if (pIndex < 0 || pIndex >= SituacaoTributariaCount)
        throw TExceptionErroInterno(QStringLiteral("Índice de situação tributária fora da faixa: %1").arg(pIndex));
    return tabela()[size_t(pIndex)];
}

int TPF_Fiscal::SituacaoTributariaIndGet(TTributo pTributo, const QString &pCodigo)
{
    const auto &t = tabela();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].Tributo == pTributo && t[i].Codigo == pCodigo)
            return int(i);
    return -1;
}

TSituacaoTributariaRec TPF_Fiscal::SituacaoTributariaRecGet(const QString &pDescricao,
                                                            const TSituacaoTributariaRec &pResultado)
{
    for (const auto &r : tabela())
        if (textoDe(r) == pDescricao)
            return r;
    return pResultado;
}

QString TPF_Fiscal::SitSOSNTStrGet(int pID)
{
    if (pID < 0 || pID >= int(std::size(kSimplesNacional)))
        throw TExceptionErroInterno(QStringLiteral("Índice de situação do Simples Nacional fora da faixa: %1").arg(pID));
    return textoSN(kSimplesNacional[pID]);
}

int TPF_Fiscal::SitSOSNTStrGetDesc(const QString &pDescricao)
{
    for (int i = 0; i < int(std::size(kSimplesNacional)); ++i)
        if (textoSN(kSimplesNacional[i]) == pDescricao)
            return i;
    return -1;
}

int TPF_Fiscal::GetTempoCancelamentoNFCe(const QString &pUF)
{
    const Prazo *p = prazoDe(pUF);
    return p ? p->nfce : 0;
}

int TPF_Fiscal::GetTempoCancelamentoNFe(const QString &pUF)
{
    const Prazo *p = prazoDe(pUF);
    return p ? p->nfe : 0;
}

qint16 TPF_Fiscal::NFEFormaEmissaoToDfeFormaEmissao(int pFormaEmissao)
{
    return qint16(pFormaEmissao);
}

QString TPF_Fiscal::GetCFOPInverso(const QString &pCFOP, TAbsTransaction *pTrans)
{
    const QString cfop = QString(pCFOP).remove(QLatin1Char('.')).trimmed();
    if (cfop.size() != 4)
        return {};
    for (QChar c : cfop)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};

    const auto it = cfopsInversos().constFind(cfop.toInt());
    if (it != cfopsInversos().constEnd())
        return QString::number(it.value());

    QChar grupo;
    switch (cfop.at(0).unicode()) {
    case '1': grupo = QLatin1Char('5'); break;
    case '2': grupo = QLatin1Char('6'); break;
    case '3': grupo = QLatin1Char('7'); break;
    case '5': grupo = QLatin1Char('1'); break;
    case '6': grupo = QLatin1Char('2'); break;
    case '7': grupo = QLatin1Char('3'); break;
    default: return {};
    }
    const QString candidato = grupo + cfop.mid(1);
    const TCFOPCadastrado &cadastrado = CFOPCadastrado();
    if (!cadastrado)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Recurso não Disponível! (CFOPCadastrado)"));
    if (cadastrado(candidato, pTrans))
        return candidato;
    return grupo + QStringLiteral("949");
}
