#include "data/AbsDtSet.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/CacheTBase.h"
#include "data/CampoValor.h"
#include "data/PF_DataBase.h"
#include "data/VariantValue.h"
#include "platform/db/Field.h"
#include "platform/rtl/Exception.h"
#include "util/PF_String.h"

#include <QScopeGuard>
#include <QSet>

using nx::db::Field;

namespace {

bool chaveVazia(const QVariant &pValor)
{
    if (!pValor.isValid() || pValor.isNull())
        return true;
    switch (pValor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float: return pValor.toDouble() == 0;
    case QMetaType::QString: return pValor.toString().trimmed().isEmpty();
    default: return false;
    }
}

bool zeroOuNulo(const Field *pCampo)
{
    if (pCampo->IsNull())
        return true;
    return nx::db::isNumericType(pCampo->DataType()) && pCampo->AsFloat() == 0;
}

} // namespace

// The rows waiting for one statement: its query (made and prepared when the
// first row of its kind comes, and kept prepared for the next sends), the
// field of each parameter position and the values of every row added, row
// after row in one list.
struct TAbsDtSet::Lote {
    Comando &Cmd;
    const QString &SQL;
    std::vector<Field *> Campos;
    std::vector<nx::fb::Value> Valores;
    std::size_t Linhas = 0;
    bool Pronto = false;

    Lote(Comando &pComando, const QString &pSQL) : Cmd(pComando), SQL(pSQL) {}

    TAbsQuery *query() const { return Cmd.Query.get(); }
    void preparar(TAbsDtSet &pDtSet)
    {
        if (Pronto)
            return;
        Pronto = true;
        if (SQL.trimmed().isEmpty()) {
            Cmd = {};
            return;
        }
        if (!Cmd.Query || Cmd.Texto != SQL) {
            Cmd = {};
            Cmd.Query = pDtSet.novaConsulta(SQL);
            Cmd.Texto = SQL;
        }
        for (const QString &nome : Cmd.Query->ParamNamesByPosition())
            Campos.push_back(pDtSet.FieldByName(nome));
        Valores.reserve(Campos.size() * std::size_t(pDtSet.RecordCount()));
    }
    void adicionar()
    {
        for (const Field *campo : Campos)
            Valores.push_back(ValorDoCampo(*campo));
        ++Linhas;
    }
    void limpar()
    {
        Valores.clear();
        Linhas = 0;
    }
    void executar(std::size_t pLinha) { Cmd.Query->ExecSQL(Valores.data() + pLinha * Campos.size()); }
    void executarAgora()
    {
        adicionar();
        auto fim = qScopeGuard([this] { limpar(); });
        executar(Linhas - 1);
    }
    // Rows travel in EXECUTE BLOCKs of several rows: one call for each
    // block instead of each row. Over a server that saves the round trips;
    // in the embedded engine it saves the cost of a call, which is above
    // what the block adds (both measured in bench/DataSetSendBench.cpp).
    void executarLote(TAbsDtSet &pDtSet)
    {
        std::size_t linha = 0;
        if (Linhas >= std::size_t(kLinhasPorBloco)) {
            if (!Cmd.Bloco && Cmd.LinhasPorBloco == 0) {
                int linhas = kLinhasPorBloco;
                const QString texto = Cmd.Query->TextoEmBloco(linhas);
                Cmd.LinhasPorBloco = texto.isEmpty() ? -1 : linhas;
                if (!texto.isEmpty())
                    Cmd.Bloco = pDtSet.novaConsulta(texto);
            }
            if (Cmd.Bloco)
                for (const std::size_t k = std::size_t(Cmd.LinhasPorBloco); linha + k <= Linhas; linha += k)
                    Cmd.Bloco->ExecSQL(Valores.data() + linha * Campos.size());
        }
        for (; linha < Linhas; ++linha)
            executar(linha);
        limpar();
    }

    static constexpr int kLinhasPorBloco = 32;
};

struct TAbsDtSet::Envio {
    std::array<Lote, 3> Lotes; // inserts, updates, deletes
    Field *RegSt = nullptr;
    Field *Chave = nullptr;   // the generator field, when the table has one
    Field *Detalhe = nullptr; // the field that takes the master's key
    Field *Mestre = nullptr;
    // The keys of the new rows, drawn from the generator in one block.
    qint64 ProximaChave = 0;
    qint64 ChavesReservadas = 0; // reserved and not given yet
    qint64 ChavesFaltando = 0;   // new rows without a key not served yet
};

TAbsDtSet::TAbsDtSet(QObject *AOwner) : TDtSetTemp(AOwner) {}

TAbsDtSet::~TAbsDtSet() = default;

TAbsDataBase *TAbsDtSet::conexao() const
{
    if (FDefTabela.Transaction && FDefTabela.Transaction->AbsDataBase())
        return FDefTabela.Transaction->AbsDataBase();
    return FDefTabela.DataBase;
}

TAbsTransaction &TAbsDtSet::transacao() const
{
    if (!FDefTabela.Transaction)
        throw TExceptionErroInterno(
            QStringLiteral("A tabela \"%1\" não tem transação definida.").arg(FDefTabela.TableName));
    return *FDefTabela.Transaction;
}

std::unique_ptr<TAbsQuery> TAbsDtSet::novaConsulta(const QString &pSQL) const
{
    auto q = std::make_unique<TAbsQuery>();
    q->setAbsDataBase(conexao());
    q->setAbsTransaction(FDefTabela.Transaction);
    q->SQL().setText(pSQL);
    return q;
}

TAbsQuery &TAbsDtSet::consultaSelect(bool pPorPosicao)
{
    if (!FQr_Select) {
        FQr_Select = novaConsulta(FDefTabela.SQL_Select);
        FQr_Select->setUniDirectional(true);
        FQr_Select->setParamBindMode(pPorPosicao ? TAbsQuery::TParamBindMode::ByNumber
                                                 : TAbsQuery::TParamBindMode::ByName);
    }
    return *FQr_Select;
}

void TAbsDtSet::liberarConsultas()
{
    FQr_Select.reset();
    FQr_Insert = {};
    FQr_Update = {};
    FQr_Delete = {};
}

void TAbsDtSet::CreateDataSet(const TAbsDefTabela &pDefTabela)
{
    liberarConsultas();
    FDefTabela = pDefTabela;
    Close();
    FieldDefs().Clear();
    DefinirCamposDoLog();
    TPF_DataBase::SetFieldInDtSet(FDefTabela, this);
    for (const TAbsLookups &lookup : FDefTabela.FieldLookups) {
        for (const TAbsLookupsResult &r : lookup.LookupsResult) {
            try {
                FieldDefs().Add(r.FieldResult, r.FieldResultType, r.FieldResultSize);
            } catch (const nx::Exception &) {
                // A result already defined (the table's own column) stays as it is.
            }
        }
    }
    if (OnBeforeCreateFields)
        OnBeforeCreateFields(this);
    TDtSetTemp::CreateDataSet();

    for (const TAbsLookups &lookup : FDefTabela.FieldLookups)
        if (Field *chave = FindField(lookup.FieldKey))
            chave->OnChange = [this](Field *f) { FieldOnChangeDefault(f); };

    // A typed text without digits clears a date and zeroes a decimal field.
    for (int i = 0; i < FieldCount(); ++i) {
        Field *f = Fields(i);
        if (f->DataType() == nx::db::ftDate || f->DataType() == nx::db::ftDateTime) {
            f->OnSetText = [](Field *s, const QString &texto) {
                if (TPF_String::GetNumber(texto).isEmpty())
                    s->Clear();
                else
                    s->setAsString(texto);
            };
        }
    }
    for (const TAbsNumeric &numerico : FDefTabela.FieldNumeric) {
        if (numerico.CasasDecimais < 1)
            continue;
        if (Field *f = FindField(numerico.FieldName.trimmed().toUpper())) {
            f->OnSetText = [](Field *s, const QString &texto) {
                if (TPF_String::GetNumber(texto).isEmpty())
                    s->setAsInteger(0);
                else
                    s->setAsString(texto);
            };
        }
    }
}

void TAbsDtSet::ValoresPadraoNovoRegistro()
{
    const auto nomeIn = [](const QString &nome, const QStringList &lista) {
        return lista.contains(nome, Qt::CaseInsensitive);
    };
    for (int i = 0; i < FieldCount(); ++i) {
        Field *f = Fields(i);
        if (f->FieldKind() != nx::db::fkData)
            continue;
        if (f->DataType() == nx::db::ftString && nomeIn(f->FieldName(), FDefTabela.DomainSimNao)) {
            f->setAsString(QStringLiteral("N"));
        } else if (nx::db::isNumericType(f->DataType()) && !nomeIn(f->FieldName(), FDefTabela.ForeignKeys)) {
            bool chaveDeLookup = false;
            for (const TAbsLookups &lookup : FDefTabela.FieldLookups)
                chaveDeLookup = chaveDeLookup || lookup.FieldKey.compare(f->FieldName(), Qt::CaseInsensitive) == 0;
            if (!chaveDeLookup)
                f->setAsInteger(0);
        }
    }
}

int TAbsDtSet::GetCasasDecimais(const QString &pFieldName)
{
    TAbsDataBase *db = conexao();
    if (!db)
        return 2;
    try {
        const int casas = TCacheTBase::Of(*db).GetCasaDecimais(FDefTabela.TableName, pFieldName);
        return casas < 1 ? 2 : casas;
    } catch (...) {
        return 2;
    }
}

void TAbsDtSet::FieldOnChangeDefault(Field *Sender)
{
    if (Status() != DtSetSt_Browsing || !Sender)
        return;
    for (const TAbsLookups &lookup : FDefTabela.FieldLookups) {
        if (lookup.FieldKey.compare(Sender->FieldName(), Qt::CaseInsensitive) != 0)
            continue;
        if (Sender->IsNull()) {
            for (const TAbsLookupsResult &r : lookup.LookupsResult)
                if (Field *f = FindField(r.FieldResult); f && !f->IsNull())
                    f->Clear();
            continue;
        }
        QStringList campos;
        for (const TAbsLookupsResult &r : lookup.LookupsResult)
            campos << r.LookupField;
        TAbsDataBase *db = conexao();
        if (!db)
            continue;
        const QVariantList valores = db->GetLookup(Sender->AsVariant(), lookup.LookupKey, lookup.LookupTable, campos,
                                                   lookup.LookupCondicao, FDefTabela.Transaction, true);
        for (int i = 0; i < lookup.LookupsResult.size(); ++i) {
            const TAbsLookupsResult &r = lookup.LookupsResult[i];
            const QVariant valor = valores.value(i);
            Field *f = FindField(r.FieldResult);
            if (f && f->AsVariant() != valor)
                f->setAsVariant(valor);
            if (valor.isNull() && r.FieldResultRequired) {
                Sender->Clear();
                break;
            }
        }
    }
}

void TAbsDtSet::atribuirParametros(TAbsQuery &pQuery, const QVariantList &pKeyValue)
{
    try {
        for (int i = 0; i < pKeyValue.size(); ++i) {
            QVariant valor = pKeyValue[i];
            if (valor.typeId() == QMetaType::QDate)
                valor = QDateTime(valor.toDate(), QTime(0, 0));
            pQuery.Params(i).setValue(valor);
        }
    } catch (const std::exception &) {
        throw TExceptionErroInterno(QStringLiteral("Erro durante a atribuição dos parametros da \"LoadOfDB\""));
    }
}

void TAbsDtSet::LoadOfDB(const QVariantList &pKeyValue)
{
    ClearIndex();
    nx::db::DisabledControlsGuard controles(*this);
    if (pKeyValue.size() == 1 && chaveVazia(pKeyValue.first())) {
        EmptyDataSet();
        return;
    }
    TAbsQuery &q = consultaSelect(true);
    if (q.SQL().Text() != FDefTabela.SQL_Select)
        q.SQL().setText(FDefTabela.SQL_Select);
    {
        auto navegar = qScopeGuard([this] { setStatus(DtSetSt_Browsing); });
        setStatus(DtSetSt_Loading);
        EmptyDataSet();
        TAbsTransactionGuard nivel(transacao());
        q.Close();
        atribuirParametros(q, pKeyValue);
        q.Open();
        const CopiaDeLinha copia(q, *this);
        for (; !q.Eof(); q.Next()) {
            Append();
            copia.copiar(q);
            Post();
        }
        MarkUnchanged(); // every row as stored: a send starts from here
        nivel.Commit();
    }
    if (OnLoadDataSet)
        OnLoadDataSet(this);
}

void TAbsDtSet::ReLoadOfDB(const QVariantList &pKeyValue, const QString &pKeyLocation,
                           const QStringList &pSQlFieldReplace)
{
    ClearIndex();
    if (pKeyValue.size() == 1 && pKeyValue.first().canConvert<double>() && !pKeyValue.first().isNull()
        && pKeyValue.first().toDouble() == 0) {
        EmptyDataSet();
        return;
    }
    QString texto = FDefTabela.SQL_Select;
    for (const QString &trecho : pSQlFieldReplace)
        if (!trecho.isEmpty())
            texto.remove(trecho, Qt::CaseInsensitive);
    TAbsQuery &q = consultaSelect(true);
    q.SQL().setText(texto);

    nx::db::DisabledControlsGuard controles(*this);
    auto navegar = qScopeGuard([this] { setStatus(DtSetSt_Browsing); });
    setStatus(DtSetSt_Loading);
    TAbsTransactionGuard nivel(transacao());
    q.Close();
    atribuirParametros(q, pKeyValue);
    q.Open();
    Field *chave = FieldByName(pKeyLocation);
    const int colunaChave = q.FieldIndex(pKeyLocation);
    const CopiaDeLinha copia(q, *this);
    QSet<QString> lidas;
    for (; !q.Eof(); q.Next()) {
        if (Locate(pKeyLocation, ValueToVariant(q.CurrentValue(colunaChave))))
            Edit();
        else
            Append();
        copia.copiar(q);
        Post();
        lidas.insert(chave->AsString());
    }
    First();
    while (!Eof()) {
        if (lidas.contains(chave->AsString()))
            Next();
        else
            Delete();
    }
    nivel.Commit();
}

void TAbsDtSet::ReloadSQLSelect(const QString &pSQL)
{
    FDefTabela.SQL_Select = pSQL;
    consultaSelect(false).SQL().setText(pSQL);
}

void TAbsDtSet::copiarChaveMestre(Envio &pEnvio)
{
    if (!pEnvio.Mestre || !pEnvio.Detalhe || !zeroOuNulo(pEnvio.Detalhe))
        return;
    Edit();
    pEnvio.Detalhe->setAsVariant(pEnvio.Mestre->AsVariant());
    Post();
}

qint64 TAbsDtSet::contarChavesAGerar(const Field *pRegSt, const Field *pChave) const
{
    if (!pChave)
        return 0;
    qint64 n = 0;
    for (int linha = 0; linha < ViewRowCount(); ++linha) {
        ActiveRowScope ler(this, linha);
        if (pRegSt->AsInteger() == RegSt_Inserting && zeroOuNulo(pChave))
            ++n;
    }
    return n;
}

void TAbsDtSet::gerarChave(Envio &pEnvio)
{
    Field *chave = pEnvio.Chave;
    if (!chave || !zeroOuNulo(chave))
        return;
    TAbsDataBase *db = conexao();
    if (!db)
        throw TExceptionErroInterno(
            QStringLiteral("A tabela \"%1\" não tem conexão definida.").arg(FDefTabela.TableName));
    if (pEnvio.ChavesReservadas == 0) {
        pEnvio.ChavesReservadas = std::max<qint64>(pEnvio.ChavesFaltando, 1);
        pEnvio.ProximaChave = db->ReservarValoresGerador(FDefTabela.Generator, pEnvio.ChavesReservadas, transacao());
    }
    if (State() != nx::db::dsEdit && State() != nx::db::dsInsert)
        Edit();
    chave->setAsLargeInt(pEnvio.ProximaChave++);
    --pEnvio.ChavesReservadas;
    pEnvio.ChavesFaltando = std::max<qint64>(pEnvio.ChavesFaltando - 1, 0);
    Post();
}

void TAbsDtSet::enviarRegistro(Envio &pEnvio)
{
    const TRegStatus estado = pEnvio.RegSt->IsNull() ? RegSt_Browsing : TRegStatus(pEnvio.RegSt->AsInteger());
    if (OnBeforeSendReg)
        OnBeforeSendReg(this, estado);
    copiarChaveMestre(pEnvio);
    if (estado == RegSt_Inserting)
        gerarChave(pEnvio);
    if (estado >= RegSt_Inserting && estado <= RegSt_Deleting) {
        Lote &lote = pEnvio.Lotes[std::size_t(estado) - 1];
        lote.preparar(*this);
        if (!lote.query())
            throw TExceptionErroInterno(
                QStringLiteral("A tabela \"%1\" não tem o comando para o estado %2.").arg(FDefTabela.TableName).arg(estado));
        if (OnBeforeSendReg || OnAfterSendReg)
            lote.executarAgora();
        else
            lote.adicionar();
    }
    if (OnAfterSendReg)
        OnAfterSendReg(this, estado);
    if (estado == RegSt_Deleting) {
        Delete();
    } else {
        Edit();
        pEnvio.RegSt->setAsInteger(RegSt_Browsing);
        Post();
    }
}

void TAbsDtSet::SendToDB()
{
    TAbsTransaction &tr = transacao();
    nx::db::DisabledControlsGuard controles(*this);
    auto fim = qScopeGuard([this, &tr] {
        try {
            if (TAbsDataBase *db = tr.AbsDataBase())
                db->CacheInvalidate(FDefTabela.TableName);
        } catch (...) {
            // The cache only loses freshness.
            nx::logSwallowed("TAbsDtSet::SendToDB");
        }
        TerminarEnvio();
    });
    IniciarEnvio();
    TAbsTransactionGuard nivel(tr);

    Envio envio{{Lote(FQr_Insert, FDefTabela.SQL_Insert), Lote(FQr_Update, FDefTabela.SQL_Update),
                 Lote(FQr_Delete, FDefTabela.SQL_Delete)}};
    envio.RegSt = FieldByName(CampoRegSt);
    if (!FDefTabela.GeneratorField.isEmpty())
        envio.Chave = FieldByName(FDefTabela.GeneratorField);
    if (!FDefTabela.FieldKeyMaster.isEmpty() && !FDefTabela.FieldKeyDetail.isEmpty() && OnGetMasterField) {
        envio.Mestre = OnGetMasterField(FDefTabela.FieldKeyMaster);
        envio.Detalhe = FindField(FDefTabela.FieldKeyDetail);
    }
    envio.ChavesFaltando = contarChavesAGerar(envio.RegSt, envio.Chave);
    while (!IsEmpty()) {
        First();
        enviarRegistro(envio);
    }
    for (Lote &lote : envio.Lotes)
        if (lote.query() && lote.Linhas > 0)
            lote.executarLote(*this);
    nivel.Commit();
    MarkUnchanged(); // every row sent: none changed now
}
