#pragma once
// The pickup and delivery addresses an invoice carries besides the parties'
// registered ones (NOTA_FISCAL_ENDERECO), one object per kind, each a child
// of the invoice loaded by the invoice's id.

#include "common/TipoComumPedidoNota.h"
#include "data/BaseSistema.h"

class TCad_CadastroEnderecoFiscal : public TBaseSistema {
    Q_OBJECT
public:
    TCad_CadastroEnderecoFiscal(QObject *AOwner, TEnderecoFiscalTipo pTipo, TAbsDataBase *pBase = nullptr);

    TEnderecoFiscalTipo TipoEndereco() const { return vTipoEndereco; }
    // Fills the empty parts of the address from the postal-code database
    // for the current CEP.
    void ColocaCep();

    // The CEP's digits, padded on the left to eight.
    static QString NormalizaCep(const QString &pCep);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldChange(nx::db::Field *Sender) override;
    virtual void NovoRegistro();

private:
    void ValidaRegistro();
    QVariant IdBrasil() const;

    TEnderecoFiscalTipo vTipoEndereco;
    bool FAjustando = false;
};

class TCad_FiscalEnderecoRetirada : public TCad_CadastroEnderecoFiscal {
    Q_OBJECT
public:
    explicit TCad_FiscalEnderecoRetirada(QObject *AOwner, TAbsDataBase *pBase = nullptr)
        : TCad_CadastroEnderecoFiscal(AOwner, EndFiscTp_Retirada, pBase)
    {
    }
};

class TCad_FiscalEnderecoLocalEntrega : public TCad_CadastroEnderecoFiscal {
    Q_OBJECT
public:
    explicit TCad_FiscalEnderecoLocalEntrega(QObject *AOwner, TAbsDataBase *pBase = nullptr)
        : TCad_CadastroEnderecoFiscal(AOwner, EndFiscTp_LocalEntrega, pBase)
    {
    }
};
