#pragma once
// A print queue for the tests: an "lp" command first on PATH that keeps the
// job's bytes and arguments in files of a temporary folder, or refuses the
// job with exit code 1.

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class FilaFalsa {
public:
    explicit FilaFalsa(bool pRecusar = false)
    {
        const QString lp = FPasta.filePath(QStringLiteral("lp"));
        QFile f(lp);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\n"
                "printf '%s\\n' \"$@\" > \"$NX_FILA_SAIDA.args\"\n"
                "cat >> \"$NX_FILA_SAIDA\"\n"
                "echo trabalho >> \"$NX_FILA_SAIDA.jobs\"\n");
        f.write(pRecusar ? "echo 'lp: fila desativada' >&2\nexit 1\n" : "exit 0\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FPathAnterior = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(FPasta.path()) + ':' + FPathAnterior);
        qputenv("NX_FILA_SAIDA", QFile::encodeName(Saida()));
    }
    ~FilaFalsa()
    {
        qputenv("PATH", FPathAnterior);
        qunsetenv("NX_FILA_SAIDA");
    }

    QString Saida() const { return FPasta.filePath(QStringLiteral("trabalho.bin")); }
    QByteArray Bytes() const { return ler(Saida()); }
    QStringList Argumentos() const
    {
        return QString::fromUtf8(ler(Saida() + QStringLiteral(".args"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    int Trabalhos() const { return int(ler(Saida() + QStringLiteral(".jobs")).count('\n')); }

private:
    static QByteArray ler(const QString &pArquivo)
    {
        QFile f(pArquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir FPasta;
    QByteArray FPathAnterior;
};
