#include "shell/forms/RecuperaSenha.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "shell/ShellSql.h"
#include "shell/forms/SenhaUsuario.h"
#include "util/PF_Criptografia.h"
#include "util/PF_Validacao.h"

#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

QDateTime agora()
{
    const auto &relogio = T_RecuperaSenha::Relogio();
    return relogio ? relogio() : QDateTime::currentDateTimeUtc();
}

QVariant lookup(const QVariant &pChave, const QString &pCampoChave, const QString &pTabela, const QString &pCampo)
{
    return TBaseDadosPadrao::BD()->GetLookup(pChave, pCampoChave, pTabela, pCampo, {}, nullptr, false);
}

QVariant contaEmailPadrao()
{
    std::unique_ptr<TAbsTransaction> tr(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    TAbsTransactionGuard nivel(*tr);
    auto q = shellsql::Abrir(*tr, QStringLiteral("SELECT FIRST 1 FK_EMAIL_PADRAO FROM PARAMETROS"));
    const QVariant conta = q->Eof() ? QVariant() : shellsql::Valor(*q, QStringLiteral("FK_EMAIL_PADRAO"));
    q->Close();
    nivel.Commit();
    return conta;
}

// Equal length texts compared without an early exit.
bool iguais(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    ushort diferenca = 0;
    for (int i = 0; i < a.size(); ++i)
        diferenca |= a.at(i).unicode() ^ b.at(i).unicode();
    return diferenca == 0;
}

} // namespace

T_RecuperaSenha::TEnviarEmail &T_RecuperaSenha::EnviarEmail()
{
    static TEnviarEmail enviar;
    return enviar;
}

std::function<QDateTime()> &T_RecuperaSenha::Relogio()
{
    static std::function<QDateTime()> relogio;
    return relogio;
}

QString &T_RecuperaSenha::EnderecoLogo()
{
    static QString endereco;
    return endereco;
}

T_RecuperaSenha::T_RecuperaSenha(QObject *AOwner) : QObject(AOwner) {}

TRecuperaSenhaBusca T_RecuperaSenha::LocalizarCadastro(const QString &pValue)
{
    if (pValue.trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("É necessário informar um email, cpf, cnpj ou usuário para continuar."));
    FUsuarioId = 0;
    FEmailPara.clear();
    FCodigo.clear();
    FCodigoAceito = false;

    QVariant cadastro = lookup(pValue, QStringLiteral("E_MAIL"), QStringLiteral("CADASTRO"), QStringLiteral("ID"));
    if (cadastro.isNull() && TPF_Validacao::CNPJ_CPF_Valido(pValue))
        cadastro = lookup(TPF_Validacao::CNPJ_CPFSetMask(pValue), QStringLiteral("CNPJ_CPF"), QStringLiteral("CADASTRO"),
                          QStringLiteral("ID"));
    if (cadastro.isNull() && pValue.size() <= 30)
        cadastro = lookup(pValue.toUpper(), QStringLiteral("NOME"), QStringLiteral("SYS_USUARIO"),
                          QStringLiteral("FK_FUNCIONARIO"));
    if (cadastro.isNull())
        return TRecuperaSenhaBusca::NaoLocalizado;

    const QString email =
        lookup(cadastro, QStringLiteral("ID"), QStringLiteral("CADASTRO"), QStringLiteral("E_MAIL")).toString().trimmed();
    if (email.isEmpty())
        return TRecuperaSenhaBusca::SemEmail;
    const QVariantList usuario = TBaseDadosPadrao::BD()->GetLookup(
        cadastro, QStringLiteral("FK_FUNCIONARIO"), QStringLiteral("SYS_USUARIO"),
        QStringList{QStringLiteral("ID"), QStringLiteral("STATUS")}, {}, nullptr, false);
    if (usuario.value(0).isNull())
        return TRecuperaSenhaBusca::NaoLocalizado;
    if (usuario.value(1).toInt() == 1)
        return TRecuperaSenhaBusca::Inativo;
    FEmailPara = email;
    FUsuarioId = usuario.value(0).toInt();
    return TRecuperaSenhaBusca::Localizado;
}

void T_RecuperaSenha::EnviarEmail(const TEventosEmailsSegundoPlano &pEventos)
{
    FCodigo = QString::number(1000 + TPF_Criptografia::NumeroAleatorio(8999));
    FValidoAte = agora().addSecs(ValidadeMinutos * 60);
    FTentativas = 0;
    FCodigoAceito = false;

    const TEnviarEmail &enviar = EnviarEmail();
    if (!enviar) {
        QTimer::singleShot(0, this, [pEventos] {
            if (pEventos.FOnError)
                pEventos.FOnError(nullptr, QStringLiteral("O envio de e-mails não está configurado."), MsgTp_Erro);
        });
        return;
    }
    if (FUsuarioId == 0) {
        // Nobody to mail: the dialog goes on exactly as after a sending.
        QTimer::singleShot(0, this, [pEventos] {
            if (pEventos.FOnFinalizado)
                pEventos.FOnFinalizado(nullptr, QString(), MsgTp_Sucesso);
        });
        return;
    }
    TEmailRecuperacao email;
    email.Para = FEmailPara;
    email.Assunto = QStringLiteral("Recuperação de Senha - Nolvex Sistemas");
    email.CorpoHtml = CorpoEmail(FCodigo);
    email.ContaEmailId = contaEmailPadrao();
    enviar(email, pEventos);
}

bool T_RecuperaSenha::ValidaCodigo(const QString &pCodigo)
{
    if (FCodigo.isEmpty())
        return false;
    if (agora() > FValidoAte || FTentativas >= TentativasMaximas) {
        FCodigo.clear();
        return false;
    }
    if (FUsuarioId != 0 && iguais(pCodigo, FCodigo)) {
        FCodigoAceito = true;
        return true;
    }
    if (++FTentativas >= TentativasMaximas)
        FCodigo.clear();
    return false;
}

void T_RecuperaSenha::AlteraSenha(const QString &pSenha)
{
    if (!FCodigoAceito || FUsuarioId == 0)
        throw TExceptionValidacao(QStringLiteral("Código inválido!"));
    TSenhaUsuario::Gravar(FUsuarioId, pSenha);
    FCodigoAceito = false;
    FCodigo.clear();
}

QString T_RecuperaSenha::CorpoEmail(const QString &pCodigo)
{
    const QString logo = EnderecoLogo().isEmpty()
                             ? QStringLiteral("<td align=\"center\" height=\"198\" style=\"font-size:32px;color:#212529;\">"
                                              "<b>Nolvex Sistemas</b></td>")
                             : QStringLiteral("<td><img src=\"%1\" width=\"480\" height=\"198\" alt=\"Nolvex Sistemas\" "
                                              "style=\"display:block;\"></td>")
                                   .arg(EnderecoLogo().toHtmlEscaped());
    return QStringLiteral(
               "<!DOCTYPE html>\n<html><head><meta charset=\"UTF-8\">"
               "<title>Nolvex Sistemas | Código de Recuperação de Senha</title></head>\n"
               "<body style=\"margin:0;padding:0;background-color:#F8F9FA;font-family:Arial, sans-serif;\">\n"
               "<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\" style=\"background-color:#F8F9FA;\"><tr>"
               "<td align=\"center\">\n"
               "<table width=\"480\" cellpadding=\"0\" cellspacing=\"0\" "
               "style=\"background-color:#FFFFFF;border:1px solid #DEE2E6;\">\n"
               "<tr>%1</tr>\n"
               "<tr><td height=\"64\"></td></tr>\n"
               "<tr><td height=\"156\" style=\"padding:0 48px;\" align=\"center\">"
               "<div style=\"font-size:16px;color:#495057;margin-bottom:16px;\">Código de Recuperação de Senha</div>"
               "<div style=\"font-size:32px;font-weight:bold;color:#212529;margin-bottom:64px;\">%2</div>"
               "<div style=\"font-size:12px;color:#868E96;\">Esta é uma mensagem automática. Você\r"
               "recebeu este e-mail pois solicitou a recuperação de senha do seu usuário.</div>"
               "</td></tr>\n"
               "<tr><td height=\"48\"></td></tr>\n"
               "</table>\n</td></tr></table>\n</body></html>\n")
        .arg(logo, pCodigo.toHtmlEscaped());
}
