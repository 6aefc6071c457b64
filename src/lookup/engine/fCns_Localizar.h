#pragma once
// "Localizar" over the rows a grid already loaded: the dialog collects the
// column, the match mode (text columns) and the value, and hands the
// request back; T_LinkSearchGridDB opens it from a grid's "Localizar"
// action, finds the first (or, with F8, the next) matching row of the
// grid's dataset and remembers the last column and mode per grid in
// GraphicsSchemas.ini of the program's folder.

#include "common/TipoComum.h"
#include "platform/db/DbTypes.h"
#include "ui/dialogs/ModalEscurecer.h"

#include <QList>
#include <QVariant>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace nx::db {
class DataSet;
class Field;
} // namespace nx::db
namespace nx::widgets {
class DBGrid;
class Edit;
class MaskEdit;
} // namespace nx::widgets

struct TFieldInfo {
    QString FieldName;
    QString Caption;
    nx::db::FieldType DataType = nx::db::ftString;
    QString Mascara; // edit mask of date and time columns
};

struct TResultLoc {
    QVariant Texto;
    QString Campo;
    TStringFiltro Modo = IgualA;
    nx::db::FieldType Tipo = nx::db::ftString;
};

class T_LocalizarUtils {
public:
    T_LocalizarUtils() = delete;
    static bool IsDateField(nx::db::FieldType pType);
    static bool IsDecimalField(nx::db::FieldType pType);
    static bool IsIntegerField(nx::db::FieldType pType);
    static bool IsStringField(nx::db::FieldType pType);
    // The field's own edit mask, else the standard one of its kind.
    static QString GetDateMask(const nx::db::Field *pField);
};

class TfCns_Localizar : public TModal {
    Q_OBJECT
public:
    using TOnProximo = std::function<void(QObject *Sender, TResultLoc &Resultado)>;

    TfCns_Localizar(QWidget *pOwner, const QList<TFieldInfo> &pFields, const QString &pColunaSelecionada,
                    TStringFiltro pFiltro, bool pConsultaPaginada);

    const TResultLoc &Resultado() const { return FResultado; }
    TOnProximo OnProximo;
    void setSetaFiltro(TStringFiltro v) { FSetaFiltro = v; }

    // "Localizar": builds the request and closes with 1.
    void Btn_LocalizarClick();
    // F8: builds the request and hands it to OnProximo; stays open.
    void Btn_ProximoClick();
    void CmbBox_FiltrarPorChange();

    QComboBox *CmbBox_FiltrarPor = nullptr;
    QComboBox *CmbBox_TextTipo = nullptr;
    QLabel *Lbl_TipoPesquisa = nullptr;
    QLabel *Lbl_Valor = nullptr;
    QLabel *Lbl_AvisoPaginacao = nullptr;
    nx::widgets::Edit *Ed_TextValorCampo = nullptr;
    nx::widgets::Edit *NumEd_IntValorCampo = nullptr;
    nx::widgets::MaskEdit *MskEd_FiltroComMascara = nullptr;
    QPushButton *Btn_Localizar = nullptr;
    QPushButton *Btn_Proximo = nullptr;

protected:
    void FormShow(QObject *Sender) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void MontarResultado();
    const TFieldInfo *Atual() const;

    TResultLoc FResultado;
    int FAtual = 0;
    QList<TFieldInfo> FCampos;
    QString FSetaColuna;
    TStringFiltro FSetaFiltro = Contem;
    bool FConsultaPaginada = false;
};

// The grid-search link: the "Localizar" action of every grid.
class T_LinkSearchGridDB {
public:
    T_LinkSearchGridDB() = delete;
    // Opens the find dialog for the grid and moves its dataset to the match.
    static void Executar(nx::widgets::DBGrid *pGrid);
    // Moves the dataset to the first row matching the request (pProximo:
    // the first after the current row); false when none matches.
    static bool Localizar(nx::db::DataSet *pDataSet, const TResultLoc &pRequisicao, bool pProximo);
    // The searchable columns of the grid (visible columns bound to fields).
    static QList<TFieldInfo> Campos(nx::widgets::DBGrid *pGrid);
    // "GraphicsSchemas.ini" section of a grid: its form's class + its name.
    static QString Secao(nx::widgets::DBGrid *pGrid);
};
