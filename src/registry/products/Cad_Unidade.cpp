#include "registry/products/Cad_Unidade.h"

#include "data/AbsDtSet.h"
#include "data/PF_DataBase.h"
#include "platform/db/Field.h"
#include "platform/widgets/Edits.h"
#include "registry/products/ProdutoComum.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {
const QString kSemelhante = QStringLiteral("UNIDADE_SEMELHANTE");
}

void TCad_Unidade::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Def().TableName = QStringLiteral("PRODUTO_UNIDADE");
    Def().Generator = QStringLiteral("GEN_PRODUTO_UNIDADE_ID");
    Def().GeneratorField = QStringLiteral("ID");
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().SQL_Select = QStringLiteral("select * from PRODUTO_UNIDADE\r\nwhere ID = :ID");
}

void TCad_Unidade::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](nx::db::DataSet *) {
        Campo(QStringLiteral("UTILIZA_BALANCA"))->setAsString(QStringLiteral("N"));
        Campo(QStringLiteral("UTILIZA_CASADECIMAL"))->setAsString(QStringLiteral("N"));
    };
    DtSet()->BeforePost = [this](nx::db::DataSet *) { DataSetBeforePost(); };
    // "CX     - CAIXA": the abbreviation padded to six, then the description.
    Campo(QStringLiteral("SIGLA"))->OnSetText = [this](nx::db::Field *f, const QString &pTexto) {
        if (pTexto.size() < 7) {
            f->setAsString(pTexto);
            return;
        }
        f->setAsString(pTexto.left(6).trimmed());
        Campo(QStringLiteral("DESCRICAO"))->setAsString(pTexto.mid(9).trimmed());
    };
}

void TCad_Unidade::DataSetBeforePost()
{
    if (!TProdutoCampos::RegraAtiva(this))
        return;
    nx::db::Field *sigla = Campo(QStringLiteral("SIGLA"));
    TPF_DataBase::FieldValid(sigla, QStringLiteral("Informe a Sigla."), true);
    nx::db::Field *descricao = Campo(QStringLiteral("DESCRICAO"));
    if (TProdutoCampos::Vazio(descricao))
        descricao->setAsString(sigla->AsString());
    const QVariant outra = TProdutoSQL::Valor(
        this, QStringLiteral("select first 1 ID from PRODUTO_UNIDADE where SIGLA = :SIGLA and ID <> :ID"),
        {{QStringLiteral("SIGLA"), sigla->AsString()}, {QStringLiteral("ID"), Campo(QStringLiteral("ID"))->AsInteger()}});
    if (outra.isValid())
        throw TExceptionValidacao(QStringLiteral("Sigla já existente."));
}

QString TCad_Unidade::TextoSemelhantes(const QStringList &pSiglas)
{
    if (pSiglas.isEmpty())
        return {};
    return QLatin1Char(';') + pSiglas.join(QLatin1Char(';')) + QLatin1Char(';');
}

QStringList TCad_Unidade::Semelhantes(const QString &pTexto)
{
    QStringList siglas;
    for (const QString &s : pTexto.split(QLatin1Char(';')))
        if (!s.isEmpty())
            siglas << s;
    return siglas;
}

void TCad_Unidade::GravaEnumerado(QTableWidget *Sender)
{
    QStringList siglas;
    for (int i = 0; i < Sender->rowCount(); ++i)
        if (const QTableWidgetItem *item = Sender->item(i, 0))
            siglas << item->text();
    Campo(kSemelhante)->setAsString(TextoSemelhantes(siglas));
}

void TCad_Unidade::LoadEnumerado(QTableWidget *Sender)
{
    LimpaEnumerado(Sender);
    const QStringList siglas = Semelhantes(Campo(kSemelhante)->AsString());
    Sender->setRowCount(int(siglas.size()));
    for (int i = 0; i < siglas.size(); ++i)
        Sender->setItem(i, 0, new QTableWidgetItem(siglas[i]));
}

void TCad_Unidade::LimpaEnumerado(QTableWidget *Sender)
{
    Sender->setRowCount(0);
    if (Sender->columnCount() < 1)
        Sender->setColumnCount(1);
}

// ---------------------------------------------------------------- dialog

TfCad_UnidadeSemelhante::TfCad_UnidadeSemelhante(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fCad_UnidadeSemelhante"));
    setWindowTitle(QStringLiteral("Cadastro de Unidade Semelhante"));
    auto *grade = new QGridLayout(this);
    grade->addWidget(new QLabel(QStringLiteral("Unidade do Produto"), this), 0, 0);
    grade->addWidget(new QLabel(QStringLiteral("Unidade Semelhante"), this), 0, 2);
    Ed_UnidadeProduto = new nx::widgets::Edit(this);
    Ed_UnidadeProduto->setObjectName(QStringLiteral("Ed_UnidadeProduto"));
    Ed_UnidadeProduto->setReadOnly(true);
    Ed_UnidadeSemelhante = new nx::widgets::Edit(this);
    Ed_UnidadeSemelhante->setObjectName(QStringLiteral("Ed_UnidadeSemelhante"));
    grade->addWidget(Ed_UnidadeProduto, 1, 0);
    grade->addWidget(new QLabel(QStringLiteral("="), this), 1, 1);
    grade->addWidget(Ed_UnidadeSemelhante, 1, 2);
    Btn_GravarConversao = new QPushButton(QStringLiteral("Gravar"), this);
    Btn_GravarConversao->setObjectName(QStringLiteral("Btn_GravarConversao"));
    Btn_CancelarConversao = new QPushButton(QStringLiteral("Cancelar"), this);
    Btn_CancelarConversao->setObjectName(QStringLiteral("Btn_CancelarConversao"));
    grade->addWidget(Btn_GravarConversao, 2, 0);
    grade->addWidget(Btn_CancelarConversao, 2, 2);
    SetBotoesPadrao(Btn_GravarConversao, Btn_CancelarConversao);
    FProdutoUnidade = make<TCad_Unidade>(this);
    connect(Btn_GravarConversao, &QPushButton::clicked, this,
            TExcecaoAplicacao::Protegido(this, [this] { Btn_GravarConversaoClick(); }));
    connect(Btn_CancelarConversao, &QPushButton::clicked, this,
            TExcecaoAplicacao::Protegido(this, [this] { Btn_CancelarConversaoClick(); }));
}

void TfCad_UnidadeSemelhante::IncluirUnidadeSemelhante(int pUnidadeID, const QString &pUnidadeSemelhante)
{
    FProdutoUnidade->LoadFromDB({pUnidadeID});
    FProdutoUnidade->Editar();
    Ed_UnidadeSemelhante->setText(pUnidadeSemelhante);
    Ed_UnidadeProduto->setText(FProdutoUnidade->Campo(QStringLiteral("SIGLA"))->AsString().toUpper());
}

void TfCad_UnidadeSemelhante::Btn_GravarConversaoClick()
{
    nx::db::Field *semelhante = FProdutoUnidade->Campo(kSemelhante);
    QString texto = semelhante->AsString();
    if (texto.isEmpty())
        texto = QStringLiteral(";");
    semelhante->setAsString(texto + Ed_UnidadeSemelhante->text() + QLatin1Char(';'));
    FProdutoUnidade->Gravar();
    FProdutoUnidade->SendToDB();
    done(1);
}

void TfCad_UnidadeSemelhante::Btn_CancelarConversaoClick()
{
    FProdutoUnidade->Cancelar();
    done(2);
}
