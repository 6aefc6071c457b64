#include "registry/products/fCad_ProdutoFiscalSimples.h"

#include "common/Exceptions.h"
#include "common/Notificador.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBControls.h"
#include "registry/products/Cad_Produto.h"
#include "registry/products/Cad_ProdutoFiscal.h"
#include "registry/products/Cad_ProdutoRTC.h"
#include "registry/products/ConsultasProduto.h"
#include "registry/products/Frm_CadastroFiscal.h"
#include "registry/products/ProdutoComum.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

QString L(const char *p) { return QLatin1String(p); }

} // namespace

TfCad_ProdutoFiscalSimples::TfCad_ProdutoFiscalSimples(QWidget *aOwner, bool pExibeCancelar, TCad_ProdutoRTC *pProdutoRTC,
                                                       TCad_ProdutoFiscal *pProdFiscal)
    : TModal(aOwner), FProdutoFiscal(pProdFiscal), FProdutoRTC(pProdutoRTC)
{
    setObjectName(QStringLiteral("fCad_ProdutoFiscalSimples"));
    setWindowTitle(QStringLiteral("Cadastro de informações fiscais do produto"));
    auto *grade = new QGridLayout(this);
    DbLbl_ProdutoDescricao = new nx::widgets::DBLabel(this);
    DBBtnEd_CF = new nx::widgets::DBButtonEdit(this);
    DBBtnEd_CF->setObjectName(QStringLiteral("DBBtnEd_CF"));
    Btn_SemSimilarNascional = new QPushButton(QStringLiteral("Sem Similar Nacional  :"), this);
    DBMm_ClassSemSimilar = new nx::widgets::DBMemo(this);
    DBBtnEd_CEST = new nx::widgets::DBButtonEdit(this);
    DBBtnEd_CEST->setObjectName(QStringLiteral("DBBtnEd_CEST"));
    DBLbl_Cest = new nx::widgets::DBLabel(this);
    grade->addWidget(new QLabel(QStringLiteral("PRODUTO:"), this), 0, 0);
    grade->addWidget(DbLbl_ProdutoDescricao, 0, 1, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("Classificacao Fiscal"), this), 1, 0);
    grade->addWidget(DBBtnEd_CF, 1, 1);
    grade->addWidget(Btn_SemSimilarNascional, 2, 0);
    grade->addWidget(DBMm_ClassSemSimilar, 2, 1, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("CEST"), this), 3, 0);
    grade->addWidget(DBBtnEd_CEST, 3, 1);
    grade->addWidget(DBLbl_Cest, 3, 2, 1, 2);
    Frm_CadastroFiscal1 = new TFrm_CadastroFiscal(this);
    grade->addWidget(Frm_CadastroFiscal1, 4, 0, 1, 4);
    Btn_Gravar = new QPushButton(QStringLiteral("F10 Gravar"), this);
    Btn_Gravar->setObjectName(QStringLiteral("Btn_Gravar"));
    Btn_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    grade->addWidget(Btn_Gravar, 5, 2);
    grade->addWidget(Btn_Cancelar, 5, 3);
    if (!pExibeCancelar) {
        Btn_Cancelar->hide();
        grade->addWidget(Btn_Gravar, 5, 3);
    }
    SetBotoesPadrao(Btn_Gravar, nullptr);

    Frm_CadastroFiscal1->SetFields(pProdFiscal, pProdutoRTC, nullptr);
    Frm_CadastroFiscal1->CarregarRegistroConformeTabCtrl();
    if (TCad_Produto *produto = Produto()) {
        TPF_Interface::SetField(produto->DataSource(), {L("DESCRICAO")}, DbLbl_ProdutoDescricao);
        TPF_Interface::SetField(produto->DataSource(), {L("LKP_CF")}, DBBtnEd_CF);
        TPF_Interface::SetField(produto->DataSource(), {L("LKP_CLASSIFICACAO_SEM_SIMILAR")}, DBMm_ClassSemSimilar);
        TPF_Interface::SetField(produto->DataSource(), {L("LKP_CEST_COD")}, DBBtnEd_CEST);
        TPF_Interface::SetField(produto->DataSource(), {L("LKP_CEST")}, DBLbl_Cest);
        connect(Btn_SemSimilarNascional, &QPushButton::clicked, this,
                TExcecaoAplicacao::Protegido(this, [produto] { produto->SetClassificacaoSemSimilar(); }));
    }
    DBBtnEd_CF->Button()->OnButtonClick = [this](QObject *) { PesquisarClassificacao(); };
    DBBtnEd_CEST->Button()->OnButtonClick = [this](QObject *) { PesquisarCEST(); };
    connect(DBBtnEd_CF, &QLineEdit::editingFinished, this, [this] {
        if (TCad_Produto *produto = Produto();
            produto && !produto->Campo(L("FK_CLASSIFICACAO_FISCAL"))->IsNull() && produto->DtSet()->IsEmpty())
            produto->LoadDefault();
    });
    connect(Btn_Gravar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { Btn_GravarClick(); }));
    connect(Btn_Cancelar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { Btn_CancelarClick(); }));
}

TCad_Produto *TfCad_ProdutoFiscalSimples::Produto() const
{
    return FProdutoFiscal ? qobject_cast<TCad_Produto *>(FProdutoFiscal->parent()) : nullptr;
}

void TfCad_ProdutoFiscalSimples::showEvent(QShowEvent *event)
{
    TModal::showEvent(event);
    if (TCad_Produto *produto = Produto(); produto && TProdutoCampos::Navegando(produto) && !TProdutoCampos::Editando(produto))
        produto->Editar();
    Frm_CadastroFiscal1->HabilitaForm(true);
}

void TfCad_ProdutoFiscalSimples::PesquisarClassificacao()
{
    const QString codigo = TConsultasProduto::ClassificacaoFiscalResultClass();
    TCad_Produto *produto = Produto();
    if (!produto || codigo.isEmpty() || codigo == QLatin1String("0"))
        return;
    TProdutoCampos::GarantirEdicao(produto);
    produto->Campo(L("LKP_CF"))->setAsString(codigo);
}

void TfCad_ProdutoFiscalSimples::PesquisarCEST()
{
    TCad_Produto *produto = Produto();
    if (!produto)
        return;
    const nx::db::Field *ncm = produto->Campo(L("FK_CLASSIFICACAO_FISCAL"));
    if (ncm->IsNull())
        throw TExceptionValidacao(QStringLiteral("Selecione uma classificação Fiscal!"));
    if (!TProdutoSQL::Valor(produto, QStringLiteral("select first 1 1 from CLASSIFICACAO_FISCAL_CEST where FK_CLASSIFICACAO = :NCM"),
                            {{L("NCM"), ncm->AsInteger()}})
             .isValid())
        throw TExceptionValidacao(QStringLiteral("Essa classificação fiscal não possui registros de CEST!"));
    const QString codigo = TConsultasProduto::CEST(
        ncm->AsInteger(), produto->Campo(L("ID"))->AsString() + QStringLiteral(" - ") + produto->Campo(L("DESCRICAO"))->AsString());
    TProdutoCampos::GarantirEdicao(produto);
    produto->Campo(L("LKP_CEST_COD"))->setAsString(codigo);
}

void TfCad_ProdutoFiscalSimples::Btn_GravarClick()
{
    const auto gravar = [](TBaseSistema *pObjeto) {
        if (pObjeto && TProdutoCampos::Editando(pObjeto))
            pObjeto->Gravar();
    };
    gravar(FProdutoFiscal);
    gravar(FProdutoRTC);
    if (TCad_Produto *produto = Produto(); produto && TProdutoCampos::Editando(produto)) {
        produto->Gravar();
        produto->SendToDB();
    }
    gravar(FProdutoFiscal);
    done(1);
}

void TfCad_ProdutoFiscalSimples::Btn_CancelarClick()
{
    if (!TNotificador::Confirmacao(QStringLiteral("Se você cancelar essa opção, a importação não será efetuada!\r\n"
                                                  "Deseja realmente cancelar?")))
        return;
    if (TCad_Produto *produto = Produto(); produto && TProdutoCampos::Editando(produto))
        produto->Cancelar();
    FProdutoFiscal->Cancelar();
    FCancelado = true;
    done(2);
}

// Only a saved or cancelled product lets the dialog go.
void TfCad_ProdutoFiscalSimples::done(int r)
{
    if (TCad_Produto *produto = Produto(); produto && TProdutoCampos::Editando(produto) && !FCancelado)
        return;
    TModal::done(r);
}

void TfCad_ProdutoFiscalSimples::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    TModal::keyPressEvent(event);
}
