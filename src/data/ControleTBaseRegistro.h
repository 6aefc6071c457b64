#pragma once
// The records this program instance holds open for editing: a business
// object registers its current top-level record when it enters edit and
// releases it on post, cancel or a successful save, so a second screen
// cannot edit the same record at the same time. Other workstations are not
// seen here.
//
// Keys are "<class name>|<first primary-key value as text>", the value the
// key field's value. Only the main thread reads or changes the registry;
// from any other thread the calls do nothing and look-ups answer false.

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

class T_ControleTBaseRegistro : public QObject {
    Q_OBJECT
public:
    // Raises TExceptionErroInterno "Violação de Padrão Singleton" when the
    // instance exists already.
    explicit T_ControleTBaseRegistro(QObject *AOwner = nullptr);
    ~T_ControleTBaseRegistro() override;

    // Unit start: creates the instance (no owner) when there is none.
    static void INICIALIZAR();
    // Frees the instance made by INICIALIZAR.
    static void FINALIZAR();
    // The instance, created on first use.
    static T_ControleTBaseRegistro *Instancia();

    void AddRegistroTBase(const QString &pClassName, const QVariant &pValue);
    bool RegistroTBaseLocalizado(const QString &pClassName, const QVariant &pValue) const;
    void RemoveRegistroTBase(const QString &pClassName, const QVariant &pValue);
    int Count() const { return int(FRegistros.size()); }

private:
    QHash<QString, QVariant> FRegistros;
};
