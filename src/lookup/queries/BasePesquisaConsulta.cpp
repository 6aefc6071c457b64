#include "lookup/queries/BasePesquisaConsulta.h"

#include "data/AbsQuery.h"
#include "data/VariantValue.h"
#include "platform/db/Field.h"
#include "ui/PFInterfaceQueryDataSet.h"

namespace {
const QString CR = QStringLiteral("\r");
}

TBasePesquisaConsulta::TBasePesquisaConsulta(QObject *AOwner, TAbsDataBase *pBase) : TBasePesquisaCursor(AOwner, pBase)
{
}

const QString &TBasePesquisaConsulta::MensagemErroInterno()
{
    static const QString m =
        QStringLiteral("Ocorreu um erro interno na consulta!\rPor favor, entre em contato com a Nolvex Sistemas.\r\r");
    return m;
}

QString TBasePesquisaConsulta::RetornaFiltro()
{
    FFiltro = TSQLFiltro();
    MontaFiltro(FFiltro);
    return FFiltro.Texto;
}

QString TBasePesquisaConsulta::Montar(const QString &pSelect, const QString &pPalavra, const QString &pOrdem)
{
    QString sql = pSelect;
    const QString filtro = RetornaFiltro();
    if (!filtro.trimmed().isEmpty())
        sql += CR + pPalavra + filtro;
    if (!pOrdem.isEmpty())
        sql += CR + pOrdem;
    return sql;
}

void TBasePesquisaConsulta::AtribuirParametros(TAbsQuery &pQuery)
{
    // The criteria are gone once Abrir ends; the values of the statement
    // stay with it.
    FValoresAbertos = FFiltro.Valores;
    for (auto it = FValoresAbertos.cbegin(); it != FValoresAbertos.cend(); ++it)
        if (pQuery.HasParam(it.key()))
            pQuery.ParamByName(it.key()).setValue(it.value());
}

void TBasePesquisaConsulta::Compara(TSQLFiltro &pFiltro, const QString &pCampo, const QVariant &pValor,
                                  const QString &pOperador)
{
    Condicao(pFiltro, pCampo + pOperador + pFiltro.Parametro(pValor));
}

void TBasePesquisaConsulta::Ordinal(TSQLFiltro &pFiltro, const QString &pCampo, int pValor, const QString &pOperador)
{
    Condicao(pFiltro, pCampo + pOperador + QString::number(pValor));
}

void TBasePesquisaConsulta::TextoIgual(TSQLFiltro &pFiltro, const QString &pCampo, const QString &pTexto)
{
    if (!pTexto.trimmed().isEmpty())
        TPF_DataBase::FiltraStr(pFiltro, pCampo, pTexto);
}

void TBasePesquisaConsulta::TextoLike(TSQLFiltro &pFiltro, const QString &pCampo, const QString &pTexto,
                                      TStringFiltro pTipo)
{
    if (!pTexto.trimmed().isEmpty())
        TPF_DataBase::FiltraStr(pFiltro, pCampo, pTexto, pTipo);
}

void TBasePesquisaConsulta::Entre(TSQLFiltro &pFiltro, const QString &pCampo, const QDate &pIni, const QDate &pFim,
                                    bool pSomenteEmOrdem)
{
    if (!DataDefinida(pIni) || !DataDefinida(pFim) || (pSomenteEmOrdem && pIni > pFim))
        return;
    TPF_DataBase::FiltraData(pFiltro, pCampo, pIni, pFim);
}

void TBasePesquisaConsulta::RegraNroPedido(TSQLFiltro &pFiltro, const QString &pColuna, const QString &pNumero)
{
    const QString c = pColuna;
    const QString n1 = pFiltro.Parametro(pNumero);
    const QString n2 = pFiltro.Parametro(pNumero);
    const QString n3 = pFiltro.Parametro(pNumero);
    Condicao(pFiltro, QStringLiteral("(\r(Trim(") + c + QStringLiteral(") = ") + n1 + QStringLiteral(")\ror\r( (Trim(") + c
                          + QStringLiteral(") like ") + n2 + QStringLiteral(" ||'%')\r      and ( CHAR_LENGTH(Trim(") + c
                          + QStringLiteral(")) = ( CHAR_LENGTH(cast(") + n3
                          + QStringLiteral(" as varchar(20)))+1) )\r      And Not( SUBSTRING(Trim(") + c
                          + QStringLiteral(") from CHAR_LENGTH(") + c
                          + QStringLiteral(") for 1) in ('0','1','2','3','4','5','6','7','8','9') ) )\r)"));
}

TSQLFiltro TBasePesquisaConsulta::SubFiltro(const TSQLFiltro &pPai)
{
    TSQLFiltro sub;
    sub.Valores = pPai.Valores;
    return sub;
}

void TBasePesquisaConsulta::Juntar(TSQLFiltro &pPai, const TSQLFiltro &pSub, const QString &pAntes,
                                   const QString &pDepois)
{
    pPai.Valores = pSub.Valores;
    if (!pSub.Texto.isEmpty())
        Condicao(pPai, pAntes + pSub.Texto + pDepois);
}

// ---- display

void TBasePesquisaConsulta::Exibir(const QString &pCampo, TTextoExibicao pTexto, Qt::Alignment pAlinhamento)
{
    FExibicoes.insert(pCampo.toUpper(), {std::move(pTexto), pAlinhamento});
}

void TBasePesquisaConsulta::ExibirCaptions(const QString &pCampo, const QStringList &pCaptions, int pDeslocamento,
                                           Qt::Alignment pAlinhamento)
{
    Exibir(
        pCampo,
        [pCaptions, pDeslocamento](const QVariant &pValor, const TLinha &) {
            return pValor.isNull() ? QString() : pCaptions.value(pValor.toInt() + pDeslocamento);
        },
        pAlinhamento);
}

QString TBasePesquisaConsulta::TextoDe(const TExibicao &pExibicao, const QVariant &pValor, const TLinha &pLinha) const
{
    return pExibicao.Texto(pValor, pLinha);
}

bool TBasePesquisaConsulta::Vazio() const
{
    return !Query()->Active() || Query()->IsEmpty();
}

QVariant TBasePesquisaConsulta::Valor(const QString &pCampo) const
{
    return Query()->FieldByName(pCampo).AsVariant();
}

QString TBasePesquisaConsulta::Texto(const QString &pCampo) const
{
    const auto it = FExibicoes.constFind(pCampo.toUpper());
    if (it == FExibicoes.cend())
        return Query()->FieldByName(pCampo).AsString();
    return TextoDe(*it, Valor(pCampo), [this](const QString &c) { return Valor(c); });
}

void TBasePesquisaConsulta::AfterOpenDtSet()
{
    TBasePesquisaCursor::AfterOpenDtSet();
    LigarGrade();
}

TAbsDtSrc *TBasePesquisaConsulta::DataSource()
{
    if (!FDataSource) {
        FGrade = new TPFInterfaceQueryDataSet(Query(), this);
        FDataSource = new TAbsDtSrc(FGrade, this);
        LigarGrade();
    }
    return FDataSource;
}

// The grid's dataset was filled by the query's opening (which walked the
// query to its end): its coded columns get their texts, and the query goes
// back to its first row.
void TBasePesquisaConsulta::LigarGrade()
{
    if (!FGrade || !FGrade->Active())
        return;
    for (auto it = FExibicoes.cbegin(); it != FExibicoes.cend(); ++it) {
        nx::db::Field *campo = FGrade->FindField(it.key());
        if (!campo)
            continue;
        if (it->Alinhamento)
            campo->setAlignment(it->Alinhamento);
        campo->OnGetText = [this, exibicao = *it](nx::db::Field *pCampo, QString &pTexto, bool) {
            nx::db::DataSet *linha = pCampo->DataSet();
            pTexto = TextoDe(exibicao, pCampo->AsVariant(), [linha](const QString &c) {
                nx::db::Field *f = linha->FindField(c);
                return f ? f->AsVariant() : QVariant();
            });
        };
    }
    for (auto it = FFormatos.cbegin(); it != FFormatos.cend(); ++it)
        if (nx::db::Field *campo = FGrade->FindField(it.key()))
            campo->setDisplayFormat(it.value());
    if (Query()->Active())
        Query()->First();
}
