#pragma once
// Company logos of the prints, read from PARAMETROS_IMPRESSO (class
// methods). Each read runs on a transaction of its own (on the database of
// pTransaction when given, else on the default connection); any error
// rolls it back and leaves the picture as it was: the readers never raise.
// The daily cache keeps one file per company and day in the temporary
// folder (LogoEmpresaComCacheDiario/Logo_<id>_<yyyy.mm.dd>.jpg) and removes
// files more than seven days old, so a workstation reads each logo at most
// once a day.

#include <QImage>
#include <QString>

class TAbsTransaction;

class TPF_ImagemLogo {
public:
    TPF_ImagemLogo() = delete;

    static void GetLogoEmpresa(int pEmpresa, QImage &pPicture, TAbsTransaction *pTransaction = nullptr);
    static void GetLogoFiscalEmpresa(int pEmpresa, QImage &pPicture, TAbsTransaction *pTransaction = nullptr);
    static void GetLogoEmpresaComCacheDiario(int pEmpresaID, QImage &pPicture, TAbsTransaction *pTransaction = nullptr);
    static QString PastaCacheDiario();
};
