#pragma once
// Shared ground of the party tests: a notifier that records the notices and
// answers the questions, and a party fixture on the test database with the
// countries, municipalities and states the checks read.

#include "support/DatabaseFixtures.h"

#include "common/Notificador.h"
#include "platform/db/Field.h"
#include "registry/parties/Cad_Cadastro.h"

#include <QStringList>

#include <memory>

namespace partes {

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

class CadastroTeste : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static nx::db::Field *campo(TBaseSistema &b, const char *pNome) { return b.Campo(QString::fromLatin1(pNome)); }
    static void definir(TBaseSistema &b, const char *pNome, const QVariant &pValor) { campo(b, pNome)->setValue(pValor); }
    // A value read back from the database (first column of the first row; null
    // without rows).
    static QVariant consultar(const QString &pSQL);

    // A legal person that passes every party check, with a billing address in
    // São Paulo.
    static void preencherEmpresa(TBaseSistema &pCadastro, TBaseSistema *pEndereco);

    NotificadorTeste FNotificador;
    std::unique_ptr<QObject> FDono;
};

} // namespace partes
