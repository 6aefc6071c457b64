// Support tasks opened for a customer: the dialog's preset observation and
// checks, what the stored task holds, the task object's own rules and the
// attachment written back where the user chooses.

#include "SuporteClientes.h"
#include "support/QtPrinters.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsDtSet.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "platform/db/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/widgets/Edits.h"
#include "registry/customers/CampoCodigo.h"
#include "registry/customers/Cad_TarefaSuporte.h"
#include "registry/customers/Otr_Functions.h"
#include "registry/customers/fOtr_AdicionarTarefaSuporte.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace clientes;

constexpr int kDepartamento = 7051;
constexpr int kDepartamentoDoFuncionario = 7052;

class TarefaSuporteTest : public ClientesTeste {
protected:
    void SetUp() override
    {
        ClientesTeste::SetUp();
        ASSERT_TRUE(FPasta.isValid());
        Executar(QStringLiteral("delete from CADASTRO_DEPARTAMENTO where ID between 7000 and 7999"));
        Executar(QStringLiteral("insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (?, 'Suporte')"), {kDepartamento});
        Executar(QStringLiteral("insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (?, 'Implantação')"),
                 {kDepartamentoDoFuncionario});
        Executar(QStringLiteral("insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_DEPARTAMENTO) values (7061, ?, ?)"),
                 {kFuncionarioOutro, kDepartamentoDoFuncionario});
        FSalvarAnterior = TOtr_Functions::DialogoSalvar();
        FSubstituirAnterior = TOtr_Functions::ConfirmaSubstituir();
    }
    void TearDown() override
    {
        TOtr_Functions::DialogoSalvar() = FSalvarAnterior;
        TOtr_Functions::ConfirmaSubstituir() = FSubstituirAnterior;
        ClientesTeste::TearDown();
    }

    QString arquivo(const QString &pNome, const QByteArray &pDados)
    {
        const QString caminho = QDir(FPasta.path()).filePath(pNome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pDados);
        return caminho;
    }
    static QByteArray ler(const QString &pCaminho)
    {
        QFile f(pCaminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
    }
    static void preencher(TfOtr_AdicionarTarefaSuporte &d)
    {
        d.Ed_Contato->setText(QStringLiteral("Joana"));
        d.Departamento->setValor(kDepartamento);
        d.Ed_Assunto->setText(QStringLiteral("Replicação"));
    }

    QTemporaryDir FPasta;
    std::function<QString(const QString &, const QString &, const QString &)> FSalvarAnterior;
    std::function<bool()> FSubstituirAnterior;
};

TEST_F(TarefaSuporteTest, ObservationIsPresetByServiceAndDirection)
{
    struct Caso {
        int Servico;
        bool Novo;
        const char *Esperado;
    };
    const Caso casos[] = {
        {TServID_Replicacao, true, "Configurar Replicação !"},
        {TServID_ECommerce, true, "Configurar E-Commerce !"},
        {TServID_ECommerce, false, "Cancelar E-Commerce !"},
        {TServID_NolvexWeb, false, "Cancelar Nolvex Web !"},
        {TServID_NolvexPonto, true, "Configurar Nolvex Ponto !"},
        {TServID_NolvexMobile, true, "Configurar Nolvex Mobile!"},
        {TServID_NolvexMobile, false, "Cancelar Nolvex Mobile !"},
        {TServID_NolvexMobile_2, false, "Cancelar Serviço"},
        {TServID_NolvexMobile_3, true, "Configurar Serviço !"},
        {42, true, "Configurar Serviço !"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Esperado);
        TfOtr_AdicionarTarefaSuporte d;
        d.setTipoServico(c.Servico);
        d.setAddNovo(c.Novo);
        d.show();
        EXPECT_EQ(d.Mm_Observacao->toPlainText(), QString::fromUtf8(c.Esperado));
    }
}

TEST_F(TarefaSuporteTest, SaveRefusesMissingContactDepartmentOrObservation)
{
    struct Caso {
        const char *Mensagem;
        std::function<void(TfOtr_AdicionarTarefaSuporte &)> Estragar;
    };
    const Caso casos[] = {
        {"Digite o contato !", [](TfOtr_AdicionarTarefaSuporte &d) { d.Ed_Contato->setText(QStringLiteral("   ")); }},
        {"Indique um departamento !", [](TfOtr_AdicionarTarefaSuporte &d) { d.Departamento->Limpar(); }},
        {"Digite uma observação !", [](TfOtr_AdicionarTarefaSuporte &d) { d.Mm_Observacao->setPlainText(QStringLiteral("  \n ")); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Mensagem);
        TfOtr_AdicionarTarefaSuporte d;
        d.setEmpresa(kCliente);
        d.setTipoServico(TServID_Replicacao);
        d.show();
        preencher(d);
        c.Estragar(d);
        try {
            d.Gravar();
            ADD_FAILURE() << "saved";
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.Mensagem));
        }
        EXPECT_EQ(d.ModalResult(), nx::widgets::mrNone);
    }
    EXPECT_TRUE(consultar(QStringLiteral("select count(*) from TAREFA_SUPORTE")).toInt() == 0);
}

TEST_F(TarefaSuporteTest, SavedTaskHoldsTheDialogDataAndItsAttachment)
{
    const QString anexo = arquivo(QStringLiteral("contrato.pdf"), QByteArray("%PDF-contrato"));
    TfOtr_AdicionarTarefaSuporte d;
    d.setEmpresa(kCliente);
    d.setGrupo(0);
    d.setTipoServico(TServID_ECommerce);
    d.setAddNovo(false);
    d.show();
    preencher(d);
    d.BtnEd_Arquivo->setText(anexo);
    const int id = d.Gravar();
    EXPECT_EQ(d.ModalResult(), nx::widgets::mrOk);
    EXPECT_EQ(consultar(QStringLiteral("select coalesce(FK_RESPONSAVEL, -1) || '|' || FK_DEPARTAMENTO || '|' || FK_EMPRESA || '|' "
                                       "|| CONTATO_CLIENTE || '|' || DESCRICAO || '|' || ASSUNTO || '|' || ANEXO_TIPO || '|' || "
                                       "ANEXO_DESCRICAO || '|' || STATUS || '|' || TIPO || '|' || FK_USUARIO from TAREFA_SUPORTE "
                                       "where ID = :ID"),
                        {id})
                  .toString(),
              QStringLiteral("-1|%1|%2|Joana|Cancelar E-Commerce !|Replicação|pdf|contrato.pdf|0|0|%3")
                  .arg(kDepartamento)
                  .arg(kCliente)
                  .arg(kUsuarioProprio));
    EXPECT_EQ(consultar(QStringLiteral("select ANEXO from TAREFA_SUPORTE where ID = :ID"), {id}).toByteArray(),
              QByteArray("%PDF-contrato"));
}

TEST_F(TarefaSuporteTest, ResponsibleKeepsTheChosenDepartmentAndMustBeAnEmployee)
{
    TfOtr_AdicionarTarefaSuporte d;
    d.setEmpresa(kCliente);
    d.show();
    preencher(d);
    // A customer is not an employee: edit and label are cleared.
    d.Responsavel->Edit->setText(QString::number(kCliente));
    d.Responsavel->Sair();
    EXPECT_TRUE(d.Responsavel->Edit->text().isEmpty());
    EXPECT_TRUE(d.Responsavel->Label->text().isEmpty());
    d.Responsavel->Edit->setText(QString::number(kFuncionarioOutro));
    d.Responsavel->Sair();
    EXPECT_EQ(d.Responsavel->Label->text(), QStringLiteral("Bruno Técnico"));
    const int id = d.Gravar();
    EXPECT_EQ(consultar(QStringLiteral("select FK_RESPONSAVEL || '|' || FK_DEPARTAMENTO from TAREFA_SUPORTE where ID = :ID"), {id})
                  .toString(),
              QStringLiteral("%1|%2").arg(kFuncionarioOutro).arg(kDepartamento));
}

TEST_F(TarefaSuporteTest, TaskObjectChecksAndAttachmentLimits)
{
    std::unique_ptr<TCad_TarefaSuporte> t = makeUnique<TCad_TarefaSuporte>(TBaseDadosPadrao::BD());
    t->Incluir();
    EXPECT_FALSE(t->Campo(QStringLiteral("DATA_HORA"))->IsNull());
    const auto mensagem = [&]() -> QString {
        try {
            t->Gravar();
        } catch (const TExceptionValidacao &e) {
            return e.message();
        }
        return QStringLiteral("gravou");
    };
    EXPECT_EQ(mensagem(), QStringLiteral("Preencha a empresa!"));
    t->Campo(QStringLiteral("FK_EMPRESA"))->setAsInteger(kCliente);
    EXPECT_EQ(mensagem(), QStringLiteral("Preencha o departamento ou o responsável"));
    // Choosing a responsible brings the employee's department.
    t->Campo(QStringLiteral("FK_RESPONSAVEL"))->setAsInteger(kFuncionarioOutro);
    EXPECT_EQ(t->Campo(QStringLiteral("FK_DEPARTAMENTO"))->AsInteger(), kDepartamentoDoFuncionario);
    t->Campo(QStringLiteral("DESCRICAO"))->setAsString(QStringLiteral("   "));
    EXPECT_EQ(mensagem(), QStringLiteral("É necessário preencher o campo descrição"));

    try {
        t->NewFile(QDir(FPasta.path()).filePath(QStringLiteral("nao-existe.txt")));
        ADD_FAILURE() << "missing file attached";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Arquivo não encontrado!"));
    }
    t->NewFile(arquivo(QStringLiteral("pequeno.txt"), QByteArray("ok")));
    const QString grande =
        arquivo(QStringLiteral("grande.bin"), QByteArray(int(TCad_TarefaSuporte::TamanhoMaximoAnexo) + 1, 'x'));
    try {
        t->NewFile(grande);
        ADD_FAILURE() << "large file attached";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.message(), QStringLiteral("O Arquivo anexado não pode ser maior que 5mb!"));
    }
    EXPECT_TRUE(t->Campo(QStringLiteral("ANEXO"))->IsNull());
    // Exactly 5 MB is accepted; a dotted folder does not give the type.
    QDir(FPasta.path()).mkdir(QStringLiteral(".config"));
    t->NewFile(arquivo(QStringLiteral(".config/limite.jpeg"), QByteArray(int(TCad_TarefaSuporte::TamanhoMaximoAnexo), 'y')));
    EXPECT_EQ(t->Campo(QStringLiteral("ANEXO"))->AsBytes().size(), TCad_TarefaSuporte::TamanhoMaximoAnexo);
    EXPECT_EQ(t->Campo(QStringLiteral("ANEXO_TIPO"))->AsString(), QStringLiteral("jpeg"));
    EXPECT_EQ(t->Campo(QStringLiteral("ANEXO_DESCRICAO"))->AsString(), QStringLiteral("limite.jpeg"));
}

TEST_F(TarefaSuporteTest, AttachmentIsWrittenWhereTheUserChooses)
{
    Executar(QStringLiteral("insert into TAREFA_SUPORTE (ID, FK_EMPRESA, DESCRICAO, ANEXO) values (7071, ?, 'com anexo', ?)"),
             {kCliente, QByteArray("conteudo do anexo")});
    Executar(QStringLiteral("insert into TAREFA_SUPORTE (ID, FK_EMPRESA, DESCRICAO) values (7072, ?, 'sem anexo')"), {kCliente});
    std::unique_ptr<TAbsTransaction> tr = Banco()->GetNewAbsTransaction();
    TAbsTransactionGuard nivel(*tr);
    std::unique_ptr<TAbsQuery> q = tr->GetNewAbsQuery();
    q->SQL().setText(QStringLiteral("select ANEXO from TAREFA_SUPORTE where ID = :ID"));

    QStringList pedidos;
    QList<QString> respostas;
    TOtr_Functions::DialogoSalvar() = [&](const QString &pPasta, const QString &pNome, const QString &pFiltro) {
        pedidos << pPasta + QLatin1Char('|') + pNome + QLatin1Char('|') + pFiltro;
        return respostas.isEmpty() ? QString() : respostas.takeFirst();
    };
    int perguntas = 0;
    TOtr_Functions::ConfirmaSubstituir() = [&] {
        ++perguntas;
        return false;
    };

    // Without attachment, and without a row.
    q->ParamByName(QStringLiteral("ID")).setValue(QVariant(7072));
    q->Open();
    EXPECT_THROW(TOtr_Functions::SalvarAnexo(q.get(), QStringLiteral("ANEXO"), QStringLiteral(".pdf"), QStringLiteral("a.pdf")),
                 nx::Exception);
    q->Close();
    q->ParamByName(QStringLiteral("ID")).setValue(QVariant(-1));
    q->Open();
    EXPECT_THROW(TOtr_Functions::SalvarAnexo(q.get(), QStringLiteral("ANEXO"), QStringLiteral(".pdf"), QStringLiteral("a.pdf")),
                 nx::Exception);
    EXPECT_TRUE(pedidos.isEmpty());
    q->Close();

    // An existing file declined: the dialog opens again; cancelled then,
    // nothing is written.
    const QString existente = arquivo(QStringLiteral("existente.pdf"), QByteArray("original"));
    q->ParamByName(QStringLiteral("ID")).setValue(QVariant(7071));
    q->Open();
    respostas = {existente};
    TOtr_Functions::SalvarAnexo(q.get(), QStringLiteral("ANEXO"), QStringLiteral(".pdf"), QStringLiteral("anexo.pdf"));
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos.value(0), QDir::homePath() + QStringLiteral("|anexo.pdf|.pdf (*.pdf);;Todos (*.*)"));
    EXPECT_EQ(ler(existente), QByteArray("original"));

    // A new file is written; an accepted replacement too.
    const QString novo = QDir(FPasta.path()).filePath(QStringLiteral("novo.pdf"));
    respostas = {novo};
    TOtr_Functions::SalvarAnexo(q.get(), QStringLiteral("ANEXO"), QStringLiteral(".pdf"), QStringLiteral("anexo.pdf"));
    EXPECT_EQ(ler(novo), QByteArray("conteudo do anexo"));
    TOtr_Functions::ConfirmaSubstituir() = [] { return true; };
    respostas = {existente};
    TOtr_Functions::SalvarAnexo(q.get(), QStringLiteral("ANEXO"), QStringLiteral(".pdf"), QStringLiteral("anexo.pdf"));
    EXPECT_EQ(ler(existente), QByteArray("conteudo do anexo"));
    q->Close();
    nivel.Commit();
}

} // namespace
