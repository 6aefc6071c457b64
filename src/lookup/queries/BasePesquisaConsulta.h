#pragma once
// The common ground of the list query objects (the TCns_ classes of the
// invoice, fiscal XML, order, sales-process and delivery lists).
//
// A descendant gives its fixed select text, writes its conditions into a
// TSQLFiltro in MontaFiltro (every value a user or a caller set travels as
// a parameter, only the ordinals of enumerations and the code's own
// constants are written into the text) and says how its coded columns are
// shown. The base turns the conditions into the WHERE text, binds their
// values when the statement opens, and keeps the display texts for the
// current row (Texto) and for grids (DataSource).
//
// Criteria are properties declared with NX_CRITERIO; a search consumes
// them (LimpaFiltro after every Abrir, SetFiltroPadrao after every Fechar).

#include "data/BasePesquisaCursor.h"
#include "data/PF_DataBase.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVariant>

#include <functional>

class TPFInterfaceQueryDataSet;

// A read/write criterion Nome() / setNome(v) backed by the field FNome.
#define NX_CRITERIO(Tipo, Nome)                                                                                       \
public:                                                                                                               \
    Tipo Nome() const { return F##Nome; }                                                                             \
    void set##Nome(Tipo pValor) { F##Nome = pValor; }                                                                 \
                                                                                                                      \
protected:                                                                                                            \
    Tipo F##Nome{};

// The no-criterion value of the one-byte enumerations and options.
inline constexpr int kSemCriterio = 255;

class TBasePesquisaConsulta : public TBasePesquisaCursor {
    Q_OBJECT
public:
    // The value of a column of the current row, for code that reads it.
    using TLinha = std::function<QVariant(const QString &pCampo)>;
    // The text a coded column shows for a value; pLinha reads the other
    // columns of the same row.
    using TTextoExibicao = std::function<QString(const QVariant &pValor, const TLinha &pLinha)>;

    TBasePesquisaConsulta(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    // Builds the conditions afresh; their values go with the next opening.
    QString RetornaFiltro() final;
    // The values of the parameters of the last RetornaFiltro.
    const QVariantMap &Valores() const { return FFiltro.Valores; }

    // The value and the display text of a column of the current row.
    QVariant Valor(const QString &pCampo) const;
    QString Texto(const QString &pCampo) const;
    bool Vazio() const;

    // The rows for grids: a dataset that fills again at every opening, its
    // coded columns with the display texts of this query.
    TAbsDtSrc *DataSource();

    static const QString &MensagemErroInterno();

    // Display texts, attached after every opening.
    void Exibir(const QString &pCampo, TTextoExibicao pTexto, Qt::Alignment pAlinhamento = {});
    // The caption at the value's position (plus pDeslocamento); a null value
    // shows nothing.
    void ExibirCaptions(const QString &pCampo, const QStringList &pCaptions, int pDeslocamento = 0,
                        Qt::Alignment pAlinhamento = {});

protected:
    virtual void MontaFiltro(TSQLFiltro &pFiltro) = 0;
    // The conditions of the statement being built, for texts (a HAVING)
    // whose parameters go with them.
    TSQLFiltro &FiltroAtual() { return FFiltro; }
    void AtribuirParametros(TAbsQuery &pQuery) override;
    void AfterOpenDtSet() override;

    // pSelect, then "\r" + pPalavra + the filter when there is one, then
    // "\r" + pOrdem when given.
    QString Montar(const QString &pSelect, const QString &pPalavra, const QString &pOrdem = {});

    // A fixed display format of a numeric column.
    void Formato(const QString &pCampo, const QString &pFormato) { FFormatos.insert(pCampo.toUpper(), pFormato); }

    // Conditions. A value of the caller is always a parameter.
    static void Condicao(TSQLFiltro &pFiltro, const QString &pCondicao, bool pAnd = true)
    {
        TPF_DataBase::Filtro(pFiltro, pCondicao, pAnd);
    }
    static void Compara(TSQLFiltro &pFiltro, const QString &pCampo, const QVariant &pValor,
                      const QString &pOperador = QStringLiteral(" = "));
    // Only when pValor is not 0.
    static void IgualSe(TSQLFiltro &pFiltro, const QString &pCampo, int pValor)
    {
        if (pValor != 0)
            Compara(pFiltro, pCampo, pValor);
    }
    // An ordinal of the code written as a number (no user text).
    static void Ordinal(TSQLFiltro &pFiltro, const QString &pCampo, int pValor,
                        const QString &pOperador = QStringLiteral(" = "));
    // Only when pTexto is not blank: equality, or LIKE by the match mode.
    static void TextoIgual(TSQLFiltro &pFiltro, const QString &pCampo, const QString &pTexto);
    static void TextoLike(TSQLFiltro &pFiltro, const QString &pCampo, const QString &pTexto, TStringFiltro pTipo);
    // "campo between :a and :b" when both dates are set; with
    // pSomenteEmOrdem a start after the end adds nothing.
    static void Entre(TSQLFiltro &pFiltro, const QString &pCampo, const QDate &pIni, const QDate &pFim,
                        bool pSomenteEmOrdem = false);
    // The typed order number n on column pColuna finds n and n plus one
    // trailing non-digit (a suffixed copy), not longer numbers.
    static void RegraNroPedido(TSQLFiltro &pFiltro, const QString &pColuna, const QString &pNumero);
    // A filter of its own whose parameters continue those of pPai; Juntar
    // puts its text into pPai as one condition and takes its values back.
    static TSQLFiltro SubFiltro(const TSQLFiltro &pPai);
    static void Juntar(TSQLFiltro &pPai, const TSQLFiltro &pSub, const QString &pAntes = {},
                       const QString &pDepois = {});

    static bool DataDefinida(const QDate &pData) { return pData.isValid() && !pData.isNull(); }

private:
    struct TExibicao {
        TTextoExibicao Texto;
        Qt::Alignment Alinhamento;
    };
    QString TextoDe(const TExibicao &pExibicao, const QVariant &pValor, const TLinha &pLinha) const;
    void LigarGrade();

    TSQLFiltro FFiltro;
    QVariantMap FValoresAbertos;
    QHash<QString, TExibicao> FExibicoes;
    TPFInterfaceQueryDataSet *FGrade = nullptr;
    TAbsDtSrc *FDataSource = nullptr;
};
