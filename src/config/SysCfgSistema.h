#pragma once
// Configuration groups of the system: defaults, modules, barcode models,
// the time clock and user permissions.

#include "common/TipoComumCadastro.h"
#include "common/TipoComumSistema.h"
#include "common/TipoComumVendas.h"
#include "config/SysCfgNo.h"

// Permissions of one module for one user.
struct TRecPermissoes {
    TSysPermicao Acesso = SysPerc_Nao;
    TSysPermicao Novo = SysPerc_Nao;
    TSysPermicao Editar = SysPerc_Nao;
    TSysPermicao Excluir = SysPerc_Nao;
};

class TSysCfgGeralDefault : public TSysCfgAncestral {
public:
    int EmpresaId = 0;
    int ClienteId = 0;
    bool CacheEstoque = false;
    int TransportadorId = 0;
    bool LogotipoImprimir = false;
    quint8 EstoqueSaldoConsultar = 0; // TConsultaSaldoEstoque
    TModuloConsulta ModoConsulta = TMdCns_Simplificada;
    TModeloConferenciaPedido ModeloConferenciaPedido = TModConfPedido_Resumido;
    QVariant ConferenciaPedidoStatusInicio;
    QVariant ConferenciaPedidoStatusSucesso;
    QVariant ConferenciaPedidoStatusErro;
    TConfiguraGrid ParametroConfiguraGrid = TSimConfiguraGrid;
    TDataPadrao PesquisaDataPadrao = TSessenta;
    bool UtilizaProdutoSubstituto = false;
    TProdutoSubstitutoStatus StatusProdutoSubstitutoNolvexServer = TPrSbSt_PorProduto;
    TProdutoSubstitutoStatus StatusProdutoSubstitutoECommerce = TPrSbSt_PorProduto;
    TProdutoSubstitutoStatus StatusProdutoSubstitutoMobile = TPrSbSt_PorProduto;
    QString ProdutoSubstitutoPrefixoAntigo;
    QString ProdutoSubstitutoPrefixoNovo;
};

class TSysCfgGeralModeloCodigoBarra : public TSysCfgAncestral {
public:
    QString Codigo;
    QString Valor;
    QString Peso;
};

class TSysCfgPonto : public TSysCfgAncestral {
public:
    int DiaFechamento = 0;
    QTime InicioAdicionalNoturno;
    QTime FimAdicionalNoturno;
    double FatorExtraNoturno = 0;
    quint8 RubricaTempoTrabalhadoTipo = 0; // TDominioRubricaTipo
    QString RubricaTempoTrabalhado;
    QString RubricaHorasFaltas;
    QString RubricaHoraExtra1;
    QString RubricaHoraExtra2;
    quint8 DataCompetenciaTipo = 0; // TDominioDataCompetencia
};

class TSysCfgModuloComodato : public TSysCfgAncestral {
public:
    int FK_TipoPed_Remessa_EP = 0;
    int FK_TipoPed_Dev_Simb_EP = 0;
    int FK_TipoPed_Dev_Simb_ET = 0;
    int FK_TipoPed_Venda_EP = 0;
    quint8 GerarPedidoAberto = 0; // TComodatoGerarPedidoAberto
};

class TSysCfgModulos : public TSysCfgAncestral {
public:
    TSysCfgModulos();
    TSysCfgModuloComodato *Comodato() { return FComodato.get(); }

private:
    std::unique_ptr<TSysCfgModuloComodato> FComodato;
};

class TSysCfgUsuarios : public TSysCfgAncestralLista {
public:
    int UsuarioId = 0;
    TUsuarioTipo UsuarioTipo = UsTp_Usuario;
    // Keyed by the module name in upper case.
    std::map<QString, TRecPermissoes> PermissaoLista;
};
