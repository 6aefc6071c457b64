// Extra fields laid out as controls: one row per definition, one column
// after the widest caption, widths from the definition, the editing
// buttons with the layout editor, enabling, and the file buttons.

#include "data/BaseSistemaDinamica.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Form.h"
#include "support/DatabaseFixtures.h"
#include "ui/layouts/LayoutSistemaDinamico.h"
#include "ui/layouts/ManipulaLayout.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

struct TDefinicao {
    const char *UUID, *Descricao;
    int Tipo;
    int Largura;
    TCampoAdicionalLargura LarguraTipo;
    const char *Enumerado = "";
    int Obrigatorio = 0;
};

class TCamposTeste : public TBaseSistemaDinamica {
public:
    TCamposTeste(QObject *AOwner, QList<TDefinicao> pDefinicoes)
        : TBaseSistemaDinamica(AOwner), FDefinicoes(std::move(pDefinicoes))
    {
    }

protected:
    void DefineTabela() override
    {
        for (QString *s : {&FTable, &FGenerator, &FValue_UUID, &FValue_Campo, &FValue_Valor, &FField_UUID,
                           &FField_Descricao, &FField_Tipo, &FField_Enumerado})
            *s = QStringLiteral("X");
    }
    QList<TConfigDinamica *> CarregaConfig() override
    {
        QList<TConfigDinamica *> r;
        for (const TDefinicao &d : FDefinicoes) {
            auto *c = new TConfigDinamica(this);
            c->FUUID = QLatin1String(d.UUID);
            c->FDescricao = QString::fromUtf8(d.Descricao);
            c->FTipo = d.Tipo;
            c->FLargura = d.Largura;
            c->FLarguraTipo = d.LarguraTipo;
            c->FEnumerado = QString::fromUtf8(d.Enumerado);
            c->FObrigatorio = d.Obrigatorio;
            r << c;
        }
        return r;
    }

private:
    QList<TDefinicao> FDefinicoes;
};

class LayoutSistemaDinamicoTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        DefaultConnectionTest::SetUp();
        dono = std::make_unique<TBase>(nullptr, Banco());
        form.resize(700, 600);
        holder = new QWidget(&form);
        holder->setObjectName(QStringLiteral("Sb_Adicionais"));
        holder->setGeometry(0, 0, 600, 100);
        form.show();
    }
    void TearDown() override
    {
        T_ManipulaLayout::ModuloExiste() = nullptr;
        TLayoutSistemaDinamico::PerguntarArquivo() = arquivoAntes;
        TLayoutSistemaDinamico::PerguntarDestino() = destinoAntes;
        DefaultConnectionTest::TearDown();
    }
    TCamposTeste *campos(const QList<TDefinicao> &pDefinicoes)
    {
        auto *c = make<TCamposTeste>(dono.get(), pDefinicoes);
        c->DtSet()->Append();
        return c;
    }

    std::unique_ptr<TBase> dono;
    nx::widgets::Form form;
    QWidget *holder = nullptr;
    std::function<QString(const QString &)> arquivoAntes = TLayoutSistemaDinamico::PerguntarArquivo();
    std::function<QString(const QString &, const QString &)> destinoAntes = TLayoutSistemaDinamico::PerguntarDestino();
};

TEST_F(LayoutSistemaDinamicoTest, RowsShareOneColumnAndTakeTheirWidthsAndHeights)
{
    TCamposTeste *b = campos({
        {"C_QTDE", "Qtd", 0, 150, TOsCmpAdLrg_Pixel},
        {"C_OBS", "Observação longa do pedido", 6, 50, TOsCmpAdLrg_Percentual},
        {"C_SN", "Ativo", 4, 5000, TOsCmpAdLrg_Pixel},
        {"C_TIPO", "Tipo", 5, 100, TOsCmpAdLrg_Pixel, "[(Novo:N,Usado:U,Sem valor)]"},
        {"C_CLI", "Cliente", 7, 300, TOsCmpAdLrg_Pixel},
        {"C_FOTO", "Foto", 8, 150, TOsCmpAdLrg_Pixel},
    });
    TLayoutSistemaDinamico::MontarLayout(holder, b, false, {});
    const QList<TConfigDinamica *> &c = b->Config();
    const int coluna = c[1]->FLabel->x() + c[1]->FLabel->width() + 5;
    const int sobra = 600 - coluna - 5;
    struct Esperado {
        const char *Prefixo;
        int Top, Width;
    };
    const Esperado esperados[] = {
        {"Ed_", 2, 150}, {"Mm_", 29, int(0.5 * sobra)}, {"Cmb_", 136, sobra},
        {"Cmb_", 163, -1}, {"BtnEd_", 190, 75}, {"Img_", 217, 200},
    };
    for (int i = 0; i < c.size(); ++i) {
        QWidget *w = c[i]->FComponent;
        ASSERT_TRUE(w) << i;
        EXPECT_TRUE(w->objectName().startsWith(QLatin1String(esperados[i].Prefixo))) << w->objectName().toStdString();
        EXPECT_EQ(w->x(), coluna) << i;
        EXPECT_EQ(w->y(), esperados[i].Top) << i;
        if (esperados[i].Width >= 0)
            EXPECT_EQ(w->width(), esperados[i].Width) << i;
        EXPECT_EQ(c[i]->FLabel->y(), esperados[i].Top + 4) << i;
        EXPECT_EQ(TLayoutSistemaDinamico::ConfigDe(w), c[i]);
    }
    EXPECT_EQ(holder->height(), 217 + 178 + 27 + 29);
    // The lookup's description takes what is left of its width.
    EXPECT_EQ(c[4]->FComponentB->x(), coluna + 75 + 5);
    EXPECT_EQ(c[4]->FComponentB->width(), 300 - 75 - 5);
    // The image's buttons follow it.
    EXPECT_EQ(c[5]->FComponentD->x(), coluna + 200 + 5 + 75 + 5 + 75 + 5);
    EXPECT_EQ(c[5]->FVinculo.data(), b->DtSet());
    auto *tipo = qobject_cast<nx::widgets::DBComboBox *>(c[3]->FComponent.data());
    EXPECT_EQ(tipo->Items(), (QStringList{QStringLiteral("Novo"), QStringLiteral("Usado"), QStringLiteral("Sem valor")}));
    EXPECT_EQ(tipo->Values(), (QStringList{QStringLiteral("N"), QStringLiteral("U"), QString()}));
    auto *sn = qobject_cast<nx::widgets::DBComboBox *>(c[2]->FComponent.data());
    EXPECT_EQ(sn->Values(), (QStringList{QStringLiteral("S"), QStringLiteral("N")}));

    QWidget outro(&form);
    TCamposTeste *errado = campos({{"C_X", "X", 2, 10, TOsCmpAdLrg_Pixel}});
    errado->Config()[0]->FTipo = 11;
    try {
        TLayoutSistemaDinamico::MontarLayout(&outro, errado, false, {});
        ADD_FAILURE() << "a kind above 10 was laid out";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Tipo de campo não esperado em: TLayoutSistemaDinamico!"));
    }
}

TEST_F(LayoutSistemaDinamicoTest, WithLayoutEditingTheGlyphButtonsAndTheEditorKnowTheObligatoryControls)
{
    const QList<TDefinicao> definicoes{{"C_QTDE", "Qtd", 0, 150, TOsCmpAdLrg_Pixel, "", 1},
                                       {"C_OBS", "Obs", 2, 150, TOsCmpAdLrg_Pixel}};
    TLayoutSistemaDinamico::MontarLayout(holder, campos(definicoes), false, [](QObject *) {});
    EXPECT_FALSE(form.findChild<QToolButton *>(QStringLiteral("Btn_NovoAdicional"))) << "no layout editing module";

    T_ManipulaLayout::ModuloExiste() = [](const QString &pModulo) { return pModulo == QLatin1String("Func_ManipulaCampos"); };
    QWidget *outro = new QWidget(&form);
    outro->setGeometry(0, 0, 600, 100);
    int novos = 0;
    TCamposTeste *b = campos(definicoes);
    TLayoutSistemaDinamico::MontarLayout(outro, b, false, [&](QObject *) { ++novos; });
    auto *novo = form.findChild<QToolButton *>(QStringLiteral("Btn_NovoAdicional"));
    auto *pena = form.findChild<QToolButton *>(QStringLiteral("Btn_ConfigAdicional"));
    ASSERT_TRUE(novo && pena);
    EXPECT_EQ(novo->property("Tag").toInt(), -701);
    EXPECT_EQ(novo->x(), outro->contentsRect().width() - 22);
    EXPECT_EQ(pena->x(), outro->contentsRect().width() - 44);
    novo->click();
    EXPECT_EQ(novos, 1);
    auto *editor = outro->findChild<T_ManipulaLayout *>(QStringLiteral("Manpl_Layout"));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->FileName(), T_ManipulaLayout::Identificador(&form));
    EXPECT_EQ(editor->ListaObrigatorios(),
              (QStringList{b->Config()[0]->FComponent->objectName(), QStringLiteral("Btn_ConfigAdicional"),
                           QStringLiteral("Btn_NovoAdicional")}));
}

TEST_F(LayoutSistemaDinamicoTest, DisablingKeepsLongTextsReadableAndTheFileButtonsAttachSaveAndRefuse)
{
    TCamposTeste *b = campos({{"C_OBS", "Obs", 6, 150, TOsCmpAdLrg_Pixel},
                              {"C_ARQ", "Contrato", 9, 150, TOsCmpAdLrg_Pixel}});
    TLayoutSistemaDinamico::MontarLayout(holder, b, false, {});
    TConfigDinamica *obs = b->Config()[0], *arquivo = b->Config()[1];
    TLayoutSistemaDinamico::HabilitaCampos(holder, false);
    auto *memo = qobject_cast<QPlainTextEdit *>(obs->FComponent.data());
    EXPECT_TRUE(memo->isEnabled());
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_FALSE(arquivo->FComponentB->isEnabled());
    TLayoutSistemaDinamico::HabilitaCampos(holder, true);
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_TRUE(arquivo->FComponentB->isEnabled());

    // Nothing attached yet.
    EXPECT_THROW(TLayoutSistemaDinamico::ExcluirClick(arquivo->FComponentD), TExceptionValidacao);

    QTemporaryDir pasta;
    const QString origem = pasta.filePath(QStringLiteral("contrato.pdf"));
    QFile f(origem);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 conteudo");
    f.close();
    TLayoutSistemaDinamico::PerguntarArquivo() = [&](const QString &) { return origem; };
    qobject_cast<QPushButton *>(arquivo->FComponentB.data())->click();
    EXPECT_EQ(b->DtSet()->FieldByName(QStringLiteral("C_ARQDESCRICAO"))->AsString(), QStringLiteral("contrato.pdf"));
    EXPECT_EQ(b->DtSet()->FieldByName(QStringLiteral("C_ARQ"))->AsBytes(), QByteArray("%PDF-1.4 conteudo"));

    const QString destino = pasta.filePath(QStringLiteral("copia"));
    QString filtro;
    TLayoutSistemaDinamico::PerguntarDestino() = [&](const QString &pSugestao, const QString &pFiltro) {
        filtro = pSugestao + QLatin1Char('|') + pFiltro;
        return destino;
    };
    TLayoutSistemaDinamico::BaixarClick(arquivo->FComponentC);
    EXPECT_EQ(filtro, QStringLiteral("contrato.pdf|Anexo (*.pdf)"));
    QFile salvo(destino + QStringLiteral(".pdf"));
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly)) << "the extension is added to a name without it";
    EXPECT_EQ(salvo.readAll(), QByteArray("%PDF-1.4 conteudo"));

    // A control that is not one of the layout's.
    QPushButton solto;
    EXPECT_THROW(TLayoutSistemaDinamico::BaixarClick(&solto), TExceptionErroInterno);
}

} // namespace
