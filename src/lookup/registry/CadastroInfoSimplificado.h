#pragma once
// The simplified registration of the small code tables: from a lookup field
// (or the menu) the user types a description and saves; the id of the new
// entry, or of an entry that already had that description, comes back.
// The fourteen kinds are rows of one table (table, generator, select, text
// column, module, caption and the optional type or master column).
//
// A cost centre's CODIGO is the plan's highest plus one; the plan's codes
// are unique in the database, so when another workstation took the same
// code meanwhile the save takes the next one and tries again.

#include "data/BaseSistema.h"
#include "ui/dialogs/ModalEscurecer.h"

#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;

namespace nx::widgets {
class Edit;
}

enum TCadSimpTipoLkp : int {
    TpLkp_RamoAtividade = 0,
    TpLkp_Regiao,
    TpLkp_EmpresaGrupo,
    TpLkp_Funcao,
    TpLkp_Escola,
    TpLkp_SerieEscolar,
    TpLkp_ProdutoSubgrupo,
    TpLkp_CentroCusto,
    TpLkp_Operacao,
    TpLkp_OperacaoCredito,
    TpLkp_OperacaoDebito,
    TpLkp_TipoPagamento,
    TpLkp_PedidoSituacao,
    TpLkp_GrupoFiscal,
};

struct TSimplificadoTipoLkp {
    QString TableName;
    QString Generator;
    QString GeneratorField;
    QString SQL_Select;
    QString Modulo;      // the form whose permission guards the kind
    QString NomeCampo;   // the text column
    QString TipoConsulta; // "Tipo", "MestreDetalhe" or empty
    QString Caption;
    QString CampoTipo;   // the type or master column; empty when none
    // The value for the type or master column (asks the user when it must);
    // null when the kind has none.
    std::function<int()> GetFieldValor;
};

class TTipoCadastroSimplificado {
public:
    TTipoCadastroSimplificado() = delete;
    static const TSimplificadoTipoLkp &Tipo(TCadSimpTipoLkp pTipo);
    static int Quantidade();
    // "Informação Simplificada" for a value outside the table.
    static QString Caption(int pTipo);
};

class TCad_CadastroInfoSimplificado : public TBaseSistema {
    Q_OBJECT
public:
    TCad_CadastroInfoSimplificado(QObject *AOwner, TCadSimpTipoLkp pTipo, TAbsDataBase *pBase = nullptr);

    TCadSimpTipoLkp TipoLookup() const { return FTipo; }
    const QString &CampoTexto() const { return FCampoTexto; }
    int ValorTipo() const { return FValorTipo; }
    void setValorTipo(int v) { FValorTipo = v; }

    // The id of an entry with the same trimmed description (and type
    // value), 0 when none.
    int Validar();
    // The extra columns of a new entry.
    void CamposExtras();
    int IDGerado();
    // Cost centres: FK_CAD_CONTAS + "." + CODIGO with two digits ("3.07").
    QString CCusto();
    // Posts and sends the row; a cost centre whose code another
    // workstation took meanwhile takes the next one.
    void GravarEnviar();
    // Sends the posted row, with the retry above.
    void Enviar();

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void ProximoCodigo();

    TCadSimpTipoLkp FTipo;
    QString FCampoTexto;
    int FValorTipo = 0;
};

class TfCad_CadastroInfoSimplificado : public TModal {
    Q_OBJECT
public:
    explicit TfCad_CadastroInfoSimplificado(QWidget *pOwner = nullptr);
    // The one form of the program.
    static TfCad_CadastroInfoSimplificado *getInstance();
    static void INICIALIZAR();

    TCadSimpTipoLkp TipoLookup = TpLkp_RamoAtividade;
    int ValorTipo = 0;
    int IDGerado = 0;
    QString CCusto;
    TCad_CadastroInfoSimplificado *Cadastro() const { return FCadastro; }

    void Btn_GravarClick();

    QLabel *Lbl_Descricao = nullptr;
    nx::widgets::Edit *DBEd_Descricao = nullptr;
    QPushButton *Btn_Gravar = nullptr;

protected:
    void FormShow(QObject *Sender) override;

private:
    QPointer<TCad_CadastroInfoSimplificado> FCadastro;
};

// What the quick-add link and the menu do: the permission of the kind's
// module, its type value (refusing a missing one), then the form. The id
// saved (0 when none); pCCusto gets a cost centre's code.
int AbrirCadastroSimplificado(TCadSimpTipoLkp pTipo, QString *pCCusto = nullptr);
