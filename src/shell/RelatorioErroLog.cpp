#include "shell/RelatorioErroLog.h"

#include "platform/settings/Paths.h"
#include "ui/ExcecaoAplicacao.h"
#include "util/PF_Criptografia.h"

#include <QDateTime>
#include <QFile>

#include <mutex>

void TRelatorioErroLog::Enviar(const std::exception &pErro, const QString &pClassName, int pClienteID,
                           const QString &pUsuario)
{
    static std::mutex trava;
    const QString crlf = QStringLiteral("\r\n");
    QString entrada = QStringLiteral("Relatório de erro") + crlf + QStringLiteral("Data/Hora: ")
                      + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + crlf
                      + (pClassName.isEmpty() ? TExcecaoAplicacao::ClassName(pErro) : pClassName) + crlf;
    if (pClienteID != 0 || !pUsuario.isEmpty())
        entrada += QStringLiteral("Cliente: %1 - %2").arg(pClienteID).arg(pUsuario) + crlf;
    entrada += TExcecaoAplicacao::Mensagem(pErro) + crlf + QString(60, u'-') + crlf;
    const std::lock_guard bloqueio(trava);
    QFile arquivo(nx::Paths::ErrorLogFile());
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Append))
        arquivo.write(TPF_Criptografia::ParaAnsi(entrada));
}
