#pragma once
// The addresses of a party (CADASTRO_ENDERECO), one object per kind, each a
// child of the party object and loaded by the party's id: billing (the
// fiscal address of invoices), collection and delivery. An address fills
// itself from its CEP (ColocaCep): the postal-code database first, the
// postal service's web lookup when that has nothing and the workstation is
// online. The city and the country resolve their IBGE municipality and
// country rows as they are typed.
//
// TOtr_ImportarEndereco copies a party address (and optionally the
// customer's own columns) into the fiscal address of an invoice.

#include "common/TipoComumCadastro.h"
#include "data/BaseSistema.h"

#include <QPointer>

#include <functional>

struct TEndereco;

class TCad_CadastroEndereco : public TBaseSistema {
    Q_OBJECT
public:
    TCad_CadastroEndereco(QObject *AOwner, TEnderecoTipo pTipo, TAbsDataBase *pBase = nullptr);

    TEnderecoTipo TipoEndereco() const { return vTipoEndereco; }
    // Before-post checks on (true after creation).
    bool FValidar = true;

    // Fills the current address from its CEP (street type, street,
    // district, state, country, city; number and complement untouched).
    void ColocaCep();

    // The CEP's digits, padded on the left with zeros to eight.
    static QString NormalizaCep(const QString &pCep);
    // The 28 state codes, in the order the screens list them.
    static const QStringList &UFs();

    // Where ColocaCep looks a CEP up: the postal-code database and the
    // postal service's web lookup (the program's own by default).
    using TBuscaCep = std::function<TEndereco(const QString &pCep)>;
    static TBuscaCep &BuscaCepLocal();
    static TBuscaCep &BuscaCepWeb();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldChange(nx::db::Field *Sender) override;
    virtual void DataSetNewRecord(nx::db::DataSet *DataSet);
    virtual void DataSetBeforePost(nx::db::DataSet *DataSet);

private:
    QVariant IdBrasil() const;
    QVariant IdPorTexto(const QString &pTabela, const QString &pCondicao, const QVariantList &pValores) const;
    // The owner is a plain customer object, active, and the company issues
    // NF-e: the billing address must be complete.
    bool ExigeEnderecoFiscal() const;

    TEnderecoTipo vTipoEndereco;
    bool FAjustando = false;
};

class TCad_CadastroEnderecoFaturamento : public TCad_CadastroEndereco {
    Q_OBJECT
public:
    explicit TCad_CadastroEnderecoFaturamento(QObject *AOwner, TAbsDataBase *pBase = nullptr)
        : TCad_CadastroEndereco(AOwner, EndTp_Fatura, pBase)
    {
    }
};

class TCad_CadastroEnderecoCobranca : public TCad_CadastroEndereco {
    Q_OBJECT
public:
    explicit TCad_CadastroEnderecoCobranca(QObject *AOwner, TAbsDataBase *pBase = nullptr)
        : TCad_CadastroEndereco(AOwner, EndTp_Cobranca, pBase)
    {
    }
};

class TCad_CadastroEnderecoEntrega : public TCad_CadastroEndereco {
    Q_OBJECT
public:
    explicit TCad_CadastroEnderecoEntrega(QObject *AOwner, TAbsDataBase *pBase = nullptr)
        : TCad_CadastroEndereco(AOwner, EndTp_Entrega, pBase)
    {
    }

protected:
    void DataSetBeforePost(nx::db::DataSet *DataSet) override;
};

class TOtr_ImportarEndereco : public QObject {
    Q_OBJECT
public:
    explicit TOtr_ImportarEndereco(QObject *AOwner = nullptr) : QObject(AOwner) {}

    QPointer<TCad_CadastroEndereco> Cad_EnderecoOrigem;
    QPointer<TBaseSistema> Cad_EnderecoDestino;
    QPointer<TBaseSistema> Cad_ClienteOrigem;

    void Executar();
};
