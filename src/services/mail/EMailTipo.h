#pragma once
// The e-mail vocabulary of the whole system: the sending account, the
// messages, the events of a background send and their enumerations. The
// enumerations are stored as integers in table EMAIL, so their order is
// part of the data.

#include "common/TipoComum.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <iterator>

enum TEmailAutenticacao : int {
    EmailAut_Nenhuma = 0,
    EmailAut_Padrao = 1,
    EmailAut_SASL = 2,
    EmailAut_TLS = 3,
    EmailAut_Oauth2 = 4,
};
enum TEmailFormato : int { EmailFor_TEXTO = 0, EmailFor_HTML = 1, EmailFor_TEXTO_HTML = 2 };
enum TEMailPrioridade : int { EmailPr_Urgente = 0, EmailPr_Alta = 1, EmailPr_Normal = 2, EmailPr_Media = 3, EmailPr_Baixa = 4 };
enum TEmailProvedor : int { EEmailPrv_Outlook = 0, EEmailPrv_GMail = 1 };

// Captions of the enumerations, in their order (the account screen's lists).
inline constexpr const char *CaptionEmailAutenticacao[] = {"Nenhuma", "Padrão", "SASL", "TLS", "OAuth2"};
inline constexpr const char *CaptionEmailFormato[] = {"Texto", "HTML", "Texto e HTML"};
inline constexpr const char *CaptionEmailPrioridade[] = {"Urgente", "Alta", "Normal", "Média", "Baixa"};
inline constexpr const char *CaptionEmailProvedor[] = {"Outlook", "Gmail"};
static_assert(std::size(CaptionEmailAutenticacao) == EmailAut_Oauth2 + 1);
static_assert(std::size(CaptionEmailFormato) == EmailFor_TEXTO_HTML + 1);
static_assert(std::size(CaptionEmailPrioridade) == EmailPr_Baixa + 1);
static_assert(std::size(CaptionEmailProvedor) == EEmailPrv_GMail + 1);

// A password as the account record keeps it in memory: enciphered under the
// installation's key (T_EMail::getControlerC), never the text itself.
using TArrayOfByte = QByteArray;
using TDestinatario = QStringList;
using TAnexos = QStringList;

struct TEMailConfig {
    int Id = 0;
    QString Nome;
    QString EMail;
    QString ServidorSMTP;
    int Porta = 0;
    QString Usuario;
    TArrayOfByte Senha;
    bool Autenticacao = false;
    TEmailAutenticacao TipoAutenticacao = EmailAut_Nenhuma;
    TEmailFormato Formato = EmailFor_TEXTO;
    TEMailPrioridade Prioridade = EmailPr_Urgente;
    bool CopiaEmpresa = false;
    QString Assinatura;
    TEmailProvedor TipoOAuth = EEmailPrv_Outlook;
    QString AccessToken;
    QString RefreshToken;
};

struct TMensagem {
    TDestinatario Destinatario;
    TDestinatario ComCopia;
    TDestinatario ComCopiaOculta;
    TDestinatario ResponderPara;
    TAnexos Anexos;
    QString Assunto;
    QString Mensagem;
};
using TMensagens = QList<TMensagem>;

// A message event: (sender, text, kind).
using TAbsMensageEvent = std::function<void(QObject *pSender, const QString &pMensagem, TMensageTipo pTipo)>;

struct TEventosEmailsSegundoPlano {
    TAbsProgressEvent FOnProgress;
    TAbsMensageEvent FOnFinalizado;
    TAbsMensageEvent FOnError;
};
