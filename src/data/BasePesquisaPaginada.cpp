#include "data/BasePesquisaPaginada.h"

#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BasePesquisaPaginadaToast.h"
#include "data/CampoValor.h"
#include "platform/db/Field.h"

#include <QScopeGuard>
#include <QWidget>

#include <optional>

namespace {

const QString kFimPreambulo = QStringLiteral("</executar_antes>*/");

bool caractereDePalavra(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

bool espaco(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

qsizetype pularEspacos(const QString &s, qsizetype i)
{
    while (i < s.size() && espaco(s[i]))
        ++i;
    return i;
}

bool palavraEm(const QString &s, qsizetype i, QLatin1String palavra)
{
    if (i < 0 || i + palavra.size() > s.size())
        return false;
    if (QStringView(s).mid(i, palavra.size()).compare(palavra, Qt::CaseInsensitive) != 0)
        return false;
    const qsizetype fim = i + palavra.size();
    return fim >= s.size() || !caractereDePalavra(s[fim]);
}

// The end of the argument of FIRST or SKIP that starts at i (after blanks):
// a parenthesised expression or the characters up to a blank or comma.
qsizetype pularArgumento(const QString &s, qsizetype i)
{
    i = pularEspacos(s, i);
    if (i < s.size() && s[i] == QLatin1Char('(')) {
        int nivel = 0;
        for (; i < s.size(); ++i) {
            if (s[i] == QLatin1Char('('))
                ++nivel;
            else if (s[i] == QLatin1Char(')') && --nivel == 0)
                return i + 1;
        }
        return i;
    }
    while (i < s.size() && !espaco(s[i]) && s[i] != QLatin1Char(','))
        ++i;
    return i;
}

qsizetype inicioDaBusca(const QString &s)
{
    const qsizetype fim = s.indexOf(kFimPreambulo, 0, Qt::CaseInsensitive);
    return fim < 0 ? 0 : fim + kFimPreambulo.size();
}

// The first place of a keyword at parenthesis depth 0 from i, outside texts
// and comments; -1 when there is none. pDepois: the keyword must be followed
// (after blanks) by this word.
qsizetype palavraDeTopo(const QString &s, qsizetype i, QLatin1String palavra, QLatin1String pDepois = {})
{
    int nivel = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == QLatin1Char('\'')) {
            for (++i; i < s.size(); ++i) {
                if (s[i] == QLatin1Char('\'')) {
                    if (i + 1 < s.size() && s[i + 1] == QLatin1Char('\''))
                        ++i;
                    else
                        break;
                }
            }
            ++i;
        } else if (c == QLatin1Char('/') && i + 1 < s.size() && s[i + 1] == QLatin1Char('*')) {
            const qsizetype fim = s.indexOf(QLatin1String("*/"), i + 2);
            i = fim < 0 ? s.size() : fim + 2;
        } else if (c == QLatin1Char('-') && i + 1 < s.size() && s[i + 1] == QLatin1Char('-')) {
            // The data layer ends its lines with a carriage return.
            qsizetype fim = i + 2;
            while (fim < s.size() && s[fim] != QLatin1Char('\n') && s[fim] != QLatin1Char('\r'))
                ++fim;
            i = fim;
        } else if (c == QLatin1Char('(')) {
            ++nivel;
            ++i;
        } else if (c == QLatin1Char(')')) {
            nivel = qMax(nivel - 1, 0);
            ++i;
        } else {
            if (nivel == 0 && (i == 0 || !caractereDePalavra(s[i - 1])) && palavraEm(s, i, palavra)
                && (pDepois.isEmpty() || palavraEm(s, pularEspacos(s, i + palavra.size()), pDepois)))
                return i;
            ++i;
        }
    }
    return -1;
}

} // namespace

TBasePesquisaPaginada::TBasePesquisaPaginada(QObject *AOwner, TAbsDataBase *pBase) : TBasePesquisaCursor(AOwner, pBase)
{
    FDtSet = new TAbsDataSetPaginado(this);
    FDtSet->AddAfterScrollListener([this](nx::db::DataSet *d) { DtSetAfterScroll(d); });
    FDataSource = new TAbsDtSrc(this);
    FDataSource->setDataSet(FDtSet);
    Query()->setUniDirectional(true);
    FPaginacaoAtiva = qobject_cast<QWidget *>(AOwner) != nullptr;
    if (FPaginacaoAtiva)
        FToast = new TBasePesquisaPaginadaToast(AOwner, this);
}

TBasePesquisaPaginada::~TBasePesquisaPaginada() = default;

nx::db::Field *TBasePesquisaPaginada::Campo(const QString &pFieldName) { return FDtSet->FieldByName(pFieldName); }

// ---------------------------------------------------------------- SQL texts

QString TBasePesquisaPaginada::AplicaPaginacao(const QString &pSQL, int pTamanho, int pOffset)
{
    const qsizetype select = pSQL.indexOf(QLatin1String("SELECT"), inicioDaBusca(pSQL), Qt::CaseInsensitive);
    if (select < 0)
        return pSQL;
    const qsizetype depoisSelect = select + 6;
    const qsizetype p = pularEspacos(pSQL, depoisSelect);
    if (palavraEm(pSQL, p, QLatin1String("FIRST"))) {
        qsizetype fim = pularArgumento(pSQL, p + 5);
        const qsizetype skip = pularEspacos(pSQL, fim);
        if (palavraEm(pSQL, skip, QLatin1String("SKIP")))
            fim = pularArgumento(pSQL, skip + 4);
        return pSQL.left(p) + QStringLiteral("FIRST %1 SKIP %2 ").arg(pTamanho).arg(pOffset) + pSQL.mid(fim);
    }
    return pSQL.left(depoisSelect) + QStringLiteral(" FIRST %1 SKIP %2 ").arg(pTamanho).arg(pOffset)
        + pSQL.mid(depoisSelect);
}

QString TBasePesquisaPaginada::RetornaSQLContagem(const QString &pSQL)
{
    const qsizetype select = palavraDeTopo(pSQL, inicioDaBusca(pSQL), QLatin1String("SELECT"));
    if (select < 0)
        return pSQL;
    const qsizetype from = palavraDeTopo(pSQL, select + 6, QLatin1String("FROM"));
    if (from < 0)
        return pSQL;
    const qsizetype order = palavraDeTopo(pSQL, from + 4, QLatin1String("ORDER"), QLatin1String("BY"));
    QString corpo = order < 0 ? pSQL.mid(from) : pSQL.mid(from, order - from);
    corpo = corpo.trimmed();
    if (corpo.endsWith(QLatin1Char(';')))
        corpo.chop(1);
    return pSQL.left(select) + QStringLiteral("SELECT COUNT(*) ") + corpo.trimmed();
}

void TBasePesquisaPaginada::ExecutaAntes(const QString &pSQL) { ExecutarPreambulo(pSQL); }

// ---------------------------------------------------------------- loading

void TBasePesquisaPaginada::CriaEstrutura()
{
    FDtSet->Close();
    FDtSet->FieldDefs().Clear();
    FMascaras.clear();
    for (int i = 0; i < Query()->FieldCount(); ++i) {
        FMascaras << MascaraDaColuna(i);
        const nx::fb::Column &coluna = Query()->FieldDef(i);
        int tamanho = 0;
        const nx::db::FieldType tipo = TipoCampoDaColuna(coluna, tamanho);
        const QString base = Query()->Fields(i).FieldName().trimmed();
        QString nome = base;
        for (int n = 1; FDtSet->FieldDefs().IndexOf(nome) >= 0; ++n)
            nome = base + QLatin1Char('_') + QString::number(n);
        FDtSet->FieldDefs().Add(nome, tipo, tamanho, !coluna.nullable);
    }
    FDtSet->CreateDataSet();
    FDataSource->setDataSet(FDtSet);
}

int TBasePesquisaPaginada::copiarLinhas()
{
    TAbsQuery &q = *Query();
    std::vector<std::pair<int, nx::db::Field *>> pares;
    for (int i = 0; i < q.FieldCount() && i < FDtSet->FieldCount(); ++i)
        pares.emplace_back(i, FDtSet->Fields(i));
    FDtSet->BeginLoading();
    FDtSet->DisableControls();
    auto fim = qScopeGuard([this] {
        FDtSet->EnableControls();
        FDtSet->EndLoading();
    });
    int lidas = 0;
    for (; !q.Eof(); q.Next()) {
        ++lidas;
        if (OnFiltroDinamico && !OnFiltroDinamico(&q))
            continue;
        FDtSet->Append();
        for (const auto &[coluna, campo] : pares)
            AtribuirValorAoCampo(*campo, q.CurrentValue(coluna));
        FDtSet->Post();
    }
    return lidas;
}

void TBasePesquisaPaginada::carregarPagina()
{
    const int linha = FDtSet->Active() ? FDtSet->RecNo() : 0;
    Query()->Close();
    Query()->SQL().setText(AplicaPaginacao(FSQLPaginacaoBase, FPaginacaoTamanho, FPaginacaoOffset));
    AtribuirParametros(*Query());
    Query()->Open();
    if (!FDtSet->Active())
        CriaEstrutura();
    const int lidas = copiarLinhas();
    Query()->Close();
    FPaginacaoOffset += lidas;
    FPaginacaoUltimaPagina = lidas < FPaginacaoTamanho;
    FDtSet->BeginLoading();
    auto fim = qScopeGuard([this] { FDtSet->EndLoading(); });
    if (linha > 0 && linha <= FDtSet->RecordCount())
        FDtSet->setRecNo(linha);
    else if (!FDtSet->IsEmpty())
        FDtSet->First();
}

void TBasePesquisaPaginada::CarregaProximaPagina()
{
    if (!FPaginacaoAtiva || FPaginacaoCarregando || FPaginacaoUltimaPagina)
        return;
    FPaginacaoCarregando = true;
    auto fim = qScopeGuard([this] {
        FPaginacaoCarregando = false;
        if (OnAfterCarregarProximaPagina)
            OnAfterCarregarProximaPagina(this);
    });
    TAbsTransactionGuard nivel(*Transaction());
    if (OnBeforeCarregarProximaPagina)
        OnBeforeCarregarProximaPagina(this);
    const int antes = FDtSet->Active() ? FDtSet->RecordCount() : 0;
    carregarPagina();
    const auto filtrando = [this] { return FDtSet->Filtered() || bool(OnFiltroDinamico); };
    while (!FPaginacaoUltimaPagina && filtrando()
           && double(FDtSet->RecordCount() - antes) <= double(FPaginacaoTamanho) / 2.0)
        carregarPagina();
    nivel.Commit();
}

void TBasePesquisaPaginada::CarregaTudo()
{
    TAbsTransactionGuard nivel(*Transaction());
    Query()->Close();
    Query()->SQL().setText(FSQLPaginacaoBase);
    AtribuirParametros(*Query());
    Query()->Open();
    CriaEstrutura();
    FPaginacaoOffset = copiarLinhas();
    Query()->Close();
    FPaginacaoUltimaPagina = true;
    if (!FDtSet->IsEmpty())
        FDtSet->First();
    nivel.Commit();
}

void TBasePesquisaPaginada::DtSetAfterScroll(nx::db::DataSet *)
{
    if (!FPaginacaoAtiva || FPaginacaoCarregando || FPaginacaoUltimaPagina || !FDtSet->Active()
        || FDtSet->IsEmpty() || FDtSet->Loading())
        return;
    if (FDtSet->RecNo() >= FDtSet->RecordCount() - FPaginacaoMargem)
        CarregaProximaPagina();
}

void TBasePesquisaPaginada::AfterOpenDtSet()
{
    // The columns are those of the query's last page; their masks go to the
    // dataset's fields of the same names.
    FFormatos.clear();
    for (int i = 0; i < FDtSet->FieldCount(); ++i) {
        nx::db::Field *f = FDtSet->Fields(i);
        const nx::db::FieldType tipo = f->DataType();
        if (!nx::db::isNumericType(tipo) || tipo == nx::db::ftInteger || tipo == nx::db::ftLargeint)
            continue;
        const QString mascara = i < FMascaras.size() ? FMascaras[i] : QString();
        if (!mascara.isEmpty()) {
            f->setDisplayFormat(mascara);
            FFormatos.insert(f->FieldName().toUpper(), mascara);
        }
    }
}

// ---------------------------------------------------------------- open, close

void TBasePesquisaPaginada::abrirCom(const QString &pSQL)
{
    setInLoading(true);
    FDtSet->DisableControls();
    auto fim = qScopeGuard([this] {
        LimpaFiltro();
        FDataSource->setDataSet(FDtSet);
        FDtSet->EnableControls();
        setInLoading(false);
    });
    Fechar(false);
    IniciarNivel();
    try {
        FSQLPaginacaoBase = pSQL;
        FPaginacaoOffset = 0;
        FPaginacaoUltimaPagina = false;
        ExecutaAntes(pSQL);
        if (FPaginacaoAtiva)
            CarregaProximaPagina();
        else
            CarregaTudo();
        AfterOpenDtSet();
        if (OnAfterFirstOpen)
            OnAfterFirstOpen(this);
    } catch (...) {
        DesfazerNivel();
        throw;
    }
}

void TBasePesquisaPaginada::Abrir() { abrirCom(RetornaSQL()); }

void TBasePesquisaPaginada::ReOpenOnTitleClick(const QString &pSQL) { abrirCom(pSQL); }

void TBasePesquisaPaginada::Fechar(bool pLimpaFiltro)
{
    TBasePesquisaCursor::Fechar(pLimpaFiltro);
    FSQLPaginacaoBase.clear();
    FPaginacaoOffset = 0;
    FPaginacaoUltimaPagina = false;
    FDtSet->Close();
    FDtSet->FieldDefs().Clear();
    FDataSource->setDataSet(FDtSet);
}

int TBasePesquisaPaginada::QuantidadeRegistros()
{
    QString sql = FSQLPaginacaoBase;
    if (sql.isEmpty())
        sql = Query()->SQL().Text();
    if (sql.isEmpty())
        sql = RetornaSQL();
    TAbsTransaction &tr = *Transaction();
    std::optional<TAbsTransactionGuard> nivel;
    if (!tr.InTransaction())
        nivel.emplace(tr);
    std::unique_ptr<TAbsQuery> q(tr.GetNewAbsQuery());
    q->SQL().setText(RetornaSQLContagem(sql));
    AtribuirParametros(*q);
    q->Open();
    const int total = q->Eof() ? 0 : q->Fields(0).AsInteger();
    q->Close();
    if (nivel)
        nivel->Commit();
    return total;
}
