#include "data/BasePesquisaCursor.h"

#include "common/Constante.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/CampoValor.h"
#include "data/PF_DataBase.h"
#include "platform/firebird/DatabaseError.h"
#include "platform/rtl/Exception.h"

#include <QScopeGuard>

#include <exception>

#include <utility>

TBasePesquisaCursor::TBasePesquisaCursor(QObject *AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    FQuery = new TAbsQuery(this);
    FQuery->setAbsDataBase(Transaction()->AbsDataBase());
    FQuery->setAbsTransaction(Transaction());
}

TBasePesquisaCursor::~TBasePesquisaCursor()
{
    try {
        if (FQuery)
            FQuery->Close();
        TAbsTransaction *tr = Transaction();
        if (tr && tr->InTransaction() && (DonoDaTransacao() || FNivelAberto))
            tr->Commit();
    } catch (...) {
        // A destructor never throws: a lost connection left nothing to end,
        // and the transaction's own destructor rolls back what is left.
    }
}

void TBasePesquisaCursor::AfterConstruction()
{
    LimpaFiltro();
    SetFiltroPadrao();
    if (DonoDaTransacao())
        Transaction()->AddReadOnly();
}

bool TBasePesquisaCursor::ConexaoPerdida(const QString &pMensagem)
{
    const QString m = pMensagem.toUpper();
    return m.contains(QLatin1String("NOT ACTIVE")) || m.contains(QLatin1String("WRITING DATA TO THE CONNECTION"))
        || m.contains(QLatin1String("READING DATA FROM THE CONNECTION"));
}

bool TBasePesquisaCursor::ConexaoPerdida(const std::exception &pErro)
{
    const auto *erro = dynamic_cast<const nx::fb::DatabaseError *>(&pErro);
    return (erro && erro->isLostConnection()) || ConexaoPerdida(QString::fromUtf8(pErro.what()));
}

QString TBasePesquisaCursor::Preambulo(const QString &pSQL)
{
    static const QString abre = QStringLiteral("/*<EXECUTAR_ANTES>");
    if (!pSQL.trimmed().toUpper().contains(abre))
        return {};
    return TAbsSQL::Preambulo(pSQL);
}

void TBasePesquisaCursor::ExecutarPreambulo(const QString &pSQL)
{
    const QString preambulo = Preambulo(pSQL);
    if (!preambulo.isEmpty())
        Transaction()->AbsDataBase()->ExecuteSQL(Transaction(), preambulo);
}

void TBasePesquisaCursor::IniciarNivel()
{
    Transaction()->StartTransaction();
    FNivelAberto = true;
}

void TBasePesquisaCursor::DesfazerNivel()
{
    if (!FNivelAberto)
        return;
    FNivelAberto = false;
    try {
        Transaction()->Rollback();
    } catch (...) {
        nx::logSwallowed("TBasePesquisaCursor::DesfazerNivel");
    }
}

void TBasePesquisaCursor::EncerrarTransacao()
{
    TAbsTransaction *tr = Transaction();
    const bool nivelDaPesquisa = std::exchange(FNivelAberto, false);
    try {
        if (DonoDaTransacao()) {
            while (tr->InTransaction())
                tr->Commit();
        } else if (nivelDaPesquisa && tr->InTransaction()) {
            tr->Commit();
        }
    } catch (const std::exception &e) {
        if (!DonoDaTransacao() || !ConexaoPerdida(e))
            throw;
        // The server is gone with the transaction: drop the levels so the
        // next search starts (and reconnects) afresh, and tell the caller,
        // who would otherwise take rows it never finished reading as the
        // whole answer.
        while (tr->InTransaction()) {
            try {
                tr->Rollback();
            } catch (...) {
                nx::logSwallowed("TBasePesquisaCursor::EncerrarTransacao");
            }
        }
        throw;
    }
}

void TBasePesquisaCursor::Abrir()
{
    Fechar(false);
    FInLoading = true;
    auto fim = qScopeGuard([this] {
        FInLoading = false;
        LimpaFiltro();
    });
    IniciarNivel();
    try {
        const QString sql = RetornaSQL();
        ExecutarPreambulo(sql);
        FQuery->SQL().setText(sql);
        AtribuirParametros(*FQuery);
        FQuery->Open();
        AfterOpenDtSet();
    } catch (...) {
        DesfazerNivel();
        throw;
    }
}

void TBasePesquisaCursor::Fechar(bool pLimpaFiltro)
{
    FQuery->Close();
    if (!FManterPreparado)
        FQuery->SQL().Clear();
    FFormatos.clear();
    // The filter is reset even when ending the transaction fails.
    std::exception_ptr erro;
    try {
        EncerrarTransacao();
    } catch (...) {
        erro = std::current_exception();
    }
    if (pLimpaFiltro)
        LimpaFiltro();
    SetFiltroPadrao();
    if (erro)
        std::rethrow_exception(erro);
}

QString TBasePesquisaCursor::MascaraDaColuna(int pIndex) const
{
    const nx::fb::Column &coluna = FQuery->FieldDef(pIndex);
    int tamanho = 0;
    const nx::db::FieldType tipo = TipoCampoDaColuna(coluna, tamanho);
    if (!nx::db::isNumericType(tipo) || tipo == nx::db::ftInteger || tipo == nx::db::ftLargeint)
        return {};
    const QString tabela = coluna.relation.trimmed();
    const QString campo = coluna.name.trimmed();
    QString mascara;
    if (!tabela.isEmpty() && !campo.isEmpty() && tabela.compare(QLatin1String("SP_GET_PRODUTO_SALDO"), Qt::CaseInsensitive) != 0)
        mascara = TPF_DataBase::GetCasaDecimaisMascara(tabela, campo, Transaction());
    return mascara.isEmpty() ? MascaraValor : mascara;
}

void TBasePesquisaCursor::AfterOpenDtSet()
{
    FFormatos.clear();
    for (int i = 0; i < FQuery->FieldCount(); ++i) {
        const QString mascara = MascaraDaColuna(i);
        if (!mascara.isEmpty())
            FFormatos.insert(FQuery->Fields(i).FieldName().toUpper(), mascara);
    }
}

QString TBasePesquisaCursor::DisplayFormat(const QString &pFieldName) const
{
    return FFormatos.value(pFieldName.toUpper());
}

int TBasePesquisaCursor::QuantidadeRegistros()
{
    // Fetches every row; the current row stays where it was.
    return FQuery->Active() ? FQuery->RecordCount() : 0;
}
