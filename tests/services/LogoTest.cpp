#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "data/AbsTransaction.h"
#include "platform/report/ImageItem.h"
#include "services/PF_ImagemDBNolvex.h"
#include "services/PF_ImagemLogo.h"
#include "support/QtPrinters.h"
#include "support/DatabaseFixtures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

QByteArray imagem(int w, int h, const char *pFormato, QColor c = Qt::darkGreen)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(c);
    QByteArray r;
    QBuffer b(&r);
    b.open(QIODevice::WriteOnly);
    i.save(&b, pFormato);
    return r;
}

class Logos : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        nx::test::DefaultConnectionTest::SetUp();
        Executar(QStringLiteral("delete from PARAMETROS_IMPRESSO where FK_EMPRESA in (71, 72)"));
        Executar(QStringLiteral("insert into PARAMETROS_IMPRESSO (FK_EMPRESA, LOGO, NFE_LOGO_EMPRESA) values (?, ?, ?)"),
                 {71, imagem(60, 30, "PNG"), imagem(20, 10, "JPEG")});
        QDir(TPF_ImagemLogo::PastaCacheDiario()).removeRecursively();
        FCfg = GSysCfg()->Geral()->CfgDefault();
        FCfg->EmpresaId = 71;
    }
    void TearDown() override
    {
        FCfg->LogotipoImprimir = false;
        QDir(TPF_ImagemLogo::PastaCacheDiario()).removeRecursively();
        nx::test::DefaultConnectionTest::TearDown();
    }
    TSysCfgGeralDefault *FCfg = nullptr;
};

TEST_F(Logos, CompanyLogosComeFromThePrintParameters)
{
    QImage logo;
    TPF_ImagemLogo::GetLogoEmpresa(71, logo);
    EXPECT_EQ(logo.size(), QSize(60, 30));
    TPF_ImagemLogo::GetLogoFiscalEmpresa(71, logo);
    EXPECT_EQ(logo.size(), QSize(20, 10));
    TPF_ImagemLogo::GetLogoEmpresa(72, logo);
    EXPECT_TRUE(logo.isNull()) << "a company without parameters has no logo";

    // On a caller's transaction: its database, its level untouched.
    std::unique_ptr<TAbsTransaction> tr(Banco()->GetNewAbsTransaction());
    TPF_ImagemLogo::GetLogoEmpresa(71, logo, tr.get());
    EXPECT_EQ(logo.size(), QSize(60, 30));
    EXPECT_FALSE(tr->InTransaction());
}

TEST_F(Logos, TheDailyCacheReadsTheDatabaseOncePerDay)
{
    QImage logo;
    TPF_ImagemLogo::GetLogoEmpresaComCacheDiario(71, logo);
    ASSERT_EQ(logo.size(), QSize(60, 30));
    const QString hoje = TPF_ImagemLogo::PastaCacheDiario()
                       + QStringLiteral("Logo_71_%1.jpg").arg(QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")));
    EXPECT_TRUE(QFileInfo::exists(hoje));

    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set LOGO = null where FK_EMPRESA = 71"));
    QImage deNovo;
    TPF_ImagemLogo::GetLogoEmpresaComCacheDiario(71, deNovo);
    EXPECT_EQ(deNovo.size(), QSize(60, 30)) << "today's file answers";

    // Files of more than seven days go; a week-old one stays.
    const auto antigo = [](const QString &pNome, int pDias) {
        const QString arquivo = TPF_ImagemLogo::PastaCacheDiario() + pNome;
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.flush();
        EXPECT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-pDias), QFileDevice::FileModificationTime));
        return arquivo;
    };
    const QString oitoDias = antigo(QStringLiteral("Logo_71_velho.jpg"), 8);
    const QString seteDias = antigo(QStringLiteral("Logo_71_semana.jpg"), 7);
    TPF_ImagemLogo::GetLogoEmpresaComCacheDiario(71, deNovo);
    EXPECT_FALSE(QFileInfo::exists(oitoDias));
    EXPECT_TRUE(QFileInfo::exists(seteDias));
}

TEST_F(Logos, ReportImagesFollowThePrintLogoSetting)
{
    nx::report::ImageItem logo(QRectF(0, 0, 40, 20)), banner(QRectF(0, 0, 180, 20));
    Executar(QStringLiteral("update PARAMETROS set LOGO_BANNER = ?"), {imagem(80, 10, "JPEG")});
    FCfg->LogotipoImprimir = false;
    TPF_ImagemDBNolvex::ImgParametrosToTppImage(logo, nullptr);
    TPF_ImagemDBNolvex::ImgParametrosToTppImageBanner(banner, nullptr);
    EXPECT_TRUE(logo.image().isNull());
    EXPECT_TRUE(banner.image().isNull());

    FCfg->LogotipoImprimir = true;
    TPF_ImagemDBNolvex::ImgParametrosToTppImage(logo, nullptr);
    EXPECT_EQ(logo.image().size(), QSize(60, 30));
    std::unique_ptr<TAbsTransaction> tr(Banco()->GetNewAbsTransaction());
    TPF_ImagemDBNolvex::ImgParametrosToTppImageBanner(banner, tr.get());
    EXPECT_EQ(banner.image().size(), QSize(80, 10));
    EXPECT_FALSE(tr->InTransaction()) << "the caller's transaction took and committed one level";

    nx::report::ImageItem semBanner(QRectF(0, 0, 180, 20));
    Executar(QStringLiteral("update PARAMETROS set LOGO_BANNER = null"));
    EXPECT_NO_THROW(TPF_ImagemDBNolvex::ImgParametrosToTppImageBanner(semBanner, nullptr));
    EXPECT_TRUE(semBanner.image().isNull());

    Executar(QStringLiteral("update PARAMETROS set LOGO_BANNER = ?"), {imagem(8, 8, "PNG")});
    EXPECT_THROW(TPF_ImagemDBNolvex::ImgParametrosToTppImageBanner(semBanner, tr.get()), TExceptionValidacao)
        << "data that are no JPEG reach the report";
    EXPECT_FALSE(tr->InTransaction()) << "rolled back";
    Executar(QStringLiteral("update PARAMETROS set LOGO_BANNER = null"));
}

} // namespace
