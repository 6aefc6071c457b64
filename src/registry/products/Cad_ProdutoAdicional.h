#pragma once
// The garnishes, add-ons and assembly items of a food-service product
// (PRODUTO_GUARNICOES, TCad_Guarnicao) and of a grid
// (PRODUTO_GRADE_GUARNICAO, TCad_ProdutoGradeGuarnicao), each another
// product with its price. Both objects load and create rows of their
// garnish type only (TipoGuarnicao). A garnish ("Guarnição") is chosen
// among meals for resale, the other kinds among meal ingredients. A
// product lists a garnish product once; a pizza grid takes no garnish of
// the first kind.

#include "data/BaseSistema.h"

// Kinds of an item (PRODUTO_GUARNICOES.TIPO), in stored order.
enum TGuarnicaoTipo : int { TpGrn_Guarnicao = 0, TpGrn_Adicional, TpGrn_Montagem, TpGrn_AdicionalPizza };
const QStringList &CaptionGuarnicaoTipo();

class TCad_Guarnicao : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldChange(nx::db::Field *Sender) override;
    virtual void FieldGetText(nx::db::Field *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(nx::db::Field *Sender, const QString &Text);
    virtual void DataSetBeforePost();
    virtual void DataSetNewRecord();
    // The lookup field of the garnish product's description.
    virtual QString CampoDescricao() const { return QStringLiteral("LKP_DESCRICAO_GUARNICAO"); }
    // The kind of item the object loads and creates.
    virtual int TipoGuarnicao() const { return TpGrn_Guarnicao; }

    void DefinirTabela(const QString &pTabela, const QString &pGerador, const QString &pChave, const QString &pColunas);
    // The description lookup restricted to products of pTipoProduto.
    void LookupDescricao(int pTipoProduto);
    // Refuses a row without a garnish product.
    void ExigirGuarnicao();

private:
    int FTipoProdutoLookup = -1;
};

class TCad_ProdutoGradeGuarnicao : public TCad_Guarnicao {
    Q_OBJECT
public:
    using TCad_Guarnicao::TCad_Guarnicao;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldGetText(nx::db::Field *Sender, QString &Text, bool DisplayText) override;
    void FieldSetText(nx::db::Field *Sender, const QString &Text) override;
    void DataSetBeforePost() override;
    QString CampoDescricao() const override { return QStringLiteral("LKP_DESCRICAO"); }
    virtual void DataSetNewRecordGrade();
};
