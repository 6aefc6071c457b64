#include "platform/rtl/Exception.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

NX_DECLARE_EXCEPTION(EFalhaTeste, nx::Exception)

QStringList &Linhas()
{
    static QStringList linhas;
    return linhas;
}

void Guardar(QtMsgType, const QMessageLogContext &, const QString &pMensagem)
{
    Linhas() << pMensagem;
}

TEST(LogSwallowed, LogsWhereAndWhatOfEachKind)
{
    struct Caso {
        std::function<void()> lancar;
        const char *esperado;
    };
    const Caso casos[] = {
        {[] { throw EFalhaTeste(QStringLiteral("campo vazio")); }, "EFalhaTeste: campo vazio"},
        {[] { throw std::runtime_error("disco cheio"); }, "disco cheio"},
        {[] { throw 42; }, "unknown exception"},
    };
    const QtMessageHandler anterior = qInstallMessageHandler(&Guardar);
    for (const Caso &c : casos) {
        Linhas().clear();
        try {
            c.lancar();
        } catch (...) {
            nx::logSwallowed("Fechar");
        }
        ASSERT_EQ(Linhas().size(), 1);
        EXPECT_TRUE(Linhas().first().contains(QLatin1String("Fechar"))) << Linhas().first().toStdString();
        EXPECT_TRUE(Linhas().first().contains(QLatin1String(c.esperado))) << Linhas().first().toStdString();
    }
    qInstallMessageHandler(anterior);
}

} // namespace
