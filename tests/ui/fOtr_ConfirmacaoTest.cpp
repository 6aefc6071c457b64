// The deletion confirmation with two options.

#include "DialogosTeste.h"

#include "ui/dialogs/fOtr_Confirmacao.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

class ConfirmacaoTest : public teste::Sessao {};

TEST_F(ConfirmacaoTest, OpensClearedAndAnswersOneOrTwo)
{
    struct Caso {
        const char *nome;
        std::function<void(TfOtr_Confirmacao *)> acao;
        int resultado;
        bool pedido;
    };
    const QList<Caso> casos = {
        {"Sim with an option",
         [](auto *d) {
             d->chk_Pedido->setChecked(true);
             d->Btn_Confirmar->click();
         },
         1, true},
        {"Não", [](auto *d) { d->Btn_Cancel->click(); }, 2, false},
        {"F10 confirms", [](auto *d) { QTest::keyClick(d, Qt::Key_F10); }, 1, false},
    };
    TfOtr_Confirmacao d;
    d.Lbl_Mensagem->setText(QStringLiteral("Deseja realmente excluir a nota fiscal selecionada?"));
    for (const Caso &c : casos) {
        // Whatever the caller or a previous run left checked is cleared.
        d.chk_Pedido->setChecked(true);
        d.chk_Conta->setChecked(true);
        bool limpasAoAbrir = false;
        teste::NoProximoModal([&](QWidget *) {
            limpasAoAbrir = !d.chk_Pedido->isChecked() && !d.chk_Conta->isChecked();
            c.acao(&d);
        });
        EXPECT_EQ(d.exec(), c.resultado) << c.nome;
        EXPECT_TRUE(limpasAoAbrir) << c.nome;
        EXPECT_EQ(d.chk_Pedido->isChecked(), c.pedido) << c.nome;
    }
}

} // namespace
