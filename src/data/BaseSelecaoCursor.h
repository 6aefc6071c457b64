#pragma once
// The base of the selection objects (the TSel_ classes): the rows of a
// search in a memory dataset with a Boolean column "Selecionado" that the
// user ticks in a grid. It keeps the number of ticked rows, reports each
// change of it, ticks or unticks all rows, shows only ticked or unticked
// rows, and leaves the action on the ticked rows to Execute.
//
// A descendant adds its column definitions to DtSet()->FieldDefs() in its
// constructor; the base adds "Selecionado" after them and creates the
// dataset when the object is made (make<T> / makeUnique<T>).

#include "data/Base.h"
#include "data/DtSetTemp.h"

#include <functional>

using TAbsCountChangeEvent = std::function<void(QObject *Sender, int pOldCount, int pNewCount)>;

enum TBaseSelecaoFiltrar : int { BsSelFltr_NaoFiltrar = 0, BsSelFltr_Selecionados = 1, BsSelFltr_NaoSelecionados = 2 };

class TBaseSelecaoCursor : public TBase {
    Q_OBJECT
public:
    static inline const QString CampoSelecionado = QStringLiteral("Selecionado");

    TBaseSelecaoCursor(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBaseSelecaoCursor() override;

    TDtSetTemp *DtSet() const { return FDtSet; }
    TAbsDtSrc *DataSource() const { return FDataSource; }
    int SelecionadoCount() const { return FSelecionadoCount; }
    TAbsCountChangeEvent OnCountChange;
    // Fechar runs before each LoadFromDB (true after construction).
    bool LimparAntesDeCarregar() const { return FLimparAntesDeCarregar; }
    void setLimparAntesDeCarregar(bool pValue) { FLimparAntesDeCarregar = pValue; }

    virtual QString RetornaSQL() = 0;
    virtual QString RetornaFiltro() = 0;
    virtual void LimpaFiltro() = 0;
    virtual void SelecionadoChange(nx::db::Field *Sender);
    virtual void Abrir();
    virtual void LoadFromDB();
    virtual void Fechar();
    virtual void MarcaDesmarca();
    virtual void MarcaDesmarcaTodos(bool pEnabled);
    virtual void Execute() {}

    void Filtrar(TBaseSelecaoFiltrar pFiltro);
    bool RegistroSelecionado() const;
    nx::db::Field *Campo(const QString &pFieldName) override;

protected:
    void AfterConstruction() override;

private:
    void DtSetBeforeDelete(nx::db::DataSet *pDataSet);
    void avisar(int pAntes, int pDepois);

    TDtSetTemp *FDtSet = nullptr;
    TAbsDtSrc *FDataSource = nullptr;
    int FSelecionadoCount = 0;
    bool FLimparAntesDeCarregar = true;
};

// The usual parent of the TSel_ classes.
using TBaseSelecao = TBaseSelecaoCursor;
