#include "registry/products/fCad_ProdutoConversao.h"

#include "data/AbsDataBase.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBControls.h"
#include "registry/products/Cad_Produto.h"
#include "registry/products/Cad_ProdutoConversao.h"
#include "registry/products/Cad_ProdutoGrade.h"
#include "registry/products/Otr_ProdutoGradeItem.h"
#include "registry/products/ProdutoComum.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "ui/dialogs/f_Progress.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QString L(const char *p) { return QLatin1String(p); }

bool deGrade(const TCad_Produto *pProduto)
{
    const int tipo = const_cast<TCad_Produto *>(pProduto)->Campo(L("TIPO"))->AsInteger();
    return tipo == PrTp_RevendaGrade || tipo == PrTp_AcabadoGrade;
}

} // namespace

TfCad_ProdutoConversao::TfCad_ProdutoConversao(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fCad_ProdutoConversao"));
    setWindowTitle(QStringLiteral("Cadastro de Fator Conversão"));
    auto *grade = new QGridLayout(this);
    const char *const titulos[] = {"Unidade", "Tipo", "Fator Conversão", "", "Unidade Conversão"};
    for (int i = 0; i < 5; ++i)
        grade->addWidget(new QLabel(QString::fromUtf8(titulos[i]), this), 0, i);
    Lbl_UnidadeProduto = new QLabel(this);
    Lbl_UnidadeProduto->setObjectName(QStringLiteral("Lbl_UnidadeProduto"));
    CmbBox_TipoOperacao = new nx::widgets::DBComboBox(this);
    CmbBox_TipoOperacao->setObjectName(QStringLiteral("CmbBox_TipoOperacao"));
    CmbBox_TipoOperacao->setItems(TProdutoTextos::FatorConversao());
    DBEd_Fator = new nx::widgets::DBEdit(this);
    DBEd_Fator->setObjectName(QStringLiteral("DBEd_Fator"));
    Lbl_UnidadeConversao = new nx::widgets::DBLabel(this);
    Lbl_UnidadeConversao->setObjectName(QStringLiteral("Lbl_UnidadeConversao"));
    grade->addWidget(Lbl_UnidadeProduto, 1, 0);
    grade->addWidget(CmbBox_TipoOperacao, 1, 1);
    grade->addWidget(DBEd_Fator, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("="), this), 1, 3);
    grade->addWidget(Lbl_UnidadeConversao, 1, 4);
    Btn_GravarConversao = new QPushButton(QStringLiteral("Gravar"), this);
    Btn_GravarConversao->setObjectName(QStringLiteral("Btn_GravarConversao"));
    Btn_CancelarConversao = new QPushButton(QStringLiteral("Cancelar"), this);
    Btn_CancelarConversao->setObjectName(QStringLiteral("Btn_CancelarConversao"));
    grade->addWidget(Btn_GravarConversao, 2, 2);
    grade->addWidget(Btn_CancelarConversao, 2, 4);
    SetBotoesPadrao(Btn_GravarConversao, Btn_CancelarConversao);

    // The grid's conversion hangs below the product's so both go in one save.
    FProduto = make<TCad_Produto>(this);
    FProdutoConversao = make<TCad_ProdutoConversao>(FProduto);
    FProdutoGrade = make<TCad_ProdutoGrade>(FProdutoConversao);
    FProdutoGradeConversao = make<TCad_ProdutoGradeConversao>(FProdutoGrade);
    TPF_Interface::SetField(FProdutoConversao->DataSource(), {L("OPERACAO")}, CmbBox_TipoOperacao);
    TPF_Interface::SetField(FProdutoConversao->DataSource(), {L("FATOR")}, DBEd_Fator);
    TPF_Interface::SetField(FProdutoConversao->DataSource(), {L("LKP_PRODUTO_UNIDADE")}, Lbl_UnidadeConversao);
    connect(Btn_GravarConversao, &QPushButton::clicked, this,
            TExcecaoAplicacao::Protegido(this, [this] { Btn_GravarConversaoClick(); }));
    connect(Btn_CancelarConversao, &QPushButton::clicked, this,
            TExcecaoAplicacao::Protegido(this, [this] { Btn_CancelarConversaoClick(); }));
}

TCad_Produto *TfCad_ProdutoConversao::Produto() const { return FProduto; }
TCad_ProdutoConversao *TfCad_ProdutoConversao::ProdutoConversao() const { return FProdutoConversao; }

void TfCad_ProdutoConversao::IncluirUnidadeconversao(int pProdutoID, const QString &pUnidadeConversao)
{
    FProduto->LoadFromDBChildrens({pProdutoID});
    const int unidade = FProdutoConversao->GetUnidade(pUnidadeConversao);
    FProdutoConversao->Incluir();
    FProdutoConversao->Campo(L("FK_PRODUTO_UNIDADE"))->setAsInteger(unidade);
    Lbl_UnidadeProduto->setText(TProdutoSQL::Valor(FProduto,
                                                   QStringLiteral("select pu.SIGLA from PRODUTO pr left join PRODUTO_UNIDADE pu "
                                                                  "on pu.ID = pr.FK_PRODUTO_UNIDADE where pr.ID = :ID"),
                                                   {{L("ID"), pProdutoID}})
                                    .toString()
                                    .toUpper());
}

void TfCad_ProdutoConversao::InserirConversaoGrade()
{
    if (!deGrade(FProduto))
        return;
    const int grade = TCad_ProdutoGrade::GradeDoProduto(FProduto, FProduto->Campo(L("ID"))->AsInteger());
    if (grade == 0)
        return;
    FProdutoGrade->LoadFromDBChildrens({grade});
    FProdutoGradeConversao->Incluir();
    for (const char *c : {"FK_PRODUTO_UNIDADE", "OPERACAO", "FATOR", "UUID"})
        FProdutoGradeConversao->Campo(L(c))->setAsVariant(FProdutoConversao->Campo(L(c))->AsVariant());
    FProdutoGradeConversao->Campo(L("FK_PRODUTO_GRADE"))->setAsInteger(grade);
    try {
        FProdutoGradeConversao->Gravar();
    } catch (...) {
        // A refused row must not wait for the next "Gravar".
        FProdutoGradeConversao->Cancelar();
        throw;
    }
}

void TfCad_ProdutoConversao::Btn_GravarConversaoClick()
{
    InserirConversaoGrade();
    FProdutoConversao->Gravar();
    FProdutoConversao->SendToDB();
    AtualizarVariantes();
    done(1);
}

// The new conversion reaches the other variants of the grid.
void TfCad_ProdutoConversao::AtualizarVariantes()
{
    if (!deGrade(FProduto))
        return;
    const int grade = TCad_ProdutoGrade::GradeDoProduto(FProduto, FProduto->Campo(L("ID"))->AsInteger());
    if (grade == 0)
        return;
    const TProdutoGradeTipo tipo = GSysCfg() ? GSysCfg()->Geral()->ProdutoGradeTipo : TPrgTp_Completo;
    auto variantes = TOtr_ProdutoGradeItemFactory::GetProdutoGradeItem(tipo, FProduto->DefTabela().DataBase);
    Tf_Progress progresso;
    variantes->OnProgress = progresso.ProgressEvent();
    progresso.Show();
    variantes->LoadFromDB(grade);
    const bool precos = TProdutoSQL::Valor(FProduto, QStringLiteral("select CHK_ATUALIZA_PRECO from PRODUTO_GRADE where ID = :ID"),
                                           {{L("ID"), grade}})
                            .toString()
                        == QLatin1String("S");
    variantes->Execute(grade, precos);
    progresso.Close();
}

void TfCad_ProdutoConversao::Btn_CancelarConversaoClick()
{
    FProdutoConversao->Cancelar();
    done(2);
}

void TfCad_ProdutoConversao::showEvent(QShowEvent *event)
{
    TModal::showEvent(event);
    CmbBox_TipoOperacao->setFocus();
}
