#pragma once
// The service-invoice search (TCns_NotaServico) and the RPS batches one
// service invoice went in (TCns_NotaServicoLote).

#include "lookup/queries/Cns_NotaFiscal.h"

class TCns_NotaServico : public TBasePesquisaConsulta {
    Q_OBJECT
    NX_CRITERIO(int, ID)
    NX_CRITERIO(int, Empresa)
    NX_CRITERIO(int, NroNota)
    NX_CRITERIO(int, NroRPS)
    NX_CRITERIO(int, Cadastro)
    NX_CRITERIO(int, TipoData)
    NX_CRITERIO(QDate, DataIni)
    NX_CRITERIO(QDate, DataFim)
    NX_CRITERIO(TOrdemNota, Ordem)
    NX_CRITERIO(int, Emissao)
public:
    TCns_NotaServico(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};

class TCns_NotaServicoLote : public TBasePesquisaConsulta {
    Q_OBJECT
public:
    TCns_NotaServicoLote(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    // The service invoice whose batches are listed.
    void setLoteID(int pValor) { FLoteID = pValor; }
    QString RetornaSQL() override;
    void LimpaFiltro() override { FLoteID = 0; }

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;

private:
    int FLoteID = 0;
};
