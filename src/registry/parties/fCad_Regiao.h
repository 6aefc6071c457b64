#pragma once
// The region registration ("Cadastro de Regiões") on the registration-form
// base: a region's description, level and the region one level up (a macro
// region has none), and the list of the regions directly below it. A level
// asks for a parent of the level above; the list's new rows take the level
// below the region's.

#include "data/BasePesquisaPaginada.h"
#include "data/PF_DataBase.h"
#include "ui/forms/fCad_Base.h"

class TCad_MacroRegiao;
class TCad_Regiao_Niv3;

// Regions by code, description words and level (0 every level).
class TCns_Regiao : public TBasePesquisaPaginada {
    Q_OBJECT
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;

    int ID = 0;
    QString Descricao;
    QStringList Chaves;
    int Nivel = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;

private:
    TSQLFiltro FFiltro;
};

class TfCad_Regiao : public TfCad_Base {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfCad_Regiao(QWidget *pPai = nullptr);

    TCad_MacroRegiao *Regiao() const { return FRegiao; }
    TCad_Regiao_Niv3 *Inferiores() const { return FInferiores; }
    TCns_Regiao *Consulta() const { return FConsulta; }

    // The parent picker of the current level (F5 or the button).
    void EscolherSuperior();

protected:
    void CriteriosPesquisa(TModoPesquisa pModo) override;

private:
    TCad_MacroRegiao *FRegiao = nullptr;
    TCad_Regiao_Niv3 *FInferiores = nullptr;
    TCns_Regiao *FConsulta = nullptr;
};
