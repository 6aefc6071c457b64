#include "util/PF_Anexo.h"

#include "common/Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// File names may come with Windows separators from stored paths.
QString semPasta(const QString &caminho)
{
    const int i = std::max(caminho.lastIndexOf(QLatin1Char('\\')), caminho.lastIndexOf(QLatin1Char('/')));
    return caminho.mid(i + 1);
}

const QString &msgNaoEncontrado()
{
    static const QString m = QStringLiteral("Arquivo não encontrado!");
    return m;
}

} // namespace

QString TPF_Anexo::GetExtensao(const QString &pFile)
{
    return pFile.mid(pFile.indexOf(QLatin1Char('.')) + 1, 4);
}

QString TPF_Anexo::NewFile(const QString &pFileName, QByteArray &pAnexo)
{
    QFile arquivo(pFileName);
    if (!QFileInfo(pFileName).isFile() || !arquivo.open(QIODevice::ReadOnly))
        throw TExceptionValidacao(msgNaoEncontrado());
    pAnexo = arquivo.readAll();
    if (pAnexo.size() > TamanhoMaximo)
        throw TExceptionValidacao(QStringLiteral("O Arquivo não pode ser maior que 10mb!"));
    return semPasta(pFileName);
}

bool TPF_Anexo::VerificaTamanhoMaximo(const QString &pFileName)
{
    const QFileInfo info(pFileName);
    if (!info.isFile())
        throw TExceptionValidacao(msgNaoEncontrado());
    if (info.size() > TamanhoMaximo)
        throw TExceptionValidacao(QStringLiteral("O Arquivo não pode ser maior que 10mb!\rArquivo: ")
                                  + semPasta(pFileName));
    return true;
}

bool TPF_Anexo::UnitPDF(const QString &pArquivo1, const QString &pArquivo2, const QString &pFileNameDestino)
{
    return UnitPDFByList({pArquivo1, pArquivo2}, pFileNameDestino);
}

bool TPF_Anexo::UnitPDFByList(const QStringList &pArquivos, const QString &pFileNameDestino)
{
    try {
        QStringList arquivos;
        for (const QString &a : pArquivos)
            if (!a.isEmpty())
                arquivos << a;
        const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
        if (arquivos.isEmpty() || qpdf.isEmpty() || pFileNameDestino.isEmpty())
            return false;
        // A destination left from an earlier run must not pass for this result.
        if (QFileInfo::exists(pFileNameDestino) && !QFile::remove(pFileNameDestino))
            return false;

        QStringList args{QStringLiteral("--empty"), QStringLiteral("--pages")};
        args << arquivos << QStringLiteral("--") << pFileNameDestino;
        QProcess p;
        p.start(qpdf, args);
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) {
            p.kill();
            p.waitForFinished();
            QFile::remove(pFileNameDestino);
            return false;
        }
        // 3: finished with warnings, the output is written.
        if (p.exitCode() != 0 && p.exitCode() != 3) {
            QFile::remove(pFileNameDestino);
            return false;
        }
        return QFileInfo::exists(pFileNameDestino);
    } catch (...) {
        return false;
    }
}
