#pragma once
// A migrated database shared by the tax-engine tests, with a small set of
// parties, legal bases and ST rules committed once; each case works in its
// own transaction and rolls it back.
//
// Parties: company 1 (SP, normal regime, industrial), company 2 (SP,
// Simples Nacional, credit 2.56 % for February 2026), company 3 (PR, normal).
// Customers: 10 SP contributor, 11 BA contributor, 12 RJ natural person,
// 13 MG natural person, 14 PR contributor. NCM 1. ST rules: legal basis
// description 1 (interstate from SP: BA MVA 50 / 20.5 % / FCP-ST 2, PR MVA
// 40 / 19.5 %) and 2 (internal SP: MVA 35 / 18 %). Order type 1 is the seeded
// sale, 2 the seeded import.

#include "platform/firebird/Attachment.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include "support/Sql.h"
#include "support/TempDatabase.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <utility>

namespace taxtest {

using Params = nx::test::NamedParams;

// Runs one statement with named parameters; returns rows affected.
inline quint64 exec(nx::fb::Transaction &tr, const QString &sql, Params params = {})
{
    return nx::test::execute(tr, sql, params);
}
// First column of the first row (null Value when there is none).
inline nx::fb::Value scalar(nx::fb::Transaction &tr, const QString &sql, Params params = {})
{
    return nx::test::firstValue(tr, sql, params);
}

// Shared database with the engine fixture data, created on first use;
// closeDatabase() removes it (from TearDownTestSuite).
nx::test::TempDatabase &database();
void closeDatabase();

// Product `id` with a fiscal row in group 1: goods bought for resale, origin 0,
// CST 00 on both scopes, rate group 1, PIS/COFINS 01 at 1.65/7.60. `fiscal`
// is a SET list applied to the fiscal row (text chosen by the test).
void insertProduct(nx::fb::Transaction &tr, int id, int tipo = 0, const QString &fiscal = {});

// An own-issue invoice dated 2026-03-10 in automatic mode.
void insertInvoice(nx::fb::Transaction &tr, int id, int empresa, int cliente, int tipoPedido = 1, int finalidade = 0);
// One goods item; ipi < 0 leaves IPI_PERCENTUAL null.
void insertItem(nx::fb::Transaction &tr, int invoice, int id, int produto, double qtd, double preco,
                double desconto = 0, double frete = 0, double ipi = -1, double seguro = 0);

} // namespace taxtest
