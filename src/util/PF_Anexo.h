#pragma once
// Attachments: loading files into attachment blobs within the system's
// 10 MB limit, the extension of a file name and merging PDF files.

#include <QByteArray>
#include <QString>
#include <QStringList>

class TPF_Anexo {
public:
    TPF_Anexo() = delete;

    static constexpr qint64 TamanhoMaximo = 10 * 1024 * 1024;

    static QString GetExtensao(const QString &pFile);
    // Loads the file into pAnexo (the blob's value) and returns the file name
    // without its folder. A file over the limit is refused after loading,
    // with pAnexo keeping the data.
    static QString NewFile(const QString &pFileName, QByteArray &pAnexo);
    static bool VerificaTamanhoMaximo(const QString &pFileName);

    // Merge with the qpdf tool; false on any error, never a stale destination.
    static bool UnitPDF(const QString &pArquivo1, const QString &pArquivo2, const QString &pFileNameDestino);
    static bool UnitPDFByList(const QStringList &pArquivos, const QString &pFileNameDestino);
};
