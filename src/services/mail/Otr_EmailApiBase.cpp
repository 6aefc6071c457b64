#include "services/mail/Otr_EmailApiBase.h"

#include "common/Exceptions.h"
#include "services/mail/Otr_GoogleEmailAPI.h"
#include "services/mail/Otr_MicrosoftAPI.h"
#include "services/net/HttpCliente.h"
#include "services/net/JsonServicos.h"
#include "services/oauth/TrocaToken.h"
#include "ui/PF_Mensagem.h"

#include <QCoreApplication>
#include <QThread>

namespace {

bool naThreadPrincipal()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

TOtr_EmailApiBase::TOtr_EmailApiBase(QObject *AOwner) : QObject(AOwner), FHttp(std::make_unique<THttpCliente>()) {}

TOtr_EmailApiBase::~TOtr_EmailApiBase() = default;

std::unique_ptr<TOtr_EmailApiBase> TOtr_EmailApiBase::getInstance(int pTipo)
{
    switch (pTipo) {
    case EEmailPrv_Outlook: return std::make_unique<TOtr_MicrosoftAPI>();
    case EEmailPrv_GMail: return std::make_unique<TOtr_GoogleEmailAPI>();
    default: throw TExceptionValidacao(QStringLiteral("Provedor de Email não implementado!"));
    }
}

bool TOtr_EmailApiBase::Autenticar(QString &pAccessToken, QString &pRefreshToken)
{
    pAccessToken.clear();
    pRefreshToken.clear();
    FErro.clear();
    const bool ok = GetAccessToken();
    pAccessToken = FAccessToken;
    pRefreshToken = FRefreshToken;
    return ok && FErro.isEmpty();
}

bool TOtr_EmailApiBase::VerificarConta(QString &pAccessToken, QString &pRefreshToken)
{
    FAccessToken = pAccessToken;
    FRefreshToken = pRefreshToken;
    FErro.clear();
    FFalhaDeRede = false;
    const bool ok = RenovarToken(false);
    pAccessToken = FAccessToken;
    pRefreshToken = FRefreshToken;
    return ok && FErro.isEmpty();
}

bool TOtr_EmailApiBase::GetAccessToken()
{
    OcultarProgresso();
    return TLoginNavegador::Login(
        HTTPServer, FPort, [this](const TLoginNavegador &) { return GetUrlAutorizacao(); },
        [this](const TRetornoLogin &pRetorno) { return HTTPServerCommandGet(pRetorno); },
        [this](const QString &pErro) { RegistrarErro(pErro); });
}

TPaginaRetorno TOtr_EmailApiBase::HTTPServerCommandGet(const TRetornoLogin &pRetorno)
{
    return HTTPServer->TrocarCodigo(pRetorno, [this](const QString &pCodigo) { TrocarCodigoPorToken(pCodigo); });
}

QString TOtr_EmailApiBase::EnderecoRedirecionamento() const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(FPort);
}

QString TOtr_EmailApiBase::VerificadorPKCE() const
{
    return HTTPServer ? HTTPServer->Verificador() : QString();
}

THttpResposta TOtr_EmailApiBase::Requisitar(const QByteArray &pMetodo, const QString &pUrl, const QByteArray &pCorpo,
                                            const QList<QPair<QByteArray, QByteArray>> &pCabecalhos)
{
    THttpResposta r = FHttp->Enviar(pMetodo, pUrl, pCorpo, pCabecalhos);
    if (r.Status == 0)
        FFalhaDeRede = true;
    return r;
}

void TOtr_EmailApiBase::LerTokensDaTroca(const THttpResposta &pResposta)
{
    const TResultadoTroca r = LerRespostaTroca(pResposta);
    if (!r.Ok) {
        RegistrarErro(r.Erro);
        return;
    }
    FAccessToken = r.AccessToken;
    FRefreshToken = r.RefreshToken;
}

QString TOtr_EmailApiBase::ConsultarEmail(const QString &pAccessToken, const QString &pRefreshToken, const QString &pUrl,
                                          const TCabecalhosHttp &pCabecalhos, std::initializer_list<const char *> pMembros)
{
    FErro.clear();
    FAccessToken = pAccessToken;
    FRefreshToken = pRefreshToken;
    if (FAccessToken.isEmpty()) {
        RegistrarErro(QStringLiteral("Access Token não informado"));
        return {};
    }
    // One renewal at most: a renewed token that is refused again fails.
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        const THttpResposta r =
            Requisitar("GET", pUrl, {}, pCabecalhos + TCabecalhosHttp{{"Authorization", "Bearer " + FAccessToken.toUtf8()}});
        if (r.Status == 200) {
            const TJsonServico json = JsonDe(r.Corpo);
            for (const char *membro : pMembros)
                if (const QString email = JsonTexto(json, membro); !email.isEmpty())
                    return email;
            RegistrarErro(QStringLiteral("E-mail não encontrado no retorno da API."));
            return {};
        }
        if (r.Status != 401 || tentativa > 0) {
            RegistrarErro(QStringLiteral("Erro ao obter e-mail: ") + (r.Status == 0 ? r.Erro : r.StatusTexto));
            return {};
        }
        if (!RenovarToken(false)) {
            RegistrarErro(QStringLiteral("Falha ao renovar Access Token."));
            return {};
        }
    }
    return {};
}

bool TOtr_EmailApiBase::EscoposConcedidos(const QString &pEscopos, const QStringList &pExigidos)
{
    const QStringList concedidos = pEscopos.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &e : pExigidos)
        if (!concedidos.contains(e))
            return false;
    return true;
}

void TOtr_EmailApiBase::ExibirMensagemProgresso(const QString &pMensagem)
{
    FProgress.Exibir(pMensagem, ExibirProgress);
}

void TOtr_EmailApiBase::OcultarProgresso()
{
    FProgress.Ocultar(ExibirProgress);
}

void TOtr_EmailApiBase::RegistrarErro(const QString &pMensagem)
{
    FErro = pMensagem;
    if (ExibirProgress && naThreadPrincipal()) {
        OcultarProgresso();
        TPF_Mensagem::Aviso(pMensagem);
    }
}
