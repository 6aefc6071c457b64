#include "services/mail/Cad_Email.h"

#include "common/Exceptions.h"
#include "platform/db/Field.h"
#include "services/mail/EMail.h"
#include "services/mail/SegredosConta.h"

void TCad_Email::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Def().TableName = QStringLiteral("EMAIL");
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().Generator = QStringLiteral("GEN_EMAIL");
    Def().GeneratorField = QStringLiteral("ID");
    Def().SQL_Select = QStringLiteral("select * from EMAIL where ID = :ID");
}

void TCad_Email::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    d->OnNewRecord = [this, anterior = d->OnNewRecord](nx::db::DataSet *pDataSet) {
        if (anterior)
            anterior(pDataSet);
        Campo(QStringLiteral("PORTA"))->setAsInteger(587);
        Campo(QStringLiteral("COM_AUTENTICACAO"))->setAsString(QStringLiteral("S"));
        Campo(QStringLiteral("TIPO_AUTENTICACAO"))->setAsInteger(EmailAut_TLS);
        Campo(QStringLiteral("FORMATO"))->setAsInteger(EmailFor_TEXTO_HTML);
        Campo(QStringLiteral("PRIORIDADE"))->setAsInteger(EmailPr_Normal);
        Campo(QStringLiteral("COPIA_EMPRESA"))->setAsString(QStringLiteral("N"));
        Campo(QStringLiteral("TIPO_OAUTH"))->setAsInteger(EEmailPrv_GMail);
    };
    d->BeforePost = [this, anterior = d->BeforePost](nx::db::DataSet *pDataSet) {
        if (anterior)
            anterior(pDataSet);
        if (DtSet()->Status() == DtSetSt_Browsing)
            ValidaRegistro();
    };
}

void TCad_Email::ValidaRegistro()
{
    nx::db::Field *nome = Campo(QStringLiteral("NOME"));
    if (nome->AsString().trimmed().isEmpty()) {
        nome->FocusControl();
        throw TExceptionValidacao(QStringLiteral("Campo Nome não pode ser vazio!"));
    }
    nx::db::Field *email = Campo(QStringLiteral("EMAIL"));
    if (!T_EMail::ValidarEmail(email->AsString().trimmed())) {
        email->FocusControl();
        throw TExceptionValidacao(QStringLiteral("O E-Mail digitado é inválido!"));
    }
}

void TCad_Email::DefinirSenha(const QString &pSenha)
{
    Campo(QStringLiteral("SENHA"))->setAsString(CifrarSegredo(pSenha));
}

void TCad_Email::DefinirTokens(const QString &pAccessToken, const QString &pRefreshToken)
{
    Campo(QStringLiteral("ACCESS_TOKEN"))->setAsString(CifrarSegredo(pAccessToken));
    Campo(QStringLiteral("REFRESH_TOKEN"))->setAsString(CifrarSegredo(pRefreshToken));
}

TEMailConfig TCad_Email::ConfigAtual()
{
    return T_EMail::ConfigDaLinha([this](const char *pCampo) {
        const nx::db::Field *f = Campo(QLatin1String(pCampo));
        return f->IsNull() ? QVariant() : f->AsVariant();
    });
}
