#pragma once
// A registration screen of the family on the form base, for the tests of the
// bases: functions (CADASTRO_FUNCAO) with a list of items (a table of the
// tests) and a paged search by code, description words or description.

#include "data/BasePesquisaPaginada.h"
#include "data/BaseSistema.h"
#include "ui/forms/fCad_Base.h"
#include "ui/forms/fCns_Base.h"

#include <QStringList>

class TCad_FuncaoTeste : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};

class TCad_FuncaoItemTeste : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};

class TCns_FuncaoTeste : public TBasePesquisaPaginada {
    Q_OBJECT
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;

    int ID = 0;
    QString Descricao;
    QStringList Chaves;
    int Ordem = 0;
    // The criteria of every search, as the search saw them.
    QStringList Historico;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};

class TfCad_FuncaoTeste : public TfCad_Base {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfCad_FuncaoTeste(QWidget *pPai = nullptr);

    TCns_FuncaoTeste *Consulta = nullptr;
    TCad_FuncaoItemTeste *Itens = nullptr;

protected:
    void CriteriosPesquisa(TModoPesquisa pModo) override;
};

class TfCns_FuncaoTeste : public TfCns_Base {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfCns_FuncaoTeste(QWidget *pPai = nullptr);

    TCns_FuncaoTeste *Consulta = nullptr;

protected:
    void CriteriosPesquisa(TModoPesquisa pModo) override;
};
