#pragma once
// The rules of the system parameters row (PARAMETROS, id 1) while it is
// edited: the switches kept consistent on every change, the checks and the
// barcode-layout fields handled when the row is posted, and two
// maintenance operations.

#include <QString>

#include <functional>

namespace nx::db {
class Field;
}

class TDtSetTemp;

class TCfg_ParametroRegras {
public:
    TCfg_ParametroRegras() = delete;

    // The integer fields that show the two halves of each barcode layout
    // column ("ini,fim"), with the column they come from.
    struct TCampoCodigoBarra {
        const char *Coluna;
        const char *Inicio;
        const char *Fim;
    };
    static const TCampoCodigoBarra CamposCodigoBarra[3];

    // The columns whose change runs FieldChange.
    static const char *const CamposComRegraDeAlteracao[9];

    // Hooks the change rules to their columns and the post rules to the
    // dataset. pPadrao is the dataset's own change handling (the lookups of
    // key columns), run first where the rules say so.
    static void Conectar(TDtSetTemp &pDataSet, std::function<void(nx::db::Field *)> pPadrao = {});

    // The change rules; only while the user browses.
    static void FieldChange(TDtSetTemp &pDataSet, nx::db::Field *pSender,
                            const std::function<void(nx::db::Field *)> &pPadrao = {});
    // The before-post rules: the barcode halves split while loading and
    // composed while browsing, then the checks (TExceptionValidacao).
    static void BeforePost(TDtSetTemp &pDataSet);

    // Lists the products whose barcode or reference collides with a
    // card (comanda) number and shows the list (or that none does); returns
    // the text shown in the log window, empty when nothing collides.
    static QString VerificarProduto();
    // Removes the department of every product group.
    static void LimparDepartamentos();

    // The log window of VerificarProduto (caption, text). Unless replaced,
    // a scrollable message window.
    static std::function<void(const QString &, const QString &)> &MostrarLog();
};
