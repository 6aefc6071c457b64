#include "services/http/Download.h"

#include "services/http/HttpClientConfig.h"
#include "ui/PF_Mensagem.h"
#include "ui/dialogs/f_Progress.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QUrl>

#include <memory>

std::function<bool(const QString &)> &T_Download::Confirmar()
{
    static std::function<bool(const QString &)> f = [](const QString &pPergunta) {
        return TPF_Mensagem::Confirmacao(pPergunta);
    };
    return f;
}

T_Download::T_Download(QObject *AOwner) : QObject(AOwner) {}

bool T_Download::podeSubstituir(const QString &pDestino, bool pVerificar) const
{
    return !pVerificar || !QFileInfo::exists(pDestino)
        || Confirmar()(QStringLiteral("Esse arquivo já existe, deseja substitui-lo?"));
}

void T_Download::OnProgress(qint64 ulProgress, qint64 ulProgressMax)
{
    if (!FProgress)
        return;
    // Large files are reported in kilobytes so the numbers fit.
    const int escala = ulProgressMax > 0x7FFFFFFF ? 1024 : 1;
    const int maximo = ulProgressMax > 0 ? int(ulProgressMax / escala) : 100;
    const int posicao = ulProgressMax > 0 ? int(ulProgress / escala) : 0;
    FProgress(this, FTitulo, 0, maximo, posicao);
}

bool T_Download::baixar(const QString &pOrigem, const QString &pDestino)
{
    FErro.clear();
    const QUrl url(pOrigem);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        FErro = QStringLiteral("Endereço não suportado: %1").arg(pOrigem);
        return false;
    }
    QNetworkAccessManager rede;
    THttpClientConfig::ConfiguraHttpNetClient(&rede);
    QNetworkRequest pedido(url);
    pedido.setTransferTimeout(120000);
    std::unique_ptr<QNetworkReply> resposta(rede.get(pedido));
    QEventLoop espera;
    connect(resposta.get(), &QNetworkReply::downloadProgress, this, &T_Download::OnProgress);
    connect(resposta.get(), &QNetworkReply::finished, &espera, &QEventLoop::quit);
    espera.exec();
    if (resposta->error() != QNetworkReply::NoError) {
        FErro = resposta->errorString();
        return false;
    }
    QSaveFile arquivo(pDestino);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        FErro = arquivo.errorString();
        return false;
    }
    arquivo.write(resposta->readAll());
    if (!arquivo.commit()) {
        FErro = arquivo.errorString();
        return false;
    }
    return true;
}

bool T_Download::DownloadFile(const QString &Source, const QString &DestPathFile, bool CheckFileExists,
                              const QString &TitleProgress, bool Progress)
{
    if (!podeSubstituir(DestPathFile, CheckFileExists))
        return false;
    FTitulo = TitleProgress;
    if (!Progress) {
        FProgress = nullptr;
        return baixar(Source, DestPathFile);
    }
    Tf_Progress janela(this);
    janela.setButtonCancelar(false);
    janela.setTitulo(TitleProgress);
    janela.Show();
    FProgress = [&janela](QObject *pSender, const QString &pTitulo, int, int pMax, int pPos) {
        janela.Progress(pSender, pTitulo, pPos, pMax, ProgressOp_Atualizar);
    };
    const bool ok = baixar(Source, DestPathFile);
    FProgress = nullptr;
    janela.Close();
    return ok;
}

bool T_Download::DownloadFile(const QString &Source, const QString &DestPathFile, TProgresso pOnProgress,
                              bool CheckFileExists)
{
    if (!podeSubstituir(DestPathFile, CheckFileExists))
        return false;
    FProgress = std::move(pOnProgress);
    const bool ok = baixar(Source, DestPathFile);
    FProgress = nullptr;
    return ok;
}
