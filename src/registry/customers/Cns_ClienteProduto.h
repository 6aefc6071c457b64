#pragma once
// Customers found by name, document, status, code, main address, region,
// company group and agenda dates, and by whether they hold an active
// subscription to given services and whether they ever bought (in an order
// not cancelled) products of a group or sub-group. Payment-product and
// resale commercial accounts are never listed.
//
// Columns: ID_GRUPO, Grupo_empresa, ID_EMPRESA (the customer), RAZAO_SOCIAL,
// FANTASIA, CNPJ_CPF, EMITE_NOTA, FONE, CELULAR, CIDADE (main address),
// LKP_OPERACAO (the latest negativation operation, 1 without one; shown
// "SIM" for 0 and "NAO" otherwise) and COD_NEGATIVACAO (null without one).
//
// The criteria are consumed by every search, except FServico (the caller's
// list) and FEmiteNotaFiscal. With FMensalidade other than TpMslTodos the
// service list holds at least one id; with FAutomacao other than TpAutTodos
// a group or sub-group is set.

#include "lookup/queries/BasePesquisaConsulta.h"

#include "common/TipoComumSistema.h"

#include <QDateTime>
#include <QVariantList>

enum TMensalidadeTipo : int { TpMslTodos = 0, TpMslSimUtiliza = 1, TpMslNaoUtiliza = 2 };
enum TAutomacaoTipo : int { TpAutTodos = 0, TpAutSimUtiliza = 1, TpAutNaoUtiliza = 2 };

class TCns_ClienteProduto : public TBasePesquisaConsulta {
    Q_OBJECT
    NX_CRITERIO(TStringFiltro, RazaoTipo)
    NX_CRITERIO(QString, RazaoSocial)
    NX_CRITERIO(QString, Fantasia)
    NX_CRITERIO(QString, CPFCNPJ)
    NX_CRITERIO(int, Status)
    NX_CRITERIO(int, Codigo)
    NX_CRITERIO(TConsultaOrdem, Ordem)
    NX_CRITERIO(QDateTime, DataAgendaIni)
    NX_CRITERIO(QDateTime, DataAgendaFim)
    NX_CRITERIO(int, Empresa_Grupo)
    NX_CRITERIO(QString, Endereco)
    NX_CRITERIO(int, Numero)
    NX_CRITERIO(QString, Complemento)
    NX_CRITERIO(QString, Bairro)
    NX_CRITERIO(QString, uf)
    NX_CRITERIO(QString, Cidade)
    NX_CRITERIO(int, Regiao)
    NX_CRITERIO(int, MicroRegiao)
    NX_CRITERIO(int, SubRegiao)
    NX_CRITERIO(QVariantList, Servico)
    NX_CRITERIO(TMensalidadeTipo, Mensalidade)
    NX_CRITERIO(int, ProdutoGrupo)
    NX_CRITERIO(int, ProdutoSubGrupo)
    NX_CRITERIO(TAutomacaoTipo, Automacao)
    NX_CRITERIO(int, EmiteNotaFiscal)

public:
    TCns_ClienteProduto(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    QString RetornaSQL() override;
    void LimpaFiltro() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};
