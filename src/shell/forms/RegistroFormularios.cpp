#include "shell/forms/RegistroFormularios.h"

#include <QHash>

#include <map>

namespace {

struct Registro {
    QHash<QString, const QMetaObject *> classes;
    std::map<const QMetaObject *, QPointer<QWidget>> variaveis;
};

Registro &registro()
{
    static Registro r;
    return r;
}

} // namespace

void TRegistroFormularios::Registrar(const QMetaObject *pClasse)
{
    registro().classes.insert(QString::fromLatin1(pClasse->className()).toUpper(), pClasse);
}

const QMetaObject *TRegistroFormularios::Classe(const QString &pNome)
{
    return registro().classes.value(pNome.toUpper(), nullptr);
}

QList<const QMetaObject *> TRegistroFormularios::Classes()
{
    QStringList nomes = registro().classes.keys();
    nomes.sort();
    QList<const QMetaObject *> r;
    for (const QString &n : nomes)
        r << registro().classes.value(n);
    return r;
}

QPointer<QWidget> &TRegistroFormularios::Variavel(const QMetaObject *pClasse)
{
    return registro().variaveis[pClasse];
}

void TRegistroFormularios::Limpar()
{
    registro().classes.clear();
    registro().variaveis.clear();
}
