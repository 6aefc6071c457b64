// The configuration items of the usage analytics: what the installation
// uses, read from its tables for one company. Each item is one query; a
// query that names a table or column this database does not have reads as
// a feature not in use, so a database of an older layout still reports the
// rest. Any other error stops the reading: it goes to the crash reporter
// and the items read so far are sent.

#include "shell/tarefas/AnalyticsSender.h"

#include "config/Cfg_CoresSistema.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "platform/firebird/DatabaseError.h"
#include "ui/PF_Interface.h"

#include <initializer_list>

namespace {

#define NX_SN(cond) "SELECT CASE WHEN " cond " THEN 'S' ELSE 'N' END FROM RDB$DATABASE"
// Used in earnest: at least 10 rows and one changed within 12 months.
#define NX_EM_USO(tabela, condicao)                                                                               \
    NX_SN("(SELECT COUNT(*) FROM " tabela " WHERE " condicao ") >= 10 AND (SELECT MAX(REC_DATE_TIME) FROM " tabela \
          " WHERE " condicao ") >= DATEADD(-12 MONTH TO CURRENT_TIMESTAMP)")
#define NX_PARAMETRO(coluna) "SELECT FIRST 1 " coluna " FROM PARAMETROS"
#define NX_IMPRESSO(coluna) "SELECT " coluna " FROM PARAMETROS_IMPRESSO WHERE FK_EMPRESA = :EMPRESA"
#define NX_12_MESES "DATEADD(-12 MONTH TO CURRENT_TIMESTAMP)"
#define NX_90_DIAS "DATEADD(-90 DAY TO CURRENT_TIMESTAMP)"
#define NX_NOTAS(modelos)                                                                                          \
    "EXISTS (SELECT 1 FROM NOTA_FISCAL WHERE FK_EMPRESA = :EMPRESA AND MODELO_DOC_FISCAL IN (" modelos ") AND " \
    "STATUS = 4 AND COALESCE(EMISSAO_TIPO, 0) = 0 AND DATA_EMISSAO >= " NX_12_MESES ")"

enum class TForma : quint8 {
    Valor,      // the first column of the first row, as text
    Descricao,  // a code ('S'/'N' count as 1/0) turned into its description
    Multiplo,   // the first column of every row
    PSP,        // multi-valued PIX provider codes
    Temas,      // multi-valued theme codes
};

struct TDefinicao {
    const char *Chave;
    const char *Titulo;
    const char *SQL;
    TForma Forma = TForma::Valor;
    std::initializer_list<const char *> Descricoes = {};
    const char *Padrao = "N"; // no row, a null value or a feature this database lacks
};

const char *const kNaoSim[] = {"Não", "Sim"};

const TDefinicao kItens[] = {
    {"produto_cadastra_imagem", "Utiliza Produto Imagem", NX_EM_USO("PRODUTO_IMAGEM", "1 = 1")},
    {"produto_utiliza_campos_adicionais", "Utiliza Campos Adicionais (Produto)",
     NX_SN("EXISTS (SELECT 1 FROM SYS_CAMPOS_ADICIONAIS WHERE CATEGORIA = 0)")},
    {"produto_utiliza_codigo_pacote", "Utiliza Código de Caixa",
     NX_SN("EXISTS (SELECT 1 FROM PARAMETROS WHERE UTILIZA_CODIGO_CAIXA = 'S') AND "
           "EXISTS (SELECT 1 FROM PRODUTO_CODIGO_CAIXA)")},
    {"produto_utiliza_grade", "Utiliza Grade", NX_SN("EXISTS (SELECT 1 FROM PRODUTO WHERE TIPO IN (14, 16))")},
    {"produto_utiliza_copia_tabela_preco", "Utiliza Cópia de Tabela de Preço",
     NX_SN("EXISTS (SELECT 1 FROM PARAMETROS_VALOR_VENDA)")},
    {"produto_utiliza_lista", "Utiliza Lista de Produtos",
     "SELECT CASE WHEN (SELECT COUNT(*) FROM PRODUTO_LISTA) < 10 THEN NULL ELSE (SELECT FIRST 1 TIPO_LISTA FROM "
     "PARAMETROS) END FROM RDB$DATABASE",
     TForma::Descricao, {"Lista escolar", "Lista de vendas", "Lista de casamento"}},
    {"produto_utiliza_ordem_producao", "Utiliza Ordem de Produção",
     NX_SN("EXISTS (SELECT 1 FROM ORDEM_PRODUCAO WHERE FK_EMPRESA = :EMPRESA AND DATA_DIGITACAO >= " NX_12_MESES ")")},
    {"produto_utiliza_kit", "Utiliza Kit", NX_SN("EXISTS (SELECT 1 FROM PRODUTO_KIT)")},
    {"produto_utiliza_ecommerce", "Utiliza E-Commerce",
     NX_SN("(SELECT COUNT(*) FROM PRODUTO WHERE SITE_UTILIZA = 'S') >= 10 AND "
           "EXISTS (SELECT 1 FROM PARAMETROS WHERE SITE_UTILIZA_LOJA_VIRTUAL = 'S')")},
    {"produto_qtd_tabela_preco", "Quantidade de Tabela de Preços", "SELECT COUNT(*) FROM TABELA_PRECO WHERE STATUS = 0",
     TForma::Valor, {}, "0"},
    {"produto_utiliza_estoque_unificado", "Utiliza Estoque Unificado", NX_SN("EXISTS (SELECT 1 FROM PRODUTO_CTL_EST)")},
    {"produto_utiliza_grupo_estoque", "Utiliza Grupo de Estoque",
     NX_SN("EXISTS (SELECT 1 FROM CADASTRO_GRUPO_ESTOQUE_ITEM WHERE FK_EMPRESA = :EMPRESA)")},
    {"bloqueia_venda_sem_estoque", "Bloqueia Venda Sem Estoque", NX_IMPRESSO("PDV_VENDA_SEM_ESTOQUE"), TForma::Descricao,
     {"Não", "Somente avisar", "Sim", "Permite apenas com usuário administrador"}},
    {"permite_venda_meia_caixa", "Permite Venda de Meia Caixa", NX_PARAMETRO("PERMITE_MEIA_CAIXA")},
    {"tipo_venda_desconto", "Tipo de Desconto da Venda", NX_PARAMETRO("TIPO_VENDA_DESCONTO"), TForma::Descricao,
     {"Nenhum", "Por Cliente", "Por Cliente (caso não houver desconto)", "Por Desconto Automático"}},
    {"venda_agrupar_itens", "Agrupar Itens da Venda", NX_PARAMETRO("PEDIDO_AGRUPAR_ITEMS")},
    {"venda_modelo_digitacao", "Modelo de Digitação da Venda", NX_PARAMETRO("MOD_DIGITACAO_PEDIDO_VENDA")},
    {"venda_layout_dinamico", "Utiliza Layout Dinâmico na Venda",
     NX_SN("EXISTS (SELECT 1 FROM PARAMETROS_IMPRESSO WHERE FK_EMPRESA = :EMPRESA AND PEDIDOVENDA_TIPOIMP = 1 AND "
           "FK_PEDIDOVENDA_LAYOUT IS NOT NULL)")},
    {"venda_trava_valor_min", "Trava Valor Mínimo da Venda", NX_PARAMETRO("TRAVA_VALOR_MINIMO_VENDA"), TForma::Descricao,
     {"Não", "Sim, pelo valor total", "Sim, pelo valor unitário"}},
    {"venda_trava_qtd_min", "Trava Quantidade Mínima da Venda", NX_PARAMETRO("TRAVA_QTDE_MINIMA_VENDA")},
    {"venda_trava_qtd_max", "Trava Quantidade Máxima da Venda", NX_PARAMETRO("TRAVA_QTDE_MAXIMA_VENDA")},
    {"utiliza_aprovacao_cliente", "Utiliza Aprovação de Cliente", NX_PARAMETRO("UTILIZA_APROVACAO_CLIENTE"),
     TForma::Descricao, {"Não", "Sim"}},
    {"controla_processo_venda", "Controla Processo de Venda", NX_IMPRESSO("CONTROLA_PROCESSO_VENDA")},
    {"utiliza_limite_credito", "Utiliza Limite de Crédito", NX_PARAMETRO("CONTROLA_CREDITO_TIPO"), TForma::Descricao,
     {"Venda", "Orçamento->Venda", "Venda / Orçamento->Venda"}},
    {"venda_utiliza_fidelidade", "Utiliza Fidelidade",
     NX_SN("EXISTS (SELECT 1 FROM SYS_FIDELIDADE) AND EXISTS (SELECT 1 FROM PARAMETROS WHERE UTILIZA_FIDELIDADE = 'S')")},
    {"venda_utiliza_desc_auto", "Utiliza Desconto Automático",
     NX_SN("EXISTS (SELECT 1 FROM PEDIDO_DESCONTO WHERE CURRENT_DATE BETWEEN DATA_INICIO AND DATA_FIM) AND "
           "EXISTS (SELECT 1 FROM PARAMETROS WHERE TIPO_VENDA_DESCONTO = 3)")},
    {"venda_utiliza_campos_adicionais", "Utiliza Campos Adicionais (Venda)",
     NX_SN("EXISTS (SELECT 1 FROM SYS_CAMPOS_ADICIONAIS WHERE CATEGORIA = 1)")},
    {"venda_vendedor_obrigatorio", "Vendedor Obrigatório", NX_IMPRESSO("PDV_VENDEDOR_OBRIGATORIO")},
    {"venda_utiliza_sistema_flex", "Utiliza Sistema Flex", NX_PARAMETRO("UTILIZA_SISTEMA_FLEX")},
    {"venda_utiliza_comissao", "Utiliza Comissão", "SELECT MAX(TIPO) FROM COMISSAO_CONTROLE WHERE FK_EMPRESA = :EMPRESA",
     TForma::Descricao,
     {"Faixa de valor (Produto) - Liquido", "Comissão do Cadastro de Vendedor", "Comissão do Cadastro de Fornecedor",
      "Comissão do Cadastro de Cliente", "Meta", "Faixa de valor (Produto) - Bruto",
      "Por pagamento (Se multiplo usa o menor)", "Por tabela de preço", "Por SubGrupo"}},
    {"venda_modulo_vendedor", "Módulo de Vendedor", NX_PARAMETRO("VENDEDOR_MODULO_UTILIZA"), TForma::Descricao,
     {"Normal", "Por Item/ Usuário logado", "Por Item/ Selecionar ao editar", "Normal/ Usuário logado"}},
    {"boleto_utiliza", "Utiliza Boletos",
     "SELECT B.DESCRICAO || CASE WHEN COALESCE(BC.TIPO_GERACAO, 0) = 0 THEN ' - Arquivo' ELSE ' - WebService' END "
     "FROM BOLETO_CONFIGURACAO BC INNER JOIN CONTA_CORRENTE CC ON (CC.ID = BC.FK_CONTA_CORRENTE) "
     "INNER JOIN BANCO B ON (B.ID = CC.FK_BANCO) WHERE CC.STATUS = 0 AND B.ID < 900 AND "
     "(BC.FK_EMPRESA = :EMPRESA OR BC.FK_EMPRESA IS NULL)",
     TForma::Multiplo},
    {"pix_utiliza", "Utiliza PIX",
     "SELECT PSP FROM SYS_CONFIG_PIX WHERE STATUS = 0 AND (FK_EMPRESA = :EMPRESA OR FK_EMPRESA IS NULL)", TForma::PSP},
    {"venda_utiliza_nfe", "Utiliza NFE",
     NX_SN("EXISTS (SELECT 1 FROM PARAMETROS WHERE DOC_FISCAL_NFE_MODELO55 = 'S') AND " NX_NOTAS("0, 24"))},
    {"venda_utiliza_nfce", "Utiliza NFCE",
     NX_SN("EXISTS (SELECT 1 FROM PARAMETROS WHERE DOC_FISCAL_NFCE_MODELO65 = 'S') AND " NX_NOTAS("33"))},
    {"venda_utiliza_nfse", "Utiliza NFSE",
     "SELECT M.MUNICIPIO FROM CADASTRO_ENDERECO E INNER JOIN UF_MUNICIPIO_IBGE M ON (M.CODIGO_MUNICIPIO = "
     "E.COD_MUNICIPIO) WHERE E.FK_CADASTRO = :EMPRESA AND E.TIPO_ENDERECO = 0 AND EXISTS (SELECT 1 FROM "
     "NOTA_FISCAL_SERVICO S WHERE S.FK_EMPRESA = :EMPRESA AND S.DATA_EMISSAO >= " NX_12_MESES ")"},
    {"venda_utiliza_sat", "Utiliza SAT", NX_SN(NX_NOTAS("32"))},
    {"venda_utiliza_mdfe", "Utiliza MDFE",
     NX_SN("EXISTS (SELECT 1 FROM MDFE WHERE FK_EMPRESA = :EMPRESA AND DATA_EMISSAO >= " NX_12_MESES ")")},
    {"venda_utiliza_ifood", "Utiliza iFood",
     NX_SN("EXISTS (SELECT 1 FROM PARAMETROS_IMPRESSO WHERE FK_EMPRESA = :EMPRESA AND "
           "COALESCE(TRIM(IFOOD_RESTAURANTE_UUID), '') <> '')")},
    {"venda_utiliza_sitemercado", "Utiliza Site Mercado", NX_IMPRESSO("SITEMERCADO_UTILIZA")},
    {"venda_utiliza_nro_ficha", "Utiliza Número de Ficha",
     "SELECT CASE WHEN EXISTS (SELECT 1 FROM PEDIDO WHERE FK_EMPRESA = :EMPRESA AND NRO_FICHA IS NOT NULL AND "
     "DATA_EMISSAO >= " NX_12_MESES ") THEN (SELECT FIRST 1 UTILIZA_NRO_FICHA FROM PARAMETROS) ELSE 0 END "
     "FROM RDB$DATABASE",
     TForma::Descricao, {"Não", "Sim", "Sim, Integrado ao leitor do PDV"}},
    {"temas_utilizados", "Temas Utilizados",
     "SELECT COALESCE((SELECT FIRST 1 C.TEMA FROM SYS_CORES C WHERE C.FK_USUARIO = U.ID ORDER BY C.ID), "
     "(SELECT FIRST 1 P.TEMA FROM SYS_CORES_PARAMETROS P ORDER BY P.ID)) FROM SYS_USUARIO U WHERE "
     "COALESCE(U.STATUS, 0) = 0 AND U.DATA_HORA_ULTIMO_LOGIN >= " NX_90_DIAS,
     TForma::Temas},
    {"utiliza_dashboard", "Utiliza Dashboard", "SELECT 'S' FROM RDB$DATABASE"},
    {"aparencia_pdv", "Aparência PDV", NX_IMPRESSO("MODELO_LAYOUT_PDV"), TForma::Descricao,
     {"Clássico", "Inovation", "Touch", "Clássix", "OnTap"}},
    {"utiliza_rel_dinamico", "Utiliza Relatório Dinâmico", NX_SN("EXISTS (SELECT 1 FROM SYS_RELATORIO WHERE STATUS = 0)")},
    {"qtd_rel_dinamico", "Quantidade de Relatórios Dinâmicos", "SELECT COUNT(*) FROM SYS_RELATORIO WHERE STATUS = 0",
     TForma::Valor, {}, "0"},
    {"utiliza_layout_dinamico", "Utiliza Layout Dinâmico", NX_SN("EXISTS (SELECT 1 FROM SYS_RELATORIO_ITEM)")},
    {"controle_empresa_padrao", "Controle de Empresa Padrão", NX_PARAMETRO("CONTROLE_EMPRESA_PADRAO"), TForma::Descricao,
     {"Parâmetros", "Usuário/Parâmetros"}},
    {"modo_consulta_padrao", "Modo de Consulta Padrão", NX_PARAMETRO("MODULO_CONSULTA"), TForma::Descricao,
     {"Pesquisa simplificada", "Pesquisa avançada", "Automático"}},
    {"utiliza_usuario", "Utiliza Usuarios",
     NX_SN("EXISTS (SELECT 1 FROM SYS_USUARIO WHERE TIPO <> 1 AND NOME <> 'NOLVEX' AND "
           "DATA_HORA_ULTIMO_LOGIN >= " NX_90_DIAS ")")},
    {"utiliza_perfil_usuario", "Utiliza Perfil de Usuário",
     NX_SN("EXISTS (SELECT 1 FROM SYS_USUARIO WHERE FK_SYS_USUARIO_PERFIL IS NOT NULL AND "
           "DATA_HORA_ULTIMO_LOGIN >= " NX_90_DIAS ")")},
    {"utiliza_conta_receber", "Utiliza Contas a Receber",
     NX_SN("EXISTS (SELECT 1 FROM CONTA WHERE FK_EMPRESA = :EMPRESA AND ORIGEM = 0 AND DATA_EMISSAO >= " NX_12_MESES ")")},
    {"utiliza_conta_pagar", "Utiliza Contas a Pagar",
     NX_SN("EXISTS (SELECT 1 FROM CONTA WHERE FK_EMPRESA = :EMPRESA AND ORIGEM = 1 AND DATA_EMISSAO >= " NX_12_MESES ")")},
    {"obrigatorio_cta_receber", "Obrigatório Gerar Contas a Receber", NX_PARAMETRO("OBRIG_GERAR_CONTAS_RECEBER")},
    {"utiliza_cc_cta_receber", "Utiliza Centro de Custo (Contas a Receber)",
     NX_SN("EXISTS (SELECT 1 FROM CONTA C WHERE C.FK_EMPRESA = :EMPRESA AND C.ORIGEM = 0 AND C.DATA_EMISSAO >= " NX_12_MESES
           " AND EXISTS (SELECT 1 FROM CONTA_CENTRO_CUSTO CC WHERE CC.FK_CONTA = C.ID))")},
    {"utiliza_cc_cta_pagar", "Utiliza Centro de Custo (Contas a Pagar)",
     NX_SN("EXISTS (SELECT 1 FROM CONTA C WHERE C.FK_EMPRESA = :EMPRESA AND C.ORIGEM = 1 AND C.DATA_EMISSAO >= " NX_12_MESES
           " AND EXISTS (SELECT 1 FROM CONTA_CENTRO_CUSTO CC WHERE CC.FK_CONTA = C.ID))")},
    {"obrigatorio_cc_cta_receber", "Centro de Custo Obrigatório (Contas a Receber)",
     NX_PARAMETRO("CTA_RECEBER_CC_OBRIGATORIO"), TForma::Descricao, {"Não", "Sim"}},
    {"obrigatorio_cc_cta_pagar", "Centro de Custo Obrigatório (Contas a Pagar)", NX_PARAMETRO("CTA_PAGAR_CC_OBRIGATORIO"),
     TForma::Descricao, {"Não", "Sim"}},
    {"utiliza_aprov_pgto_cta_pagar", "Utiliza Aprovação de Pagamento (Contas a Pagar)",
     NX_PARAMETRO("CTA_PAGAR_UT_APROVACAO"), TForma::Descricao, {"Não", "Sim"}},
    {"utiliza_mensalidade", "Utiliza Mensalidade", NX_SN("EXISTS (SELECT 1 FROM RECORRENCIA)")},
};

// The terminal items: one multi-valued item per column, with the values of
// the company's active terminals.
const char *const kColunasTerminal[] = {
    "IMPRIME_NOTA_FISCAL", "IMPRIME_ECF_NAO_FISCAL", "IMPRIME_PEDIDO", "IMPRIME_CARNE", "IMPRIME_AUTENTICACAO_CARNE",
    "IMPRIME_CONTRATO", "IMPRIME_LAYOUT_TIPO_PAGAMENTO", "IMPRIME_LAYOUT_TIPO_PEDIDO", "UTILIZA_TEF", "BALANCA_UTILIZA",
    "IMPRIME_ECF_NFISCAL_DLL", "UTILIZA_DISPLAY", "UTILIZA_NFCE", "UTILIZA_TECLADO_VIRTUAL", "IMPRIME_ENCOMENDA",
    "IMPRIME_ENCOMENDA_MINI", "IMPRIME_DOC_AUXILIAR", "ENVIAR_EMAIL_DOC_FISCAL", "UTILIZA_TEF_NOLVEX",
    "DISPLAY_QRCODE_UTILIZA AS UTILIZA_DISPLAY_QR_CODE",
};

const TDefinicao kAgenda = {
    "utiliza_agenda", "Utiliza Agenda",
    NX_SN("EXISTS (SELECT 1 FROM AGENDA WHERE FK_EMPRESA = :EMPRESA AND CAST(FINISH AS DATE) >= CURRENT_DATE - 30)")};

const char *const kPsp[] = {"Matera", "Sicredi", "Banco do Brasil", "Itaú", "Santander", "Inter", "Sicoob"};

// A statement naming a table or column the database does not have.
bool objetoDesconhecido(const std::exception &pErro)
{
    const auto *erro = dynamic_cast<const nx::fb::DatabaseError *>(&pErro);
    return erro && (erro->sqlCode() == -204 || erro->sqlCode() == -206);
}

QString descricao(const QString &pCodigo, std::initializer_list<const char *> pDescricoes)
{
    int codigo = -1;
    if (pCodigo == QLatin1String("S"))
        codigo = 1;
    else if (pCodigo == QLatin1String("N"))
        codigo = 0;
    else {
        bool ok = false;
        codigo = pCodigo.toInt(&ok);
        if (!ok)
            return pCodigo;
    }
    return codigo >= 0 && codigo < int(pDescricoes.size()) ? QString::fromUtf8(pDescricoes.begin()[codigo]) : pCodigo;
}

QString tema(const QString &pCodigo)
{
    const int codigo = pCodigo.toInt();
    if (codigo == -1)
        return QStringLiteral("Customizado");
    const auto &temas = TCfg_CoresSistema::Temas();
    return codigo >= 0 && codigo < int(temas.size()) ? temas[std::size_t(codigo)].Descricao : pCodigo;
}

std::unique_ptr<TAbsQuery> abrir(TAbsTransaction &pTr, const QString &pSQL, int pEmpresa)
{
    std::unique_ptr<TAbsQuery> q(pTr.GetNewAbsQuery());
    q->SQL().setText(pSQL);
    if (q->HasParam(QStringLiteral("EMPRESA")))
        q->ParamByName(QStringLiteral("EMPRESA")).setValue(QVariant(pEmpresa));
    q->Open();
    return q;
}

TAnalyticsSender::TItem ler(TAbsTransaction &pTr, const TDefinicao &d, int pEmpresa)
{
    const bool multiplo = d.Forma == TForma::Multiplo || d.Forma == TForma::PSP || d.Forma == TForma::Temas;
    TAnalyticsSender::TItem item{QString::fromUtf8(d.Chave), QString::fromUtf8(d.Titulo), {}, {}, multiplo};
    const QString padrao = multiplo ? QString() : QString::fromUtf8(d.Padrao);
    try {
        auto q = abrir(pTr, QString::fromUtf8(d.SQL), pEmpresa);
        for (; !q->Eof(); q->Next()) {
            if (q->Fields(0).IsNull())
                continue;
            const QString v = q->Fields(0).AsString().trimmed();
            switch (d.Forma) {
            case TForma::Valor: item.Valor = v; break;
            case TForma::Descricao: item.Valor = descricao(v, d.Descricoes); break;
            case TForma::Multiplo: item.Valores << v; break;
            case TForma::PSP: {
                const int psp = v.toInt();
                item.Valores << QString::fromUtf8(kPsp[psp >= 0 && psp < int(std::size(kPsp)) ? psp : 0]);
                break;
            }
            case TForma::Temas: item.Valores << tema(v); break;
            }
            if (!multiplo)
                break;
        }
    } catch (const std::exception &e) {
        if (!objetoDesconhecido(e))
            throw;
    }
    if (!multiplo && item.Valor.isEmpty())
        item.Valor = padrao;
    return item;
}

QList<TAnalyticsSender::TItem> terminais(TAbsTransaction &pTr, int pEmpresa)
{
    QList<TAnalyticsSender::TItem> itens;
    QStringList colunas;
    for (const char *c : kColunasTerminal) {
        const QString coluna = QString::fromLatin1(c);
        const QString nome = coluna.section(QStringLiteral(" AS "), -1).toLower();
        itens.append({QStringLiteral("terminal_") + nome, QString(nome).replace(u'_', u' '), {}, {}, true});
        colunas << coluna;
    }
    try {
        auto q = abrir(pTr,
                       QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", "))
                           + QStringLiteral(" FROM TERMINAL WHERE COALESCE(STATUS, 0) = 0 AND FK_EMPRESA = :EMPRESA "
                                            "ORDER BY ID"),
                       pEmpresa);
        for (; !q->Eof(); q->Next())
            for (int i = 0; i < itens.size(); ++i)
                itens[i].Valores << q->Fields(i).AsString().trimmed();
    } catch (const std::exception &e) {
        if (!objetoDesconhecido(e))
            throw;
    }
    return itens;
}

} // namespace

QList<TAnalyticsSender::TItem> TAnalyticsSender::ItensConfiguracao(TAbsDataBase &pDB, int pEmpresa)
{
    QList<TItem> itens;
    try {
        auto tr = pDB.GetNewAbsTransaction();
        TAbsTransactionGuard nivel(*tr);
        for (const TDefinicao &d : kItens)
            itens << ler(*tr, d, pEmpresa);
        itens << terminais(*tr, pEmpresa);
        itens << ler(*tr, kAgenda, pEmpresa);
        nivel.Commit();
    } catch (const std::exception &e) {
        TPF_Interface::SendException(e, QStringLiteral("TAnalyticsSender"));
    }
    return itens;
}
