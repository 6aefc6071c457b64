// The on-screen keyboard typing into the focused edit, its word
// suggestions, password fields, the layouts and the Backspace repeat.

#include "platform/settings/Paths.h"
#include "ui/touch/TecladoTouch.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

class TecladoTouchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        QFile icf(pasta.filePath(QStringLiteral("icf.txt")));
        ASSERT_TRUE(icf.open(QIODevice::WriteOnly));
        icf.write("pedra,4\npedreiro,10\npato,2\n");
        icf.close();
        nx::Paths::SetProgramFolder(pasta.path());
        nx::Paths::SetBaseFolder(pasta.path());
        auto *l = new QVBoxLayout(&janela);
        edit = new QLineEdit(&janela);
        outro = new QLineEdit(&janela);
        teclado = new TFrm_TecladoTouch(&janela);
        teclado->setFixedSize(400, 400);
        l->addWidget(edit);
        l->addWidget(outro);
        l->addWidget(teclado);
        janela.show();
        QApplication::setActiveWindow(&janela);
        Focar(edit);
    }
    void TearDown() override
    {
        nx::Paths::SetProgramFolder(QString());
        nx::Paths::SetBaseFolder(QString());
    }
    void Focar(QWidget *w)
    {
        w->setFocus();
        for (int i = 0; i < 50 && !w->hasFocus(); ++i)
            QTest::qWait(10);
        ASSERT_TRUE(w->hasFocus());
    }
    void Tocar(const QString &pTecla)
    {
        TFMXButtonView *b = teclado->Tecla(pTecla);
        ASSERT_NE(b, nullptr) << pTecla.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void Digitar(const QString &pLetras)
    {
        for (const QChar c : pLetras)
            Tocar(c == u' ' ? QStringLiteral("Espaço") : QString(c));
    }
    QStringList Sugestoes() const
    {
        QStringList r;
        if (teclado->SuggestionsBar()->isHidden())
            return r;
        for (TFMXButtonView *b : teclado->SuggestionButtons())
            if (!b->isHidden())
                r << b->Text();
        return r;
    }
    int Contagem(const QString &pPalavra) const
    {
        for (const TPredictionEntry &e : TFrm_TecladoTouch::Predictor()->Entries())
            if (e.Word == pPalavra)
                return e.UserCount;
        return 0;
    }

    QTemporaryDir pasta;
    QWidget janela;
    QLineEdit *edit = nullptr;
    QLineEdit *outro = nullptr;
    TFrm_TecladoTouch *teclado = nullptr;
};

TEST_F(TecladoTouchTest, NumericPadTypesIntoTheFocusedEdit)
{
    EXPECT_EQ(teclado->Mode(), kfmNumeric);
    for (const char *t : {"1", "2", ",", "5"})
        Tocar(QLatin1String(t));
    EXPECT_EQ(edit->text(), QStringLiteral("12,5"));
    Tocar(QStringLiteral("Btn_Backspace"));
    EXPECT_EQ(edit->text(), QStringLiteral("12,"));
    Tocar(QStringLiteral("Btn_Delete"));
    EXPECT_EQ(edit->text(), QString());
    // TAB moves the focus on; the next keys go to the other edit.
    Tocar(QStringLiteral("TAB"));
    EXPECT_TRUE(outro->hasFocus());
    Tocar(QStringLiteral("7"));
    EXPECT_EQ(outro->text(), QStringLiteral("7"));
    // The letters key switches layouts both ways.
    Tocar(QStringLiteral("Btn_Teclado"));
    EXPECT_EQ(teclado->Mode(), kfmLetters);
    Tocar(QStringLiteral("?123"));
    EXPECT_EQ(teclado->Mode(), kfmSymbols);
    Tocar(QStringLiteral("@"));
    Tocar(QStringLiteral("ABC"));
    Tocar(QStringLiteral("Btn_Keypad"));
    EXPECT_EQ(teclado->Mode(), kfmNumeric);
    EXPECT_EQ(outro->text(), QStringLiteral("7@"));
}

TEST_F(TecladoTouchTest, TypedWordsAreLearnedAndSuggestionsReplaceTheWord)
{
    teclado->ShowLettersLayout();
    Digitar(QStringLiteral("NOTA "));
    EXPECT_EQ(edit->text(), QStringLiteral("NOTA "));
    EXPECT_EQ(Contagem(QStringLiteral("nota")), 1);

    Digitar(QStringLiteral("PE"));
    EXPECT_EQ(Sugestoes(), (QStringList{QStringLiteral("pedra"), QStringLiteral("pedreiro")}));
    QTest::mouseClick(teclado->SuggestionButtons()[1], Qt::LeftButton);
    // Two Backspaces, the whole word and a space.
    EXPECT_EQ(edit->text(), QStringLiteral("NOTA pedreiro "));
    EXPECT_EQ(teclado->Text(), QStringLiteral("NOTA pedreiro "));
    EXPECT_EQ(Contagem(QStringLiteral("pedreiro")), 1);
    EXPECT_TRUE(Sugestoes().isEmpty());

    // With OnTextChanged the frame only reports: no key reaches the edit.
    QString avisado;
    teclado->OnTextChanged = [&](QObject *, const QString &t) { avisado = t; };
    Digitar(QStringLiteral("PA"));
    const QString antes = edit->text();
    QTest::mouseClick(teclado->SuggestionButtons()[0], Qt::LeftButton);
    EXPECT_EQ(edit->text(), antes);
    EXPECT_EQ(avisado, QStringLiteral("NOTA pedreiro pato "));
}

TEST_F(TecladoTouchTest, PasswordFieldsNeitherSuggestNorLearn)
{
    outro->setEchoMode(QLineEdit::Password);
    teclado->ShowLettersLayout();
    Focar(outro); // the field gets the focus while the letters are shown
    QTest::qWait(150);
    Digitar(QStringLiteral("PEDRA "));
    EXPECT_EQ(outro->text(), QStringLiteral("PEDRA "));
    EXPECT_TRUE(Sugestoes().isEmpty());
    EXPECT_TRUE(teclado->Text().isEmpty());
    EXPECT_EQ(Contagem(QStringLiteral("pedra")), 0);

    // Back in a plain field, the letters layout switches prediction on again.
    Focar(edit);
    teclado->ShowLettersLayout();
    Digitar(QStringLiteral("PED"));
    EXPECT_FALSE(Sugestoes().isEmpty());
}

TEST_F(TecladoTouchTest, NarrowFramesKeepSideKeysBetween48And72)
{
    for (int largura : {300, 400, 900}) {
        teclado->setFixedSize(largura, 400);
        teclado->ShowLettersLayout();
        const int lado = teclado->Tecla(QStringLiteral("Btn_Keypad"))->width();
        EXPECT_GE(lado, 48) << largura;
        EXPECT_LE(lado, 72) << largura;
        // The Enter key ends 6 from the right edge.
        const QRect enter = teclado->Tecla(QStringLiteral("Enter"))->geometry();
        EXPECT_EQ(enter.x() + enter.width(), largura - 6) << largura;
    }
}

TEST_F(TecladoTouchTest, HoldingBackspaceRepeatsUntilReleased)
{
    edit->setText(QString(40, u'x'));
    TFMXButtonView *b = teclado->Tecla(QStringLiteral("Btn_Backspace"));
    QTest::mousePress(b, Qt::LeftButton);
    EXPECT_EQ(edit->text().size(), 39) << "one character at once";
    QTest::qWait(1000);
    QTest::mouseRelease(b, Qt::LeftButton);
    const qsizetype depois = edit->text().size();
    EXPECT_LT(depois, 37) << "repeated after the first pause";
    QTest::qWait(300);
    EXPECT_EQ(edit->text().size(), depois) << "nothing more after the release";
}

TEST_F(TecladoTouchTest, OpenKeyBoardStartsTheDesktopKeyboardWhenThereIsOne)
{
    const QString marca = pasta.filePath(QStringLiteral("iniciado"));
    QFile script(pasta.filePath(QStringLiteral("onboard")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\n/usr/bin/touch '%1'\n").arg(marca).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", pasta.path().toUtf8());
    teclado->OpenKeyBoard();
    qputenv("PATH", path);
    for (int i = 0; i < 100 && !QFile::exists(marca); ++i)
        QTest::qWait(20);
    EXPECT_TRUE(QFile::exists(marca));

    // Without one nothing happens.
    QFile::remove(marca);
    qputenv("PATH", QByteArray("/nonexistent"));
    teclado->OpenKeyBoard();
    qputenv("PATH", path);
    QTest::qWait(100);
    EXPECT_FALSE(QFile::exists(marca));
}

} // namespace
