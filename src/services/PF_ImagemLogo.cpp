#include "services/PF_ImagemLogo.h"

#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "util/PF_Imagem.h"
#include "util/PF_Sistema.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

// The blob column of the company's row through the blob cache; the picture
// is replaced only when the read succeeded.
void lerLogo(const char *pSql, int pEmpresa, QImage &pPicture, TAbsTransaction *pTransaction)
{
    try {
        TAbsDataBase *banco = pTransaction && pTransaction->AbsDataBase() ? pTransaction->AbsDataBase()
                                                                          : TBaseDadosPadrao::BD();
        std::unique_ptr<TAbsTransaction> tr(banco->GetNewAbsTransaction());
        TAbsTransactionGuard nivel(*tr);
        std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
        q->SQL().setText(QLatin1String(pSql));
        q->ParamByName(QStringLiteral("FK_EMPRESA")).AsInteger = pEmpresa;
        q->Open();
        QImage imagem;
        if (!q->Eof())
            TPF_Imagem::ImageLoadFromDB(q->Fields(0).IsNull() ? QByteArray() : q->Fields(0).AsBytes(), imagem);
        q->Close();
        nivel.Commit();
        pPicture = imagem;
    } catch (const std::exception &) {
        // The print goes without a logo.
    }
}

} // namespace

void TPF_ImagemLogo::GetLogoEmpresa(int pEmpresa, QImage &pPicture, TAbsTransaction *pTransaction)
{
    lerLogo("select first 1 LOGO from PARAMETROS_IMPRESSO where FK_EMPRESA = :FK_EMPRESA", pEmpresa, pPicture,
            pTransaction);
}

void TPF_ImagemLogo::GetLogoFiscalEmpresa(int pEmpresa, QImage &pPicture, TAbsTransaction *pTransaction)
{
    lerLogo("select first 1 NFE_LOGO_EMPRESA from PARAMETROS_IMPRESSO where FK_EMPRESA = :FK_EMPRESA", pEmpresa,
            pPicture, pTransaction);
}

QString TPF_ImagemLogo::PastaCacheDiario()
{
    return TPF_Sistema::GetTempDir() + QStringLiteral("LogoEmpresaComCacheDiario/");
}

void TPF_ImagemLogo::GetLogoEmpresaComCacheDiario(int pEmpresaID, QImage &pPicture, TAbsTransaction *pTransaction)
{
    const QString pasta = PastaCacheDiario();
    const QDateTime agora = QDateTime::currentDateTime();
    for (const QFileInfo &f : QDir(pasta).entryInfoList({QStringLiteral("*.jpg")}, QDir::Files))
        if (f.lastModified().daysTo(agora) > 7)
            QFile::remove(f.absoluteFilePath());
    QDir().mkpath(pasta);
    const QString hoje = pasta + QStringLiteral("Logo_%1_%2.jpg")
                                     .arg(pEmpresaID)
                                     .arg(QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")));
    if (QFileInfo::exists(hoje)) {
        QImage imagem(hoje);
        if (!imagem.isNull()) {
            pPicture = imagem;
            return;
        }
    }
    QImage logo;
    GetLogoEmpresa(pEmpresaID, logo, pTransaction);
    if (logo.isNull())
        return;
    pPicture = logo;
    try {
        TPF_Imagem::JPEGSave(hoje, logo);
    } catch (const std::exception &) {
        // Read again tomorrow.
    }
}
