#pragma once
// Shared ground of the customer tests: the test database with a few
// parties (a company, two employees with their users, customers) and the
// logged-in user of the session.

#include "support/DatabaseFixtures.h"

#include "common/DadosGerais.h"
#include "common/Notificador.h"

#include <QList>
#include <QStringList>
#include <QVariant>

namespace clientes {

class NotificadorTeste : public INotificador {
public:
    NotificadorTeste() { FAnterior = TNotificador::Instalar(this); }
    ~NotificadorTeste() override { TNotificador::Instalar(FAnterior); }
    void Aviso(const QString &pTexto) override { Avisos << pTexto; }
    bool Confirmacao(const QString &pTexto, bool) override
    {
        Perguntas << pTexto;
        return Resposta;
    }
    void Log(const QString &, const QString &) override {}

    QStringList Avisos;
    QStringList Perguntas;
    bool Resposta = true;

private:
    INotificador *FAnterior = nullptr;
};

// Ids of the fixture's rows.
enum : int {
    kEmpresa = 7001,
    kOutraEmpresa = 7002,
    kFuncionarioProprio = 7011, // the logged-in user's employee
    kFuncionarioOutro = 7012,
    kFuncionarioSemUsuario = 7013,
    kCliente = 7021,
    kOutroCliente = 7022,
    kUsuarioProprio = 7031,
    kUsuarioOutro = 7032,
    kUsuarioGeral = 7033, // the user without employee
};

class ClientesTeste : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // First column of the first row; null without rows. pValores go to the
    // named parameters in the order of the text.
    static QVariant consultar(const QString &pSQL, const QVariantList &pValores = {});
    static void parte(int pId, const QString &pRazao, const QString &pFlags, int pStatus = 1);

    NotificadorTeste FNotificador;

private:
    TUsuarioVO FUsuarioAnterior;
    int FEmpresaAnterior = 0;
    bool FCriouDadosGerais = false;
};

} // namespace clientes
