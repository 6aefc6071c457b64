#include "ui/touch/AdapterListViewExDataSet.h"

#include "common/Exceptions.h"
#include "data/AbsMemDataSet.h"
#include "platform/db/DataSource.h"
#include "ui/PFInterfaceQueryDataSet.h"
#include "ui/touch/FMXViews.h"
#include "ui/touch/PF_InterfaceFMX.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

using nx::db::DataSet;
using nx::db::Field;

namespace {

const QString kBarra = QStringLiteral("PF_ListViewSelectionBar");

bool TipoNumerico(const Field *f)
{
    switch (f->DataType()) {
    case nx::db::ftInteger:
    case nx::db::ftFloat:
    case nx::db::ftCurrency:
    case nx::db::ftBCD:
    case nx::db::ftLargeint: return true;
    default: return false;
    }
}

TFMXView *Barra(QWidget *linha)
{
    if (auto *b = linha->findChild<TFMXView *>(kBarra, Qt::FindDirectChildrenOnly))
        return b;
    auto *b = new TFMXView(linha);
    b->setObjectName(kBarra);
    b->SetHitTest(false);
    return b;
}

QWidget *ProcurarPorNome(QWidget *raiz, const QString &nome)
{
    if (raiz->objectName().compare(nome, Qt::CaseInsensitive) == 0)
        return raiz;
    for (QWidget *f : raiz->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (QWidget *w = ProcurarPorNome(f, nome))
            return w;
    return nullptr;
}

TFrameBindingTargetKind TipoDoAlvo(QWidget *w)
{
    if (qobject_cast<TFMXTextView *>(w))
        return fbtkTextView;
    if (qobject_cast<QLabel *>(w))
        return fbtkLabel;
    if (qobject_cast<QLineEdit *>(w))
        return fbtkCustomEdit;
    if (qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w))
        return fbtkMemo;
    return fbtkUnknown;
}

} // namespace

// ---- frame binding cache

TFrameBindingCache *TFrameBindingCache::Of(QWidget *pFrame)
{
    const QString nome = QStringLiteral("PF_ListViewBindingCache");
    if (auto *c = pFrame->findChild<TFrameBindingCache *>(nome, Qt::FindDirectChildrenOnly))
        return c;
    auto *c = new TFrameBindingCache(pFrame);
    c->setObjectName(nome);
    return c;
}

QString TFrameBindingCache::BuildBindingKey(const QStringList &ANames)
{
    QString chave = QString::number(ANames.size()) + u'|';
    for (const QString &n : ANames)
        chave += QString::number(n.size()) + u':' + n + u'|';
    return chave;
}

void TFrameBindingCache::Configure(const QString &ABindingKey, int ACount)
{
    if (ABindingKey == FBindingKey && ACount == int(FComponents.size()))
        return;
    FBindingKey = ABindingKey;
    FComponents.assign(size_t(ACount), nullptr);
    FKinds.assign(size_t(ACount), fbtkUnknown);
    FResolved.assign(size_t(ACount), false);
}

QWidget *TFrameBindingCache::ComponentAt(int AIndex) const
{
    return FComponents.at(size_t(AIndex)).data();
}

TFrameBindingTargetKind TFrameBindingCache::KindAt(int AIndex) const
{
    return FKinds.at(size_t(AIndex));
}

bool TFrameBindingCache::IsResolved(int AIndex) const
{
    // A target that went away is resolved again.
    return FResolved.at(size_t(AIndex)) && (FComponents[size_t(AIndex)] || FKinds[size_t(AIndex)] == fbtkUnknown);
}

void TFrameBindingCache::SetTarget(int AIndex, QWidget *AComponent)
{
    FComponents.at(size_t(AIndex)) = AComponent;
    FKinds[size_t(AIndex)] = AComponent ? TipoDoAlvo(AComponent) : fbtkUnknown;
    FResolved[size_t(AIndex)] = true;
}

void TFrameBindingCache::SetComponentText(QWidget *AComponent, TFrameBindingTargetKind AKind, const QString &AText)
{
    if (!AComponent)
        return;
    switch (AKind) {
    case fbtkTextView:
        if (auto *t = static_cast<TFMXTextView *>(AComponent); t->Text() != AText)
            t->SetText(AText);
        break;
    case fbtkLabel:
        if (auto *l = static_cast<QLabel *>(AComponent); l->text() != AText)
            l->setText(AText);
        break;
    case fbtkCustomEdit:
        if (auto *e = static_cast<QLineEdit *>(AComponent); e->text() != AText)
            e->setText(AText);
        break;
    case fbtkMemo:
        if (auto *m = qobject_cast<QPlainTextEdit *>(AComponent)) {
            if (m->toPlainText() != AText)
                m->setPlainText(AText);
        } else if (auto *t = qobject_cast<QTextEdit *>(AComponent); t && t->toPlainText() != AText) {
            t->setPlainText(AText);
        }
        break;
    case fbtkUnknown: break;
    }
}

// ---- adapter

TAdapterListViewExDataSet::TAdapterListViewExDataSet(nx::db::DataSource *ADataSource, TFrameClass AFrameClass,
                                                     QStringList AFieldNames, QStringList AComponentNames,
                                                     qreal AItemHeight, QObject *pOwner)
    : TListAdapter(pOwner), FComponentNames(std::move(AComponentNames)), FFieldNames(std::move(AFieldNames)),
      FFrameClass(std::move(AFrameClass)), FItemHeight(AItemHeight)
{
    if (!FFrameClass)
        throw nx::Exception(QStringLiteral("Classe do frame nao informada para o adapter."));
    FComponentCacheKey = TFrameBindingCache::BuildBindingKey(FComponentNames);
    SetDataSource(ADataSource);
}

TAdapterListViewExDataSet::TAdapterListViewExDataSet(DataSet *ADataSet, TFrameClass AFrameClass,
                                                     QStringList AFieldNames, QStringList AComponentNames,
                                                     qreal AItemHeight, QObject *pOwner)
    : TAdapterListViewExDataSet(static_cast<nx::db::DataSource *>(nullptr), std::move(AFrameClass), std::move(AFieldNames), std::move(AComponentNames),
                                AItemHeight, pOwner)
{
    SetDataSet(ADataSet);
}

TAdapterListViewExDataSet::~TAdapterListViewExDataSet()
{
    if (FDataSource)
        disconnect(FDataSource, nullptr, this, nullptr);
}

DataSet *TAdapterListViewExDataSet::Dados() const
{
    return FDataSource ? FDataSource->DataSet() : nullptr;
}

bool TAdapterListViewExDataSet::EhConsulta() const
{
    return qobject_cast<TPFInterfaceQueryDataSet *>(Dados()) != nullptr;
}

bool TAdapterListViewExDataSet::Editando() const
{
    const DataSet *d = Dados();
    return d && (d->State() == nx::db::dsEdit || d->State() == nx::db::dsInsert);
}

void TAdapterListViewExDataSet::SetDataSet(DataSet *ADataSet)
{
    if (!FOwnedDataSource)
        FOwnedDataSource = new nx::db::DataSource(this);
    FOwnedDataSource->setDataSet(ADataSet);
    SetDataSource(FOwnedDataSource);
}

void TAdapterListViewExDataSet::SetDataSource(nx::db::DataSource *ADataSource)
{
    if (FDataSource)
        disconnect(FDataSource, nullptr, this, nullptr);
    if (FOwnedDataSource && FOwnedDataSource != ADataSource) {
        delete FOwnedDataSource;
        FOwnedDataSource = nullptr;
    }
    FDataSource = ADataSource;
    if (FDataSource) {
        connect(FDataSource, &nx::db::DataSource::stateChanged, this, [this] {
            const bool ativo = Dados() && Dados()->Active();
            if (ativo != FAtivo)
                AoAtivar();
            else if (FDataChangedPending && !Editando() && FDataPauseCount == 0)
                AoMudarDados(); // the change held back while editing
        });
        for (auto sinal : {&nx::db::DataSource::dataSetChanged, &nx::db::DataSource::layoutChanged})
            connect(FDataSource, sinal, this, [this] { AoMudarDados(); });
        connect(FDataSource, &nx::db::DataSource::recordChanged, this, [this] { AoMudarDados(); });
        connect(FDataSource, &nx::db::DataSource::rowsInserted, this, [this] { AoMudarDados(); });
        connect(FDataSource, &nx::db::DataSource::rowsRemoved, this, [this] { AoMudarDados(); });
    }
    FAtivo = Dados() && Dados()->Active();
    ModoAutomatico();
    DescartarTudo();
    FSelectedIndex = -1;
    AvisarMudanca();
}

void TAdapterListViewExDataSet::ModoAutomatico()
{
    if (!FCacheModeExplicit)
        FDataCacheMode = EhConsulta() ? dcmLazyRows : dcmNone;
}

void TAdapterListViewExDataSet::DescartarLinhas()
{
    FRows.clear();
    FLoadedCount = 0;
    FEndReached = false;
    FLoadingPage = false;
    FCountCacheValid = false;
    FCountCache = 0;
    FSelectedIndex = -1;
    FDataChangedPending = false;
}

void TAdapterListViewExDataSet::DescartarTudo()
{
    DescartarLinhas();
    FFieldsCacheValid = false;
}

void TAdapterListViewExDataSet::AvisarMudanca()
{
    if (FDataPauseCount > 0 || Editando()) {
        FDataChangedPending = true;
        return;
    }
    FDataChangedPending = false;
    NotifyDataChanged();
}

void TAdapterListViewExDataSet::EndDataPause(bool ARefresh)
{
    FDataPauseCount = std::max(0, FDataPauseCount - 1);
    if (FDataPauseCount == 0 && FDataChangedPending) {
        FDataChangedPending = false;
        if (ARefresh)
            AvisarMudanca();
    }
}

void TAdapterListViewExDataSet::AoAtivar()
{
    if (FInternalDataSetNavigationCount > 0)
        return;
    FAtivo = Dados() && Dados()->Active();
    ModoAutomatico();
    DescartarTudo();
    AvisarMudanca();
}

void TAdapterListViewExDataSet::AoMudarDados()
{
    if (FInternalDataSetNavigationCount > 0)
        return;
    // A pending edit is shown after it is posted.
    if (Editando()) {
        FDataChangedPending = true;
        return;
    }
    // A query's rows stay as they were read.
    if (EhConsulta() && FDataCacheMode != dcmNone)
        return;
    DescartarLinhas();
    AvisarMudanca();
}

void TAdapterListViewExDataSet::SetDataCacheMode(TListViewExDataCacheMode AMode)
{
    FCacheModeExplicit = true;
    if (AMode == FDataCacheMode)
        return;
    FDataCacheMode = AMode;
    DescartarLinhas();
    AvisarMudanca();
}

void TAdapterListViewExDataSet::SetPageSize(int ASize)
{
    ASize = std::max(1, ASize);
    if (ASize == FPageSize)
        return;
    FPageSize = ASize;
    DescartarLinhas();
    AvisarMudanca();
}

void TAdapterListViewExDataSet::Clear()
{
    FSelectedIndex = -1;
    DescartarTudo();
}

// ---- position

TAdapterListViewExDataSet::TPosicao TAdapterListViewExDataSet::Salvar()
{
    ++FInternalDataSetNavigationCount;
    TPosicao p;
    DataSet *d = Dados();
    try {
        if (d && d->Active() && !d->IsEmpty()) {
            p.WasEof = d->Eof();
            p.RecNo = d->RecNo();
            if (!p.WasEof)
                p.Marca = d->GetBookmark().id;
        }
        if (d)
            d->DisableControls();
    } catch (...) {
        --FInternalDataSetNavigationCount;
        throw;
    }
    return p;
}

void TAdapterListViewExDataSet::Restaurar(const TPosicao &p, bool pVoltar)
{
    DataSet *d = Dados();
    if (d && d->Active() && pVoltar) {
        try {
            if (!p.WasEof) {
                if (p.Marca && d->BookmarkValid({p.Marca}))
                    d->GotoBookmark({p.Marca});
            } else if (FDataCacheMode == dcmNone) {
                d->Last();
                d->Next();
            } else if (p.RecNo > 0) {
                d->setRecNo(p.RecNo);
                if (!d->Eof())
                    d->Next();
            }
        } catch (const nx::db::EDatabaseError &) {
        }
    }
    if (d)
        d->EnableControls();
    --FInternalDataSetNavigationCount;
}

bool TAdapterListViewExDataSet::IrPara(int i)
{
    DataSet *d = Dados();
    if (!d || !d->Active() || d->IsEmpty() || i < 0)
        return false;
    if (FDataCacheMode != dcmNone && i >= FLoadedCount)
        return false;
    if (FDataCacheMode == dcmNone && FCountCacheValid && FCountCache < i + 1)
        return false;
    try {
        d->setRecNo(i + 1);
        if (d->RecNo() == i + 1 && !d->Eof())
            return true;
    } catch (const nx::db::EDatabaseError &) {
    }
    d->First();
    const int movidas = i < 1 ? 0 : d->MoveBy(i);
    return movidas == i && !d->Eof();
}

// ---- reading

void TAdapterListViewExDataSet::ResolverCampos()
{
    DataSet *d = Dados();
    if (FFieldsCacheValid && FFieldsCacheDataSet == d && FFields.size() == size_t(FFieldNames.size()))
        return;
    FFields.clear();
    for (const QString &n : FFieldNames)
        FFields.push_back(d && !n.trimmed().isEmpty() ? d->FindField(n) : nullptr);
    FFieldsCacheDataSet = d;
    FFieldsCacheValid = true;
}

QString TAdapterListViewExDataSet::TextoDoCampo(int i) const
{
    const Field *f = i >= 0 && i < int(FFields.size()) ? FFields[size_t(i)] : nullptr;
    return !f || f->IsNull() ? QString() : f->DisplayText();
}

bool TAdapterListViewExDataSet::CampoNumerico(int i) const
{
    const Field *f = i >= 0 && i < int(FFields.size()) ? FFields[size_t(i)] : nullptr;
    return f && TipoNumerico(f);
}

QStringList TAdapterListViewExDataSet::LerTextos()
{
    ResolverCampos();
    QStringList r;
    for (int i = 0; i < FFieldNames.size(); ++i)
        r << TextoDoCampo(i);
    return r;
}

bool TAdapterListViewExDataSet::CarregarPagina()
{
    DataSet *d = Dados();
    if (FEndReached || FLoadingPage || !d || !d->Active() || Editando())
        return false;
    FLoadingPage = true;
    const int n = FLoadedCount;
    TPosicao pos = Salvar();
    try {
        bool posicionado = true;
        if (n == 0) {
            d->First();
        } else {
            bool ok = false;
            try {
                d->setRecNo(n + 1);
                ok = !d->Eof() && d->RecNo() == n + 1;
            } catch (const nx::db::EDatabaseError &) {
            }
            if (!ok) {
                d->First();
                posicionado = d->MoveBy(n) == n && !d->Eof();
            }
        }
        if (!posicionado) {
            FEndReached = true;
            FCountCache = n;
            FCountCacheValid = true;
            Restaurar(pos, true);
            FLoadingPage = false;
            return false;
        }
        FRows.reserve(size_t(n + FPageSize));
        for (int lidas = 0; lidas < FPageSize && !d->Eof(); ++lidas) {
            FRows.push_back({LerTextos()});
            ++FLoadedCount;
            d->Next();
        }
        FRows.resize(size_t(FLoadedCount));
        FEndReached = d->Eof();
        FCountCache = FLoadedCount;
        FCountCacheValid = true;
        Restaurar(pos, true);
        FLoadingPage = false;
        return FLoadedCount > n;
    } catch (...) {
        FLoadedCount = n;
        FRows.resize(size_t(n));
        FEndReached = false;
        FCountCache = n;
        FCountCacheValid = n > 0;
        FLoadingPage = false;
        Restaurar(pos, true);
        throw;
    }
}

void TAdapterListViewExDataSet::CarregarTudo()
{
    DataSet *d = Dados();
    if (!d || !d->Active() || Editando())
        return;
    DescartarLinhas();
    FLoadingPage = true;
    TPosicao pos = Salvar();
    try {
        d->First();
        while (!d->Eof()) {
            FRows.push_back({LerTextos()});
            ++FLoadedCount;
            d->Next();
        }
        FEndReached = true;
        FCountCache = FLoadedCount;
        FCountCacheValid = true;
    } catch (...) {
        FRows.clear();
        FLoadedCount = FCountCache = 0;
        FEndReached = FCountCacheValid = FLoadingPage = false;
        Restaurar(pos, true);
        throw;
    }
    Restaurar(pos, true);
    FLoadingPage = false;
}

int TAdapterListViewExDataSet::Count()
{
    if (FCountCacheValid)
        return FCountCache;
    switch (FDataCacheMode) {
    case dcmLazyRows: CarregarPagina(); return FLoadedCount;
    case dcmFull: CarregarTudo(); return FLoadedCount;
    case dcmNone: break;
    }
    DataSet *d = Dados();
    if (!d || !d->Active() || d->IsEmpty()) {
        FCountCache = 0;
    } else if (qobject_cast<TAbsMemDataSet *>(d) || Editando()) {
        FCountCache = d->RecordCount();
    } else {
        TPosicao pos = Salvar();
        d->Last();
        FCountCache = d->RecordCount();
        Restaurar(pos, true);
    }
    FCountCacheValid = true;
    return FCountCache;
}

bool TAdapterListViewExDataSet::NeedsMoreItems(int ALastVisibleIndex)
{
    if (FDataCacheMode != dcmLazyRows || FEndReached || FLoadingPage || FLoadedCount < 1)
        return false;
    const int margem = std::max(1, FPageSize * (100 - FPrefetchPercent) / 100);
    return ALastVisibleIndex >= FLoadedCount - margem;
}

void TAdapterListViewExDataSet::LoadMoreItems()
{
    if (CarregarPagina())
        NotifyDataChanged();
}

bool TAdapterListViewExDataSet::SelectItem(int AIndex)
{
    DataSet *d = Dados();
    if (!d || !d->Active() || d->IsEmpty() || Editando() || AIndex < 0 || AIndex >= Count())
        return false;
    TPosicao pos = Salvar();
    bool ok = false;
    try {
        ok = IrPara(AIndex);
    } catch (...) {
        Restaurar(pos, false);
        throw;
    }
    Restaurar(pos, false);
    return ok;
}

void TAdapterListViewExDataSet::SetSelectedIndex(int AIndex)
{
    FSelectedIndex = AIndex >= 0 && AIndex < Count() ? AIndex : -1;
    NotifyDataChanged();
}

// ---- rows

QWidget *TAdapterListViewExDataSet::FrameDe(QWidget *pLinha) const
{
    for (QWidget *f : pLinha->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (f->inherits(FFrameClass.ClassName.constData()))
            return f;
    return nullptr;
}

QWidget *TAdapterListViewExDataSet::VisibleFrame(int AIndex) const
{
    const TListViewEx *lista = ListView();
    if (!lista || AIndex < lista->FirstVisibleIndex() || AIndex > lista->LastVisibleIndex())
        return nullptr;
    QWidget *linha = lista->ItemView(AIndex);
    return qobject_cast<TFMXViewGroup *>(linha) ? FrameDe(linha) : nullptr;
}

void TAdapterListViewExDataSet::RefreshItem(int AIndex)
{
    if (QWidget *frame = VisibleFrame(AIndex))
        VincularLinha(frame, AIndex);
}

QWidget *TAdapterListViewExDataSet::GetView(int pIndex, QWidget *pConvertView, QWidget *pParent)
{
    auto *linha = qobject_cast<TFMXViewGroup *>(pConvertView);
    if (!linha) {
        linha = new TFMXViewGroup(pParent);
        linha->setFixedHeight(int(ItemDefaultHeight()));
        linha->setFocusPolicy(Qt::NoFocus);
        Barra(linha);
        QWidget *frame = FFrameClass.Create(linha);
        frame->setParent(linha);
        auto *l = new QVBoxLayout(linha);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(frame);
        frame->setFocusPolicy(Qt::NoFocus);
        TPF_InterfaceFMX::SetupInterfacePDV(linha);
    }
    TFMXView *barra = Barra(linha);
    QWidget *frame = FrameDe(linha);
    if (frame) {
        const int h = FItemHeight <= 0 && frame->height() > 0 && frame->minimumHeight() > 0 ? frame->minimumHeight()
                                                                                             : int(ItemDefaultHeight());
        linha->setFixedHeight(h);
        VincularLinha(frame, pIndex);
    }
    const TAlphaColor cor = TPF_InterfaceFMX::GetCor(QStringLiteral("CorTitulo"));
    barra->SetBackgroundColor(cor ? cor : 0xFF3066A9u);
    barra->setGeometry(0, 0, 4, linha->height());
    barra->setVisible(pIndex == FSelectedIndex);
    if (barra->isVisible())
        barra->raise();
    return linha;
}

void TAdapterListViewExDataSet::AplicarTextos(QWidget *pFrame, const QStringList &pValores)
{
    TFrameBindingCache *cache = TFrameBindingCache::Of(pFrame);
    cache->Configure(FComponentCacheKey, int(FComponentNames.size()));
    for (int k = 0; k < FComponentNames.size(); ++k) {
        if (!cache->IsResolved(k)) {
            const QString nome = FComponentNames[k];
            cache->SetTarget(k, nome.trimmed().isEmpty() ? nullptr : ProcurarPorNome(pFrame, nome));
        }
        QWidget *alvo = cache->ComponentAt(k);
        if (alvo && CampoNumerico(k)) {
            if (auto *t = qobject_cast<TFMXTextView *>(alvo); t && t->Gravity() != (Qt::AlignRight | Qt::AlignVCenter))
                t->SetGravity(Qt::AlignRight | Qt::AlignVCenter);
            else if (auto *l = qobject_cast<QLabel *>(alvo); l && !(l->alignment() & Qt::AlignRight))
                l->setAlignment(Qt::AlignRight | (l->alignment() & Qt::AlignVertical_Mask));
        }
        TFrameBindingCache::SetComponentText(alvo, cache->KindAt(k), pValores.value(k));
    }
}

void TAdapterListViewExDataSet::VincularLinha(QWidget *pFrame, int i)
{
    if (!pFrame)
        return;
    DataSet *d = Dados();
    if (!d || !d->Active() || Editando() || i < 0 || i >= Count()) {
        AplicarTextos(pFrame, {});
        return;
    }
    ResolverCampos();
    if (FDataCacheMode != dcmNone) {
        if (i >= FLoadedCount || i >= int(FRows.size())) {
            AplicarTextos(pFrame, {});
            return;
        }
        AplicarTextos(pFrame, FRows[size_t(i)].Values);
        if (OnBindCachedView)
            OnBindCachedView(this, FFieldNames, FRows[size_t(i)].Values, pFrame, i);
        if (OnBindView) {
            TPosicao pos = Salvar();
            if (IrPara(i))
                OnBindView(this, d, pFrame, i);
            Restaurar(pos, true);
        }
        return;
    }
    TPosicao pos = Salvar();
    if (IrPara(i)) {
        const QStringList valores = LerTextos();
        AplicarTextos(pFrame, valores);
        if (OnBindCachedView)
            OnBindCachedView(this, FFieldNames, valores, pFrame, i);
        if (OnBindView)
            OnBindView(this, d, pFrame, i);
    } else {
        AplicarTextos(pFrame, {});
    }
    Restaurar(pos, true);
}
