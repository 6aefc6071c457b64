#pragma once
// Where the tests of the source tree find it: the NX_SOURCE_DIR of the
// environment, else the one the build compiled in.

#include <QDir>
#include <QDirIterator>
#include <QString>
#include <QStringList>

inline QString RaizFontes()
{
    const QString ambiente = qEnvironmentVariable("NX_SOURCE_DIR");
    return ambiente.isEmpty() ? QStringLiteral(NX_SOURCE_DIR) : ambiente;
}

inline QString RaizBuild()
{
    return QStringLiteral(NX_BINARY_DIR);
}

// The files under pRaiz whose names match pFiltros, as paths relative to
// pRaiz with '/' separators, sorted.
inline QStringList ArquivosSob(const QString &pRaiz, const QStringList &pFiltros)
{
    QStringList arquivos;
    const QDir raiz(pRaiz);
    QDirIterator it(pRaiz, pFiltros, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        arquivos << raiz.relativeFilePath(it.next());
    arquivos.sort();
    return arquivos;
}
