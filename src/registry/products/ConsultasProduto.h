#pragma once
// The catalogue lookups the product screens and objects open, declared
// here as one small table under the names the catalogue gives them
// ("TPF_Consulta.CEST", ...), each run through the lookup engine.
//
// Every call goes through Executor(), the lookup engine by default; a host
// that answers otherwise (a test, an importer without screens) sets its own
// and gets the lookup's name, its declaration and the caller's condition.

#include "data/AbsDataBase.h"
#include "lookup/engine/ConsultaGenerica.h"

#include <QString>
#include <QVariant>

#include <functional>

class TConsultasProduto {
public:
    TConsultasProduto() = delete;

    using TExecutor = std::function<QVariant(const QString &pNome, const TConsultaDeclarada &pDeclarada,
                                             const TLookupCondicao &pCondicao)>;
    static TExecutor &Executor();

    // The declaration of a lookup of the table; raises for an unknown name.
    static TConsultaDeclarada Declarada(const QString &pNome);

    // Active eight-digit classifications: the chosen NCM code, "0" for none.
    static QString ClassificacaoFiscalResultClass();
    // IPI rows of a classification: the chosen id, 0 for none.
    static int ClassificacaoFiscalIpi(int pClassificacaoFiscalId);
    // Exceptions without national similar of a classification; ESC gives 0.
    static int ClassificacaoFiscalSemSimilarNasc(int pClassFiscalID, const QString &pWhere = {});
    // CESTs actively linked to a classification (every active CEST for 0);
    // the chosen code, empty for none.
    static QString CEST(int pClassificacaoFiscalId, const QString &pDescricao);
    static int ICMS();
    static int FCP();
    static int ProdutoFiscalReducaoST();
    static QString RTC_CST(const QString &pCClassTrib);
    static QString RTC_cClassTrib(const QString &pCST);
    // ST operations (id 0 never offered) with a legal basis matching pWhere.
    static int Operacao_ST(const TLookupCondicao &pWhere);
    static int ProdutoUnidade();
    static int Produto();

private:
    static QVariant Executar(const QString &pNome, const TLookupCondicao &pCondicao = {});
};
