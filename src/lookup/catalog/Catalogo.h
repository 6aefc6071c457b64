#pragma once
// The catalogue of named lookups. Most lookups differ only in their texts:
// each is one row of a table (one table per domain, in the Catalogo*.cpp
// files beside this one), read by the lookup engine through TCatalogo. The
// lookups that differ (conditions that depend on their arguments, display
// texts, cell colours) are functions of TPF_Consulta, TPF_ConsultaComum and
// TPF_ConsultaEspecifica that start from their row and add what differs.
//
// A row writes its columns and filters as the catalogue does:
//   columns  {"Código", "ID", 53}, {"Descrição", "", 260}
//   filters  {"Descrição", "T", "DESCRICAO"}, {"Código", "I", "ID"}
// A column without a field shows, and a filter without a SQL field
// searches, the field named by its caption in capitals, without accents,
// with "_" for a blank ("Razão Social" -> RAZAO_SOCIAL). A filter's result
// field is, unless given, the column name of its SQL field (the part after
// the last point). Filter kinds: T text, I integer, N number, D period, M
// masked, TC composed text, K dictionary, MC composed masked.
//
// Values: a row's fixed condition is program text whose values are :NAME
// parameters filled from the lookup's arguments (never "PF..." names: those
// are the dialogs'). The caller's condition (TLookupCondicao, its values
// bound) is joined to it as "(fixed) and (caller's)".

#include "data/AbsDataBase.h"
#include "lookup/engine/ConsultaGenerica.h"

#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVariantMap>

#include <initializer_list>
#include <span>

class TAbsTransaction;

// What a lookup gives back, by the declared result of its row.
enum class TResultadoConsulta : quint8 {
    Inteiro,      // the value as int; 0 when nothing is chosen or null
    Texto,        // the value as text; empty when nothing is chosen or null
    TextoZero,    // as Texto, but "0" for a chosen row whose value is null
    Variante,     // the value itself; invalid when nothing is chosen
    VarianteZero, // as Variante, but the integer 0 for a null value
};

struct TColunaCatalogo {
    const char *Caption;
    const char *Field = "";
    int Width = 0;
};

struct TFiltroCatalogo {
    const char *Descricao;
    const char *Tipo = "T"; // T I N D M TC K MC
    const char *FieldSQL = "";
    const char *Field = "";
    const char *Mascara = "";
};

struct TLinhaCatalogo {
    const char *Nome; // "TPF_Consulta.Banco"
    const char *Caption;
    const char *Select;
    const char *Filtro = "";
    const char *Agrupamento = "";
    const char *Ordem = "";
    const char *Resultado = "ID";
    std::initializer_list<TColunaCatalogo> Colunas = {};
    std::initializer_list<TFiltroCatalogo> Filtros = {};
    TResultadoConsulta Tipo = TResultadoConsulta::Inteiro;
    bool Automatica = false;
    const char *Tabela = "";
};

// Masks of the masked filters.
inline constexpr const char *kMascaraCPF = "999.999.999-99;1; ";
inline constexpr const char *kMascaraCNPJ = "!AA.AAA.AAA/AAAA-AA;1; ";
inline constexpr const char *kMascaraFone = "!(99) 9999-9999;1; ";

class TCatalogo {
public:
    TCatalogo() = delete;

    // Adds a table of rows of one group (the submenu of the "Consultas"
    // menu they are listed in); a name given twice raises. Tables register
    // themselves from static objects of their own sources.
    static bool Registrar(std::span<const TLinhaCatalogo> pLinhas, const char *pGrupo);
    static QString Grupo(QStringView pNome);
    // True when the row's statement needs values of its arguments (it can
    // not run without its caller).
    static bool TemArgumentos(const TLinhaCatalogo &pLinha);
    // The row of a lookup; raises for an unknown name.
    static const TLinhaCatalogo &Linha(QStringView pNome);
    static bool Existe(QStringView pNome);
    // Every row, in name order.
    static QList<const TLinhaCatalogo *> Linhas();

    // The engine's declaration of a row: caption with the ESC hint, texts,
    // columns, filters, and the arguments as values of the fixed condition.
    static TConsultaDeclarada Declarar(const TLinhaCatalogo &pLinha, const QVariantMap &pArgumentos = {});
    static TConsultaDeclarada Declarar(QStringView pNome, const QVariantMap &pArgumentos = {});

    // Runs a declaration with the caller's condition (in the caller's
    // transaction when given) and converts the chosen value.
    static QVariant Executar(const TConsultaDeclarada &pDeclarada, TResultadoConsulta pTipo,
                             const TLookupCondicao &pWhere = {}, TAbsTransaction *pTrans = nullptr);
    // Runs an engine already filled (for lookups that add handlers).
    static QVariant Executar(TConsultaGenerica &pConsulta, TResultadoConsulta pTipo, TAbsTransaction *pTrans = nullptr);
    // A named lookup as its row declares it.
    static QVariant Executar(QStringView pNome, const TLookupCondicao &pWhere = {}, const QVariantMap &pArgumentos = {},
                             TAbsTransaction *pTrans = nullptr);
    static int Inteiro(QStringView pNome, const TLookupCondicao &pWhere = {}, const QVariantMap &pArgumentos = {});
    static QString Texto(QStringView pNome, const TLookupCondicao &pWhere = {}, const QVariantMap &pArgumentos = {});

    // What Execute returned, turned into the declared result.
    static QVariant Converter(const QVariant &pValor, TResultadoConsulta pTipo);
    // The field a caption names: capitals, no accents, "_" for a blank.
    static QString CampoDoCaption(const QString &pCaption);
    static TFiltroTipo TipoFiltro(const char *pLetra);
    static TArrayOfConsultaColuna Colunas(std::initializer_list<TColunaCatalogo> pColunas);
    static TArrayOfConsultaFiltro Filtros(std::initializer_list<TFiltroCatalogo> pFiltros);
};

// Joins conditions of the program's text: "(a) and (b)", blanks left out.
QString JuntarCondicoes(std::initializer_list<QString> pCondicoes);
