#include "ui/grids/GridDinamico.h"

#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Form.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

namespace {

const QString kSemMaisRegistros = QStringLiteral("Nenhum registro adicional encontrado!");

void aoClicar(QWidget *pAlvo, const T_GridLayoutDinamico::TNotifyEvent &pOnClick)
{
    if (!pOnClick)
        return;
    // A click is a release over the widget that was pressed.
    class Clique : public QObject {
    public:
        Clique(QWidget *w, T_GridLayoutDinamico::TNotifyEvent f) : QObject(w), FEvento(std::move(f)) {}
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonRelease
                && static_cast<QWidget *>(o)->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint()))
                FEvento(o);
            return false;
        }
        T_GridLayoutDinamico::TNotifyEvent FEvento;
    };
    pAlvo->installEventFilter(new Clique(pAlvo, pOnClick));
}

QColor corFundo()
{
    return nx::widgets::toQColor(CoresSistemaAtual.CorFundo);
}

bool ehForm(QObject *pDono)
{
    auto *w = qobject_cast<QWidget *>(pDono);
    return w && (qobject_cast<nx::widgets::Form *>(w) || w->isWindow());
}

} // namespace

// ---------------------------------------------------------------- layouts

nx::widgets::Panel *T_GridLayoutDinamico::CriarPainel(QWidget *pParent, const QString &pName, int pTop, int pLeft,
                                                      int pWidth, int pHeight, TAlign pAlign, TNotifyEvent pOnClick)
{
    auto *p = new nx::widgets::Panel(pParent);
    p->setObjectName(pName);
    p->setColor(corFundo());
    p->setProperty("Tag", pParent ? pParent->property("Tag") : QVariant());
    if (pAlign == alTop && pParent)
        p->setGeometry(0, pTop, pParent->width(), pHeight);
    else if (pAlign == alLeft && pParent)
        p->setGeometry(pLeft, 0, pWidth, pParent->height());
    else
        p->setGeometry(pLeft, pTop, pWidth, pHeight);
    p->show();
    aoClicar(p, pOnClick);
    return p;
}

QLabel *T_GridLayoutDinamico::CriarLabel(nx::widgets::Panel *pPanel, const QString &pName, int pTop, int pLeft,
                                         int pWidth, int pHeight, TNotifyEvent pOnClick, const QFont *pFont)
{
    auto *l = new QLabel(pPanel);
    l->setObjectName(pName);
    l->setProperty("Tag", pPanel ? pPanel->property("Tag") : QVariant());
    l->setGeometry(pLeft, pTop, pWidth, pHeight);
    if (pFont) {
        l->setFont(*pFont);
    } else {
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(16);
        l->setFont(f);
    }
    l->show();
    aoClicar(l, pOnClick);
    return l;
}

void T_GridLayoutDinamico::SetTexto(const QString &pName, const QString &pText, int pTag)
{
    auto *dono = qobject_cast<QWidget *>(parent());
    QWidget *w = dono ? dono->findChild<QWidget *>(pName) : nullptr;
    if (!w)
        return;
    if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(pText);
    else
        w->setProperty("text", pText);
    w->setProperty("Tag", pTag);
}

// ---------------------------------------------------------------- common part

TGridPaineisBase::TGridPaineisBase(QObject *AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    if (!ehForm(AOwner))
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Owner tem que ser o form"));
}

TGridPaineisBase::~TGridPaineisBase() = default;

QList<QWidget *> TGridPaineisBase::ObjectList() const
{
    QList<QWidget *> r;
    for (const QPointer<QWidget> &p : FObjectList)
        if (p)
            r << p.data();
    return r;
}

QString TGridPaineisBase::GetCompName(int pTag, const QString &pCompName) const
{
    return (FMainParent ? FMainParent->objectName() : QString()) + QStringLiteral("_panel") + QString::number(pTag)
        + pCompName;
}

QString TGridPaineisBase::nomePainel(int pNumero) const
{
    return (FMainParent ? FMainParent->objectName() : QString()) + QStringLiteral("_panel") + QString::number(pNumero);
}

QWidget *TGridPaineisBase::painel(int pNumero) const
{
    QWidget *c = conteudo();
    return c ? c->findChild<QWidget *>(nomePainel(pNumero), Qt::FindDirectChildrenOnly) : nullptr;
}

QScrollArea *TGridPaineisBase::rolagem() const
{
    return qobject_cast<QScrollArea *>(FMainParent.data());
}

QWidget *TGridPaineisBase::conteudo() const
{
    QScrollArea *s = rolagem();
    if (!s)
        return FMainParent;
    if (!s->widget()) {
        s->setWidgetResizable(false);
        s->setWidget(new QWidget);
    }
    return s->widget();
}

int TGridPaineisBase::larguraParent() const
{
    if (QScrollArea *s = rolagem())
        return s->viewport()->width();
    return FMainParent ? FMainParent->width() : 0;
}

void TGridPaineisBase::ajustarLargura()
{
    if (FPanelWidth == 0 || !FMainParent)
        return;
    const int n = larguraParent() / FPanelWidth;
    // Not even one panel fits: the panel keeps its width.
    if (n == 0)
        return;
    FPanelWidth = (larguraParent() - n * FPanelWidth - 60) / n + FPanelWidth;
}

void TGridPaineisBase::avancarPosicao(bool pLinhaUnica)
{
    const int largura = FPanelWidth == 0 ? 200 : FPanelWidth;
    const int altura = FPanelHeight == 0 ? 200 : FPanelHeight;
    switch (FPanelAlign) {
    case alNone:
        if (pLinhaUnica || larguraParent() >= FLeftPanel + 2 * largura) {
            FLeftPanel += largura;
        } else {
            FTopPanel += altura + 1;
            FLeftPanel = 0;
        }
        break;
    case alTop: FTopPanel += altura + 1; break;
    case alLeft: FLeftPanel += largura; break;
    default: throw TExceptionRecursoNaoDisponivel(QStringLiteral("Tipo de alinhamento não implementado!"));
    }
}

nx::widgets::Panel *TGridPaineisBase::novoPainel(int pNumero, bool pLinhaUnica)
{
    if (FPanelAlign != alNone && FPanelAlign != alTop && FPanelAlign != alLeft)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Tipo de alinhamento não implementado!"));
    auto *p = new nx::widgets::Panel(conteudo());
    p->setObjectName(nomePainel(pNumero));
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->hide();
    p->setGeometry(FLeftPanel, FTopPanel, FPanelWidth, FPanelHeight);
    avancarPosicao(pLinhaUnica);
    FObjectList.append(p);
    ++FContador;
    return p;
}

void TGridPaineisBase::criarPaginacao(QObject *pDono)
{
    if (!FPanelPaginacao) {
        auto *p = new nx::widgets::Panel(conteudo());
        p->setObjectName((FMainParent ? FMainParent->objectName() : QString()) + QStringLiteral("_panelPag"));
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Raised);
        p->hide();
        FPanelPaginacao = p;
        // The grid object or the form owns it: it goes with its owner.
        QObject::connect(pDono, &QObject::destroyed, p, [p] { delete p; });
    }
    if (!FButtonPaginacao) {
        auto *b = new QPushButton(QStringLiteral("+"), FPanelPaginacao);
        b->setProperty("Tag", -1);
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(24);
        f.setBold(true);
        b->setFont(f);
        FButtonPaginacao = b;
    }
}

void TGridPaineisBase::arrumar()
{
    QWidget *c = conteudo();
    if (!c)
        return;
    QList<QWidget *> visiveis;
    for (int i = 0; i < FContador; ++i)
        if (QWidget *p = painel(i); p && !p->isHidden())
            visiveis << p;
    const int largura = larguraParent();
    if (FPanelAlign == alTop) {
        int y = 0;
        for (QWidget *p : visiveis) {
            p->setGeometry(0, y, largura, p->height());
            y += p->height() + 1;
        }
        if (FPanelPaginacao && !FPanelPaginacao->isHidden())
            FPanelPaginacao->setGeometry(0, y, largura, FPanelHeight);
    } else if (FPanelAlign == alLeft) {
        for (QWidget *p : std::as_const(FObjectList))
            if (p)
                p->resize(p->width(), qMax(FPanelHeight, 1));
    }
    if (FButtonPaginacao && FPanelPaginacao)
        FButtonPaginacao->setGeometry(FPanelPaginacao->rect().adjusted(3, 3, -3, -3));
    if (rolagem()) {
        QRect todos;
        for (QWidget *p : c->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!p->isHidden())
                todos |= p->geometry();
        c->resize(qMax(largura, todos.right() + 1), qMax(1, todos.bottom() + 1));
    }
}

void TGridPaineisBase::liberarPaineis()
{
    FContador = 0;
    for (qsizetype i = FObjectList.size() - 1; i >= 0; --i)
        delete FObjectList.at(i).data();
    FObjectList.clear();
}

// ---------------------------------------------------------------- over a dataset

TGridDinamicoDataSet::TGridDinamicoDataSet(QObject *AOwner, TAbsDataBase *pBase) : TGridPaineisBase(AOwner, pBase)
{
    FPaginacao = true;
}

TGridDinamicoDataSet::~TGridDinamicoDataSet()
{
    Limpar();
    liberarPaineis();
}

nx::db::Field *TGridDinamicoDataSet::Campo(const QString &pFieldName)
{
    nx::db::DataSet *d = FDataSource ? FDataSource->DataSet() : nullptr;
    return d ? d->FieldByName(pFieldName) : nullptr;
}

void TGridDinamicoDataSet::Consultar(TTipoConsulta pTipoConsulta)
{
    FCarregado = true;
    if (FPaginacao && !FPanelPaginacao) {
        criarPaginacao(this);
        QObject::connect(FButtonPaginacao, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] {
                             if (double(FRange) / 2 * (FPanelHeight + 1) + FTopPanel > 31000)
                                 throw TExceptionValidacao(
                                     QStringLiteral("Limite de consulta atingido! Utilize os filtros"));
                             Consultar(TpCns_Adicionar);
                         }));
    }
    ajustarLargura();
    QScrollBar *barra = rolagem() ? rolagem()->verticalScrollBar() : nullptr;
    const int posicao = pTipoConsulta == TpCns_Adicionar && barra ? barra->value() : 0;
    if (barra)
        barra->setValue(0);
    nx::db::DataSet *d = FDataSource ? FDataSource->DataSet() : nullptr;
    auto terminar = [&] {
        arrumar();
        QApplication::processEvents();
        if (barra)
            barra->setValue(posicao);
    };
    if (!d) {
        terminar();
        return;
    }
    if (pTipoConsulta == TpCns_Limpar) {
        FRangeCount = 0;
        d->Last();
        d->First();
    }
    const int k = FRangeCount;
    const int primeiro = FPaginacao ? k * FRange + 1 : 1;
    const int ultimoDaPagina = FPaginacao ? (k + 1) * FRange : d->RecordCount();
    if (FPaginacao && k > 0 && d->RecordCount() <= k * FRange) {
        TPF_Mensagem::Aviso(kSemMaisRegistros);
        terminar();
        return;
    }
    int ultimoMostrado = 0;
    for (int r = primeiro; r <= ultimoDaPagina && r <= d->RecordCount(); ++r) {
        d->setRecNo(r);
        if (FPanelPorRecNo) {
            bool selecionado = true;
            try {
                if (nx::db::Field *f = d->FindField(QStringLiteral("SELECIONADO")))
                    selecionado = f->AsBoolean();
            } catch (const std::exception &) {
                selecionado = true;
            }
            if (!selecionado) {
                FContador = qMax(FContador, r);
                continue;
            }
        }
        QWidget *p = nullptr;
        if (r > FContador) {
            const int numero = FPanelPorRecNo ? r : FContador;
            p = novoPainel(numero);
            if (FPanelPorRecNo)
                FContador = r;
            if (IncrementoObjeto)
                IncrementoObjeto(p, d);
        } else {
            p = painel(FPanelPorRecNo ? r : r - 1);
        }
        if (p && IncrementoDados)
            IncrementoDados(p, d, FTagField);
        ultimoMostrado = r;
    }
    if (FPaginacao && FPanelPaginacao) {
        const QWidget *lugar = painel(ultimoMostrado);
        FPanelPaginacao->setGeometry(lugar ? lugar->x() : FLeftPanel, lugar ? lugar->y() : FTopPanel, FPanelWidth,
                                     FPanelHeight);
        FPanelPaginacao->show();
    }
    for (int i = 0; i <= FContador; ++i)
        if (QWidget *p = painel(i))
            p->setVisible(FPanelPorRecNo ? i <= ultimoMostrado : i < ultimoMostrado);
    ++FRangeCount;
    terminar();
}

void TGridDinamicoDataSet::Limpar()
{
    if (FMainParent)
        FMainParent->hide();
    FRangeCount = 0;
    FTopPanel = 0;
    FLeftPanel = 0;
    liberarPaineis();
    if (FMainParent)
        FMainParent->show();
}

// ---------------------------------------------------------------- over its own SQL

TGridManualDinamico::TGridManualDinamico(QObject *AOwner, TAbsDataBase *pBase)
    : TGridPaineisBase(AOwner, pBase), FQuery(Transaction()->GetNewAbsQuery())
{
}

TGridManualDinamico::~TGridManualDinamico()
{
    if (FMainParent)
        Limpar();
    liberarPaineis();
    delete FPanelPaginacao.data();
}

void TGridManualDinamico::Instanciar()
{
    criarPaginacao(parent());
    if (FButtonPaginacao && !FButtonPaginacao->property("ligado").toBool()) {
        FButtonPaginacao->setProperty("ligado", true);
        QObject::connect(FButtonPaginacao, &QPushButton::clicked, this,
                         TExcecaoAplicacao::Protegido(this, [this] { Consultar(TpCns_Adicionar); }));
    }
    FPanelWidthOriginal = FPanelWidth;
}

QString TGridManualDinamico::TextoPagina(const QString &pSQL, bool pPaginacao, int pRange, int pRangeCount)
{
    const qsizetype first = pSQL.indexOf(QLatin1String("first"), 0, Qt::CaseInsensitive) + 1;
    if (!pPaginacao || (first >= 2 && first <= 19))
        return pSQL;
    static const QRegularExpression select(QStringLiteral("select"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = select.match(pSQL);
    if (!m.hasMatch())
        return pSQL;
    QString r = pSQL;
    r.replace(m.capturedStart(), m.capturedLength(),
              QStringLiteral("select first %1 skip %2").arg(pRange).arg(qint64(pRange) * pRangeCount));
    return r;
}

void TGridManualDinamico::Consultar(TTipoConsulta pTipo)
{
    if (pTipo == TpCns_Limpar)
        Limpar();
    if (FPanelWidth == FPanelWidthOriginal)
        ajustarLargura();
    QScrollBar *barra = rolagem() ? rolagem()->verticalScrollBar() : nullptr;
    if (barra)
        barra->setValue(0);
    TAbsTransaction *tr = Transaction();
    try {
        if (!tr->Active())
            tr->StartTransaction();
        FQuery->Close();
        FQuery->SQL().setText(TextoPagina(FSQLText, FPaginacao, FRange, FRangeCount));
        FQuery->Open();
        FQuery->Last();
        FQuery->First();
        if (FPaginacao && FQuery->IsEmpty() && FRangeCount > 0) {
            TPF_Mensagem::Aviso(kSemMaisRegistros);
        } else {
            int n = FRange * FRangeCount;
            for (; !FQuery->Eof(); FQuery->Next()) {
                QWidget *p = nullptr;
                if (n < FContador && FAtualizacao == TpAt_Atualizar) {
                    p = painel(n);
                    avancarPosicao(FLinhaUnica);
                } else {
                    p = novoPainel(FContador, FLinhaUnica);
                    new T_GridLayoutDinamicoPropriedades(p);
                    if (IncrementoObjeto)
                        IncrementoObjeto(this, p, FQuery.get());
                }
                if (p && IncrementoDados)
                    IncrementoDados(this, p, FQuery.get(), FTagField);
                ++n;
            }
            if (FPanelPaginacao) {
                FPanelPaginacao->setGeometry(FLeftPanel, FTopPanel, FPanelWidth, FPanelHeight);
                FPanelPaginacao->setVisible(FPaginacao);
            }
            ++FRangeCount;
            for (int i = 0; i < FContador; ++i)
                if (QWidget *p = painel(i))
                    p->setVisible(i < n);
        }
        arrumar();
        if (barra)
            barra->setValue(FRangeCount > 1 ? barra->maximum() : 0);
    } catch (...) {
        if (tr->Active())
            tr->Rollback();
        throw;
    }
}

void TGridManualDinamico::Limpar()
{
    const bool criar = FAtualizacao == TpAt_Criar;
    if (criar && FMainParent) {
        FMainParent->hide();
        if (FPanelPaginacao)
            FPanelPaginacao->hide();
    }
    FTopPanel = 0;
    FLeftPanel = 0;
    FRangeCount = 0;
    if (criar)
        Excluir();
    if (FMainParent && FMainParent->isHidden())
        FMainParent->show();
}

void TGridManualDinamico::Excluir()
{
    liberarPaineis();
}

void TGridManualDinamico::SetAtualizacao(TTipoAtualizacao pTipo)
{
    Limpar();
    Excluir();
    FAtualizacao = pTipo;
}

bool TGridManualDinamico::EmptyDataSet() const
{
    return RecordCount() == 0;
}

int TGridManualDinamico::RecordCount() const
{
    int n = 0;
    for (int i = 0; i < FContador; ++i)
        if (QWidget *p = painel(i); p && !p->isHidden())
            ++n;
    return n;
}

T_GridLayoutDinamicoPropriedades *TGridManualDinamico::propriedades(QWidget *pSender) const
{
    for (QWidget *w = pSender; w; w = w->parentWidget()) {
        const auto lista = w->findChildren<T_GridLayoutDinamicoPropriedades *>(QString(), Qt::FindDirectChildrenOnly);
        if (!lista.isEmpty())
            return lista.last();
    }
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Dados não encontrado!"));
}

QVariant TGridManualDinamico::getDados(QWidget *pSender, const QString &pChave) const
{
    return propriedades(pSender)->getDados(pChave);
}

void TGridManualDinamico::SetDados(QWidget *pSender, const QString &pChave, const QVariant &pValor)
{
    propriedades(pSender)->SetDados(pChave, pValor);
}
