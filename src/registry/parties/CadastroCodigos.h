#pragma once
// The coded columns of the party tables: each stores a code (a number or a
// one-letter flag) and shows a text from a fixed list. The lists are data;
// the text handlers of the business objects, the combos of the screens and
// the searches all read them here, so a code and its text live in one place.
//
//     TCadastroCodigos::Ligar(campo, TCadastroCodigos::Lista("STATUS"));

#include <QString>
#include <QStringList>
#include <QVariant>

#include <span>

namespace nx::db {
class Field;
}

struct TOpcaoCodigo {
    const char *Codigo; // stored value ("F", "1", "-1")
    const char *Texto;  // UTF-8
};

struct TCampoCodificado {
    const char *Campo;
    std::span<const TOpcaoCodigo> Opcoes;
};

class TCadastroCodigos {
public:
    TCadastroCodigos() = delete;

    // The list of a column (of any party table); empty when it has none.
    static std::span<const TOpcaoCodigo> Lista(const QString &pCampo);
    // The texts of a column's list in list order (for combos).
    static QStringList Textos(const QString &pCampo);
    // The text of a stored value; "" for null or a code outside the list.
    static QString Texto(std::span<const TOpcaoCodigo> pLista, const QVariant &pValor);
    // The stored code of a text; null for an empty text, invalid (not null)
    // for a text outside the list.
    static QVariant Codigo(std::span<const TOpcaoCodigo> pLista, const QString &pTexto);

    // Hooks the text handlers of a field to its list. A text outside the
    // list leaves the value as it was.
    static void Ligar(nx::db::Field *pCampo, std::span<const TOpcaoCodigo> pLista);
    static void Ligar(nx::db::Field *pCampo);

    // The party status list (stored as the position): 0 "Indefinido",
    // 1 "Ativo", 2 "Inativo".
    static const QStringList &Status();
};
