#pragma once
// Barcodes of a product (PRODUTO_CODIGO_BARRA): manufacturer GTIN/EAN
// codes, internal EAN-13 codes the system draws from GEN_CODIGO_BARRAS, and
// a code equal to the product's own id. Every typed code is cleaned and
// classified by its check digit; a code is unique over all products (also
// in the database, so two workstations saving the same code at once cannot
// both succeed). Deleting a code moves every row that references it onto a
// sibling code of the same product.
//
// A box code (PRODUTO_CODIGO_CAIXA) links the barcode of a box to the
// barcode of the unit product with a factor; T_ProdutoCaixaUtil resolves a
// scanned box code.

#include "data/BaseSistema.h"
#include "registry/products/ProdutoComum.h"

class TCad_ProdutoCodigoBarra : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    bool CadastraCodigoIgualID() const { return FCadastraCodigoIgualID; }
    void setCadastraCodigoIgualID(bool v) { FCadastraCodigoIgualID = v; }

    void InsereCodigodeBarras();
    void EditaCodigodeBarras();
    void ExclueCodigodeBarras();
    bool CadastrarCodigoBarraIgualID();
    void onChangeCestNcm(nx::db::Field *pSender);
    void SendToDB() override;
    void FieldChange(nx::db::Field *Sender) override;

    // An internal code: the generator's text followed by its EAN-13 check
    // digit over the first twelve digits.
    static QString CodigoInterno(const QString &pValorGerador);
    static int DigitoEAN13(const QString &pDozeDigitos);
    // Valid GTIN: 8, 12, 13 (not beginning with 2) or 14 characters with a
    // correct check digit.
    static bool CodigoValido(const QString &pCodigo);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    QString NovoCodigoInterno();
    void DataSetBeforePost();
    bool FCadastraCodigoIgualID = true;
};

struct T_ProdutoCaixaResult {
    QString FCodigoBarra; // the unit product's code; empty when no box code
    TFatorConversaoTipo FOperacao = TpFatorMultiplicacao;
    double FFator = 0;
};

class T_ProdutoCaixaUtil {
public:
    T_ProdutoCaixaUtil() = delete;
    static T_ProdutoCaixaResult Execute(const QString &pCodigoBarraPacote, TAbsDataBase *pBase = nullptr);
    // A scanned quantity in units of the product.
    static double Quantidade(const T_ProdutoCaixaResult &pCaixa, double pQuantidade);
};
