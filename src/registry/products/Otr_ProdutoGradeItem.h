#pragma once
// The variants of a grid, made from the grid: each chosen combination of
// size, colour and specification is one product tied to the grid by a
// PRODUTO_GRADE_ITEM row. Generating creates the products that are missing
// and copies the grid's shared data, conversions, fiscal rows and
// tax-reform row to every variant; prices go to new variants, and to all of
// them when asked.
//
// Two kinds of grid: the complete grid makes every combination of the
// sizes, colours and specifications chosen for it (PRODUTO_GRADE_TAMANHO,
// _COR, _ESPECIFICACAO); the dynamic grid makes the combinations listed one
// by one in its grid-item rows.

#include "common/TipoComumCadastro.h"
#include "common/TipoComumSistema.h"
#include "data/Base.h"

#include <QList>
#include <QString>

#include <memory>

class TOtr_ProdutoGradeItem : public TBase {
    Q_OBJECT
public:
    using TBase::TBase;

    struct TCombinacao {
        int TamanhoID = 0;
        int CorID = 0;
        int EspecificacaoID = 0;
        QString Texto; // size, colour and specification, as the description shows them
    };

    // Loads the grid and its combinations; refuses a grid that does not exist.
    void LoadFromDB(int pGradeID);
    // Creates or updates the grid's products in one transaction (loads the
    // grid first when another one is loaded).
    void Execute(int pGradeID, bool pAtualizaPreco);

    const QList<TCombinacao> &Combinacoes() const { return FCombinacoes; }
    // Called once per combination with "Gerando/Atualizando Grade".
    TAbsProgressEvent OnProgress;

protected:
    virtual QList<TCombinacao> CarregarCombinacoes(int pGradeID) = 0;

private:
    int FGradeID = 0;
    QList<TCombinacao> FCombinacoes;
};

class TOtr_ProdutoGradeItemCompleto : public TOtr_ProdutoGradeItem {
    Q_OBJECT
public:
    using TOtr_ProdutoGradeItem::TOtr_ProdutoGradeItem;

protected:
    QList<TCombinacao> CarregarCombinacoes(int pGradeID) override;
};

class TOtr_ProdutoGradeItemDinamico : public TOtr_ProdutoGradeItem {
    Q_OBJECT
public:
    using TOtr_ProdutoGradeItem::TOtr_ProdutoGradeItem;

protected:
    QList<TCombinacao> CarregarCombinacoes(int pGradeID) override;
};

class TOtr_ProdutoGradeItemFactory {
public:
    TOtr_ProdutoGradeItemFactory() = delete;
    static std::unique_ptr<TOtr_ProdutoGradeItem> GetProdutoGradeItem(TProdutoGradeTipo pTipo,
                                                                      TAbsDataBase *pBase = nullptr);
};
