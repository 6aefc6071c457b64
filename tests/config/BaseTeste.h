#pragma once
// A migrated database and a connection of the data layer on it, with the
// installation settings file the connection reads.

#include "common/ConfiguracaoInstalacao.h"
#include "data/AbsDataBase.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/settings/Paths.h"
#include "support/Migrations.h"
#include "support/TempDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace teste {

// Points the base folder at one folder of the test program holding the
// installation settings.
inline void PastaComSegredos()
{
    static QTemporaryDir pasta;
    static bool criada = false;
    nx::Paths::SetBaseFolder(pasta.path());
    if (!criada) {
        TConfiguracaoInstalacao::Criar(nx::Paths::InstallSettingsFile(),
                                       {QStringLiteral("chave-aes"), QStringLiteral("chave-config"),
                                        QStringLiteral("senha-padrao"), QStringLiteral("senha-login"),
                                        QStringLiteral("sal-usuario"), 0xA7, QStringLiteral("QWERTYUIOP")});
        criada = true;
    }
}

inline nx::test::TempDatabase::Options ComMigracoes()
{
    nx::test::TempDatabase::Options o;
    o.afterCreate = nx::test::applyMigrations;
    return o;
}

// Runs statements on the raw attachment, each in a transaction of its own;
// the i-th value goes to the i-th parameter of every statement.
inline void Executar(nx::fb::Attachment &pAtt, const QStringList &pComandos, const QList<nx::fb::Value> &pValores = {})
{
    for (const QString &comando : pComandos) {
        nx::fb::Transaction tr(pAtt);
        tr.start();
        nx::fb::Statement st(tr, comando);
        for (int i = 0; i < pValores.size(); ++i)
            st.setParam(i, pValores.at(i));
        st.execute(tr);
        tr.commit();
    }
}

// First column of the first row, null when none.
inline nx::fb::Value Consultar(nx::fb::Attachment &pAtt, const QString &pSQL)
{
    nx::fb::Transaction tr(pAtt, nx::fb::TransactionOptions::readOnlyCommitted());
    tr.start();
    nx::fb::Statement st(tr, pSQL);
    st.openCursor(tr);
    nx::fb::Value v = st.fetch() ? st.value(0) : nx::fb::Value();
    st.closeCursor();
    tr.commit();
    return v;
}

class BaseTeste {
public:
    explicit BaseTeste(nx::test::TempDatabase::Options pOpcoes = ComMigracoes()) : Db(std::move(pOpcoes))
    {
        PastaComSegredos();
        Conexao = std::make_unique<TAbsDataBase>();
        Conexao->Conectar(conexao());
    }

    TConexao conexao() const
    {
        TConexao c;
        c.Alias = Db.path();
        c.User = QStringLiteral("SYSDBA");
        return c;
    }
    void Executar(const QStringList &pComandos, const QList<nx::fb::Value> &pValores = {})
    {
        teste::Executar(Db.attachment(), pComandos, pValores);
    }
    nx::fb::Value Consultar(const QString &pSQL) { return teste::Consultar(Db.attachment(), pSQL); }

    nx::test::TempDatabase Db;
    std::unique_ptr<TAbsDataBase> Conexao;
};

} // namespace teste
