#pragma once
// What the layers above the shell add to the assembled program: they are
// linked into it but the shell cannot name them. Each registers, from a
// static object of its own sources, the class initialisers of the fixed
// order that it implements (by their name in TProgramaNolvex's table), the
// hooks it sets before Nolvex.ini is read, and the items it adds to the
// main window's menus. The start-up runs and builds them; nothing needs to
// call the upper layers by name.

#include <QList>
#include <QString>

#include <functional>

class TExtensoesPrograma {
public:
    TExtensoesPrograma() = delete;

    // pNome must name an entry of TProgramaNolvex::Inicializadores().
    static bool Inicializador(const char *pNome, void (*pInicializar)());
    // The registered initialiser of that name; null when none.
    static void (*InicializadorDe(const char *pNome))();

    // Runs in TProgramaNolvex::Preparar, after the shell's own hooks.
    static bool Ligacao(const char *pNome, void (*pLigar)());
    static void LigarTodas();
    static QStringList Ligacoes();

    struct TItemMenu {
        QString Menu;    // top-level menu title; "A/B" for a submenu B of A
        QString Caption;
        QString Nome;    // object name of the item
        std::function<void()> Evento;
    };
    static bool ItemMenu(TItemMenu pItem);
    static const QList<TItemMenu> &ItensMenu();
};
