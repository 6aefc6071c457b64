#include "registry/products/Otr_ProdutoGradeItem.h"

#include "data/PF_DataBase.h"
#include "common/Exceptions.h"
#include "data/AbsTransaction.h"
#include "registry/products/ProdutoComum.h"

#include <QStringList>

#include <algorithm>

namespace {

QString L(const char *p) { return QString::fromUtf8(p); }

// What a variant takes from its grid: a grid table, the product table that
// mirrors it, the column that pairs their rows (none: one row per owner)
// and the generator of the product table's keys.
struct TCopiaFilha {
    const char *TabelaGrade;
    const char *TabelaProduto;
    const char *Par;
    const char *Gerador;
    bool Preco;
};

constexpr TCopiaFilha CopiasFilhas[] = {
    {"PRODUTO_GRADE_VALOR", "PRODUTO_PRECO", "FK_TABELA_PRECO", "GEN_PRODUTO_PRECO", true},
    {"PRODUTO_GRADE_CONVERSAO", "PRODUTO_CONVERSAO", "UUID", "GEN_PRODUTO_CONVERSAO", false},
    {"PRODUTO_GRADE_FISCAL", "PRODUTO_FISCAL", "FK_PRODUTO_FISCAL_GRUPO", "GEN_PRODUTO_FISCAL", false},
    {"PRODUTO_GRADE_RTC", "PRODUTO_RTC", nullptr, "GEN_PRODUTO_RTC", false},
};

// Columns of the grid that stay with the grid or are the variant's own.
const QStringList &ColunasProprias()
{
    static const QStringList c = {L("ID"), L("REFERENCIA"), L("DESCRICAO"), L("FK_PRODUTO_GRADE"), L("FK_PRODUTO"),
                                  L("FK_USUARIO_DIGITACAO"), L("DATA_HORA_DIGITACAO"), L("CHK_ATUALIZA_PRECO"),
                                  L("FK_PRODUTO_GRADE_TEMPLATE"), L("FK_PRODUTO_TAMANHO"), L("FK_PRODUTO_COR"),
                                  L("FK_PRODUTO_ESPECIFICACAO")};
    return c;
}

// The columns both tables have, in the order of the first; the names come
// from the catalogue.
QStringList colunasComuns(const TBase *pObjeto, const QString &pTabela, const QString &pOutra)
{
    QStringList colunas;
    const auto linhas = TProdutoSQL::Linhas(
        pObjeto,
        QStringLiteral("select trim(A.RDB$FIELD_NAME) from RDB$RELATION_FIELDS A "
                       "where A.RDB$RELATION_NAME = :A and exists (select 1 from RDB$RELATION_FIELDS B "
                       "where B.RDB$RELATION_NAME = :B and B.RDB$FIELD_NAME = A.RDB$FIELD_NAME) "
                       "order by A.RDB$FIELD_POSITION"),
        {{L("A"), pTabela}, {L("B"), pOutra}});
    for (const QVariantList &l : linhas) {
        const QString nome = l.value(0).toString();
        if (!ColunasProprias().contains(nome))
            colunas << nome;
    }
    return colunas;
}

int tamanhoTexto(const TBase *pObjeto, const QString &pTabela, const QString &pColuna)
{
    return TProdutoSQL::Valor(pObjeto,
                              QStringLiteral("select F.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS R "
                                             "join RDB$FIELDS F on F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                                             "where R.RDB$RELATION_NAME = :T and R.RDB$FIELD_NAME = :C"),
                              {{L("T"), pTabela}, {L("C"), pColuna}})
        .toInt();
}

// Upserts the rows of a grid table into the product table of one variant.
void copiarFilhas(const TBase *pObjeto, const TCopiaFilha &pCopia, int pGradeID, int pProdutoID)
{
    const QString grade = L(pCopia.TabelaGrade);
    const QString produto = L(pCopia.TabelaProduto);
    QStringList colunas = colunasComuns(pObjeto, grade, produto);
    if (colunas.isEmpty())
        return;
    QStringList atribuicoes, destino, origem;
    for (const QString &c : colunas) {
        const QString id = TPF_DataBase::IdentificadorSQL(c);
        if (!pCopia.Par || c != L(pCopia.Par))
            atribuicoes << QStringLiteral("P.") + id + QStringLiteral(" = S.") + id;
        destino << id;
        origem << QStringLiteral("S.") + id;
    }
    const QString par = pCopia.Par ? QStringLiteral(" and P.") + TPF_DataBase::IdentificadorSQL(L(pCopia.Par)) + QStringLiteral(" = S.")
                                         + TPF_DataBase::IdentificadorSQL(L(pCopia.Par))
                                   : QString();
    QString sql = QStringLiteral("merge into ") + TPF_DataBase::IdentificadorSQL(produto) + QStringLiteral(" P using (select * from ")
                + TPF_DataBase::IdentificadorSQL(grade) + QStringLiteral(" where FK_PRODUTO_GRADE = :GRADE) S on P.FK_PRODUTO = :PRODUTO")
                + par;
    if (!atribuicoes.isEmpty())
        sql += QStringLiteral(" when matched then update set ") + atribuicoes.join(QStringLiteral(", "));
    sql += QStringLiteral(" when not matched then insert (ID, FK_PRODUTO, ") + destino.join(QStringLiteral(", "))
         + QStringLiteral(") values (gen_id(") + TPF_DataBase::IdentificadorSQL(L(pCopia.Gerador)) + QStringLiteral(", 1), :PRODUTO, ")
         + origem.join(QStringLiteral(", ")) + QLatin1Char(')');
    TProdutoSQL::Executar(pObjeto, sql, {{L("GRADE"), pGradeID}, {L("PRODUTO"), pProdutoID}});
}

QString juntar(const QStringList &pPartes)
{
    QStringList p;
    for (const QString &s : pPartes)
        if (!s.trimmed().isEmpty())
            p << s.trimmed();
    return p.join(QLatin1Char(' '));
}

// id and text of each chosen value of one dimension of a grid
QList<QPair<int, QString>> escolhidos(const TBase *pObjeto, const QString &pSQL, int pGradeID)
{
    QList<QPair<int, QString>> lista;
    for (const QVariantList &l : TProdutoSQL::Linhas(pObjeto, pSQL, {{L("GRADE"), pGradeID}}))
        lista << qMakePair(l.value(0).toInt(), l.value(1).toString());
    if (lista.isEmpty())
        lista << qMakePair(0, QString());
    return lista;
}

struct TItemGrade {
    int ItemID = 0;
    int ProdutoID = 0;
    TOtr_ProdutoGradeItem::TCombinacao Combinacao;
};

// The grid-item rows of a grid with the texts of their combinations.
QList<TItemGrade> itensDaGrade(const TBase *pObjeto, int pGradeID)
{
    QList<TItemGrade> itens;
    const auto linhas = TProdutoSQL::Linhas(
        pObjeto,
        QStringLiteral("select I.ID, coalesce(I.FK_PRODUTO, 0), coalesce(I.FK_PRODUTO_TAMANHO, 0), "
                       "coalesce(I.FK_PRODUTO_COR, 0), coalesce(I.FK_PRODUTO_ESPECIFICACAO, 0), T.TAMANHO, "
                       "C.DESCRICAO, E.DESCRICAO from PRODUTO_GRADE_ITEM I "
                       "left join PRODUTO_TAMANHO T on T.ID = I.FK_PRODUTO_TAMANHO "
                       "left join PRODUTO_COR C on C.ID = I.FK_PRODUTO_COR "
                       "left join PRODUTO_ESPECIFICACAO E on E.ID = I.FK_PRODUTO_ESPECIFICACAO "
                       "where I.FK_PRODUTO_GRADE = :GRADE order by I.ID"),
        {{L("GRADE"), pGradeID}});
    for (const QVariantList &l : linhas)
        itens << TItemGrade{l.value(0).toInt(), l.value(1).toInt(),
                            {l.value(2).toInt(), l.value(3).toInt(), l.value(4).toInt(),
                             juntar({l.value(5).toString(), l.value(6).toString(), l.value(7).toString()})}};
    return itens;
}

bool mesmaCombinacao(const TOtr_ProdutoGradeItem::TCombinacao &a, const TOtr_ProdutoGradeItem::TCombinacao &b)
{
    return a.TamanhoID == b.TamanhoID && a.CorID == b.CorID && a.EspecificacaoID == b.EspecificacaoID;
}

} // namespace

void TOtr_ProdutoGradeItem::LoadFromDB(int pGradeID)
{
    if (!TProdutoSQL::Valor(this, QStringLiteral("select 1 from PRODUTO_GRADE where ID = :ID"), {{L("ID"), pGradeID}})
             .isValid())
        throw TExceptionValidacao(QStringLiteral("Grade %1 não encontrada!").arg(pGradeID));
    FCombinacoes = CarregarCombinacoes(pGradeID);
    FGradeID = pGradeID;
}

void TOtr_ProdutoGradeItem::Execute(int pGradeID, bool pAtualizaPreco)
{
    if (FGradeID != pGradeID)
        LoadFromDB(pGradeID);
    TAbsTransaction *tr = Transaction();
    if (!tr)
        throw TExceptionErroInterno(QStringLiteral("Objeto sem transação: ") + NomeClasse());
    TAbsTransactionGuard nivel(*tr);

    const QVariantList grade = TProdutoSQL::Linha(
        this, QStringLiteral("select REFERENCIA, DESCRICAO from PRODUTO_GRADE where ID = :ID"), {{L("ID"), pGradeID}});
    const QString referenciaGrade = grade.value(0).toString().trimmed();
    const QString descricaoGrade = grade.value(1).toString();
    const int tamanhoDescricao = tamanhoTexto(this, L("PRODUTO"), L("DESCRICAO"));
    const int tamanhoReferencia = tamanhoTexto(this, L("PRODUTO"), L("REFERENCIA"));

    const QStringList colunas = colunasComuns(this, L("PRODUTO_GRADE"), L("PRODUTO"));
    QStringList atribuicoes, destino, origem;
    for (const QString &c : colunas) {
        const QString id = TPF_DataBase::IdentificadorSQL(c);
        atribuicoes << QStringLiteral("P.") + id + QStringLiteral(" = S.") + id;
        destino << id;
        origem << QStringLiteral("S.") + id;
    }
    const QString juntarColunas = colunas.isEmpty() ? QString() : QStringLiteral(", ");
    const QString copiaProduto =
        QStringLiteral("merge into PRODUTO P using (select * from PRODUTO_GRADE where ID = :GRADE) S on P.ID = :PRODUTO "
                       "when matched then update set P.DESCRICAO = :DESCRICAO, P.FK_PRODUTO_TAMANHO = :TAMANHO, "
                       "P.FK_PRODUTO_COR = :COR, P.FK_PRODUTO_ESPECIFICACAO = :ESPECIFICACAO")
        + juntarColunas + atribuicoes.join(QStringLiteral(", "))
        + QStringLiteral(" when not matched then insert (ID, REFERENCIA, DESCRICAO, FK_PRODUTO_TAMANHO, FK_PRODUTO_COR, "
                         "FK_PRODUTO_ESPECIFICACAO")
        + juntarColunas + destino.join(QStringLiteral(", "))
        + QStringLiteral(") values (:PRODUTO, :REFERENCIA, :DESCRICAO, :TAMANHO, :COR, :ESPECIFICACAO")
        + juntarColunas + origem.join(QStringLiteral(", ")) + QLatin1Char(')');

    const auto nulo = [](int pId) { return pId > 0 ? QVariant(pId) : QVariant(); };
    const auto existe = [this](int pProduto) {
        return pProduto > 0
            && TProdutoSQL::Valor(this, QStringLiteral("select 1 from PRODUTO where ID = :ID"), {{L("ID"), pProduto}})
                   .isValid();
    };
    const auto novoId = [this] {
        return TProdutoSQL::Valor(this, QStringLiteral("select gen_id(GEN_PRODUTO, 1) from RDB$DATABASE")).toInt();
    };

    // Every combination gets its grid-item row and a product key.
    QList<int> novos;
    QList<TItemGrade> itens = itensDaGrade(this, pGradeID);
    for (const TCombinacao &c : std::as_const(FCombinacoes)) {
        auto it = std::find_if(itens.begin(), itens.end(),
                               [&](const TItemGrade &i) { return mesmaCombinacao(i.Combinacao, c); });
        if (it != itens.end() && existe(it->ProdutoID))
            continue;
        const int produto = novoId();
        novos << produto;
        if (it == itens.end())
            TProdutoSQL::Executar(
                this,
                QStringLiteral("insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO, FK_PRODUTO_GRADE, FK_PRODUTO_TAMANHO, "
                               "FK_PRODUTO_COR, FK_PRODUTO_ESPECIFICACAO) values (gen_id(GEN_PRODUTO_GRADE_ITEM, 1), "
                               ":PRODUTO, :GRADE, :TAMANHO, :COR, :ESPECIFICACAO)"),
                {{L("PRODUTO"), produto},
                 {L("GRADE"), pGradeID},
                 {L("TAMANHO"), nulo(c.TamanhoID)},
                 {L("COR"), nulo(c.CorID)},
                 {L("ESPECIFICACAO"), nulo(c.EspecificacaoID)}});
        else
            TProdutoSQL::Executar(this, QStringLiteral("update PRODUTO_GRADE_ITEM set FK_PRODUTO = :PRODUTO where ID = :ID"),
                                  {{L("PRODUTO"), produto}, {L("ID"), it->ItemID}});
    }

    // Every variant of the grid, new or not, takes the grid's data.
    itens = itensDaGrade(this, pGradeID);
    int posicao = 0;
    for (const TItemGrade &i : std::as_const(itens)) {
        if (OnProgress)
            OnProgress(this, QStringLiteral("Gerando/Atualizando Grade"), ++posicao, int(itens.size()),
                       ProgressOp_Atualizar);
        if (i.ProdutoID <= 0)
            continue;
        const bool novo = novos.contains(i.ProdutoID);
        const QString sufixo = QLatin1Char('-') + QString::number(i.ProdutoID);
        TProdutoSQL::Executar(this, copiaProduto,
                              {{L("GRADE"), pGradeID},
                               {L("PRODUTO"), i.ProdutoID},
                               {L("REFERENCIA"), referenciaGrade.left(qMax(0, tamanhoReferencia - int(sufixo.size())))
                                                     + sufixo},
                               {L("DESCRICAO"), juntar({descricaoGrade, i.Combinacao.Texto}).left(tamanhoDescricao)},
                               {L("TAMANHO"), nulo(i.Combinacao.TamanhoID)},
                               {L("COR"), nulo(i.Combinacao.CorID)},
                               {L("ESPECIFICACAO"), nulo(i.Combinacao.EspecificacaoID)}});
        for (const TCopiaFilha &copia : CopiasFilhas)
            if (!copia.Preco || pAtualizaPreco || novo)
                copiarFilhas(this, copia, pGradeID, i.ProdutoID);
    }
    nivel.Commit();
}

QList<TOtr_ProdutoGradeItem::TCombinacao> TOtr_ProdutoGradeItemCompleto::CarregarCombinacoes(int pGradeID)
{
    const auto tamanhos = escolhidos(this,
                                     QStringLiteral("select T.ID, T.TAMANHO from PRODUTO_GRADE_TAMANHO G "
                                                    "join PRODUTO_TAMANHO T on T.ID = G.FK_PRODUTO_TAMANHO "
                                                    "where G.FK_PRODUTO_GRADE = :GRADE order by G.ID"),
                                     pGradeID);
    const auto cores = escolhidos(this,
                                  QStringLiteral("select C.ID, C.DESCRICAO from PRODUTO_GRADE_COR G "
                                                 "join PRODUTO_COR C on C.ID = G.FK_PRODUTO_COR "
                                                 "where G.FK_PRODUTO_GRADE = :GRADE order by G.ID"),
                                  pGradeID);
    const auto especificacoes = escolhidos(this,
                                           QStringLiteral("select E.ID, E.DESCRICAO from PRODUTO_GRADE_ESPECIFICACAO G "
                                                          "join PRODUTO_ESPECIFICACAO E on E.ID = G.FK_PRODUTO_ESPECIFICACAO "
                                                          "where G.FK_PRODUTO_GRADE = :GRADE order by G.ID"),
                                           pGradeID);
    QList<TCombinacao> lista;
    for (const auto &t : tamanhos)
        for (const auto &c : cores)
            for (const auto &e : especificacoes)
                lista << TCombinacao{t.first, c.first, e.first, juntar({t.second, c.second, e.second})};
    return lista;
}

QList<TOtr_ProdutoGradeItem::TCombinacao> TOtr_ProdutoGradeItemDinamico::CarregarCombinacoes(int pGradeID)
{
    QList<TCombinacao> lista;
    for (const TItemGrade &i : itensDaGrade(this, pGradeID))
        if (std::none_of(lista.cbegin(), lista.cend(), [&](const TCombinacao &o) { return mesmaCombinacao(o, i.Combinacao); }))
            lista << i.Combinacao;
    return lista;
}

std::unique_ptr<TOtr_ProdutoGradeItem> TOtr_ProdutoGradeItemFactory::GetProdutoGradeItem(TProdutoGradeTipo pTipo,
                                                                                       TAbsDataBase *pBase)
{
    if (pTipo == TPrgTp_Dinamico)
        return makeUnique<TOtr_ProdutoGradeItemDinamico>(pBase);
    return makeUnique<TOtr_ProdutoGradeItemCompleto>(pBase);
}
