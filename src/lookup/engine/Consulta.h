#pragma once
// The records a lookup is described with, the search settings file and the
// search condition that the three lookup dialogs build from what the user
// typed.
//
// A lookup definition is plain data: a select, a fixed condition, an order,
// the result column, a caption, grid columns and filters. A catalogue
// declares its lookups as rows of TConsultaDeclarada (see ConsultaGenerica.h)
// and writes code only where one lookup differs.
//
// Values never reach SQL as text: the fixed condition of a definition
// (SQLFiltro) is program text whose values travel as :NAME parameters in
// SQLFiltroValores, and every value the user types becomes a parameter
// :PF1, :PF2 ... of the search (names starting with "PF" are the search's).
// TCondicaoConsulta::Literal() shows a condition with its values written in
// as SQL literals, for logs and comparisons; it is never executed.

#include "common/TipoComum.h"
#include "data/PF_DataBase.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace nx::db {
class Field;
}

// Ordinals are part of the dialog cache key: keep the order.
enum TFiltroTipo : int {
    TpFltr_Texto = 0,
    TpFltr_Inteiro = 1,
    TpFltr_Numero = 2,
    TpFltr_DataPeriodo = 3,
    TpFltr_ComMascara = 4,
    TpFltr_TextoComposto = 5,
    TpFltr_Dictionary = 6,
    TpFltr_ComMascaraComposto = 7,
};

struct TConsultaDef {
    QString SQLSelect;      // without where, group by and order by
    QString SQLFiltro;      // fixed condition, without "where"; program text only
    QString SQLAgrupamento; // without "group by"
    QString SQLOrdem;       // without "order by"
    QString FieldResult;    // the column Execute returns
    QString FormCaption;
    QString Tabela;         // carried along, read by nobody here
    QVariantMap SQLFiltroValores; // values of the :NAME parameters of SQLFiltro
};

struct TConsultaColuna {
    QString Caption;
    QString Field;
    int Width = 0;
};

struct TConsultaFiltro {
    TConsultaFiltro() = default;
    // A row of a declared lookup names the first four; the others are rare.
    TConsultaFiltro(QString pDescricao, QString pField, QString pFieldSQL, TFiltroTipo pTipoFiltro = TpFltr_Texto,
                    QString pMascara = {}, QString pFieldSQLEstoque = {})
        : Descricao(std::move(pDescricao)), Field(std::move(pField)), FieldSQL(std::move(pFieldSQL)),
          TipoFiltro(pTipoFiltro), Mascara(std::move(pMascara)), FieldSQLEstoque(std::move(pFieldSQLEstoque))
    {
    }

    QString Descricao;       // caption in the list of filters
    QString Field;           // result column; key of the remembered value
    QString FieldSQL;        // expression the condition is built on
    TFiltroTipo TipoFiltro = TpFltr_Texto;
    QString Mascara;         // edit mask of the masked kinds
    QString FieldSQLEstoque; // "%s" template inside a stock preamble
};

struct TPopulaCmbBox {
    QString DescricaoCmbBoxPrincipal; // caption of the filter
    QString DescricaoCmbBox;          // caption of the option
    bool CampoDefaultCmbBox = false;
};

using TFieldGetTextEvent = std::function<void(nx::db::Field *Sender, QString &Text, bool DisplayText)>;
using TFieldSetTextEvent = std::function<void(nx::db::Field *Sender, const QString &Text)>;

struct TGetTextRecord {
    QString Field;
    TFieldGetTextEvent FieldGetTextEvent;
};
struct TSetTextRecord {
    QString Field;
    TFieldSetTextEvent FieldSetTextEvent;
};

using TArrayOfConsultaColuna = QList<TConsultaColuna>;
using TArrayOfConsultaFiltro = QList<TConsultaFiltro>;
using TArrayOfPopulaCmbBox = QList<TPopulaCmbBox>;

// A default filter a caller hands to a lookup: the dialog opens with the
// filter of that Field chosen and the value below filled in. The caller
// keeps ownership; a dialog uses it only during the run it was handed to.
class TFiltroPadrao : public QObject {
    Q_OBJECT
public:
    TFiltroPadrao(QObject *pOwner, const QString &pField, TFiltroTipo pFiltroTipo);
    const QString &Field() const { return FField; }
    TFiltroTipo FiltroTipo() const { return FFiltroTipo; }

    // The value by kind: text kinds use Texto and Modo; integer and number
    // use Numero; the period uses DataIni and DataFim; masked kinds Texto.
    QString Texto;
    TStringFiltro Modo = Contem;
    double Numero = 0;
    QDate DataIni;
    QDate DataFim;

private:
    QString FField;
    TFiltroTipo FFiltroTipo;
};

// The user's choices in PESQUISA.INI of the base folder. Each call opens
// the file, reads or writes one value and closes it again.
class TOtr_Consulta {
public:
    TOtr_Consulta() = delete;
    // Creates the base folder and, when missing, the file with
    // [BANCO_DADOS] INDEX=0.
    static void CriaPesquisaIni();
    static QString GetIniStr(const QString &Section, const QString &Ident, const QString &Valor);
    static void SetIniStr(const QString &Section, const QString &Ident, const QString &Valor);
    static bool GetIniBool(const QString &Section, const QString &Ident, bool Valor);
    static void SetIniBool(const QString &Section, const QString &Ident, bool Valor);

    // The settings key of a lookup: MD5 (lower-case hex) of its select
    // followed by its caption, characters outside ASCII counting as "?".
    static QString ChaveConfiguracao(const TConsultaDef &pDef);
    // "PESQUISA_" + the settings key.
    static QString Secao(const TConsultaDef &pDef);
};

// Text with every character outside 7-bit ASCII replaced by "?".
QString TextoAscii(const QString &pTexto);

// The search condition of one run: it starts with the definition's fixed
// condition and its values; each call adds one condition joined with " and "
// (an empty condition becomes "(c)"). Typed values become parameters.
class TCondicaoConsulta {
public:
    explicit TCondicaoConsulta(const TConsultaDef &pDef);

    // "upper (F) like :PFn" with the pattern of the mode; nothing for "".
    void Texto(const QString &pFieldSQL, const QString &pValor, TStringFiltro pModo);
    // "upper (F) like :PFn" with the value anywhere; nothing for "".
    void TextoComposto(const QString &pFieldSQL, const QString &pValor);
    // "F = :PFn"; nothing for "" or 0. Anything but digits raises
    // TExceptionValidacao.
    void Inteiro(const QString &pFieldSQL, const QString &pValor);
    // "F = :PFn" with the number (comma or point as decimal separator);
    // nothing for "" or 0; an invalid number raises TExceptionValidacao.
    void Numero(const QString &pFieldSQL, const QString &pValor);
    // "F between :PFi and :PFf". Dates are "dd/mm/yyyy" texts; an empty one
    // is blank or "/  /". pEstrito: one date missing or the start after the
    // end raises, else such a period adds nothing.
    void Periodo(const QString &pFieldSQL, const QString &pIni, const QString &pFim, bool pEstrito);
    // "F = :PFn" with the masked text; nothing when it holds only the mask's
    // literals.
    void ComMascara(const QString &pFieldSQL, const QString &pValor);
    // F with the masked text in place of "@cnpj_cpf": every quoted literal
    // holding the placeholder becomes one parameter.
    void ComMascaraComposto(const QString &pFieldSQL, const QString &pValor);
    // A condition of the program's own (a dictionary option).
    void Condicao(const QString &pCondicao);

    const TSQLFiltro &Filtro() const { return FFiltro; }
    QString Texto() const { return FFiltro.Texto; }
    // The text with the values written in as SQL literals.
    QString Literal() const;

    // True when the masked text holds no more than an empty mask's literals.
    static bool MascaraVazia(const QString &pValor);
    // "dd/mm/yyyy" or empty; raises TExceptionValidacao for anything else.
    static QDate Data(const QString &pTexto);

private:
    TSQLFiltro FFiltro;
};

// The statement of a search: select, " where " + condition, " group by ",
// " order by ", each after pQuebra.
QString MontarSQLConsulta(const TConsultaDef &pDef, const QString &pCondicao, const QString &pQuebra);
// A value as a SQL literal: text quoted with inner quotes doubled, dates
// 'mm/dd/yyyy', numbers with a point.
QString LiteralSQL(const QVariant &pValor);
// pTexto with every :NAME of pValores written as its literal.
QString ComLiterais(const QString &pTexto, const QVariantMap &pValores);
