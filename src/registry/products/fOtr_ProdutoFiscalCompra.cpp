#include "registry/products/fOtr_ProdutoFiscalCompra.h"

#include "platform/db/Field.h"
#include "platform/widgets/DBControls.h"
#include "registry/products/Cad_ProdutoFiscal.h"
#include "registry/products/ProdutoComum.h"
#include "ui/forms/CamposFormulario.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr TPaginaFormulario Pagina = {"Pn_ValoresCompra", "", 2};

QList<TCampoFormulario> campos()
{
    QStringList csosn;
    for (const auto &[codigo, titulo] : TProdutoTextos::CSOSN())
        csosn << codigo + QStringLiteral(" - ") + titulo;
    return {
        {.Campo = "BC_SUBS_TRIBUTARIA", .Rotulo = "Base ST"},
        {.Campo = "VALOR_SUBS_TRIBUTARIA", .Rotulo = "Valor ST"},
        {.Campo = "FCP_ST_BASE", .Rotulo = "Base FCP ST"},
        {.Campo = "FCP_ST", .Rotulo = "Valor FCP ST"},
        {.Campo = "ALIQ_ICMS_FCP", .Rotulo = "Alíquota ICMS + FCP"},
        {.Campo = "VALOR_ICMS", .Rotulo = "Valor ICMS"},
        {.Campo = "PERC_RED_ICMS_ST", .Rotulo = "% Redução ICMS ST"},
        {.Campo = "ADREMICMSRET", .Rotulo = "adRemICMSRet"},
        {.Campo = "CSOSN_PADRAO", .Rotulo = "CSOSN Padrão", .Tipo = TpCmp_Combo, .Extensao = 2,
         .Itens = TProdutoTextos::Itens(csosn)},
        {.Campo = "TIPO_ST_RESTITUICAO", .Rotulo = "Restituição ST", .Tipo = TpCmp_Combo, .Extensao = 2,
         .Itens = TProdutoTextos::Itens(TProdutoTextos::TipoSTRestituicao())},
    };
}

} // namespace

TfOtr_ProdutoFiscalCompra::TfOtr_ProdutoFiscalCompra(QWidget *pOwner, TCad_ProdutoFiscal *pFiscal)
    : TModal(pOwner), FFiscal(pFiscal)
{
    setObjectName(QStringLiteral("fOtr_ProdutoFiscalCompra"));
    setWindowTitle(QStringLiteral("Valores de Compra / Monofásica para Combustível"));
    auto *layout = new QVBoxLayout(this);
    QWidget *pagina = TMontadorCampos::CriarPagina(Pagina, this);
    layout->addWidget(pagina);
    static const QList<TCampoFormulario> definicoes = campos();
    const QList<TCampoMontado> montados = TMontadorCampos::Montar(definicoes, {pagina}, pFiscal->DataSource());

    // Editable only while the product that owns the row is being edited.
    const auto *produto = qobject_cast<const TBaseSistema *>(pFiscal->parent());
    const bool editavel = produto && TProdutoCampos::Editando(produto);
    for (const TCampoMontado &m : montados) {
        const QString campo = QString::fromUtf8(m.Definicao->Campo);
        FControles << qMakePair(campo, m.Controle);
        if (auto *edit = qobject_cast<nx::widgets::DBEdit *>(m.Controle))
            edit->setReadOnly(!editavel);
        else
            m.Controle->setEnabled(editavel);
    }
    if (QWidget *csosn = Controle(QStringLiteral("CSOSN_PADRAO")))
        csosn->installEventFilter(this);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    Btn_Fechar = new QPushButton(QStringLiteral("Fechar"), this);
    Btn_Fechar->setObjectName(QStringLiteral("Btn_Fechar"));
    botoes->addWidget(Btn_Fechar);
    layout->addLayout(botoes);
    connect(Btn_Fechar, &QPushButton::clicked, this, [this] { done(0); });
}

QWidget *TfOtr_ProdutoFiscalCompra::Controle(const QString &pCampo) const
{
    for (const auto &[campo, controle] : FControles)
        if (campo == pCampo)
            return controle;
    return nullptr;
}

// Delete on the CSOSN combo clears the default CSOSN.
bool TfOtr_ProdutoFiscalCompra::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(pEvento)->key() == Qt::Key_Delete && FFiscal
        && pObjeto == Controle(QStringLiteral("CSOSN_PADRAO"))) {
        const auto *produto = qobject_cast<const TBaseSistema *>(FFiscal->parent());
        if (produto && TProdutoCampos::Editando(produto)) {
            TProdutoCampos::GarantirEdicao(FFiscal);
            FFiscal->Campo(QStringLiteral("CSOSN_PADRAO"))->Clear();
            if (auto *combo = qobject_cast<QComboBox *>(pObjeto))
                combo->setCurrentIndex(-1);
        }
        return true;
    }
    return TModal::eventFilter(pObjeto, pEvento);
}
