#include "lookup/engine/Consulta.h"

#include "common/Exceptions.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "util/PF_Criptografia.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

TFiltroPadrao::TFiltroPadrao(QObject *pOwner, const QString &pField, TFiltroTipo pFiltroTipo)
    : QObject(pOwner), FField(pField), FFiltroTipo(pFiltroTipo)
{
}

// ---------------------------------------------------------------- settings file

namespace {

nx::IniFile arquivoPesquisa() { return nx::IniFile(nx::Paths::SearchIniFile()); }

} // namespace

void TOtr_Consulta::CriaPesquisaIni()
{
    QDir().mkpath(nx::Paths::BaseFolder());
    if (!QFile::exists(nx::Paths::SearchIniFile()))
        arquivoPesquisa().WriteString(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("0"));
}

QString TOtr_Consulta::GetIniStr(const QString &Section, const QString &Ident, const QString &Valor)
{
    return arquivoPesquisa().ReadString(Section, Ident, Valor);
}

void TOtr_Consulta::SetIniStr(const QString &Section, const QString &Ident, const QString &Valor)
{
    arquivoPesquisa().WriteString(Section, Ident, Valor);
}

bool TOtr_Consulta::GetIniBool(const QString &Section, const QString &Ident, bool Valor)
{
    return arquivoPesquisa().ReadBool(Section, Ident, Valor);
}

void TOtr_Consulta::SetIniBool(const QString &Section, const QString &Ident, bool Valor)
{
    arquivoPesquisa().WriteBool(Section, Ident, Valor);
}

QString TextoAscii(const QString &pTexto)
{
    QString r = pTexto;
    for (QChar &c : r)
        if (c.unicode() > 127)
            c = u'?';
    return r;
}

QString TOtr_Consulta::ChaveConfiguracao(const TConsultaDef &pDef)
{
    return TPF_Criptografia::CriptografarMD5(TextoAscii(pDef.SQLSelect + pDef.FormCaption));
}

QString TOtr_Consulta::Secao(const TConsultaDef &pDef) { return QStringLiteral("PESQUISA_") + ChaveConfiguracao(pDef); }

// ---------------------------------------------------------------- condition

QString LiteralSQL(const QVariant &pValor)
{
    switch (pValor.typeId()) {
    case QMetaType::QDate: return LiteralSQL(pValor.toDate().toString(QStringLiteral("MM/dd/yyyy")));
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return QString::number(pValor.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return TPF_DataBase::FloatToDBStr(pValor.toDouble());
    default: break;
    }
    if (pValor.isNull())
        return QStringLiteral("null");
    QString t = pValor.toString();
    return QLatin1Char('\'') + t.replace(u'\'', QStringLiteral("''")) + QLatin1Char('\'');
}

QString ComLiterais(const QString &pTexto, const QVariantMap &pValores)
{
    static const QRegularExpression nome(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    QString r;
    qsizetype ultimo = 0;
    auto it = nome.globalMatch(pTexto);
    while (it.hasNext()) {
        const auto m = it.next();
        const auto v = pValores.constFind(m.captured(1));
        if (v == pValores.cend())
            continue;
        r += pTexto.mid(ultimo, m.capturedStart() - ultimo) + LiteralSQL(*v);
        ultimo = m.capturedEnd();
    }
    return r + pTexto.mid(ultimo);
}

TCondicaoConsulta::TCondicaoConsulta(const TConsultaDef &pDef)
{
    FFiltro.Texto = pDef.SQLFiltro;
    FFiltro.Valores = pDef.SQLFiltroValores;
}

void TCondicaoConsulta::Condicao(const QString &pCondicao) { TPF_DataBase::Filtro(FFiltro, pCondicao); }

void TCondicaoConsulta::Texto(const QString &pFieldSQL, const QString &pValor, TStringFiltro pModo)
{
    if (pValor.isEmpty())
        return;
    QString padrao = pValor;
    if (pModo == Contem || pModo == TerminaCom)
        padrao.prepend(u'%');
    if (pModo == Contem || pModo == IniciaCom)
        padrao.append(u'%');
    Condicao(QStringLiteral("upper (") + pFieldSQL + QStringLiteral(") like ") + FFiltro.Parametro(padrao));
}

void TCondicaoConsulta::TextoComposto(const QString &pFieldSQL, const QString &pValor)
{
    Texto(pFieldSQL, pValor, Contem);
}

void TCondicaoConsulta::Inteiro(const QString &pFieldSQL, const QString &pValor)
{
    const QString v = pValor.trimmed();
    if (v.isEmpty())
        return;
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok || !std::all_of(v.cbegin(), v.cend(), [](QChar c) { return c.isDigit(); }))
        throw TExceptionValidacao(QStringLiteral("'%1' não é um número inteiro válido").arg(v));
    if (n != 0)
        Condicao(pFieldSQL + QStringLiteral(" = ") + FFiltro.Parametro(n));
}

void TCondicaoConsulta::Numero(const QString &pFieldSQL, const QString &pValor)
{
    QString v = pValor.trimmed();
    if (v.isEmpty())
        return;
    v.replace(u',', u'.');
    bool ok = false;
    const double n = v.toDouble(&ok);
    if (!ok)
        throw TExceptionValidacao(QStringLiteral("'%1' não é um número válido").arg(pValor.trimmed()));
    if (n != 0)
        Condicao(pFieldSQL + QStringLiteral(" = ") + FFiltro.Parametro(n));
}

QDate TCondicaoConsulta::Data(const QString &pTexto)
{
    const QString t = pTexto.trimmed();
    if (t.isEmpty() || t == QStringLiteral("/  /"))
        return {};
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw TExceptionValidacao(QStringLiteral("'%1' não é uma data válida").arg(t));
    return d;
}

void TCondicaoConsulta::Periodo(const QString &pFieldSQL, const QString &pIni, const QString &pFim, bool pEstrito)
{
    const QDate ini = Data(pIni);
    const QDate fim = Data(pFim);
    if (ini.isNull() && fim.isNull())
        return;
    if (ini.isNull() || fim.isNull()) {
        if (pEstrito)
            throw TExceptionValidacao(QStringLiteral("Preencha as duas datas para filtrar!"));
        return;
    }
    if (ini > fim) {
        if (pEstrito)
            throw TExceptionValidacao(QStringLiteral("Data inicial não pode ser maior que data final!"));
        return;
    }
    const QString a = FFiltro.Parametro(ini);
    Condicao(pFieldSQL + QStringLiteral(" between ") + a + QStringLiteral(" and ") + FFiltro.Parametro(fim));
}

bool TCondicaoConsulta::MascaraVazia(const QString &pValor)
{
    const QString t = pValor.trimmed();
    return t.isEmpty() || t == QStringLiteral(".   .   -") || t == QStringLiteral(".   .   /    -");
}

void TCondicaoConsulta::ComMascara(const QString &pFieldSQL, const QString &pValor)
{
    if (!MascaraVazia(pValor))
        Condicao(pFieldSQL + QStringLiteral(" = ") + FFiltro.Parametro(pValor));
}

void TCondicaoConsulta::ComMascaraComposto(const QString &pFieldSQL, const QString &pValor)
{
    if (MascaraVazia(pValor))
        return;
    static const QLatin1StringView marca("@cnpj_cpf");
    // Quoted literals of the program's text: 'text' with '' inside.
    static const QRegularExpression literal(QStringLiteral("'((?:[^']|'')*)'"));
    QString r;
    qsizetype ultimo = 0;
    auto it = literal.globalMatch(pFieldSQL);
    auto semLiterais = [&](const QString &pTrecho) {
        QString t = pTrecho;
        qsizetype i;
        while ((i = t.indexOf(marca)) >= 0)
            t.replace(i, marca.size(), FFiltro.Parametro(pValor));
        return t;
    };
    while (it.hasNext()) {
        const auto m = it.next();
        r += semLiterais(pFieldSQL.mid(ultimo, m.capturedStart() - ultimo));
        QString conteudo = m.captured(1);
        if (conteudo.contains(marca)) {
            conteudo.replace(QStringLiteral("''"), QStringLiteral("'"));
            conteudo.replace(marca, pValor);
            r += FFiltro.Parametro(conteudo);
        } else {
            r += m.captured(0);
        }
        ultimo = m.capturedEnd();
    }
    r += semLiterais(pFieldSQL.mid(ultimo));
    Condicao(r);
}

QString TCondicaoConsulta::Literal() const { return ComLiterais(FFiltro.Texto, FFiltro.Valores); }

QString MontarSQLConsulta(const TConsultaDef &pDef, const QString &pCondicao, const QString &pQuebra)
{
    QString sql = pDef.SQLSelect;
    if (!pCondicao.isEmpty())
        sql += pQuebra + QStringLiteral(" where ") + pCondicao;
    if (!pDef.SQLAgrupamento.isEmpty())
        sql += pQuebra + QStringLiteral(" group by ") + pDef.SQLAgrupamento;
    if (!pDef.SQLOrdem.isEmpty())
        sql += pQuebra + QStringLiteral(" order by ") + pDef.SQLOrdem;
    return sql;
}
