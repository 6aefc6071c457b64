#include "registry/customers/DashCliente.h"

#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "platform/rtl/Format.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QThread>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

// A company condition on column pColuna: every company when :EMPRESA is 0.
#define NX_EMPRESA(col) "(cast(:EMPRESA as integer) = 0 or " col " = :EMPRESA)"
#define NX_VENDA                                                                                                     \
    " from PEDIDO P left join TIPO_PEDIDO TP on (TP.ID = P.FK_TIPO_PEDIDO) where P.FK_CADASTRO = :CLIENTE and "      \
    "P.STATUS <> 3 and coalesce(TP.TIPO, 0) = 0 and " NX_EMPRESA("P.FK_EMPRESA")

const QList<TDashCardDef> kCards = {
    {"TFrm_DashClienteTicketMedioFMX", "Ticket Médio", 0, TDashTipo::Valor, TDashFormato::Moeda,
     "select avg(P.TOTAL_PEDIDO)" NX_VENDA},
    {"TFrm_DashClienteTotalPedidoFMX", "Total de Pedidos", 0, TDashTipo::Valor, TDashFormato::Inteiro,
     "select count(*)" NX_VENDA},
    {"TFrm_DashClienteValorReceberFMX", "Valor a Receber", 0, TDashTipo::Valor, TDashFormato::Moeda,
     "select coalesce(sum(C.VALOR), 0) from CONTA C where C.FK_CADASTRO = :CLIENTE and C.TIPO = 0 and C.STATUS = 0 and "
     NX_EMPRESA("C.FK_EMPRESA")},
    {"TFrm_DashClienteVendasGeralFMX", "Gráfico de Vendas", 1, TDashTipo::Grafico, TDashFormato::Moeda,
     "select lpad(extract(month from P.DATA_EMISSAO), 2, '0') || '/' || extract(year from P.DATA_EMISSAO), "
     "sum(P.TOTAL_PEDIDO)" NX_VENDA " and P.DATA_EMISSAO >= dateadd(-11 month to current_date - extract(day from "
     "current_date) + 1) group by extract(year from P.DATA_EMISSAO), extract(month from P.DATA_EMISSAO), 1 order by "
     "extract(year from P.DATA_EMISSAO), extract(month from P.DATA_EMISSAO)"},
    {"TFrm_DashClienteTopProdutosVendidosFMX", "Top 10 - Produtos Vendidos", 1, TDashTipo::Lista, TDashFormato::Pontos,
     "select first 10 PR.DESCRICAO, sum(I.QUANTIDADE) from PEDIDO_ITEM I inner join PRODUTO PR on (PR.ID = I.FK_PRODUTO) "
     "where I.FK_PEDIDO in (select P.ID" NX_VENDA ") group by PR.DESCRICAO order by 2 desc, 1"},
    {"TFrm_DashClienteTopGruposVendidosFMX", "Top 10 - Grupos Vendidos", 1, TDashTipo::Lista, TDashFormato::Moeda,
     "select first 10 G.DESCRICAO, sum(I.QUANTIDADE * I.VALOR_UNITARIO) from PEDIDO_ITEM I inner join PRODUTO PR on "
     "(PR.ID = I.FK_PRODUTO) inner join PRODUTO_SUBGRUPO SG on (SG.ID = PR.FK_PRODUTO_SUBGRUPO) inner join "
     "PRODUTO_GRUPO G on (G.ID = SG.FK_PRODUTO_GRUPO) where I.FK_PEDIDO in (select P.ID" NX_VENDA ") group by "
     "G.DESCRICAO order by 2 desc, 1"},
    {"TFrm_DashClienteValeTrocaFMX", "Vale Troca / Crédito", 2, TDashTipo::Valor, TDashFormato::Moeda,
     "select coalesce(sum(VALOR), 0) from CADASTRO_CREDITO where FK_CADASTRO = :CLIENTE and " NX_EMPRESA("FK_EMPRESA")},
    {"TFrm_DashClienteFidelidadeFMX", "Pontos Fidelidade", 2, TDashTipo::Valor, TDashFormato::Pontos,
     "select coalesce(sum(PONTOS_GANHOS - PONTOS_USADOS), 0) from FIDELIDADE_PONTOS where FK_CADASTRO = :CLIENTE and "
     "(VALIDADE is null or VALIDADE >= current_date) and " NX_EMPRESA("FK_EMPRESA")},
    {"TFrm_DashClienteFidelidadeVencerFMX", "Pontos Fidelidades a Vencer (Nos Prox. 30 Dias)", 2, TDashTipo::Valor,
     TDashFormato::Pontos,
     "select coalesce(sum(PONTOS_GANHOS - PONTOS_USADOS), 0) from FIDELIDADE_PONTOS where FK_CADASTRO = :CLIENTE and "
     "VALIDADE between current_date and current_date + 30 and " NX_EMPRESA("FK_EMPRESA")},
    {"TFrm_DashClienteLimiteCreditoFMX", "Limite de Vendas", 2, TDashTipo::Valor, TDashFormato::Moeda,
     "select iif(coalesce(Cad.LIMITE_CREDITO, 0) = 0, null, Cad.LIMITE_CREDITO - (select coalesce(sum(C.VALOR), 0) from "
     "CONTA C where C.FK_CADASTRO = Cad.ID and C.TIPO = 0 and C.STATUS = 0)) from CADASTRO Cad where Cad.ID = :CLIENTE "
     "and cast(:EMPRESA as integer) = cast(:EMPRESA as integer)"},
    {"TFrm_DashClienteChequesAguardandoFMX", "Cheques Aguardando Depósito", 2, TDashTipo::Valor, TDashFormato::Moeda,
     "select coalesce(sum(VALOR), 0) from CHEQUE where FK_CADASTRO = :CLIENTE and coalesce(STATUS, 0) = 0 and DATA_VENCTO "
     ">= current_date and cast(:EMPRESA as integer) = cast(:EMPRESA as integer)"},
    {"TFrm_DashClienteUltCnsCreditoFMX", "Ult. Consulta Crédito", 2, TDashTipo::Valor, TDashFormato::Data,
     "select max(DATA_HORA) from CADASTRO_CONSULTA_CREDITO where FK_CADASTRO = :CLIENTE and cast(:EMPRESA as integer) = "
     "cast(:EMPRESA as integer)"},
    {"TFrm_DashClienteContasReceberFMX", "Contas a Receber", 0, TDashTipo::Lista, TDashFormato::Moeda,
     "select iif(C.DATA_VENCIMENTO < current_date, 'Vencidas', 'A Vencer'), sum(C.VALOR) from CONTA C where "
     "C.FK_CADASTRO = :CLIENTE and C.TIPO = 0 and C.STATUS = 0 and " NX_EMPRESA("C.FK_EMPRESA") " group by 1 order by 1"},
    {"TFrm_DashClientePagamentosUtilizadosFMX", "Formas de Pagamento Utilizadas", 1, TDashTipo::Lista, TDashFormato::Inteiro,
     "select coalesce(TPG.DESCRICAO, 'Não informada'), count(*) from PEDIDO P left join TIPO_PAGAMENTO TPG on (TPG.ID = "
     "P.FK_TIPO_PAGAMENTO) where P.ID in (select P.ID" NX_VENDA ") group by 1 order by 2 desc, 1"},
};

#undef NX_VENDA
#undef NX_EMPRESA

} // namespace

const QList<TDashCardDef> &CardsDashCliente() { return kCards; }

const TDashCardDef *CardDashCliente(const QString &pClasse)
{
    for (const TDashCardDef &c : kCards)
        if (pClasse == QLatin1String(c.Classe))
            return &c;
    return nullptr;
}

TFrm_DashCliente::TFrm_DashCliente(const TDashCardDef &pDef, QWidget *pPai) : QFrame(pPai), FDef(pDef)
{
    setObjectName(QLatin1String(pDef.Classe));
    setFrameShape(QFrame::StyledPanel);
    FCorpo = new QVBoxLayout(this);
    Lbl_Titulo = new QLabel(QString::fromUtf8(pDef.Titulo), this);
    Lbl_Titulo->setObjectName(QStringLiteral("Lbl_Titulo"));
    QFont f = Lbl_Titulo->font();
    f.setBold(true);
    Lbl_Titulo->setFont(f);
    FCorpo->addWidget(Lbl_Titulo);
    Lbl_Valor = new QLabel(QStringLiteral("..."), this);
    Lbl_Valor->setObjectName(QStringLiteral("Lbl_Valor"));
    Lbl_Valor->setWordWrap(true);
    if (pDef.Tipo == TDashTipo::Valor) {
        QFont grande = Lbl_Valor->font();
        grande.setPointSizeF(grande.pointSizeF() * 1.8);
        Lbl_Valor->setFont(grande);
    }
    FCorpo->addWidget(Lbl_Valor, 1);
    setMinimumHeight(pDef.Tipo == TDashTipo::Grafico ? 260 : 110);
}

QString TFrm_DashCliente::Texto(const TDashCardDef &pDef, const QVariant &pValor)
{
    if (pValor.isNull() || !pValor.isValid())
        return pDef.Formato == TDashFormato::Data ? QStringLiteral("Nenhuma consulta") : QStringLiteral("-");
    switch (pDef.Formato) {
    case TDashFormato::Moeda:
        return QStringLiteral("R$ ") + nx::rtl::FormatFloat(QStringLiteral(",0.00"), pValor.toDouble());
    case TDashFormato::Inteiro:
        return nx::rtl::FormatFloat(QStringLiteral(",0"), pValor.toDouble());
    case TDashFormato::Pontos:
        return nx::rtl::FormatFloat(QStringLiteral(",0.####"), pValor.toDouble());
    case TDashFormato::Data:
        return pValor.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    }
    return pValor.toString();
}

TDashResultado TFrm_DashCliente::Calcular(const TDashCardDef &pDef, TAbsDataBase &pBanco, int pCadastro, int pEmpresa)
{
    TDashResultado r;
    std::unique_ptr<TAbsTransaction> tr = pBanco.GetNewAbsTransactionReadOnly();
    TAbsTransactionGuard nivel(*tr);
    std::unique_ptr<TAbsQuery> q = tr->GetNewAbsQuery();
    q->SQL().setText(QString::fromUtf8(pDef.SQL));
    q->ParamByName(QStringLiteral("CLIENTE")).setValue(QVariant(pCadastro));
    q->ParamByName(QStringLiteral("EMPRESA")).setValue(QVariant(pEmpresa));
    q->Open();
    if (pDef.Tipo == TDashTipo::Valor) {
        if (!q->Eof() && !q->Fields(0).IsNull())
            r.Valor = q->Fields(0).AsVariant();
    } else {
        for (; !q->Eof(); q->Next())
            r.Serie.append({q->Fields(0).AsString(), q->Fields(1).AsFloat()});
    }
    q->Close();
    nivel.Commit();
    return r;
}

void TFrm_DashCliente::Mostrar(const TDashResultado &r)
{
    if (!r.Erro.isEmpty()) {
        Lbl_Valor->setText(r.Erro);
        return;
    }
    switch (FDef.Tipo) {
    case TDashTipo::Valor:
        Lbl_Valor->setText(Texto(FDef, r.Valor));
        break;
    case TDashTipo::Lista: {
        QStringList linhas;
        for (const auto &[rotulo, valor] : r.Serie)
            linhas << rotulo + QStringLiteral(": ") + Texto(FDef, valor);
        Lbl_Valor->setText(linhas.isEmpty() ? QStringLiteral("Sem movimento") : linhas.join(QLatin1Char('\n')));
        break;
    }
    case TDashTipo::Grafico: {
        Lbl_Valor->setText(r.Serie.isEmpty() ? QStringLiteral("Sem movimento") : QString());
        delete Conteudo;
        auto *serie = new QBarSeries;
        auto *barras = new QBarSet(QString::fromUtf8(FDef.Titulo));
        QStringList meses;
        double maximo = 0;
        for (const auto &[rotulo, valor] : r.Serie) {
            *barras << valor;
            meses << rotulo;
            maximo = std::max(maximo, valor);
        }
        serie->append(barras);
        auto *grafico = new QChart;
        grafico->addSeries(serie);
        grafico->legend()->hide();
        auto *eixoX = new QBarCategoryAxis;
        eixoX->append(meses);
        grafico->addAxis(eixoX, Qt::AlignBottom);
        serie->attachAxis(eixoX);
        auto *eixoY = new QValueAxis;
        eixoY->setRange(0, maximo > 0 ? maximo * 1.1 : 1);
        grafico->addAxis(eixoY, Qt::AlignLeft);
        serie->attachAxis(eixoY);
        auto *vista = new QChartView(grafico, this);
        vista->setObjectName(QStringLiteral("Chrt_Vendas"));
        vista->setRenderHint(QPainter::Antialiasing);
        Conteudo = vista;
        FCorpo->addWidget(vista, 3);
        break;
    }
    }
}

// ---- controller

TOtr_DashboardCadastroItemControllerFMX::TOtr_DashboardCadastroItemControllerFMX(QObject *AOwner) : QObject(AOwner) {}

TOtr_DashboardCadastroItemControllerFMX::~TOtr_DashboardCadastroItemControllerFMX()
{
    // Workers read only their copies; their results are dropped once this
    // object is gone.
    for (const QPointer<QThread> &t : FThreads)
        if (t)
            t->wait();
}

void TOtr_DashboardCadastroItemControllerFMX::Add(TFrm_DashCliente *pFrame)
{
    FGrupos[std::clamp(pFrame->Grupo(), 0, 2)].append(pFrame);
}

void TOtr_DashboardCadastroItemControllerFMX::clearFrames()
{
    for (auto &g : FGrupos)
        g.clear();
}

bool TOtr_DashboardCadastroItemControllerFMX::isLoading() const
{
    return FCarregando[0] || FCarregando[1] || FCarregando[2];
}

bool TOtr_DashboardCadastroItemControllerFMX::Reload(bool pForce, int pCadastro, int pEmpresa)
{
    Q_UNUSED(pForce);
    if (isLoading())
        return false;
    FCarregando = {true, true, true};
    const TConexao conexao = TBaseDadosPadrao::BD()->UltimaConexao();
    for (int g = 0; g < 3; ++g) {
        QList<QPair<QPointer<TFrm_DashCliente>, TDashCardDef>> cards;
        for (const QPointer<TFrm_DashCliente> &f : FGrupos[g])
            if (f)
                cards.append({f, f->Def()});
        QThread *t = QThread::create([this, g, cards, conexao, pCadastro, pEmpresa] {
            const qint64 id = TBaseDadosPadrao::CurrentThreadID();
            TAbsDataBase banco;
            QString erroConexao;
            try {
                banco.Conectar(conexao);
                TBaseDadosPadrao::RegisterTThread(id, &banco);
            } catch (const std::exception &e) {
                erroConexao = QString::fromUtf8(e.what());
            }
            for (const auto &[frame, def] : cards) {
                TDashResultado r;
                if (!erroConexao.isEmpty()) {
                    r.Erro = erroConexao;
                } else {
                    try {
                        r = TFrm_DashCliente::Calcular(def, banco, pCadastro, pEmpresa);
                    } catch (const std::exception &e) {
                        r.Erro = QString::fromUtf8(e.what());
                    }
                }
                QMetaObject::invokeMethod(
                    this, [frame, r] { if (frame) frame->Mostrar(r); }, Qt::QueuedConnection);
            }
            TBaseDadosPadrao::UnRegisterTThread(id);
            try {
                banco.Desconectar(true);
            } catch (...) {
                nx::logSwallowed("TOtr_DashboardCadastroItemControllerFMX");
            }
            QMetaObject::invokeMethod(this, [this, g] { grupoTerminou(g); }, Qt::QueuedConnection);
        });
        connect(t, &QThread::finished, t, &QObject::deleteLater);
        FThreads.removeAll(nullptr);
        FThreads.append(t);
        t->start();
    }
    return true;
}

void TOtr_DashboardCadastroItemControllerFMX::grupoTerminou(int pGrupo)
{
    FCarregando[pGrupo] = false;
    if (!isLoading())
        emit Carregado();
}
