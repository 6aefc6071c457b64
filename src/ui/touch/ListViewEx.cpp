#include "ui/touch/ListViewEx.h"

#include "ui/touch/FMXViews.h"

#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>

TListViewEx::TListViewEx(QWidget *pParent) : QWidget(pParent), FConteudo(new QWidget(this))
{
    FConteudo->setObjectName(QStringLiteral("Content"));
    setAutoFillBackground(true);
}

TListViewEx::~TListViewEx() = default;

void TListViewEx::SetAdapter(TListAdapter *pAdapter)
{
    if (FAdapter == pAdapter)
        return;
    if (FAdapter) {
        disconnect(FAdapter, nullptr, this, nullptr);
        FAdapter->FListView = nullptr;
    }
    ReleaseCachedViewsBase();
    FAdapter = pAdapter;
    if (FAdapter) {
        FAdapter->FListView = this;
        connect(FAdapter, &TListAdapter::dataChanged, this, [this] { NotifyDataChanged(); });
        connect(FAdapter, &TListAdapter::repaintRequested, this, qOverload<>(&QWidget::update));
    }
    NotifyDataChanged();
}

void TListViewEx::SetBackgroundColor(TAlphaColor c)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, CorArgb(c));
    setPalette(p);
}

QWidget *TListViewEx::ItemView(int pIndex) const
{
    const auto it = FVisiveis.find(pIndex);
    return it == FVisiveis.end() ? nullptr : it->second;
}

void TListViewEx::ReleaseCachedViewsBase()
{
    for (auto &[i, v] : FVisiveis)
        delete v;
    FVisiveis.clear();
    for (auto &v : FReciclados)
        delete v.data();
    FReciclados.clear();
    FPrimeiro = FUltimo = -1;
}

void TListViewEx::NotifyDataChanged()
{
    FContagem = FAdapter ? std::max(0, FAdapter->Count()) : 0;
    FAlturas.assign(size_t(FContagem), -1);
    // Every view goes back to the pool and is bound again.
    for (auto &[i, v] : FVisiveis) {
        v->hide();
        FReciclados.emplace_back(v);
    }
    FVisiveis.clear();
    FDeslocamento = std::clamp(FDeslocamento, 0, std::max(0, AlturaTotal() - height()));
    Realign();
}

int TListViewEx::AlturaLinha(int i) const
{
    const int h = FAlturas[size_t(i)];
    return h >= 0 ? h : int(FAdapter ? FAdapter->ItemDefaultHeight() : 44);
}

int TListViewEx::Topo(int i) const
{
    int y = 0;
    for (int k = 0; k < i; ++k)
        y += AlturaLinha(k);
    return y;
}

int TListViewEx::AlturaTotal() const
{
    return FContagem > 0 ? Topo(FContagem) : 0;
}

void TListViewEx::ScrollTo(int pDeslocamento)
{
    FDeslocamento = std::clamp(pDeslocamento, 0, std::max(0, AlturaTotal() - height()));
    Realign();
}

void TListViewEx::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FConteudo->setGeometry(rect());
    Realign();
}

void TListViewEx::wheelEvent(QWheelEvent *event)
{
    const int antes = FDeslocamento;
    ScrollTo(FDeslocamento - event->angleDelta().y() / 2);
    event->accept();
    if (FDeslocamento != antes)
        AfterWheel(event);
}

void TListViewEx::Realign()
{
    if (FAlinhando || !FAdapter)
        return;
    FAlinhando = true;
    int primeiro = -1, ultimo = -1;
    int y = 0;
    for (int i = 0; i < FContagem; ++i) {
        const int h = AlturaLinha(i);
        if (y + h > FDeslocamento && y < FDeslocamento + height()) {
            if (primeiro < 0)
                primeiro = i;
            ultimo = i;
        }
        y += h;
    }
    // Views of rows that left the screen go back to the pool.
    for (auto it = FVisiveis.begin(); it != FVisiveis.end();) {
        if (it->first < primeiro || it->first > ultimo) {
            it->second->hide();
            FReciclados.emplace_back(it->second);
            it = FVisiveis.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = primeiro; i >= 0 && i <= ultimo; ++i) {
        QWidget *atual = ItemView(i);
        QWidget *reuso = atual;
        while (!reuso && !FReciclados.empty()) {
            reuso = FReciclados.back().data();
            FReciclados.pop_back();
        }
        QWidget *v = FAdapter->GetView(i, reuso, FConteudo);
        if (reuso && v != reuso)
            delete reuso;
        FVisiveis[i] = v;
        v->setParent(FConteudo);
        FAlturas[size_t(i)] = v->height() > 0 ? v->height() : int(FAdapter->ItemDefaultHeight());
    }
    y = Topo(std::max(primeiro, 0));
    for (int i = primeiro; i >= 0 && i <= ultimo; ++i) {
        QWidget *v = FVisiveis[i];
        v->setGeometry(0, y - FDeslocamento, width(), FAlturas[size_t(i)]);
        v->show();
        y += FAlturas[size_t(i)];
    }
    FPrimeiro = primeiro;
    FUltimo = ultimo;
    FAlinhando = false;
    AfterRealign();
}
