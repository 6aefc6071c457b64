#include "config/SysCfgBanco.h"

#include "platform/firebird/Attachment.h"
#include "platform/firebird/DatabaseError.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

TCfgDataSet::TCfgDataSet(QStringList pColunas, std::vector<std::vector<nx::fb::Value>> pLinhas)
    : FColunas(std::move(pColunas)), FLinhas(std::move(pLinhas))
{
}

int TCfgDataSet::IndiceColuna(const QString &pColuna) const
{
    for (int i = 0; i < FColunas.size(); ++i)
        if (FColunas.at(i).compare(pColuna, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TCfgDataSet::ColunaAnulada(const QString &pColuna) const
{
    return FAnuladas.contains(pColuna, Qt::CaseInsensitive);
}

nx::fb::Value TCfgDataSet::FieldByName(const QString &pColuna) const
{
    const int indice = IndiceColuna(pColuna);
    if (indice < 0) {
        if (ColunaAnulada(pColuna))
            return {};
        throw nx::fb::DatabaseError(QStringLiteral("Campo não encontrado: %1").arg(pColuna));
    }
    if (FLinhas.empty())
        return {};
    const int linha = std::min(FAtual, RecordCount() - 1);
    return FLinhas.at(std::size_t(linha)).at(std::size_t(indice));
}

TSysCfgBancoFb::TSysCfgBancoFb(nx::fb::Attachment &pAttachment)
    : FAttachment(pAttachment), FTransacao(std::make_unique<nx::fb::Transaction>(pAttachment))
{
}

TSysCfgBancoFb::~TSysCfgBancoFb() = default;

void TSysCfgBancoFb::StartTransaction()
{
    if (FNivel == 0 && !FTransacao->isActive())
        FTransacao->start();
    ++FNivel;
}

void TSysCfgBancoFb::Commit()
{
    if (FNivel == 0)
        return;
    if (--FNivel == 0 && FTransacao->isActive())
        FTransacao->commit();
}

void TSysCfgBancoFb::Rollback()
{
    if (FNivel == 0)
        return;
    if (--FNivel == 0 && FTransacao->isActive())
        FTransacao->rollback();
}

TCfgDataSet TSysCfgBancoFb::Ler(nx::fb::Transaction &pTransacao, const QString &pSQL,
                               const TCfgParametros &pParametros)
{
    nx::fb::Statement st(pTransacao, pSQL);
    for (const TCfgParametro &p : pParametros)
        st.setParam(p.Nome, p.Valor);
    st.openCursor(pTransacao);
    QStringList colunas;
    for (int i = 0; i < st.columnCount(); ++i)
        colunas << (st.column(i).alias.isEmpty() ? st.column(i).name : st.column(i).alias);
    std::vector<std::vector<nx::fb::Value>> linhas;
    while (st.fetch()) {
        std::vector<nx::fb::Value> linha;
        linha.reserve(std::size_t(st.columnCount()));
        for (int i = 0; i < st.columnCount(); ++i)
            linha.push_back(st.value(i));
        linhas.push_back(std::move(linha));
    }
    return TCfgDataSet(colunas, std::move(linhas));
}

TCfgDataSet TSysCfgBancoFb::Consultar(const QString &pSQL, const TCfgParametros &pParametros)
{
    if (FNivel == 0)
        throw nx::fb::DatabaseError(QStringLiteral("Transação não iniciada."));
    return Ler(*FTransacao, pSQL, pParametros);
}

TCfgDataSet TSysCfgBancoFb::ConsultarSomenteLeitura(const QString &pSQL, const TCfgParametros &pParametros)
{
    nx::fb::Transaction tr(FAttachment, nx::fb::TransactionOptions::readOnlyCommitted());
    tr.start();
    TCfgDataSet ds = Ler(tr, pSQL, pParametros);
    tr.commit();
    return ds;
}

void TSysCfgBancoFb::ExecuteSQL(const QString &pSQL, const TCfgParametros &pParametros)
{
    nx::fb::Transaction tr(FAttachment);
    tr.start();
    nx::fb::Statement st(tr, pSQL);
    for (const TCfgParametro &p : pParametros)
        st.setParam(p.Nome, p.Valor);
    st.execute(tr);
    tr.commit();
}

bool TSysCfgBancoFb::TableExists(const QString &pTabela)
{
    const TCfgDataSet ds = ConsultarSomenteLeitura(
        QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :NOME"),
        {{QStringLiteral("NOME"), pTabela.trimmed().toUpper()}});
    return !ds.IsEmpty();
}

void TSysCfgBancoFb::AddOnConectAfterConfig(std::function<void()> pAcao)
{
    FAoConectar.push_back(std::move(pAcao));
}

void TSysCfgBancoFb::Reconectar()
{
    FNivel = 0;
    FAttachment.reconnect();
    for (const auto &acao : FAoConectar)
        acao();
}
