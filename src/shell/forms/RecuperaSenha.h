#pragma once
// Recovery of a forgotten password: finds the user from an e-mail address,
// a CPF or CNPJ, or the user name; mails a code to the e-mail address of the
// employee linked to the user; checks the code typed back; stores the new
// password.
//
// What the person at the login dialog learns is the same whether a user
// was found or not: no message tells that a user, an address or an active
// account exists, and nothing is mailed when none was found. The code comes
// from the cryptographic random source, is valid for ValidadeMinutos
// minutes and for TentativasMaximas wrong entries; a new sending draws a
// new code.
//
// The sending itself is a service of the e-mail layer: the program connects
// EnviarEmail(); it must report through the events of a background send
// (completion or error; the dialog receives them queued in the main
// thread).

#include "services/mail/EMailTipo.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

struct TEmailRecuperacao {
    QString Para;
    QString Assunto;
    QString CorpoHtml;
    // PARAMETROS.FK_EMAIL_PADRAO; null: the e-mail service's default account.
    QVariant ContaEmailId;
};

// What LocalizarCadastro found; the dialog shows the same for all of them.
enum class TRecuperaSenhaBusca { Localizado, NaoLocalizado, SemEmail, Inativo };

class T_RecuperaSenha : public QObject {
    Q_OBJECT
public:
    using TEnviarEmail = std::function<void(const TEmailRecuperacao &, const TEventosEmailsSegundoPlano &)>;
    static TEnviarEmail &EnviarEmail();
    // The clock of the code's validity (tests set their own).
    static std::function<QDateTime()> &Relogio();
    // Address of the logo picture of the mail; empty: the name as text.
    static QString &EnderecoLogo();

    static constexpr int ValidadeMinutos = 15;
    static constexpr int TentativasMaximas = 5;

    explicit T_RecuperaSenha(QObject *AOwner);

    // Raises TExceptionValidacao "É necessário informar um email, cpf, cnpj
    // ou usuário para continuar." for a blank entry; otherwise records what
    // was found (the result is for the program's own use, not for display).
    TRecuperaSenhaBusca LocalizarCadastro(const QString &pValue);
    // Draws a new code and mails it when a user was found; the events
    // report the outcome the same way either way.
    void EnviarEmail(const TEventosEmailsSegundoPlano &pEventos);
    // True when pCodigo is the last code drawn, within its validity and its
    // number of tries. A wrong entry counts one try.
    bool ValidaCodigo(const QString &pCodigo);
    // Stores the new password of the user whose code was accepted; raises
    // TExceptionValidacao "Código inválido!" when no code was accepted.
    void AlteraSenha(const QString &pSenha);

    // The recovery mail's body for a code.
    static QString CorpoEmail(const QString &pCodigo);

    int UsuarioId() const { return FUsuarioId; }
    QString EmailPara() const { return FEmailPara; }

private:
    int FUsuarioId = 0;
    QString FEmailPara;
    QString FCodigo;
    QDateTime FValidoAte;
    int FTentativas = 0;
    bool FCodigoAceito = false;
};
