#pragma once
// Read-only views of the fiscal reference tables behind a product's fiscal
// rows: the per-state rates of an ICMS group, an FCP group and an ST
// reduction group (one family: a query over the per-state table of one
// group, a dialog with the group's name and a grid), and the search through
// which the user picks the legal-basis description ("base legal" or "pauta
// fiscal") of a product's classification.

#include "common/TipoComumFiscal.h"
#include "data/BasePesquisaPaginada.h"
#include "ui/dialogs/ModalEscurecer.h"
#include "ui/forms/CamposFormulario.h"

#include <QPointer>
#include <span>

class QLabel;

namespace nx::widgets {
class DBGrid;
class Edit;
}

// What differs between the members of the rate family.
struct TAliquotaUFDefinicao {
    const char *Select;      // columns and tables, the group's id as :ID
    const char *Filtro;      // the condition on the id
    const char *Ordem;       // "" none
    const char *Obrigatorio; // message when the id is 0; "" lists every group
    const char *Caption;
    const char *CampoRotulo; // the group's name in the result
    std::span<const TColunaGrade> Colunas;
};

class TCns_AliquotaUF : public TBasePesquisaPaginada {
    Q_OBJECT
public:
    TCns_AliquotaUF(QObject *AOwner, const TAliquotaUFDefinicao &pDefinicao);

    int FID = 0;
    const TAliquotaUFDefinicao &Definicao() const { return FDefinicao; }

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override { FID = 0; }

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;

private:
    const TAliquotaUFDefinicao &FDefinicao;
};

// The three members; each names its key as the original did.
class TCns_ICMS_UF : public TCns_AliquotaUF {
    Q_OBJECT
public:
    explicit TCns_ICMS_UF(QObject *AOwner);
};
class TCns_FCP_UF : public TCns_AliquotaUF {
    Q_OBJECT
public:
    explicit TCns_FCP_UF(QObject *AOwner);
};
class TCns_ReducaoICMSSTUF : public TCns_AliquotaUF {
    Q_OBJECT
public:
    explicit TCns_ReducaoICMSSTUF(QObject *AOwner);
};

class TfCns_AliquotaUF : public TModal {
    Q_OBJECT
public:
    using TCriarConsulta = TCns_AliquotaUF *(*)(QObject *pDono);
    TfCns_AliquotaUF(TCriarConsulta pCriar, QWidget *pOwner);
    // Sets the group and opens the query.
    void SetID(int pValue);
    TCns_AliquotaUF *Consulta() const { return FConsulta; }

    QLabel *DBLbl_Grupo = nullptr;
    nx::widgets::DBGrid *DBGrid_Aliquotas = nullptr;

private:
    QPointer<TCns_AliquotaUF> FConsulta;
};

class TfCns_ICMS : public TfCns_AliquotaUF {
    Q_OBJECT
public:
    explicit TfCns_ICMS(QWidget *pOwner = nullptr);
    void SetICMS_ID(int pValue) { SetID(pValue); }
};
class TfCns_FCP : public TfCns_AliquotaUF {
    Q_OBJECT
public:
    explicit TfCns_FCP(QWidget *pOwner = nullptr);
    void SetFCP_ID(int pValue) { SetID(pValue); }
};
class TfCns_ReducaoICMSST : public TfCns_AliquotaUF {
    Q_OBJECT
public:
    explicit TfCns_ReducaoICMSST(QWidget *pOwner = nullptr);
    void SetICMS_ID(int pValue) { SetID(pValue); }
};

enum TCns_BaseLegalDescricaoFiltroId : int { BsLglDescFltId_Todos, BsLglDescFltId_Negativo, BsLglDescFltId_Positivo };

class TCns_BaseLegalDescricao : public TBasePesquisaPaginada {
    Q_OBJECT
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;

    int FID = 0;
    int FClassFiscalID = 0;
    int FOperacaoID = 0;
    int FDestino = 255;
    int FBaseLegalDescTipo = 255;
    TCns_BaseLegalDescricaoFiltroId FFiltroId = BsLglDescFltId_Todos;
    QString FUF;
    QString FDescricao;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

class TfCns_BaseLegalDescricao : public TModal {
    Q_OBJECT
public:
    explicit TfCns_BaseLegalDescricao(QWidget *pOwner = nullptr);

    // Searches with the dialog's criteria; false (after the notice when
    // asked) when nothing was found.
    bool Consulta(bool pExibirMsg);

    int FIDResult = 0;
    int FClassFiscalID = 0;
    int FOperacaoID = 0;
    int FDestino = 255;
    QString FUFOrigem;
    int FBaseLegalDescTipo = 255;
    QPointer<TCns_BaseLegalDescricao> FCns_BaseDescricao;

    nx::widgets::Edit *Ed_Descricao = nullptr;
    nx::widgets::DBGrid *DBCtrlGrid_Descricao = nullptr;
    QLabel *Lbl_Operacao = nullptr;
    QLabel *Lbl_Classificacao = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

class TCns_FormBaseLegalDescricao {
public:
    TCns_FormBaseLegalDescricao() = delete;
    static int Pesquisar(int pClassFiscalID, int pOperacaoID, int pBaseLegalDescTipo, const QString &pUFOrigem, int pDestino);
    static int Pesquisar(int pClassFiscalID, int pOperacaoID, int pBaseLegalDescTipo, const QString &pUFOrigem,
                         bool pSoNegativo, int pDestino);

private:
    static int Executar(int pClassFiscalID, int pOperacaoID, int pBaseLegalDescTipo, const QString &pUFOrigem, int pDestino,
                        TCns_BaseLegalDescricaoFiltroId pFiltro);
};

// The state IBS rate in force for each state (its own column when above 0,
// else the default one).
class TCns_IBSUF : public TBasePesquisaPaginada {
    Q_OBJECT
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;
    QString RetornaSQL() override;
    QString RetornaFiltro() override { return {}; }
    void LimpaFiltro() override {}
};

// The municipal IBS rates in force.
class TCns_IBSMun : public TBasePesquisaPaginada {
    Q_OBJECT
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;
    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override {}
};

// Searches over a small code table: id, an exact or contained text and the
// generic text filter (a number finds the id, any text the description).
class TCns_TabelaFiscal : public TBasePesquisaPaginada {
    Q_OBJECT
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;

    int FID = 0;
    QString FDescricao;
    QString FFiltroPadrao;

    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
    // More conditions of a member, joined with "and"; values through Valores.
    virtual QStringList Condicoes() { return {}; }
    QVariantMap Valores;
};

class TCns_ProdutoFiscalGrupo : public TCns_TabelaFiscal {
    Q_OBJECT
public:
    using TCns_TabelaFiscal::TCns_TabelaFiscal;
    int FStatus = 255; // 0 or 1; 255 any
    QString RetornaSQL() override;
    void LimpaFiltro() override;

protected:
    QStringList Condicoes() override;
};

class TCns_SitTributaria : public TCns_TabelaFiscal {
    Q_OBJECT
public:
    using TCns_TabelaFiscal::TCns_TabelaFiscal;
    QString FCodigo;
    QString RetornaSQL() override;
    void LimpaFiltro() override;

protected:
    QStringList Condicoes() override;
};

// A grid over one of the IBS views, opened when shown.
class TfCns_IBS : public TModal {
    Q_OBJECT
public:
    TfCns_IBS(TBasePesquisaPaginada *(*pCriar)(QObject *pDono), const QString &pCaption,
              std::span<const TColunaGrade> pColunas, QWidget *pOwner);
    TBasePesquisaPaginada *Consulta() const { return FConsulta; }
    nx::widgets::DBGrid *DBGrid_IBS = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPointer<TBasePesquisaPaginada> FConsulta;
};

class TfCns_IBSUF : public TfCns_IBS {
    Q_OBJECT
public:
    explicit TfCns_IBSUF(QWidget *pOwner = nullptr);
};

class TfCns_IBSMun : public TfCns_IBS {
    Q_OBJECT
public:
    explicit TfCns_IBSMun(QWidget *pOwner = nullptr);
};
