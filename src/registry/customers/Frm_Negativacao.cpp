#include "registry/customers/Frm_Negativacao.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "common/Notificador.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DBGrid.h"
#include "registry/parties/Cad_CadastroStatusLog.h"
#include "shell/ModulosSistema.h"
#include "shell/PF_ControleUsuario.h"
#include "ui/ExcecaoAplicacao.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

std::function<bool()> &TFrm_Negativacao::Permissao()
{
    static std::function<bool()> f = [] {
        return TPF_ControleUsuario::Permissao(QStringLiteral("FuncPermitirNegativar"), ModulosSistema());
    };
    return f;
}

TFrm_Negativacao::TFrm_Negativacao(QWidget *pPai) : QWidget(pPai)
{
    setObjectName(QStringLiteral("Frm_Negativacao"));
    FCns_CadNegativacao = make<TCns_CadNegativacao>(this);
    auto *v = new QVBoxLayout(this);
    auto *status = new QHBoxLayout;
    status->addWidget(new QLabel(QStringLiteral("Status Atual"), this));
    Lbl_StatusAtual = new QLabel(this);
    Lbl_StatusAtual->setObjectName(QStringLiteral("Lbl_StatusAtual"));
    status->addWidget(Lbl_StatusAtual);
    status->addStretch();
    v->addLayout(status);
    DBGr_Negativacao = new nx::widgets::DBGrid(this);
    DBGr_Negativacao->setObjectName(QStringLiteral("DBGr_Negativacao"));
    const struct {
        const char *Campo;
        const char *Titulo;
        int Largura;
    } colunas[] = {{"DATA_HORA", "Data/Hora", 130}, {"DESC_OPERACAO", "Operação", 110}, {"NOME", "Usuário", 140}, {"OBS", "Observação", 240}};
    for (const auto &c : colunas)
        DBGr_Negativacao->AddColumn(QString::fromUtf8(c.Titulo), c.Largura).FieldName = QLatin1String(c.Campo);
    DBGr_Negativacao->setDataSource(FCns_CadNegativacao->DataSource());
    DBGr_Negativacao->setReadOnly(true);
    v->addWidget(DBGr_Negativacao, 1);
    auto *acao = new QFormLayout;
    Ed_Observacao = new QLineEdit(this);
    Ed_Observacao->setObjectName(QStringLiteral("Ed_Observacao"));
    acao->addRow(QStringLiteral("Observação"), Ed_Observacao);
    v->addLayout(acao);
    Btn_Negativar = new nx::widgets::Button(QStringLiteral("Normalizar Cliente"), this);
    Btn_Negativar->setObjectName(QStringLiteral("Btn_Negativar"));
    v->addWidget(Btn_Negativar, 0, Qt::AlignRight);
    Btn_Negativar->OnClick = [this](QObject *) { TExcecaoAplicacao::Protegido(this, [this] { Executar(); })(); };
    Atualizar(0);
}

void TFrm_Negativacao::Atualizar(int pCadastro)
{
    FCadastro = pCadastro;
    Btn_Negativar->setEnabled(pCadastro != 0);
    FCns_CadNegativacao->Fechar();
    if (pCadastro == 0) {
        Btn_Negativar->setText(QStringLiteral("Negativar Cliente"));
        Lbl_StatusAtual->clear();
        return;
    }
    FCns_CadNegativacao->Fk_Cadastro = pCadastro;
    FCns_CadNegativacao->Abrir();
    const QVariant operacao = FCns_CadNegativacao->UltimaOperacao();
    const bool negativado = !operacao.isNull() && operacao.isValid() && operacao.toInt() == 0;
    Btn_Negativar->setText(negativado ? QStringLiteral("Reativar Cliente") : QStringLiteral("Negativar Cliente"));
    Lbl_StatusAtual->setText(operacao.isNull() || !operacao.isValid() ? QStringLiteral("Normal")
                             : negativado                           ? QStringLiteral("Negativado")
                                                                    : QStringLiteral("Reativado"));
}

void TFrm_Negativacao::Executar()
{
    if (FCadastro == 0 || !Permissao() || !Permissao()())
        return;
    if (Ed_Observacao->text().size() < 15)
        throw TExceptionValidacao(QStringLiteral("A observação precisa ter no minimo 15 caracteres!"));
    NegAtivar(FCadastro, Ed_Observacao->text());
    Atualizar(FCadastro);
    Ed_Observacao->clear();
    Ed_Observacao->setFocus();
}

bool TFrm_Negativacao::NegAtivar(int pCadastro, const QString &pObservacao)
{
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> tr = bd->GetNewAbsTransaction();
    TAbsTransactionGuard nivel(*tr);
    std::unique_ptr<TAbsSQL> q = tr->GetNewAbsSQL();
    q->SQL().setText(QStringLiteral("select first 1 OPERACAO from CADASTRO_NEGATIVACAO where FK_CADASTRO = :ID order by "
                                    "DATA_HORA desc, ID desc"));
    q->ParamByName(QStringLiteral("ID")).setValue(QVariant(pCadastro));
    q->ExecQuery();
    const bool negativado = !q->Eof() && !q->Fields(0).IsNull() && q->Fields(0).AsInteger() == 0;
    q->Close();
    if (!TNotificador::Confirmacao(negativado ? QStringLiteral("Deseja reativar este cliente?")
                                              : QStringLiteral("Deseja negativar este cliente?"),
                                   false))
        return false;
    q->SQL().setText(QStringLiteral("insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA, OBSERVACAO, FK_USUARIO) "
                                    "values (:ID, :FK_CADASTRO, :OPERACAO, CURRENT_TIMESTAMP, :OBSERVACAO, :FK_USUARIO)"));
    q->ParamByName(QStringLiteral("ID")).setValue(QVariant(bd->GetAutoIncrement(QStringLiteral("GEN_CADASTRO_NEGATIVACAO"), tr.get())));
    q->ParamByName(QStringLiteral("FK_CADASTRO")).setValue(QVariant(pCadastro));
    q->ParamByName(QStringLiteral("OPERACAO")).setValue(QVariant(negativado ? 1 : 0));
    q->ParamByName(QStringLiteral("OBSERVACAO")).setValue(QVariant(pObservacao));
    const int usuario = DadosGerais ? DadosGerais->UsuarioAtual().ID : 0;
    q->ParamByName(QStringLiteral("FK_USUARIO")).setValue(usuario != 0 ? QVariant(usuario) : QVariant());
    q->ExecQuery();
    nivel.Commit();
    return true;
}
