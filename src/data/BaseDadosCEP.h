#pragma once
// The postal-code database: a second connection, to a separate database
// that completes addresses from a CEP. Two layouts are read: the newer one
// with the single table CEPS, and the older one with MAIN, LOCALIDADES,
// BAIRROS and TIPO. The layout is asked once per connection object, at its
// first use.

#include "data/AbsDataBase.h"

struct TEndereco {
    QString Tipo;     // street type
    QString Endereco; // street
    QString Bairro;
    QString Cidade;   // without accents
    QString UF;
};

class TBaseDadosCEP : public TAbsDataBase {
    Q_OBJECT
public:
    explicit TBaseDadosCEP(QObject *AOwner = nullptr);
    ~TBaseDadosCEP() override;

    // The program's postal-code connection, created unconnected on first
    // use (owned by the application object).
    static TBaseDadosCEP *BD();

    bool VerificouBase() const { return FVerificouBase; }
    bool BaseNova();
    // The address of a postal code; fields the database does not give stay
    // empty, and a CEP it does not know gives an empty address.
    TEndereco RetornaEndereco(const QString &pCEP);

    bool EhBaseDadosCEP() const override { return true; }

private:
    bool FVerificouBase = false;
    bool FBaseNova = false;
};
