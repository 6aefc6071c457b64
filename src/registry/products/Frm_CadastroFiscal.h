#pragma once
// The panel on which a product's fiscal rows and its tax-reform row are
// edited: one tab per active product fiscal group and, first, the
// "Reforma Tributária" tab. A group tab shows the row of that group; while
// the product is edited, entering the tab of a group without a row appends
// one (which brings the regime defaults of the group's company). Hosts
// embed it and hand it their business objects with SetFields.

#include "platform/widgets/Form.h"
#include "ui/forms/CamposFormulario.h"

#include <QList>
#include <QPointer>

class QPushButton;
class QTabBar;
class TCad_CodigoBeneficio;
class TCad_ProdutoFiscal;
class TCad_ProdutoRTC;
class TfCad_CodigoBeneficioSimples;

namespace nx::widgets {
class DBGrid;
}

class TFrm_CadastroFiscal : public nx::widgets::Frame {
    Q_OBJECT
public:
    // Marks the tax-reform tab in FTabGrupoID.
    static constexpr int TabReforma = -999;

    explicit TFrm_CadastroFiscal(QWidget *pPai = nullptr);

    void SetFields(TCad_ProdutoFiscal *pCad_Fiscal, TCad_ProdutoRTC *pCad_ProdutoRTC, TCad_CodigoBeneficio *pCad_CodBenef);
    // Selects the tab of the default company's fiscal group.
    void CarregarRegistroConformeTabCtrl();
    void HabilitaForm(bool pEnabled);
    void SetReadyOnly(bool pEnabled);

    // The control built for a field of the fiscal or tax-reform row.
    QWidget *Controle(const QString &pCampo) const;
    // Selects a tab as the user would; false when the tab may not be entered.
    bool SelecionarAba(int pIndice);

    QTabBar *TbCtrl_Fiscal = nullptr;
    nx::widgets::DBGrid *DBGrid_NwAliqInterEstadual = nullptr;
    nx::widgets::DBGrid *DBGrid_AliqInterEstadualPauta = nullptr;
    QPushButton *Btn_Valoresdecompra = nullptr;
    QPointer<TfCad_CodigoBeneficioSimples> fCad_CodigoBeneficio;
    QWidget *Pn_ProdutoFiscal = nullptr;
    QWidget *Pn_ReformaTributaria = nullptr;
    QList<int> FTabGrupoID;

private:
    bool TbCtrl_FiscalChanging(int pNova);
    void DataSetAfterScroll();
    void HabilitaImpostos();
    void HabilitarEnquadramentoIPI();
    void LigarPesquisas();
    void CriarBotoesPercentuais();
    void MostrarPainel(bool pReforma);

    QPointer<TCad_ProdutoFiscal> FCad_ProdutoFiscal;
    QPointer<TCad_ProdutoRTC> FCad_ProdutoRTC;
    QPointer<TCad_CodigoBeneficio> FCodigoBeneficio;
    QList<TCampoMontado> FCampos;
    QList<QWidget *> FPaginasFiscais;
    QWidget *FPaginaReforma = nullptr;
    bool FOnScroll = false;
    int FAbaAtual = -1;
};
