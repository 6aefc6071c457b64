#pragma once
// The fixture of the messaging tests: a base folder with the installation
// settings (fresh secrets), a migrated database with the demo company
// (id 1, "demo@exemplo.com.br") and its administrator (user 1), the default
// connection on it, the session of that user and company, and the test
// certificate as the only trust anchor of the web clients.

#include "support/ServidoresTeste.h"
#include "support/TempDatabase.h"

#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

#include <memory>

namespace teste {

// Writes a key of the installation settings file.
void Configurar(const QString &pSecao, const QString &pChave, const QString &pValor);

// The base folder with fresh secrets and the test certificate as the
// trust anchor, for clients that need no database.
class ConfiguracaoTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A file of the test's folder with these bytes; its path.
    QString Arquivo(const QString &pNome, const QByteArray &pConteudo);

    QTemporaryDir FPasta;
};

class MensageriaTest : public ConfiguracaoTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A statement on the default connection, committed; the i-th value is
    // the i-th parameter.
    void Executar(const QString &pSQL, const QVariantList &pValores = {});
    // The first column of the first row; invalid when no row.
    QVariant Consultar(const QString &pSQL, const QVariantList &pValores = {});

    std::unique_ptr<nx::test::TempDatabase> FBanco;
};

// The maker's utility API on HTTPS answering the login of every controller
// and the Google and Microsoft credentials (enciphered under the settings'
// credential key); the fixture's settings point at it.
class ApiUtilFalsa {
public:
    ApiUtilFalsa();
    ServidorHttp Servidor{&Certificado::Servidor()};
};

} // namespace teste
