#include "common/Exceptions.h"
#include "data/ControleTBaseRegistro.h"

#include <gtest/gtest.h>

#include <thread>

TEST(ControleTBaseRegistroTest, OneInstanceKeysWithTheirValuesAndOnlyOnTheMainThread)
{
    T_ControleTBaseRegistro::INICIALIZAR();
    try {
        T_ControleTBaseRegistro segundo;
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Violação de Padrão Singleton"));
    }
    T_ControleTBaseRegistro *r = T_ControleTBaseRegistro::Instancia();
    const QString chave = QStringLiteral("TMov_Pedido|1234");
    r->AddRegistroTBase(chave, 1234);
    EXPECT_TRUE(r->RegistroTBaseLocalizado(chave, 1234));
    EXPECT_FALSE(r->RegistroTBaseLocalizado(chave, 99));
    r->RemoveRegistroTBase(chave, 99); // another value leaves the entry
    EXPECT_TRUE(r->RegistroTBaseLocalizado(chave, 1234));

    bool vistoNaThread = true;
    std::thread([&] {
        vistoNaThread = r->RegistroTBaseLocalizado(chave, 1234);
        r->RemoveRegistroTBase(chave, 1234);
        r->AddRegistroTBase(QStringLiteral("TOutro|1"), 1);
    }).join();
    EXPECT_FALSE(vistoNaThread);
    EXPECT_EQ(r->Count(), 1);

    r->RemoveRegistroTBase(chave, 1234);
    EXPECT_EQ(r->Count(), 0);
    T_ControleTBaseRegistro::FINALIZAR();
}
