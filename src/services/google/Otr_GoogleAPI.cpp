#include "services/google/Otr_GoogleAPI.h"

#include "common/Exceptions.h"
#include "data/AbsTransaction.h"
#include "data/ConsultaNomeada.h"
#include "services/mail/Mime.h"
#include "services/mail/SegredosConta.h"
#include "services/net/JsonServicos.h"
#include "services/net/NavegadorExterno.h"
#include "services/oauth/CredenciaisOAuth.h"
#include "services/oauth/LoginNavegador.h"
#include "services/oauth/TrocaToken.h"
#include "ui/PF_Mensagem.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QPainter>

namespace {

const QString kSemToken = QStringLiteral("Access token não encontrado. Faça a autenticação primeiro.");

std::unique_ptr<TOtr_GoogleAPI> &instancia()
{
    static std::unique_ptr<TOtr_GoogleAPI> i;
    return i;
}

// Shows a progress text for a scope; hides it on every way out.
class TProgressoEscopo {
public:
    TProgressoEscopo(TOtr_GoogleAPI *pGoogle, const QString &pTexto) : FGoogle(pGoogle)
    {
        FGoogle->ExibirMensagemProgresso(pTexto);
    }
    ~TProgressoEscopo() { FGoogle->OcultarProgresso(); }

private:
    TOtr_GoogleAPI *FGoogle;
};

QString statusOuErro(const THttpResposta &pResposta)
{
    return pResposta.Status == 0 ? pResposta.Erro : pResposta.StatusTexto;
}

} // namespace

TOtr_GoogleAPI::TOtr_GoogleAPI(QObject *AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    Relogio = [] { return QDateTime::currentDateTime(); };
}

TOtr_GoogleAPI::~TOtr_GoogleAPI() = default;

TOtr_GoogleAPI *TOtr_GoogleAPI::getInstance()
{
    if (!instancia())
        instancia() = makeUnique<TOtr_GoogleAPI>();
    return instancia().get();
}

void TOtr_GoogleAPI::INICIALIZAR()
{
    instancia().reset();
}

void TOtr_GoogleAPI::FINALIZAR()
{
    instancia().reset();
}

const QStringList &TOtr_GoogleAPI::Escopos()
{
    static const QStringList escopos = {
        QStringLiteral("https://www.googleapis.com/auth/drive.file"),
        QStringLiteral("https://www.googleapis.com/auth/userinfo.profile"),
        QStringLiteral("https://www.googleapis.com/auth/userinfo.email"),
        QStringLiteral("https://www.googleapis.com/auth/contacts"),
        QStringLiteral("https://www.googleapis.com/auth/calendar.events"),
        QStringLiteral("https://www.googleapis.com/auth/gmail.send"),
    };
    return escopos;
}

// ---------------------------------------------------------------- messages

void TOtr_GoogleAPI::ExibirMensagemProgresso(const QString &pMensagem)
{
    FProgress.Exibir(pMensagem, ExibirProgress);
}

void TOtr_GoogleAPI::OcultarProgresso()
{
    FProgress.Ocultar(ExibirProgress);
}

void TOtr_GoogleAPI::MostrarErro(const QString &pMensagem)
{
    if (!ExibirProgress)
        return;
    OcultarProgresso();
    TPF_Mensagem::Aviso(pMensagem);
}

void TOtr_GoogleAPI::MostrarAviso(const QString &pMensagem)
{
    OcultarProgresso();
    TPF_Mensagem::Toast(pMensagem);
}

// ---------------------------------------------------------------- tokens

void TOtr_GoogleAPI::CarregarTokens()
{
    TAbsTransactionGuard guarda(*Transaction());
    auto q = consultasql::Abrir(*Transaction(),
                                QStringLiteral("SELECT ACCESS_TOKEN, REFRESH_TOKEN FROM SYS_USUARIO_INTEGRACAO "
                                               "WHERE FK_SYS_USUARIO = :USUARIO AND TIPO = 0"),
                                {{QStringLiteral("USUARIO"), FUserId}});
    FAccessToken = q->Eof() ? QString() : DecifrarToken(consultasql::Valor(*q, QStringLiteral("ACCESS_TOKEN")).toString());
    FRefreshToken = q->Eof() ? QString() : DecifrarToken(consultasql::Valor(*q, QStringLiteral("REFRESH_TOKEN")).toString());
    q->Close();
    guarda.Commit();
}

void TOtr_GoogleAPI::SalvarTokens(const QString &pAccessToken, const QString &pRefreshToken)
{
    TAbsTransactionGuard guarda(*Transaction());
    auto q = consultasql::Abrir(*Transaction(),
                                QStringLiteral("SELECT ID FROM SYS_USUARIO_INTEGRACAO WHERE FK_SYS_USUARIO = :USUARIO AND TIPO = 0"),
                                {{QStringLiteral("USUARIO"), FUserId}});
    const QVariant id = q->Eof() ? QVariant() : consultasql::Valor(*q, QStringLiteral("ID"));
    q->Close();
    if (id.isNull())
        consultasql::Executar(*Transaction(),
                              QStringLiteral("INSERT INTO SYS_USUARIO_INTEGRACAO (ID,FK_SYS_USUARIO,TIPO,ACCESS_TOKEN,REFRESH_TOKEN) VALUES\r"
                                             "((select result from SP_GET_GENERATOR('GEN_SYS_USUARIO_INTEGRACAO')),:USUARIO,:TIPO,:ACCESS_TOKEN,:REFRESH_TOKEN);"),
                              {{QStringLiteral("USUARIO"), FUserId},
                               {QStringLiteral("TIPO"), TipoGoogle},
                               {QStringLiteral("ACCESS_TOKEN"), CifrarSegredo(pAccessToken)},
                               {QStringLiteral("REFRESH_TOKEN"), CifrarSegredo(pRefreshToken)}});
    else
        consultasql::Executar(*Transaction(),
                              QStringLiteral("UPDATE SYS_USUARIO_INTEGRACAO SET ACCESS_TOKEN = :ACCESS_TOKEN, "
                                             "REFRESH_TOKEN = :REFRESH_TOKEN WHERE ID =:ID;"),
                              {{QStringLiteral("ACCESS_TOKEN"), CifrarSegredo(pAccessToken)},
                               {QStringLiteral("REFRESH_TOKEN"), CifrarSegredo(pRefreshToken)},
                               {QStringLiteral("ID"), id}});
    guarda.Commit();
    FAccessToken = pAccessToken;
    FRefreshToken = pRefreshToken;
}

bool TOtr_GoogleAPI::UsuarioVinculado(int pUserId)
{
    FUserId = pUserId;
    CarregarTokens();
    return !FAccessToken.isEmpty();
}

bool TOtr_GoogleAPI::Autenticar(int pUserId)
{
    FUserId = pUserId;
    CarregarTokens();
    if (!FAccessToken.isEmpty())
        return true;
    return GetAccessToken();
}

void TOtr_GoogleAPI::ApagarContatos(TAbsTransaction &pTr, int pUsuario)
{
    const QVariantMap usuario{{QStringLiteral("FK_USUARIO"), pUsuario}};
    consultasql::Executar(pTr,
                          QStringLiteral("DELETE FROM EMAIL_GOOGLE_DETALHE WHERE FK_EMAIL_GOOGLE_MASTER IN "
                                         "(SELECT ID FROM EMAIL_GOOGLE_MASTER WHERE FK_USUARIO = :FK_USUARIO)"),
                          usuario);
    consultasql::Executar(pTr, QStringLiteral("DELETE FROM EMAIL_GOOGLE_MASTER WHERE FK_USUARIO = :FK_USUARIO"),
                          usuario);
}

void TOtr_GoogleAPI::Deslogar()
{
    TAbsTransactionGuard guarda(*Transaction());
    consultasql::Executar(*Transaction(),
                          QStringLiteral("DELETE FROM SYS_USUARIO_INTEGRACAO WHERE FK_SYS_USUARIO =:USUARIO AND TIPO = :TIPO "),
                          {{QStringLiteral("USUARIO"), FUserId}, {QStringLiteral("TIPO"), TipoGoogle}});
    ApagarContatos(*Transaction(), FUserId);
    guarda.Commit();
    FAccessToken.clear();
    FRefreshToken.clear();
}

bool TOtr_GoogleAPI::TrocarConta()
{
    Deslogar();
    return Autenticar(FUserId);
}

// ---------------------------------------------------------------- browser login

bool TOtr_GoogleAPI::GetAccessToken()
{
    OcultarProgresso();
    return TLoginNavegador::Login(
        HTTPServer, FPort,
        [](const TLoginNavegador &pLogin) { return oauthgoogle::UrlAutorizacao(Escopos(), pLogin.Redirecionamento()); },
        [this](const TRetornoLogin &pRetorno) { return HTTPServerCommandGet(pRetorno); },
        [this](const QString &pErro) { MostrarErro(pErro); });
}

TPaginaRetorno TOtr_GoogleAPI::HTTPServerCommandGet(const TRetornoLogin &pRetorno)
{
    // The scope parameter lists what the user granted: Drive and the
    // contacts are both needed.
    if (!pRetorno.TextoParametros.contains(QLatin1String("auth/drive"))
        || !pRetorno.TextoParametros.contains(QLatin1String("auth/contacts")))
        return TPaginaRetorno::Consentimento;
    return HTTPServer->TrocarCodigo(pRetorno, [this](const QString &pCodigo) { TrocarCodigoPorToken(pCodigo); });
}

void TOtr_GoogleAPI::TrocarCodigoPorToken(const QString &pCode)
{
    ExibirMensagemProgresso(QStringLiteral("Autenticando..."));
    try {
        const TResultadoTroca r = LerRespostaTroca(
            oauthgoogle::TrocarCodigo(FHttp, pCode, HTTPServer ? HTTPServer->Redirecionamento() : QString(),
                                      HTTPServer ? HTTPServer->Verificador() : QString()));
        if (r.Ok)
            SalvarTokens(r.AccessToken, r.RefreshToken);
        else
            MostrarErro(r.Erro);
    } catch (const std::exception &e) {
        MostrarErro(QStringLiteral("Erro ao tentar autenticar: ") + QString::fromUtf8(e.what()));
    }
    OcultarProgresso();
}

bool TOtr_GoogleAPI::RenovarToken()
{
    try {
        const THttpResposta r = oauthgoogle::Renovar(FHttp, FRefreshToken);
        const TJsonServico json = JsonDe(r.Corpo);
        bool escopos = true;
        const QStringList concedidos = JsonTexto(json, "scope").split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &e : Escopos())
            escopos = escopos && concedidos.contains(e);
        if (r.Status != 200 || !JsonTem(json, "access_token") || !escopos)
            return GetAccessToken();
        SalvarTokens(JsonTexto(json, "access_token"), FRefreshToken);
        return true;
    } catch (const std::exception &e) {
        MostrarErro(QStringLiteral("Erro ao tentar atualizar o token: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

THttpResposta TOtr_GoogleAPI::comRenovacao(const std::function<THttpResposta(const TCabecalhosHttp &)> &pEnviar)
{
    for (int tentativa = 0;; ++tentativa) {
        THttpResposta r = pEnviar({{"Authorization", "Bearer " + FAccessToken.toUtf8()}});
        if ((r.Status != 401 && r.Status != 403) || tentativa > 0 || !RenovarToken())
            return r;
    }
}

THttpResposta TOtr_GoogleAPI::requisitar(const QByteArray &pMetodo, const QString &pUrl, const QByteArray &pCorpo,
                                         const TCabecalhosHttp &pCabecalhos)
{
    return comRenovacao([&](const TCabecalhosHttp &pAutorizacao) {
        return FHttp.Enviar(pMetodo, pUrl, pCorpo, pCabecalhos + pAutorizacao);
    });
}

// ---------------------------------------------------------------- profile and Drive

bool TOtr_GoogleAPI::LoadPerfil()
{
    const TProgressoEscopo progresso(this, QStringLiteral("Carregando Perfil..."));
    if (FAccessToken.isEmpty()) {
        MostrarErro(kSemToken);
        return false;
    }
    const THttpResposta r = requisitar("GET", enderecos::GoogleApi() + QStringLiteral("/oauth2/v1/userinfo?alt=json"));
    if (r.Status != 200) {
        MostrarErro(QStringLiteral("Erro ao obter as informações de perfil do usuário: ") + statusOuErro(r));
        return false;
    }
    const TJsonServico json = JsonDe(r.Corpo);
    if (!json.is_object()) {
        MostrarErro(QStringLiteral("Erro ao obter as informações de perfil do usuário."));
        return false;
    }
    for (const char *membro : {"email", "name", "picture"})
        if (!json.contains(membro)) {
            MostrarErro(QStringLiteral("Erro ao acessar as informações do perfil: ") + QLatin1String(membro));
            return false;
        }
    FEmail = JsonTexto(json, "email");
    FName = JsonTexto(json, "name");
    const QString foto = JsonTexto(json, "picture");
    if (foto.isEmpty())
        return false;
    const THttpResposta imagem = FHttp.Get(foto);
    if (imagem.Status != 200) {
        MostrarErro(QStringLiteral("Erro ao carregar a imagem de perfil."));
        return false;
    }
    const QByteArray &b = imagem.Corpo;
    if (b.startsWith("\xFF\xD8\xFF")) {
        FPicture.loadFromData(b, "JPG");
    } else if (b.startsWith("\x89PNG")) {
        QImage png;
        if (png.loadFromData(b, "PNG")) {
            QImage fundo(png.size(), QImage::Format_RGB888);
            fundo.fill(Qt::white);
            QPainter(&fundo).drawImage(0, 0, png);
            FPicture = fundo;
        }
    }
    return !b.isEmpty();
}

QString TOtr_GoogleAPI::GetMimeTypeArquivo(const QString &pFileName)
{
    return TipoConteudoArquivo(pFileName);
}

QString TOtr_GoogleAPI::ObterPastaDrive(const QString &pNome)
{
    if (FAccessToken.isEmpty()) {
        MostrarErro(kSemToken);
        return {};
    }
    try {
        QString nome = pNome;
        nome.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        const QString consulta = QStringLiteral("mimeType=\"application/vnd.google-apps.folder\" and name=\"") + nome
                                 + QLatin1Char('"');
        const QString arquivos = enderecos::GoogleApi() + QStringLiteral("/drive/v3/files");
        const THttpResposta r = requisitar("GET", arquivos + QStringLiteral("?q=") + THttpCliente::Codificar(consulta)
                                                       + QStringLiteral("&fields=") + THttpCliente::Codificar(QStringLiteral("files(id,name)")));
        if (r.Status != 200) {
            MostrarErro(QStringLiteral("Erro ao verificar a pasta: ") + statusOuErro(r));
            return {};
        }
        const TJsonServico json = JsonDe(r.Corpo);
        if (JsonTem(json, "files") && json["files"].is_array() && !json["files"].empty())
            return JsonTexto(json["files"][0], "id");
        TJsonServico pasta;
        pasta["name"] = Utf8(pNome);
        pasta["mimeType"] = "application/vnd.google-apps.folder";
        const THttpResposta criada = requisitar("POST", arquivos, JsonBytes(pasta), {{"Content-Type", "application/json"}});
        if (criada.Status != 200) {
            MostrarErro(QStringLiteral("Erro ao criar a pasta: ") + statusOuErro(criada));
            return {};
        }
        return JsonTexto(JsonDe(criada.Corpo), "id");
    } catch (const std::exception &e) {
        MostrarErro(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
        return {};
    }
}

void TOtr_GoogleAPI::SendFile(const QString &pFilePath, const QString &pFileName, bool pAbrirNaveador)
{
    const TProgressoEscopo progresso(this, QStringLiteral("Enviando Arquivo..."));
    if (FAccessToken.isEmpty()) {
        MostrarErro(kSemToken);
        return;
    }
    try {
        const QString pasta = ObterPastaDrive(QLatin1String(PastaDrive));
        if (pasta.isEmpty()) {
            MostrarErro(QStringLiteral("Erro ao localizar ou criar a pasta \"%1\".").arg(QLatin1String(PastaDrive)));
            return;
        }
        const QByteArray tipo = GetMimeTypeArquivo(pFileName).toUtf8();
        TJsonServico metadados;
        metadados["name"] = Utf8(pFileName);
        metadados["parents"] = TJsonServico::array({Utf8(pasta)});
        metadados["mimeType"] = tipo.toStdString();
        const THttpResposta sessao =
            requisitar("POST", enderecos::GoogleApi() + QStringLiteral("/upload/drive/v3/files?uploadType=resumable"),
                       JsonBytes(metadados), {{"Content-Type", "application/json"}});
        if (sessao.Status != 200) {
            MostrarErro(QStringLiteral("Erro ao iniciar a sessão de upload: ") + statusOuErro(sessao));
            return;
        }
        const QString local = QString::fromUtf8(sessao.Cabecalho("Location"));
        if (local.isEmpty()) {
            MostrarErro(QStringLiteral("Erro ao iniciar a sessão de upload."));
            return;
        }
        const qint64 tamanho = QFileInfo(pFilePath).size();
        const QByteArray faixa = tamanho > 0 ? "bytes 0-" + QByteArray::number(tamanho - 1) + "/" + QByteArray::number(tamanho)
                                             : QByteArray("bytes */0");
        const THttpResposta envio = comRenovacao([&](const TCabecalhosHttp &pAutorizacao) {
            return FHttp.EnviarArquivo("PUT", local, pFilePath,
                                       TCabecalhosHttp{{"Content-Type", tipo}, {"Content-Range", faixa}} + pAutorizacao);
        });
        if (!envio.Sucesso()) {
            MostrarErro(QStringLiteral("Erro no upload: ") + statusOuErro(envio));
            return;
        }
        const QString id = JsonTexto(JsonDe(envio.Corpo), "id");
        if (id.isEmpty()) {
            MostrarErro(QStringLiteral("Erro ao processar a resposta do upload."));
            return;
        }
        OcultarProgresso();
        const QString link = enderecos::GoogleDriveWeb() + QStringLiteral("/file/d/") + id + QStringLiteral("/view?usp=sharing");
        if (pAbrirNaveador) {
            AbrirNoNavegador()(QUrl(link));
        } else {
            if (QClipboard *area = QGuiApplication::clipboard())
                area->setText(link);
            MostrarAviso(QStringLiteral("Upload realizado com sucesso! ID do arquivo: ") + id
                         + QStringLiteral("\rO link foi copiado para a área de transferência."));
        }
    } catch (const std::exception &e) {
        MostrarErro(QStringLiteral("Erro no upload: ") + QString::fromUtf8(e.what()));
    }
}
