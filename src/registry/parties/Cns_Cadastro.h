#pragma once
// The searches over parties that the registration screens list.
//
// TCns_Cadastro has two modes. With words in ChaveConsulta it ranks by
// relevance: each word is looked for in the search key of the party and of
// its billing address (CHAVE_CONSULTA, words between '|'), a whole-word hit
// weighing more than a partial one and the party's key more than the
// address's; the database computes the score and sorts by it, and only
// active parties (STATUS_SISTEMAS 1) are listed. Without words it filters by
// the field criteria. A phone filter can be added to either mode.
//
// Every value a user typed travels as a parameter. The criteria are
// consumed by each search (LimpaFiltro after every Abrir): set them right
// before it.
//
// TCns_Cliente narrows the party search to customers (and own companies)
// with a billing address and adds their negativation, fees, a one-line
// address, agenda dates, company group and sales-group restriction.

#include "common/TipoComumSistema.h"
#include "data/BasePesquisaPaginada.h"
#include "data/PF_DataBase.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

enum TTiposCad : int { Tip_Todos, Tip_Vendedor, Tip_Funcionario };

class TCns_Cadastro : public TBasePesquisaPaginada {
    Q_OBJECT
public:
    explicit TCns_Cadastro(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    int ID = 0;
    QString CNPJ_CPF;
    QString Razao;
    TStringFiltro RazaoTipo = Contem;
    QString Fantasia;
    QString Cidade;
    QString Logradouro;
    int RepresentanteID = 0;
    int Ordem = 0;
    int Status = 255;
    int EmiteNota = 255;
    TTiposCad TipoCad = Tip_Todos;
    QString UF;
    int TipoSistema = 255;
    QDate DataRevisaoIni;
    QDate DataRevisaoFin;
    QStringList ChaveConsulta;
    bool FiltraGrupoVenda = false;
    QString Telefone;
    int OrdemCliente = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

    // The words of a relevance search: trimmed, blanks and the group
    // separators (";", "OU") dropped.
    static QStringList Palavras(const QStringList &pChaves);

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
    // Writes the conditions into pFiltro (values as parameters).
    virtual void MontaFiltro(TSQLFiltro &pFiltro);
    bool ModoRelevancia() const { return !Palavras(ChaveConsulta).isEmpty(); }
    // The condition of a relevance search's words over the search keys of
    // the party and of its billing address.
    static QString CondicaoPalavras(TSQLFiltro &pFiltro, const QStringList &pPalavras);
    // The score column of the relevance mode ("" without words).
    QString ColunaRelevancia(TSQLFiltro &pFiltro) const;

    TSQLFiltro FFiltro;
};

class TCns_Cliente : public TCns_Cadastro {
    Q_OBJECT
public:
    explicit TCns_Cliente(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    QDateTime FDataAgendaIni;
    QDateTime FDataAgendaFim;
    int FEmpresa_Grupo = 0;
    int FDadosTecnicos = -1;
    int FTipoInformacao = -1;

    QString RetornaSQL() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

    // "SIM" for 0 (negativated), "NAO" for any other value, "" for null.
    static QString TextoOperacao(const QVariant &pValor);

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};
