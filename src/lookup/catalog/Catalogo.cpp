#include "lookup/catalog/Catalogo.h"

#include "common/Exceptions.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>

namespace {

QMap<QString, const TLinhaCatalogo *> &linhas()
{
    static QMap<QString, const TLinhaCatalogo *> m;
    return m;
}

QHash<QString, QString> &grupos()
{
    static QHash<QString, QString> m;
    return m;
}

QString texto(const char *p)
{
    return QString::fromUtf8(p);
}

} // namespace

bool TCatalogo::Registrar(std::span<const TLinhaCatalogo> pLinhas, const char *pGrupo)
{
    for (const TLinhaCatalogo &l : pLinhas) {
        const QString nome = texto(l.Nome);
        if (linhas().contains(nome))
            throw EArgumentException(QStringLiteral("Consulta registrada duas vezes: %1").arg(nome));
        linhas().insert(nome, &l);
        grupos().insert(nome, texto(pGrupo));
    }
    return true;
}

QString TCatalogo::Grupo(QStringView pNome)
{
    return grupos().value(pNome.toString());
}

bool TCatalogo::TemArgumentos(const TLinhaCatalogo &pLinha)
{
    static const QRegularExpression parametro(QStringLiteral(":[A-Z_]"));
    return !*pLinha.Select || texto(pLinha.Select).contains(parametro) || texto(pLinha.Filtro).contains(parametro);
}

const TLinhaCatalogo &TCatalogo::Linha(QStringView pNome)
{
    const auto *l = linhas().value(pNome.toString());
    if (!l)
        throw EArgumentException(QStringLiteral("Consulta desconhecida: %1").arg(pNome));
    return *l;
}

bool TCatalogo::Existe(QStringView pNome)
{
    return linhas().contains(pNome.toString());
}

QList<const TLinhaCatalogo *> TCatalogo::Linhas()
{
    return linhas().values();
}

QString TCatalogo::CampoDoCaption(const QString &pCaption)
{
    QString r = pCaption.normalized(QString::NormalizationForm_D);
    r.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return r.toUpper().replace(u' ', u'_');
}

TFiltroTipo TCatalogo::TipoFiltro(const char *pLetra)
{
    static const QHash<QString, TFiltroTipo> tipos{
        {QStringLiteral("T"), TpFltr_Texto},          {QStringLiteral("I"), TpFltr_Inteiro},
        {QStringLiteral("N"), TpFltr_Numero},         {QStringLiteral("D"), TpFltr_DataPeriodo},
        {QStringLiteral("M"), TpFltr_ComMascara},     {QStringLiteral("TC"), TpFltr_TextoComposto},
        {QStringLiteral("K"), TpFltr_Dictionary},     {QStringLiteral("MC"), TpFltr_ComMascaraComposto},
    };
    const auto it = tipos.constFind(texto(pLetra));
    if (it == tipos.constEnd())
        throw EArgumentException(QStringLiteral("Tipo de filtro desconhecido: %1").arg(texto(pLetra)));
    return it.value();
}

TArrayOfConsultaColuna TCatalogo::Colunas(std::initializer_list<TColunaCatalogo> pColunas)
{
    TArrayOfConsultaColuna r;
    for (const TColunaCatalogo &c : pColunas) {
        const QString caption = texto(c.Caption);
        r << TConsultaColuna{caption, *c.Field ? texto(c.Field) : CampoDoCaption(caption), c.Width};
    }
    return r;
}

TArrayOfConsultaFiltro TCatalogo::Filtros(std::initializer_list<TFiltroCatalogo> pFiltros)
{
    TArrayOfConsultaFiltro r;
    for (const TFiltroCatalogo &f : pFiltros) {
        const QString descricao = texto(f.Descricao);
        const QString sql = *f.FieldSQL ? texto(f.FieldSQL) : CampoDoCaption(descricao);
        QString campo = texto(f.Field);
        if (campo.isEmpty())
            campo = sql.section(u'.', -1).trimmed();
        r << TConsultaFiltro(descricao, campo, sql, TipoFiltro(f.Tipo), texto(f.Mascara));
    }
    return r;
}

TConsultaDeclarada TCatalogo::Declarar(const TLinhaCatalogo &pLinha, const QVariantMap &pArgumentos)
{
    TConsultaDeclarada d;
    d.Definicao.FormCaption = TConsultaGenerica::PadronizaCaptionComESCPraSair(texto(pLinha.Caption));
    d.Definicao.SQLSelect = texto(pLinha.Select);
    d.Definicao.SQLFiltro = texto(pLinha.Filtro);
    d.Definicao.SQLAgrupamento = texto(pLinha.Agrupamento);
    d.Definicao.SQLOrdem = texto(pLinha.Ordem);
    d.Definicao.FieldResult = texto(pLinha.Resultado);
    d.Definicao.Tabela = texto(pLinha.Tabela);
    d.Definicao.SQLFiltroValores = pArgumentos;
    d.Colunas = Colunas(pLinha.Colunas);
    d.Filtros = Filtros(pLinha.Filtros);
    d.ConsultaAutomatico = pLinha.Automatica;
    return d;
}

TConsultaDeclarada TCatalogo::Declarar(QStringView pNome, const QVariantMap &pArgumentos)
{
    return Declarar(Linha(pNome), pArgumentos);
}

QVariant TCatalogo::Converter(const QVariant &pValor, TResultadoConsulta pTipo)
{
    const bool escolhido = pValor.isValid();
    const bool nulo = !escolhido || pValor.isNull();
    switch (pTipo) {
    case TResultadoConsulta::Inteiro:
        return nulo ? 0 : pValor.toInt();
    case TResultadoConsulta::Texto:
        return nulo ? QString() : pValor.toString();
    case TResultadoConsulta::TextoZero:
        return !escolhido ? QString() : (nulo ? QStringLiteral("0") : pValor.toString());
    case TResultadoConsulta::Variante:
        return pValor;
    case TResultadoConsulta::VarianteZero:
        return !escolhido ? QVariant() : (nulo ? QVariant(0) : pValor);
    }
    return pValor;
}

QVariant TCatalogo::Executar(TConsultaGenerica &pConsulta, TResultadoConsulta pTipo, TAbsTransaction *pTrans)
{
    return Converter(pConsulta.Execute(pTrans), pTipo);
}

QVariant TCatalogo::Executar(const TConsultaDeclarada &pDeclarada, TResultadoConsulta pTipo,
                             const TLookupCondicao &pWhere, TAbsTransaction *pTrans)
{
    TConsultaGenerica c;
    c.Preencher(pDeclarada);
    c.AdicionarCondicao(pWhere);
    return Executar(c, pTipo, pTrans);
}

QVariant TCatalogo::Executar(QStringView pNome, const TLookupCondicao &pWhere, const QVariantMap &pArgumentos,
                             TAbsTransaction *pTrans)
{
    const TLinhaCatalogo &l = Linha(pNome);
    return Executar(Declarar(l, pArgumentos), l.Tipo, pWhere, pTrans);
}

int TCatalogo::Inteiro(QStringView pNome, const TLookupCondicao &pWhere, const QVariantMap &pArgumentos)
{
    return Executar(pNome, pWhere, pArgumentos).toInt();
}

QString TCatalogo::Texto(QStringView pNome, const TLookupCondicao &pWhere, const QVariantMap &pArgumentos)
{
    return Executar(pNome, pWhere, pArgumentos).toString();
}

QString JuntarCondicoes(std::initializer_list<QString> pCondicoes)
{
    QString r;
    for (const QString &c : pCondicoes)
        if (!c.trimmed().isEmpty())
            r += (r.isEmpty() ? QString() : QStringLiteral(" and ")) + QLatin1Char('(') + c + QLatin1Char(')');
    return r;
}
