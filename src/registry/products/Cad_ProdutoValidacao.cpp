#include "registry/products/Cad_ProdutoValidacao.h"

#include "data/AbsDtSet.h"
#include "platform/db/DbTypes.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBGrid.h"
#include "registry/products/ConsultasProduto.h"
#include "registry/products/ProdutoComum.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/forms/CamposFormulario.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

QString L(const char *p) { return QLatin1String(p); }

constexpr TColunaGrade Colunas[] = {{"ID", "Código", 70}, {"DESCRICAO", "Descrição", 320}, {"LKP_CF", "Class. Fiscal", 110}};

} // namespace

// ---------------------------------------------------------------- rows

void TCad_ProdutoValidacao::DefinirTabela()
{
    TCad_Produto::DefinirTabela();
    Def().SQL_Select = QStringLiteral(
        "select Pr.*, un.Sigla LKP_Unidade, SG.DESCRICAO LKP_SUBGRUPO, GR.DESCRICAO LKP_GRUPO, SG.FK_PRODUTO_GRUPO CODGRUPO, "
        "CF.CODIGO LKP_CF_COD, CF.CLASSIFICACAO LKP_CF, MR.DESCRICAO LKP_PRODUTO_MARCA, Nt.ID NOTA_FISCAL_ITEM_ID "
        "from PRODUTO Pr inner join NOTA_FISCAL_ITEM Nt on (Nt.FK_PRODUTO = Pr.ID) "
        "left join PRODUTO_UNIDADE un on un.ID = Pr.FK_PRODUTO_UNIDADE "
        "left join PRODUTO_SUBGRUPO SG on SG.ID = Pr.FK_PRODUTO_SUBGRUPO "
        "left join PRODUTO_GRUPO GR on GR.ID = SG.FK_PRODUTO_GRUPO "
        "left join CLASSIFICACAO_FISCAL CF on CF.ID = Pr.FK_CLASSIFICACAO_FISCAL "
        "left join PRODUTO_MARCA MR on MR.ID = Pr.FK_PRODUTO_MARCA "
        "where (Nt.FK_NOTA_FISCAL = :FISCAL) and (Pr.FK_CLASSIFICACAO_FISCAL is Null) and (Pr.TIPO <>1) order by Nt.ID");
    AdicionaLookup(L("NOTA_FISCAL_ITEM"), L("FK_PRODUTO"), L("ID"), L("ID"), L("NOTA_FISCAL_ITEM_ID"), nx::db::ftInteger, 0);
}

void TCad_ProdutoValidacao::CreateAfter()
{
    TCad_Produto::CreateAfter();
    DtSet()->BeforeInsert = [this](nx::db::DataSet *) {
        if (DtSet()->Status() != DtSetSt_Loading)
            nx::db::Abort();
    };
}

void TCad_ProdutoValidacao::SetNCMNotaFiscalItem(int pClassificacaoFiscalID)
{
    TProdutoSQL::Executar(this,
                          QStringLiteral("UPDATE NOTA_FISCAL_ITEM SET FK_CLASSIFICACAO_FISCAL = :FK_CLASSIFICACAO_FISCAL where "
                                         "ID = :ID"),
                          {{L("FK_CLASSIFICACAO_FISCAL"), pClassificacaoFiscalID},
                           {L("ID"), Campo(L("NOTA_FISCAL_ITEM_ID"))->AsInteger()}});
}

// ---------------------------------------------------------------- dialog

TfCad_ProdutoValidacao::TfCad_ProdutoValidacao(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fCad_ProdutoValidacao"));
    setWindowTitle(QStringLiteral("Validação dos Itens ( Por Favor Preencha a Class. Fiscal / NCM)"));
    resize(620, 400);
    auto *layout = new QVBoxLayout(this);
    // The grid goes before the rows it shows, also when the dialog is freed.
    DBGrid_Produtos = TMontadorCampos::MontarGrade(Colunas, nullptr, this, QStringLiteral("DBGrid_Produtos"));
    FCad_Produtos = make<TCad_ProdutoValidacao>(this);
    DBGrid_Produtos->setDataSource(FCad_Produtos->DataSource());
    layout->addWidget(DBGrid_Produtos);
    auto *botoes = new QHBoxLayout;
    Btn_Gravar = new QPushButton(QStringLiteral("Gravar "), this);
    Btn_Gravar->setObjectName(QStringLiteral("Btn_Gravar"));
    Btn_Cancelar = new QPushButton(QStringLiteral("Cancelar "), this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    botoes->addStretch();
    botoes->addWidget(Btn_Gravar);
    botoes->addWidget(Btn_Cancelar);
    layout->addLayout(botoes);
    SetBotoesPadrao(Btn_Gravar, Btn_Cancelar);
    connect(Btn_Gravar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { Btn_GravarClick(); }));
    connect(Btn_Cancelar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { Btn_CancelarClick(); }));
    DBGrid_Produtos->OnKeyDown = [this](QObject *, int &pKey, Qt::KeyboardModifiers) {
        if (pKey == Qt::Key_F5) {
            pKey = 0;
            EscolherClassificacao();
        }
    };
}

bool TfCad_ProdutoValidacao::Carregar(int pIDNotaFiscal)
{
    FCad_Produtos->LoadFromDB({pIDNotaFiscal});
    return !FCad_Produtos->DtSet()->IsEmpty();
}

void TfCad_ProdutoValidacao::showEvent(QShowEvent *event)
{
    TModal::showEvent(event);
    DBGrid_Produtos->setFocus();
    DBGrid_Produtos->setCurrentIndex(DBGrid_Produtos->model()->index(DBGrid_Produtos->currentIndex().row(), 2));
    TProdutoCampos::GarantirEdicao(FCad_Produtos);
}

void TfCad_ProdutoValidacao::EscolherClassificacao()
{
    const QString codigo = TConsultasProduto::ClassificacaoFiscalResultClass();
    if (codigo.isEmpty() || codigo == QLatin1String("0"))
        return;
    TProdutoCampos::GarantirEdicao(FCad_Produtos);
    FCad_Produtos->Campo(L("LKP_CF"))->setAsString(codigo);
}

void TfCad_ProdutoValidacao::Btn_GravarClick()
{
    FCad_Produtos->Gravar();
    FCad_Produtos->SendToDB();
    TAbsDtSet *d = FCad_Produtos->DtSet();
    for (d->First(); !d->Eof(); d->Next())
        FCad_Produtos->SetNCMNotaFiscalItem(FCad_Produtos->Campo(L("FK_CLASSIFICACAO_FISCAL"))->AsInteger());
    done(1);
}

void TfCad_ProdutoValidacao::Btn_CancelarClick()
{
    FCad_Produtos->Cancelar();
    done(2);
}

void TCad_ProdutoValidar::Validar(int pIDNotaFiscal)
{
    auto dialogo = std::make_unique<TfCad_ProdutoValidacao>();
    if (dialogo->Carregar(pIDNotaFiscal))
        dialogo->exec();
}
