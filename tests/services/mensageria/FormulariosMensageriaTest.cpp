#include "common/Exceptions.h"
#include "data/AbsQuery.h"
#include "platform/db/Field.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "services/mensageria/Sel_Email.h"
#include "services/mensageria/fOtr_EditorHtml.h"
#include "services/mensageria/fOtr_NotaFiscalPathEmail.h"
#include "support/DatabaseFixtures.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class EditorHtmlTest : public ::testing::Test {
protected:
    void SetUp() override { nx::Paths::SetBaseFolder(FPasta.path()); }
    void TearDown() override { nx::Paths::SetBaseFolder(QString()); }
    QTemporaryDir FPasta;
};

TEST_F(EditorHtmlTest, TheToolBarFormatsTheSelectionAndTheHtmlGoesInAndOut)
{
    TfOtr_EditorHtml editor;
    EXPECT_TRUE(editor.GetCodigoFonte().isEmpty());
    // The default font is written when the settings have none.
    EXPECT_EQ(nx::IniFile(nx::Paths::SearchIniFile()).ReadString(QStringLiteral("CADASTRO_PRODUTO"), QStringLiteral("FONTE")),
              QStringLiteral("Times New Roman"));
    editor.SetCodigoFonte(QStringLiteral("<p>Olá <b>mundo</b></p>"));
    EXPECT_EQ(editor.GetTextoSemFormatar(), QStringLiteral("Olá mundo"));
    editor.Editor->selectAll();
    editor.findChild<QToolButton *>(QStringLiteral("SpeedButton2"))->click();
    editor.findChild<QToolButton *>(QStringLiteral("SpeedButton3"))->click();
    const QString html = editor.GetCodigoFonte();
    EXPECT_TRUE(html.contains(QStringLiteral("font-style:italic")));
    EXPECT_TRUE(html.contains(QStringLiteral("text-decoration: underline")));
    EXPECT_EQ(editor.FFonte, editor.CmbBx_Fonte->currentText());
    // "Maior" is HTML size 5 (size 4 is not offered).
    const int tamanhos[] = {1, 2, 3, 5, 6, 7};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(TfOtr_EditorHtml::TamanhoHtml(i), tamanhos[i]);
    editor.Editor->selectAll();
    editor.AplicarTamanho(3);
    EXPECT_EQ(editor.Editor->textCursor().charFormat().fontPointSize(), TfOtr_EditorHtml::PontosDoTamanho(5));
    editor.PerguntarLink = [] { return QStringLiteral("https://exemplo.com/?a=1&b=\"2\""); };
    editor.Editor->moveCursor(QTextCursor::End);
    editor.findChild<QToolButton *>(QStringLiteral("SpeedButton5"))->click();
    EXPECT_TRUE(editor.GetCodigoFonte().contains(QStringLiteral("href=\"https://exemplo.com/?a=1&amp;b=&quot;2&quot;\"")));
    // Save and open round trip.
    const QString arquivo = FPasta.filePath(QStringLiteral("corpo.html"));
    ASSERT_TRUE(editor.Salvar(arquivo));
    TfOtr_EditorHtml outro;
    ASSERT_TRUE(outro.Abrir(arquivo));
    EXPECT_EQ(outro.GetTextoSemFormatar(), editor.GetTextoSemFormatar());
}

TEST_F(EditorHtmlTest, AnUninstalledDefaultFontLeavesTheComboWithoutSelection)
{
    nx::IniFile(nx::Paths::SearchIniFile()).WriteString(QStringLiteral("CADASTRO_PRODUTO"), QStringLiteral("FONTE"),
                                                        QStringLiteral("Fonte Que Nao Existe 123"));
    TfOtr_EditorHtml editor;
    EXPECT_EQ(editor.CmbBx_Fonte->currentIndex(), -1);
}

class SelEmailTest : public nx::test::DefaultConnectionTest {};

TEST_F(SelEmailTest, TheListHoldsTheChosenKindsWithAnAddressAndTheSendSkipsNothingMarked)
{
    const struct {
        int Id;
        const char *Nome, *Email, *Flag;
        int Status;
    } cadastros[] = {
        {9801, "Ana", "ana@exemplo.com", "CHK_CLIENTE", 1},
        {9802, "Bia", "bia@exemplo.com", "CHK_FORNECEDOR", 2},
        {9803, "Caio", "", "CHK_CLIENTE", 1},
        {9804, "Duda", "duda@exemplo.com", "CHK_VENDEDOR", 1},
    };
    for (const auto &c : cadastros)
        Executar(QStringLiteral("INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, E_MAIL, STATUS, %1) VALUES (?, ?, ?, ?, "
                                "?, 'S')")
                     .arg(QLatin1String(c.Flag)),
                 {c.Id, QString::fromUtf8(c.Nome), QString::fromUtf8(c.Nome), QString::fromUtf8(c.Email), c.Status});
    Executar(QStringLiteral("INSERT INTO CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO) VALUES (9804, 9804, 3)"));

    TfSel_Email tela;
    const auto nomes = [&tela] {
        QStringList r;
        TDtSetTemp *d = tela.Selecao->DtSet();
        for (d->First(); !d->Eof(); d->Next())
            if (d->FieldByName(QStringLiteral("ID"))->AsInteger() > 9800)
                r << d->FieldByName(QStringLiteral("FANTASIA"))->AsString();
        return r;
    };
    const struct {
        QList<int> Tipos;
        int Status;
        QString Funcao;
        QStringList Esperados;
    } casos[] = {
        {{}, 2, {}, {"Ana", "Bia", "Duda"}},
        {{}, 0, {}, {"Ana", "Duda"}},
        {{0, 3}, 2, {}, {"Ana", "Bia"}},
        {{3}, 1, {}, {"Bia"}},
        {{2}, 2, QStringLiteral("3"), {"Duda"}},
        {{2}, 2, QStringLiteral("4"), {}},
    };
    for (const auto &c : casos) {
        for (int i = 0; i < tela.CkGrp_Pesquisa.size(); ++i)
            tela.CkGrp_Pesquisa[i]->setChecked(c.Tipos.contains(i));
        tela.CmbBox_Status->setCurrentIndex(c.Status);
        tela.BtnEd_Funcao->setText(c.Funcao);
        tela.Pesquisar();
        EXPECT_EQ(nomes(), c.Esperados) << c.Status;
        // The same controls give the same list again.
        tela.Pesquisar();
        EXPECT_EQ(nomes(), c.Esperados) << c.Status;
    }
    // Unchecking employees and sellers empties the function.
    tela.CkGrp_Pesquisa[2]->setChecked(false);
    EXPECT_TRUE(tela.BtnEd_Funcao->text().isEmpty());
    EXPECT_FALSE(tela.BtnEd_Funcao->isEnabled());

    tela.CmbBox_Status->setCurrentIndex(2);
    tela.Pesquisar();
    EXPECT_THROW(tela.Enviar(), TExceptionValidacao); // no account
    tela.BtnEd_EMailDe->setText(QStringLiteral("1"));
    EXPECT_THROW(tela.Enviar(), TExceptionValidacao); // nothing marked
    QStringList enviados;
    tela.Selecao->EnviarMensagem = [&enviados](const TEMailConfig &pConta, const TMensagem &m) {
        EXPECT_EQ(pConta.Formato, EmailFor_HTML);
        if (m.Destinatario.first() == QStringLiteral("bia@exemplo.com"))
            throw TExceptionValidacao(QStringLiteral("recusado"));
        enviados << m.Destinatario.first();
    };
    tela.Selecao->MarcaDesmarcaTodos(true);
    TEMailConfig conta;
    const QStringList falhas = tela.Selecao->Enviar(conta, QStringLiteral("Oi"), QStringLiteral("<p>x</p>"), {});
    EXPECT_EQ(falhas, QStringList{"bia@exemplo.com"});
    EXPECT_TRUE(enviados.contains(QStringLiteral("ana@exemplo.com")));
    EXPECT_TRUE(enviados.contains(QStringLiteral("duda@exemplo.com")));
    Executar(QStringLiteral("DELETE FROM CADASTRO_FUNCIONARIO WHERE ID = 9804"));
    Executar(QStringLiteral("DELETE FROM CADASTRO WHERE ID BETWEEN 9801 AND 9804"));
}

TEST(PreXmlTest, TheFolderGetsItsSeparatorAndAMissingFolderOrAddressIsErased)
{
    QTemporaryDir pasta;
    TfOtr_NotaFiscalPathEmail d;
    d.BtnEd_Path->setText(pasta.path());
    d.SairDiretorio();
    EXPECT_EQ(d.BtnEd_Path->text(), pasta.path() + QLatin1Char('/'));
    d.Ed_Email->setText(QStringLiteral("invalido@"));
    d.SairEmail();
    EXPECT_TRUE(d.Ed_Email->text().isEmpty());
    QString pergunta;
    TfOtr_NotaFiscalPathEmail::Perguntar() = [&pergunta](const QString &p) {
        pergunta = p;
        return false;
    };
    EXPECT_FALSE(d.Confirmar());
    EXPECT_TRUE(pergunta.contains(QStringLiteral("O xml sera apenas salvo em: ") + pasta.path()));
    d.BtnEd_Path->setText(pasta.filePath(QStringLiteral("nao-existe")));
    try {
        d.Confirmar();
        ADD_FAILURE() << "confirmed";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Informe o local aonde sera salvo o xml!"));
    }

    // The class function returns what was left in the dialog, or nothing.
    QString dir = QStringLiteral("antes"), email = QStringLiteral("cliente@exemplo.com");
    TfOtr_NotaFiscalPathEmail::Executar() = [&pasta](TfOtr_NotaFiscalPathEmail &dlg) {
        EXPECT_EQ(dlg.Ed_Email->text(), QStringLiteral("cliente@exemplo.com"));
        dlg.BtnEd_Path->setText(pasta.path());
        return dlg.Confirmar() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    EXPECT_TRUE(TfOtr_NotaFiscalPathEmail::GetDiretorioEmail(dir, email));
    EXPECT_EQ(dir, pasta.path() + QLatin1Char('/'));
    TfOtr_NotaFiscalPathEmail::Executar() = [](TfOtr_NotaFiscalPathEmail &) { return int(QDialog::Rejected); };
    QString dir2 = QStringLiteral("antes");
    EXPECT_FALSE(TfOtr_NotaFiscalPathEmail::GetDiretorioEmail(dir2, email));
    EXPECT_EQ(dir2, QStringLiteral("antes"));
    TfOtr_NotaFiscalPathEmail::Executar() = [](TfOtr_NotaFiscalPathEmail &dlg) { return dlg.ShowModal(); };
}

} // namespace
