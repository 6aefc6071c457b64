// The type-choice dialog (keys, sizes, the touch interfaces and the touch
// twin) and its presets: captions, rows and answers as the screens expect.

#include "DialogosTeste.h"

#include "config/SysCfgGlobals.h"
#include "ui/dialogs/fOtr_ConsultaTipo.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

// What the dialog showed.
struct Visto {
    QString caption;
    QStringList linhas; // without the number prefixes
    QStringList prefixadas;
    int largura = 0;
    int altura = 0;
    bool aberto = false;
};

void Registrar(TfOtr_ConsultaTipo *d, Visto &v)
{
    v.aberto = true;
    v.caption = d->windowTitle();
    v.largura = d->width();
    v.altura = d->height();
    for (int i = 0; i < d->ListBox_Principal->count(); ++i) {
        const QString t = d->ListBox_Principal->item(i)->text();
        v.prefixadas << t;
        const QString prefixo = QStringLiteral("%1- ").arg(i + 1);
        v.linhas << (t.startsWith(prefixo) ? t.mid(prefixo.size()) : QStringLiteral("<sem prefixo> ") + t);
    }
}

// On the next type-choice dialog: records it, then chooses row pLinha with
// Enter, or presses Esc when pLinha is negative.
void Escolher(int pLinha, Visto &v)
{
    teste::NoProximoModal([pLinha, &v](QWidget *w) {
        auto *d = qobject_cast<TfOtr_ConsultaTipo *>(w);
        ASSERT_NE(d, nullptr);
        Registrar(d, v);
        if (pLinha < 0) {
            QTest::keyClick(d->ListBox_Principal, Qt::Key_Escape);
        } else {
            d->ListBox_Principal->setCurrentRow(pLinha);
            QTest::keyClick(d->ListBox_Principal, Qt::Key_Return);
        }
    });
}

// A dialog of pLinhas rows; the keys pressed on it; its answer.
int ExecutarComTeclas(const QStringList &pLinhas, const std::function<void(TfOtr_ConsultaTipo *)> &pAcao,
                      Visto *pVisto = nullptr)
{
    TfOtr_ConsultaTipo d;
    d.ListBox_Principal->addItems(pLinhas);
    teste::NoProximoModal([&](QWidget *w) {
        auto *dlg = qobject_cast<TfOtr_ConsultaTipo *>(w);
        ASSERT_EQ(dlg, &d);
        if (pVisto)
            Registrar(dlg, *pVisto);
        pAcao(dlg);
    });
    return d.Execute(700);
}

QStringList Numeradas(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("Linha %1").arg(i);
    return l;
}

void Tecla(TfOtr_ConsultaTipo *d, int key, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QTest::keyClick(d->ListBox_Principal, Qt::Key(key), mod);
}

class ConsultaTipoTest : public teste::Sessao {};

TEST_F(ConsultaTipoTest, RowsAreNumberedAndTheDialogTakesTheWidthAsked)
{
    Visto v;
    const int r = ExecutarComTeclas({QStringLiteral("Boleto"), QStringLiteral("PIX")},
                                    [](TfOtr_ConsultaTipo *d) { Tecla(d, Qt::Key_Return); }, &v);
    EXPECT_EQ(r, 0) << "row 0 starts selected";
    EXPECT_EQ(v.prefixadas, (QStringList{QStringLiteral("1- Boleto"), QStringLiteral("2- PIX")}));
    EXPECT_EQ(v.largura, 700);
    EXPECT_EQ(v.altura, 2 * 22);
}

TEST_F(ConsultaTipoTest, KeypadDigitsPickRowsOnlyInShortLists)
{
    struct Caso {
        const char *nome;
        int linhas;
        std::function<void(TfOtr_ConsultaTipo *)> teclas;
        int esperado;
    };
    const QList<Caso> casos = {
        {"keypad 9 in 9 rows", 9, [](auto *d) { Tecla(d, Qt::Key_9, Qt::KeypadModifier); }, 8},
        {"keypad 2 in 9 rows", 9, [](auto *d) { Tecla(d, Qt::Key_2, Qt::KeypadModifier); }, 1},
        {"main-keyboard 9 ignored", 9,
         [](auto *d) {
             Tecla(d, Qt::Key_9);
             Tecla(d, Qt::Key_Escape);
         },
         -1},
        {"keypad ignored in 10 rows", 10,
         [](auto *d) {
             Tecla(d, Qt::Key_3, Qt::KeypadModifier);
             EXPECT_TRUE(d->isVisible());
             Tecla(d, Qt::Key_Return);
         },
         0},
        {"keypad 5 in 3 rows does nothing", 3,
         [](auto *d) {
             Tecla(d, Qt::Key_5, Qt::KeypadModifier);
             EXPECT_TRUE(d->isVisible());
             Tecla(d, Qt::Key_Escape);
         },
         -1},
        {"arrows move the selection in the classic interface", 4,
         [](auto *d) {
             Tecla(d, Qt::Key_Down);
             Tecla(d, Qt::Key_Down);
             Tecla(d, Qt::Key_Return);
         },
         2},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ExecutarComTeclas(Numeradas(c.linhas), c.teclas), c.esperado) << c.nome;
}

TEST_F(ConsultaTipoTest, ClicksCloseOnlyInTheTouchInterfaceDoubleClicksAlways)
{
    const auto clicar = [](TfOtr_ConsultaTipo *d, bool duplo) {
        QListWidget *l = d->ListBox_Principal;
        const QPoint p = l->visualItemRect(l->item(1)).center();
        if (duplo)
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
        else
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
    };
    bool abertoAposClique = false;
    EXPECT_EQ(ExecutarComTeclas(Numeradas(3),
                                [&](TfOtr_ConsultaTipo *d) {
                                    clicar(d, false);
                                    abertoAposClique = d->isVisible();
                                    clicar(d, true);
                                }),
              1);
    EXPECT_TRUE(abertoAposClique) << "a single click does not close the classic dialog";

    Familia(TSysTheme_Padrao, true, false);
    EXPECT_EQ(ExecutarComTeclas(Numeradas(3), [&](TfOtr_ConsultaTipo *d) { clicar(d, false); }), 1);
}

TEST_F(ConsultaTipoTest, ClassicHeightCapsAt600TouchHasLargeRowsAndNoCap)
{
    Visto classico;
    ExecutarComTeclas(Numeradas(40), [](auto *d) { Tecla(d, Qt::Key_Escape); }, &classico);
    EXPECT_EQ(classico.altura, 600);

    Familia(TSysTheme_Padrao, true, false);
    Visto touch;
    int alturaItem = 0, fonte = 0;
    ExecutarComTeclas(
        Numeradas(40),
        [&](TfOtr_ConsultaTipo *d) {
            alturaItem = d->ListBox_Principal->visualItemRect(d->ListBox_Principal->item(0)).height();
            fonte = d->ListBox_Principal->font().pointSize();
            Tecla(d, Qt::Key_Escape);
        },
        &touch);
    EXPECT_EQ(touch.altura, 40 * 42);
    EXPECT_EQ(alturaItem, 40);
    EXPECT_EQ(fonte, 20);
}

TEST_F(ConsultaTipoTest, TouchArrowsStayWithinTheList)
{
    Familia(TSysTheme_Padrao, true, false);
    EXPECT_EQ(ExecutarComTeclas(Numeradas(3),
                                [](auto *d) {
                                    for (int i = 0; i < 5; ++i)
                                        Tecla(d, Qt::Key_Down);
                                    Tecla(d, Qt::Key_Right);
                                    Tecla(d, Qt::Key_Return);
                                }),
              2)
        << "Down on the last row keeps it";
    EXPECT_EQ(ExecutarComTeclas(Numeradas(3),
                                [](auto *d) {
                                    Tecla(d, Qt::Key_Down);
                                    Tecla(d, Qt::Key_Up);
                                    Tecla(d, Qt::Key_Up);
                                    Tecla(d, Qt::Key_Return);
                                }),
              0);
}

class ConsultaTipoTwinTest : public teste::Sessao {
protected:
    void SetUp() override
    {
        teste::Sessao::SetUp();
        Familia(TSysTheme_Padrao, false, true);
        DadosGerais->setEmpresaID(7);
        GSysCfg()->Empresa(7)->LayoutPDV = TML_PDV_NewTouch;
    }
    void TearDown() override
    {
        GSysCfg()->Empresa(7)->LayoutPDV = TML_PDV_Classico;
        teste::Sessao::TearDown();
    }
};

TEST_F(ConsultaTipoTwinTest, NewTouchTerminalsGetTheTwinAt540WithPlainRows)
{
    int larguraCartao = 0;
    QStringList linhas;
    QString titulo;
    bool classicoVisivel = true;
    teste::NoProximoModal([&](QWidget *w) {
        auto *twin = qobject_cast<TfOtr_ConsultaTipoFMX *>(w);
        ASSERT_NE(twin, nullptr) << "the classic dialog never shows";
        classicoVisivel = TfOtr_ConsultaTipo::Instance()->isVisible();
        larguraCartao = twin->Ll_Content->width();
        titulo = twin->TxtVw_Titulo->text();
        for (int i = 0; i < twin->ListBox_Principal->count(); ++i)
            linhas << twin->ListBox_Principal->item(i)->text();
        QTest::keyClick(twin->ListBox_Principal, Qt::Key_2, Qt::KeypadModifier);
    });
    EXPECT_EQ(TfOtr_ConsultaTipo::FreteConfigTipo(), TFrtTp_Intelipost);
    EXPECT_FALSE(classicoVisivel);
    EXPECT_EQ(larguraCartao, 540);
    EXPECT_EQ(titulo, QStringLiteral("Tipo de Frete"));
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("Correios"), QStringLiteral("Intelipost"), QStringLiteral("DLog")}));

    // The same terminal without the new touch interface keeps the classic
    // dialog.
    DadosGerais->setSistemaTouchNew(false);
    Visto v;
    Escolher(0, v);
    EXPECT_EQ(TfOtr_ConsultaTipo::FreteConfigTipo(), TFrtTp_Correios);
    EXPECT_EQ(v.prefixadas.value(0), QStringLiteral("1- Correios"));
}

TEST_F(ConsultaTipoTwinTest, TwinWidthSelectionAndCancel)
{
    TfOtr_ConsultaTipoFMX twin;
    twin.AssignItems({QStringLiteral("A"), QStringLiteral("B")});
    int largura = 0;
    teste::NoProximoModal([&](QWidget *) {
        largura = twin.Ll_Content->width();
        EXPECT_EQ(twin.ItemIndex(), 0);
        twin.Btn_Cancelar->click();
    });
    EXPECT_EQ(twin.Execute(300), -1);
    EXPECT_EQ(largura, 480) << "the card is at least 480 wide";

    twin.SetItemIndex(5);
    EXPECT_EQ(twin.ItemIndex(), -1) << "an index past the rows selects nothing";
    teste::NoProximoModal([&](QWidget *) {
        QTest::keyClick(twin.ListBox_Principal, Qt::Key_Down);
        QTest::keyClick(twin.ListBox_Principal, Qt::Key_Return);
    });
    EXPECT_EQ(twin.Execute(600), 0) << "Down moves only in the touch interface of classic forms";
}

// ---------------------------------------------------------------------------
// Presets

const QStringList kModelos = {
    "01 - Nota Fiscal",
    "02 - Nota Fiscal de Venda a Consumidor",
    "04 - Nota Fiscal de Produtor",
    "06 - Nota Fiscal/Conta de Energia Elétrica",
    "07 - Nota Fiscal de Serviço de Transporte",
    "08 - Conhecimento de Transporte Rodoviário de Cargas",
    "09 - Conhecimento de Transporte Aquaviário de Cargas",
    "10 - Conhecimento Aéreo",
    "11 - Conhecimento de Transporte Ferroviário de Cargas",
    "13 - Bilhete de Passagem Rodoviário",
    "14 - Bilhete de Passagem Aquaviário",
    "15 - Bilhete de Passagem e Nota de Bagagem",
    "16 - Bilhete de Passagem Ferroviário",
    "17 - Despacho de Transporte",
    "18 - Resumo de Movimento Diário",
    "20 - Ordem de Coleta de Carga",
    "21 - Nota Fiscal de Serviço de Comunicação",
    "22 - Nota Fiscal de Serviço de Telecomunicações",
    "24 - Autorização de Carregamento e Transporte",
    "25 - Manifesto de Carga",
    "99 - Outros",
    "00 - Documento não Fiscal",
    "26 - Conhecimento de Transporte Multmodal de Cargas",
    "27 - Nota Fiscal de Serviço de Transporte Ferroviário",
    "55 - Nota Fiscal Eletrônica",
    "1B - Nota Fiscal Avulsa",
    "2D - Cupom Fiscal",
    "2E - Cupom Fiscal Bilhete de Passagem",
    "8B - Conhecimento de Transporte de Cargas Avulso",
    "28 - Nota Fiscal/Conta de Fornecimento de Gás Canalizado",
    "29 - Nota Fiscal/Conta de Fornecimento de Água Canalizada",
    "57 - Conhecimento de Transporte Eletrônico (CT-e)",
    "59 - Cupom Fiscal Eletrônico",
    "65 - NFC-e - Nota F. Eletr. Consumidor Final",
    "66 - NF3e - Nota F. de Energia Elétrica Eletrônica",
    "62 - Nota Fiscal de Serviço de Comunicação Eletrônica",
};

QStringList Modelos(std::initializer_list<int> m)
{
    QStringList l;
    for (int i : m)
        l << kModelos.at(i);
    return l;
}

const QStringList kTiposPedido = {
    "Venda", "Compra", "Devolução de Venda", "Devolução de Compra", "Movimentação Interna", "Aquisição de Serviço",
    "Complementar", "Ajuste de Estoque", "Orçamento de Venda", "Consumo", "Transferência", "Remessa", "Importação",
    "Ativo", "Amostra", "Complementar de Importação", "Representação", "Ajuste Fiscal", "Crédito de ICMS",
    "Bonificação", "Prestação de Serviço", "Mercadoria não Entregue ao Destinatário", "Retorno de Remessa",
    "Consignação", "Consignação Devolução Real", "Consignação Devolução Simbólica", "Encomenda", "Ajuste",
    "Comodato", "Comodato - Devolução",
};

const QStringList kUFs = {"EX", "TO", "SE", "SC", "RS", "RR", "RO", "RN", "RJ", "PR", "PI", "PE", "PB", "PA",
                          "MT", "MS", "MG", "MA", "GO", "ES", "DF", "CE", "BA", "AP", "AM", "AL", "AC", "SP"};

struct Preset {
    const char *nome;
    std::function<QVariant()> chamar;
    QString caption;
    QStringList linhas;
    int largura;
    int escolha;
    QVariant esperado;
    QVariant cancelado;
};

template <typename F>
std::function<QVariant()> Int(F f)
{
    return [f] { return QVariant(int(f())); };
}

using C = TfOtr_ConsultaTipo;

const QList<Preset> &Presets()
{
    static const QList<Preset> p = {
        // finance, collection and payment
        {"TipoCobranca", Int(C::TipoCobranca), "Tipo de Cobrança",
         {"Em Carteira", "Boleto", "Depósito", "Cartão", "Cheque", "PIX"}, 700, 5, 5, 255},
        {"TipoCobrancaInt", Int(C::TipoCobrancaInt), "Tipo de Cobrança",
         {"Em Carteira", "Boleto", "Depósito", "Cartão", "Cheque", "PIX"}, 700, 3, 3, -1},
        {"CtaPagarPgtoChequeTipo", Int(C::CtaPagarPgtoChequeTipo), "Pagamento Com Cheque",
         {"Emissão de Cheque", "Repasse de Cheque"}, 700, 1, 3, 1},
        {"OperacaoFinanceira", Int(C::OperacaoFinanceira), "Tipo de Pagamento", {"Débito", "Crédito"}, 700, 1, 1, 255},
        {"TipoPagamento", Int(C::TipoPagamento), "Tipo de Pagamento",
         {"01 - Dinheiro", "02 - Cheque", "03 - Cartão de Crédito", "04 - Cartão de Débito",
          "05 - Cartão da Loja (Parcelamento Proprio)", "10 - Vale Alimentação", "11 - Vale Refeição",
          "12 - Vale Presente", "13 - Vale Combustível", "15 - Boleto Bancário", "90 - Sem pagamento",
          "99 - Outros", "14 - Duplicata Mercantil", "16 - Depósito Bancário",
          "17 - Pagamento Instantâneo (PIX) - Dinamico", "18 - Transferência bancária, Carteira Digital",
          "19 - Programa de fidelidade, Cashback, Crédito Virtual", "20 - Pagamento Instantâneo (PIX) - Estatico",
          "21 - Trocas e Devoluções (Credito em loja)", "22 - Pagamento Eletronico não informado (falha no hardware)",
          "91 - Pagamento Posterior", "23 - Pagamento Instantâneo (PIX) - Automático", "24 - TEF - \"Book Transfer\""},
         700, 22, 22, 255},
        {"ReceitaTipo", Int(C::ReceitaTipo), "Tipo de Receita",
         {"Mensalidade", "Implantações", "A.C.", "Revenda", "Certificados", "Aluguel de Equipamento", "TEF",
          "C6 - Cartões", "Serasa - Consulta Crédito", "Conta Digital"},
         700, 9, 9, -1},
        {"ImpressaoBoletoTipo", Int(C::ImpressaoBoletoTipo), "Impressão de Boletos",
         {"Todos", "Somente Ativos", "Todos Pendentes", "Somente Ativos e Pendentes"}, 700, 3, 3, 255},
        {"ChavePIX", Int(C::ChavePIX), "Tipo de Chave PIX",
         {"CNPJ/CPF", "Telefone Celular", "E-Mail", "Chave Aleatória"}, 700, 2, 2, 255},
        {"ConfigPixMatera", Int(C::ConfigPixMatera), "Tipo de Configuração PIX", {"Nolvex Pix", "Outros"}, 700, 1,
         TtpCfgPix_Outros, 255},

        // fiscal documents
        {"NFEmissaoTipo", Int(C::NFEmissaoTipo), "Emissão", {"Emissão Própria", "Emissão Terceiros"}, 700, 1, 1, 255},
        {"OperacaoNotaFiscal", Int(C::OperacaoNotaFiscal), "Nota Fiscal",
         {"Digitação Manual", "Importar do Pedido", "Importar do ECF", "Importar do XML"}, 700, 3, 3, 255},
        {"OperacaoFinalidade", Int([] { return C::OperacaoFinalidade(); }), "Operação de Finalidade",
         {"Operação Normal/ST", "Uso/Consumo", "Uso/Consumo com diferencial de Alíquota",
          "Operação sem retencão de ST por decreto/benefício"},
         700, 3, 4, 255},
        {"OperacaoFinalidade with text", Int([] { return C::OperacaoFinalidade(QStringLiteral("Item 3")); }),
         "Operação de Finalidade - Item 3",
         {"Operação Normal/ST", "Uso/Consumo", "Uso/Consumo com diferencial de Alíquota",
          "Operação sem retencão de ST por decreto/benefício"},
         700, 2, 2, 255},
        {"NfInformacoesAdd", Int(C::NfInformacoesAdd), "Tipo de informação Adicional:",
         {"Veículos Novos", "Medicamentos e Matérias-Primas Farmacêuticas", "Armas",
          "Combustíveis Líquidos e Lubrificantes", "Papel Imune", "Exportação"},
         700, 0, 1, 255},
        {"TipoGeracaoNF", Int(C::TipoGeracaoNF), "Gerar nota de: ",
         {"NFS-e (serviços) e NF-e (produtos)", "Apenas NF-e (produtos)", "Apenas NFS-e (serviços)"}, 400, 2, 2, 255},
        {"NFEGeraServico", Int(C::NFEGeraServico), "Gera Serviço",
         {"Gerar Nota Fiscal de Serviço Municipal", "Ignorar os Serviços e gerar somente NF-e de produtos"}, 370, 1,
         1, 255},
        {"NFEServicoEmissao", Int(C::NFEServicoEmissao), "Nota Fiscal de Serviço, Emissao.", {"Própria", "Terceiros"},
         700, 1, 1, 255},
        {"DocumentoFiscalEletronico", Int(C::DocumentoFiscalEletronico), "Tipo de Cobrança", Modelos({24, 33}), 700, 1,
         33, 255},
        {"NFEAquisicaoServicos", Int(C::NFEAquisicaoServicos), "Modelo de Nota Fiscal de Aquisição de Serviços.",
         Modelos({3, 4, 5, 6, 7, 8, 16, 17, 22, 23, 28, 29, 30, 31, 34}), 500, 14, 34, 255},
        {"NFEAquisicaoServicosC500", Int(C::NFEAquisicaoServicosC500),
         "Modelo de Nota Fiscal de Aquisição de Serviços.", Modelos({3, 34, 29, 30}), 500, 1, 34, 255},
        {"NFEAquisicaoServicosD100", Int(C::NFEAquisicaoServicosD100),
         "Modelo de Nota Fiscal de Aquisição de Serviços.", Modelos({4, 5, 6, 7, 8, 22, 23, 28, 31}), 500, 8, 31, 255},
        {"NFEAquisicaoServicosD500D700", Int(C::NFEAquisicaoServicosD500D700),
         "Modelo de Nota Fiscal de Aquisição de Serviços.", Modelos({16, 17, 35}), 500, 2, 35, 255},
        {"NFEAquisicaoServicosD500", Int(C::NFEAquisicaoServicosD500),
         "Modelo de Nota Fiscal de Aquisição de Serviços.", Modelos({16, 17, 35}), 500, 0, 16, 255},
        {"BaseLegalDescTipo", Int(C::BaseLegalDescTipo), "Tipo de Descrição de Base Legal", {"IVA", "Pauta"}, 700, 1,
         BLDT_PAUTA, 255},
        {"BaseLegalDescEspecificacaoCalc", Int([] { return C::BaseLegalDescEspecificacaoCalc(); }),
         "Especificação de Cálculo",
         {"Ajusta com FCP", "Ajusta sem FCP", "Nao Ajusta", "Equivalencia XX", "Somente a 4% com FCP",
          "Somente a 4% sem FCP", "Imbutido no ICMS Proprio"},
         700, 6, 6, 255},
        {"BaseLegalDescEspecificacaoCalc interstate",
         Int([] { return C::BaseLegalDescEspecificacaoCalc(BsLglDest_Interestadual); }), "Especificação de Cálculo",
         {"Ajusta com FCP", "Ajusta sem FCP", "Nao Ajusta", "Equivalencia XX", "Somente a 4% com FCP",
          "Somente a 4% sem FCP"},
         700, 5, 5, 255},
        {"BaseLegalDescEspecificacaoCalc internal",
         Int([] { return C::BaseLegalDescEspecificacaoCalc(BsLglDest_Interno); }), "Especificação de Cálculo",
         {"Imbutido no ICMS Proprio"}, 700, 0, 6, 6},
        {"GNRETipo", Int(C::GNRETipo), "Tipo de Produto", {"Normal (Sistema Desktop)", "GNRE On-Line"}, 700, 1, 1, 255},
        {"UFSigla", [] { return QVariant(C::UFSigla()); }, "UF", kUFs, 700, 27, "SP", ""},
        {"EventoEntrega", Int(C::EventoEntrega), "Evento de Entrega",
         {"Comprovante Entrega da NF-e", "Insucesso na Entrega da NF-e"}, 700, 1, EvEntrega_Insucesso, 255},
        {"MDFeFluxoNFe", Int(C::MDFeFluxoNFe), "Manifestar sobre NFe's", {"Saída", "Entrada"}, 700, 1, 1, 255},
        {"RTCCredito", Int(C::RTCCredito), "Tipo de Nota de Crédito RTC",
         {"Retorno por recusa total na entrega ou por não localização",
          "Redução de valores (Quantidade / Valor Unit.)", "Retorno por recusa parcial na entrega."},
         700, 2, 6, 255},
        {"TipoNotaBeneficiamento", Int(C::TipoNotaBeneficiamento), "Tipo de Nota de Beneficiamento",
         {"Produto Acabado", "Tecido"}, 700, 1, 1, 255},

        // orders, sales process and delivery
        {"TipoDePedidoTipo some", Int([] {
             return C::TipoDePedidoTipo({TpPedTp_Compra, TpPedTp_OrcamentoVenda, TpPedTp_Remessa});
         }),
         "Tipo de Pedido", {"Compra", "Orçamento de Venda", "Remessa"}, 700, 1, 8, 255},
        {"TipoDePedidoTipo all", Int([] {
             QList<TTipoPedidoTipo> todos;
             for (int i = 0; i < 30; ++i)
                 todos << TTipoPedidoTipo(i);
             return C::TipoDePedidoTipo(todos);
         }),
         "Tipo de Pedido", kTiposPedido, 700, 29, 29, 255},
        {"PedidoBaixa", Int(C::PedidoBaixa), "Baixa Do Pedido", {"Baixa Normal", "Baixa Parcial dos Itens"}, 700, 1,
         PedBx_Parcial, 255},
        {"PedidoCalculoTipo", Int(C::PedidoCalculoTipo), "Tipo de Calculo",
         {"Digita Itens/Produtos", "Somente Valores (Sem Produtos)"}, 700, 1, 1, 255},
        {"PedidoEntregaTipoData", Int(C::PedidoEntregaTipoData), "Tipo de Data", {"Data de Abertura", "Data de Envio"},
         700, 1, 1, 255},
        {"EntregaTipo", Int(C::EntregaTipo), "Tipo de Entrega", {"Completa", "Parcial"}, 700, 1, TEntParcial, 255},
        {"OperacaoDevolucao", Int(C::OperacaoDevolucao), "Devolução", {"Selecionar Pedido", "Digitação Manual"}, 700, 1,
         1, 255},
        {"TipoProcessoVenda", Int(C::TipoProcessoVenda), "Processo de Venda",
         {"Processo Inicial", "Liberação Financeira", "Separação", "Conferência", "Baixa", "Faturamento",
          "Controle de Entrega", "Pedido Cancelado"},
         700, 7, TTpCtrlPrVn_PedidoCancelado, 255},
        {"TipoImpressaoRomaneio", Int(C::TipoImpressaoRomaneio), "Tipo de Impressao",
         {"Impressao Cliente", "Impressao Conferente"}, 700, 1, 1, -1},
        {"RequisicaoOrcamento", Int(C::RequisicaoOrcamento), "Finalização",
         {"Aprovado", "Parcialmente Aprovado", "Reprovado", "Abandonado"}, 700, 3, TOrcSt_Abandonado, 0},
        {"OSAbrirPrimeiroPedido", Int(C::OSAbrirPrimeiroPedido), "Abrir o pedido",
         {"Abrir pedido com os Serviços", "Abrir pedido com os Produtos"}, 700, 1, 1, 255},
        {"OSSistemaAbrirPedido", Int(C::OSSistemaAbrirPedido), "Abrir o Pedido da OS", {"Nolvex Server", "PDV"}, 700,
         1, TOsTpSstmAbrir_PDV, 255},
        {"TipoRefeicaoGourmet", Int(C::TipoRefeicaoGourmet), "Tipo de Refeição",
         {"Refeição", "Montagem de Refeição", "Refeição com Porções Diferentes", "Pizza"}, 700, 3, TTpRfGrm_Pizza,
         255},
        {"DigitacaoTipo", Int(C::DigitacaoTipo), "Tipo de Digitação", {"Automático", "Manual"}, 700, 1, TpDg_Manual,
         255},
        {"ModoLayoutMiniImpressora", Int(C::ModoLayoutMiniImpressora), "Tipo de Layout de Mini Impressora",
         {"Legado (Não respeita tamanho de fonte)", "Novo (Respeita tamanho de fonte)"}, 700, 1, TpLyt_Novo, 255},
        {"FreteConfigTipo", Int(C::FreteConfigTipo), "Tipo de Frete", {"Correios", "Intelipost", "DLog"}, 700, 2,
         TFrtTp_DLog, 255},
        {"FreteTipo", Int(C::FreteTipo), "Tipo de Frete", {"Dimensões dos produtos (Projeção)", "Digitar volumes"},
         700, 1, TFrtMdCns_Real, 255},
        {"ConsignacaoTipo", Int(C::ConsignacaoTipo), "Movimento de Consignação",
         {"Remessa Consignação", "Entrada Simbólica", "Venda", "Devolução Real"}, 700, 3, 3, 255},
        {"ComodatoTipo", Int(C::ComodatoTipo), "Movimento de Comodato", {"Remessa", "Devolução", "Venda"}, 700, 2, 2,
         255},

        // registrations
        {"TipoDeEndereco both", Int([] { return C::TipoDeEndereco(true, true); }), "Tipo de Endereco",
         {"Fatura", "Cobrança", "Entrega", "Prestação de Serviço"}, 700, 3, EndTp_PrestacaoServico, 255},
        {"TipoDeEndereco none", Int([] { return C::TipoDeEndereco(false, false); }), "Tipo de Endereco",
         {"Fatura", "Cobrança"}, 700, 1, EndTp_Cobranca, 255},
        {"TipoDeEndereco service", Int([] { return C::TipoDeEndereco(false, true); }), "Tipo de Endereco",
         {"Fatura", "Cobrança", "Prestação de Serviço"}, 700, 2, EndTp_PrestacaoServico, 255},
        {"TipoDeEnderecoPDV without collection", Int([] { return C::TipoDeEnderecoPDV(false); }), "Tipo de Endereco",
         {"Fatura", "Entrega"}, 700, 1, EndTp_Entrega, 255},
        {"TipoDeEnderecoPDV with collection", Int([] { return C::TipoDeEnderecoPDV(true); }), "Tipo de Endereco",
         {"Fatura", "Cobrança", "Entrega"}, 700, 1, EndTp_Cobranca, 255},
        {"TipoDeVendedor", Int(C::TipoDeVendedor), "Tipo de Vendedor", {"Interno", "Externo"}, 700, 1, VendTp_Externo,
         255},
        {"TipoFuncao", Int(C::TipoFuncao), "Função", {"Geral", "Departamento"}, 700, 1, 1, 255},
        {"CnpjCPFPinpad", [] { return QVariant(C::CnpjCPFPinpad()); }, "Tipo de Pessoa", {"Jurídico", "Físico"}, 700, 0,
         "J", "F"},
        {"ImpClienteDuplicado", Int(C::ImpClienteDuplicado), "Caso haja registros com o mesmo CPF/CNPJ",
         {"Atualizar registro", "Ignorar registro"}, 700, 1, 1, 255},
        {"ProdutoTipo", Int(C::ProdutoTipo), "Tipo de Produto",
         {"00 - Mercadoria para Revenda", "09 - Serviço", "07 - Material de Uso e Consumo", "01 - Matéria Prima",
          "02 - Embalagem", "03 - Produto em Processo", "04 - Produto Acabado", "05 - Sub Produto",
          "06 - Produto Intermediário", "08 - Ativo Imobilizado", "10 - Outros Insumos", "99 - Documento Regular",
          "00 - Mercadoria para Revenda - Medicamentos", "00 - Mercadoria para Revenda - Refeição",
          "00 - Mercadoria para Revenda - Grade", "01 - Materia Prima - Ingredientes", "04 - Produto Acabado - Grade",
          "00 - Mercadoria para Revenda - Vale Presente"},
         700, 14, PrTp_RevendaGrade, 255},
        {"StatusProduto", Int(C::StatusProduto), "Status do Produto", {"Ativo", "Inativo"}, 700, 1, PrSt_Inativo, 255},
        {"ProdutoExcluir", Int(C::ProdutoExcluir), "Excluir", {"Todos", "Somente este produto"}, 700, 1, 1, 255},
        {"TipoCadastroUnidade", Int(C::TipoCadastroUnidade), "Cadastro de Unidade Conversão/Semelhante",
         {"Unidade de Conversão", "Unidade Semelhante"}, 700, 1, 1, 255},
        {"StatusCentroCusto", Int(C::StatusCentroCusto), "Status do Centro de Custo", {"Ativo", "Inativo"}, 700, 0, 0,
         255},
        {"TipoTurno", Int(C::TipoTurno), "Tipo de Turno", {"Dia Útil", "Feriado", "Folga em Dia Útil"}, 700, 2, 2, 255},

        // support desk and internal tasks
        {"FinalizacaoDeSuporte", Int([] { return C::FinalizacaoDeSuporte(false); }), "Finalização de Suporte",
         {"Finalizar como Concluido", "Repassar para o próximo Grau", "Repassar para outro Departamento",
          "Repassar para outro Técnico", "Pausar Atendimento", "Finalizar sem Solução",
          "Sem Contato com cliente - Pausar", "Sem Contato com cliente - Lista de Espera"},
         700, 7, 7, 255},
        {"FinalizacaoDeSuporte first call", Int([] { return C::FinalizacaoDeSuporte(true); }),
         "Finalização de Suporte",
         {"Finalizar como Concluido", "Repassar para o próximo Grau", "Repassar para outro Departamento",
          "Repassar para outro Técnico", "Pausar Atendimento", "Finalizar sem Solução",
          "Sem Contato com cliente - Pausar"},
         700, 6, 6, 255},
        {"FinalizacaoTarefaInterna", Int([] { return C::FinalizacaoTarefaInterna(false); }),
         "Finalização de Tarefa Interna",
         {"Finalizar como Concluido", "Pausar Atendimento", "Repassar para outro Técnico"}, 700, 2, 2, 255},
        {"FinalizacaoTarefaInterna external", Int([] { return C::FinalizacaoTarefaInterna(true); }),
         "Finalização de Tarefa Externa", {"Finalizar como Concluido", "Pausar Atendimento"}, 700, 1, 1, 255},
        {"GrauRepasseSuporte", Int([] { return C::GrauRepasseSuporte(TSprtDeptoGrau_Grau3); }),
         "Repasse para o próximo Grau", {"Grau 1", "Grau 2", "Grau 3"}, 700, 1, TSprtDeptoGrau_Grau2, 255},
        {"GrauRepasseSuporte up to 6", Int([] { return C::GrauRepasseSuporte(TSprtDeptoGrau_Grau6); }),
         "Repasse para o próximo Grau", {"Grau 1", "Grau 2", "Grau 3", "Grau 4", "Grau 5", "Grau 6"}, 700, 5,
         TSprtDeptoGrau_Grau6, 255},
        {"ChamadoConclusao suggestion", Int([] { return C::ChamadoConclusao(true); }), "Tipo",
         {"Outros", "Dúvida", "Erro", "Configuração", "Erro - Somente em ambiente de produção",
          "Tarefa em desenvolvimento", "Sugestão Aprovada", "Sugestão Reprovada"},
         700, 7, 7, 255},
        {"ChamadoConclusao", Int([] { return C::ChamadoConclusao(false); }), "Tipo",
         {"Outros", "Dúvida", "Erro", "Configuração", "Erro - Somente em ambiente de produção",
          "Tarefa em desenvolvimento"},
         700, 5, 5, 255},
        {"TarefaTipo", Int(C::TarefaTipo), "Tipo de Tarefa",
         {"Erro", "Nova Função", "Importação", "Erro Crítico", "Configuração", "Análise Problema", "Check List",
          "Teste Automatizado", "Dinâmico"},
         700, 8, 8, 255},
        {"DepartamentoCargo", Int(C::DepartamentoCargo), "Consulta de Departamento",
         {"Administrativo", "Suporte", "Programador", "Fiscal", "Representante", "Setor de Testes", "Suporte SP",
          "Suporte Nível 2", "Suporte Nível 3", "Requisitos"},
         700, 9, CarTp_Requisitos, 255},
        {"RequisicaoTesteErro", Int(C::RequisicaoTesteErro), "Tipo de Erro",
         {"Erro nos Dados da Requisição - Dados Erro", "Erro na Função Desenvolvida -  Func Erro",
          "Erro de verificação de checklist - Check List", "Descrição Insuficiente"},
         700, 3, 6, 255},
        {"RequisicaoTesteErro checklist", Int(C::RequisicaoTesteErro), "Tipo de Erro",
         {"Erro nos Dados da Requisição - Dados Erro", "Erro na Função Desenvolvida -  Func Erro",
          "Erro de verificação de checklist - Check List", "Descrição Insuficiente"},
         700, 2, 3, 255},
    };
    return p;
}

class ConsultaTipoPresetTest : public teste::Sessao {};

TEST_F(ConsultaTipoPresetTest, EveryPresetShowsItsListAndMapsTheChoiceAndTheCancel)
{
    for (const Preset &p : Presets()) {
        SCOPED_TRACE(p.nome);
        Visto escolha;
        Escolher(p.escolha, escolha);
        const QVariant resultado = p.chamar();
        ASSERT_TRUE(escolha.aberto);
        EXPECT_EQ(escolha.caption, p.caption);
        EXPECT_EQ(escolha.linhas, p.linhas);
        EXPECT_EQ(escolha.largura, p.largura);
        EXPECT_EQ(resultado, p.esperado);

        Visto cancelamento;
        Escolher(-1, cancelamento);
        EXPECT_EQ(p.chamar(), p.cancelado);
        EXPECT_TRUE(cancelamento.aberto);
    }
}

// Counts the dialogs that show while it lives and cancels each at once.
class SemDialogo : public QObject {
public:
    SemDialogo() { qApp->installEventFilter(this); }
    ~SemDialogo() override { qApp->removeEventFilter(this); }
    int mostrados = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            if (auto *d = qobject_cast<QDialog *>(o)) {
                ++mostrados;
                QTimer::singleShot(0, d, &QDialog::reject);
            }
        return false;
    }
};

TEST_F(ConsultaTipoPresetTest, GnreProductsOnlyForTheListedStatesSpelledExactly)
{
    for (const QString &uf : {QStringLiteral("SP"), QStringLiteral(" SP "), QStringLiteral("al"), QString()}) {
        SemDialogo observador;
        EXPECT_EQ(TfOtr_ConsultaTipo::ProdutoGNRE(uf), QString()) << uf.toStdString();
        EXPECT_EQ(observador.mostrados, 0) << uf.toStdString();
    }

    Visto v;
    Escolher(33, v);
    EXPECT_EQ(TfOtr_ConsultaTipo::ProdutoGNRE(QStringLiteral("AL ")), QStringLiteral("46"));
    EXPECT_EQ(v.caption, QStringLiteral("Produtos GNRE"));
    EXPECT_EQ(v.largura, 600);
    ASSERT_EQ(v.linhas.size(), 34);
    EXPECT_EQ(v.linhas.at(0), QStringLiteral("001 - Aguardente"));
    EXPECT_EQ(v.linhas.at(1),
              QStringLiteral("002 - Álcool Etílico Hidratado Combustível (AEHC) e Álcool para fins não-combustíveis"));
    EXPECT_TRUE(v.linhas.at(32).startsWith(QStringLiteral("045")));

    Visto cancelado;
    Escolher(-1, cancelado);
    EXPECT_EQ(TfOtr_ConsultaTipo::ProdutoGNRE(QStringLiteral("TO")), QString());
    EXPECT_EQ(cancelado.linhas.size(), 65);
}

TEST(ProdutosGNRE, EachStateListsItsCodes)
{
    struct Caso {
        const char *uf;
        int quantidade;
        QStringList algunsCodigos;
        QStringList ausentes;
    };
    const QList<Caso> casos = {
        {"AL", 34, {"1", "32", "45", "46"}, {"33", "44"}},
        {"AM", 49, {"1", "2", "4", "12", "36", "68", "78"}, {"3", "11", "13", "67"}},
        {"GO", 23, {"1", "3", "10", "24", "27", "70"}, {"2", "9", "28"}},
        {"MA", 44, {"36", "40", "47"}, {"37", "39"}},
        {"PE", 32, {"1", "2", "4", "9", "31", "40", "44", "46"}, {"3", "8", "45"}},
        {"PI", 27, {"12", "27", "33", "34"}, {"11", "13", "26", "32"}},
        {"RN", 79, {"66", "68", "80"}, {"67"}},
        {"SC", 35, {"3", "49", "66", "68", "69"}, {"1", "2", "4", "8", "48", "67"}},
        {"SE", 47, {"1", "10", "37", "48", "66", "70"}, {"2", "11", "19", "47"}},
        {"TO", 65, {"1", "65"}, {"66"}},
    };
    for (const Caso &c : casos) {
        QStringList codigos;
        for (const TProdutoGNRE &p : ProdutosGNRE(QString::fromLatin1(c.uf))) {
            codigos << p.Codigo;
            EXPECT_TRUE(p.Descricao.startsWith(QStringLiteral("%1").arg(p.Codigo.toInt(), 3, 10, QLatin1Char('0'))))
                << p.Descricao.toStdString();
        }
        EXPECT_EQ(codigos.size(), c.quantidade) << c.uf;
        for (const QString &codigo : c.algunsCodigos)
            EXPECT_TRUE(codigos.contains(codigo)) << c.uf << " " << codigo.toStdString();
        for (const QString &codigo : c.ausentes)
            EXPECT_FALSE(codigos.contains(codigo)) << c.uf << " " << codigo.toStdString();
    }
}

} // namespace
