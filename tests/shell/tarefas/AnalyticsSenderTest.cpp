// The usage analytics: the bodies the loopback service receives for screens
// and events, and the configuration items read from a database.

#include "shell/tarefas/AnalyticsSender.h"
#include "shell/tarefas/TarefasTeste.h"
#include "support/DatabaseFixtures.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

class AnalyticsSenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        nx::test::useInstallFolder();
        TAnalyticsSenderTiposInitialization::INICIALIZAR();
        TAnalyticsSender::Cliente() = [] { return 4321; };
    }
    void TearDown() override
    {
        tarefastest::Servico("ANALYTICS_URL", {});
        TAnalyticsSender::Sistema() = nullptr;
        TAnalyticsSender::Cliente() = nullptr;
        TAnalyticsSenderTiposInitialization::INICIALIZAR();
    }
};

TEST_F(AnalyticsSenderTest, ScreensAndEventsPostTheirBodiesWithTheSessionToken)
{
    tarefastest::TServidorCaptura servidor([](const tarefastest::TPedido &p) {
        return p.Caminho.endsWith("/rpc/login") ? qMakePair(200, QByteArray(R"({"token":"tok-1"})"))
                                                : qMakePair(201, QByteArray());
    });
    tarefastest::Servico("ANALYTICS_URL", servidor.Url());
    struct Caso {
        const char *nome;
        int sistema;
        bool tela; // the product's screens are reported
    } casos[] = {{"Server", 0, true}, {"a product whose screens are not reported", 1, false}};
    QList<Json> logins;
    for (const Caso &c : casos) {
        servidor.Pedidos.clear();
        TAnalyticsSender::Sistema() = [&c] { return c.sistema; };
        TAnalyticsSender::SendTela(QStringLiteral("TfCad_Cliente"), QStringLiteral("Cadastro de Cliente"));
        TAnalyticsSender::SendEvento(QStringLiteral("login"));
        ASSERT_TRUE(TAnalyticsSender::AguardarEnvios(30000)) << c.nome;

        QMap<QByteArray, Json> corpos;
        for (const tarefastest::TPedido &p : std::as_const(servidor.Pedidos)) {
            EXPECT_EQ(p.Metodo, "POST") << c.nome;
            corpos.insert(p.Caminho, Json::parse(p.Corpo.toStdString()));
            if (p.Caminho.endsWith("/rpc/login"))
                logins << corpos[p.Caminho];
            if (!p.Caminho.endsWith("/rpc/login"))
                EXPECT_TRUE(p.Cabecalho.contains("Authorization: Bearer tok-1")) << c.nome << " " << p.Caminho.toStdString();
        }
        EXPECT_EQ(corpos.contains("/telas_acessadas"), c.tela) << c.nome;
        ASSERT_TRUE(corpos.contains("/eventos_usuario")) << c.nome;
        EXPECT_EQ(corpos["/eventos_usuario"]["evento"], "login") << c.nome;
        EXPECT_EQ(corpos["/eventos_usuario"]["id_cliente"], 4321) << c.nome;
        if (c.tela) {
            const Json &tela = corpos["/telas_acessadas"];
            EXPECT_EQ(tela["tela"], "TfCad_Cliente");
            EXPECT_EQ(tela["titulo_tela"], "Cadastro de Cliente");
            EXPECT_EQ(tela["id_cliente"], 4321);
            EXPECT_FALSE(tela["uuid_usuario"].get<std::string>().empty());
        }
    }
    // One login, with the default login name, serves the whole session.
    ASSERT_EQ(logins.size(), 1) << "paths: " << [&] {
        QByteArrayList l;
        for (const auto &p : std::as_const(servidor.Pedidos))
            l << p.Caminho;
        return l.join(' ').toStdString();
    }();
    EXPECT_EQ(logins[0]["email"], "NOLVEX");
}

class ItensConfiguracaoTest : public nx::test::DefaultConnectionTest {};

TEST_F(ItensConfiguracaoTest, EveryItemComesInOrderWithItsValue)
{
    Executar(QStringLiteral("UPDATE OR INSERT INTO PARAMETROS_IMPRESSO (FK_EMPRESA, PDV_VENDA_SEM_ESTOQUE, "
                            "MODELO_LAYOUT_PDV) VALUES (1, 3, 4) MATCHING (FK_EMPRESA)"));
    Executar(QStringLiteral("DELETE FROM TABELA_PRECO"));
    for (int i = 1; i <= 3; ++i)
        Executar(QStringLiteral("INSERT INTO TABELA_PRECO (ID, DESCRICAO, STATUS) VALUES (?, 'T', ?)"), {i, i == 3 ? 1 : 0});
    Executar(QStringLiteral("DELETE FROM SYS_CONFIG_PIX"));
    Executar(QStringLiteral("INSERT INTO SYS_CONFIG_PIX (ID, FK_EMPRESA, PSP, STATUS) VALUES (1, 1, 2, 0)"));
    Executar(QStringLiteral("INSERT INTO SYS_CONFIG_PIX (ID, FK_EMPRESA, PSP, STATUS) VALUES (2, NULL, 9, 0)"));
    Executar(QStringLiteral("INSERT INTO SYS_CONFIG_PIX (ID, FK_EMPRESA, PSP, STATUS) VALUES (3, 2, 4, 0)"));

    const QList<TAnalyticsSender::TItem> itens = TAnalyticsSender::ItensConfiguracao(*Banco(), 1);
    const QStringList fixas = {
        "produto_cadastra_imagem", "produto_utiliza_campos_adicionais", "produto_utiliza_codigo_pacote",
        "produto_utiliza_grade", "produto_utiliza_copia_tabela_preco", "produto_utiliza_lista",
        "produto_utiliza_ordem_producao", "produto_utiliza_kit", "produto_utiliza_ecommerce", "produto_qtd_tabela_preco",
        "produto_utiliza_estoque_unificado", "produto_utiliza_grupo_estoque", "bloqueia_venda_sem_estoque",
        "permite_venda_meia_caixa", "tipo_venda_desconto", "venda_agrupar_itens", "venda_modelo_digitacao",
        "venda_layout_dinamico", "venda_trava_valor_min", "venda_trava_qtd_min", "venda_trava_qtd_max",
        "utiliza_aprovacao_cliente", "controla_processo_venda", "utiliza_limite_credito", "venda_utiliza_fidelidade",
        "venda_utiliza_desc_auto", "venda_utiliza_campos_adicionais", "venda_vendedor_obrigatorio",
        "venda_utiliza_sistema_flex", "venda_utiliza_comissao", "venda_modulo_vendedor", "boleto_utiliza", "pix_utiliza",
        "venda_utiliza_nfe", "venda_utiliza_nfce", "venda_utiliza_nfse", "venda_utiliza_sat", "venda_utiliza_mdfe",
        "venda_utiliza_ifood", "venda_utiliza_sitemercado", "venda_utiliza_nro_ficha", "temas_utilizados",
        "utiliza_dashboard", "aparencia_pdv", "utiliza_rel_dinamico", "qtd_rel_dinamico", "utiliza_layout_dinamico",
        "controle_empresa_padrao", "modo_consulta_padrao", "utiliza_usuario", "utiliza_perfil_usuario",
        "utiliza_conta_receber", "utiliza_conta_pagar", "obrigatorio_cta_receber", "utiliza_cc_cta_receber",
        "utiliza_cc_cta_pagar", "obrigatorio_cc_cta_receber", "obrigatorio_cc_cta_pagar", "utiliza_aprov_pgto_cta_pagar",
        "utiliza_mensalidade"};
    const QStringList terminais = {
        "imprime_nota_fiscal", "imprime_ecf_nao_fiscal", "imprime_pedido", "imprime_carne",
        "imprime_autenticacao_carne", "imprime_contrato", "imprime_layout_tipo_pagamento", "imprime_layout_tipo_pedido",
        "utiliza_tef", "balanca_utiliza", "imprime_ecf_nfiscal_dll", "utiliza_display", "utiliza_nfce",
        "utiliza_teclado_virtual", "imprime_encomenda", "imprime_encomenda_mini", "imprime_doc_auxiliar",
        "enviar_email_doc_fiscal", "utiliza_tef_nolvex", "utiliza_display_qr_code"};
    QStringList esperadas = fixas;
    for (const QString &t : terminais)
        esperadas << QStringLiteral("terminal_") + t;
    esperadas << QStringLiteral("utiliza_agenda");
    QStringList chaves;
    QMap<QString, TAnalyticsSender::TItem> porChave;
    for (const auto &i : itens) {
        chaves << i.Chave;
        porChave.insert(i.Chave, i);
    }
    EXPECT_EQ(chaves, esperadas);

    struct Valor {
        const char *chave;
        QString valor;
    } valores[] = {
        {"bloqueia_venda_sem_estoque", QStringLiteral("Permite apenas com usuário administrador")},
        {"aparencia_pdv", QStringLiteral("OnTap")},
        {"produto_qtd_tabela_preco", QStringLiteral("2")},
        {"utiliza_dashboard", QStringLiteral("S")},
        {"produto_utiliza_kit", QStringLiteral("N")},
    };
    for (const Valor &v : valores) {
        EXPECT_EQ(porChave.value(QLatin1String(v.chave)).Valor, v.valor) << v.chave;
        EXPECT_FALSE(porChave.value(QLatin1String(v.chave)).Multiplo) << v.chave;
    }
    // The company's and every company's PIX configurations; an unknown
    // provider code reads as the first provider.
    const TAnalyticsSender::TItem pix = porChave.value(QStringLiteral("pix_utiliza"));
    EXPECT_TRUE(pix.Multiplo);
    QStringList psps = pix.Valores;
    psps.sort();
    EXPECT_EQ(psps, QStringList({QStringLiteral("Banco do Brasil"), QStringLiteral("Matera")}));
    const TAnalyticsSender::TItem terminal = porChave.value(QStringLiteral("terminal_utiliza_tef"));
    EXPECT_TRUE(terminal.Multiplo);
    EXPECT_EQ(terminal.Titulo, QStringLiteral("utiliza tef"));
}

} // namespace
