#pragma once
// What the product objects share: the texts of their coded columns, the
// text handlers that show a coded column as its text and take the text
// back, and statements run in a business object's transaction with bound
// values.

#include "data/BaseSistema.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace nx::db {
class Field;
}

// The fixed lists of the coded columns, in stored order.
class TProdutoTextos {
public:
    TProdutoTextos() = delete;
    static const QStringList &Status();          // TProdutoStatus
    static const QStringList &ValidadeTipo();    // 0 Garantia, 1 Validade, 2 Indeterminada
    static const QStringList &TipoRefeicao();    // TTipoRefeicao
    static const QStringList &ProducaoStatus();  // TProducaoStatus
    static const QStringList &IndicadorEscala(); // TNotaItemIndicadorEscala
    static const QStringList &TipoServico();
    static const QStringList &TipoMensalidade();
    static const QStringList &FatorConversao();  // TFatorConversaoTipo: "*", "/"
    static const QStringList &MercadoriaOrigem(); // TMercadoriaOrigem
    static const QStringList &TipoSTRestituicao();
    static const QStringList &BeneficioTipo();   // kinds of sale of a benefit code
    static const QStringList &NaoSim();          // "Não", "Sim"
    static const QStringList &CodigoBarraStatus();
    // Simples Nacional codes "101".."900" and their titles.
    static const QList<QPair<QString, QString>> &CSOSN();
    // The texts joined as a screen's field table wants them; the text lives
    // as long as the program.
    static const char *Itens(const QStringList &pTextos);
};

// Meal types (PRODUTO.TIPO_REFEICAO).
enum TTipoRefeicao : int {
    TpRf_Outros = 0,
    TpRf_Refeicao,
    TpRf_Bebida,
    TpRf_Sobremesa,
    TpRf_Ingredientes,
    TpRf_Pizza,
    TpRf_Porcoes,
    TpRf_Cortesia,
    TpRf_Combo,
    TpRf_MontagemRefeicao,
    TpRf_MassaSalgada,
    TpRf_BordaSalgada,
    TpRf_PizzaDoce,
    TpRf_MassaDoce,
    TpRf_BordaDoce,
};

enum TFatorConversaoTipo : int { TpFatorMultiplicacao = 0, TpFatorDivisao = 1 };

class TProdutoCampos {
public:
    TProdutoCampos() = delete;

    // The field shows the text at its value's position and stores the
    // position of a typed text; a text outside the list leaves the value,
    // an empty text clears it.
    static void LigarLista(nx::db::Field *pCampo, const QStringList &pTextos);
    // 'S' shows "Sim", 'N' shows "Não", and back.
    static void LigarSimNao(nx::db::Field *pCampo);

    // The object's dataset is browsed (not loaded, sent or handled).
    static bool Navegando(const TBaseSistema *pObjeto);
    // Browsing and the current row is not a deletion.
    static bool RegraAtiva(const TBaseSistema *pObjeto);
    // The object's dataset is in edit or insert.
    static bool Editando(const TBaseSistema *pObjeto);
    static void GarantirEdicao(TBaseSistema *pObjeto);

    static bool Vazio(const nx::db::Field *pCampo);

    // Focuses the field and raises TExceptionValidacao.
    [[noreturn]] static void Recusar(nx::db::Field *pCampo, const QString &pMensagem);
};

// Rolls back every level of a transaction a reading opened, however the
// reading ended (what is only read is never kept).
class TNiveisDesfeitos {
public:
    explicit TNiveisDesfeitos(TAbsTransaction &pTr) : FTr(pTr) {}
    ~TNiveisDesfeitos();
    TNiveisDesfeitos(const TNiveisDesfeitos &) = delete;
    TNiveisDesfeitos &operator=(const TNiveisDesfeitos &) = delete;

private:
    TAbsTransaction &FTr;
};

// Statements with named, bound values in the transaction of a business
// object (one level of it, committed at the end).
class TProdutoSQL {
public:
    TProdutoSQL() = delete;
    // First column of the first row; invalid when there is none or it is null.
    static QVariant Valor(const TBase *pObjeto, const QString &pSQL, const QVariantMap &pValores = {});
    // The first row, one value per column; empty when there is none.
    static QVariantList Linha(const TBase *pObjeto, const QString &pSQL, const QVariantMap &pValores = {});
    // Every row.
    static QList<QVariantList> Linhas(const TBase *pObjeto, const QString &pSQL, const QVariantMap &pValores = {});
    static void Executar(const TBase *pObjeto, const QString &pSQL, const QVariantMap &pValores = {});
};
