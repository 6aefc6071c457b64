#include "ui/PFInterfaceQueryDataSet.h"

#include "data/CampoValor.h"

TPFInterfaceQueryDataSet::TPFInterfaceQueryDataSet(TAbsQuery *pQuery, QObject *AOwner)
    : nx::db::DataSet(AOwner), FQuery(pQuery)
{
    setReadOnly(true);
    if (!pQuery)
        return;
    QPointer<TPFInterfaceQueryDataSet> eu(this);
    pQuery->AddAfterOpen([eu](TAbsQuery *) {
        if (eu)
            eu->Carregar();
    });
    if (pQuery->Active())
        Carregar();
}

void TPFInterfaceQueryDataSet::DefinirCampos()
{
    TAbsQuery &q = *FQuery;
    Close();
    FieldDefs().Clear();
    QStringList nomes;
    for (int i = 0; i < q.FieldCount(); ++i) {
        const QString nome = q.Fields(i).FieldName().trimmed().toUpper();
        nomes << nome;
        if (FieldDefs().Find(nome))
            continue;
        int tamanho = 0;
        const nx::db::FieldType tipo = TipoCampoDaColuna(q.FieldDef(i), tamanho);
        if (tipo != nx::db::ftUnknown)
            FieldDefs().Add(nome, tipo, tamanho);
    }
    CreateDataSet();
    FCampos.assign(std::size_t(q.FieldCount()), nullptr);
    for (int i = 0; i < q.FieldCount(); ++i)
        if (nomes.indexOf(nomes[i]) == i)
            FCampos[std::size_t(i)] = FindField(nomes[i]);
}

namespace {
// Writable, with its controls quiet, while the rows are copied.
class Carga {
public:
    explicit Carga(nx::db::DataSet &pDataSet) : FDataSet(pDataSet)
    {
        FDataSet.DisableControls();
        FDataSet.setReadOnly(false);
    }
    ~Carga()
    {
        FDataSet.setReadOnly(true);
        FDataSet.EnableControls();
    }
    Carga(const Carga &) = delete;
    Carga &operator=(const Carga &) = delete;

private:
    nx::db::DataSet &FDataSet;
};
} // namespace

void TPFInterfaceQueryDataSet::Carregar()
{
    if (!FQuery)
        return;
    TAbsQuery &q = *FQuery;
    Carga carga(*this);
    DefinirCampos();
    for (; !q.Eof(); q.Next()) {
        Append();
        for (std::size_t i = 0; i < FCampos.size(); ++i)
            if (FCampos[i])
                AtribuirValorAoCampo(*FCampos[i], q.CurrentValue(int(i)));
        Post();
    }
    CommitUpdates();
    First();
}
