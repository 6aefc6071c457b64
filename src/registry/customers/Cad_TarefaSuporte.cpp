#include "registry/customers/Cad_TarefaSuporte.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsDtSet.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "platform/db/Field.h"

#include <QFile>
#include <QFileInfo>

using nx::db::Field;

void TCad_TarefaSuporte::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().TableName = QStringLiteral("TAREFA_SUPORTE");
    Def().Generator = QStringLiteral("GEN_TAREFA_SUPORTE");
    Def().GeneratorField = QStringLiteral("ID");
    Def().SQL_Select = QStringLiteral("select * from TAREFA_SUPORTE where ID = :ID");
}

void TCad_TarefaSuporte::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    d->OnNewRecord = [this](nx::db::DataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    d->BeforePost = [this](nx::db::DataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    Field *responsavel = Campo(QStringLiteral("FK_RESPONSAVEL"));
    responsavel->OnChange = [this, anterior = responsavel->OnChange](Field *pCampo) {
        if (anterior)
            anterior(pCampo);
        ResponsavelAlterado(pCampo);
    };
}

void TCad_TarefaSuporte::DataSetNewRecord(nx::db::DataSet *)
{
    Campo(QStringLiteral("STATUS"))->setAsInteger(0);
    Campo(QStringLiteral("TIPO"))->setAsInteger(0);
    std::unique_ptr<TAbsQuery> q = Transaction()->GetNewAbsQuery();
    TAbsTransactionGuard nivel(*Transaction());
    q->SQL().setText(QStringLiteral("select CURRENT_TIMESTAMP from RDB$DATABASE"));
    q->Open();
    Campo(QStringLiteral("DATA_HORA"))->setAsDateTime(q->Fields(0).AsDateTime());
    q->Close();
    nivel.Commit();
    if (DadosGerais && DadosGerais->UsuarioAtual().ID != 0)
        Campo(QStringLiteral("FK_USUARIO"))->setAsInteger(DadosGerais->UsuarioAtual().ID);
}

void TCad_TarefaSuporte::ResponsavelAlterado(Field *pCampo)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    Field *depto = Campo(QStringLiteral("FK_DEPARTAMENTO"));
    const QVariant d = pCampo->IsNull()
                           ? QVariant()
                           : Transaction()->AbsDataBase()->GetLookup(pCampo->AsInteger(), QStringLiteral("FK_CADASTRO"),
                                                                     QStringLiteral("CADASTRO_FUNCIONARIO"),
                                                                     QStringLiteral("FK_DEPARTAMENTO"), {}, Transaction(), false);
    if (d.isNull() || !d.isValid())
        depto->Clear();
    else
        depto->setAsInteger(d.toInt());
}

void TCad_TarefaSuporte::DataSetBeforePost(nx::db::DataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    const auto falta = [this](const char *pCampo, const QString &pMensagem) {
        Field *f = Campo(QLatin1String(pCampo));
        f->FocusControl();
        throw TExceptionValidacao(pMensagem);
    };
    if (Campo(QStringLiteral("FK_EMPRESA"))->IsNull())
        falta("FK_EMPRESA", QStringLiteral("Preencha a empresa!"));
    if (Campo(QStringLiteral("FK_DEPARTAMENTO"))->IsNull() && Campo(QStringLiteral("FK_RESPONSAVEL"))->IsNull())
        falta("FK_DEPARTAMENTO", QStringLiteral("Preencha o departamento ou o responsável"));
    if (Campo(QStringLiteral("DESCRICAO"))->AsString().trimmed().isEmpty())
        falta("DESCRICAO", QStringLiteral("É necessário preencher o campo descrição"));
}

void TCad_TarefaSuporte::NewFile(const QString &pFileName)
{
    QFile arquivo(pFileName);
    if (!QFileInfo::exists(pFileName) || !arquivo.open(QIODevice::ReadOnly))
        throw TExceptionValidacao(QStringLiteral("Arquivo não encontrado!"));
    Field *anexo = Campo(QStringLiteral("ANEXO"));
    if (arquivo.size() > TamanhoMaximoAnexo) {
        anexo->Clear();
        throw TExceptionValidacao(QStringLiteral("O Arquivo anexado não pode ser maior que 5mb!"));
    }
    anexo->setAsBytes(arquivo.readAll());
    // The type is read from the name alone: a dotted folder ("~/.config")
    // would otherwise give the type.
    const QString nome = QFileInfo(pFileName).fileName();
    Campo(QStringLiteral("ANEXO_DESCRICAO"))->setAsString(nome);
    const int ponto = nome.indexOf(QLatin1Char('.'));
    Campo(QStringLiteral("ANEXO_TIPO"))->setAsString(ponto < 0 ? QString() : nome.mid(ponto + 1, 4));
}
