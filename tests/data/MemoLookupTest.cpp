#include "data/MemoLookup.h"

#include <gtest/gtest.h>

TEST(MemoLookupTest, AMemoHasAtMostOneMarkerAndReportsItsKind)
{
    QObject memo;
    memo.setObjectName(QStringLiteral("Mm_Observacao"));
    EXPECT_EQ(TMemoLookup::TipoDoMemo(&memo), ObsTp_Geral);
    auto *marcador = new TMemoLookup(&memo, ObsTp_PedidoVenda); // the memo owns it
    EXPECT_EQ(marcador->objectName(), QStringLiteral("Mm_Observacao_MemoLookup"));
    EXPECT_EQ(TMemoLookup::TipoDoMemo(&memo), ObsTp_PedidoVenda);
    EXPECT_THROW(TMemoLookup(&memo, ObsTp_NotaFiscal), EDuplicateComponent);
    EXPECT_EQ(memo.children().size(), 1);
}
