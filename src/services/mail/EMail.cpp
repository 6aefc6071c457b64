#include "services/mail/EMail.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/Exceptions.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/ConsultaNomeada.h"
#include "services/mail/Mime.h"
#include "services/mail/Otr_EmailApiBase.h"
#include "services/mail/SegredosConta.h"
#include "services/net/ConfiguracaoServicos.h"
#include "services/net/HttpCliente.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "ui/dialogs/f_Progress.h"
#include "util/PF_Criptografia.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QThread>

#include <curl/curl.h>

#include <atomic>
#include <memory>

namespace {

QMutex &travaEnvio()
{
    static QMutex trava;
    return trava;
}

std::atomic<int> &enviosAtivos()
{
    static std::atomic<int> n{0};
    return n;
}

// ---------------------------------------------------------------- progress

class T_EmailProgress : public TEmailProgressoEnvio {
public:
    T_EmailProgress()
    {
        FProgress.setButtonCancelar(false);
        FProgress.setProgressBarVisivel(false);
        FProgress.Show();
    }
    ~T_EmailProgress() override { FProgress.Close(); }
    void ShowMessage(const QString &pMessage) override { FProgress.setMensagem(pMessage); }

private:
    Tf_Progress FProgress;
};

class T_EmailNewProgress : public TEmailProgressoEnvio {
public:
    explicit T_EmailNewProgress(TAbsProgressEvent pOnProgress) : FOnProgress(std::move(pOnProgress)) {}
    void ShowMessage(const QString &pMessage) override
    {
        if (FOnProgress)
            FOnProgress(nullptr, pMessage, 0, 0, ProgressOp_Atualizar);
    }

private:
    TAbsProgressEvent FOnProgress;
};

// ---------------------------------------------------------------- SMTP

const QString kSemConexao = QStringLiteral("Não foi possível conectar no servidor para realizar o envio de e-mails!");
const QString kLoginInvalido = QStringLiteral("Login ou Senha Invalido!");

TMimePrioridade prioridadeSmtp(TEMailPrioridade pPrioridade)
{
    switch (pPrioridade) {
    case EmailPr_Urgente:
    case EmailPr_Alta: return TMimePrioridade::Alta;
    case EmailPr_Normal: return TMimePrioridade::Normal;
    default: return TMimePrioridade::Baixa;
    }
}

struct TListaSmtp {
    curl_slist *Lista = nullptr;
    ~TListaSmtp() { curl_slist_free_all(Lista); }
    void Add(const QString &pTexto) { Lista = curl_slist_append(Lista, pTexto.toUtf8().constData()); }
};

struct TCorpoSmtp {
    QByteArray Bytes;
    qsizetype Posicao = 0;
    static size_t ler(char *pDestino, size_t pTamanho, size_t pItens, void *pCorpo)
    {
        auto *c = static_cast<TCorpoSmtp *>(pCorpo);
        const qsizetype n = qMin<qsizetype>(qsizetype(pTamanho * pItens), c->Bytes.size() - c->Posicao);
        memcpy(pDestino, c->Bytes.constData() + c->Posicao, size_t(n));
        c->Posicao += n;
        return size_t(n);
    }
};

size_t descartar(char *, size_t pTamanho, size_t pItens, void *)
{
    return pTamanho * pItens;
}

// Shows "Enviando Login e Senha" when the session reaches the login.
int depurar(CURL *, curl_infotype pTipo, char *pDados, size_t pTamanho, void *pProgresso)
{
    if (pTipo == CURLINFO_HEADER_OUT && pTamanho >= 4 && qstrncmp(pDados, "AUTH", 4) == 0)
        static_cast<TEmailProgressoEnvio *>(pProgresso)->ShowMessage(QStringLiteral("Enviando Login e Senha"));
    return 0;
}

// One SMTP session: connects, logs in and runs what the caller set up.
class TSessaoSmtp {
public:
    TSessaoSmtp(const TEMailConfig &pConfig, TEmailProgressoEnvio *pProgresso)
        : FCurl((THttpCliente::IniciarBiblioteca(), curl_easy_init())),
          FSenha(T_EMail::getController(pConfig.Senha).toUtf8())
    {
        const bool implicito = pConfig.Autenticacao && pConfig.TipoAutenticacao < EmailAut_TLS;
        FUrl = (implicito ? QStringLiteral("smtps://") : QStringLiteral("smtp://")) + pConfig.ServidorSMTP
               + QLatin1Char(':') + QString::number(pConfig.Porta);
        const QByteArray url = FUrl.toUtf8();
        curl_easy_setopt(FCurl, CURLOPT_URL, url.constData());
        curl_easy_setopt(FCurl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(FCurl, CURLOPT_ERRORBUFFER, FErro);
        curl_easy_setopt(FCurl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
        curl_easy_setopt(FCurl, CURLOPT_TIMEOUT_MS, 80000L);
        curl_easy_setopt(FCurl, CURLOPT_WRITEFUNCTION, &descartar);
        curl_easy_setopt(FCurl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(FCurl, CURLOPT_SSL_VERIFYHOST, 2L);
        FCa = QFile::encodeName(THttpCliente::ArquivoCA());
        if (!FCa.isEmpty())
            curl_easy_setopt(FCurl, CURLOPT_CAINFO, FCa.constData());
        if (pConfig.Autenticacao && pConfig.TipoAutenticacao == EmailAut_TLS) {
            curl_easy_setopt(FCurl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
            curl_easy_setopt(FCurl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
        }
        FUsuario = pConfig.Usuario.toUtf8();
        if (!FUsuario.isEmpty()) {
            curl_easy_setopt(FCurl, CURLOPT_USERNAME, FUsuario.constData());
            curl_easy_setopt(FCurl, CURLOPT_PASSWORD, FSenha.constData());
        }
        if (pProgresso) {
            curl_easy_setopt(FCurl, CURLOPT_VERBOSE, 1L);
            curl_easy_setopt(FCurl, CURLOPT_DEBUGFUNCTION, &depurar);
            curl_easy_setopt(FCurl, CURLOPT_DEBUGDATA, pProgresso);
            pProgresso->ShowMessage(QStringLiteral("Conectando no Servidor"));
        }
    }
    ~TSessaoSmtp()
    {
        FSenha.fill('\0');
        curl_easy_cleanup(FCurl);
    }

    CURL *Curl() const { return FCurl; }

    // Runs the session; a failure raises with the Part's texts.
    void Executar()
    {
        const CURLcode r = curl_easy_perform(FCurl);
        switch (r) {
        case CURLE_OK: return;
        case CURLE_LOGIN_DENIED: throw TExceptionValidacao(kLoginInvalido);
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_GOT_NOTHING:
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL: throw TExceptionValidacao(kSemConexao + QLatin1Char('\r') + detalhe(r));
        default: throw TExceptionValidacao(QStringLiteral("Erro ao enviar o e-mail: ") + detalhe(r));
        }
    }

private:
    QString detalhe(CURLcode pCodigo) const
    {
        return QString::fromUtf8(FErro[0] ? FErro : curl_easy_strerror(pCodigo));
    }

    CURL *FCurl;
    char FErro[CURL_ERROR_SIZE] = {0};
    QString FUrl;
    QByteArray FCa;
    QByteArray FUsuario;
    QByteArray FSenha;
};

void enviarSmtp(const TEMailConfig &pConfig, const TMensagem &pMensagem, bool pAlternativa,
                TEmailProgressoEnvio *pProgresso)
{
    TMimeMensagem mime;
    mime.De = pConfig.EMail;
    mime.DeNome = pConfig.Nome;
    mime.Prioridade = prioridadeSmtp(pConfig.Prioridade);
    TListaSmtp destinatarios;
    // An entry may hold several addresses separated by ",".
    const auto naoVazios = [&](const TDestinatario &pLista, TDestinatario *pCabecalho) {
        for (const QString &e : pLista)
            if (!e.trimmed().isEmpty()) {
                *pCabecalho << e;
                for (const QString &endereco : e.split(QLatin1Char(',')))
                    if (!endereco.trimmed().isEmpty())
                        destinatarios.Add(QLatin1Char('<') + EnderecoEmail(endereco) + QLatin1Char('>'));
            }
    };
    naoVazios(pMensagem.Destinatario, &mime.Para);
    naoVazios(pMensagem.ComCopia, &mime.Copia);
    for (const QString &e : pMensagem.ResponderPara)
        if (!e.trimmed().isEmpty())
            mime.ResponderPara << e;
    for (const QString &e : pMensagem.ComCopiaOculta)
        if (!e.trimmed().isEmpty() && T_EMail::ValidarEmail(e.trimmed()))
            destinatarios.Add(QLatin1Char('<') + EnderecoEmail(e) + QLatin1Char('>'));
    mime.Assunto = pMensagem.Assunto;
    mime.Corpo = pMensagem.Mensagem;
    mime.Html = pConfig.Formato != EmailFor_TEXTO;
    mime.AlternativaTexto = pAlternativa;
    for (const QString &a : pMensagem.Anexos)
        if (!a.isEmpty())
            mime.Anexos << a;

    TCorpoSmtp corpo{mime.Gerar()};
    TSessaoSmtp sessao(pConfig, pProgresso);
    const QByteArray de = '<' + EnderecoEmail(pConfig.EMail).toUtf8() + '>';
    curl_easy_setopt(sessao.Curl(), CURLOPT_MAIL_FROM, de.constData());
    curl_easy_setopt(sessao.Curl(), CURLOPT_MAIL_RCPT, destinatarios.Lista);
    curl_easy_setopt(sessao.Curl(), CURLOPT_READFUNCTION, &TCorpoSmtp::ler);
    curl_easy_setopt(sessao.Curl(), CURLOPT_READDATA, &corpo);
    curl_easy_setopt(sessao.Curl(), CURLOPT_UPLOAD, 1L);
    sessao.Executar();
}

// ---------------------------------------------------------------- sending

// Saves tokens a provider renewed while sending, so the next send does not
// start from refused ones.
void guardarRenovacao(TEMailConfig &pConfig, const TOtr_EmailApiBase &pCliente)
{
    if (pCliente.AccessToken() == pConfig.AccessToken && pCliente.RefreshToken() == pConfig.RefreshToken)
        return;
    pConfig.AccessToken = pCliente.AccessToken();
    pConfig.RefreshToken = pCliente.RefreshToken();
    if (pConfig.Id <= 0)
        return;
    try {
        std::unique_ptr<TAbsTransaction> tr(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
        TAbsTransactionGuard guarda(*tr);
        T_EMail::SalvarTokens(pConfig.Id, pConfig.AccessToken, pConfig.RefreshToken, *tr);
        guarda.Commit();
    } catch (const std::exception &e) {
        // The message went out; only the bookkeeping failed.
        TAbsDataBase::ErroNaoPropagado(e);
    }
}

void enviarMensagens(TEMailConfig pConfig, const TMensagens &pEmails, bool pSegundoPlano,
                     TEmailProgressoEnvio *pProgresso, const std::function<void()> &pAposCada)
{
    if (pConfig.TipoAutenticacao == EmailAut_Oauth2) {
        const std::unique_ptr<TOtr_EmailApiBase> cliente = TOtr_EmailApiBase::getInstance(pConfig.TipoOAuth);
        cliente->ExibirProgress = false;
        const bool html = pConfig.Formato == EmailFor_HTML || pConfig.Formato == EmailFor_TEXTO_HTML;
        for (const TMensagem &m : pEmails) {
            if (!cliente->SendEmail(pConfig.AccessToken, pConfig.RefreshToken, m.Assunto, m.Mensagem, html,
                                    pConfig.Prioridade, m.Destinatario, m.ResponderPara, m.ComCopia, m.ComCopiaOculta,
                                    m.Anexos))
                throw TExceptionErroInterno(cliente->Erro());
            guardarRenovacao(pConfig, *cliente);
            if (pAposCada)
                pAposCada();
        }
        return;
    }
    for (const TMensagem &m : pEmails) {
        enviarSmtp(pConfig, m, pSegundoPlano && pConfig.Formato != EmailFor_TEXTO, pProgresso);
        if (pAposCada)
            pAposCada();
    }
}

// In the main thread, waiting for it.
void naThreadPrincipal(const std::function<void()> &pAcao)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        pAcao();
    else
        QMetaObject::invokeMethod(app, pAcao, Qt::BlockingQueuedConnection);
}

class T_EMailSegundoPlano : public QThread {
public:
    T_EMailSegundoPlano(const TEMailConfig &pConfig, const TMensagens &pEmails, const TEventosEmailsSegundoPlano &pEventos)
        : FConfig(pConfig), FEmails(pEmails), FEventos(pEventos), FTotal(int(pEmails.size())),
          FCfcDatabase(TBaseDadosPadrao::BD()->UltimaConexao())
    {
        connect(this, &QThread::finished, this, &QObject::deleteLater);
    }

protected:
    void run() override
    {
        QMutexLocker trava(&travaEnvio());
        const qint64 id = TBaseDadosPadrao::CurrentThreadID();
        {
            TAbsDataBase banco;
            try {
                banco.Conectar(FCfcDatabase);
                TBaseDadosPadrao::RegisterTThread(id, &banco);
                enviarMensagens(FConfig, FEmails, true, nullptr, [this] {
                    ++FEnviado;
                    if (FEnviado % 5 != 0)
                        ShowProgress();
                });
                ShowSucesso();
            } catch (const std::exception &e) {
                TPF_Interface::SendException(e, QStringLiteral("T_EMailSegundoPlano"));
                FError = QStringLiteral("Erro ao enviar E-Mail:") + (FEmails.isEmpty() ? QString() : FEmails.first().Assunto)
                         + QStringLiteral("\r\nErro :") + QString::fromUtf8(e.what());
                ShowError();
            }
            TBaseDadosPadrao::UnRegisterTThread(id);
            banco.Desconectar(true);
        }
        --enviosAtivos();
    }

private:
    void ShowProgress()
    {
        if (FEventos.FOnProgress)
            naThreadPrincipal([this] {
                FEventos.FOnProgress(nullptr, QStringLiteral("Enviando E-mails "), FEnviado, FTotal, ProgressOp_Atualizar);
            });
    }
    void ShowSucesso()
    {
        if (FEventos.FOnFinalizado)
            naThreadPrincipal(
                [this] { FEventos.FOnFinalizado(nullptr, QStringLiteral("Envio de E-mails Finalizado"), MsgTp_Sucesso); });
    }
    void ShowError()
    {
        naThreadPrincipal([this] {
            if (FEventos.FOnError)
                FEventos.FOnError(nullptr, FError, MsgTp_Erro);
            else
                TPF_Mensagem::Aviso(FError);
        });
    }

    TEMailConfig FConfig;
    TMensagens FEmails;
    QString FError;
    TEventosEmailsSegundoPlano FEventos;
    int FEnviado = 0;
    int FTotal = 0;
    TConexao FCfcDatabase;
};

TEMailConfig contaPredefinida(const QString &pSecao, const QString &pNome, TEmailAutenticacao pTipo)
{
    TEMailConfig c;
    c.Nome = pNome;
    c.EMail = TConfiguracaoServicos::Ler(pSecao, QStringLiteral("EMAIL"));
    c.Usuario = c.EMail;
    c.ServidorSMTP = TConfiguracaoServicos::Ler(pSecao, QStringLiteral("HOST"));
    bool numero = false;
    c.Porta = TConfiguracaoServicos::Ler(pSecao, QStringLiteral("PORTA")).toInt(&numero);
    if (!numero)
        c.Porta = 587;
    c.Senha = T_EMail::getControlerC(TConfiguracaoServicos::Ler(pSecao, QStringLiteral("SENHA")));
    c.Autenticacao = true;
    c.TipoAutenticacao = pTipo;
    c.Formato = EmailFor_TEXTO_HTML;
    c.Prioridade = EmailPr_Normal;
    c.CopiaEmpresa = true;
    return c;
}

bool simNao(const QVariant &pValor)
{
    return pValor.toString() == QLatin1String("S");
}

} // namespace

// ---------------------------------------------------------------- T_EMail

TAbsProgressEvent &T_EMail::ProgressEvent()
{
    static TAbsProgressEvent evento;
    return evento;
}

void T_EMail::INICIALIZAR()
{
    travaEnvio();
    THttpCliente::IniciarBiblioteca();
}

TEMailConfig T_EMail::GetConfigPadrao(const QString &pEmpresaNome)
{
    return contaPredefinida(QStringLiteral("EMAIL_PADRAO"), pEmpresaNome, EmailAut_Padrao);
}

TEMailConfig T_EMail::GetConfigPonto(const QString &pNome)
{
    return contaPredefinida(QStringLiteral("EMAIL_PONTO"), pNome, EmailAut_TLS);
}

TEMailConfig T_EMail::GetConfig(int pEmailID, TAbsTransaction *pTransaction)
{
    if (pEmailID == 0)
        return GetConfigPadrao(QStringLiteral("Nolvex Não Responder"));
    std::unique_ptr<TAbsTransaction> propria;
    if (!pTransaction) {
        propria = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
        pTransaction = propria.get();
    }
    TAbsTransactionGuard guarda(*pTransaction);
    TEMailConfig c;
    auto q = consultasql::Abrir(*pTransaction, QStringLiteral("SELECT * FROM EMAIL WHERE ID = :ID"),
                                {{QStringLiteral("ID"), pEmailID}});
    if (!q->Eof()) {
        c = ConfigDaLinha([&q](const char *pCampo) { return consultasql::Valor(*q, QLatin1String(pCampo)); });
        c.Id = pEmailID;
    }
    q->Close();

    const QString lido = c.AccessToken.trimmed();
    QString acesso = lido;
    QString renovacao = c.RefreshToken.trimmed();
    if (!lido.isEmpty()) {
        const std::unique_ptr<TOtr_EmailApiBase> cliente = TOtr_EmailApiBase::getInstance(c.TipoOAuth);
        cliente->ExibirProgress = false;
        if (!cliente->VerificarConta(acesso, renovacao)) {
            if (cliente->FalhaDeRede()) {
                // The provider was not reached: the tokens stay as stored.
                acesso = lido;
                renovacao = c.RefreshToken.trimmed();
            } else {
                acesso.clear();
                renovacao.clear();
            }
        }
        if (acesso != lido)
            SalvarTokens(pEmailID, acesso, renovacao, *pTransaction);
    }
    c.AccessToken = acesso;
    c.RefreshToken = renovacao;
    guarda.Commit();
    return c;
}

TEMailConfig T_EMail::ConfigDaLinha(const std::function<QVariant(const char *)> &pValor)
{
    TEMailConfig c;
    c.Id = pValor("ID").toInt();
    c.Nome = pValor("NOME").toString();
    c.EMail = pValor("EMAIL").toString();
    c.ServidorSMTP = pValor("PROVEDOR").toString();
    c.Porta = pValor("PORTA").toInt();
    c.Usuario = pValor("USUARIO").toString();
    c.Senha = getControlerC(DecifrarSenha(pValor("SENHA").toString()));
    c.Autenticacao = simNao(pValor("COM_AUTENTICACAO"));
    c.TipoAutenticacao = TEmailAutenticacao(pValor("TIPO_AUTENTICACAO").toInt());
    c.Formato = TEmailFormato(pValor("FORMATO").toInt());
    c.Prioridade = TEMailPrioridade(pValor("PRIORIDADE").toInt());
    c.CopiaEmpresa = simNao(pValor("COPIA_EMPRESA"));
    c.Assinatura = pValor("ASSINATURA").toString();
    c.TipoOAuth = TEmailProvedor(pValor("TIPO_OAUTH").toInt());
    c.AccessToken = DecifrarToken(pValor("ACCESS_TOKEN").toString());
    c.RefreshToken = DecifrarToken(pValor("REFRESH_TOKEN").toString());
    return c;
}

void T_EMail::SalvarTokens(int pEmailID, const QString &pAccessToken, const QString &pRefreshToken,
                           TAbsTransaction &pTransaction)
{
    consultasql::Executar(pTransaction,
                          QStringLiteral("UPDATE EMAIL SET ACCESS_TOKEN = :ACCESS, REFRESH_TOKEN = :REFRESH WHERE ID = :ID"),
                          {{QStringLiteral("ACCESS"), CifrarSegredo(pAccessToken)},
                           {QStringLiteral("REFRESH"), CifrarSegredo(pRefreshToken)},
                           {QStringLiteral("ID"), pEmailID}});
}

void T_EMail::Enviar(const TEMailConfig &pConfig, const TMensagens &pEmails, bool pExibeMsg)
{
    std::unique_ptr<TEmailProgressoEnvio> progresso;
    if (pExibeMsg) {
        if (ProgressEvent())
            progresso = std::make_unique<T_EmailNewProgress>(ProgressEvent());
        else
            progresso = std::make_unique<T_EmailProgress>();
    }
    enviarMensagens(pConfig, pEmails, false, progresso.get(), {});
}

void T_EMail::Enviar(int pEmailID, const TMensagens &pEmails, bool pSegundoPlano, TEmailFormato pFormato)
{
    TEMailConfig config = GetConfig(pEmailID, nullptr);
    config.Formato = pFormato;
    if (pSegundoPlano)
        EnviarSegundoPlano(config, pEmails);
    else
        Enviar(config, pEmails, true);
}

void T_EMail::EnviarPonto(int pEmailID, const TMensagens &pEmails, bool pSegundoPlano, TEmailFormato pFormato,
                          TAbsTransaction *pTransaction, const QString &pNomeConfig)
{
    TEMailConfig config = pEmailID == 0 ? GetConfigPonto(pNomeConfig) : GetConfig(pEmailID, pTransaction);
    config.Formato = pFormato;
    config.Nome = pNomeConfig;
    if (pSegundoPlano)
        EnviarSegundoPlano(config, pEmails);
    else
        Enviar(config, pEmails, true);
}

void T_EMail::EnviarSegundoPlano(const TEMailConfig &pConfig, const TMensagens &pEmails,
                                 const TEventosEmailsSegundoPlano &pEventos)
{
    auto *envio = new T_EMailSegundoPlano(pConfig, pEmails, pEventos); // frees itself when it ends
    ++enviosAtivos();
    envio->start(QThread::NormalPriority);
}

void T_EMail::EnviarSegundoPlano(const TEMailConfig &pConfig, const TMensagens &pEmails)
{
    EnviarSegundoPlano(pConfig, pEmails, TEventosEmailsSegundoPlano());
}

void T_EMail::AguardarSegundoPlano()
{
    // The sends report to the main thread and wait for it, so it keeps
    // serving them meanwhile.
    while (enviosAtivos() > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool T_EMail::TestarConexao(const TEMailConfig &pConfig)
{
    TSessaoSmtp sessao(pConfig, nullptr);
    curl_easy_setopt(sessao.Curl(), CURLOPT_CUSTOMREQUEST, "NOOP");
    sessao.Executar();
    return true;
}

bool T_EMail::ValidarEmail(const QString &pEmail)
{
    if (!pEmail.contains(QLatin1Char('@')) || !pEmail.contains(QLatin1Char('.')) || pEmail.startsWith(QLatin1Char('@'))
        || pEmail.endsWith(QLatin1Char('.')))
        return false;
    for (const char *proibido : {"@.", ".@", "@@", ","})
        if (pEmail.contains(QLatin1String(proibido)))
            return false;
    return true;
}

TArrayOfByte T_EMail::getControlerC(const QString &pValue)
{
    return CifrarSegredo(pValue).toLatin1();
}

QString T_EMail::getController(const TArrayOfByte &pController)
{
    if (pController.isEmpty())
        return {};
    return TPF_Criptografia::DescriptografarAES256(QString::fromLatin1(pController), GetChaveCriptografia());
}

void T_EMail::AddTDestinatario(TDestinatario &pDestinatario, const QString &pValor)
{
    pDestinatario << pValor;
}

void T_EMail::AddTAnexos(TAnexos &pAnexos, const QString &pValor)
{
    pAnexos << pValor;
}

TDestinatario T_EMail::ArrayToTDestinatario(const QStringList &pArray)
{
    return pArray;
}

TAnexos T_EMail::ArrayToTAnexos(const QStringList &pArray)
{
    return pArray;
}
