#pragma once
// The party by role: customer, supplier and carrier objects over CADASTRO.
// Each keeps the party's rules (TCad_Cadastro) and adds its own defaults and
// checks; every override runs the inherited step first.
//
// The customer's subscription-fee rules read the fee objects a screen
// attaches as children (objects over CADASTRO_MENSALIDADE, told apart by
// their class names), so the customer works with or without them.
//
// TCad_GrupoVenda and TCad_GrupoVendaItem are the sales groups and their
// members (parties of TIPO 0, employees of TIPO 1).

#include "registry/parties/Cad_Cadastro.h"

#include <functional>

class TCad_Cliente : public TCad_Cadastro {
    Q_OBJECT
public:
    explicit TCad_Cliente(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    // The "no active fee" confirmation on save (true after creation).
    bool FValidaMensalidade = true;

    bool VerificaMensalidade();
    void VerificaMensalidadeNova();
    void VerificaTipoFaturaNovo();
    void SendToDB() override;

    // Whether the current user may change the credit limit (the
    // "FuncLimiteVenda" module by default).
    static std::function<bool()> &PermissaoLimiteVenda();
    // Opens the sales-group choice for a new customer (the sales screens set
    // it); unset, nothing is asked.
    static std::function<void(int pClienteID)> &SelecionarGrupoVenda();

    // Names of the fee types (TIPO_CLIENTE of a fee row).
    static const QStringList &TiposMensalidade();

protected:
    void CreateAfter() override;
    void FieldOnChange(nx::db::Field *Sender) override;
    void DataSetNewRecord(nx::db::DataSet *DataSet) override;
    void DataSetBeforePost(nx::db::DataSet *DataSet) override;

private:
    // The first owned child of that class name (null when none).
    TBaseSistema *Filho(const char *pClasse) const;
    QList<TBaseSistema *> FilhosMensalidade() const;
    QString NomeDono() const;
    QVariant FLimiteAnterior;
    bool FRestaurandoLimite = false;
};

class TCad_Fornecedor : public TCad_Cadastro {
    Q_OBJECT
public:
    using TCad_Cadastro::TCad_Cadastro;

protected:
    void FieldOnChange(nx::db::Field *Sender) override;
    void DataSetNewRecord(nx::db::DataSet *DataSet) override;
    void DataSetBeforePost(nx::db::DataSet *DataSet) override;
};

class TCad_Transportadora : public TCad_Cadastro {
    Q_OBJECT
public:
    using TCad_Cadastro::TCad_Cadastro;

protected:
    void FieldOnChange(nx::db::Field *Sender) override;
    void DataSetNewRecord(nx::db::DataSet *DataSet) override;
    void DataSetBeforePost(nx::db::DataSet *DataSet) override;
};

class TCad_GrupoVenda : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};

class TCad_GrupoVendaItem : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};
