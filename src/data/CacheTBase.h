#pragma once
// What the catalogue says about the fields of each table a connection has
// been asked about: computed or stored, 64-bit id, number, domain, decimal
// places and whether a constraint uses the field. Each table is read once
// (with every table whose name begins with it) and kept for the life of the
// connection, which owns its cache; the database's build number is read once.

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <mutex>
#include <vector>

namespace nx::db {
class DataSet;
}
class TAbsDataBase;

class TCacheTBase : public QObject {
    Q_OBJECT
public:
    struct TCampoCacheTBase {
        QString Campo;
        QString Calculado; // "S" computed, "N" stored
        QString ID64;      // "S" when the domain is D_ID64
        QString EhNumero;  // "S" for numeric types
        QString Tipo;      // the domain's name
        int Casas = 0;
        QString IsFK;      // a constraint of the table that includes the field
        bool IsFKNull = true;
    };
    using TListaCampos = std::vector<TCampoCacheTBase>;

    // The cache belongs to the connection and goes with it.
    explicit TCacheTBase(TAbsDataBase *pDataBase);
    // The connection's cache, created on first use.
    static TCacheTBase &Of(TAbsDataBase &pDataBase);
    // The connection's cache when it has one.
    static TCacheTBase *Find(TAbsDataBase &pDataBase);

    // Fills pDataSet (a TAbsMemDataSet) with one row per field of the table.
    void GetCacheTBase(nx::db::DataSet *pDataSet, const QString &pTabela);
    // 0 when the table has no such field.
    int GetCasaDecimais(const QString &pTabela, const QString &pCampo);
    // PARAMETROS.BUILD_BD; 0 (and asked again next time) when unknown.
    int GetBuildBD();
    // Forgets one table, or every table when the name is blank.
    void Clear(const QString &pTabela = {});
    // Catalogue queries run so far (for diagnostics).
    int Consultas() const { return FConsultas; }

private:
    const TListaCampos &campos(const QString &pTabela);
    void carregar(const QString &pTabela);

    QHash<QString, std::shared_ptr<TListaCampos>> FCache;
    TAbsDataBase *FDataBase;
    std::recursive_mutex FLock;
    int FBuildBD = 0;
    int FConsultas = 0;
};
