#include "services/mail/Otr_EmailApiBase.h"

#include "common/Exceptions.h"
#include "services/mail/Otr_GoogleEmailAPI.h"
#include "services/mail/Otr_MicrosoftAPI.h"
#include "services/net/HttpCliente.h"
#include "services/oauth/TrocaToken.h"
#include "ui/PF_Mensagem.h"
#include "ui/dialogs/f_Progress.h"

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
    HTTPServer = std::make_unique<TLoginNavegador>();
    FPort = HTTPServer->Abrir();
    if (FPort < 0) {
        HTTPServer.reset();
        RegistrarErro(QStringLiteral("Não foi possível aguardar o retorno do login: nenhuma porta livre de %1 a %2.")
                          .arg(TLoginNavegador::PrimeiraPorta)
                          .arg(TLoginNavegador::UltimaPorta));
        return false;
    }
    HTTPServer->OnRetorno = [this](const TRetornoLogin &pRetorno) { return HTTPServerCommandGet(pRetorno); };
    const bool ok = HTTPServer->Executar(QUrl(GetUrlAutorizacao() + HTTPServer->ParametrosSeguranca()));
    HTTPServer.reset();
    return ok;
}

TPaginaRetorno TOtr_EmailApiBase::HTTPServerCommandGet(const TRetornoLogin &pRetorno)
{
    const QString codigo = pRetorno.Valor(QStringLiteral("code"));
    if (codigo.isEmpty())
        return TPaginaRetorno::SemCodigo;
    TrocarCodigoPorToken(codigo);
    HTTPServer->Concluir();
    return TPaginaRetorno::Sucesso;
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
    if (!naThreadPrincipal() || !ExibirProgress)
        return;
    if (!FProgress) {
        FProgress = std::make_unique<Tf_Progress>();
        FProgress->setProgressBarVisivel(false);
    }
    FProgress->setMensagem(pMensagem);
    FProgress->Show();
}

void TOtr_EmailApiBase::OcultarProgresso()
{
    if (!naThreadPrincipal() || !ExibirProgress || !FProgress)
        return;
    FProgress->Hide();
}

void TOtr_EmailApiBase::RegistrarErro(const QString &pMensagem)
{
    FErro = pMensagem;
    if (ExibirProgress && naThreadPrincipal()) {
        OcultarProgresso();
        TPF_Mensagem::Aviso(pMensagem);
    }
}
