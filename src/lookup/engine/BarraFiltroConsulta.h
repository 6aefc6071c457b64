#pragma once
// The filter bar that the classic and the touch lookup dialogs share: the
// list of filters, the match modes (or a dictionary filter's options), the
// text, number, period and masked edits, shown by the kind of the chosen
// filter. The number edit takes digits only for an integer filter and turns
// "," and "." into the decimal separator for a number filter.

#include "lookup/engine/ConsultaGenerica.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace nx::widgets {
class Edit;
class MaskEdit;
} // namespace nx::widgets

class TBarraFiltroConsulta : public QWidget {
    Q_OBJECT
public:
    explicit TBarraFiltroConsulta(QWidget *pPai, const QString &pRotuloPeriodoInicial,
                                  const QString &pRotuloPeriodoFinal);

    // Lists the filters of the dialog; selects the first.
    void Preencher(const TDialogoConsulta &pDialogo);
    // Shows the controls of the chosen filter, fills the match modes or the
    // options and loads the remembered values; nothing without a choice.
    void AplicarEscolha(const TDialogoConsulta &pDialogo, const std::function<int(const TConsultaFiltro &)> &pModo,
                        const std::function<QString(const TConsultaFiltro &)> &pLembrado);
    void Limpar();
    TDialogoConsulta::TValores Valores() const;
    int Indice() const;
    TFiltroTipo TipoAtual(const TDialogoConsulta &pDialogo) const;
    // The value edits, in the order the dialogs focus them.
    QList<QWidget *> EditsDeValor() const;

    QComboBox *CmbBox_FiltrarPor = nullptr;
    QComboBox *CmbBox_TextTipo = nullptr;
    QLabel *Lbl_TextTipo = nullptr;
    QLabel *Lbl_ValorCampo = nullptr;
    QLabel *Lbl_DtIni = nullptr;
    QLabel *Lbl_DtFim = nullptr;
    nx::widgets::Edit *Ed_TextValorCampo = nullptr;
    nx::widgets::Edit *NumEd_IntValorCampo = nullptr;
    nx::widgets::MaskEdit *MskEd_DtIni = nullptr;
    nx::widgets::MaskEdit *MskEd_DtFim = nullptr;
    nx::widgets::MaskEdit *MskEd_FiltroComMascara = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TFiltroTipo FTipo = TpFltr_Texto;
};
