#include "lookup/registry/CadastroGenericoSimples.h"
#include "lookup/registry/BotoesRegistro.h"

#include "common/Constante.h"
#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/Edits.h"
#include "shell/PF_ControleUsuario.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

TfCad_CadastroGenericoSimples::TfCad_CadastroGenericoSimples(QWidget *pOwner, TBaseClass pClass, const QString &pCampo,
                                                             const QStringList &pValoresPadrao,
                                                             const QStringList &pValoresPadraoConteudo)
    : TModal(pOwner), FCampo(pCampo)
{
    setObjectName(QStringLiteral("fCad_CadastroGenericoSimples"));
    setWindowTitle(QStringLiteral("Cadastro Generico"));
    auto *coluna = new QVBoxLayout(this);
    coluna->addWidget(new QLabel(QStringLiteral("Descrição"), this));
    DBEd_Descricao = new nx::widgets::Edit(this);
    DBEd_Descricao->setObjectName(QStringLiteral("DBEd_Descricao"));
    DBEd_Descricao->setMinimumWidth(360);
    coluna->addWidget(DBEd_Descricao);
    coluna->addLayout(BotoesGravarCancelar(this, Btn_Gravar, Btn_Cancelar));
    SetBotoesPadrao(Btn_Gravar, Btn_Cancelar);
    connect(Btn_Gravar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { Btn_GravarClick(); }));
    connect(Btn_Cancelar, &QPushButton::clicked, this,
            TExcecaoAplicacao::Protegido(this, [this] { Btn_CancelarClick(); }));

    FCadastro = pClass(this);
    TPF_Interface::SetupInterface(this);
    FCadastro->Incluir();
    for (qsizetype i = 0; i < pValoresPadrao.size() && i < pValoresPadraoConteudo.size(); ++i)
        FCadastro->Campo(pValoresPadrao[i])->setAsVariant(pValoresPadraoConteudo[i]);
    DBEd_Descricao->setText(FCadastro->Campo(FCampo)->AsString());
    DBEd_Descricao->setFocus();
}

int TfCad_CadastroGenericoSimples::Execute(TBaseClass pClass, const QString &pTitulo, const QString &pCampo,
                                           const TSysModulo &pModulo, const QStringList &pValoresPadrao,
                                           const QStringList &pValoresPadraoConteudo)
{
    if (!TPF_ControleUsuario::Permissao(pModulo, TPrmssTp_Novo)) {
        TPF_Mensagem::Aviso(QStringLiteral("ACESSO RESTRITO!"));
        return 0;
    }
    TfCad_CadastroGenericoSimples f(nullptr, std::move(pClass), pCampo, pValoresPadrao, pValoresPadraoConteudo);
    f.setWindowTitle(pTitulo);
    if (f.ShowModal() != 1)
        return 0;
    return f.FCadastro->Campo(QStringLiteral("ID"))->AsInteger();
}

void TfCad_CadastroGenericoSimples::Btn_GravarClick()
{
    FCadastro->Campo(FCampo)->setAsString(DBEd_Descricao->text());
    FCadastro->Gravar();
    FCadastro->SendToDB();
    done(1);
}

void TfCad_CadastroGenericoSimples::Btn_CancelarClick()
{
    if (!TPF_Mensagem::ConfirmacaoFmt(QStringLiteral("Deseja cancelar a inclusão ou a edição %s?"),
                                      {QStringLiteral("do registro")}, true))
        return;
    FCadastro->Cancelar();
    done(2);
}

// ---------------------------------------------------------------- observations

QString TCad_Observacao::SemLinhasVazias(const QString &pTexto)
{
    QStringList linhas;
    for (const QString &l : QString(pTexto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QRegularExpression(QStringLiteral("[\r\n]"))))
        if (!l.trimmed().isEmpty())
            linhas << l;
    return linhas.join(QStringLiteral("\r\n"));
}

void TCad_Observacao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().TableName = QStringLiteral("OBSERVACAO");
    Def().Generator = QStringLiteral("GEN_OBSERVACAO_ID");
    Def().GeneratorField = QStringLiteral("ID");
    Def().SQL_Select = QStringLiteral(" select * from OBSERVACAO\r where ID = :ID");
}

void TCad_Observacao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    d->OnNewRecord = [this, anterior = d->OnNewRecord](nx::db::DataSet *pDataSet) {
        if (anterior)
            anterior(pDataSet);
        if (DtSet()->Status() == DtSetSt_Browsing)
            Campo(QStringLiteral("TIPO"))->setAsInteger(ObsTp_NotaFiscal);
    };
    d->BeforePost = [this, anterior = d->BeforePost](nx::db::DataSet *pDataSet) {
        if (anterior)
            anterior(pDataSet);
        if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
            return;
        nx::db::Field *descricao = Campo(QStringLiteral("DESCRICAO"));
        if (descricao->IsNull() || descricao->AsString().trimmed().isEmpty()) {
            descricao->FocusControl();
            throw TExceptionValidacao(QStringLiteral("Por favor, preencha a Observação!"));
        }
        descricao->setAsString(SemLinhasVazias(descricao->AsString()));
    };
    nx::db::Field *tipo = Campo(QStringLiteral("TIPO"));
    tipo->OnGetText = [](nx::db::Field *f, QString &texto, bool) {
        texto = f->IsNull() ? QString() : CaptionObservacaoTipo.value(f->AsInteger());
    };
    tipo->OnSetText = [](nx::db::Field *f, const QString &texto) {
        const qsizetype i = CaptionObservacaoTipo.indexOf(texto);
        if (i >= 0)
            f->setAsInteger(int(i));
    };
}
