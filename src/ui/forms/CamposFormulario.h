#pragma once
// The fields, pages and grid columns of a screen as data. A registration or
// list screen declares tables of these records instead of laying its
// controls out by hand; TMontadorCampos builds the controls, places them on
// their page in lines of label/control pairs and binds each one to its field
// through the form framework (TPF_Interface::SetField), so every control
// gets the framework's styling, links and focus colours like a hand-made one.
//
//     inline constexpr TPaginaFormulario Paginas[] = {
//         {"Tbs_Principal", "Principal", 2},
//     };
//     inline constexpr TCampoFormulario Campos[] = {
//         {.Campo = "ID", .Rotulo = "Código", .SomenteLeitura = true},
//         {.Campo = "DESCRICAO", .Rotulo = "Descrição", .Extensao = 2},
//         {.Campo = "STATUS", .Rotulo = "Status", .Tipo = TpCmp_Combo, .Itens = "Ativo|Inativo"},
//         {.Campo = "OBS", .Rotulo = "Observações", .Tipo = TpCmp_Memo, .Extensao = 2},
//     };
//
// Designated initialisers follow the order of the members below.

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

class QGridLayout;
class QWidget;

namespace nx::db {
class DataSource;
}
namespace nx::widgets {
class DBGrid;
}

// The control a field is shown in.
enum TTipoCampo : int {
    TpCmp_Edit,    // one line of text or a number (the field's edit mask applies)
    TpCmp_Memo,    // several lines
    TpCmp_Combo,   // fixed texts (Itens); coded columns store the position through their text handlers
    TpCmp_Check,   // Itens "checked|unchecked" values, "S|N" when empty; the caption is the box's own
    TpCmp_Data,    // a date with its calendar link
    TpCmp_Lookup,  // an edit with a search button (F5); the screen sets Button()->OnButtonClick
    TpCmp_Rotulo,  // the field's text, never edited (descriptions of looked-up records)
    TpCmp_Imagem,  // a picture blob
};

struct TPaginaFormulario {
    const char *Nome;   // object name of the page ("Tbs_Principal")
    const char *Titulo; // tab caption (UTF-8)
    int Colunas = 2;    // label/control pairs per line
};

struct TCampoFormulario {
    const char *Campo;           // field of the data source
    const char *Rotulo = "";     // caption before the control (UTF-8); "" none
    TTipoCampo Tipo = TpCmp_Edit;
    int Pagina = 0;              // position in the page table
    int Extensao = 1;            // label/control pairs the control spans
    bool SomenteLeitura = false; // never editable (codes, creation dates)
    const char *Itens = "";      // combo texts or check values, separated by '|'
    const char *Mascara = "";    // edit mask of the control (else the field's)
    const char *Nome = "";       // object name; "" gives a prefix of the kind and the field
};

struct TColunaGrade {
    const char *Campo;
    const char *Titulo; // UTF-8
    int Largura = 80;
};

// A control built from a TCampoFormulario.
struct TCampoMontado {
    const TCampoFormulario *Definicao = nullptr;
    QWidget *Controle = nullptr;
    QWidget *Rotulo = nullptr; // null without caption
};

class TMontadorCampos {
public:
    TMontadorCampos() = delete;

    // The page widget laid out for fields: the grid of label/control pairs
    // on top; screens add their own widgets below it through the page's
    // vertical layout.
    static QWidget *CriarPagina(const TPaginaFormulario &pPagina, QWidget *pPai);
    static QGridLayout *GradeCampos(QWidget *pPagina);

    // Builds and binds the controls of pCampos onto pPaginas (indexed by
    // TCampoFormulario::Pagina), after the fields already there.
    static QList<TCampoMontado> Montar(std::span<const TCampoFormulario> pCampos, const QList<QWidget *> &pPaginas,
                                       nx::db::DataSource *pFonte);

    // A grid with the given columns, bound to pFonte (may be null).
    static nx::widgets::DBGrid *MontarGrade(std::span<const TColunaGrade> pColunas, nx::db::DataSource *pFonte,
                                            QWidget *pPai, const QString &pNome);

    // The texts of a '|'-separated list ("" gives none).
    static QStringList Lista(const char *pItens);
};
