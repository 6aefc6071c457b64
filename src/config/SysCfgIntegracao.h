#pragma once
// Configuration groups of integrations: e-commerce, mobile, delivery
// platforms, messaging and carriers.

#include "common/TipoComumImpressao.h"
#include "config/SysCfgNo.h"

class TSysCfgENolvex : public TSysCfgAncestral {
public:
    bool SiteUtiliza = false;
    int SiteTipoPedido = 0;
    int SiteTabelaPreco = 0;
    int SiteEmpresa = 0;
    int SiteEcommerce = 0;
    int SiteCodigoLojaVirtual = 0;
};

class TSysCfgMobile : public TSysCfgAncestral {
public:
    bool UtilizaMobile = false;
};

class TSysCfgEmpresaIFood : public TSysCfgAncestralLista {
public:
    QString RestauranteUUID;
    int MaximoSaboresPizza = 0;
    int TipoPagamento = 0;
    quint8 ModoIntegracaoProd = 0; // TIFoodIntegracaoProdutoTipo
    int ProdutoPadrao = 0;
    quint8 TipoCategoria = 0; // TIFoodCategoriaTipo
    quint8 TaxaIfoodTipo = 0; // TIfoodTaxaIfood
};

class TSysCfgEmpresaSiteMercado : public TSysCfgAncestralLista {
public:
    bool Utiliza = false;
    QString LojaID;
    QString Usuario;
    QString Senha;
    int TabelaPreco = 0;
    int TabelaPrecoAtac = 0;
    int TipoPedido = 0;
    int UsuarioPadrao = 0;
    int Situacao = 0;
};

class TSysCfgEmpresaWhatsApp : public TSysCfgAncestralLista {
public:
    int Configuracao = 0;
    int TemplateNFCe = 0;
    int TemplateSAT = 0;
    int TemplateMFE = 0;
    int TemplatePS = 0;
    int TemplateFatura = 0;
    int EmailConfig = 0;
};

class TSysCfgEmpresaFrete : public TSysCfgAncestralLista {
public:
    quint8 TipoConsulta = 0;         // TFreteTipoConsulta
    quint8 Simulacao = 0;            // TFreteSimulacao
    quint8 Geracao = 0;              // TFreteGeracao
    quint8 FinalizaComSimulacao = 0; // TFreteFinalizaComSimulacao
    quint8 InserirTransportadora = 0; // TFreteInsereTransportadora
};

// What the three carrier nodes share.
class TSysCfgEmpresaFreteTransportador : public TSysCfgAncestralLista {
public:
    int ID = 0;
    int FkEmpConfig = 0;
    quint8 Tipo = 0;   // TFreteTipo
    quint8 Status = 0; // TFreteStatus
    QString Usuario;
};

class TSysCfgEmpresaFreteSigep : public TSysCfgEmpresaFreteTransportador {
public:
    QString Senha;
    TImpressaoModeloFrete TipoImpressao = TImpTpFrt_Fixo_10_10;
    int DinamicoID = 0;
    quint8 DeclaraConteudo = 0; // TFreteDeclaracaoConteudo
};

class TSysCfgEmpresaFreteIntelipost : public TSysCfgEmpresaFreteTransportador {
public:
    QString Senha;
    QString API_KEY;
    double ValorAdicional = 0;
    int DiaAdicional = 0;
};

class TSysCfgEmpresaFreteDLog : public TSysCfgEmpresaFreteTransportador {
public:
    int CliCod = 0;
    QString Token;
    quint8 Ambiente = 0; // TFreteAmbiente
};
