#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "ui/PF_DatePesquisa.h"

#include <QDate>
#include <QLineEdit>

#include <gtest/gtest.h>

TEST(PF_DatePesquisa, GetPesquisaPadraoReadsTheConfiguredPeriod)
{
    TSysCfgGlobals::INICIALIZAR();
    GSysCfg()->Geral()->CfgDefault()->PesquisaDataPadrao = TTrintaDias;
    QLineEdit inicial, final_;
    TPF_DatePesquisa::GetPesquisaPadrao(&inicial, &final_);
    EXPECT_EQ(inicial.text(), QDate::currentDate().addDays(-30).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(final_.text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));

    GSysCfg()->Geral()->CfgDefault()->PesquisaDataPadrao = TEmBranco;
    TPF_DatePesquisa::GetPesquisaPadrao(&inicial, &final_);
    EXPECT_TRUE(inicial.text().isEmpty());
    EXPECT_TRUE(final_.text().isEmpty());
    TSysCfgGlobals::FINALIZAR();
}
