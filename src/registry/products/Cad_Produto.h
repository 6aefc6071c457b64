#pragma once
// The product (PRODUTO): one article the company buys, sells, produces or
// serves. The object gives a new product its defaults, keeps its dependent
// fields in step while it is edited (the NCM refills its IPI class, its
// "sem similar" exception and its CEST; the cost moves the prices; a
// service or consumption material gets its code and a barcode at once),
// validates it before it is posted, hands out scale codes downwards from
// 99999, and is saved with the detail objects the caller creates with it as
// owner (prices, barcodes, fiscal rows, tax-reform row, conversions).
//
// Scale codes are unique in the database; when another workstation took
// the same code meanwhile the save allocates the next one and tries again.

#include "data/BaseSistema.h"

#include <QObject>
#include <QPointer>

#include <functional>

class TCad_Produto;

class TCad_ProdutoInterface : public QObject, public IConexaoInterface {
    Q_OBJECT
public:
    explicit TCad_ProdutoInterface(TCad_Produto *pOwner);

    void EnviarAvisoInterface(QObject *pSender, const QString &pMensagem) override;
    void RequisarConsultaInterface(QObject *, nx::db::Field *, nx::db::Field *) override {}
    // The user chooses an IPI class of the classification until one is chosen.
    void RequisarConsultaCFIPI(QObject *pSender, nx::db::Field *pField, nx::db::Field *pFieldRequired);
    void RequisarConsultaSemSimilar(QObject *pSender, nx::db::Field *pField, nx::db::Field *pFieldRequired);
    void RequisarConsultaCEST(QObject *pSender, nx::db::Field *pField, nx::db::Field *pFieldRequired);

private:
    TCad_Produto *FProduto;
};

// The classification follow-up shared by products and grids.
class TClassificacaoFiscalRegras {
public:
    TClassificacaoFiscalRegras() = delete;
    static int QuantidadeIPI(const TBaseSistema *pObjeto, int pClassificacao);
    static QVariant PrimeiroIPI(const TBaseSistema *pObjeto, int pClassificacao);
    static bool TemSemSimilar(const TBaseSistema *pObjeto, int pClassificacao);
    static bool TemCEST(const TBaseSistema *pObjeto, int pClassificacao);
    static bool CESTDaClassificacao(const TBaseSistema *pObjeto, int pClassificacao, int pCest);
    static const QString &MensagemIPI();
    static const QString &MensagemCEST();
};

class TCad_Produto : public TBaseSistema {
    Q_OBJECT
public:
    using TOnChangeClassFiscal = std::function<void(nx::db::Field *pField, int pClassificacaoId)>;
    using TFieldNotify = std::function<void(nx::db::Field *pField)>;

    TCad_Produto(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    bool Validar() const { return FValidar; }
    void setValidar(bool v) { FValidar = v; }
    bool AdicionarInfo() const { return FAdicionarInfo; }
    void setAdicionarInfo(bool v) { FAdicionarInfo = v; }
    bool ExitChange() const { return FExitChange; }
    void setExitChange(bool v) { FExitChange = v; }
    TFieldNotify OnChangeNCM;
    TFieldNotify OnChangeCest;
    TOnChangeClassFiscal OnChangeClassFiscal;

    TCad_ProdutoInterface *Interface() const { return FInterface; }

    void SetClassificacaoIPI();
    void SetClassificacaoSemSimilar();
    void SetClassificacaoCest();

    // Checks a reference a screen proposes for a new product.
    bool VerificaStrings(const QString &pParametro);

    void FieldChange(nx::db::Field *Sender) override;
    void SendToDB() override;

    // Section and key of the remembered unit in PESQUISA.INI.
    static const QString &SecaoPesquisa();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord();
    virtual void DataSetBeforePost();
    // The load query and lookups; descendants that list other rows replace
    // the query after calling this.
    virtual void DefinirTabela();

private:
    void AlocarCodigoPeso();
    void ValidarProduto();
    void RegraClassificacaoFiscal(nx::db::Field *Sender);
    void ObservacaoNula(TAbsDtSet *Sender);

    bool FValidar = true;
    bool FAdicionarInfo = true;
    bool FExitChange = false;
    QPointer<TCad_ProdutoInterface> FInterface;
};
