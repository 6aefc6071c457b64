#include "registry/parties/Cns_CEP.h"

namespace {

// A condition only for a value that is not blank.
void filtrar(TSQLFiltro &pFiltro, const QString &pCampo, const QString &pValor, TStringFiltro pTipo)
{
    if (!pValor.trimmed().isEmpty())
        TPF_DataBase::FiltraStr(pFiltro, pCampo, pValor.trimmed(), pTipo);
}

} // namespace

TCns_CEP::TCns_CEP(QObject *AOwner, TAbsDataBase *pBase) : TBasePesquisaPaginada(AOwner, TBaseDadosCEP::BD())
{
    Q_UNUSED(pBase);
}

bool TCns_CEP::BaseNova() const { return TBaseDadosCEP::BD()->BaseNova(); }

QStringList TCns_CEP::Palavras(const QString &pChave)
{
    QStringList r;
    for (const QString &p : pChave.split(QLatin1Char(',')))
        if (!p.trimmed().isEmpty())
            r << p.trimmed();
    return r;
}

QString TCns_CEP::RetornaSQL()
{
    const QString filtro = RetornaFiltro();
    const QString onde = filtro.isEmpty() ? QString() : QStringLiteral("\rwhere ") + filtro;
    if (!BaseNova())
        return QStringLiteral("select MAIN.CEP CEP, MAIN.NOME LOGRADOURO_COMPLETO, LOCALIDADES.NOME CIDADE,\r"
                              "  LOCALIDADES.UF UF, BAIRROS.NOME BAIRRO\r"
                              "from MAIN\r"
                              "inner join LOCALIDADES on (MAIN.LOCALIDADE = LOCALIDADES.CODIGO)\r"
                              "left join BAIRROS on (BAIRROS.CODIGO = MAIN.CODIGO_BAIRRO_INI + MAIN.CODIGO_BAIRRO_FIM\r"
                              "  and BAIRROS.LOCALIDADE = LOCALIDADES.CODIGO)")
               + onde + QStringLiteral("\rorder by MAIN.CEP");
    QString sql = QStringLiteral("select ");
    const QStringList palavras = Palavras(ChaveConsulta);
    if (!palavras.isEmpty()) {
        QStringList termos;
        for (const QString &w : palavras)
            for (const QString &forma : {QLatin1Char('|') + w + QLatin1Char('|'), w + QLatin1Char('|'), w,
                                         QLatin1Char('|') + w})
                termos << QStringLiteral("(position(cast(%1 as varchar(200)) in a.CHAVE_CONSULTA))")
                              .arg(FFiltro.Parametro(forma));
        sql += QLatin1Char('(') + termos.join(QStringLiteral("+\r")) + QStringLiteral(") CONSULTA,\r");
    }
    sql += QStringLiteral("a.UF, a.CIDADE, a.BAIRRO, a.TIPO_LOGRADOURO, a.LOGRADOURO, a.LOGRADOURO_COMPLETO, a.CEP, "
                          "a.COMPLEMENTO, a.NOME, a.CHAVE_CONSULTA\r"
                          "FROM CEPS a")
           + onde;
    // The most relevant rows first; the CEP keeps the pages in one order.
    sql += palavras.isEmpty() ? QStringLiteral("\rorder by a.CEP") : QStringLiteral("\rorder by 1 desc, a.CEP");
    return sql;
}

QString TCns_CEP::RetornaFiltro()
{
    FFiltro = {};
    if (!BaseNova()) {
        filtrar(FFiltro, QStringLiteral("MAIN.NOME"), Logradouro, IniciaCom);
        filtrar(FFiltro, QStringLiteral("LOCALIDADES.NOME"), Cidade, IniciaCom);
        filtrar(FFiltro, QStringLiteral("LOCALIDADES.UF"), UF, IgualA);
        return FFiltro.Texto;
    }
    const QStringList palavras = Palavras(ChaveConsulta);
    if (palavras.isEmpty()) {
        filtrar(FFiltro, QStringLiteral("a.LOGRADOURO_COMPLETO"), Logradouro, Contem);
        filtrar(FFiltro, QStringLiteral("a.CIDADE"), Cidade, IniciaCom);
        filtrar(FFiltro, QStringLiteral("a.UF"), UF, IgualA);
        return FFiltro.Texto;
    }
    QStringList grupos;
    for (const QString &w : palavras) {
        QStringList formas;
        for (const QString &forma : {QLatin1Char('|') + w + QLatin1Char('|'), w + QLatin1Char('|'), w,
                                     QLatin1Char('|') + w})
            formas << QStringLiteral("( a.CHAVE_CONSULTA  containing %1)").arg(FFiltro.Parametro(forma));
        grupos << QLatin1Char('(') + formas.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    FFiltro.Texto = QLatin1Char('(') + grupos.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    return FFiltro.Texto;
}

void TCns_CEP::LimpaFiltro()
{
    Logradouro.clear();
    UF.clear();
    Cidade.clear();
    ChaveConsulta.clear();
}

void TCns_CEP::AtribuirParametros(TAbsQuery &pQuery) { FFiltro.AtribuirParametros(pQuery); }
