#pragma once
// Column schemas of the data grids: which columns a grid shows, in which
// order, with which title, width and title alignment, kept per form class
// and grid in "GraphicsSchemas.ini" (one file for the workstation, or one
// per user) and applied when a form's grids are set up. The class also
// holds the handlers of the grid popup's other items (export, copy).
//
// File format, one section per grid (owner class + grid name; the generic
// lookup adds its hint and the program's InternalName; the editable-grid
// form adds "_" separators and "_GridEditavel"):
//   CONFIG=S, then per shown column n = 0, 1, ...: ORDEMn (n + 1), CAMPOn,
//   TITULOn, LARGURAn, ALINHAMENTOn (0 left, 1 right, 2 centre), VISIVELn.
// Readers stop at the first n whose CAMPOn is missing or empty. The grid
// search keeps LOCALIZAR_CAMPO and LOCALIZAR_MODO in the file of the same
// name in the program's folder.

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace nx::widgets {
class DBGrid;
}

class T_DBGridConfig {
public:
    T_DBGridConfig() = delete;

    // The three names of the title alignments, by code.
    static const QStringList &NomesAlinhamento();
    static int CodigoAlinhamento(Qt::Alignment pAlinhamento);
    static Qt::Alignment AlinhamentoDoCodigo(int pCodigo);

    // Full path of the schema file; creates its folders.
    static QString GraphicsSchemaspath();
    // The form or frame that owns the grid, and the grid's sections.
    static QWidget *DonoDaGrade(nx::widgets::DBGrid *pGrid);
    static QString Secao(nx::widgets::DBGrid *pGrid);
    static QString SecaoEditavel(nx::widgets::DBGrid *pGrid);

    // Applies the stored classic schema; true when one was applied.
    static bool CarregaConfigGrid(nx::widgets::DBGrid *pGrid);
    // Applies the stored editable-grid schema to the read-only columns.
    static bool CarregaConfigGridEditavel(nx::widgets::DBGrid *pGrid);

    // The classic configuration dialog of the grid (popup item or the
    // grid's configuration link).
    static void MenuItemConfiguraDBGridClick(nx::widgets::DBGrid *pGrid);
    // The dialog of a grid whose some columns are typed into.
    static void MenuItemConfiguraDBGridEditavelClick(QObject *Sender);
    // The three buttons of both dialogs: refuses to close while no column
    // is shown.
    static void btnFechaComModalResultClick(QObject *Sender);

    // "Localizar" of a grid's popup or its search link: nothing for a
    // disabled grid, "A grid não possui registros!" for one without rows,
    // else the lookup engine's search.
    static void LocalizarDBGridClick(nx::widgets::DBGrid *pGrid);

    // "Exportar Dados" of a grid's popup or its share link.
    static void MenuItemExportaDBGridClick(nx::widgets::DBGrid *pGrid);
    // The titles of every column, CR LF, and the current row's texts, tab
    // separated; nothing for an empty dataset.
    static void GridCopy(nx::widgets::DBGrid *pGrid);
    static QString TextoCopia(nx::widgets::DBGrid *pGrid);
};
