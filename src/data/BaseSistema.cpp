#include "data/BaseSistema.h"

#include "data/AbsDataBase.h"
#include "data/AbsMemDataSet.h"
#include "data/AbsTransaction.h"
#include "data/BaseSistemaDinamica.h"
#include "data/CacheTBase.h"
#include "data/ControleTBaseRegistro.h"
#include "data/PF_DataBase.h"
#include "platform/db/Field.h"
#include "util/PF_Versao.h"

namespace {

QSet<int> GProdutosSemControleEdicao;

bool editando(const nx::db::DataSet &pDtSet)
{
    return pDtSet.State() == nx::db::dsEdit || pDtSet.State() == nx::db::dsInsert;
}

// A value that names no stored record: a new row has no key yet.
bool semChave(const QVariant &pValor)
{
    if (pValor.isNull() || !pValor.isValid())
        return true;
    bool numero = false;
    const double n = pValor.toDouble(&numero);
    return numero ? n == 0 : pValor.toString().trimmed().isEmpty();
}

template <typename T, typename F>
void paraCadaFilho(QObject *pDono, F pFazer)
{
    const QObjectList filhos = pDono->children(); // a copy: the action may create or free objects
    for (QObject *filho : filhos)
        if (T *objeto = qobject_cast<T *>(filho))
            pFazer(objeto);
}

// Runs pExcluir while the dataset shows rows and each run removes one.
void excluirTodas(nx::db::DataSet &pDtSet, const std::function<void()> &pExcluir)
{
    while (!pDtSet.IsEmpty()) {
        const int antes = pDtSet.RecordCount();
        pExcluir();
        if (pDtSet.RecordCount() >= antes)
            break;
    }
}

template <typename F>
void paraCadaDescendente(QObject *pRaiz, F pFazer)
{
    for (QObject *filho : pRaiz->children()) {
        if (auto *objeto = qobject_cast<TBaseSistema *>(filho))
            pFazer(objeto);
        paraCadaDescendente(filho, pFazer);
    }
}

} // namespace

TBaseSistema::TBaseSistema(QObject *AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    FMemoryDados = new TAbsMemDataSet(this);
    FMemoryDados->DisableControls();
}

TBaseSistema::~TBaseSistema()
{
    if (FDtSet)
        FDtSet->Close();
}

void TBaseSistema::SetProdutosSemControleEdicao(const QSet<int> &pCodigos) { GProdutosSemControleEdicao = pCodigos; }

const QSet<int> &TBaseSistema::ProdutosSemControleEdicao() { return GProdutosSemControleEdicao; }

void TBaseSistema::AfterConstruction()
{
    CreateBefore();
    CreateDtSet();
    CreateAfter();
}

void TBaseSistema::CreateBefore()
{
    if (!FDefTabela.Transaction)
        FDefTabela.Transaction = Transaction();
    if (!FDefTabela.DataBase && Transaction())
        FDefTabela.DataBase = Transaction()->AbsDataBase();
}

void TBaseSistema::CreateDtSet()
{
    FDataSource = new TAbsDtSrc(this);
    FDtSet = new TAbsDtSet(this);
}

void TBaseSistema::CreateAfter()
{
    FDataSource->setDataSet(FDtSet);
    CarregaDefinicao();
    TPF_DataBase::DerivarComandos(FDefTabela);
    if ((!FDefTabela.FieldKeyDetail.isEmpty() || !FDefTabela.FieldKeyMaster.isEmpty())
        && !qobject_cast<TBase *>(parent()))
        throw TExceptionErroInterno(QStringLiteral("Erro na definição de relacionamento Mestre / Detalhe"));
    FDtSet->OnGetMasterField = [this](const QString &pNome) -> nx::db::Field * {
        TBaseSistema *mestre = Mestre();
        return mestre && mestre->DtSet() ? mestre->DtSet()->FindField(pNome) : nullptr;
    };
    FDtSet->CreateDataSet(FDefTabela);
}

void TBaseSistema::CarregaDefinicao()
{
    TAbsDataBase *db = FDefTabela.DataBase;
    if (!db)
        throw TExceptionErroInterno(
            QStringLiteral("A tabela \"%1\" não tem conexão definida.").arg(FDefTabela.TableName));
    TCacheTBase::Of(*db).GetCacheTBase(FMemoryDados, FDefTabela.TableName);
    FDefTabela.PrimaryKeyIs64 = false;
    const auto texto = [this](const char *pCampo) {
        return FMemoryDados->FieldByName(QLatin1String(pCampo))->AsString().trimmed();
    };
    const QString gerador = FDefTabela.GeneratorField.trimmed().toUpper();
    for (FMemoryDados->First(); !FMemoryDados->Eof(); FMemoryDados->Next()) {
        const QString nome = texto("CAMPO").toUpper();
        const QString calculado = texto("CALCULADO");
        if (calculado == QLatin1String("N"))
            FDefTabela.Fields << nome;
        else if (calculado == QLatin1String("S"))
            FDefTabela.FieldsCaculado << nome;
        if (!FMemoryDados->FieldByName(QStringLiteral("ISFK"))->IsNull() && !FDefTabela.PrimaryKeys.contains(nome))
            FDefTabela.ForeignKeys << nome;
        if (texto("TIPO") == QLatin1String("D_SIM_NAO"))
            FDefTabela.DomainSimNao << nome;
        if (texto("ID64") == QLatin1String("S") && nome == gerador)
            FDefTabela.PrimaryKeyIs64 = true;
        if (texto("EHNUMERO") == QLatin1String("S"))
            FDefTabela.FieldNumeric.append(
                TAbsNumeric{nome, texto("TIPO"), FMemoryDados->FieldByName(QStringLiteral("CASAS"))->AsInteger()});
    }
}

TBaseSistema *TBaseSistema::Mestre() const { return qobject_cast<TBaseSistema *>(parent()); }

bool TBaseSistema::TopLevel() const { return !Mestre(); }

nx::db::Field *TBaseSistema::Campo(const QString &pFieldName)
{
    nx::db::Field *campo = FDtSet ? FDtSet->FindField(pFieldName) : nullptr;
    if (!campo)
        throw TExceptionErroInterno(QStringLiteral("Não foi encontrado o Campo: ") + pFieldName
                                    + QStringLiteral(" em: ") + NomeClasse());
    return campo;
}

void TBaseSistema::FieldChange(nx::db::Field *) {}

QString TBaseSistema::ChaveRegistro() const
{
    QString valor;
    if (!FDefTabela.PrimaryKeys.isEmpty() && FDtSet && FDtSet->Active())
        if (const nx::db::Field *f = FDtSet->FindField(FDefTabela.PrimaryKeys.first()))
            valor = f->AsString();
    return NomeClasse() + QLatin1Char('|') + valor;
}

QVariant TBaseSistema::ValorChaveRegistro() const
{
    if (!FDefTabela.PrimaryKeys.isEmpty() && FDtSet && FDtSet->Active())
        if (const nx::db::Field *f = FDtSet->FindField(FDefTabela.PrimaryKeys.first()))
            return f->AsVariant();
    return {};
}

bool TBaseSistema::ControleEdicaoAtivo() const
{
    return GProdutosSemControleEdicao.isEmpty()
        || !GProdutosSemControleEdicao.contains(TPF_Versao::GetCurrentProductCode());
}

// ---------------------------------------------------------------- verbs

void TBaseSistema::EsvaziarDescendentes(QObject *pRaiz)
{
    for (QObject *filho : pRaiz->children()) {
        EsvaziarDescendentes(filho);
        if (auto *objeto = qobject_cast<TBaseSistema *>(filho))
            objeto->DtSet()->EmptyDataSet();
        else if (auto *dinamica = qobject_cast<TBaseSistemaDinamica *>(filho))
            dinamica->DtSet()->EmptyDataSet();
    }
}

void TBaseSistema::Incluir()
{
    const bool topo = TopLevel();
    if (topo)
        FDtSet->EmptyDataSet();
    FDtSet->Append();
    if (topo)
        EsvaziarDescendentes(this);
    paraCadaFilho<TBaseSistemaDinamica>(this, [](TBaseSistemaDinamica *d) { d->Incluir(); });
}

void TBaseSistema::Editar()
{
    const bool topo = TopLevel();
    const QString chave = ChaveRegistro();
    const QVariant valor = ValorChaveRegistro();
    const bool registravel = topo && !FDtSet->IsEmpty() && !semChave(valor);
    if (registravel && FDtSet->State() != nx::db::dsEdit && ControleEdicaoAtivo()
        && T_ControleTBaseRegistro::Instancia()->RegistroTBaseLocalizado(chave, valor))
        throw TExceptionErroInterno(QStringLiteral("Registro em edição em outra tela"));
    if (!FDtSet->IsEmpty())
        FDtSet->Edit();
    if (registravel && TAbsDataBase::IsMainThread()
        && !T_ControleTBaseRegistro::Instancia()->RegistroTBaseLocalizado(chave, valor))
        T_ControleTBaseRegistro::Instancia()->AddRegistroTBase(chave, valor);
    paraCadaFilho<TBaseSistemaDinamica>(this, [](TBaseSistemaDinamica *d) { d->Editar(); });
}

void TBaseSistema::ExcluirFilhos()
{
    const QObjectList filhos = children();
    for (QObject *filho : filhos) {
        if (auto *objeto = qobject_cast<TBaseSistema *>(filho))
            excluirTodas(*objeto->DtSet(), [objeto] { objeto->Excluir(); });
        else if (auto *dinamica = qobject_cast<TBaseSistemaDinamica *>(filho))
            excluirTodas(*dinamica->DtSet(), [dinamica] { dinamica->Excluir(); });
    }
}

void TBaseSistema::Excluir()
{
    if (Mestre())
        ExcluirFilhos();
    FDtSet->Delete();
}

void TBaseSistema::Gravar()
{
    paraCadaFilho<TBaseSistema>(this, [](TBaseSistema *s) { s->Gravar(); });
    paraCadaFilho<TBaseSistemaDinamica>(this, [](TBaseSistemaDinamica *d) { d->Gravar(); });
    if (editando(*FDtSet))
        FDtSet->Post();
    if (TAbsDataBase::IsMainThread())
        T_ControleTBaseRegistro::Instancia()->RemoveRegistroTBase(ChaveRegistro(), ValorChaveRegistro());
}

void TBaseSistema::Cancelar()
{
    paraCadaFilho<TBaseSistema>(this, [](TBaseSistema *s) { s->Cancelar(); });
    paraCadaFilho<TBaseSistemaDinamica>(this, [](TBaseSistemaDinamica *d) { d->Cancelar(); });
    if (FDtSet->State() == nx::db::dsInsert && Mestre())
        ExcluirFilhos();
    const QString chave = ChaveRegistro();
    const QVariant valor = ValorChaveRegistro();
    if (editando(*FDtSet))
        FDtSet->Cancel();
    if (TAbsDataBase::IsMainThread())
        T_ControleTBaseRegistro::Instancia()->RemoveRegistroTBase(chave, valor);
}

// ---------------------------------------------------------------- database

void TBaseSistema::LoadFromDB(const QVariantList &pKeyValue)
{
    if (!editando(*FDtSet))
        FDtSet->LoadOfDB(pKeyValue);
}

void TBaseSistema::LoadFromDBChildrens(const QVariantList &pKeyValue)
{
    LoadFromDB(pKeyValue);
    paraCadaFilho<TBaseSistema>(this, [&](TBaseSistema *s) { s->LoadFromDB(pKeyValue); });
}

void TBaseSistema::SalvarSnapshots()
{
    const auto salvar = [](TBaseSistema *s) { s->FDtSet->SetRestorePoint(); };
    salvar(this);
    paraCadaDescendente(this, salvar);
}

void TBaseSistema::RestaurarSnapshots()
{
    std::vector<TBaseSistema *> restaurados;
    const auto restaurar = [&restaurados](TBaseSistema *s) {
        if (!s->FDtSet->HasRestorePoint())
            return;
        nx::db::DisabledControlsGuard controles(*s->FDtSet);
        s->FDtSet->RevertToRestorePoint();
        restaurados.push_back(s);
    };
    restaurar(this);
    paraCadaDescendente(this, restaurar);
    // Details follow their master's restored current row.
    for (TBaseSistema *s : restaurados)
        s->FDtSet->ExecuteAfterScroll();
}

void TBaseSistema::LimparSnapshots()
{
    const auto limpar = [](TBaseSistema *s) { s->FDtSet->ReleaseRestorePoint(); };
    limpar(this);
    paraCadaDescendente(this, limpar);
}

bool TBaseSistema::TemSnapshot() const { return FDtSet && FDtSet->HasRestorePoint(); }

void TBaseSistema::SendToDB()
{
    const bool topo = TopLevel();
    TAbsTransaction *tr = Transaction();
    try {
        // Inside the try: a failed save is rolled back before the snapshots
        // are restored.
        TAbsTransactionGuard nivel(*tr);
        if (topo)
            SalvarSnapshots();
        if (OnBeforeSendDB)
            OnBeforeSendDB(this);
        FDtSet->SendToDB();
        const QObjectList filhos = children();
        for (QObject *filho : filhos) {
            if (auto *objeto = qobject_cast<TBaseSistema *>(filho))
                objeto->SendToDB();
            else if (auto *dinamica = qobject_cast<TBaseSistemaDinamica *>(filho))
                dinamica->SendToDB();
        }
        if (OnAfterSendDB)
            OnAfterSendDB(this);
        nivel.Commit();
        if (TAbsDataBase::IsMainThread())
            T_ControleTBaseRegistro::Instancia()->RemoveRegistroTBase(ChaveRegistro(), ValorChaveRegistro());
    } catch (...) {
        if (topo) {
            RestaurarSnapshots();
            LimparSnapshots();
        }
        throw;
    }
    if (topo)
        LimparSnapshots();
}

// ---------------------------------------------------------------- definition

TArrayOfString TBaseSistema::CamposLoockups(const QString &pFieldName) const
{
    TArrayOfString campos;
    for (const TAbsLookups &lookup : FDefTabela.FieldLookups)
        if (lookup.FieldKey == pFieldName)
            for (const TAbsLookupsResult &r : lookup.LookupsResult)
                campos << r.FieldResult;
    return campos;
}

void TBaseSistema::DefineChavePrimaria(const QStringList &pChaves) { FDefTabela.PrimaryKeys = pChaves; }

void TBaseSistema::AdicionaLookup(const QString &pLookupTable, const QString &pLookupKey, const QString &pLookupField,
                                  const QString &pFieldKey, const QString &pFieldResult,
                                  nx::db::FieldType pFieldResultType, int pFieldResultSize, const QString &pCondicao,
                                  bool pFieldResultRequired, TTipoLookup pLookupType)
{
    const auto igual = [](const QString &a, const QString &b) {
        return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
    };
    const TAbsLookupsResult resultado{pLookupField, pFieldResult, pFieldResultType, pFieldResultSize,
                                      pFieldResultRequired, pLookupType};
    QList<TAbsLookups> &lookups = FDefTabela.FieldLookups;
    for (qsizetype i = lookups.size() - 1; i >= 0; --i) {
        TAbsLookups &l = lookups[i];
        if (igual(l.LookupTable, pLookupTable) && igual(l.LookupKey, pLookupKey) && igual(l.FieldKey, pFieldKey)
            && igual(l.LookupCondicao, pCondicao)) {
            l.LookupsResult.append(resultado);
            return;
        }
    }
    lookups.append(TAbsLookups{pLookupTable, pLookupKey, pFieldKey, pCondicao, {resultado}});
}

void TBaseSistema::RemoveLookup(const QString &pLookupTable, const QString &pLookupKey, const QString &pLookupField,
                                const QString &pFieldKey, const QString &pFieldResult)
{
    const auto igual = [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    QList<TAbsLookups> &lookups = FDefTabela.FieldLookups;
    for (qsizetype i = lookups.size() - 1; i >= 0; --i) {
        TAbsLookups &l = lookups[i];
        if (!igual(l.LookupTable, pLookupTable) || !igual(l.LookupKey, pLookupKey) || !igual(l.FieldKey, pFieldKey))
            continue;
        for (qsizetype j = l.LookupsResult.size() - 1; j >= 0; --j)
            if (igual(l.LookupsResult[j].LookupField, pLookupField)
                && igual(l.LookupsResult[j].FieldResult, pFieldResult))
                l.LookupsResult.removeAt(j);
        if (l.LookupsResult.isEmpty())
            lookups.removeAt(i);
    }
}

void TBaseSistema::ClearLookups() { FDefTabela.FieldLookups.clear(); }
