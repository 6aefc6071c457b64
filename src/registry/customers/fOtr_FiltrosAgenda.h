#pragma once
// "Preencha os filtros": the filters of the agenda, edited on a copy that
// goes back to the caller only through "Pesquisar". Escape closes without
// changing anything.

#include "platform/widgets/Form.h"
#include "registry/customers/Otr_Agenda.h"

class QLineEdit;
class TCampoCodigo;
namespace nx::widgets {
class Button;
class MaskEdit;
} // namespace nx::widgets

class TfOtr_FiltrosAgenda : public nx::widgets::Form {
    Q_OBJECT
public:
    explicit TfOtr_FiltrosAgenda(QWidget *pPai = nullptr);

    // Shows the filters (ids only when set, the period only when both dates
    // are set).
    void Carregar(const TAgendaFiltros &pFiltros);
    // The filters as the edits say.
    TAgendaFiltros Filtros() const { return FFiltros; }
    // Checks the period ("Insira uma Data válida."), takes the edits and
    // closes with OK.
    void Pesquisar();
    void LimparPesquisa();

    // Shows the dialog over pFiltros; true when confirmed (the program's
    // filter dialog of the agenda).
    static bool Executar(TAgendaFiltros &pFiltros);

    TCampoCodigo *Cliente = nullptr, *Categoria = nullptr, *Funcionario = nullptr, *Pedido = nullptr, *Nota = nullptr,
                 *Conta = nullptr;
    QLineEdit *Ed_Contato = nullptr, *Ed_Assunto = nullptr, *Ed_Mensagem = nullptr;
    nx::widgets::MaskEdit *Ed_DataIni = nullptr, *Ed_DataFim = nullptr;
    nx::widgets::Button *Btn_Pesquisar = nullptr, *Btn_Limpar = nullptr;

private:
    TAgendaFiltros FFiltros;
};
