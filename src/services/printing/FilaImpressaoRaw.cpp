#include "services/printing/FilaImpressaoRaw.h"

#include "common/Exceptions.h"
#include "platform/rtl/RtlErrors.h"

#include <QProcess>
#include <QStandardPaths>

bool TFilaImpressaoRaw::NomeValido(const QString &pFila)
{
    if (pFila.isEmpty() || pFila.startsWith(QLatin1Char('-')) || pFila.size() > 127)
        return false;
    for (QChar c : pFila)
        if (c.unicode() <= 32 || c.unicode() == 127 || c == QLatin1Char('/') || c == QLatin1Char('#')
            || c == QLatin1Char('\\'))
            return false;
    return true;
}

void TFilaImpressaoRaw::Enviar(const QString &pFila, const QByteArray &pDados)
{
    if (!NomeValido(pFila))
        throw TExceptionValidacao(QStringLiteral("Nome de impressora inválido: \"%1\"").arg(pFila));
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty())
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("O comando de impressão \"lp\" não está instalado (pacote cups-client)."));
    QProcess p;
    p.start(lp, {QStringLiteral("-d"), pFila, QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-s")});
    if (!p.waitForStarted(10000))
        throw nx::rtl::EInOutError(QStringLiteral("Não foi possível iniciar o comando de impressão: %1").arg(p.errorString()));
    p.write(pDados);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw nx::rtl::EInOutError(QStringLiteral("A impressora \"%1\" recusou a impressão: %2")
                              .arg(pFila, QString::fromLocal8Bit(p.readAllStandardError()).trimmed()));
}
