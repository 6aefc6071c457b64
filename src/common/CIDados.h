#pragma once
// The installation's customer identification code (PARAMETROS.CI), loaded
// once per connection and kept for the session.

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

// What the loader needs of a connection object. The connection class of the
// data layer (TAbsDataBase) implements it over its multi-column lookup.
class IConexaoCIDados {
public:
    virtual ~IConexaoCIDados() = default;
    // True for the postal-code database (TBaseDadosCEP).
    virtual bool EhBaseDadosCEP() const = 0;
    // Reads pCampo of pTabela where pCampoChave = pValorChave (null when
    // no row); raises on database errors.
    virtual QVariant LookupCampo(const QString &pTabela, const QString &pCampo, const QString &pCampoChave,
                                 const QVariant &pValorChave) = 0;
};

class TCIDados {
public:
    // Loads the code through pDataBase. Raises EArgumentNilException
    // "pDataBase" when it is missing or not a connection; returns false
    // without reading for the postal-code database, and false with the code
    // cleared when the read fails.
    bool CarregarDados(QObject *pDataBase);
    QString GetCI() const { return FCI; }

    // The customer number of a code: characters 21 to 24 followed by 1 to 4,
    // read as an integer; nothing when the code is too short or not a number.
    static std::optional<int> NumeroCliente(const QString &pCI);

private:
    QString FCI;
};
