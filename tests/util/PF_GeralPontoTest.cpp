#include "util/PF_GeralPonto.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {
std::string s(const QString &q) { return q.toStdString(); }
}

TEST(PF_GeralPonto, ZoneOfTheRecord)
{
    EXPECT_EQ(TPF_GeralPonto::GetFusoHorarioRegistro(TFsHrPt_Brasilia, THrVerao_Sim), -2);
    EXPECT_EQ(TPF_GeralPonto::GetFusoHorarioRegistro(TFsHrPt_Brasilia, THrVerao_Nao), -3);
    EXPECT_EQ(TPF_GeralPonto::GetFusoHorarioRegistro(TFsHrPt_FernandoNoronha, THrVerao_Sim), -2);
    EXPECT_EQ(TPF_GeralPonto::GetFusoHorarioRegistro(TFsHrPt_Amazonas, THrVerao_Sim), -4);
    EXPECT_EQ(TPF_GeralPonto::GetFusoHorarioRegistro(TFsHrPt_Acre, THrVerao_Sim), -5);
    EXPECT_EQ(TPF_GeralPonto::GetFusoHorarioRegistro(TFsHrPt_Automatico, THrVerao_Sim),
              TPF_GeralPonto::GetFusoHorarioPC());
}

TEST(PF_GeralPonto, MachineZoneInWholeHours)
{
    struct Caso { const char *zona; int horas; const char *formatado; };
    const Caso casos[] = {
        {"America/Sao_Paulo", -3, "-0300"},
        {"America/Rio_Branco", -5, "-0500"},
        {"UTC", 0, "+0000"},
        {"Asia/Kolkata", 5, "+0530"},        // half hours are cut from the whole hours
        {"America/St_Johns", -3, "-0330"},   // winter: -3:30
        {"Asia/Kathmandu", 5, "+0545"},
    };
    for (const Caso &c : casos) {
        const QTimeZone zona(QByteArray(c.zona));
        ASSERT_TRUE(zona.isValid()) << c.zona;
        const QDateTime momento(QDate(2024, 1, 15), QTime(12, 0), zona);
        EXPECT_EQ(TPF_GeralPonto::GetFusoHorarioPC(momento), c.horas) << c.zona;
        EXPECT_EQ(s(TPF_GeralPonto::GetFusoHorarioFormatado(momento)), c.formatado) << c.zona;
    }
    // Daylight time in force counts.
    const QDateTime verao(QDate(2024, 7, 1), QTime(12, 0), QTimeZone("Europe/Lisbon"));
    EXPECT_EQ(TPF_GeralPonto::GetFusoHorarioPC(verao), 1);
    EXPECT_EQ(s(TPF_GeralPonto::GetFusoHorarioFormatado(verao)), "+0100");
}

TEST(PF_GeralPonto, ConversionBetweenZones)
{
    const QDateTime dez(QDate(2024, 3, 10), QTime(10, 0));
    EXPECT_EQ(TPF_GeralPonto::GetDataHoraConvertida(dez, -3, -4), QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
    const QDateTime meiaNoite(QDate(2024, 3, 1), QTime(0, 30));
    EXPECT_EQ(TPF_GeralPonto::GetDataHoraConvertida(meiaNoite, -3, -4), QDateTime(QDate(2024, 2, 29), QTime(23, 30)));
    EXPECT_EQ(TPF_GeralPonto::GetDataHoraConvertida(meiaNoite, -5, -2), QDateTime(QDate(2024, 3, 1), QTime(3, 30)));
}

TEST(PF_GeralPonto, ZoneOfTheDatabaseFormatted)
{
    EXPECT_EQ(s(TPF_GeralPonto::GetFusoHorarioDBFormatado(0)), "+0000");
    EXPECT_EQ(s(TPF_GeralPonto::GetFusoHorarioDBFormatado(-5)), "-0500");
    EXPECT_EQ(s(TPF_GeralPonto::GetFusoHorarioDBFormatado(-3)), "-0300");
    EXPECT_EQ(s(TPF_GeralPonto::GetFusoHorarioDBFormatado(10)), "+1000");
}

TEST(PF_GeralPonto, HashCodeOfAPunch)
{
    // SHA-256 of the fields side by side, computed independently.
    EXPECT_EQ(s(TPF_GeralPonto::GetCodigoHash(QStringLiteral("000000001"), QVariant(QStringLiteral("12345678909")),
                                              QStringLiteral("2024-01-15"), QStringLiteral("08:00"), -3,
                                              QStringLiteral("2024-01-15"), QStringLiteral("08:00:05"), -3,
                                              QStringLiteral("REP123"))),
              "de2a5b89c9fd1a4a2345b0c2df4d5f511d25f58bbb212fd8fb4a92b08fc90f76");
    EXPECT_EQ(s(TPF_GeralPonto::GetCodigoHash(QStringLiteral("000000001"), QVariant(qlonglong(12345678909)),
                                              QStringLiteral("2024-01-15"), QStringLiteral("08:00"), -3,
                                              QStringLiteral("2024-01-15"), QStringLiteral("08:00:05"), -3,
                                              QStringLiteral("REP123"))),
              "de2a5b89c9fd1a4a2345b0c2df4d5f511d25f58bbb212fd8fb4a92b08fc90f76");
    // A null CPF adds nothing.
    const QString semCpf = QStringLiteral("b0b1408ac83859bbbe28ddd0a97168faa96ee069794bfa720da37e0c973bf917");
    for (const QVariant &nulo : {QVariant(), QVariant(QMetaType::fromType<QString>())})
        EXPECT_EQ(TPF_GeralPonto::GetCodigoHash(QStringLiteral("000000001"), nulo, QStringLiteral("2024-01-15"),
                                                QStringLiteral("08:00"), -3, QStringLiteral("2024-01-15"),
                                                QStringLiteral("08:00:05"), -3, QStringLiteral("REP123")),
                  semCpf);
}

TEST(PF_GeralPonto, CRC16Kermit)
{
    EXPECT_EQ(s(TPF_GeralPonto::GetCRC16Registro(QStringLiteral("123456789"))), "2189");
    EXPECT_EQ(s(TPF_GeralPonto::GetCRC16Registro(QString())), "0000");
    EXPECT_EQ(s(TPF_GeralPonto::GetCRC16Registro(QStringLiteral("A"))), "538D");
}

TEST(PF_GeralPonto, PunchFile)
{
    QJsonArray batidas;
    batidas.append(QJsonObject{{QStringLiteral("nsr"), 1}, {QStringLiteral("nome"), QStringLiteral("João")}});
    const QString nome = TPF_GeralPonto::GetArquivoBatida(batidas);
    const QFileInfo info(nome);
    EXPECT_TRUE(info.isAbsolute());
    EXPECT_TRUE(info.fileName().startsWith(QStringLiteral("batidas_{")));
    EXPECT_TRUE(info.fileName().endsWith(QStringLiteral("}.repn")));
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The JSON as 8-bit text (WIN1252), Base64 without line breaks.
    EXPECT_EQ(f.readAll(), QByteArray("W3sibm9tZSI6Ikpv428iLCJuc3IiOjF9XQ=="));
    f.close();
    QFile::remove(nome);
    const QString outro = TPF_GeralPonto::GetArquivoBatida(batidas);
    EXPECT_NE(outro, nome);
    QFile::remove(outro);
}
