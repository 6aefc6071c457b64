#include "FormularioExemplo.h"

#include "common/DadosGerais.h"
#include "ui/MudaCor.h"
#include "ui/Otr_OnClickSecurity.h"

#include "common/Exceptions.h"
#include "platform/widgets/DBControls.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QDir>
#include <QDeadlineTimer>
#include <QTest>
#include <gtest/gtest.h>

using nx::widgets::toQColor;

namespace {

class TemaScope {
public:
    explicit TemaScope(TSysTheme tipo) : m_anterior(CoresSistemaAtual)
    {
        CoresSistemaAtual = TPF_Interface::TabelaTemas()[tipo == TSysTheme_Dashboard2 ? 13 : 0];
        CoresSistemaAtual.Flat = true;
    }
    ~TemaScope() { CoresSistemaAtual = m_anterior; }

private:
    TCoresSistema m_anterior;
};

} // namespace

TEST(PF_InterfaceEstiloTest, StylingFollowsTheFamily)
{
    for (TSysTheme tipo : {TSysTheme_Padrao, TSysTheme_Dashboard2}) {
        TemaScope tema(tipo);
        const TCoresSistema &c = CoresSistemaAtual;
        TfCad_Exemplo form;
        SCOPED_TRACE(int(tipo));
        EXPECT_EQ(form.palette().color(QPalette::Window), toQColor(c.CorFundo));
        EXPECT_EQ(form.Btn_Novo->palette().color(QPalette::Button), toQColor(c.CorBotaoPrincipal)) << "tag 2";
        EXPECT_EQ(form.Btn_Editar->palette().color(QPalette::Button), toQColor(c.CorBotaoSecundario)) << "tag 0";
        EXPECT_EQ(form.Pnl_Botoes->Color(), toQColor(c.CorCard)) << "panel tag 1";
        if (tipo == TSysTheme_Dashboard2) {
            EXPECT_EQ(form.Btn_Novo->palette().color(QPalette::ButtonText), toQColor(c.CorFonteBotaoPrincipal));
            EXPECT_TRUE(form.Edt_Nome->styleSheet().contains("border-bottom"));
            EXPECT_EQ(form.Edt_Nome->palette().color(QPalette::Base), toQColor(c.CorFundoEdit));
            EXPECT_TRUE(form.Grd_Clientes->OnDrawColumnCell) << "cells drawn by the family's handler";
        } else {
            EXPECT_TRUE(form.Edt_Nome->styleSheet().isEmpty());
            EXPECT_FALSE(form.Grd_Clientes->OnDrawColumnCell);
        }
    }
}

TEST(PF_InterfaceEstiloTest, TagsChooseTheVariant)
{
    TemaScope tema(TSysTheme_Padrao);
    nx::widgets::Form form;
    auto *vermelho = new QPushButton("X", &form);
    QPalette p = vermelho->palette();
    p.setColor(QPalette::ButtonText, Qt::red);
    vermelho->setPalette(p);
    auto *l15 = new nx::widgets::Label("L", &form);
    nx::widgets::setTag(l15, 15);
    auto *l30 = new nx::widgets::Label("L", &form);
    nx::widgets::setTag(l30, 30);
    auto *gradeLivre = new nx::widgets::DBGrid(&form);
    nx::widgets::setTag(gradeLivre, -1);
    const auto opcoes = gradeLivre->Options();
    auto *grade3 = new nx::widgets::DBGrid(&form);
    nx::widgets::setTag(grade3, 3);
    TPF_Interface::SetupInterface(&form);

    EXPECT_EQ(vermelho->palette().color(QPalette::ButtonText), QColor(Qt::red)) << "a designed colour stays";
    EXPECT_EQ(l15->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(l15->font().pointSize(), 12);
    EXPECT_EQ(l15->height(), 21);
    EXPECT_TRUE(l30->wordWrap());
    EXPECT_EQ(l30->size(), QSize(300, 110));
    EXPECT_EQ(gradeLivre->Options(), opcoes);
    EXPECT_TRUE(gradeLivre->actions().isEmpty());
    EXPECT_TRUE(grade3->Options() & nx::widgets::dgMultiSelect);
    QStringList itens;
    for (QAction *a : grade3->actions())
        itens << a->text();
    EXPECT_EQ(itens, QStringList({"Localizar", "Configurar", "Exportar Dados", "Copiar para área de transferência"}));
    TPF_Interface::SetupInterface(grade3, CoresSistemaAtual);
    EXPECT_EQ(grade3->actions().size(), 4) << "the popup items are added once";
}

TEST(PF_InterfaceEstiloTest, FocusColoursOfEditControls)
{
    TemaScope tema(TSysTheme_Padrao);
    nx::widgets::Form form;
    auto *edit = new nx::widgets::Edit(&form);
    edit->setObjectName("Edt_A");
    auto *outro = new nx::widgets::Edit(&form);
    outro->setObjectName("Edt_B");
    auto *desabilitado = new nx::widgets::Edit(&form);
    desabilitado->setObjectName("Edt_C");
    desabilitado->setEnabled(false);
    auto *botao = new QPushButton(&form);
    int entradas = 0;
    struct Contador : QObject {
        int *n;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::FocusIn)
                ++*n;
            return false;
        }
    } contador;
    contador.n = &entradas;
    edit->installEventFilter(&contador);
    const QColor original = edit->palette().color(QPalette::Base);
    auto *muda = new TMudaCor(&form, true);
    EXPECT_FALSE(muda->Registrado(botao));
    EXPECT_TRUE(muda->Registrado(desabilitado));
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    EXPECT_EQ(edit->palette().color(QPalette::Base), toQColor(0xC0DCC0));
    EXPECT_EQ(entradas, 1) << "the control's own enter handling still runs";
    outro->setFocus();
    EXPECT_EQ(edit->palette().color(QPalette::Base), original);
    desabilitado->setEnabled(true);
    desabilitado->setFocus();
    outro->setFocus();
    EXPECT_EQ(desabilitado->palette().color(QPalette::Base), original);
}

TEST(PF_InterfaceEstiloTest, TheClickGuardIgnoresASecondTapWhileTheFirstRuns)
{
    nx::widgets::Form form;
    form.setObjectName("fTeste");
    auto *botao = new QPushButton("Ok", &form);
    botao->resize(80, 30);
    int cliques = 0;
    QObject::connect(botao, &QPushButton::clicked, [&] {
        ++cliques;
        if (cliques == 1) // a second tap arrives while the handler lets events run
            QTest::mouseClick(botao, Qt::LeftButton);
    });
    TOtr_OnClickSecurity *guarda = TOtr_OnClickSecurity::Guardar(botao);
    EXPECT_EQ(TOtr_OnClickSecurity::Guardar(botao), guarda);
    EXPECT_EQ(botao->findChildren<TOtr_OnClickSecurity *>().size(), 1);
    // The guard opens a few milliseconds after the handler returned; on a
    // loaded machine that may take longer than any fixed wait.
    const auto aguardarGuarda = [guarda] {
        const QDeadlineTimer prazo(5000);
        while (guarda->Flag() && !prazo.hasExpired())
            QTest::qWait(5);
        return !guarda->Flag();
    };
    form.show();
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(cliques, 1);
    ASSERT_TRUE(aguardarGuarda());
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(cliques, 2) << "after the first handler returned the guard opens again";

    TOtr_OnClickSecurity::AddFormBloqueado(&form);
    ASSERT_TRUE(aguardarGuarda());
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(cliques, 2);
    TOtr_OnClickSecurity::RmvFormBloqueado(&form);
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(cliques, 3);
}

TEST(PF_InterfaceEstiloTest, TouchScreensGuardClicksAndUseUpperCase)
{
    const bool semSessao = !DadosGerais;
    if (semSessao)
        TDadosGerais::INICIALIZAR();
    const bool touch = DadosGerais->SistemaTouch();
    DadosGerais->setSistemaTouch(true);
    {
        TfCad_Exemplo form;
        EXPECT_TRUE(form.Btn_Novo->findChild<TOtr_OnClickSecurity *>("ClickSecurty"));
        EXPECT_EQ(form.Edt_Nome->CharCase(), nx::widgets::ecUpperCase);
    }
    DadosGerais->setSistemaTouch(touch);
    if (semSessao)
        TDadosGerais::FINALIZAR();
}

TEST(PF_InterfaceEstiloTest, ScreenshotOfTheSampleForm)
{
    for (TSysTheme tipo : {TSysTheme_Padrao, TSysTheme_Dashboard2}) {
        TemaScope tema(tipo);
        TfCad_Exemplo form;
        form.show();
        QTest::qWait(150);
        const QImage imagem = form.grab().toImage();
        ASSERT_FALSE(imagem.isNull());
        const QString arquivo = QDir(QStringLiteral(NX_BINARY_DIR))
                                    .filePath(QStringLiteral("screenshot-cadastro-%1.png")
                                                  .arg(tipo == TSysTheme_Dashboard2 ? "dashboard2" : "classico"));
        ASSERT_TRUE(imagem.save(arquivo)) << arquivo.toStdString();
        // The form's background is the theme's.
        EXPECT_EQ(imagem.pixelColor(imagem.width() - 3, imagem.height() / 2 - 30).rgb(),
                  toQColor(CoresSistemaAtual.CorFundo).rgb());
    }
}

namespace {

// The colour the owner drawing leaves at a point of an item drawn on a
// transparent canvas; transparent where nothing was drawn.
QColor corDesenhada(QWidget *pCombo, int pIndice, bool pNaLista, QPoint pPonto, QRect pArea = QRect(0, 0, 200, 20))
{
    QImage tela(pArea.size(), QImage::Format_ARGB32);
    tela.fill(Qt::transparent);
    QPainter pintor(&tela);
    TPF_Interface::DrawComboBoxItemAdd(pCombo, pIndice, pArea, pintor, false, pNaLista);
    pintor.end();
    return tela.pixelColor(pPonto);
}

bool proxima(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2
        && a.alpha() == b.alpha();
}

} // namespace

TEST(PF_InterfaceEstiloTest, TheEntriesToAddAndToRefreshStandOutInTheirCombo)
{
    nx::widgets::ComboBox combo;
    combo.setItems({QStringLiteral("Vendedor"), QStringLiteral("Gerente")});
    TPF_Interface::AddItemIncluirComboBox(&combo);
    TPF_Interface::AddItemAtualizarComboBox(&combo);
    ASSERT_EQ(combo.count(), 4);
    const int incluir = 2;
    const int atualizar = 3;
    const auto anterior = TPF_Interface::ImagemAdd;
    QPixmap mais(12, 12);
    mais.fill(Qt::red);
    TPF_Interface::ImagemAdd = [mais] { return mais; };
    const QPoint fundo(1, 1);
    const QPoint figura(200 - 2 - 6, 10); // the picture's middle, 2 pixels from the right edge

    for (TSysTheme tipo : {TSysTheme_Padrao, TSysTheme_Dashboard2}) {
        TemaScope tema(tipo);
        SCOPED_TRACE(int(tipo));
        // Classic: the light green darkened by a fifth; "Dashboard2": the theme's read-only colour.
        const QColor destaque = tipo == TSysTheme_Dashboard2 ? toQColor(CoresSistemaAtual.CorReadOnly)
                                                             : QColor(154, 176, 154);
        const QColor comum = combo.palette().color(QPalette::Base);
        struct Caso {
            int indice;
            bool naLista;
            QPoint ponto;
            QColor esperada;
        } casos[] = {
            {0, true, fundo, comum},
            {incluir, true, fundo, destaque},
            {incluir, true, figura, Qt::red},
            {incluir, false, figura, destaque}, // no picture in the edit part
            {atualizar, true, fundo, destaque},
            {atualizar, true, figura, destaque},
            {atualizar, false, fundo, Qt::transparent}, // nothing at all in the edit part
        };
        for (const Caso &c : casos)
            EXPECT_TRUE(proxima(corDesenhada(&combo, c.indice, c.naLista, c.ponto), c.esperada))
                << c.indice << " " << c.naLista << " " << corDesenhada(&combo, c.indice, c.naLista, c.ponto).name().toStdString();
    }
    TPF_Interface::ImagemAdd = anterior;

    // Only the form layer's combos carry the two entries.
    QComboBox plataforma;
    QLabel rotulo;
    for (QWidget *w : {static_cast<QWidget *>(&plataforma), static_cast<QWidget *>(&rotulo)}) {
        try {
            corDesenhada(w, 0, true, fundo);
            ADD_FAILURE() << "no error";
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Componente inválido!"));
        }
    }

    // The combo draws its list and its edit part this way.
    combo.resize(200, 24);
    combo.setCurrentIndex(atualizar);
    const QImage vazia = combo.grab().toImage();
    combo.setCurrentIndex(0);
    const QImage comTexto = combo.grab().toImage();
    EXPECT_NE(vazia, comTexto);
    combo.setCurrentIndex(incluir);
    EXPECT_NE(combo.grab().toImage(), vazia);
}
