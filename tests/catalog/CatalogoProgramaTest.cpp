// The catalogue in the assembled program: the start-up with the demo
// login, then the lookup of job functions opened from the "Consultas" menu
// of the main window, searched by the user and chosen.

#include "support/ProgramaDemo.h"

#include "platform/settings/Paths.h"
#include "shell/forms/f_Main.h"

#include "lookup/catalog/Catalogo.h"
#include "lookup/engine/BarraFiltroConsulta.h"
#include "lookup/engine/fCns_Generica.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"
#include "shell/forms/f_Login.h"

#include <QComboBox>
#include <QTest>

namespace {

using shelltest::TPasso;

class CatalogoPrograma : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shelltest::PrepararProgramaDemo(FPasta, FBanco, FSenha));
        shelltest::ExecutarNoBanco(FBanco, QStringLiteral("insert into CADASTRO_FUNCAO (ID, DESCRICAO) values (?, ?)"),
                                   {901, QStringLiteral("GERENTE DE LOJA")});
        shelltest::ExecutarNoBanco(FBanco, QStringLiteral("insert into CADASTRO_FUNCAO (ID, DESCRICAO) values (?, ?)"),
                                   {902, QStringLiteral("VENDEDOR")});
        Tf_Login::ArgumentosLinhaComando() = [this] { return QStringList({QStringLiteral("admin"), FSenha}); };
    }

    void TearDown() override
    {
        Tf_Login::ArgumentosLinhaComando() = nullptr;
        nx::Paths::SetBaseFolder(QString());
    }

    QTemporaryDir FPasta;
    QString FBanco;
    QString FSenha;
    QStringList FMensagens;
};

TEST_F(CatalogoPrograma, ALookupOfTheCatalogueOpensFromTheConsultasMenuAndSearches)
{
    QString caption;
    QStringList achadas;
    bool escolhida = false;
    const auto responder = [&](QWidget *pModal) {
        auto *d = qobject_cast<TfCns_Generica *>(pModal);
        if (!d)
            return false;
        caption = d->windowTitle();
        d->Panel->CmbBox_FiltrarPor->setCurrentIndex(0);
        d->Panel->CmbBox_TextTipo->setCurrentIndex(Contem);
        d->Panel->Ed_TextValorCampo->setText(QStringLiteral("GERENTE"));
        d->Panel->Ed_TextValorCampo->setFocus();
        QTest::keyClick(d->Panel->Ed_TextValorCampo, Qt::Key_Return);
        nx::db::DataSet *ds = d->ConsultaDataSet();
        for (ds->First(); !ds->Eof(); ds->Next())
            achadas << ds->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
        ds->First();
        d->DBGrid->setFocus();
        QTest::keyClick(d->DBGrid, Qt::Key_Return);
        escolhida = true;
        return true;
    };
    const int codigo = shelltest::RodarPrograma(
        {
            shelltest::Menu("MnIt_Cns_TPF_ConsultaComum_Funcao"),
            [&] { return escolhida; },
            [] {
                // Every lookup that runs without its caller's arguments has
                // its item; those that need them have none.
                QMenuBar *menu = shelltest::Principal()->MainMenu;
                for (const TLinhaCatalogo *l : TCatalogo::Linhas()) {
                    const QString item = QStringLiteral("MnIt_Cns_") + QString::fromUtf8(l->Nome).replace(u'.', u'_');
                    EXPECT_EQ(menu->findChild<QAction *>(item) != nullptr, !TCatalogo::TemArgumentos(*l)) << l->Nome;
                }
                shelltest::Principal()->close();
                return true;
            },
        },
        FMensagens, responder);
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(caption.trimmed(), QStringLiteral("Consulta de Funções - [ESC] para sair"));
    EXPECT_EQ(achadas, QStringList{QStringLiteral("GERENTE DE LOJA")});
    EXPECT_TRUE(FMensagens.isEmpty()) << FMensagens.join(QLatin1Char('|')).toStdString();
}

} // namespace
