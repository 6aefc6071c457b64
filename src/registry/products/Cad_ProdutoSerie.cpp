#include "registry/products/Cad_ProdutoSerie.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsDtSet.h"
#include "data/AbsQuery.h"
#include "platform/db/DbTypes.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"
#include "registry/products/ConsultasProduto.h"
#include "registry/products/ProdutoComum.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "ui/forms/CamposFormulario.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString L(const char *p) { return QLatin1String(p); }

constexpr TColunaGrade ColunasSeries[] = {
    {"ID", "Cód. Prod", 70}, {"DESCRICAO", "Descrição", 320}, {"NRO_ID", "ID Nro Série", 90}, {"NRO_SERIE", "Nro Série", 160}};

} // namespace

// ---------------------------------------------------------------- record

void TCad_ProdutoSerie::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Def().TableName = L("PRODUTO_NRO_SERIE");
    Def().Generator = L("GEN_PRODUTO_NRO_SERIE");
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({L("ID")});
    Def().SQL_Select = QStringLiteral("select Pns.ID, Pns.FK_PRODUTO, Pns.NRO_SERIE, (Pr.DESCRICAO)LKP_PRODUTO_DESCRICAO, "
                                      "(Pr.ID)LKP_PRODUTO_ID from PRODUTO_NRO_SERIE Pns left join PRODUTO Pr on (Pr.ID = "
                                      "Pns.FK_PRODUTO) where Pns.ID = :ID");
    AdicionaLookup(L("PRODUTO"), L("ID"), L("DESCRICAO"), L("FK_PRODUTO"), L("LKP_PRODUTO_DESCRICAO"), nx::db::ftString, 80);
    AdicionaLookup(L("PRODUTO"), L("ID"), L("ID"), L("FK_PRODUTO"), L("LKP_PRODUTO_ID"), nx::db::ftInteger, 0);
}

void TCad_ProdutoSerie::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](nx::db::DataSet *) {
        Campo(L("FK_PRODUTO"))->Clear();
        Campo(L("NRO_SERIE"))->Clear();
        Campo(L("ID"))->setAsInteger(DefTabela().DataBase->GetAutoIncrement(L("GEN_PRODUTO_NRO_SERIE"), Transaction()));
    };
    DtSet()->BeforePost = [this](nx::db::DataSet *) { DataSetBeforePost(); };
}

void TCad_ProdutoSerie::DataSetBeforePost()
{
    if (!TProdutoCampos::RegraAtiva(this))
        return;
    nx::db::Field *produto = Campo(L("FK_PRODUTO"));
    nx::db::Field *serie = Campo(L("NRO_SERIE"));
    if (produto->IsNull() || produto->AsInteger() == 0)
        TProdutoCampos::Recusar(produto, QStringLiteral("Produto não pode ficar em Branco !"));
    if (TProdutoCampos::Vazio(serie))
        return;
    const QString repetido = QStringLiteral("Esse Nro de Serie ja foi cadastrado: ") + serie->AsString();
    const int id = Campo(L("ID"))->AsInteger();
    const QVariant outro = TProdutoSQL::Valor(
        this,
        QStringLiteral("select first 1 ID from PRODUTO_NRO_SERIE where (FK_PRODUTO = :PRODUTO) and NRO_SERIE = :SERIE "
                       "and ID <> :ID"),
        {{L("PRODUTO"), produto->AsInteger()}, {L("SERIE"), serie->AsString()}, {L("ID"), id}});
    if (outro.isValid())
        TProdutoCampos::Recusar(serie, repetido);
    // The object's other rows, read through a clone so the row being posted
    // keeps its buffer.
    nx::db::DataSet outros;
    outros.CloneCursor(DtSet(), true);
    for (outros.First(); !outros.Eof(); outros.Next()) {
        if (outros.FieldByName(L("ID"))->AsInteger() == id)
            continue;
        if (outros.FieldByName(L("FK_PRODUTO"))->AsInteger() == produto->AsInteger()
            && outros.FieldByName(L("NRO_SERIE"))->AsString() == serie->AsString())
            TProdutoCampos::Recusar(serie, repetido);
    }
}

// ---------------------------------------------------------------- registration window

TfCad_ProdutoSerie::TfCad_ProdutoSerie(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fCad_ProdutoSerie"));
    setWindowTitle(QStringLiteral("Cadastro de Série de Produto"));
    FProdutoSerie = make<TCad_ProdutoSerie>(this);
    auto *grade = new QGridLayout(this);
    grade->addWidget(new QLabel(QStringLiteral("Produto"), this), 0, 0);
    DBEd_Produto = new nx::widgets::DBButtonEdit(this);
    DBEd_Produto->setObjectName(QStringLiteral("DBEd_Produto"));
    grade->addWidget(DBEd_Produto, 0, 1);
    Lbl_ProdutoDescricao = new QLabel(this);
    Lbl_ProdutoDescricao->setObjectName(QStringLiteral("Lbl_ProdutoDescricao"));
    Lbl_ProdutoDescricao->setMinimumWidth(260);
    grade->addWidget(Lbl_ProdutoDescricao, 0, 2);
    grade->addWidget(new QLabel(QStringLiteral("N° Série"), this), 1, 0);
    DBEd_NroSerie = new nx::widgets::DBEdit(this);
    DBEd_NroSerie->setObjectName(QStringLiteral("DBEd_NroSerie"));
    grade->addWidget(DBEd_NroSerie, 1, 1, 1, 2);
    Btn_Gravar = new QPushButton(QStringLiteral("Gravar"), this);
    Btn_Gravar->setObjectName(QStringLiteral("Btn_Gravar"));
    Btn_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    grade->addWidget(Btn_Gravar, 2, 1);
    grade->addWidget(Btn_Cancelar, 2, 2);
    TPF_Interface::SetField(FProdutoSerie->DataSource(), {L("FK_PRODUTO")}, DBEd_Produto);
    TPF_Interface::SetField(FProdutoSerie->DataSource(), {L("NRO_SERIE")}, DBEd_NroSerie);
    DBEd_Produto->Button()->OnButtonClick = [this](QObject *) {
        TExcecaoAplicacao::Protegido(this, [this] { EscolherProduto(); })();
    };
    for (QWidget *w : {static_cast<QWidget *>(DBEd_Produto), static_cast<QWidget *>(DBEd_NroSerie)})
        w->installEventFilter(this);
    connect(Btn_Gravar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { Btn_GravarClick(); }));
    connect(Btn_Cancelar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { Btn_CancelarClick(); }));
}

void TfCad_ProdutoSerie::IniciarLinha()
{
    if (!TProdutoCampos::Editando(FProdutoSerie))
        FProdutoSerie->Incluir();
}

bool TfCad_ProdutoSerie::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (!k->text().isEmpty() && k->text().at(0).isPrint())
            IniciarLinha();
        if (watched == DBEd_Produto && k->key() == Qt::Key_F5) {
            TExcecaoAplicacao::Protegido(this, [this] { EscolherProduto(); })();
            return true;
        }
        if (watched == DBEd_NroSerie && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            TExcecaoAplicacao::Protegido(this, [this] { Btn_GravarClick(); })();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && watched == DBEd_Produto) {
        TExcecaoAplicacao::Protegido(this, [this] { SairProduto(); })();
    }
    return TModal::eventFilter(watched, event);
}

void TfCad_ProdutoSerie::EscolherProduto()
{
    const QString nome = QStringLiteral("TPF_Consulta.Produto");
    TLookupCondicao condicao(QStringLiteral("OP.CONTROLA_LOTE_SERIE='S'"));
    if (FPedidoID != 0) {
        condicao.Texto += QStringLiteral(" and OP.ID in (select distinct FK_PRODUTO from PEDIDO_ITEM  where FK_PEDIDO = "
                                         ":PEDIDO_SERIE)");
        condicao.Valores.insert(L("PEDIDO_SERIE"), FPedidoID);
    }
    const QVariant escolhido = TConsultasProduto::Executor()(nome, TConsultasProduto::Declarada(nome), condicao);
    const int id = escolhido.isValid() && !escolhido.isNull() ? escolhido.toInt() : 0;
    if (id == 0)
        return;
    IniciarLinha();
    FProdutoSerie->Campo(L("FK_PRODUTO"))->setAsInteger(id);
    Lbl_ProdutoDescricao->setText(FProdutoSerie->Campo(L("LKP_PRODUTO_DESCRICAO"))->AsString());
    if (DBEd_Produto->hasFocus())
        DBEd_NroSerie->setFocus();
}

void TfCad_ProdutoSerie::SairProduto()
{
    if (!TProdutoCampos::Editando(FProdutoSerie))
        return;
    bool ok = false;
    const int id = DBEd_Produto->text().trimmed().toInt(&ok);
    const QVariant descricao =
        ok ? TProdutoSQL::Valor(FProdutoSerie, QStringLiteral("select DESCRICAO from PRODUTO where ID = :ID"), {{L("ID"), id}})
           : QVariant();
    if (!descricao.isValid()) {
        Lbl_ProdutoDescricao->clear();
        FProdutoSerie->Campo(L("FK_PRODUTO"))->Clear();
        DBEd_Produto->clear();
        return;
    }
    FProdutoSerie->Campo(L("FK_PRODUTO"))->setAsInteger(id);
    Lbl_ProdutoDescricao->setText(descricao.toString());
}

void TfCad_ProdutoSerie::Btn_GravarClick()
{
    if (DBEd_NroSerie->text().trimmed().isEmpty()) {
        TPF_Mensagem::Aviso(QStringLiteral("Digite o Nº de Série!"), this);
        DBEd_NroSerie->setFocus();
        return;
    }
    IniciarLinha();
    FProdutoSerie->Campo(L("NRO_SERIE"))->setAsString(DBEd_NroSerie->text().trimmed());
    FProdutoSerie->Gravar();
    FProdutoSerie->SendToDB();
    done(1);
}

void TfCad_ProdutoSerie::Btn_CancelarClick()
{
    if (TProdutoCampos::Editando(FProdutoSerie))
        FProdutoSerie->Cancelar();
    done(2);
}

void TfCad_ProdutoSerie::FormClose(QObject *Sender, int &Action)
{
    TModal::FormClose(Sender, Action);
    // A typed serial is saved or cancelled first.
    if (TProdutoCampos::Editando(FProdutoSerie))
        Action = 0;
}

// ---------------------------------------------------------------- serial picker

QString TCns_ProdutoNroSeries::RetornaSQL()
{
    const QString filtro = RetornaFiltro();
    return QStringLiteral("select DISTINCT Pr.ID, Pr.DESCRICAO, (Nro.ID)NRO_ID, Nro.NRO_SERIE from PRODUTO Pr "
                          "inner join PRODUTO_NRO_SERIE Nro on (Pr.ID = Nro.FK_PRODUTO) "
                          // A serial the balance procedure gives no row for is
                          // still offered: the balance is joined from the left.
                          "left join SP_GET_NRO_SERIE_SALDO(Nro.ID) S on (1 = 1) "
                          "inner join PEDIDO_ITEM Pi on (Pi.FK_PRODUTO = Pr.ID) "
                          "inner join PEDIDO Pv on (Pv.ID = Pi.FK_PEDIDO) "
                          "left join TIPO_PEDIDO TpPedi on (TpPedi.ID = Pv.fk_tipo_pedido) "
                          "left join PRODUTO_GRADE_ITEM pgi on pgi.fk_produto = pr.id "
                          "where (Nro.FK_PRODUTO = Pi.FK_PRODUTO) and (coalesce(S.SALDO, 1) > 0)")
         + (filtro.isEmpty() ? QString() : QStringLiteral(" and ") + filtro)
         + QStringLiteral(" order by Pr.DESCRICAO, Nro.NRO_SERIE, NRO_ID");
}

QString TCns_ProdutoNroSeries::RetornaFiltro()
{
    QStringList c;
    if (ProdutoID != 0)
        c << QStringLiteral("Pr.ID = :PRODUTO");
    if (GradeID != 0)
        c << QStringLiteral("pgi.FK_PRODUTO_GRADE = :GRADE");
    return c.join(QStringLiteral(" and "));
}

void TCns_ProdutoNroSeries::AtribuirParametros(TAbsQuery &pQuery)
{
    if (ProdutoID != 0)
        pQuery.ParamByName(L("PRODUTO")).AsInteger = ProdutoID;
    if (GradeID != 0)
        pQuery.ParamByName(L("GRADE")).AsInteger = GradeID;
}

void TCns_ProdutoNroSeries::LimpaFiltro()
{
    ProdutoID = 0;
    GradeID = 0;
}

TfCns_ProdutoNroSeries::TfCns_ProdutoNroSeries(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fCns_ProdutoNroSeries"));
    setWindowTitle(QStringLiteral("Consulta de Número de Série [ESC Para Sair]"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    resize(680, 420);
    auto *layout = new QVBoxLayout(this);
    DBGrid_Series = TMontadorCampos::MontarGrade(ColunasSeries, nullptr, this, QStringLiteral("DBGrid_Series"));
    layout->addWidget(DBGrid_Series);
    FConsulta = make<TCns_ProdutoNroSeries>(this);
    DBGrid_Series->setDataSource(FConsulta->DataSource());
    connect(DBGrid_Series, &QAbstractItemView::doubleClicked, this, [this] { done(1); });
    SetBotoesPadrao(nullptr, nullptr);
}

void TfCns_ProdutoNroSeries::FormShow(QObject *Sender)
{
    TModal::FormShow(Sender);
    FConsulta->Fechar(true);
    FConsulta->ProdutoID = ProdutoID;
    FConsulta->GradeID = GradeID;
    FConsulta->Abrir();
}

QString TfCns_ProdutoNroSeries::NroSerieAtual() const
{
    if (!FConsulta->DtSet()->Active() || FConsulta->DtSet()->IsEmpty())
        return {};
    return FConsulta->DtSet()->FieldByName(L("NRO_SERIE"))->AsString();
}

QString TfCns_ProdutoNroSeries::Execute(int pProdutoID, QWidget *pOwner)
{
    TfCns_ProdutoNroSeries dialogo(pOwner);
    dialogo.ProdutoID = pProdutoID;
    dialogo.ShowModal();
    return dialogo.NroSerieAtual();
}
