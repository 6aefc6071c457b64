#pragma once
// Theme colours: the built-in themes, the texts of the coded columns of
// SYS_CORES and SYS_CORES_PARAMETROS, and what saving a choice stores. The
// form that edits a row (and its Google account page) belongs to the
// user-interface layer and is built over these.

#include "common/TipoComumSistema.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// The platform's system colour of button faces.
inline constexpr int clBtnFace = int(0xFF00000F);

class TCfg_CoresSistema {
public:
    // The 26 built-in themes, indexed as stored in TEMA.
    static const std::vector<TCoresSistema> &Temas();

    // The colour columns of a row, in the order of the swatches, with the
    // theme field each one takes.
    struct TColunaCor {
        const char *Coluna;
        int TCoresSistema::*Cor;
    };
    static const std::vector<TColunaCor> &ColunasCores();

    // Coded columns: TIPO, MODELO_NAVEGACAO, MENU_DINAMICO.
    static const QStringList &Captions(const QString &pColuna);
    // The text at the stored position; empty for null or outside the list.
    static QString GetText(const QString &pColuna, const QVariant &pValor);
    // The position of the first equal text, -1 when none (an empty entry
    // included).
    static int SetText(const QString &pColuna, const QString &pTexto);

    // The theme list of the form: "Customizado" and the built-in names;
    // the Dashboard 2 themes only in the generic edition.
    static QStringList ListaTemas(bool pEdicaoGenerica);

    // What saving stores for a list position: position p of at least 1 is
    // built-in theme p - 1 and its family; -1 and 0 are the user's own
    // colours (TEMA -1, TIPO 0).
    struct TTemaSalvo {
        int Tema = -1;
        TSysTheme Tipo = TSysTheme_Padrao;
    };
    static TTemaSalvo TemaSalvo(int pPosicaoLista);
};
