// The customer windows in the assembled program: its real start-up and
// login over a demo database made by the database tool; the user opens the
// agenda of customers from the "Cadastros" menu and registers an event,
// then the analysis of a customer is opened and its cards load, and the
// commercial customers' registration opens from its menu item.

#include "support/ProgramaDemo.h"

#include "platform/settings/Paths.h"
#include "platform/widgets/DBGrid.h"
#include "registry/customers/DashCliente.h"
#include "registry/customers/Otr_Agenda.h"
#include "registry/customers/fCad_ClienteComercial.h"
#include "registry/customers/fOtr_AgendaClientes.h"
#include "registry/customers/fOtr_AnaliseCliente.h"
#include "shell/forms/f_Login.h"
#include "shell/forms/f_Main.h"

#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

template <class T>
T *janelaAberta()
{
    TfMain *m = shelltest::Principal();
    if (!m)
        return nullptr;
    for (QWidget *f : m->Filhos())
        if (auto *j = qobject_cast<T *>(f))
            return j;
    return nullptr;
}

class ClientesPrograma : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shelltest::PrepararProgramaDemo(FPasta, FBanco, FSenha));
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

TEST_F(ClientesPrograma, CustomerWindowsOpenInTheProgram)
{
    const int cliente = shelltest::ConsultarNoBanco(FBanco, QStringLiteral("select min(ID) from CADASTRO where CHK_CLIENTE = 'S'")).toInt();
    ASSERT_NE(cliente, 0);
    bool analiseAberta = false;
    int cardsCarregados = -1;
    const int codigo = shelltest::RodarPrograma(
        {
            shelltest::Menu("MnIt_AgendaClientes"),
            [] { return janelaAberta<TfOtr_AgendaClientes>() != nullptr; },
            [] {
                TfOtr_AgendaClientes *j = janelaAberta<TfOtr_AgendaClientes>();
                // The program set the filter dialog of the agenda.
                if (!TOtr_Agenda::DialogoFiltros())
                    return false;
                TAgendaEvento e = j->Agenda()->NovoEvento();
                e.Caption = QStringLiteral("Visita de demonstração");
                e.Start = QDateTime(QDate::currentDate(), QTime(10, 0));
                e.Finish = e.Start.addSecs(3600);
                j->Agenda()->Gravar(e);
                return true;
            },
            [] {
                // The demo visit and the new event, without employee.
                return janelaAberta<TfOtr_AgendaClientes>()->DBGr_Agenda->model()->rowCount() == 2;
            },
            [cliente] {
                QTimer::singleShot(0, [cliente] { TOtr_AnaliseCliente::ShowModal(shelltest::Principal(), cliente); });
                return true;
            },
            [&] { return analiseAberta; },
            shelltest::Menu("MnIt_ClientesComerciais"),
            [] { return janelaAberta<TfCad_ClienteComercial>() != nullptr; },
            [] {
                shelltest::Principal()->close();
                return true;
            },
        },
        FMensagens,
        [&](QWidget *pModal) {
            auto *d = qobject_cast<TfOtr_AnaliseCliente *>(pModal);
            if (!d)
                return false;
            if (d->FDashController->isLoading())
                return true;
            cardsCarregados = d->findChildren<TFrm_DashCliente *>().size();
            analiseAberta = true;
            d->reject();
            return true;
        });
    EXPECT_EQ(codigo, 0) << FMensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(analiseAberta) << FMensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cardsCarregados, int(CardsDashCliente().size()));
    EXPECT_EQ(shelltest::ConsultarNoBanco(FBanco, QStringLiteral("select count(*) from AGENDA where CAPTION = ?"),
                                          {QStringLiteral("Visita de demonstração")})
                  .toInt(),
              1);
}

} // namespace
