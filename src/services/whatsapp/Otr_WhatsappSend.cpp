#include "services/whatsapp/Otr_WhatsappSend.h"

#include "common/Exceptions.h"
#include "platform/report/PdfOutput.h"
#include "services/net/ConfiguracaoServicos.h"
#include "services/net/HttpCliente.h"
#include "services/net/JsonServicos.h"
#include "services/net/NavegadorExterno.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QUuid>

TOtr_WhatsappSend::TOtr_WhatsappSend(QObject *AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

TWSResult TOtr_WhatsappSend::EnviarArquivo(const QString &pFileName)
{
    TWSResult r;
    THttpCliente cliente;
    cliente.OnProgressoEnvio = [this](qint64 pEnviados, qint64 pTotal) {
        FTotalBytes = pTotal;
        if (!FProgressBar)
            return;
        FProgressBar->setMaximum(int(qMin<qint64>(pTotal, INT_MAX)));
        FProgressBar->setValue(int(qMin<qint64>(pEnviados, INT_MAX)));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const QString url = TConfiguracaoServicos::Exigir(QStringLiteral("SERVICOS"), QStringLiteral("WHATSAPP_UPLOAD_URL"))
                        + QStringLiteral("/uploader/WEBService/rest.php?class=UploadService&method=ExecuteUpload");
    const THttpResposta resposta =
        cliente.EnviarFormulario(url, QStringLiteral("file"), pFileName, "application/octet-stream");
    if (resposta.Status == 0)
        throw TExceptionErroInterno(resposta.Erro);
    if (!resposta.Sucesso()) {
        r.Retorno = QStringLiteral("HTTP %1 %2").arg(resposta.Status).arg(resposta.StatusTexto);
        return r;
    }
    if (resposta.Corpo.trimmed().isEmpty()) {
        r.Retorno = QStringLiteral("Retorno vazio");
        return r;
    }
    const TJsonServico json = JsonDe(resposta.Corpo);
    if (!json.is_object())
        throw nx::Exception(QStringLiteral("Resposta inválida do serviço de envio: ") + QString::fromUtf8(resposta.Corpo));
    r.Result = JsonTexto(json, "result").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    r.Retorno = JsonTexto(json, r.Result ? "link" : "error");
    return r;
}

QString TOtr_WhatsappSend::EnderecoConversa(const QString &pNumero, const QString &pTexto)
{
    QString url = TConfiguracaoServicos::Endereco(QStringLiteral("WHATSAPP_URL"), QStringLiteral("https://api.whatsapp.com"))
                  + QStringLiteral("/send?");
    if (pNumero.trimmed().size() == 11)
        url += QStringLiteral("phone=55") + pNumero.trimmed() + QLatin1Char('&');
    return url + QStringLiteral("text=") + THttpCliente::Codificar(pTexto);
}

void TOtr_WhatsappSend::Execute()
{
    if (FProgressBar) {
        FProgressBar->setMaximum(1);
        FProgressBar->setValue(0);
        FProgressBar->setVisible(true);
    }
    const auto esconder = [this] {
        if (FProgressBar)
            FProgressBar->setVisible(false);
    };
    QString texto = Mensagem;
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &arquivo : Anexos) {
        TWSResult r;
        try {
            r = EnviarArquivo(arquivo);
        } catch (...) {
            esconder();
            throw;
        }
        if (!r.Result) {
            esconder();
            throw TExceptionErroInterno(QStringLiteral("Não foi possivel enviar arquivo!\rErro: ") + r.Retorno);
        }
        texto += QLatin1Char('\n') + r.Retorno;
        QFile::remove(arquivo);
    }
    Mensagem = texto;
    AbrirNoNavegador()(QUrl(EnderecoConversa(Numero, texto), QUrl::StrictMode));
    esconder();
}

QString TOtr_WhatsappSend::TppViewerToPdf(const nx::report::Document &pViewer)
{
    const QString arquivo = QDir::temp().filePath(QStringLiteral("Relatorio")
                                                  + QUuid::createUuid().toString(QUuid::WithoutBraces)
                                                  + QStringLiteral(".PDF"));
    nx::report::PdfOutput::writeFile(pViewer, arquivo);
    return arquivo;
}
