#pragma once
// The records around an invoice: its fiscal XML records (and those of the
// recipient's manifestation), the documents and events of the tax
// authority's distribution service (NSU), correction letters and the NF-e
// delivery-proof events.

#include "lookup/queries/BasePesquisaConsulta.h"

#include <QDateTime>

// Captions of NOTA_FISCAL_NFE.XML_TIPO, of NOTA_FISCAL_NSU.TIPO_DOCUMENTO and
// of NOTA_FISCAL_NSU.MANIFESTACAO_DESTINATARIO, by stored value.
extern const QStringList CaptionNFEXmlTipo;
extern const QStringList CaptionNotaFiscaNsuTipoDocumento;
extern const QStringList CaptionNFEManifestacaoDestinatario;

enum TNsuCadastrado : int { NsuCad_Nao = 0, NsuCad_Sim = 1 };
enum TNsuTipo : int { NsuTp_Notas = 0, NsuTp_Enventos = 1, NsuTp_Outros = 2 };
enum TCns_DataTipo : int { TCnsDtTp_DataEmissao = 0, TCnsDtTp_DataEntrega = 1 };
enum TCompEnt_Status : int { CmpEntSt_Aguardando = 0, CmpEntSt_Enviado = 1, CmpEntSt_Cancelado = 2 };

class TCns_NotaFiscalNFE : public TBasePesquisaConsulta {
    Q_OBJECT
    NX_CRITERIO(int, Id)
    NX_CRITERIO(int, NotaFiscalId)
    NX_CRITERIO(int, NotaFiscalCorrecaoId)
    NX_CRITERIO(bool, Cancelada)
    NX_CRITERIO(bool, NaoCancelada)
    NX_CRITERIO(bool, CartaCorrecao)
    NX_CRITERIO(bool, DesativaFiltrosTipo)
public:
    TCns_NotaFiscalNFE(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};

class TCns_NotaFiscalNFEManDest : public TCns_NotaFiscalNFE {
    Q_OBJECT
public:
    using TCns_NotaFiscalNFE::TCns_NotaFiscalNFE;
    void LimpaFiltro() override;

    int FNotaFiscalNSU = 0;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};

class TCns_NotaFiscalNsu : public TBasePesquisaConsulta {
    Q_OBJECT
public:
    TCns_NotaFiscalNsu(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;

    int FID = 0;
    int FDiferenteDeID = 0;
    int FEmpresaID = 0;
    int FNroNota = 0;
    int FFornecedorEmissor = 0;
    QDateTime FDataIni;
    QDateTime FDataFim;
    int FTipoDocumento = kSemCriterio;
    int FManifestacao = kSemCriterio;
    int FSitSistema = kSemCriterio;
    int FNsuTipo = kSemCriterio;
    QString FChaveXML;
    int FFiltroChaveXML = kSemCriterio;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};

class TCns_NotaFiscalCorrecao : public TBasePesquisaConsulta {
    Q_OBJECT
    NX_CRITERIO(int, ID)
    NX_CRITERIO(int, NotaID)
public:
    TCns_NotaFiscalCorrecao(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;

    int FEmpresaID = 0;
    int FClienteID = 0;
    int FNroNota = 0;
    QDate FDataIni;
    QDate FDataFim;
    QString FCorrecao;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};

class TCns_NotaFiscalCartaCorrecao : public TBasePesquisaConsulta {
    Q_OBJECT
    NX_CRITERIO(int, NotaID)
public:
    using TBasePesquisaConsulta::TBasePesquisaConsulta;
    QString RetornaSQL() override;
    void LimpaFiltro() override;

    int FEmpresaID = 0;
    int FClienteID = 0;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};

class TCns_NfeComprovanteEntrega : public TBasePesquisaConsulta {
    Q_OBJECT
    NX_CRITERIO(int, NotaID)
    NX_CRITERIO(int, Empresa)
    NX_CRITERIO(int, Cliente)
    NX_CRITERIO(int, NroNota)
    NX_CRITERIO(QDate, DataIni)
    NX_CRITERIO(QDate, DataFin)
    NX_CRITERIO(int, DataTipo)
    NX_CRITERIO(int, Status)
public:
    TCns_NfeComprovanteEntrega(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};

class TCns_NfeComprovanteEntregaHistorico : public TBasePesquisaConsulta {
    Q_OBJECT
    NX_CRITERIO(int, NotaID)
    NX_CRITERIO(int, EventoTipo)
public:
    TCns_NfeComprovanteEntregaHistorico(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};
