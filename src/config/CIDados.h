#pragma once
// The installation's customer identification code (PARAMETROS.CI), loaded
// once per connection and kept for the session.

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class TCIDados {
public:
    // The connection's lookup of one column of the single parameter row:
    // reads pCampo of pTabela where pCampoChave = pValorChave. Connected by
    // the data layer at start-up.
    using TLookup = std::function<QVariant(QObject *pDataBase, const QString &pTabela, const QString &pCampo,
                                           const QString &pCampoChave, const QVariant &pValorChave)>;
    static void SetLookup(TLookup pLookup);

    // Loads the code through pDataBase (a TAbsDataBase). Raises
    // EArgumentNilException "pDataBase" when it is missing or not a
    // connection; returns false without reading for the postal-code
    // database (TBaseDadosCEP) and when the read fails (code cleared).
    bool CarregarDados(QObject *pDataBase);
    QString GetCI() const { return FCI; }

    // The customer number of a code: characters 21 to 24 followed by 1 to 4,
    // read as an integer; nothing when the code is too short or not a number.
    static std::optional<int> NumeroCliente(const QString &pCI);

private:
    QString FCI;
};
