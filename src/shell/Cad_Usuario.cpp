#include "shell/Cad_Usuario.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "platform/db/Field.h"
#include "shell/Login.h"
#include "util/PF_Criptografia.h"

#include <array>

namespace {

using nx::db::Field;

const QStringList &textosTipo()
{
    static const QStringList t{QStringLiteral("Usuário"), QStringLiteral("Administrador")};
    return t;
}
const QStringList &textosStatus()
{
    static const QStringList t{QStringLiteral("Ativo"), QStringLiteral("Inativo")};
    return t;
}
const QStringList &textosCadStatus()
{
    static const QStringList t{QStringLiteral("Indefinido"), QStringLiteral("Ativo"), QStringLiteral("Inativo")};
    return t;
}

// A coded field shows the text of its value and takes the value of a typed
// text of the table; other texts leave it as it is.
void ligarTextos(Field *pCampo, const QStringList &pTextos)
{
    pCampo->OnGetText = [&pTextos](Field *f, QString &texto, bool) {
        texto = f->IsNull() ? QString() : pTextos.value(f->AsInteger());
    };
    pCampo->OnSetText = [&pTextos](Field *f, const QString &texto) {
        if (f->IsNull() && texto.isEmpty())
            return;
        const qsizetype i = pTextos.indexOf(texto);
        if (i >= 0)
            f->setAsInteger(int(i));
    };
}

struct MensagemIndice {
    const char *indice;
    const char *mensagem;
};

constexpr std::array<MensagemIndice, 3> kMensagensIndice{{
    {"IND_SYS_USUARIO_1", "Esse funcionário já possui um usuário."},
    {"IND_SYS_USUARIO_2", "Esse Nome de usuário já existe."},
    {"IND_SYS_USUARIO_3", "Esse grupo de empresa já possui um usuário."},
}};

} // namespace

void TCad_Usuario::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Def().TableName = QStringLiteral("SYS_USUARIO");
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().Generator = QStringLiteral("GEN_SYS_USUARIO");
    Def().GeneratorField = QStringLiteral("ID");
    Def().SQL_Select = QStringLiteral("select SUser.*,\r"
                                      "  Cad.RAZAO_SOCIAL LKP_FUNCIONARIO,\r"
                                      "  Cad.STATUS CAD_STATUS,\r"
                                      "  CadGrp.Descricao, \r"
                                      "  Per.DESCRICAO LKP_PERFIL\r"
                                      "from SYS_USUARIO SUser\r"
                                      "left join CADASTRO Cad  on (SUser.fk_funcionario = Cad.ID)\r"
                                      "left join CADASTRO_GRUPO CadGrp on (SUser.fk_cadastro_grupo = CadGrp.ID)\r"
                                      "left join SYS_USUARIO_PERFIL Per  on (Per.ID = SUser.FK_USUARIO_PERFIL)\r"
                                      "where SUser.ID = :ID");
    AdicionaLookup(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("RAZAO_SOCIAL"),
                   QStringLiteral("FK_FUNCIONARIO"), QStringLiteral("LKP_FUNCIONARIO"), nx::db::ftString, 50,
                   QStringLiteral("'S' in (CHK_CONTABILIDADE, CHK_FUNCIONARIO)"));
    AdicionaLookup(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("STATUS"),
                   QStringLiteral("FK_FUNCIONARIO"), QStringLiteral("CAD_STATUS"), nx::db::ftInteger, 0);
    AdicionaLookup(QStringLiteral("CADASTRO_GRUPO"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("FK_CADASTRO_GRUPO"), QStringLiteral("DESCRICAO"), nx::db::ftString, 100);
    AdicionaLookup(QStringLiteral("SYS_USUARIO_PERFIL"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("FK_USUARIO_PERFIL"), QStringLiteral("LKP_PERFIL"), nx::db::ftString, 200);
}

void TCad_Usuario::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    d->OnNewRecord = [this, anterior = d->OnNewRecord](nx::db::DataSet *pDataSet) {
        if (anterior)
            anterior(pDataSet);
        Campo(QStringLiteral("TIPO"))->setAsInteger(0);
    };
    d->BeforePost = [this, anterior = d->BeforePost](nx::db::DataSet *pDataSet) {
        if (anterior)
            anterior(pDataSet);
        if (DtSet()->Status() == DtSetSt_Browsing)
            ValidaRegistro();
    };
    Field *tipo = Campo(QStringLiteral("TIPO"));
    ligarTextos(tipo, textosTipo());
    tipo->OnChange = [this](Field *f) { FieldChange(f); };
    Campo(QStringLiteral("NEW_SENHA"))->OnSetText = [this](Field *f, const QString &texto) { SetNovaSenha(f, texto); };
    ligarTextos(Campo(QStringLiteral("STATUS")), textosStatus());
    ligarTextos(Campo(QStringLiteral("CAD_STATUS")), textosCadStatus());
}

void TCad_Usuario::ConfereLinhaAlterada()
{
    if (DtSet()->IsEmpty() || DtSet()->RegStatus() != RegSt_Editing)
        return;
    const QVariant id = Campo(QStringLiteral("ID"))->AsVariant();
    if (Def().DataBase->GetLookup(id, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"), QStringLiteral("ID"), {},
                                  Transaction(), false)
            .isNull())
        throw TExceptionValidacao(QString::fromUtf8(MsgNaoLocalizado));
}

void TCad_Usuario::ValidaRegistro()
{
    const bool semFuncionario = Campo(QStringLiteral("FK_FUNCIONARIO"))->IsNull();
    const bool semGrupo = Campo(QStringLiteral("FK_CADASTRO_GRUPO"))->IsNull();
    if (semFuncionario && semGrupo)
        throw TExceptionValidacao(QString::fromUtf8(MsgSemVinculo));
    if (!semFuncionario && !semGrupo)
        throw TExceptionValidacao(QString::fromUtf8(MsgDoisVinculos));
    Field *nome = Campo(QStringLiteral("NOME"));
    if (nome->IsNull() || nome->AsString().isEmpty()) {
        nome->FocusControl();
        throw TExceptionValidacao(QString::fromUtf8(MsgNomeVazio));
    }
}

void TCad_Usuario::SetNovaSenha(Field *pCampo, const QString &pSenha)
{
    if (pCampo->IsNull() && pSenha.isEmpty())
        return;
    Field *salt = Campo(QStringLiteral("NEW_SALT"));
    if (salt->IsNull()) {
        // A record without its stored salt takes it back; only a row that
        // never had one gets a fresh salt.
        const QVariant salvo = Def().DataBase->GetLookup(Campo(QStringLiteral("ID"))->AsVariant(), QStringLiteral("ID"),
                                                         QStringLiteral("SYS_USUARIO"), QStringLiteral("NEW_SALT"), {},
                                                         Transaction(), false);
        salt->setAsString(salvo.toString().isEmpty() ? TPF_Criptografia::GerarSalt() : salvo.toString());
    }
    Campo(QStringLiteral("NEW_TIPO_SENHA"))->setAsInteger(1);
    pCampo->setAsString(TPF_Criptografia::CriptografarSenha(pSenha, salt->AsString()));
}

void TCad_Usuario::AtualizaVerificacao()
{
    const TRegStatus estado = DtSet()->RegStatus();
    if (estado != RegSt_Inserting && estado != RegSt_Editing)
        return;
    TAbsDtSet *d = DtSet();
    if (d->State() != nx::db::dsEdit && d->State() != nx::db::dsInsert)
        d->Edit();
    Campo(QStringLiteral("MODULO"))->setAsString(
        T_Login::ValorVerificacao(Campo(QStringLiteral("NOME"))->AsString() + Campo(QStringLiteral("SENHA"))->AsString(),
                                  Campo(QStringLiteral("TIPO"))->AsInteger()));
    d->Post();
}

void TCad_Usuario::AplicaPerfil()
{
    const Field *perfil = Campo(QStringLiteral("FK_USUARIO_PERFIL"));
    if (perfil->IsNull())
        return;
    Def().DataBase->ExecuteSQL(Transaction(), QStringLiteral("execute procedure SP_SET_USUARIO_PERFIL(:UserId, :PerfilID)"),
                               {Campo(QStringLiteral("ID"))->AsVariant(), perfil->AsVariant()});
}

void TCad_Usuario::SendToDB()
{
    ConfereLinhaAlterada();
    try {
        AtualizaVerificacao();
        TBaseSistema::SendToDB();
    } catch (nx::Exception &e) {
        for (const MensagemIndice &m : kMensagensIndice)
            if (e.message().contains(QLatin1String(m.indice))) {
                e.setMessage(QString::fromUtf8(m.mensagem));
                break;
            }
        throw;
    }
    // Only a stored row gets the permissions of its profile: after a failed
    // save the row may have no id, or a profile the database does not hold.
    AplicaPerfil();
}
