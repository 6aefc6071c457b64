#include "registry/customers/fOtr_AnaliseCliente.h"

#include "common/Notificador.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "common/TipoComumPedidoNota.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgImpressao.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "lookup/catalog/Catalogo.h"
#include "lookup/catalog/PF_Consulta.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/rtl/Format.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"
#include "registry/customers/CampoCodigo.h"
#include "registry/customers/DashCliente.h"
#include "shell/ModulosSistema.h"
#include "shell/PF_ControleUsuario.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PFInterfaceQueryDataSet.h"
#include "ui/PF_Interface.h"
#include "util/PF_Sistema.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QColor kVencido(0xFF, 0x95, 0x95);   // 9803263

nx::widgets::Button *botao(QWidget *pPai, const QString &pCaption, const char *pNome)
{
    auto *b = new nx::widgets::Button(pCaption, pPai);
    b->setObjectName(QLatin1String(pNome));
    return b;
}

} // namespace

// ---- entry

void TOtr_AnaliseCliente::ShowModal(QWidget *AOwner, int pClienteID)
{
    if (!TPF_ControleUsuario::Permissao(QStringLiteral("TfCad_Cliente"), ModulosSistema())) {
        TNotificador::Aviso(QStringLiteral("ACESSO RESTRITO!"));
        return;
    }
    TfOtr_AnaliseCliente d(AOwner, pClienteID);
    if (QScreen *tela = QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        d.resize(int(area.width() * 0.8), int(area.height() * 0.8));
    }
    d.ShowModal();
}

TImpressaoPedidosVenda &TfOtr_AnaliseCliente::Impressao()
{
    TImpressaoPedidosVenda &i = TImpressaoPedidosVenda::Instancia();
    static const bool padrao = [&i] {
        i.Dashboard = [](const QString &pCaption, const QString &pEmpresa, int, int, const QString &pArquivo) {
            QPrinter impressora;
            QPrintDialog dialogo(&impressora);
            if (dialogo.exec() != QDialog::Accepted)
                return;
            QPainter p(&impressora);
            const QRect pagina = p.viewport();
            p.drawText(pagina.adjusted(0, 0, 0, -pagina.height() + 60), Qt::AlignLeft | Qt::AlignTop,
                       pCaption + (pEmpresa.isEmpty() ? QString() : QStringLiteral("\n") + pEmpresa));
            const QImage imagem(pArquivo);
            const QRect destino = pagina.adjusted(0, 80, 0, 0);
            p.drawImage(QRect(destino.topLeft(), imagem.size().scaled(destino.size(), Qt::KeepAspectRatio)), imagem);
        };
        return true;
    }();
    Q_UNUSED(padrao);
    return i;
}

// ---- construction

TfOtr_AnaliseCliente::TfOtr_AnaliseCliente(QWidget *AOwner, int pClienteID) : TModalEscurecer(AOwner), FClienteID(pClienteID)
{
    setObjectName(QStringLiteral("fOtr_AnaliseCliente"));
    setWindowTitle(QStringLiteral("Análise do Cliente [ESC] para sair"));
    setWindowFlag(Qt::Tool);
    setSizeGripEnabled(true);
    FTransacao = TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly();
    FDashController = new TOtr_DashboardCadastroItemControllerFMX(this);
    auto *corpo = new QVBoxLayout(this);
    Pgc_Analise = new QTabWidget(this);
    Pgc_Analise->setObjectName(QStringLiteral("Pgc_Analise"));
    corpo->addWidget(Pgc_Analise);
    Pgc_Analise->addTab(paginaResumido(), QStringLiteral("Resumido"));
    Pgc_Analise->addTab(paginaPedidos(), QStringLiteral("Histórico de Vendas"));
    Pgc_Analise->addTab(paginaItens(), QStringLiteral("Produtos Vendidos"));
    Pgc_Analise->addTab(Pg_Financeiro = paginaFinanceiro(), QStringLiteral("Movimentação Financeira"));
    Pgc_Analise->addTab(paginaFidelidade(), QStringLiteral("Pontos Fidelidade"));
    connect(Pgc_Analise, &QTabWidget::currentChanged, this, [this] {
        TExcecaoAplicacao::Protegido(this, [this] {
            if (Pgc_Analise->currentWidget() == Pg_Financeiro)
                AbrirFinanceiro();
        })();
    });
    preencherEmpresas();
    OnKeyDown = [this](QObject *, int &pTecla, Qt::KeyboardModifiers) {
        if (pTecla == Qt::Key_Escape) {
            pTecla = 0;
            reject();
        }
    };
    OnShow = [this](QObject *) {
        abrirFidelidade();
        RecarregarCards();
    };
}

TfOtr_AnaliseCliente::~TfOtr_AnaliseCliente()
{
    for (TConsultaGrade *c : {&FItens, &FFidelidade, &FAbertos, &FLiquidados})
        if (c->Query)
            c->Query->Close();
    try {
        while (FTransacao->InTransaction())
            FTransacao->Commit();
    } catch (...) {
        nx::logSwallowed("TfOtr_AnaliseCliente");
    }
}

TfOtr_AnaliseCliente::TConsultaGrade TfOtr_AnaliseCliente::consulta(nx::widgets::DBGrid *pGrade,
                                                                     const QList<QPair<const char *, const char *>> &pColunas)
{
    TConsultaGrade c;
    c.Query = new TAbsQuery(this);
    c.Query->setAbsTransaction(FTransacao.get());
    c.Dados = new TPFInterfaceQueryDataSet(c.Query, this);
    c.Fonte = new nx::db::DataSource(this);
    c.Fonte->setDataSet(c.Dados);
    for (const auto &[campo, titulo] : pColunas)
        pGrade->AddColumn(QString::fromUtf8(titulo), 110).FieldName = QLatin1String(campo);
    pGrade->setDataSource(c.Fonte);
    pGrade->setReadOnly(true);
    return c;
}

void TfOtr_AnaliseCliente::abrir(TConsultaGrade &c, const QString &pSQL, const QVariantMap &pValores)
{
    if (!FTransacao->InTransaction())
        FTransacao->StartTransaction();
    c.Query->Close();
    c.Query->SQL().setText(pSQL);
    for (auto it = pValores.cbegin(); it != pValores.cend(); ++it)
        c.Query->ParamByName(it.key()).setValue(it.value());
    c.Query->Open();
}

QWidget *TfOtr_AnaliseCliente::paginaResumido()
{
    auto *p = new QWidget(this);
    auto *v = new QVBoxLayout(p);
    auto *cabecalho = new QHBoxLayout;
    cabecalho->addWidget(new QLabel(QStringLiteral("Empresa"), p));
    CmbBox_Empresas = new QComboBox(p);
    CmbBox_Empresas->setObjectName(QStringLiteral("CmbBox_Empresas"));
    CmbBox_Empresas->setMinimumWidth(250);
    cabecalho->addWidget(CmbBox_Empresas);
    Btn_Recarregar = botao(p, QStringLiteral("Recarregar"), "Btn_Recarregar");
    Btn_ImprimirCards = botao(p, QStringLiteral("Imprimir"), "Btn_ImprimirCards");
    cabecalho->addWidget(Btn_Recarregar);
    cabecalho->addWidget(Btn_ImprimirCards);
    cabecalho->addStretch();
    v->addLayout(cabecalho);
    Scrl_Cliente = new QScrollArea(p);
    Scrl_Cliente->setObjectName(QStringLiteral("Scrl_Cliente"));
    Scrl_Cliente->setWidgetResizable(true);
    v->addWidget(Scrl_Cliente, 1);
    Btn_Recarregar->OnClick = [this](QObject *) { TExcecaoAplicacao::Protegido(this, [this] { RecarregarCards(); })(); };
    Btn_ImprimirCards->OnClick = [this](QObject *) { TExcecaoAplicacao::Protegido(this, [this] { ImprimirCards(); })(); };
    return p;
}

QWidget *TfOtr_AnaliseCliente::paginaPedidos()
{
    Frm_Pedidos = new TFrm_HistoricoVendas({{"NRO_PEDIDO", "Nro. Pedido"},
                                            {"LKP_EMP_FANTASIA", "Empresa"},
                                            {"DATA_EMISSAO", "Emissão"},
                                            {"DATA_SAIDA_ENTRADA", "Saída"},
                                            {"TOTAL_PEDIDO", "Total"},
                                            {"STATUS", "Status"},
                                            {"LKP_FATURA_PRAZO", "Fatura"},
                                            {"FRETE_POR_CONTA", "Frete"},
                                            {"PAGAMENTO", "Pagamento"}},
                                           this);
    Frm_Pedidos->setCliente(FClienteID);
    DBGr_Pedidos = Frm_Pedidos->DBGr_Pedidos;
    Frm_Pedidos->Btn_Imprimir->OnClick = [this](QObject *) {
        TExcecaoAplicacao::Protegido(this, [this] { ImprimirPedidos(); })();
    };
    return Frm_Pedidos;
}

QWidget *TfOtr_AnaliseCliente::paginaItens()
{
    auto *p = new QWidget(this);
    auto *v = new QVBoxLayout(p);
    auto *filtro = new QGridLayout;
    const auto campo = [&](int pLinha, const QString &pCaption, TCampoCodigo *pCampo) {
        filtro->addWidget(new QLabel(pCaption, p), pLinha, 0);
        filtro->addWidget(pCampo->Edit, pLinha, 1);
        filtro->addWidget(pCampo->Label, pLinha, 2);
        return pCampo;
    };
    Produto = campo(0, QStringLiteral("Produto"),
                    new TCampoCodigo(p, QStringLiteral("BtnEd_Produto"), [] { return TPF_Consulta::Produto(); }, [](int id) {
                        return TCampoCodigo::Texto(QStringLiteral("PRODUTO"), QStringLiteral("DESCRICAO"), id);
                    }));
    Grupo = campo(1, QStringLiteral("Grupo"),
                  new TCampoCodigo(p, QStringLiteral("BtnEd_Grupo"), [] { return TCatalogo::Inteiro(u"TPF_Consulta.ProdutoGrupo"); }, [](int id) {
                      return TCampoCodigo::Texto(QStringLiteral("PRODUTO_GRUPO"), QStringLiteral("DESCRICAO"), id);
                  }));
    SubGrupo = campo(2, QStringLiteral("Sub-Grupo"),
                     new TCampoCodigo(
                         p, QStringLiteral("BtnEd_SubGrupo"),
                         [this]() -> int {
                             if (Grupo->Edit->text().trimmed().isEmpty()) {
                                 TNotificador::Aviso(QStringLiteral("Primeiro selecione o Grupo !"));
                                 Grupo->Edit->setFocus();
                                 return 0;
                             }
                             TSQLFiltro f;
                             f.Texto = QStringLiteral("FK_PRODUTO_GRUPO = ") + f.Parametro(Grupo->Valor());
                             return TPF_Consulta::ProdutoSubgrupo(f);
                         },
                         [this](int id) {
                             if (Grupo->Edit->text().trimmed().isEmpty())
                                 return QString();
                             TSQLFiltro f;
                             f.Texto = QStringLiteral("FK_PRODUTO_GRUPO = ") + f.Parametro(Grupo->Valor());
                             const QVariant v = TBaseDadosPadrao::BD()->GetLookup(id, QStringLiteral("ID"),
                                                                                   QStringLiteral("PRODUTO_SUBGRUPO"),
                                                                                   QStringLiteral("DESCRICAO"), f, nullptr, false);
                             return v.isNull() ? QString() : v.toString();
                         }));
    filtro->addWidget(new QLabel(QStringLiteral("Status do Pedido"), p), 3, 0);
    CmbBox_Status = new QComboBox(p);
    CmbBox_Status->setObjectName(QStringLiteral("CmbBox_Status"));
    CmbBox_Status->addItem(QStringLiteral("Todos"));
    CmbBox_Status->addItems(CaptionPedidoStatus.mid(0, 5));
    filtro->addWidget(CmbBox_Status, 3, 1);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(Ed_ItensDe = TFrm_HistoricoVendas::EditData(p, "Ed_ItensDe"));
    periodo->addWidget(new QLabel(QStringLiteral("até"), p));
    periodo->addWidget(Ed_ItensAte = TFrm_HistoricoVendas::EditData(p, "Ed_ItensAte"));
    periodo->addWidget(Btn_FiltrarItens = botao(p, QStringLiteral("Filtrar"), "Btn_FiltrarItens"));
    periodo->addStretch();
    filtro->addWidget(new QLabel(QStringLiteral("Período"), p), 4, 0);
    filtro->addLayout(periodo, 4, 1, 1, 2);
    v->addLayout(filtro);
    DBGr_ItemPedido = new nx::widgets::DBGrid(p);
    DBGr_ItemPedido->setObjectName(QStringLiteral("DBGr_ItemPedido"));
    v->addWidget(DBGr_ItemPedido, 1);
    FItens = consulta(DBGr_ItemPedido, {{"NRO_PEDIDO", "Nro. Pedido"},
                                        {"STATUS", "Status"},
                                        {"DATA_EMISSAO", "Emissão"},
                                        {"FK_PRODUTO", "Produto"},
                                        {"REFERENCIA", "Referência"},
                                        {"DESCRICAO", "Descrição"},
                                        {"QUANTIDADE", "Quantidade"},
                                        {"VALOR_UNITARIO", "Valor Unitário"}});
    Btn_FiltrarItens->OnClick = [this](QObject *) { TExcecaoAplicacao::Protegido(this, [this] { FiltrarItens(); })(); };
    return p;
}

QWidget *TfOtr_AnaliseCliente::paginaFinanceiro()
{
    auto *p = new QWidget(this);
    auto *v = new QVBoxLayout(p);
    Lbl_Limite = new QLabel(p);
    Lbl_Limite->setObjectName(QStringLiteral("Lbl_Limite"));
    v->addWidget(Lbl_Limite);
    auto *credito = new QHBoxLayout;
    credito->addWidget(new QLabel(QStringLiteral("Saldo em Vale Troca / Crédito"), p));
    Lbl_Credito = new QLabel(p);
    Lbl_Credito->setObjectName(QStringLiteral("Lbl_Credito"));
    credito->addWidget(Lbl_Credito);
    credito->addStretch();
    v->addLayout(credito);
    auto *abas = new QTabWidget(p);
    DBGr_Abertos = new nx::widgets::DBGrid(abas);
    DBGr_Abertos->setObjectName(QStringLiteral("DBGr_Abertos"));
    DBGr_Liquidados = new nx::widgets::DBGrid(abas);
    DBGr_Liquidados->setObjectName(QStringLiteral("DBGr_Liquidados"));
    abas->addTab(DBGr_Abertos, QStringLiteral("Títulos em Aberto"));
    abas->addTab(DBGr_Liquidados, QStringLiteral("Títulos Liquidados"));
    v->addWidget(abas, 1);
    const QList<QPair<const char *, const char *>> colunas = {{"DOCUMENTO", "Documento"},
                                                              {"LKP_EMPRESA", "Empresa"},
                                                              {"DATA_EMISSAO", "Emissão"},
                                                              {"DATA_VENCIMENTO", "Vencimento"},
                                                              {"VALOR", "Valor"},
                                                              {"DATA_PAGAMENTO", "Pagamento"},
                                                              {"VALOR_PAGO", "Valor Pago"}};
    FAbertos = consulta(DBGr_Abertos, colunas);
    FLiquidados = consulta(DBGr_Liquidados, colunas);
    return p;
}

QWidget *TfOtr_AnaliseCliente::paginaFidelidade()
{
    auto *p = new QWidget(this);
    auto *v = new QVBoxLayout(p);
    auto *legenda = new QHBoxLayout;
    auto *cor = new QLabel(p);
    cor->setFixedSize(16, 16);
    cor->setStyleSheet(QStringLiteral("background-color: %1;").arg(kVencido.name()));
    legenda->addWidget(cor);
    legenda->addWidget(new QLabel(QStringLiteral("  Pontos Vencidos"), p));
    legenda->addStretch();
    legenda->addWidget(new QLabel(QStringLiteral("Total de Pontos Disponíveis"), p));
    Lbl_TotalPontos = new QLabel(p);
    Lbl_TotalPontos->setObjectName(QStringLiteral("Lbl_TotalPontos"));
    legenda->addWidget(Lbl_TotalPontos);
    v->addLayout(legenda);
    DBGrd_Fidelidade = new nx::widgets::DBGrid(p);
    DBGrd_Fidelidade->setObjectName(QStringLiteral("DBGrd_Fidelidade"));
    v->addWidget(DBGrd_Fidelidade, 1);
    FFidelidade = consulta(DBGrd_Fidelidade, {{"NRO_PEDIDO", "Nro. Pedido"},
                                              {"DATA_SAIDA_ENTRADA", "Data"},
                                              {"LKP_TIPO_INSERCACAO", "Tipo"},
                                              {"LKP_EMPRESA", "Empresa"},
                                              {"LKP_INDICADO", "Indicado"},
                                              {"VALIDADE", "Validade"},
                                              {"TOTAL_PEDIDO", "Total Pedido"},
                                              {"PONTOS_GANHOS", "Pontos Ganhos"},
                                              {"PONTOS_USADOS", "Pontos Usados"},
                                              {"SALDO", "Saldo"}});
    DBGrd_Fidelidade->OnDrawColumnCell = [this](nx::widgets::DBGrid *g, nx::widgets::CellCanvas &c, const QRect &r, int col,
                                                nx::widgets::Column &coluna, int estado) {
        if (FVencidos.value(c.Row))
            c.Brush = kVencido;
        if (estado & nx::widgets::gdSelected)
            c.Font.setBold(true);
        g->DefaultDrawColumnCell(c, r, col, coluna, estado);
    };
    return p;
}

// ---- companies

void TfOtr_AnaliseCliente::preencherEmpresas()
{
    const int configurada = GSysCfg() ? GSysCfg()->Geral()->CfgDefault()->EmpresaId : 0;
    std::unique_ptr<TAbsTransaction> tr = TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly();
    TAbsTransactionGuard nivel(*tr);
    std::unique_ptr<TAbsQuery> q = tr->GetNewAbsQuery();
    q->SQL().setText(QStringLiteral("select id,fantasia from cadastro where (CHK_EMPRESA ='S' AND STATUS = 1) or ID = :EMPRESA "
                                    "order by FANTASIA"));
    q->ParamByName(QStringLiteral("EMPRESA")).setValue(QVariant(configurada));
    for (q->Open(); !q->Eof(); q->Next()) {
        FListaEmpresasID.append(q->FieldByName(QStringLiteral("ID")).AsInteger());
        CmbBox_Empresas->addItem(q->FieldByName(QStringLiteral("FANTASIA")).AsString());
    }
    q->Close();
    nivel.Rollback();
    CmbBox_Empresas->addItem(QStringLiteral("Todas"));
    CmbBox_Empresas->setEnabled(GSysCfg() && GSysCfg()->Geral()->MultiEmpresa);
    const int indice = configurada != 0 ? FListaEmpresasID.indexOf(configurada) : -1;
    CmbBox_Empresas->setCurrentIndex(indice >= 0 ? indice : CmbBox_Empresas->count() - 1);
}

int TfOtr_AnaliseCliente::EmpresaSelecionada() const
{
    const int i = CmbBox_Empresas->currentIndex();
    return i >= 0 && i < FListaEmpresasID.size() ? FListaEmpresasID.at(i) : 0;
}

// ---- summary

void TfOtr_AnaliseCliente::RecarregarCards()
{
    if (FDashController->isLoading())
        return;
    FDashController->clearFrames();
    auto *conteudo = new QWidget;
    auto *grade = new QGridLayout(conteudo);
    // Seven rows; the sales chart takes the whole second row.
    const QList<QList<const char *>> linhas = {
        {"TFrm_DashClienteTicketMedioFMX", "TFrm_DashClienteTotalPedidoFMX", "TFrm_DashClienteValorReceberFMX"},
        {"TFrm_DashClienteVendasGeralFMX"},
        {"TFrm_DashClienteTopProdutosVendidosFMX", "TFrm_DashClienteTopGruposVendidosFMX"},
        {"TFrm_DashClienteContasReceberFMX", "TFrm_DashClientePagamentosUtilizadosFMX"},
        {"TFrm_DashClienteValeTrocaFMX", "TFrm_DashClienteLimiteCreditoFMX"},
        {"TFrm_DashClienteChequesAguardandoFMX", "TFrm_DashClienteUltCnsCreditoFMX"},
        {"TFrm_DashClienteFidelidadeFMX", "TFrm_DashClienteFidelidadeVencerFMX"},
    };
    QHash<QString, TFrm_DashCliente *> cards;
    for (int l = 0; l < linhas.size(); ++l) {
        const int largura = 6 / int(linhas[l].size());
        for (int c = 0; c < linhas[l].size(); ++c) {
            const QString classe = QLatin1String(linhas[l][c]);
            auto *card = new TFrm_DashCliente(*CardDashCliente(classe), conteudo);
            grade->addWidget(card, l, c * largura, 1, largura);
            cards.insert(classe, card);
        }
    }
    // Registered in the order of the summary's list.
    for (const TDashCardDef &d : CardsDashCliente())
        FDashController->Add(cards.value(QLatin1String(d.Classe)));
    Scrl_Cliente->setWidget(conteudo);
    FDashController->Reload(true, FClienteID, EmpresaSelecionada());
    if (GSysCfg() && GSysCfg()->Geral()->MultiEmpresa)
        CmbBox_Empresas->setFocus();
}

void TfOtr_AnaliseCliente::ImprimirCards()
{
    if (FDashController->isLoading())
        throw TExceptionValidacao(QStringLiteral("Aguarde o termino do carregamento para imprimir o dashboard!"));
    const QString empresa = EmpresaSelecionada() == 0 ? QString() : CmbBox_Empresas->currentText();
    const QString cliente = QString::number(FClienteID) + QStringLiteral(" - ")
                          + TCampoCodigo::Texto(QStringLiteral("CADASTRO"), QStringLiteral("RAZAO_SOCIAL"), FClienteID);
    setUpdatesEnabled(false);
    QWidget *conteudo = Scrl_Cliente->widget();
    const QString arquivo = QDir(TPF_Sistema::GetTempDir())
                                .filePath(QStringLiteral("print_")
                                          + TPF_Sistema::GetUID(false).remove(QRegularExpression(QStringLiteral("[^0-9]")))
                                          + QStringLiteral(".jpg"));
    struct TDepois {
        TfOtr_AnaliseCliente *Dialogo;
        QString Arquivo;
        ~TDepois()
        {
            QFile::remove(Arquivo);
            Dialogo->setUpdatesEnabled(true);
        }
    } depois{this, arquivo};
    conteudo->resize(conteudo->width(), conteudo->sizeHint().height());
    const QImage imagem = conteudo->grab().toImage();
    if (!imagem.save(arquivo, "JPG"))
        throw nx::Exception(QStringLiteral("Não foi possível gravar %1.").arg(arquivo));
    if (Impressao().Dashboard)
        Impressao().Dashboard(cliente, empresa, imagem.height(), imagem.width(), arquivo);
    accept();
}

// ---- orders

void TfOtr_AnaliseCliente::FiltrarPedidos()
{
    Frm_Pedidos->setCliente(FClienteID);
    Frm_Pedidos->Filtrar();
}

void TfOtr_AnaliseCliente::MarcaDesmarca(int pLinha) { Frm_Pedidos->MarcaDesmarca(pLinha); }

void TfOtr_AnaliseCliente::ImprimirPedidos()
{
    DBGr_Pedidos->setEnabled(false);
    struct TReabilitar {
        QWidget *Grade;
        ~TReabilitar() { Grade->setEnabled(true); }
    } reabilitar{DBGr_Pedidos};
    // In the order of the grid.
    QList<int> marcados;
    for (int id : Frm_Pedidos->Pedidos())
        if (Frm_Pedidos->Marcados().contains(id))
            marcados.append(id);
    if (marcados.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Nenhum Registro Selecionado!"));
    const int empresa = DadosGerais ? DadosGerais->EmpresaID() : 0;
    TSysCfgEmpresaImpressao *cfg = GSysCfg()->Empresa(empresa)->Impressao();
    const TImpressaoPedidosVenda &imp = Impressao();
    const auto exigir = [](const auto &pFuncao) {
        if (!pFuncao)
            throw TExceptionRecursoNaoDisponivel(QStringLiteral("A impressão de pedidos não está disponível."));
    };
    switch (cfg->Venda.TipoImpressao) {
    case TImpTpVnd_Fixo:
        exigir(imp.Padrao);
        for (int id : marcados)
            imp.Padrao(id);
        break;
    case TImpTpVnd_Dinamico: {
        if (cfg->Venda.DinamicoID == 0)
            throw TExceptionErroInterno(
                QStringLiteral("Não há um modelo dinâmico de Pedido de vendas selecionado nas configurações da empresa!"));
        exigir(imp.Dinamico);
        QString lista;
        for (int id : marcados) {
            if (imp.VerificaVias)
                imp.VerificaVias(id);
            lista += QString::number(id) + QLatin1Char(',');
        }
        imp.Dinamico(cfg->Venda.DinamicoID, lista);
        break;
    }
    case TImpTpVnd_Layout: {
        if (cfg->Venda.LayoutID == 0)
            throw TExceptionErroInterno(
                QStringLiteral("Não há um layout de pedido de vendas selecionado nas configurações da empresa!"));
        exigir(imp.Layout);
        bool primeiro = true;
        for (int id : marcados) {
            if (imp.VerificaVias)
                imp.VerificaVias(id);
            imp.Layout(cfg->Venda.LayoutID, id, false, primeiro);
            primeiro = false;
        }
        break;
    }
    default:
        return;
    }
    accept();
}

// ---- items

void TfOtr_AnaliseCliente::FiltrarItens()
{
    QString sql = QStringLiteral("select first 500 P.NRO_PEDIDO, P.STATUS, P.DATA_EMISSAO, I.FK_PRODUTO, PR.REFERENCIA, "
                                 "PR.DESCRICAO, I.QUANTIDADE, I.VALOR_UNITARIO\rfrom PEDIDO_ITEM I\r"
                                 "inner join PEDIDO P on (P.ID = I.FK_PEDIDO)\rleft join TIPO_PEDIDO TP on (TP.ID = "
                                 "P.FK_TIPO_PEDIDO)\rleft join PRODUTO PR on (PR.ID = I.FK_PRODUTO)\r"
                                 "left join PRODUTO_SUBGRUPO SG on (SG.ID = PR.FK_PRODUTO_SUBGRUPO)\r"
                                 "where P.FK_CADASTRO = :CLIENTE and coalesce(TP.TIPO, 0) = 0");
    QVariantMap valores{{QStringLiteral("CLIENTE"), FClienteID}};
    const auto igual = [&](const char *pColuna, const char *pParam, int pValor) {
        if (pValor == 0)
            return;
        sql += QStringLiteral(" and %1 = :%2").arg(QLatin1String(pColuna), QLatin1String(pParam));
        valores.insert(QLatin1String(pParam), pValor);
    };
    igual("I.FK_PRODUTO", "PRODUTO", Produto->Valor());
    igual("SG.FK_PRODUTO_GRUPO", "GRUPO", Grupo->Valor());
    igual("PR.FK_PRODUTO_SUBGRUPO", "SUBGRUPO", SubGrupo->Valor());
    if (CmbBox_Status->currentIndex() > 0) {
        sql += QStringLiteral(" and P.STATUS = :STATUS");
        valores.insert(QStringLiteral("STATUS"), CmbBox_Status->currentIndex() - 1);
    }
    const QDate ini = TFrm_HistoricoVendas::Data(Ed_ItensDe), fim = TFrm_HistoricoVendas::Data(Ed_ItensAte);
    if (ini.isValid() && fim.isValid()) {
        sql += QStringLiteral(" and P.DATA_EMISSAO between :INI and :FIM");
        valores.insert(QStringLiteral("INI"), ini);
        valores.insert(QStringLiteral("FIM"), fim);
    }
    sql += QStringLiteral("\rorder By P.DATA_EMISSAO desc");
    abrir(FItens, sql, valores);
    TFrm_HistoricoVendas::TextoStatus(FItens.Dados, "STATUS");
    if (Ed_ItensDe->isVisible())
        Ed_ItensDe->setFocus();
}

// ---- finances and loyalty

void TfOtr_AnaliseCliente::AbrirFinanceiro()
{
    const QString sql = QStringLiteral("select C.ID, C.DOCUMENTO, (Emp.FANTASIA)LKP_EMPRESA, C.DATA_EMISSAO, C.DATA_VENCIMENTO, "
                                       "C.VALOR, C.DATA_PAGAMENTO, C.VALOR_PAGO\rfrom CONTA C\rleft join CADASTRO Emp on "
                                       "(Emp.ID = C.FK_EMPRESA)\rwhere C.FK_CADASTRO = :CLIENTE and C.TIPO = 0 and C.STATUS = "
                                       ":STATUS\rorder by C.DATA_VENCIMENTO");
    abrir(FAbertos, sql, {{QStringLiteral("CLIENTE"), FClienteID}, {QStringLiteral("STATUS"), 0}});
    abrir(FLiquidados, sql, {{QStringLiteral("CLIENTE"), FClienteID}, {QStringLiteral("STATUS"), 1}});
    TAbsDataBase &bd = *TBaseDadosPadrao::BD();
    const TDashResultado limite =
        TFrm_DashCliente::Calcular(*CardDashCliente(QStringLiteral("TFrm_DashClienteLimiteCreditoFMX")), bd, FClienteID, 0);
    Lbl_Limite->setText(limite.Valor.isNull() || !limite.Valor.isValid()
                            ? QStringLiteral("SEM LIMITE PARA VENDAS A PRAZO")
                            : QStringLiteral("SALDO LIMITE DE COMPRAS A PRAZO: R$ ")
                                  + nx::rtl::FormatFloat(QStringLiteral(",0.00"), limite.Valor.toDouble()));
    const TDashResultado credito =
        TFrm_DashCliente::Calcular(*CardDashCliente(QStringLiteral("TFrm_DashClienteValeTrocaFMX")), bd, FClienteID, 0);
    Lbl_Credito->setText(QStringLiteral("R$ ") + nx::rtl::FormatFloat(QStringLiteral(",0.00"), credito.Valor.toDouble()));
    FFinanceiroAberto = true;
}

double TfOtr_AnaliseCliente::getSaldo(int pClienteID)
{
    const TDashResultado r = TFrm_DashCliente::Calcular(*CardDashCliente(QStringLiteral("TFrm_DashClienteFidelidadeFMX")),
                                                        *TBaseDadosPadrao::BD(), pClienteID, 0);
    return r.Valor.toDouble();
}

void TfOtr_AnaliseCliente::abrirFidelidade()
{
    abrir(FFidelidade,
          QStringLiteral("select P.NRO_PEDIDO, P.DATA_SAIDA_ENTRADA, iif(F.TIPO_INSERCAO = 1, 'Indicação', iif(F.TIPO_INSERCAO = 2, "
                         "'Manual', 'Pedido')) LKP_TIPO_INSERCACAO, (Emp.FANTASIA)LKP_EMPRESA, (Ind.FANTASIA)LKP_INDICADO, "
                         "F.VALIDADE, P.TOTAL_PEDIDO, F.PONTOS_GANHOS, F.PONTOS_USADOS, (F.PONTOS_GANHOS - F.PONTOS_USADOS) SALDO, "
                         "iif(F.VALIDADE < current_date, 'S', 'N') NEGATIVADO\rfrom FIDELIDADE_PONTOS F\r"
                         "left join PEDIDO P on (P.ID = F.FK_PEDIDO)\rleft join CADASTRO Emp on (Emp.ID = F.FK_EMPRESA)\r"
                         "left join CADASTRO Ind on (Ind.ID = F.FK_INDICADO)\rwhere F.FK_CADASTRO = :CLIENTE and "
                         "(F.PONTOS_GANHOS - F.PONTOS_USADOS) <> 0\rorder by F.VALIDADE"),
          {{QStringLiteral("CLIENTE"), FClienteID}});
    FVencidos.clear();
    for (FFidelidade.Dados->First(); !FFidelidade.Dados->Eof(); FFidelidade.Dados->Next())
        FVencidos.append(FFidelidade.Dados->FieldByName(QStringLiteral("NEGATIVADO"))->AsString() == QLatin1String("S"));
    FFidelidade.Dados->First();
    Lbl_TotalPontos->setText(nx::rtl::FormatFloat(QStringLiteral(",0.0000"), getSaldo(FClienteID)));
}
