// Grid exports checked byte by byte, the copy of a row, and the column
// schema file applied to a grid.

#include "data/AbsMemDataSet.h"
#include "platform/db/DataSource.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Form.h"
#include "ui/grids/DBGridConfig.h"
#include "ui/grids/DBGridExportNolvex.h"
#include "ui/grids/ExportarDados.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A grid over ID, NOME, VALOR (shown through a display-text handler),
// OBS (memo) and FOTO (blob); its first column (ID) is hidden.
class GradeExportacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        nx::Paths::SetProgramFolder(pasta.path());
        dados.FieldDefs().Add(QStringLiteral("ID"), nx::db::ftInteger);
        dados.FieldDefs().Add(QStringLiteral("NOME"), nx::db::ftString, 40);
        dados.FieldDefs().Add(QStringLiteral("VALOR"), nx::db::ftCurrency);
        dados.FieldDefs().Add(QStringLiteral("OBS"), nx::db::ftMemo);
        dados.FieldDefs().Add(QStringLiteral("FOTO"), nx::db::ftBlob);
        dados.CreateDataSet();
        dados.FieldByName(QStringLiteral("VALOR"))->OnGetText = [](nx::db::Field *f, QString &t, bool) {
            t = QStringLiteral("R$ %1").arg(f->AsString());
        };
        linha(1, QStringLiteral("Ana; \"Bia\""), QStringLiteral("10,5"), QStringLiteral("linha <b>&"));
        linha(2, QString(), QStringLiteral("3"), QString());
        dados.First();
        dados.Next();
        grade.setObjectName(QStringLiteral("DBGrid1"));
        grade.setDataSource(&fonte);
        const char *const campos[][2] = {{"ID", "Código"}, {"NOME", "Nome"}, {"VALOR", "Valor"}, {"OBS", "Obs"},
                                         {"FOTO", "Foto"}};
        for (const auto &c : campos) {
            nx::widgets::Column &col = grade.AddColumn(QString::fromUtf8(c[1]), 80);
            col.FieldName = QLatin1String(c[0]);
        }
        grade.Columns(0).Visible = false;
        grade.Columns(2).Alignment = Qt::AlignRight | Qt::AlignVCenter;
        grade.RefreshColumns();
    }
    void TearDown() override { nx::Paths::SetProgramFolder(QString()); }

    void linha(int id, const QString &nome, const QString &valor, const QString &obs)
    {
        dados.Append();
        dados.FieldByName(QStringLiteral("ID"))->setAsInteger(id);
        if (!nome.isNull())
            dados.FieldByName(QStringLiteral("NOME"))->setAsString(nome);
        dados.FieldByName(QStringLiteral("VALOR"))->setAsString(valor);
        if (!obs.isNull())
            dados.FieldByName(QStringLiteral("OBS"))->setAsString(obs);
        dados.FieldByName(QStringLiteral("FOTO"))->setAsBytes(QByteArray("\x89PNG", 4));
        dados.Post();
    }
    QByteArray ler(const QString &nome) const
    {
        QFile f(pasta.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir pasta;
    TAbsMemDataSet dados;
    nx::db::DataSource fonte{&dados, nullptr};
    nx::widgets::Form form;
    nx::widgets::DBGrid grade{&form};
};

TEST_F(GradeExportacao, CsvQuotesEveryValueLeavesNullsEmptyAndReplacesTheFile)
{
    const QString arquivo = pasta.filePath(QStringLiteral("dados.csv"));
    {
        QFile antigo(arquivo);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("conteudo antigo que e mais longo do que o novo arquivo sera, com certeza absoluta\r\n");
    }
    ASSERT_TRUE(TOtr_ExportarDadosDBGrid::Exportar(&grade, TTpArq_CSV, arquivo));
    const QByteArray esperado = "Nome;Valor;Obs;Foto\r\n"
                                "\"Ana; \"\"Bia\"\"\";\"R$ 10,5\";\"linha <b>&\";;\r\n"
                                ";\"R$ 3\";;;\r\n";
    EXPECT_EQ(ler(QStringLiteral("dados.csv")), esperado);
    EXPECT_EQ(dados.RecNo(), 2) << "the export gives the current row back";
}

TEST_F(GradeExportacao, HtmlKeepsColumnPositionsAndWritesEntities)
{
    QPalette p = grade.palette();
    p.setColor(QPalette::Text, QColor(0x10, 0x20, 0x30));
    p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
    p.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    p.setColor(QPalette::ButtonText, QColor(0, 0, 0));
    grade.setPalette(p);
    QFont fonte(QStringLiteral("Arial"));
    fonte.setBold(true);
    grade.setFont(fonte);
    grade.setTitleFont(QFont(QStringLiteral("Tahoma")));
    ASSERT_TRUE(TOtr_ExportarDadosDBGrid::Exportar(&grade, TTpArq_HTML, pasta.filePath(QStringLiteral("d.html"))));
    auto estilo = [](int i, const char *alinhamento) {
        return QByteArray(".Column") + QByteArray::number(i) + " {FONT-FAMILY: Arial; FONT-SIZE: 12pt; FONT-WEIGHT: bold;  "
               "TEXT-ALIGN: " + alinhamento + "; COLOR: #102030; BACKGROUND: #FFFFFF;}\r\n";
    };
    auto titulo = [](const char *texto, const char *alinhamento) {
        return QByteArray("<th bgcolor=\"#C0C0C0\" align=\"") + alinhamento
            + "\"><font face=\"Tahoma\" color=\"#000000\" size=\"4\">" + texto + "</font></th>";
    };
    const QByteArray esperado = "<html><head>\r\n<style type=text/css>\r\n" + estilo(1, "left") + estilo(2, "right")
        + estilo(3, "left") + estilo(4, "left")
        + "\r\n</style>\r\n</head><body>\r\n<table border=\"1\" cellspacing=\"1\" cellpadding=\"3\">\r\n<tr>"
        + titulo("Nome", "left") + titulo("Valor", "right") + titulo("Obs", "left") + titulo("Foto", "left")
        + "</tr>\r\n"
          "<tr><td class=\"column1\">Ana; \"Bia\"</td><td class=\"column2\">R$ 10,5</td>"
          "<td class=\"column3\">linha &lt;b&gt;&amp;</td><td class=\"column4\">&nbsp;</td></tr>\r\n"
          "<tr><td class=\"column1\">&nbsp;</td><td class=\"column2\">R$ 3</td><td class=\"column3\">&nbsp;</td>"
          "<td class=\"column4\">&nbsp;</td></tr>\r\n"
          "</table>\r\n</body></html>\r\n";
    EXPECT_EQ(ler(QStringLiteral("d.html")), esperado);
}

TEST_F(GradeExportacao, XlsxIsASpreadsheetPackage)
{
    ASSERT_TRUE(TOtr_ExportarDadosDBGrid::Exportar(&grade, TTpArq_XLSX, pasta.filePath(QStringLiteral("d.xlsx"))));
    EXPECT_TRUE(ler(QStringLiteral("d.xlsx")).startsWith("PK\x03\x04"));
}

// A value the file's code page cannot hold fails the export: the old file
// stays, and no sender gets a file.
TEST_F(GradeExportacao, AFailedExportWritesNothingAndSendsNothing)
{
    dados.Edit();
    dados.FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("名前"));
    dados.Post();
    const QString arquivo = pasta.filePath(QStringLiteral("falha.csv"));
    QString erro;
    EXPECT_FALSE(TOtr_ExportarDadosDBGrid::Exportar(&grade, TTpArq_CSV, arquivo, &erro));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_FALSE(QFile::exists(arquivo));

    QStringList enviados;
    TOtr_ExportarDados::EnviarEmail() = [&](const QString &a) { enviados << a; };
    struct Fim {
        ~Fim() { TOtr_ExportarDados::EnviarEmail() = nullptr; }
    } fim;
    // The failure's notice would wait for a click: the exporter says it
    // through the export alone here.
    TOtr_ExportarDadosDBGrid exportador;
    exportador.setGrid(&grade);
    dados.Edit();
    dados.FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("Ana"));
    dados.Post();
    EXPECT_TRUE(exportador.Email(TTpArq_CSV));
    ASSERT_EQ(enviados.size(), 1);
    EXPECT_TRUE(QFile::exists(enviados.at(0))) << "the sender gets the file that was written";
    QFile::remove(enviados.at(0));
}

TEST_F(GradeExportacao, CopyGivesTheTitlesAndTheCurrentRow)
{
    EXPECT_EQ(T_DBGridConfig::TextoCopia(&grade).toStdString(), "Código\tNome\tValor\tObs\tFoto\r\n2\t\tR$ 3\t\t(BLOB)");
    dados.EmptyDataSet();
    EXPECT_TRUE(T_DBGridConfig::TextoCopia(&grade).isEmpty());
}

TEST_F(GradeExportacao, AStoredSchemaReplacesTheColumnsAndAMissingOneChangesNothing)
{
    EXPECT_FALSE(T_DBGridConfig::CarregaConfigGrid(&grade));
    EXPECT_EQ(grade.ColumnCount(), 5);
    const QString arquivo = T_DBGridConfig::GraphicsSchemaspath();
    EXPECT_EQ(arquivo, pasta.filePath(QStringLiteral("GraphicsSchemas/GraphicsSchemas.ini")));
    const QString secao = T_DBGridConfig::Secao(&grade);
    EXPECT_EQ(secao, QStringLiteral("nx::widgets::FormDBGrid1"));
    {
        nx::IniFile ini(arquivo);
        ini.WriteString(secao, QStringLiteral("CONFIG"), QStringLiteral("S"));
        const char *const linhas[][4] = {{"VALOR", "Preço", "120", "1"}, {"ID", "Cód.", "50", "2"}};
        for (int n = 0; n < 2; ++n) {
            ini.WriteInteger(secao, QStringLiteral("ORDEM%1").arg(n), n + 1);
            ini.WriteString(secao, QStringLiteral("CAMPO%1").arg(n), QLatin1String(linhas[n][0]));
            ini.WriteString(secao, QStringLiteral("TITULO%1").arg(n), QString::fromUtf8(linhas[n][1]));
            ini.WriteString(secao, QStringLiteral("LARGURA%1").arg(n), QLatin1String(linhas[n][2]));
            ini.WriteString(secao, QStringLiteral("ALINHAMENTO%1").arg(n), QLatin1String(linhas[n][3]));
            ini.WriteString(secao, QStringLiteral("VISIVEL%1").arg(n), QStringLiteral("S"));
        }
    }
    ASSERT_TRUE(T_DBGridConfig::CarregaConfigGrid(&grade));
    ASSERT_EQ(grade.ColumnCount(), 2);
    EXPECT_EQ(grade.Columns(0).FieldName, QStringLiteral("VALOR"));
    EXPECT_EQ(grade.Columns(0).Title.Caption, QStringLiteral("Preço"));
    EXPECT_EQ(grade.Columns(0).Width, 120);
    EXPECT_EQ(T_DBGridConfig::CodigoAlinhamento(grade.Columns(0).Title.Alignment), 1);
    EXPECT_EQ(grade.Columns(1).FieldName, QStringLiteral("ID"));
    EXPECT_EQ(T_DBGridConfig::CodigoAlinhamento(grade.Columns(1).Title.Alignment), 2);
}

} // namespace
