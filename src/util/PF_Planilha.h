#pragma once
// A table of texts written as an XLSX spreadsheet by the program itself
// (no spreadsheet application is needed): the titles in row 1, then one row
// per line, every cell a text, the columns as wide as their longest text.

#include <QList>
#include <QString>
#include <QStringList>

class TPF_Planilha {
public:
    TPF_Planilha() = delete;

    // Raises TExceptionValidacao naming the file when it cannot be written;
    // a sheet name is cut to Excel's rules (31 characters, none of
    // []:*?/\), "Planilha1" when nothing is left.
    static void Gravar(const QString &pArquivo, const QString &pNomePlanilha, const QStringList &pTitulos,
                       const QList<QStringList> &pLinhas);
    static QString NomePlanilha(QString pNome);
};
