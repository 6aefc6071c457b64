// The input query: numeric and upper-case input, lengths, buttons and keys.

#include "DialogosTeste.h"

#include "ui/dialogs/InputQueryFMX.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

class InputQueryTest : public teste::Sessao {
protected:
    // Runs the query with pAcao on its form; returns the result and the value.
    std::pair<bool, QString> Executar(const QString &pValor, bool pUpper, bool pNumeric,
                                      std::function<void(TfOtr_InputQueryFMX *)> pAcao, int pMax = 0,
                                      const QString &pOK = QString(), const QString &pCancel = QString())
    {
        teste::NoProximoModal([pAcao](QWidget *w) {
            auto *f = qobject_cast<TfOtr_InputQueryFMX *>(w);
            ASSERT_NE(f, nullptr);
            pAcao(f);
        });
        QString valor = pValor;
        const bool ok = T_InputQueryFMX::Execute(QStringLiteral("Quantidade"), QStringLiteral("Informe"), valor,
                                                 pUpper, pNumeric, pOK, pCancel, pMax);
        return {ok, valor};
    }
};

TEST_F(InputQueryTest, NumericQueryKeepsDigitsAndTheCaret)
{
    auto [ok, valor] = Executar(QString(), false, true, [](TfOtr_InputQueryFMX *f) {
        QTest::keyClicks(f->Ed_Valor, QStringLiteral("12a3"));
        QTest::keyClick(f->Ed_Valor, Qt::Key_Return);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(valor, QStringLiteral("123"));

    int caret = -1;
    std::tie(ok, valor) = Executar(QString(), false, true, [&](TfOtr_InputQueryFMX *f) {
        QApplication::clipboard()->setText(QStringLiteral("1.234,50"));
        f->Ed_Valor->paste();
        caret = f->Ed_Valor->cursorPosition();
        f->Btn_Confirmar->click();
    });
    EXPECT_EQ(valor, QStringLiteral("123450"));
    EXPECT_EQ(caret, 6);

    std::tie(ok, valor) = Executar(QStringLiteral("R$ 1.0"), false, true, [&](TfOtr_InputQueryFMX *f) {
        EXPECT_EQ(f->Ed_Valor->text(), QStringLiteral("10")) << "the initial value is normalised too";
        f->Ed_Valor->setCursorPosition(1);
        f->Ed_Valor->insert(QStringLiteral("x5"));
        caret = f->Ed_Valor->cursorPosition();
        f->Btn_Confirmar->click();
    });
    EXPECT_EQ(valor, QStringLiteral("150"));
    EXPECT_EQ(caret, 2) << "the caret stays after the digits typed before it";
}

TEST_F(InputQueryTest, UpperCaseQueryCapitalisesAccentedLetters)
{
    auto [ok, valor] = Executar(QString(), true, false, [](TfOtr_InputQueryFMX *f) {
        QTest::keyClicks(f->Ed_Valor, QStringLiteral("pe "));
        f->Ed_Valor->insert(QStringLiteral("ação é"));
        QTest::keyClick(f, Qt::Key_F10);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(valor, QStringLiteral("PE AÇÃO É"));
}

TEST_F(InputQueryTest, LengthsButtonsAndCancel)
{
    int maximo = 0;
    QString ok, cancelar, titulo;
    auto [confirmado, valor] = Executar(
        QStringLiteral("antes"), false, false,
        [&](TfOtr_InputQueryFMX *f) {
            maximo = f->Ed_Valor->maxLength();
            ok = f->Btn_Confirmar->text();
            cancelar = f->Btn_Cancelar->text();
            titulo = f->TxtVw_Titulo->text();
            EXPECT_EQ(f->Ed_Valor->selectedText(), QStringLiteral("antes")) << "the text starts selected";
            QTest::keyClicks(f->Ed_Valor, QStringLiteral("depois"));
            QTest::keyClick(f, Qt::Key_Escape);
        },
        0, QStringLiteral("  "), QString());
    EXPECT_FALSE(confirmado);
    EXPECT_EQ(valor, QStringLiteral("antes")) << "a cancel keeps the value";
    EXPECT_EQ(maximo, 255);
    EXPECT_EQ(ok, QStringLiteral("Gravar"));
    EXPECT_EQ(cancelar, QStringLiteral("Cancelar"));
    EXPECT_EQ(titulo, QStringLiteral("Quantidade"));

    std::tie(confirmado, valor) = Executar(
        QString(), false, false,
        [&](TfOtr_InputQueryFMX *f) {
            maximo = f->Ed_Valor->maxLength();
            ok = f->Btn_Confirmar->text();
            QTest::keyClicks(f->Ed_Valor, QStringLiteral("abcdef"));
            f->Btn_Confirmar->click();
        },
        4, QStringLiteral("Salvar"));
    EXPECT_TRUE(confirmado);
    EXPECT_EQ(valor, QStringLiteral("abcd"));
    EXPECT_EQ(maximo, 4);
    EXPECT_EQ(ok, QStringLiteral("Salvar"));
}

} // namespace
