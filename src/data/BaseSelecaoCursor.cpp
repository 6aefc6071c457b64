#include "data/BaseSelecaoCursor.h"

#include "data/AbsLoader.h"
#include "platform/db/Field.h"

#include <QScopeGuard>

#include <vector>

namespace {
// Rows marked deleted stay hidden whatever the view shows.
const QString kSemExcluidos = QStringLiteral("(RegSt <> 3)");
} // namespace

TBaseSelecaoCursor::TBaseSelecaoCursor(QObject *AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    FDtSet = new TDtSetTemp(this);
    FDataSource = new TAbsDtSrc(this);
}

TBaseSelecaoCursor::~TBaseSelecaoCursor() = default;

void TBaseSelecaoCursor::AfterConstruction()
{
    FSelecionadoCount = 0;
    FLimparAntesDeCarregar = true;
    FDataSource->setDataSet(FDtSet);
    FDtSet->FieldDefs().Add(CampoSelecionado, nx::db::ftBoolean);
    FDtSet->CreateDataSet();
    FDtSet->BeforeDelete = [this](nx::db::DataSet *d) { DtSetBeforeDelete(d); };
    FDtSet->FieldByName(CampoSelecionado)->OnChange = [this](nx::db::Field *f) { SelecionadoChange(f); };
}

nx::db::Field *TBaseSelecaoCursor::Campo(const QString &pFieldName) { return FDtSet->FindField(pFieldName); }

void TBaseSelecaoCursor::avisar(int pAntes, int pDepois)
{
    if (OnCountChange)
        OnCountChange(this, pAntes, pDepois);
}

void TBaseSelecaoCursor::SelecionadoChange(nx::db::Field *Sender)
{
    const int antes = FSelecionadoCount;
    if (Sender->AsBoolean())
        ++FSelecionadoCount;
    else if (FSelecionadoCount > 0)
        --FSelecionadoCount;
    else
        return;
    avisar(antes, FSelecionadoCount);
}

void TBaseSelecaoCursor::DtSetBeforeDelete(nx::db::DataSet *)
{
    if (RegistroSelecionado())
        MarcaDesmarca();
}

void TBaseSelecaoCursor::Abrir() { Fechar(); }

void TBaseSelecaoCursor::LoadFromDB()
{
    FDtSet->ClearIndex();
    const QString sql = RetornaSQL();
    if (FLimparAntesDeCarregar)
        Fechar();
    TAbsLoader::LoadToDtSet(sql, FDtSet, Transaction());
    avisar(FSelecionadoCount, FSelecionadoCount);
}

void TBaseSelecaoCursor::Fechar()
{
    FDtSet->ClearIndex();
    FSelecionadoCount = 0;
    FDtSet->EmptyDataSet();
    LimpaFiltro();
    avisar(0, 0);
}

void TBaseSelecaoCursor::MarcaDesmarca()
{
    if (FDtSet->IsEmpty())
        return;
    FDtSet->Edit();
    nx::db::Field *f = FDtSet->FieldByName(CampoSelecionado);
    f->setAsBoolean(!f->AsBoolean());
    FDtSet->Post();
}

void TBaseSelecaoCursor::MarcaDesmarcaTodos(bool pEnabled)
{
    FDtSet->DisableControls();
    auto fim = qScopeGuard([this] { FDtSet->EnableControls(); });
    // A row may leave a filtered view when it changes, so the rows in view
    // are taken first and then visited one by one.
    std::vector<nx::db::Bookmark> linhas;
    for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next())
        linhas.push_back(FDtSet->GetBookmark());
    const nx::db::Field *f = FDtSet->FieldByName(CampoSelecionado);
    for (const nx::db::Bookmark &linha : linhas) {
        FDtSet->GotoBookmark(linha);
        if (f->AsBoolean() != pEnabled)
            MarcaDesmarca();
    }
}

void TBaseSelecaoCursor::Filtrar(TBaseSelecaoFiltrar pFiltro)
{
    FDtSet->setFiltered(false);
    switch (pFiltro) {
    case BsSelFltr_Selecionados: FDtSet->setFilter(kSemExcluidos + QStringLiteral(" and (Selecionado = 'true')")); break;
    case BsSelFltr_NaoSelecionados:
        FDtSet->setFilter(kSemExcluidos + QStringLiteral(" and (Selecionado = 'false' or Selecionado is null)"));
        break;
    case BsSelFltr_NaoFiltrar: FDtSet->setFilter(kSemExcluidos); break;
    }
    FDtSet->setFiltered(true);
}

bool TBaseSelecaoCursor::RegistroSelecionado() const
{
    return !FDtSet->IsEmpty() && FDtSet->FieldByName(CampoSelecionado)->AsBoolean();
}
