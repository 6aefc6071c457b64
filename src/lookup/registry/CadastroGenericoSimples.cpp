#include "lookup/registry/CadastroGenericoSimples.h"
#include "lookup/registry/LayoutRegistro.h"

#include "common/Constante.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/Edits.h"
#include "shell/Login.h"
#include "shell/PF_ControleUsuario.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "ui/touch/PF_InterfaceFMX.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

// ---------------------------------------------------------------- the record

void TRegistroGenericoSimples::Criar(QObject *pDono, const TBaseClass &pClass, const QString &pCampo,
                                     const QStringList &pValoresPadrao, const QStringList &pValoresPadraoConteudo)
{
    FCampo = pCampo;
    FCadastro = pClass(pDono);
    FCadastro->Incluir();
    for (qsizetype i = 0; i < pValoresPadrao.size() && i < pValoresPadraoConteudo.size(); ++i)
        FCadastro->Campo(pValoresPadrao[i])->setAsVariant(pValoresPadraoConteudo[i]);
}

QString TRegistroGenericoSimples::Texto() const { return FCadastro->Campo(FCampo)->AsString(); }

void TRegistroGenericoSimples::Gravar(const QString &pTexto)
{
    FCadastro->Campo(FCampo)->setAsString(pTexto);
    FCadastro->Gravar();
    FCadastro->SendToDB();
}

bool TRegistroGenericoSimples::Cancelar()
{
    if (!TPF_Mensagem::ConfirmacaoFmt(QStringLiteral("Deseja cancelar a inclusão ou a edição %s?"),
                                      {QStringLiteral("do registro")}, true))
        return false;
    FCadastro->Cancelar();
    return true;
}

int TRegistroGenericoSimples::ID() const { return FCadastro->Campo(QStringLiteral("ID"))->AsInteger(); }

namespace {

// The permission, then the form; the new record's ID, 0 otherwise.
template <typename F>
int executar(const TSysModulo &pModulo, const std::function<std::unique_ptr<F>()> &pCriar)
{
    if (!TPF_ControleUsuario::Permissao(pModulo, TPrmssTp_Novo)) {
        TPF_Mensagem::Aviso(QStringLiteral("ACESSO RESTRITO!"));
        return 0;
    }
    std::unique_ptr<F> f = pCriar();
    return f->ShowModal() == 1 ? f->ID() : 0;
}

} // namespace

// ---------------------------------------------------------------- classic

TfCad_CadastroGenericoSimples::TfCad_CadastroGenericoSimples(QWidget *pOwner, TBaseClass pClass, const QString &pCampo,
                                                             const QStringList &pValoresPadrao,
                                                             const QStringList &pValoresPadraoConteudo)
    : TModal(pOwner)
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
    TPF_Interface::SetupInterface(this);
    FRegistro.Criar(this, pClass, pCampo, pValoresPadrao, pValoresPadraoConteudo);
    DBEd_Descricao->setText(FRegistro.Texto());
    DBEd_Descricao->setFocus();
}

int TfCad_CadastroGenericoSimples::Execute(TBaseClass pClass, const QString &pTitulo, const QString &pCampo,
                                           const TSysModulo &pModulo, const QStringList &pValoresPadrao,
                                           const QStringList &pValoresPadraoConteudo)
{
    if (T_Login::LayoutPDVNewTouch() && T_Login::LayoutPDVNewTouch()() && DadosGerais->SistemaTouchNew())
        return T_CadastroGenericoSimplesFMX::Execute(std::move(pClass), pTitulo, pCampo, pModulo, pValoresPadrao,
                                                     pValoresPadraoConteudo);
    return executar<TfCad_CadastroGenericoSimples>(pModulo, [&] {
        auto f = std::make_unique<TfCad_CadastroGenericoSimples>(nullptr, pClass, pCampo, pValoresPadrao,
                                                                 pValoresPadraoConteudo);
        f->setWindowTitle(pTitulo);
        return f;
    });
}

void TfCad_CadastroGenericoSimples::Btn_GravarClick()
{
    FRegistro.Gravar(DBEd_Descricao->text());
    done(1);
}

void TfCad_CadastroGenericoSimples::Btn_CancelarClick()
{
    if (FRegistro.Cancelar())
        done(2);
}

// ---------------------------------------------------------------- touch

TfCad_CadastroGenericoSimplesFMX::TfCad_CadastroGenericoSimplesFMX(QWidget *pOwner, TBaseClass pClass,
                                                                   const QString &pTitulo, const QString &pCampo,
                                                                   const QStringList &pValoresPadrao,
                                                                   const QStringList &pValoresPadraoConteudo)
    : TModalTecladoTouchRetratilFMX(pOwner)
{
    setObjectName(QStringLiteral("fCad_CadastroGenericoSimplesFMX"));
    setWindowTitle(pTitulo);
    FMoldura = MolduraTouch(this, pTitulo.isEmpty() ? QStringLiteral("Entrada de dados") : pTitulo,
                            QStringLiteral("Informe o valor solicitado e confirme"), QStringLiteral("DESCRIÇÃO"));
    Ed_Valor = new QLineEdit(FMoldura.Cartao);
    Ed_Valor->setObjectName(QStringLiteral("Ed_Valor"));
    Ed_Valor->setPlaceholderText(QStringLiteral("Informe a descrição"));
    FMoldura.Editor->addWidget(Ed_Valor);
    FMoldura.Editor->addStretch();
    FMoldura.Coluna->addLayout(BotoesGravarCancelar(FMoldura.Pai, Btn_Confirmar, Btn_Cancelar, QStringLiteral("Gravar"),
                                                    QStringLiteral("Cancelar")));
    Btn_Confirmar->setObjectName(QStringLiteral("Btn_Confirmar"));
    connect(Btn_Confirmar, &QPushButton::clicked, this,
            TExcecaoAplicacao::Protegido(this, [this] { Btn_ConfirmarClick(); }));
    connect(Btn_Cancelar, &QPushButton::clicked, this,
            TExcecaoAplicacao::Protegido(this, [this] { Btn_CancelarClick(); }));
    connect(Ed_Valor, &QLineEdit::returnPressed, this,
            TExcecaoAplicacao::Protegido(this, [this] { Btn_ConfirmarClick(); }));
    TPF_InterfaceFMX::SetupInterfacePDV(this);
    FRegistro.Criar(this, pClass, pCampo, pValoresPadrao, pValoresPadraoConteudo);
    Ed_Valor->setText(FRegistro.Texto());
    Ed_Valor->selectAll();
    Ed_Valor->setFocus();
    Loaded();
}

void TfCad_CadastroGenericoSimplesFMX::Btn_ConfirmarClick()
{
    FRegistro.Gravar(Ed_Valor->text());
    FecharComAnimacao(1);
}

void TfCad_CadastroGenericoSimplesFMX::Btn_CancelarClick()
{
    if (FRegistro.Cancelar())
        FecharComAnimacao(2);
}

int T_CadastroGenericoSimplesFMX::Execute(TBaseClass pClass, const QString &pTitulo, const QString &pCampo,
                                          const TSysModulo &pModulo, const QStringList &pValoresPadrao,
                                          const QStringList &pValoresPadraoConteudo)
{
    return executar<TfCad_CadastroGenericoSimplesFMX>(pModulo, [&] {
        return std::make_unique<TfCad_CadastroGenericoSimplesFMX>(nullptr, pClass, pTitulo, pCampo, pValoresPadrao,
                                                                  pValoresPadraoConteudo);
    });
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
