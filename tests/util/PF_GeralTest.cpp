#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "support/QtPrinters.h"
#include "common/Exceptions.h"
#include "util/PF_Geral.h"
#include "util/PF_Validacao.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

struct CasoCampo {
    const char *texto;
    int tamanho;
    bool direita;
    char pad;
    const char *formatar;
    const char *campoFormatado;
};

class FormatarCampo : public ::testing::TestWithParam<CasoCampo> {};

TEST_P(FormatarCampo, CleansUpperCasesAndPads)
{
    const CasoCampo &c = GetParam();
    const QString texto = QString::fromUtf8(c.texto);
    EXPECT_EQ(TPF_Geral::Formatar(texto, c.tamanho, c.direita, QLatin1Char(c.pad)), QString::fromUtf8(c.formatar));
    EXPECT_EQ(TPF_Geral::GetCampoFormatado(texto, c.tamanho, c.direita, QLatin1Char(c.pad)),
              QString::fromUtf8(c.campoFormatado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormatarCampo,
    ::testing::Values(
        // Accents become plain letters; '!' is allowed; '*' pads as a blank.
        CasoCampo{"ação!", 6, true, '*', "ACAO! ", "ACAO! "},
        // Too long, padded right: the first or the last characters.
        CasoCampo{"ABCDEFGH", 4, true, '0', "ABCD", "EFGH"},
        CasoCampo{"ABCDEFGH", 4, false, '0', "EFGH", "EFGH"},
        CasoCampo{"12", 5, false, '0', "00012", "00012"},
        // A letter pad is upper-cased with the rest; characters outside the
        // allowed set become blanks; the text is trimmed first.
        CasoCampo{"  ñandu§x ", 10, true, 'a', "NANDU XAAA", "NANDU XAAA"},
        CasoCampo{"Über{1}", 3, false, ' ', "{1}", "{1}"}));

TEST(PF_Geral, ColoursAreClampedPerChannelAndKeepAlpha)
{
    const TColor cor = 0x00204080; // B 0x20, G 0x40, R 0x80
    // Percentages: 150 % behaves as 100 % (black), -10 % as 0 % (unchanged).
    EXPECT_EQ(TPF_Geral::EscureceCor(cor, 150), TPF_Geral::EscureceCor(cor, 100));
    EXPECT_EQ(TPF_Geral::EscureceCor(cor, 100), 0);
    EXPECT_EQ(TPF_Geral::EscureceCor(cor, -10), cor);
    EXPECT_EQ(TPF_Geral::EscureceCor(cor, 50), 0x00102040);
    // 0 + 255 * 0.5 = 127.5 rounds to the even 128.
    EXPECT_EQ(TPF_Geral::ClareiaCor(0, 50), 0x00808080);
    EXPECT_EQ(TPF_Geral::EscureceAlphaColor(0x80FF0000u, 50), 0x80800000u);
    EXPECT_EQ(TPF_Geral::ClareiaAlphaColor(0x40000000u, 100), 0x40FFFFFFu);
    EXPECT_EQ(TPF_Geral::ColorToAlphaColor(0x00336699), 0xFF996633u);
}

TEST(PF_Geral, ListSearches)
{
    const QString textos[] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b")};
    EXPECT_EQ(TPF_Geral::GetIndexOf(QStringLiteral("b"), textos), 1);
    EXPECT_EQ(TPF_Geral::GetIndexOf(QStringLiteral("B"), textos), -1);
    const int numeros[] = {5, 7};
    EXPECT_EQ(TPF_Geral::GetIndexOf(7, numeros), 1);
    EXPECT_FALSE(TPF_Geral::Contains(6, numeros));
    const TRegistro registros[] = {{3, QStringLiteral("Tres")}, {9, QStringLiteral("Nove")}};
    EXPECT_EQ(TPF_Geral::GetIDOf(QStringLiteral("Nove"), registros), 9);
    EXPECT_EQ(TPF_Geral::GetIDOf(QStringLiteral("nove"), registros), -1);
    EXPECT_EQ(TPF_Geral::GetNomeOf(3, registros), QStringLiteral("Tres"));
    EXPECT_EQ(TPF_Geral::GetNomeOf(9, std::span<const TRegistro>()), QString());
    const TRecordInformacoesVeiculos veiculos[] = {{QStringLiteral("A1"), {}}, {QStringLiteral("B2"), {}}};
    EXPECT_EQ(TPF_Geral::GetIDOf(QStringLiteral("B2"), veiculos), 1);
}

TEST(PF_Geral, SearchTermsAreGroupedAtSeparators)
{
    struct Caso {
        QStringList entrada;
        QList<QStringList> saida;
    };
    const QList<Caso> casos = {
        {{"joao", ";", "maria", "silva"}, {{"joao"}, {"maria", "silva"}}},
        {{";", ";"}, {}},
        {{" ana ", "", "Ou", "bia", "OU"}, {{"ana"}, {"bia"}}},
        {{"x"}, {{"x"}}},
    };
    for (const Caso &c : casos) {
        QList<QStringList> saida{{"resto"}};
        TPF_Geral::SeparaArray(c.entrada, saida, QStringLiteral("OU"), QStringLiteral(";"), QString());
        EXPECT_EQ(saida, c.saida) << c.entrada.join(QLatin1Char('|')).toStdString();
    }
}

TEST(PF_Geral, CodesAndTokens)
{
    EXPECT_EQ(TPF_Geral::GerarEan13(QStringLiteral("590123412345")), QStringLiteral("5901234123457"));
    EXPECT_TRUE(TPF_Validacao::Ean13(TPF_Geral::GerarEan13(QStringLiteral("789100031234"))));
    QSet<QString> tokens;
    for (int i = 0; i < 50; ++i) {
        const QString t = TPF_Geral::GerarToken();
        ASSERT_EQ(t.size(), 5);
        for (QChar c : t)
            EXPECT_TRUE(c.isDigit() || (c >= QLatin1Char('b') && c <= QLatin1Char('y'))) << t.toStdString();
        tokens << t;
    }
    EXPECT_GT(tokens.size(), 45);
    // The low 4 bits are random; the rest follows the clock and the thread.
    EXPECT_NE(TPF_Geral::GetUniqueCardinal() >> 10, 0u);
}

TEST(PF_Geral, TrackingLinksCarryTheCompanyAndOrderKey)
{
    QTemporaryDir pasta;
    nx::Paths::SetBaseFolder(pasta.path());
    const QString ci = QStringLiteral("ABCD5678901234567890WXYZ");
    EXPECT_EQ(TPF_Geral::GerarLinkAcompanhamento(ci, QStringLiteral("42")), QString()) << "no address configured";

    nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8)
        .WriteString(QStringLiteral("SERVICOS"), QStringLiteral("ACOMPANHAMENTO_PEDIDO_URL"),
                     QStringLiteral("https://pedidos.example/"));
    const QString link = TPF_Geral::GerarLinkAcompanhamento(ci, QStringLiteral("42"));
    ASSERT_TRUE(link.startsWith(QStringLiteral("https://pedidos.example/?key="))) << link.toStdString();
    const QByteArray chave = QByteArray::fromBase64(
        QUrl::fromPercentEncoding(link.mid(link.indexOf(QLatin1Char('=')) + 1).toLatin1()).toLatin1());
    EXPECT_EQ(chave, QByteArray("WXYZABCD000000000042"));
    EXPECT_TRUE(TPF_Geral::GerarLinkAcompanhamentoOS(ci, QStringLiteral("42"))
                    .startsWith(QStringLiteral("https://pedidos.example/os/?key=")));
    nx::Paths::SetBaseFolder(QString());
}

TEST(PF_Geral, TaxReformSwitchesFollowTheClockAndTheEnvironment)
{
    QDateTime agora;
    bool homologacao = false;
    TPF_Geral::Relogio() = [&] { return agora; };
    TPF_Geral::AmbienteHomologacao() = [&] { return homologacao; };
    struct Caso {
        QDateTime quando;
        bool homologacao, rtc, rtcNfe, fase2027;
    };
    const auto dt = [](int a, int m, int d, int h = 0, int mi = 0, int s = 0) {
        return QDateTime(QDate(a, m, d), QTime(h, mi, s));
    };
    const Caso casos[] = {
        {dt(2025, 6, 30, 23, 59, 59), true, false, false, false},
        {dt(2025, 7, 1), true, true, true, false},
        {dt(2025, 7, 1), false, false, false, false},
        {dt(2025, 11, 1), false, true, false, false},
        {dt(2026, 1, 1), false, true, true, false},
        {dt(2026, 12, 31, 23, 59, 59), false, true, true, false},
        {dt(2027, 1, 1), false, true, true, true},
    };
    for (const Caso &c : casos) {
        agora = c.quando;
        homologacao = c.homologacao;
        const std::string onde = c.quando.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(TPF_Geral::isEnabledRtc(), c.rtc) << onde;
        EXPECT_EQ(TPF_Geral::isEnabledRtcNfe(), c.rtcNfe) << onde;
        EXPECT_EQ(TPF_Geral::isEnabledRtc_fase2027(), c.fase2027) << onde;
    }
    TPF_Geral::Relogio() = nullptr;
    TPF_Geral::AmbienteHomologacao() = nullptr;
}

TEST(PF_Geral, ProductSwitchesAndFlags)
{
    EXPECT_TRUE(TPF_Geral::SistemaCompativelDashboard2());
    TPF_Geral::setManipulandoCampos(true);
    EXPECT_TRUE(TPF_Geral::ManipulandoCampos());
    TPF_Geral::setManipulandoCampos(false);
    EXPECT_FALSE(TPF_Geral::ManipulandoCampos());
    EXPECT_TRUE(TPF_Geral::IsMainThread());
    qunsetenv("windir");
    EXPECT_FALSE(TPF_Geral::SysWow64FolderExists());
}

TEST(PF_Geral, PictureCopyDropsAlpha)
{
    QImage b(2, 1, QImage::Format_ARGB32);
    b.setPixel(0, 0, qRgba(10, 20, 30, 0));
    b.setPixel(1, 0, qRgba(200, 100, 50, 255));
    const QImage r = TPF_Geral::ConvertFmxBitmapToVclBitmap(b);
    EXPECT_FALSE(r.hasAlphaChannel());
    EXPECT_EQ(r.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(r.pixel(1, 0), qRgb(200, 100, 50));
}

TEST(PF_Geral, ProcessesAreFoundByExecutableName)
{
    const QString eu = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_GT(TPF_Geral::findProcess(eu), 0);
    EXPECT_GE(TPF_Geral::countProcess(eu), 1);
    EXPECT_GE(TPF_Geral::CountProcessForCurrentUser(eu), 1);
    EXPECT_EQ(TPF_Geral::findProcess(QStringLiteral("sem-processo-com-este-nome")), 0);
    EXPECT_EQ(TPF_Geral::countProcess(QStringLiteral("sem-processo-com-este-nome")), 0);
}

TEST(PF_Geral, ExternalProgramsRunToTheirEnd)
{
    QTemporaryDir pasta;
    EXPECT_TRUE(TPF_Geral::ExecutarEsperar(QStringLiteral("touch criado.txt"), 0, pasta.path()));
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("criado.txt"))));
    EXPECT_THROW(TPF_Geral::ExecutarEsperar(QStringLiteral("programa-que-nao-existe"), 0, pasta.path()),
                 TExceptionErroInterno);
}

} // namespace
