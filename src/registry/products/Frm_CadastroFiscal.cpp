#include "registry/products/Frm_CadastroFiscal.h"
#include "registry/products/fOtr_ProdutoFiscalCompra.h"

#include "common/Exceptions.h"
#include "config/SysCfg.h"
#include "config/SysCfgFiscal.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgSistema.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "registry/products/Cad_CodigoBeneficio.h"
#include "registry/products/Cad_ProdutoFiscal.h"
#include "registry/products/Cad_ProdutoRTC.h"
#include "registry/products/Cns_AliquotasFiscais.h"
#include "registry/products/fCad_CodigoBeneficioSimples.h"
#include "registry/products/ConsultasProduto.h"
#include "registry/products/ProdutoComum.h"
#include "ui/PF_Interface.h"
#include "util/PF_Fiscal.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

QString L(const char *p) { return QLatin1String(p); }

constexpr TPaginaFormulario PaginasFiscais[] = {
    {"GrBox_Percentuais", "", 4},
    {"GrBox_MaisImposto", " - Mais Impostos", 4},
    {"GrBox_ICMSInterno", "Vendas no estado", 2},
    {"GrBox_ICMSExterno", "Venda interestadual", 2},
};
constexpr TPaginaFormulario PaginaReforma = {"pn_ReformaDados", "", 4};

constexpr TCampoFormulario CamposFiscais[] = {
    {.Campo = "ORIGEM_MERCADORIA", .Rotulo = "Origem mercadoria", .Tipo = TpCmp_Combo, .Extensao = 4,
     .Nome = "DBCmbBox_OrigemMercadoria"},
    {.Campo = "FK_ICMS", .Rotulo = "ICMS", .Tipo = TpCmp_Lookup, .Nome = "DBBtnEd_ICMS"},
    {.Campo = "LKP_ICMS", .Tipo = TpCmp_Rotulo, .Nome = "DBLbl_ICMS"},
    {.Campo = "FK_FCP", .Rotulo = "FCP", .Tipo = TpCmp_Lookup, .Nome = "DBBtnEd_FCP"},
    {.Campo = "LKP_FCP", .Tipo = TpCmp_Rotulo, .Nome = "DBLbl_FCP"},
    {.Campo = "PIS_CST", .Rotulo = "PIS CST ", .Tipo = TpCmp_Combo, .Nome = "DBCmbBox_PISCST"},
    {.Campo = "PIS_PERCENTUAL", .Rotulo = "% PIS", .Nome = "DBEd_PIS"},
    {.Campo = "COFINS_CST", .Rotulo = "COFINS CST ", .Tipo = TpCmp_Combo, .Nome = "DBCmbBox_CONFINSCST"},
    {.Campo = "COFINS_PERCENTUAL", .Rotulo = "% COFINS", .Nome = "DBEd_COFINS"},
    {.Campo = "IPI_CST", .Rotulo = "IPI CST ", .Tipo = TpCmp_Combo, .Pagina = 1, .Nome = "DBCmbBox_IPICST"},
    {.Campo = "IPI_PERCENTUAL", .Rotulo = "% IPI", .Pagina = 1, .Nome = "DBEd_IPIPercentual"},
    {.Campo = "LKP_ENQUADRAMENTO_IPI", .Rotulo = "Enquadramento IPI", .Tipo = TpCmp_Combo, .Pagina = 1, .Extensao = 2,
     .Nome = "DBCmbBox_EnquadramentoIPI"},
    {.Campo = "FK_ICMS_RED_ST", .Rotulo = "Redução ST", .Tipo = TpCmp_Lookup, .Pagina = 1, .Nome = "DBBtnEd_ReducaoST"},
    {.Campo = "LKP_REDUCAOST_NOME", .Tipo = TpCmp_Rotulo, .Pagina = 1, .Nome = "DBLbl_ReducaoST"},
    {.Campo = "BENEFICIO_CODIGO", .Rotulo = "Código do benefício", .Pagina = 1, .Nome = "DBEd_CodigoBeneficio"},
    {.Campo = "ICMS_DIF_PERCENTUAL", .Rotulo = "Percentual de diferimento", .Pagina = 1, .Nome = "DBEd_PercDiferimento"},
    {.Campo = "ICMS_CST_INTERNO", .Rotulo = "CST ICMS", .Tipo = TpCmp_Combo, .Pagina = 2, .Extensao = 2,
     .Nome = "DBCmbBox_VendasInternasCST"},
    {.Campo = "FK_BL_DESC_INTERNO", .Rotulo = "Base Legal", .Tipo = TpCmp_Lookup, .Pagina = 2, .Nome = "DBBtnEd_DescrInterno"},
    {.Campo = "LKP_BsLglDescInt_OpDescricao", .Tipo = TpCmp_Rotulo, .Pagina = 2, .Nome = "DBLbl_DescInterno_OP"},
    {.Campo = "LKP_BsLglDescInt_Descricao", .Tipo = TpCmp_Memo, .Pagina = 2, .Extensao = 2, .SomenteLeitura = true,
     .Nome = "DBMm_DescInterno"},
    {.Campo = "LKP_NwBsLglDescInt_AliqInterna", .Rotulo = "Alíquota Int.", .Tipo = TpCmp_Rotulo, .Pagina = 2},
    {.Campo = "LKP_NwBsLglDescInt_IVA", .Rotulo = "IVA", .Tipo = TpCmp_Rotulo, .Pagina = 2},
    {.Campo = "LKP_NEWFCPST", .Rotulo = "FCP ST", .Tipo = TpCmp_Rotulo, .Pagina = 2},
    {.Campo = "FK_BL_PT_DESC_INTERNO", .Rotulo = "Pauta Fiscal", .Tipo = TpCmp_Lookup, .Pagina = 2, .Nome = "DBBtnEd_DescrInternoPauta"},
    {.Campo = "LKP_PautaDescInt_OpDescricao", .Tipo = TpCmp_Rotulo, .Pagina = 2, .Nome = "DBLbl_DescInterno_OPPauta"},
    {.Campo = "LKP_PautaDescInt_Descricao", .Tipo = TpCmp_Memo, .Pagina = 2, .Extensao = 2, .SomenteLeitura = true},
    {.Campo = "LKP_PautaDescInt_AliqInterna", .Rotulo = "Alíquota Int.", .Tipo = TpCmp_Rotulo, .Pagina = 2},
    {.Campo = "LKP_PautaDescInt_Pauta", .Rotulo = "Pauta", .Tipo = TpCmp_Rotulo, .Pagina = 2},
    {.Campo = "ICMS_CST_INTERESTADUAL", .Rotulo = "CST ICMS", .Tipo = TpCmp_Combo, .Pagina = 3, .Extensao = 2,
     .Nome = "DBCmbBox_VendasInterestadualCST"},
    {.Campo = "FK_BL_DESC_INTERESTADUAL", .Rotulo = "Base Legal", .Tipo = TpCmp_Lookup, .Pagina = 3, .Nome = "DBBtnEd_DescrInterEstadual"},
    {.Campo = "LKP_OP_INTERESTADUAL", .Tipo = TpCmp_Rotulo, .Pagina = 3, .Nome = "DBLbl_DescInterEstadual_OP"},
    {.Campo = "LKP_DESC_INTERESTADUAL", .Tipo = TpCmp_Memo, .Pagina = 3, .Extensao = 2, .SomenteLeitura = true},
    {.Campo = "FK_BL_PT_DESC_INTERESTADUAL", .Rotulo = "Pauta Fiscal", .Tipo = TpCmp_Lookup, .Pagina = 3,
     .Nome = "DBBtnEd_DescrInterEstadualPauta"},
    {.Campo = "LKP_PT_OP_INTERESTADUAL", .Tipo = TpCmp_Rotulo, .Pagina = 3},
    {.Campo = "LKP_PT_DESC_INTERESTADUAL", .Tipo = TpCmp_Memo, .Pagina = 3, .Extensao = 2, .SomenteLeitura = true},
};

constexpr TCampoFormulario CamposReforma[] = {
    {.Campo = "CST", .Rotulo = "CST", .Tipo = TpCmp_Lookup, .Nome = "DBBtnEd_RTC_CST"},
    {.Campo = "LKP_RTC_CST", .Tipo = TpCmp_Rotulo, .Extensao = 3},
    {.Campo = "CCLASSTRIB", .Rotulo = "cClassTrib", .Tipo = TpCmp_Lookup, .Nome = "DBBtnEd_RTC_cClassTrib"},
    {.Campo = "LKP_RTC_cClassTrib", .Tipo = TpCmp_Rotulo, .Extensao = 3},
    {.Campo = "CBS_ALIQUOTA", .Rotulo = "% CBS", .Tipo = TpCmp_Rotulo},
    {.Campo = "IBS_UF_ALIQUOTA", .Rotulo = "% IBS UF", .Tipo = TpCmp_Rotulo},
    {.Campo = "IBS_MUN_ALIQUOTA", .Rotulo = "% IBS Mun", .Tipo = TpCmp_Rotulo},
    {.Campo = "CBS_RED_N_ALIQUOTA", .Rotulo = "CBS Red", .Tipo = TpCmp_Rotulo},
    {.Campo = "IBS_RED_N_ALIQUOTA", .Rotulo = "IBS Red", .Tipo = TpCmp_Rotulo},
    {.Campo = "CBS_DIF_N_ALIQUOTA", .Rotulo = "CBS Dif", .Tipo = TpCmp_Rotulo},
    {.Campo = "IBS_DIF_N_ALIQUOTA", .Rotulo = "IBS Dif", .Tipo = TpCmp_Rotulo},
};

constexpr TColunaGrade ColunasBaseLegalInterestadual[] = {
    {"UF", "UF", 40}, {"NEW_IVA_ORIGINAL", "IVA", 70}, {"NEW_ALIQUOTA_INTERNA", "Alíq. Interna", 90},
    {"IVA_AJUSTADO", "IVA Ajust.", 80}, {"NEW_FCP_ST", "FCP ST", 70}};
constexpr TColunaGrade ColunasPautaInterestadual[] = {
    {"UF", "UF", 40}, {"PAUTA", "Pauta", 80}, {"ALIQUOTA_INTERNA", "Alíq. Interna", 90}, {"NEW_FCP_ST", "FCP ST", 70}};

// The pauta fields, hidden when the company does not use fiscal price lists.
constexpr const char *CamposPauta[] = {"FK_BL_PT_DESC_INTERNO",       "LKP_PautaDescInt_OpDescricao",
                                       "LKP_PautaDescInt_Descricao",  "LKP_PautaDescInt_AliqInterna",
                                       "LKP_PautaDescInt_Pauta",      "FK_BL_PT_DESC_INTERESTADUAL",
                                       "LKP_PT_OP_INTERESTADUAL",     "LKP_PT_DESC_INTERESTADUAL"};

// "code - description" entries of the tax-situation table of one tax, for
// the operations given (all when empty).
QStringList situacoes(TTributo pTributo, std::initializer_list<TSituacaoTributariaOperacao> pOperacoes = {})
{
    QStringList r;
    for (int i = 0; i < TPF_Fiscal::SituacaoTributariaCount; ++i) {
        const TSituacaoTributariaRec s = TPF_Fiscal::SituacaoTributaria(i);
        if (s.Tributo != pTributo)
            continue;
        if (pOperacoes.size() && std::find(pOperacoes.begin(), pOperacoes.end(), s.Operacao) == pOperacoes.end())
            continue;
        r << TPF_Fiscal::SituacaoTributariaStrGet(i);
    }
    return r;
}

} // namespace

TFrm_CadastroFiscal::TFrm_CadastroFiscal(QWidget *pPai) : nx::widgets::Frame(pPai)
{
    setObjectName(QStringLiteral("Frm_CadastroFiscal"));
    auto *layout = new QVBoxLayout(this);
    TbCtrl_Fiscal = new QTabBar(this);
    TbCtrl_Fiscal->setObjectName(QStringLiteral("TbCtrl_Fiscal"));
    layout->addWidget(TbCtrl_Fiscal);
    Pn_ProdutoFiscal = new QWidget(this);
    Pn_ProdutoFiscal->setObjectName(QStringLiteral("Pn_ProdutoFiscal"));
    auto *fiscal = new QVBoxLayout(Pn_ProdutoFiscal);
    for (const TPaginaFormulario &p : PaginasFiscais) {
        QWidget *pagina = TMontadorCampos::CriarPagina(p, Pn_ProdutoFiscal);
        fiscal->addWidget(pagina);
        FPaginasFiscais << pagina;
    }
    layout->addWidget(Pn_ProdutoFiscal);
    Pn_ReformaTributaria = new QWidget(this);
    Pn_ReformaTributaria->setObjectName(QStringLiteral("Pn_ReformaTributaria"));
    auto *reforma = new QVBoxLayout(Pn_ReformaTributaria);
    reforma->addWidget(new QLabel(QStringLiteral("Com início em 2026, a reforma tributária terá aplicação transitória e "
                                                 "informativa até dezembro, passando a ter efeitos legais a partir de 2027."),
                                  Pn_ReformaTributaria));
    FPaginaReforma = TMontadorCampos::CriarPagina(PaginaReforma, Pn_ReformaTributaria);
    reforma->addWidget(FPaginaReforma);
    reforma->addWidget(new QLabel(QStringLiteral("( IBS para UF e Município da empresa padrão )"), Pn_ReformaTributaria));
    layout->addWidget(Pn_ReformaTributaria);
    layout->addStretch();
    connect(TbCtrl_Fiscal, &QTabBar::currentChanged, this, [this](int pIndice) {
        if (FOnScroll || pIndice == FAbaAtual)
            return;
        if (TbCtrl_FiscalChanging(pIndice)) {
            FAbaAtual = pIndice;
            return;
        }
        // The tab may not be entered: back to where it was.
        FOnScroll = true;
        auto fim = qScopeGuard([this] { FOnScroll = false; });
        TbCtrl_Fiscal->setCurrentIndex(FAbaAtual);
    });
}

QWidget *TFrm_CadastroFiscal::Controle(const QString &pCampo) const
{
    for (const TCampoMontado &c : FCampos)
        if (QLatin1String(c.Definicao->Campo).compare(pCampo, Qt::CaseInsensitive) == 0)
            return c.Controle;
    return nullptr;
}

void TFrm_CadastroFiscal::SetFields(TCad_ProdutoFiscal *pCad_Fiscal, TCad_ProdutoRTC *pCad_ProdutoRTC,
                                    TCad_CodigoBeneficio *pCad_CodBenef)
{
    FCad_ProdutoFiscal = pCad_Fiscal;
    FCad_ProdutoRTC = pCad_ProdutoRTC;
    FCodigoBeneficio = pCad_CodBenef;
    FCampos = TMontadorCampos::Montar(CamposFiscais, FPaginasFiscais, pCad_Fiscal->DataSource());
    FCampos += TMontadorCampos::Montar(CamposReforma, {FPaginaReforma}, pCad_ProdutoRTC->DataSource());

    const auto combo = [this](const char *pCampo) { return qobject_cast<nx::widgets::ComboBox *>(Controle(L(pCampo))); };
    combo("ORIGEM_MERCADORIA")->setItems(TProdutoTextos::MercadoriaOrigem());
    combo("ICMS_CST_INTERNO")->setItems(situacoes(Trbt_ICMS));
    combo("ICMS_CST_INTERESTADUAL")->setItems(situacoes(Trbt_ICMS));
    combo("PIS_CST")->setItems(situacoes(Trbt_PIS, {SitTp_Saida, SitTp_Outros}));
    combo("COFINS_CST")->setItems(situacoes(Trbt_COFINS, {SitTp_Saida, SitTp_Outros}));
    combo("IPI_CST")->setItems(situacoes(Trbt_IPI));
    QStringList enquadramentos;
    for (const QVariantList &l :
         TProdutoSQL::Linhas(pCad_Fiscal, QStringLiteral("select CODIGO || ' - ' || substring(DESCRICAO from 1 for 200) "
                                                         "from CODIGO_ENQUADRAMENTO_IPI order by CODIGO")))
        enquadramentos << l.value(0).toString();
    combo("LKP_ENQUADRAMENTO_IPI")->setItems(enquadramentos);
    for (const char *c : {"IPI_CST", "LKP_ENQUADRAMENTO_IPI"})
        connect(combo(c), &QComboBox::currentTextChanged, this, [this] { HabilitarEnquadramentoIPI(); });
    LigarPesquisas();
    CriarBotoesPercentuais();
    auto *interestadual = qobject_cast<QBoxLayout *>(FPaginasFiscais[3]->layout());
    DBGrid_NwAliqInterEstadual = TMontadorCampos::MontarGrade(
        ColunasBaseLegalInterestadual, pCad_Fiscal->FCns_BaseLegalInterEstadualAliq()->DataSource(), FPaginasFiscais[3],
        QStringLiteral("DBGrid_NwAliqInterEstadual"));
    interestadual->addWidget(DBGrid_NwAliqInterEstadual);
    DBGrid_AliqInterEstadualPauta = TMontadorCampos::MontarGrade(
        ColunasPautaInterestadual, pCad_Fiscal->FCns_PautaFiscalInterEstadualAliq()->DataSource(), FPaginasFiscais[3],
        QStringLiteral("DBGrid_AliqInterEstadualPauta"));
    interestadual->addWidget(DBGrid_AliqInterEstadualPauta);

    // The tax-reform tab first, then the active groups by description.
    while (TbCtrl_Fiscal->count())
        TbCtrl_Fiscal->removeTab(0);
    FTabGrupoID = {TabReforma};
    FOnScroll = true;
    TbCtrl_Fiscal->addTab(QStringLiteral("Reforma Tributária"));
    for (const QVariantList &g : TProdutoSQL::Linhas(
             pCad_Fiscal, QStringLiteral("select ID, DESCRICAO from PRODUTO_FISCAL_GRUPO where STATUS = 0 order by DESCRICAO"))) {
        FTabGrupoID << g.value(0).toInt();
        TbCtrl_Fiscal->addTab(g.value(1).toString());
    }
    FOnScroll = false;
    FAbaAtual = 0;
    MostrarPainel(true);

    const bool pauta = GSysCfg() && GSysCfg()->Geral()->Fiscal()->UtilizaPautaFiscal;
    DBGrid_AliqInterEstadualPauta->setVisible(pauta);
    for (const TCampoMontado &c : FCampos)
        for (const char *p : CamposPauta)
            if (QLatin1String(c.Definicao->Campo) == QLatin1String(p)) {
                c.Controle->setVisible(pauta);
                if (c.Rotulo)
                    c.Rotulo->setVisible(pauta);
            }
    if (pCad_CodBenef) {
        fCad_CodigoBeneficio = new TfCad_CodigoBeneficioSimples(this, pCad_CodBenef);
        auto *botao = new QPushButton(QStringLiteral("Código de Benefício"), FPaginasFiscais[1]);
        botao->setObjectName(QStringLiteral("Btn_CadastroCodBenef"));
        qobject_cast<QBoxLayout *>(FPaginasFiscais[1]->layout())->addWidget(botao);
        connect(botao, &QPushButton::clicked, this, [this] { fCad_CodigoBeneficio->exec(); });
    } else if (QWidget *codigo = Controle(L("BENEFICIO_CODIGO"))) {
        codigo->setFixedWidth(101);
    }
    pCad_Fiscal->DtSet()->AddAfterScrollListener([this](nx::db::DataSet *) { DataSetAfterScroll(); });
}

void TFrm_CadastroFiscal::LigarPesquisas()
{
    const auto ligar = [this](const char *pCampo, std::function<QVariant()> pConsulta) {
        auto *edit = qobject_cast<nx::widgets::DBButtonEdit *>(Controle(QLatin1String(pCampo)));
        if (!edit)
            return;
        edit->Button()->OnButtonClick = [this, edit, pConsulta](QObject *) {
            if (edit->isReadOnly())
                return;
            const QVariant valor = pConsulta();
            if (valor.isNull() || !valor.isValid())
                return;
            TPF_Interface::SetValue(edit, valor);
            if (edit->hasFocus())
                if (QWidget *proximo = edit->nextInFocusChain())
                    proximo->setFocus();
        };
    };
    const auto inteiro = [](int v) { return v ? QVariant(v) : QVariant(); };
    const auto texto = [](const QString &v) { return v.isEmpty() ? QVariant() : QVariant(v); };
    ligar("FK_ICMS", [=] { return inteiro(TConsultasProduto::ICMS()); });
    ligar("FK_FCP", [=] { return inteiro(TConsultasProduto::FCP()); });
    ligar("FK_ICMS_RED_ST", [=] { return inteiro(TConsultasProduto::ProdutoFiscalReducaoST()); });
    // Descriptions of the classification's legal basis in the company's state.
    const auto descricao = [this](int pDestino, int pTipo, bool pFiltraTipo) {
        TBaseSistema *produto = qobject_cast<TBaseSistema *>(FCad_ProdutoFiscal->parent());
        nx::db::Field *ncm = produto ? produto->DtSet()->FindField(L("FK_CLASSIFICACAO_FISCAL")) : nullptr;
        if (!ncm || ncm->IsNull())
            throw TExceptionValidacao(QStringLiteral("É necessario digitar a Classificação fiscal antes da Descrição !"));
        const QString uf = FCad_ProdutoFiscal->Campo(L("LKP_EMPRESA_UF"))->AsString();
        QString texto = QStringLiteral("(CF.ID = :NCM) and (BL.DESTINO = :DESTINO) and ( BLD.REVOGADO = 'N') and "
                                       "( (BLDCF.DATA_REVOGADO is null) or (BLDCF.DATA_REVOGADO > CURRENT_DATE)  ) and "
                                       "(BL.UF_ORIGEM = :UF)");
        QVariantMap valores{{L("NCM"), ncm->AsInteger()}, {L("DESTINO"), pDestino}, {L("UF"), uf}};
        if (pFiltraTipo) {
            texto += QStringLiteral(" and (BLD.TIPO = :TIPO)");
            valores.insert(L("TIPO"), pTipo);
        }
        const int operacao = TConsultasProduto::Operacao_ST(TLookupCondicao(texto, valores));
        if (operacao == 0)
            return QVariant();
        const int id = TCns_FormBaseLegalDescricao::Pesquisar(ncm->AsInteger(), operacao, pTipo, uf, pDestino);
        return id ? QVariant(id) : QVariant();
    };
    ligar("FK_BL_DESC_INTERNO", [=] { return descricao(BsLglDest_Interno, BLDT_IVA, true); });
    ligar("FK_BL_PT_DESC_INTERNO", [=] { return descricao(BsLglDest_Interno, BLDT_PAUTA, true); });
    ligar("FK_BL_DESC_INTERESTADUAL", [=] { return descricao(BsLglDest_Interestadual, BLDT_IVA, false); });
    ligar("FK_BL_PT_DESC_INTERESTADUAL", [=] { return descricao(BsLglDest_Interestadual, BLDT_PAUTA, false); });
    ligar("CST", [=, this] { return texto(TConsultasProduto::RTC_CST(FCad_ProdutoRTC->Campo(L("CCLASSTRIB"))->AsString())); });
    ligar("CCLASSTRIB",
          [=, this] { return texto(TConsultasProduto::RTC_cClassTrib(FCad_ProdutoRTC->Campo(L("CST"))->AsString())); });
}

// The per-state rates of the row's ICMS, FCP and ST reduction groups.
void TFrm_CadastroFiscal::CriarBotoesPercentuais()
{
    const struct {
        const char *Nome, *Campo;
        int Pagina;
        std::function<void(int)> Abrir;
    } botoes[] = {
        {"Btn_CnsICMS", "FK_ICMS", 0, [this](int id) { TfCns_ICMS f(this); f.SetICMS_ID(id); f.exec(); }},
        {"Btn_CnsFCP", "FK_FCP", 0, [this](int id) { TfCns_FCP f(this); f.SetFCP_ID(id); f.exec(); }},
        {"Btn_ConsultarPercentuaisReducaoST", "FK_ICMS_RED_ST", 1,
         [this](int id) { TfCns_ReducaoICMSST f(this); f.SetICMS_ID(id); f.exec(); }},
    };
    const struct {
        const char *Nome, *Caption;
        std::function<void()> Abrir;
    } ibs[] = {
        {"Btn_CnsIBSUF", "% IBS UF", [this] { TfCns_IBSUF f(this); f.exec(); }},
        {"Btn_CnsIBSMun", "% IBS Mun", [this] { TfCns_IBSMun f(this); f.exec(); }},
    };
    for (const auto &b : ibs) {
        auto *botao = new QPushButton(QString::fromUtf8(b.Caption), FPaginaReforma);
        botao->setObjectName(QLatin1String(b.Nome));
        qobject_cast<QBoxLayout *>(FPaginaReforma->layout())->addWidget(botao);
        connect(botao, &QPushButton::clicked, this, [this, abrir = b.Abrir] {
            if (FCad_ProdutoRTC && !FCad_ProdutoRTC->DtSet()->IsEmpty())
                abrir();
        });
    }
    Btn_Valoresdecompra = new QPushButton(QStringLiteral("Mais informações fiscais"), FPaginasFiscais[2]);
    Btn_Valoresdecompra->setObjectName(QStringLiteral("Btn_Valoresdecompra"));
    qobject_cast<QBoxLayout *>(FPaginasFiscais[2]->layout())->addWidget(Btn_Valoresdecompra);
    connect(Btn_Valoresdecompra, &QPushButton::clicked, this, [this] {
        if (!FCad_ProdutoFiscal)
            return;
        TfOtr_ProdutoFiscalCompra valores(this, FCad_ProdutoFiscal);
        valores.exec();
    });
    for (const auto &b : botoes) {
        auto *botao = new QPushButton(QStringLiteral("Consultar Percentuais"), FPaginasFiscais[b.Pagina]);
        botao->setObjectName(QLatin1String(b.Nome));
        qobject_cast<QBoxLayout *>(botao->parentWidget()->layout())->addWidget(botao);
        const QString campo = QLatin1String(b.Campo);
        connect(botao, &QPushButton::clicked, this, [this, campo, abrir = b.Abrir] {
            const nx::db::Field *f = FCad_ProdutoFiscal ? FCad_ProdutoFiscal->Campo(campo) : nullptr;
            if (f && !f->IsNull())
                abrir(f->AsInteger());
        });
    }
}

void TFrm_CadastroFiscal::MostrarPainel(bool pReforma)
{
    Pn_ReformaTributaria->setVisible(pReforma);
    Pn_ProdutoFiscal->setVisible(!pReforma);
}

bool TFrm_CadastroFiscal::SelecionarAba(int pIndice)
{
    TbCtrl_Fiscal->setCurrentIndex(pIndice);
    return TbCtrl_Fiscal->currentIndex() == pIndice;
}

bool TFrm_CadastroFiscal::TbCtrl_FiscalChanging(int pNova)
{
    auto habilitar = qScopeGuard([this] { HabilitaImpostos(); });
    const int grupo = FTabGrupoID.value(pNova, TabReforma);
    if (grupo == TabReforma) {
        MostrarPainel(true);
        return true;
    }
    TAbsDtSet *d = FCad_ProdutoFiscal->DtSet();
    bool achou = false;
    {
        FOnScroll = true;
        auto fim = qScopeGuard([this] { FOnScroll = false; });
        achou = d->Locate(L("FK_PRODUTO_FISCAL_GRUPO"), grupo);
    }
    if (!achou) {
        auto *produto = qobject_cast<TBaseSistema *>(FCad_ProdutoFiscal->parent());
        if (!produto || !TProdutoCampos::Editando(produto))
            return false;
        FOnScroll = true;
        auto fim = qScopeGuard([this] { FOnScroll = false; });
        FCad_ProdutoFiscal->Incluir();
        FCad_ProdutoFiscal->Campo(L("FK_PRODUTO_FISCAL_GRUPO"))->setAsInteger(grupo);
    }
    MostrarPainel(false);
    FCad_ProdutoFiscal->CarregarPesquisaBaseLegalInterEstadual();
    FCad_ProdutoFiscal->CarregarPesquisaPautaFiscalInterEstadual();
    return true;
}

void TFrm_CadastroFiscal::DataSetAfterScroll()
{
    if (FOnScroll || !FCad_ProdutoFiscal)
        return;
    FOnScroll = true;
    auto fim = qScopeGuard([this] {
        FCad_ProdutoFiscal->CarregarPesquisaBaseLegalInterEstadual();
        FCad_ProdutoFiscal->CarregarPesquisaPautaFiscalInterEstadual();
        FOnScroll = false;
    });
    const int grupo = FCad_ProdutoFiscal->Campo(L("FK_PRODUTO_FISCAL_GRUPO"))->AsInteger();
    const int aba = int(FTabGrupoID.indexOf(grupo));
    if (aba > 0) {
        TbCtrl_Fiscal->setCurrentIndex(aba);
        FAbaAtual = aba;
        MostrarPainel(false);
    }
}

void TFrm_CadastroFiscal::CarregarRegistroConformeTabCtrl()
{
    const int empresa = GSysCfg() ? GSysCfg()->Geral()->CfgDefault()->EmpresaId : 0;
    const QVariant grupo = TProdutoSQL::Valor(
        FCad_ProdutoFiscal, QStringLiteral("select first 1 FK_PRODUTO_FISCAL_GRUPO from CADASTRO_FISCAL where FK_CADASTRO = :ID"),
        {{L("ID"), empresa}});
    const int aba = grupo.isValid() ? int(FTabGrupoID.indexOf(grupo.toInt())) : -1;
    if (aba > 0)
        SelecionarAba(aba);
}

void TFrm_CadastroFiscal::HabilitarEnquadramentoIPI()
{
    QWidget *enquadramento = Controle(L("LKP_ENQUADRAMENTO_IPI"));
    auto *cst = qobject_cast<QComboBox *>(Controle(L("IPI_CST")));
    if (!enquadramento || !cst)
        return;
    TSituacaoTributariaRec r;
    r.Operacao = SitTp_Entrada;
    r = TPF_Fiscal::SituacaoTributariaRecGet(cst->currentText(), r);
    enquadramento->setEnabled(cst->isEnabled() && r.Tributo == Trbt_IPI && r.Operacao == SitTp_Saida);
}

void TFrm_CadastroFiscal::HabilitaImpostos()
{
    QWidget *origem = Controle(L("ORIGEM_MERCADORIA"));
    if (origem && origem->isEnabled())
        for (const char *c : {"PIS_CST", "PIS_PERCENTUAL", "COFINS_CST", "COFINS_PERCENTUAL", "IPI_PERCENTUAL", "IPI_CST"})
            if (QWidget *w = Controle(QLatin1String(c)))
                w->setEnabled(true);
    HabilitarEnquadramentoIPI();
}

void TFrm_CadastroFiscal::HabilitaForm(bool pEnabled)
{
    TPF_Interface::HabilitaCampos(this, pEnabled);
    for (QWidget *p : FPaginasFiscais)
        TPF_Interface::HabilitaCampos(p, pEnabled);
    TPF_Interface::HabilitaCampos(FPaginaReforma, pEnabled);
    if (fCad_CodigoBeneficio)
        fCad_CodigoBeneficio->Editando = pEnabled;
    HabilitaImpostos();
}

void TFrm_CadastroFiscal::SetReadyOnly(bool pEnabled)
{
    static const char *const editaveis[] = {
        "ICMS_CST_INTERNO",  "ICMS_CST_INTERESTADUAL",     "FK_BL_DESC_INTERNO", "FK_BL_PT_DESC_INTERNO",
        "FK_BL_DESC_INTERESTADUAL", "FK_BL_PT_DESC_INTERESTADUAL", "IPI_PERCENTUAL", "IPI_CST",
        "PIS_CST",           "PIS_PERCENTUAL",             "COFINS_CST",         "COFINS_PERCENTUAL",
        "ORIGEM_MERCADORIA", "FK_ICMS",                    "FK_FCP",             "LKP_ENQUADRAMENTO_IPI",
        "BENEFICIO_CODIGO",  "ICMS_DIF_PERCENTUAL"};
    for (const char *c : editaveis) {
        QWidget *w = Controle(QLatin1String(c));
        if (auto *edit = qobject_cast<nx::widgets::DBEdit *>(w))
            edit->setReadOnly(pEnabled);
        else if (w)
            w->setEnabled(!pEnabled);
    }
}
