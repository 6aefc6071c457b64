#include "util/PF_Versao.h"

#include "common/Exceptions.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

TEST(PF_Versao, GetVersionJoinsTheFourNumbers)
{
    TVersaoSistema v;
    v.MajorVersion = 2099;
    v.MinorVersion = 12;
    v.Release = 31;
    v.Build = 8752;
    EXPECT_EQ(TPF_Versao::GetVersion(v), QStringLiteral("2099.12.31.8752"));
    EXPECT_EQ(TPF_Versao::GetVersion(TVersaoSistema{}), QStringLiteral("0.0.0.0"));
}

TEST(PF_Versao, RunningProgramReportsItsBuildVersion)
{
    TPF_Versao::INICIALIZAR();
    const TVersaoSistema v = TPF_Versao::GetCurrentVersion();
    EXPECT_TRUE(v.Cached);
    EXPECT_EQ(v.MajorVersion, quint32(NX_VERSION_MAJOR));
    EXPECT_EQ(v.MinorVersion, quint32(NX_VERSION_MINOR));
    EXPECT_EQ(v.Release, quint32(NX_VERSION_RELEASE));
    EXPECT_EQ(v.Build, quint32(NX_VERSION_BUILD));

    const TVersaoExtendido info = TPF_Versao::GetCurrentVersionInformation();
    EXPECT_TRUE(info.Cached);
    EXPECT_EQ(info.InternalName, QStringLiteral("3001"));
    EXPECT_EQ(info.FileVersion, TPF_Versao::GetVersion(v));
    EXPECT_EQ(info.ProductVersion, TPF_Versao::GetVersion(v));
    EXPECT_FALSE(info.ProductName.isEmpty());

    EXPECT_EQ(TPF_Versao::GetCurrentProductCode(), 3001);
    EXPECT_TRUE(TPF_Versao::IsCurrentProductCode(3001));
    EXPECT_FALSE(TPF_Versao::IsCurrentProductCode(201));
    EXPECT_TRUE(TPF_Versao::IsCurrentInternalName(TpMdlSis_Nolvex));
    EXPECT_FALSE(TPF_Versao::IsCurrentInternalName(TpMdlSis_PDV));
    EXPECT_FALSE(TPF_Versao::IsCurrentInternalName(TpMdlSis_Geral));
}

TEST(PF_Versao, RunningProgramPathAnswersFromTheCacheInAnyCase)
{
    const QString path = QCoreApplication::applicationFilePath();
    const QString otherCase = QStringLiteral("  ") + path.toUpper() + QStringLiteral(" ");
    ASSERT_FALSE(QFile::exists(otherCase));

    TPF_Versao::INICIALIZAR();
    // Not cached yet: the name is taken as a file, and there is none.
    EXPECT_THROW(TPF_Versao::GetEXEVersion(otherCase), TExceptionValidacao);
    EXPECT_THROW(TPF_Versao::GetEXEVersionInformation(otherCase), TExceptionValidacao);
    // The program's own path reads its information without the cache.
    EXPECT_FALSE(TPF_Versao::GetEXEVersion(path).Cached);
    EXPECT_EQ(TPF_Versao::GetEXEVersion(path).MinorVersion, quint32(NX_VERSION_MINOR));
    EXPECT_EQ(TPF_Versao::GetEXEVersionInformation(path).InternalName, QStringLiteral("3001"));

    const TVersaoSistema current = TPF_Versao::GetCurrentVersion();
    TPF_Versao::GetCurrentVersionInformation();
    const TVersaoSistema cached = TPF_Versao::GetEXEVersion(otherCase);
    EXPECT_TRUE(cached.Cached);
    EXPECT_EQ(TPF_Versao::GetVersion(cached), TPF_Versao::GetVersion(current));
    EXPECT_EQ(TPF_Versao::GetEXEVersionInformation(otherCase).InternalName, QStringLiteral("3001"));
}

TEST(PF_Versao, OtherFilesHaveNoVersionInformation)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString other = dir.filePath(QStringLiteral("outro"));
    {
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x7F" "ELF");
    }
    const TVersaoSistema v = TPF_Versao::GetEXEVersion(other);
    EXPECT_EQ(TPF_Versao::GetVersion(v), QStringLiteral("0.0.0.0"));
    EXPECT_FALSE(v.Cached);
    EXPECT_TRUE(TPF_Versao::GetEXEVersionInformation(other).InternalName.isEmpty());

    try {
        TPF_Versao::GetEXEVersion(dir.filePath(QStringLiteral("nada")));
        ADD_FAILURE() << "a missing file was accepted";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Arquivo não existe"));
    }
}

TEST(PF_Versao, ApkVersionFromTheAssetToolOutput)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A stand-in asset tool that checks its arguments and prints a badging.
    const QString tool = dir.filePath(QStringLiteral("aapt"));
    {
        QFile f(tool);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n"
                "[ \"$1 $2\" = \"dump badging\" ] || exit 2\n"
                "case \"$3\" in\n"
                "  *com\\ espaco.apk) ;;\n"
                "  *) echo \"package: name='x'\"; exit 0;;\n"
                "esac\n"
                "echo \"package: name='br.app' versionCode='57' versionName='2.1.0' "
                "platformBuildVersionName='13'\"\n"
                "echo \"sdkVersion:'21'\"\n");
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString apk = dir.filePath(QStringLiteral("app com espaco.apk"));
    EXPECT_EQ(TPF_Versao::GetAPKVersionCode(tool, apk), QStringLiteral("57"));
    EXPECT_EQ(TPF_Versao::GetAPKVersionName(tool, apk), QStringLiteral("2.1.0"));

    const QString semVersao = dir.filePath(QStringLiteral("outro.apk"));
    EXPECT_EQ(TPF_Versao::GetAPKVersionCode(tool, semVersao), QString());
    EXPECT_EQ(TPF_Versao::GetAPKVersionName(dir.filePath(QStringLiteral("nao-existe")), apk), QString());
}
