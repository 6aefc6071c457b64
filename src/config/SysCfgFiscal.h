#pragma once
// Configuration groups of fiscal documents, general and per company.

#include "common/TipoComumFiscal.h"
#include "config/SysCfgNo.h"

class TSysCfgGeralFiscalNFE : public TSysCfgAncestral {
public:
    bool DuplicataImprimir = false;
    TNfeAnexaBoletoEmail AnexarBoletoEmail = TNfeAnxBlEm_Nao;
};

class TSysCfgGeralFiscal : public TSysCfgAncestral {
public:
    TSysCfgGeralFiscal();
    TSysCfgGeralFiscalNFE *NFE();

    bool NotaFiscalModeloA1 = false;
    bool NotaFiscalModelo55 = false;
    bool NotaFiscalConsumidor65 = false;
    quint8 ServicoUtiliza = 0;     // TNFEServico
    quint8 PreencheXPED = 0;       // TPreencheXPED
    quint8 CnsManifestacaoSEFAZ = 0; // TConsultaManifestacaoSEFAZ
    quint8 DataDuplicataNFCmp = 0; // TDataDuplicataNFCompra
    bool CalculaIPIPessoaFisica = false;
    bool UtilizaPautaFiscal = false;

private:
    std::unique_ptr<TSysCfgGeralFiscalNFE> FNFE;
};

class TSysCfgEmpresaFiscalNotaFiscal : public TSysCfgAncestralLista {
public:
    QString Serie;
    int LayoutId = 0;
    int MercadoriaQtdeMax = 0;
    int ServicoQtdeMax = 0;
    quint8 EnderecoEntrega = 0; // TNfeEnderecoEntrega
    quint8 QuebraNotaAuto = 0;  // TNFEParImpQuebraNotaAuto
};

class TSysCfgEmpresaFiscalSAT : public TSysCfgAncestralLista {
public:
    QString ChaveAutorizacao;
    quint8 ModeloLayout = 0; // TSatModeloLayout
};

class TSysCfgEmpresaFiscalNFe : public TSysCfgAncestralLista {
public:
    quint8 DanfeFormato = 0; // TNFEParImpFormatoDanfe, 255 when unset
    QString RepositorioDiretorio;
    quint8 Ambiente = 0; // TNFEParImpIndentAmbiente, 255 when unset
    QString LogotipoPath;
    int EmailEnvioId = 0;
    quint8 FormaEmissaoPadrao = 0; // TNFEFormaEmissao
    quint8 ProdutoCodigo = 0;      // TNFEProdutoCodigo
    bool PedidoNumeroImprimir = false;
    bool UtilizaGNREOnline = false;
    bool UtilizaGNREOnlineDifal = false;
    bool UtilizaGNREOnlineFCP = false;
    quint8 GNRELayout = 0; // TGnreLayout
    quint8 NFeVersao = 0;  // TNfeLayoutVersao
    bool ImprimeDanfeImp = false;
    quint8 ModeloLayoutDanfe = 0; // TModeloLayoutDanfe
    quint8 FinalidadePadrao = 0;  // TFinalidadePadrao
    quint8 PresencaPadrao = 0;    // TIndicaoPresencaPadrao
    QString CodigoCSRT;
    quint8 DuimpTipo = 0; // TDuimpAutenticarTipo
    QString DuimpClientId;
    QString DuimpClientSecret;
};

class TSysCfgEmpresaFiscalNFCe : public TSysCfgAncestralLista {
public:
    quint8 DanfeFormato = 0; // TNFCE_ModeloDanfe
    QString IdentificacaoCSC;
    QString IdToken;
    quint8 NFCeVersao = 0;     // TNFCeLayoutVersao
    quint8 PresencaPadrao = 0; // TIndicaoPresencaPadrao
    QString RepositorioDiretorio;
    quint8 Ambiente = 0; // TNFEParImpIndentAmbiente, 255 when unset
    int EmailEnvioId = 0;
    quint8 FormaEmissaoPadrao = 0; // TNFEFormaEmissao
    QString ImprimeDescontoItem;
};

class TSysCfgEmpresaFiscalServico : public TSysCfgAncestralLista {
public:
    int TipoPedidoID = 0;
    quint8 TipoEnvioNFSE = 0; // TNFSE_TipoEnvio
};

class TSysCfgEmpresaFiscalMDFe : public TSysCfgAncestralLista {
public:
    QString RepositorioDiretorio;
    int EmailEnvioId = 0;
    quint8 TipoEmitente = 0;       // TMDFEEmitentePadrao
    quint8 TipoTransportador = 0;  // TMDFETransportadorPadrao
    quint8 Ambiente = 0;           // TMDFEParImpIndentAmbiente
    quint8 MDFeVersao = 0;         // TMDFELayout
    quint8 DAMDFEFormato = 0;      // TMDFEParImpFormatoDAMDFE
    quint8 FormaEmissaoPadrao = 0; // TMDFEFormaEmissao
};

class TSysCfgEmpresaSPED : public TSysCfgAncestralLista {
public:
    quint8 IndSituacaoEspecial = 0;       // TIndSituacaoEspecial
    quint8 IndNaturezaPessoaJuridica = 0; // TIndNaturezaPessJuridica
    TCadFiscalTipoAtividade TipoAtividade = TCadFiscalTipoAtividade(0);
    quint8 PeriodoApuracaoIPI = 0; // TPeriodo_ApuracaoIPI
    TCadFiscalPerfil Perfil = CadFsPerfil_A;
    quint8 TipoCodigoProduto = 0; // TCodigoProdutoSPED
    QString GuiaCodigoReceita;
    QString ContaContabilInventario;
};

class TSysCfgEmpresaSPEDPC : public TSysCfgAncestralLista {
public:
    quint8 IndIncidenciaTributaria = 0;         // TIncidencia_Tributaria
    quint8 IndMetodoApropriacaoCredito = 0;     // TMetodo_Creditos
    quint8 IndTipoContribuicaoApurada = 0;      // TTipo_Contrib
    quint8 IndCriterioEscrituracaoApuracao = 0; // TRegime_Escrit_Apuracao
};

class TSysCfgEmpresaFiscal : public TSysCfgAncestralLista {
public:
    TSysCfgEmpresaFiscal();
    TSysCfgEmpresaFiscalNotaFiscal *NotaFiscal();
    TSysCfgEmpresaFiscalSAT *SAT();
    TSysCfgEmpresaFiscalNFe *NFe();
    TSysCfgEmpresaFiscalNFCe *NFCe();
    TSysCfgEmpresaFiscalServico *NFSE();
    TSysCfgEmpresaSPED *SPED();
    TSysCfgEmpresaSPEDPC *SPEDPC();
    TSysCfgEmpresaFiscalMDFe *MDFe();

    int ContabilistaId = 0;
    int ProdutoGrupoFiscal = 0;
    int EmpresaFatura = 0;
    bool IncentivadorCultural = false;
    std::unique_ptr<QImage> LogoFiscal; // none when the column is null
    QString NFPUsername;
    QString NFPPassword;
    int NFPUserType = 0;

private:
    std::unique_ptr<TSysCfgEmpresaFiscalNotaFiscal> FNotaFiscal;
    std::unique_ptr<TSysCfgEmpresaFiscalSAT> FSAT;
    std::unique_ptr<TSysCfgEmpresaFiscalNFe> FNFe;
    std::unique_ptr<TSysCfgEmpresaFiscalNFCe> FNFCe;
    std::unique_ptr<TSysCfgEmpresaFiscalServico> FNFSE;
    std::unique_ptr<TSysCfgEmpresaSPED> FSPED;
    std::unique_ptr<TSysCfgEmpresaSPEDPC> FSPEDPC;
    std::unique_ptr<TSysCfgEmpresaFiscalMDFe> FMDFe;
};

class TSysCfgEmpresaAutXML : public TSysCfgAncestralLista {
public:
    QStringList AutXmlList;
};
