#pragma once
// The search page of registration and list screens: a simplified box (one
// edit whose words, separated by commas or blanks, are the search keys) and
// an advanced box (the screen's filter fields, declared as a table), of
// which exactly one is open at a time, and the grid of results over a paged
// search (TBasePesquisaPaginada). The box that opens first follows the
// installation's lookup mode (TModuloConsulta: the simplified box for
// TMdCns_Simplificada, the advanced one otherwise).
//
// The screen fills the search's criteria in OnCriterios (reading the keys
// and the filters here); the panel closes the search before and opens it
// after, so criteria never leak from one search into the next. "Limpar
// Pesquisa [F4]" empties the filters, puts the combos back on their first
// choice and closes the search.
//
//     inline constexpr TFiltroPesquisa Filtros[] = {
//         {"Codigo", "Código", TpFlt_Numero},
//         {"Razao", "Razão Social"},
//         {"Status", "Status", TpFlt_Combo, "Todos|Ativos|Inativos", 1},
//     };

#include "data/BasePesquisaPaginada.h"
#include "platform/widgets/Form.h"
#include "ui/forms/CamposFormulario.h"

#include <QPointer>
#include <QVariant>

#include <functional>
#include <span>

class QLabel;
class QToolButton;

namespace nx::widgets {
class Button;
class DBGrid;
class Edit;
class Panel;
} // namespace nx::widgets

enum TModoPesquisa : int { TMdPsq_Simplificada, TMdPsq_Avancada };

enum TTipoFiltro : int {
    TpFlt_Texto,
    TpFlt_Numero, // digits only
    TpFlt_Combo,  // Itens, starting on ItemPadrao
    TpFlt_Data,   // a date with its mask
};

struct TFiltroPesquisa {
    const char *Nome;   // "Codigo": the control is "Ed_Codigo" (a combo "Cmb_Codigo")
    const char *Rotulo; // UTF-8
    TTipoFiltro Tipo = TpFlt_Texto;
    const char *Itens = "";
    int ItemPadrao = 0;
};

class TFrm_Pesquisa : public nx::widgets::Frame {
    Q_OBJECT
public:
    TFrm_Pesquisa(std::span<const TFiltroPesquisa> pFiltros, std::span<const TColunaGrade> pColunas,
                  QWidget *pPai = nullptr);

    // The search the grid shows (owned elsewhere, usually by the screen).
    void DefinirConsulta(TBasePesquisaPaginada *pConsulta);
    TBasePesquisaPaginada *Consulta() const { return FConsulta; }

    // Sets the search's criteria for the box used.
    std::function<void(TModoPesquisa pModo)> OnCriterios;
    // After "Limpar Pesquisa" emptied the filters and closed the search.
    std::function<void()> OnLimpar;

    void Pesquisar(TModoPesquisa pModo);
    void LimparPesquisa();

    // Screens without the simplified box (only their filters).
    void ExibirSimplificada(bool pExibir);
    bool SimplificadaAberta() const;
    void AbrirSimplificada(bool pAberta);
    // Opens the box of the installation's lookup mode.
    void AbrirModoPadrao();
    void FocarPrimeiroFiltro();

    // The simplified edit's words (split at commas and blanks).
    QStringList ChavesConsulta() const;
    // A text filter's trimmed text ("" for an empty date mask); a combo's
    // position with IndiceFiltro.
    QString TextoFiltro(const QString &pNome) const;
    int IndiceFiltro(const QString &pNome) const;
    QWidget *ControleFiltro(const QString &pNome) const;

    // The current result row's value of a field; null without rows.
    QVariant ValorAtual(const QString &pCampo) const;
    bool PossuiResultado() const;

    // The clear button of the open box (the F4 key presses it).
    nx::widgets::Button *BotaoLimpar() const;

    // The keys the panel answers before the form's shared handler (which
    // takes Enter to move to the next field): Enter in the simplified edit
    // with a text searches, Enter on a result row chooses it. Key becomes 0
    // when taken.
    void TeclaPressionada(int &Key);

    nx::widgets::Edit *ED_Consulta = nullptr;
    nx::widgets::DBGrid *Grd_Grade = nullptr;

signals:
    // A result row was chosen (double click or Enter on the grid).
    void registroEscolhido();

private:
    QWidget *criarCaixa(const QString &pNome, QToolButton *&pCabecalho, nx::widgets::Button *&pPesquisar,
                        nx::widgets::Button *&pLimpar);
    void atualizarCabecalhos();

    struct TFiltroMontado {
        const TFiltroPesquisa *Definicao;
        QWidget *Controle;
    };

    QPointer<TBasePesquisaPaginada> FConsulta;
    QList<TFiltroMontado> FFiltros;
    QToolButton *FCabecalhoSimplificada = nullptr;
    QToolButton *FCabecalhoAvancada = nullptr;
    QWidget *FCorpoSimplificada = nullptr;
    QWidget *FCorpoAvancada = nullptr;
    nx::widgets::Button *FPesquisarSimplificada = nullptr;
    nx::widgets::Button *FLimparSimplificada = nullptr;
    nx::widgets::Button *FPesquisarAvancada = nullptr;
    nx::widgets::Button *FLimparAvancada = nullptr;
    bool FSimplificadaAberta = true;
    bool FExibeSimplificada = true;
};
