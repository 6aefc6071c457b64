#pragma once
// The base of list and search screens: a header bar with the screen's
// buttons, the search panel (TFrm_Pesquisa: simplified and advanced boxes
// over a paged search, the grid of results) or a view of the screen's own,
// and a status bar with a text and a progress bar for long tasks.
//
// Choosing a result row (double click or Enter) opens the registration form
// of that row: the form class named in DefinirPesquisa, through the main
// window (its permission test, one instance, a tab) and its getRegistro.
// "Limpar Pesquisa [F4]" and the F4 key clear the search; Esc closes.
//
//     class TfCns_Funcao : public TfCns_Base {
//         Q_OBJECT
//     public:
//         Q_INVOKABLE explicit TfCns_Funcao(QWidget *pPai = nullptr) : TfCns_Base(pPai)
//         {
//             DefinirPesquisa(make<TCns_Funcao>(this), Filtros, Colunas, QStringLiteral("TfCad_Funcao"));
//         }
//     protected:
//         void CriteriosPesquisa(TModoPesquisa pModo) override;
//     };

#include "common/TipoComum.h"
#include "platform/widgets/Form.h"
#include "ui/forms/Frm_Pesquisa.h"

#include <functional>
#include <span>

class QLabel;
class QProgressBar;
class QStatusBar;
class QVBoxLayout;
class TBasePesquisaPaginada;

namespace nx::widgets {
class Button;
class Panel;
} // namespace nx::widgets

class TfCns_Base : public nx::widgets::Form {
    Q_OBJECT
public:
    explicit TfCns_Base(QWidget *pPai = nullptr);

    TFrm_Pesquisa *Pesquisa() const { return FPesquisa; }

    // A button of the header bar, in the order added.
    nx::widgets::Button *AdicionarBotao(const QString &pNome, const QString &pCaption, std::function<void()> pAcao);
    // A long task's progress in the status bar: the text, and the bar at
    // pPos of pMax (hidden when pMax is 0).
    void Progresso(const QString &pMensagem, int pPos, int pMax);
    // The same as a progress callback of the services.
    TAbsProgressEvent EventoProgresso();

    nx::widgets::Panel *Pnl_Cabecalho = nullptr;
    QStatusBar *StsBar_Status = nullptr;
    QLabel *Lbl_Status = nullptr;
    QProgressBar *PrgBar_Status = nullptr;

protected:
    void DefinirPesquisa(TBasePesquisaPaginada *pConsulta, std::span<const TFiltroPesquisa> pFiltros,
                         std::span<const TColunaGrade> pColunas, const QString &pFormCadastro = {},
                         const QString &pCampoChave = QStringLiteral("ID"));
    // The screen's own view in the body, in place of the search panel.
    void DefinirVisao(QWidget *pVisao);

    virtual void CriteriosPesquisa(TModoPesquisa pModo);
    // Opens the registration form of the current result row.
    virtual void AbrirRegistro();

    void showEvent(QShowEvent *event) override;

private:
    void TeclaPressionada(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);

    QVBoxLayout *FCorpo = nullptr;
    TFrm_Pesquisa *FPesquisa = nullptr;
    QString FFormCadastro;
    QString FCampoChave = QStringLiteral("ID");
    bool FMostrado = false;
};
