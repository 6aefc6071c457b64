#pragma once
// The adapter through which a touch list shows the rows of a dataset: one
// frame of a given class per row, with the display texts of named fields
// copied into named text controls of the frame. Rows of a query's dataset
// are read a page at a time (100 rows by default), and the next page when
// the list comes within the prefetch margin of the end of what was read;
// other datasets are read row by row as the list shows them. Every read
// leaves the dataset's current row where it was (SelectItem moves it on
// purpose) and keeps its controls disabled meanwhile. The selected row
// carries a bar at its left.

#include "platform/db/DataSource.h"
#include "ui/touch/ListViewEx.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

// The class of the frame shown in every row: its class name (a row's frame
// is found by it) and how to make one.
struct TFrameClass {
    QByteArray ClassName;
    std::function<QWidget *(QWidget *pParent)> Create;
    explicit operator bool() const { return !ClassName.isEmpty() && Create; }
};

enum TListViewExDataCacheMode { dcmNone, dcmLazyRows, dcmFull };
enum TFrameBindingTargetKind { fbtkUnknown, fbtkTextView, fbtkLabel, fbtkCustomEdit, fbtkMemo };

// The target controls of a row frame, resolved once per binding key. A
// child of the frame named "PF_ListViewBindingCache".
class TFrameBindingCache : public QObject {
    Q_OBJECT
public:
    static TFrameBindingCache *Of(QWidget *pFrame);
    // Count, then "length:name|" per name: 2|5:Lbl_A|9:Lbl_Valor|
    static QString BuildBindingKey(const QStringList &ANames);
    void Configure(const QString &ABindingKey, int ACount);
    QWidget *ComponentAt(int AIndex) const;
    TFrameBindingTargetKind KindAt(int AIndex) const;
    bool IsResolved(int AIndex) const;
    void SetTarget(int AIndex, QWidget *AComponent);
    static void SetComponentText(QWidget *AComponent, TFrameBindingTargetKind AKind, const QString &AText);

private:
    using QObject::QObject;
    QString FBindingKey;
    std::vector<QPointer<QWidget>> FComponents;
    std::vector<TFrameBindingTargetKind> FKinds;
    std::vector<bool> FResolved;
};

class TAdapterListViewExDataSet : public TListAdapter, public INolvexIncrementalListAdapter {
    Q_OBJECT
public:
    struct TCachedRow {
        QStringList Values;
    };
    using TListViewExDataSetBindEvent =
        std::function<void(QObject *Sender, nx::db::DataSet *ADataSet, QWidget *AFrame, int AIndex)>;
    using TListViewExCachedBindEvent = std::function<void(QObject *Sender, const QStringList &AFieldNames,
                                                          const QStringList &AValues, QWidget *AFrame, int AIndex)>;

    // Raises "Classe do frame nao informada para o adapter." without a
    // frame class.
    TAdapterListViewExDataSet(nx::db::DataSource *ADataSource, TFrameClass AFrameClass, QStringList AFieldNames,
                              QStringList AComponentNames, qreal AItemHeight, QObject *pOwner = nullptr);
    TAdapterListViewExDataSet(nx::db::DataSet *ADataSet, TFrameClass AFrameClass, QStringList AFieldNames,
                              QStringList AComponentNames, qreal AItemHeight, QObject *pOwner = nullptr);
    ~TAdapterListViewExDataSet() override;

    int Count() override;
    qreal ItemDefaultHeight() override { return FItemHeight > 0 ? FItemHeight : 44; }
    QWidget *GetView(int pIndex, QWidget *pConvertView, QWidget *pParent) override;
    void Clear() override;

    bool NeedsMoreItems(int ALastVisibleIndex) override;
    void LoadMoreItems() override;

    void BeginDataPause() { ++FDataPauseCount; }
    void EndDataPause(bool ARefresh = true);
    void RefreshItem(int AIndex);
    int SelectedIndex() const { return FSelectedIndex; }
    void SetSelectedIndex(int AIndex);
    // Moves the dataset to the row and leaves it there.
    bool SelectItem(int AIndex);
    // The row's frame while the row is on screen; null otherwise.
    QWidget *VisibleFrame(int AIndex) const;

    void SetDataSet(nx::db::DataSet *ADataSet);
    void SetDataSource(nx::db::DataSource *ADataSource);
    nx::db::DataSource *DataSource() const { return FDataSource; }
    TListViewExDataCacheMode DataCacheMode() const { return FDataCacheMode; }
    void SetDataCacheMode(TListViewExDataCacheMode AMode);
    int PageSize() const { return FPageSize; }
    void SetPageSize(int ASize);
    int PrefetchPercent() const { return FPrefetchPercent; }
    void SetPrefetchPercent(int APercent) { FPrefetchPercent = std::clamp(APercent, 1, 99); }
    bool EndReached() const { return FEndReached; }
    int LoadedCount() const { return FLoadedCount; }

    TListViewExDataSetBindEvent OnBindView;
    TListViewExCachedBindEvent OnBindCachedView;

private:
    struct TPosicao {
        int RecNo = -1;
        bool WasEof = false;
        quint64 Marca = 0; // bookmark id, 0 for none
    };
    nx::db::DataSet *Dados() const;
    bool EhConsulta() const;
    bool Editando() const;
    void ModoAutomatico();
    void DescartarLinhas();
    void DescartarTudo();
    void AvisarMudanca();
    TPosicao Salvar();
    void Restaurar(const TPosicao &p, bool pVoltar);
    bool IrPara(int i);
    bool CarregarPagina();
    void CarregarTudo();
    QStringList LerTextos();
    void ResolverCampos();
    QString TextoDoCampo(int i) const;
    bool CampoNumerico(int i) const;
    QWidget *FrameDe(QWidget *pLinha) const;
    void VincularLinha(QWidget *pFrame, int i);
    void AplicarTextos(QWidget *pFrame, const QStringList &pValores);
    void AoMudarDados();
    void AoAtivar();

    bool FCacheModeExplicit = false;
    QString FComponentCacheKey;
    QStringList FComponentNames;
    int FCountCache = 0;
    bool FCountCacheValid = false;
    TListViewExDataCacheMode FDataCacheMode = dcmNone;
    bool FDataChangedPending = false;
    QPointer<nx::db::DataSource> FDataSource;
    int FDataPauseCount = 0;
    int FInternalDataSetNavigationCount = 0;
    QStringList FFieldNames;
    std::vector<nx::db::Field *> FFields;
    QPointer<nx::db::DataSet> FFieldsCacheDataSet;
    bool FFieldsCacheValid = false;
    TFrameClass FFrameClass;
    bool FEndReached = false;
    qreal FItemHeight = 0;
    int FLoadedCount = 0;
    bool FLoadingPage = false;
    nx::db::DataSource *FOwnedDataSource = nullptr;
    int FPageSize = 100;
    int FPrefetchPercent = 70;
    std::vector<TCachedRow> FRows;
    int FSelectedIndex = -1;
    bool FAtivo = false;
};
