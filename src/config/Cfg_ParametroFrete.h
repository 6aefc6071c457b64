#pragma once
// The freight configuration of a company as a tree of business objects:
// the parameter row (PARAMETROS_FRETE), its carriers
// (PARAMETROS_FRETE_TRANSP) and, under each carrier, its services
// (PARAMETROS_FRETE_SERVICO). The rules live in TCfg_ParametroFreteRegras;
// these objects define the tables and hook the rules to their datasets.
//
// Build the tree with make<TCfg_ParametroFreteTransporte>(parametro) and
// make<TCfg_ParametroFreteTransporteServico>(transporte); loading the
// parameter with its children (the parameter ID) loads carriers and
// services.

#include "data/BaseSistema.h"
#include "data/BaseSistemaTerceiroNivel.h"

class TCfg_ParametroFrete : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    // The company's logo for freight prints ("LOGO"), reduced and
    // re-encoded; the row must be editing. A missing file or one that holds
    // no picture is refused with a message naming it.
    void CarregaImagemLogo(const QString &pPath);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};

class TCfg_ParametroFreteTransporte : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    // Also loads the services of every carrier of the parameter row.
    void LoadFromDB(const QVariantList &pKeyValue) override;

    // The label layout in the field named pFieldName: opens the designer on
    // its customised copy (made when missing), or points the field back at
    // the original and deletes the copy.
    void EditarLayoutDinamico(const QString &pFieldName);
    void ReverterLayoutCustom(const QString &pFieldName);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};

class TCfg_ParametroFreteTransporteServico : public TBaseSistemaTerceiroNivel {
    Q_OBJECT
public:
    using TBaseSistemaTerceiroNivel::TBaseSistemaTerceiroNivel;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};
