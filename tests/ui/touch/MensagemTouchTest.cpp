// The touch message dialogs: which one the message service opens in each
// family, their 6/7 answers, their sizing rules and the error texts.

#include "ui/DialogosTeste.h"

#include "common/Exceptions.h"
#include "platform/rtl/ConvertError.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "ui/PF_MensagemTouch.h"
#include "ui/dialogs/Dashboard2Dialogos.h"
#include "ui/touch/FMXViews.h"
#include "ui/touch/MensagemTouchDialogos.h"

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

class MensagemTouchTest : public teste::Sessao {};

TEST_F(MensagemTouchTest, TheServicePicksTheTouchDialogOfEachFamily)
{
    struct Caso {
        const char *nome;
        TSysTheme tema;
        bool touch, touchNew;
        const char *confirmacao; // class of the yes/no dialog
        const char *aviso;       // class of the notice
    };
    const Caso casos[] = {
        {"touch classico", TSysTheme_Padrao, true, false, "Tf_MessageBoxTouch", "Tf_ExceptionFormTouch"},
        {"touch novo", TSysTheme_Padrao, true, true, "Tf_MessageBoxFMX", "Tf_ExceptionDashboard2FMX"},
        {"so o touch novo", TSysTheme_Padrao, false, true, "QMessageBox", "Tf_ExceptionDashboard2FMX"},
        {"Dashboard2 e touch", TSysTheme_Dashboard2, true, false, "Tf_MessageBoxTouch", "Tf_ExceptionDashboard2"},
    };
    for (const Caso &c : casos) {
        Familia(c.tema, c.touch, c.touchNew);
        QString classe;
        teste::NoProximoModal([&](QWidget *w) {
            classe = QString::fromLatin1(w->metaObject()->className());
            QTest::keyClick(w, Qt::Key_Escape);
        });
        EXPECT_FALSE(TPF_Mensagem::Confirmacao(QStringLiteral("Continuar?"), true)) << c.nome;
        EXPECT_EQ(classe, QLatin1String(c.confirmacao)) << c.nome;

        QString classeAviso, titulo;
        teste::NoProximoModal([&](QWidget *w) {
            classeAviso = QString::fromLatin1(w->metaObject()->className());
            auto *d2 = qobject_cast<Tf_ExceptionDashboard2 *>(w);
            titulo = d2 ? d2->L.Lbl_Titulo->text() : w->windowTitle();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        TPF_Mensagem::Aviso(QStringLiteral("Salvo."), static_cast<QObject *>(nullptr));
        EXPECT_EQ(classeAviso, QLatin1String(c.aviso)) << c.nome;
        EXPECT_EQ(titulo, QStringLiteral("Aviso")) << c.nome;
    }
}

TEST_F(MensagemTouchTest, YesNoBoxesAnswerSixOrSeven)
{
    // Classic-form touch box: its two buttons.
    Familia(TSysTheme_Padrao, true, false);
    for (const auto &[botao, esperado] : {std::pair{"Btn_Sim", 6}, std::pair{"Btn_Nao", 7}}) {
        teste::NoProximoModal([botao](QWidget *w) { w->findChild<QPushButton *>(QLatin1String(botao))->click(); });
        EXPECT_EQ(TPF_Mensagem::MessageBox(QStringLiteral("Imprimir?"), QStringLiteral("Nolvex"), 0), esperado);
    }
    teste::NoProximoModal([](QWidget *w) { w->findChild<QPushButton *>(QStringLiteral("Btn_Sim"))->click(); });
    EXPECT_TRUE(TPF_MensagemTouch::Confirmacao(CnfrmcMsgExcluir, {QStringLiteral("o item")}));

    // Full-screen box: Sim, Enter, Não, Esc.
    Familia(TSysTheme_Padrao, true, true);
    struct Caso {
        std::function<void(Tf_MessageBoxFMX *)> acao;
        int esperado;
    };
    const Caso casos[] = {
        {[](Tf_MessageBoxFMX *d) { d->Btn_Sim->Click(); }, 6},
        {[](Tf_MessageBoxFMX *d) { QTest::keyClick(d, Qt::Key_Return); }, 6},
        {[](Tf_MessageBoxFMX *d) { d->Btn_Nao->Click(); }, 7},
        {[](Tf_MessageBoxFMX *d) { QTest::keyClick(d, Qt::Key_Escape); }, 7},
        // The second answer while the first fades out is ignored.
        {[](Tf_MessageBoxFMX *d) {
             QTest::keyClick(d, Qt::Key_Escape);
             d->Btn_Sim->Click();
         },
         7},
        {[](Tf_MessageBoxFMX *d) { d->close(); }, 7},
    };
    for (const Caso &c : casos) {
        teste::NoProximoModal([&c](QWidget *w) { c.acao(qobject_cast<Tf_MessageBoxFMX *>(w)); });
        EXPECT_EQ(TPF_MensagemTouch::MessageBox(QStringLiteral("Imprimir?"), QStringLiteral("Nolvex")), c.esperado);
    }
}

TEST_F(MensagemTouchTest, BoxSizesFollowTheTextLength)
{
    // The reused classic-form box grows for long texts and never shrinks.
    Familia(TSysTheme_Padrao, true, false);
    QList<int> alturas;
    for (int tamanho : {200, 20}) {
        teste::NoProximoModal([&](QWidget *w) {
            alturas << w->height();
            w->findChild<QPushButton *>(QStringLiteral("Btn_Nao"))->click();
        });
        Tf_MessageBoxTouch::GetInstance()->SetMessageBox(QString(tamanho, u'x'), QStringLiteral("Mensagem"));
    }
    EXPECT_EQ(alturas, (QList<int>{228, 228}));

    struct Caso {
        int tamanho, texto, rolagem;
    };
    for (const Caso &c : {Caso{300, 196, 196}, Caso{1000, 548, 430}, Caso{100, 86, 86}}) {
        int texto = 0, rolagem = 0;
        teste::NoProximoModal([&](QWidget *w) {
            auto *d = qobject_cast<Tf_MessageBoxFMX *>(w);
            texto = d->TxtVw_Conteudo->height();
            rolagem = d->VertScrollView1->height();
            d->Btn_Nao->Click();
        });
        Tf_MessageBoxFMX::GetInstance()->SetMessageBox(QString(c.tamanho, u'y'), QStringLiteral("Pergunta"));
        EXPECT_EQ(texto, c.texto) << c.tamanho;
        EXPECT_EQ(rolagem, c.rolagem) << c.tamanho;
    }
}

TEST_F(MensagemTouchTest, FullScreenErrorDialogTextsColoursAndCopy)
{
    Familia(TSysTheme_Padrao, true, true);
    struct Caso {
        std::function<void()> lancar;
        QString titulo, subTitulo, mensagem;
        TAlphaColor cor;
        bool registrado;
    };
    const QString tresLinhas = QStringLiteral("Primeira linha do erro\rSegunda linha do erro\rTerceira linha!!");
    const Caso casos[] = {
        {[&] { TPF_Interface::ExceptionShow(nullptr, TExceptionValidacao(tresLinhas)); }, QStringLiteral("Validação"),
         QStringLiteral("Ocorreu um erro de validação"), QString(tresLinhas).replace(u'\r', QStringLiteral("\r\n")),
         0xFFFF9901u, false},
        {[] { TPF_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("Falhou"))); },
         QStringLiteral("Erro Interno:"), QStringLiteral("Informe a Nolvex Sistemas"), QStringLiteral("Falhou"),
         0xFFFF5555u, true},
        {[] {
             TPF_Interface::ExceptionShow(nullptr, nx::rtl::EConvertError(QStringLiteral("'31/02/20201' is not a valid date")));
         },
         QStringLiteral("Erro não identificado:"), QStringLiteral("Ocorreu o seguinte erro: EConvertError"),
         QStringLiteral("Data Inválida!"), 0xFFC0C0C0u, true},
    };
    for (const Caso &c : casos) {
        QString titulo, sub, mensagem, copia;
        TAlphaColor cor = 0;
        int altura = 0;
        teste::NoProximoModal([&](QWidget *w) {
            auto *d = qobject_cast<Tf_ExceptionDashboard2FMX *>(w);
            titulo = d->TxtVw_Titulo->Text();
            sub = d->TxtVw_SubTitulo->Text();
            mensagem = d->FMensagem;
            cor = d->Btn_Fechar->Background().Color;
            altura = d->TxtVw_Mensagem->height();
            d->TxtVw_Copiar->Click();
            copia = QApplication::clipboard()->text();
            EXPECT_EQ(d->TxtVw_Copiar->Text(), QStringLiteral("Copiado!"));
            QTest::keyClick(d, Qt::Key_Return);
        });
        const QString antes = Log();
        c.lancar();
        EXPECT_EQ(titulo, c.titulo);
        EXPECT_EQ(sub, c.subTitulo);
        EXPECT_EQ(mensagem, c.mensagem);
        EXPECT_EQ(cor, c.cor);
        EXPECT_EQ(copia, c.titulo + QStringLiteral("\r\n") + c.mensagem + QStringLiteral("\r\n") + c.subTitulo);
        EXPECT_EQ(Log().size() > antes.size(), c.registrado) << c.titulo.toStdString();
        // Three lines of 60 characters: three rows of 30 plus 12.
        if (c.mensagem.startsWith(QLatin1String("Primeira")))
            EXPECT_EQ(altura, 102);
    }
}

TEST_F(MensagemTouchTest, ClassicTouchErrorFormShowsTheClassOfTheError)
{
    Familia(TSysTheme_Padrao, true, false);
    QString titulo, sub, texto;
    QColor fundo;
    teste::NoProximoModal([&](QWidget *w) {
        auto *d = qobject_cast<Tf_ExceptionFormTouch *>(w);
        titulo = d->windowTitle();
        sub = d->Lbl_Subtitulo->text();
        texto = d->Mm_Mensagem->toPlainText();
        fundo = d->Mm_Mensagem->palette().color(QPalette::Base);
        d->Btn_Fechar->click();
    });
    TPF_MensagemTouch::ExceptionShow(nullptr, TExceptionRecursoNaoDisponivel(QStringLiteral("Sem impressora\rconfigurada")));
    EXPECT_EQ(titulo, QStringLiteral("Erro Interno:"));
    EXPECT_EQ(sub, QStringLiteral("Informe a Nolvex Sistemas - Recurso não disponivel!"));
    EXPECT_EQ(texto, QStringLiteral("Sem impressora\nconfigurada"));
    EXPECT_EQ(fundo, QColor(251, 249, 168));
    EXPECT_TRUE(Log().contains(QStringLiteral("Sem impressora")));
}

} // namespace
