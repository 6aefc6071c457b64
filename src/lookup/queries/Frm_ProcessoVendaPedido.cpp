#include "lookup/queries/Frm_ProcessoVendaPedido.h"

#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgVenda.h"
#include "data/AbsQuery.h"
#include "data/Base.h"
#include "lookup/queries/Cns_PedidoEntrega.h"
#include "lookup/queries/Cns_ProcessoVenda.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <exception>
#include <memory>

namespace {

constexpr int kTamanhoImagem = 40;

// The step's picture in a state: a disc in the state's colour with the
// step's number.
QPixmap imagemEtapa(TTipoControleProcessoVenda pEtapa, TFrm_ProcessoVendaPedido::TEstadoEtapa pEstado)
{
    static const QColor cores[] = {QColor(0xB0, 0xB0, 0xB0), QColor(0x2F, 0x7F, 0xD0), QColor(0x2E, 0xA0, 0x4A),
                                   QColor(0xD0, 0x33, 0x33)};
    QPixmap p(kTamanhoImagem, kTamanhoImagem);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(cores[pEstado]);
    g.setPen(Qt::NoPen);
    g.drawEllipse(2, 2, kTamanhoImagem - 4, kTamanhoImagem - 4);
    g.setPen(Qt::white);
    g.drawText(p.rect(), Qt::AlignCenter, QString::number(int(pEtapa)));
    return p;
}

// Opens a temporary stage query for the order and tells whether the step
// may run; any failure (a stage the company does not use) means no.
template <typename T>
bool consultaEtapa(int pPedidoID, int pEmpresaID, const std::function<bool(T &)> &pRegra)
{
    try {
        auto c = makeUnique<T>();
        c->setId(pPedidoID);
        c->setEmpresaId(pEmpresaID);
        c->Abrir();
        return !c->Vazio() && pRegra(*c);
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

const QStringList &TFrm_ProcessoVendaPedido::NomesEtapas()
{
    static const QStringList nomes = {
        QStringLiteral("Iniciado"),    QStringLiteral("Lib. Financeira"), QStringLiteral("Separação"),
        QStringLiteral("Conferência"), QStringLiteral("Baixa"),          QStringLiteral("Faturamento"),
        QStringLiteral("Entrega"),     QStringLiteral("Ped. Cancelado"), QStringLiteral("Conf. de Entrega"),
    };
    return nomes;
}

TFrm_ProcessoVendaPedido::TFrm_ProcessoVendaPedido(QWidget *pParent) : QFrame(pParent)
{
    setObjectName(QStringLiteral("Frm_ProcessoVendaPedido"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    ScrlBx_Processo = new QScrollArea(this);
    ScrlBx_Processo->setObjectName(QStringLiteral("ScrlBx_Processo"));
    ScrlBx_Processo->setWidgetResizable(true);
    raiz->addWidget(ScrlBx_Processo);
    auto *conteudo = new QWidget;
    auto *col = new QVBoxLayout(conteudo);
    auto *aviso = new QLabel(QStringLiteral("(Duplo Clique no processo para executar) "), conteudo);
    aviso->setObjectName(QStringLiteral("RzLabel1"));
    col->addWidget(aviso);
    auto *principal = new QFrame(conteudo);
    principal->setObjectName(QStringLiteral("Pn_Principal"));
    auto *linha = new QHBoxLayout(principal);
    for (int k = 1; k <= 9; ++k) {
        TSlot &s = FSlots[k - 1];
        if (k > 1) {
            s.Separador = new QFrame(principal);
            s.Separador->setObjectName(QStringLiteral("Pn_Etapa%1").arg(k));
            auto *seta = new QLabel(QStringLiteral("→"), s.Separador);
            (new QHBoxLayout(s.Separador))->addWidget(seta);
            s.Separador->hide();
            linha->addWidget(s.Separador);
        }
        s.Painel = new QFrame(principal);
        s.Painel->setObjectName(QStringLiteral("Pn_Processo%1").arg(k));
        s.Painel->setFrameShape(QFrame::StyledPanel);
        auto *v = new QVBoxLayout(s.Painel);
        s.Imagem = new QLabel(s.Painel);
        s.Imagem->setObjectName(QStringLiteral("Img_Processo%1").arg(k));
        s.Imagem->setAlignment(Qt::AlignCenter);
        s.Nome = new QLabel(QStringLiteral("Processo"), s.Painel);
        s.Nome->setObjectName(QStringLiteral("Lbl_Processo%1").arg(k));
        s.Data = new QLabel(s.Painel);
        s.Data->setObjectName(QStringLiteral("Lbl_ProcessoData%1").arg(k));
        s.SitPed = new QLabel(s.Painel);
        s.SitPed->setObjectName(QStringLiteral("Lbl_ProcessoSitPed%1").arg(k));
        for (QWidget *w : {static_cast<QWidget *>(s.Imagem), static_cast<QWidget *>(s.Nome),
                           static_cast<QWidget *>(s.Data), static_cast<QWidget *>(s.SitPed)}) {
            v->addWidget(w, 0, Qt::AlignHCenter);
            w->installEventFilter(this);
        }
        s.Painel->installEventFilter(this);
        s.Painel->hide();
        linha->addWidget(s.Painel);
    }
    linha->addStretch();
    col->addWidget(principal);
    col->addStretch();
    ScrlBx_Processo->setWidget(conteudo);
}

int TFrm_ProcessoVendaPedido::Slot(TTipoControleProcessoVenda pEtapa) const
{
    QFrame *painel = FDic.value(pEtapa);
    for (int k = 0; k < int(FSlots.size()); ++k)
        if (FSlots[k].Painel == painel)
            return k + 1;
    return 0;
}

QString TFrm_ProcessoVendaPedido::TextoData(TTipoControleProcessoVenda pEtapa) const
{
    QLabel *l = FDicData.value(pEtapa);
    return l ? l->text() : QString();
}

QString TFrm_ProcessoVendaPedido::TextoSituacao(TTipoControleProcessoVenda pEtapa) const
{
    QLabel *l = FDicSitPed.value(pEtapa);
    return l ? l->text() : QString();
}

QString TFrm_ProcessoVendaPedido::Dica(TTipoControleProcessoVenda pEtapa) const
{
    QFrame *p = FDic.value(pEtapa);
    return p ? p->toolTip() : QString();
}

void TFrm_ProcessoVendaPedido::SetInformacao(int pPedidoID, int pEmpresaID)
{
    FDic.clear();
    FDicData.clear();
    FDicProc.clear();
    FDicSitPed.clear();
    FDicPermiteOper.clear();
    FEstado.clear();
    LimpaEtapas();

    AdicionaEtapa(TTpCtrlPrVn_ProcessoInicial, 1);
    int slot = 2;
    for (const TProcessosVendaOrdem &p : GSysCfg()->Empresa(pEmpresaID)->ProcessoVenda()->ProcessosVendaOrdem)
        if (p.Utiliza != TUtlProcVenda_Nao && slot <= 8 && !FDic.contains(p.Tipo))
            AdicionaEtapa(p.Tipo, slot++);
    AdicionaEtapa(TTpCtrlPrVn_PedidoCancelado, slot);
    FOrdemCanc = slot;
    FOrdemSeparacao = false;

    if (pPedidoID == 0)
        return;
    auto log = makeUnique<TCns_PedidoLogProcessoVenda>();
    for (int s = 0; s <= 8; ++s) {
        const auto etapa = TTipoControleProcessoVenda(s);
        log->setId(pPedidoID);
        log->setProcesso(s);
        log->Abrir();
        bool permitida = false;
        if (!log->Vazio()) {
            const QString obs = log->Valor(QStringLiteral("OBSERVACAO")).toString();
            const QString situacao = log->Valor(QStringLiteral("LKP_SITUACAO")).toString();
            const QDateTime quando = log->Valor(QStringLiteral("DATA_HORA")).toDateTime();
            switch (log->Valor(QStringLiteral("PROCESSO_STATUS")).toInt()) {
            case TSitCtrlPrVn_Iniciado:
                permitida = true;
                SetEtapa(etapa, EstIniciado, obs, situacao, quando);
                break;
            case TSitCtrlPrVn_Finalizado:
                SetEtapa(etapa, EstFinalizado, obs, situacao, quando);
                break;
            case TSitCtrlPrVn_EmErro:
                SetEtapa(etapa, EstErro, obs, situacao, quando);
                break;
            default:
                break;
            }
        } else {
            permitida = PermitidaSemLog(etapa, pPedidoID, pEmpresaID);
        }
        log->Fechar(true);
        FDicPermiteOper.insert(etapa, permitida);
    }
}

bool TFrm_ProcessoVendaPedido::PermitidaSemLog(TTipoControleProcessoVenda pEtapa, int pPedidoID, int pEmpresaID)
{
    const auto valor = [](TBasePesquisaConsulta &c, const char *campo) { return c.Valor(QString::fromLatin1(campo)); };
    switch (pEtapa) {
    case TTpCtrlPrVn_ProcessoInicial:
    case TTpCtrlPrVn_LiberacaoBaixa:
        return true;
    case TTpCtrlPrVn_LiberacaoFinanceira:
        return consultaEtapa<TCns_ProcessoVendaLiberacaoFinanceira>(
            pPedidoID, pEmpresaID, [&](auto &c) { return valor(c, "STATUS_LIBFINAN").toInt() == 0; });
    case TTpCtrlPrVn_LiberacaoSeparacao:
        if (consultaEtapa<TCns_VendaPedidoSeparacao>(pPedidoID, pEmpresaID,
                                                     [&](auto &c) { return valor(c, "LKP_SEP_STATUS").toInt() != 1; }))
            return true;
        if (consultaEtapa<TCns_VendaPedidoOrdemSeparacao>(
                pPedidoID, pEmpresaID, [&](auto &c) { return valor(c, "SEPARACAO_GERADA").toInt() != 1; })) {
            FOrdemSeparacao = true;
            return true;
        }
        return false;
    case TTpCtrlPrVn_LiberacaoConferencia:
        return consultaEtapa<TCns_VendaPedidoConferencia>(pPedidoID, pEmpresaID,
                                                          [&](auto &c) { return valor(c, "STATUS_CONF").toInt() != 1; });
    case TTpCtrlPrVn_LiberacaoFaturamento:
        return consultaEtapa<TCns_VendaPedidoFaturamento>(pPedidoID, pEmpresaID,
                                                          [&](auto &c) { return valor(c, "STATUS_CONF").toInt() == -1; });
    case TTpCtrlPrVn_LiberacaoControleEntrega:
        try {
            auto c = makeUnique<TCns_PedidoEntrega>();
            c->setPedidoId(pPedidoID);
            c->setEmpresaId(pEmpresaID);
            c->Abrir();
            return !c->Vazio() && c->Valor(QStringLiteral("STATUS")).toInt() != PedEntSt_Entregue;
        } catch (const std::exception &) {
            return false;
        }
    case TTpCtrlPrVn_PedidoCancelado:
        return false;
    case TTpCtrlPrVn_LiberacaoConferenciaEntrega:
        return consultaEtapa<TCns_VendaPedidoConferenciaEntrega>(
            pPedidoID, pEmpresaID, [&](auto &c) { return valor(c, "STATUS_CONF").toInt() != 1; });
    }
    return false;
}

void TFrm_ProcessoVendaPedido::AdicionaEtapa(TTipoControleProcessoVenda pEtapa, int pSlot)
{
    if (pSlot < 1 || pSlot > int(FSlots.size()))
        return;
    TSlot &s = FSlots[pSlot - 1];
    // The cancellation shows its texts only once the order is cancelled.
    const bool cancelamento = pEtapa == TTpCtrlPrVn_PedidoCancelado && pSlot >= 2;
    s.Data->setVisible(!cancelamento);
    s.Nome->setVisible(!cancelamento);
    s.SitPed->setVisible(!cancelamento);
    s.Nome->setText(NomesEtapas().value(int(pEtapa)));
    s.Painel->setProperty("etapa", int(pEtapa));
    s.Painel->show();
    if (s.Separador)
        s.Separador->show();
    FDic.insert(pEtapa, s.Painel);
    FDicData.insert(pEtapa, s.Data);
    FDicProc.insert(pEtapa, s.Nome);
    FDicSitPed.insert(pEtapa, s.SitPed);
    MostraImagem(pEtapa, EstNaoIniciado);
}

void TFrm_ProcessoVendaPedido::MostraImagem(TTipoControleProcessoVenda pEtapa, TEstadoEtapa pEstado)
{
    const int k = Slot(pEtapa);
    if (k == 0)
        return;
    FSlots[k - 1].Imagem->setPixmap(imagemEtapa(pEtapa, pEstado));
    FEstado.insert(pEtapa, pEstado);
}

void TFrm_ProcessoVendaPedido::SetEtapa(TTipoControleProcessoVenda pEtapa, TEstadoEtapa pEstado, const QString &pObs,
                                        const QString &pSituacao, const QDateTime &pDataHora)
{
    const int k = Slot(pEtapa);
    if (k == 0)
        return;
    TSlot &s = FSlots[k - 1];
    // The cancellation has only the not-started and finished pictures.
    if (pEtapa != TTpCtrlPrVn_PedidoCancelado || pEstado == EstFinalizado)
        MostraImagem(pEtapa, pEstado);
    if (pEtapa == TTpCtrlPrVn_PedidoCancelado && pEstado == EstFinalizado) {
        s.Data->show();
        s.Nome->show();
        s.SitPed->show();
    }
    s.Painel->setToolTip(pObs);
    s.Data->setText(pDataHora.toString(pEstado == EstErro ? QStringLiteral("dd/MM/yyyy\rhh:mm:ss")
                                                          : QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    s.SitPed->setText(pSituacao);
}

void TFrm_ProcessoVendaPedido::LimpaEtapas()
{
    for (TSlot &s : FSlots) {
        s.Imagem->clear();
        s.Data->clear();
        s.Nome->clear();
        s.SitPed->clear();
        s.Painel->setToolTip({});
    }
}

int TFrm_ProcessoVendaPedido::EtapaDe(QObject *pObjeto) const
{
    for (const TSlot &s : FSlots)
        if (pObjeto == s.Painel || (pObjeto && pObjeto->parent() == s.Painel)) {
            const QVariant etapa = s.Painel->property("etapa");
            return s.Painel->isVisible() && etapa.isValid() ? etapa.toInt() : -1;
        }
    return -1;
}

bool TFrm_ProcessoVendaPedido::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::MouseButtonRelease || pEvento->type() == QEvent::MouseButtonDblClick) {
        const int etapa = EtapaDe(pObjeto);
        if (etapa >= 0) {
            const auto tipo = TTipoControleProcessoVenda(etapa);
            // Of the slot panels themselves only the first one takes double clicks.
            const bool painelSemDuplo =
                pObjeto != FSlots[0].Painel && pObjeto->objectName().startsWith(QStringLiteral("Pn_Processo"));
            if (pEvento->type() == QEvent::MouseButtonDblClick) {
                if (ProcessoVendaExecute && !painelSemDuplo)
                    ProcessoVendaExecute(tipo, FDicPermiteOper.value(tipo, false));
            } else if (ProcessoVendaLocaliza) {
                ProcessoVendaLocaliza(tipo);
            }
            return true;
        }
    }
    return QFrame::eventFilter(pObjeto, pEvento);
}
