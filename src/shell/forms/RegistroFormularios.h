#pragma once
// The form classes the main window can open by name. The subsystem that
// owns a screen registers its class (a QWidget with a Q_INVOKABLE
// constructor taking the parent) at start; the registry keeps the
// application-wide reference of each class, so a class has one instance at a
// time.

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class TRegistroFormularios {
public:
    TRegistroFormularios() = delete;

    static void Registrar(const QMetaObject *pClasse);
    // The class of that name (compared ignoring case); nullptr when no
    // subsystem registered it.
    static const QMetaObject *Classe(const QString &pNome);
    // Every registered class, ordered by name.
    static QList<const QMetaObject *> Classes();
    // The application-wide reference of the class's instance.
    static QPointer<QWidget> &Variavel(const QMetaObject *pClasse);
    // Forgets every class and reference (tests).
    static void Limpar();
};
