#include "registry/products/ProdutoComum.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "platform/db/Field.h"
#include "shell/ShellSql.h"

namespace {

QStringList lista(std::initializer_list<const char *> pTextos)
{
    QStringList l;
    for (const char *t : pTextos)
        l << QString::fromUtf8(t);
    return l;
}

template <typename F>
void emTransacao(const TBase *pObjeto, F pFazer)
{
    TAbsTransaction *tr = pObjeto->Transaction();
    if (!tr)
        throw TExceptionErroInterno(QStringLiteral("Objeto sem transação: ") + pObjeto->NomeClasse());
    TAbsTransactionGuard nivel(*tr);
    pFazer(*tr);
    nivel.Commit();
}

QVariantList linhaAtual(const TAbsQuery &q)
{
    QVariantList linha;
    for (int i = 0; i < q.FieldCount(); ++i) {
        const TAbsField f = q.Fields(i);
        linha << (f.IsNull() ? QVariant() : f.AsVariant());
    }
    return linha;
}

} // namespace

const QStringList &TProdutoTextos::Status()
{
    static const QStringList t = lista({"Ativo", "Inativo"});
    return t;
}
const QStringList &TProdutoTextos::ValidadeTipo()
{
    static const QStringList t = lista({"Garantia", "Validade", "Indeterminada"});
    return t;
}
const QStringList &TProdutoTextos::TipoRefeicao()
{
    static const QStringList t =
        lista({"Outros", "Refeição", "Bebida", "Sobremesa", "Ingredientes", "Pizza Salgada", "Porções", "Cortesia", "Combo",
               "Montagem de Refeição", "Massa Salgada", "Borda Salgada", "Pizza Doce", "Massa Doce", "Borda Doce"});
    return t;
}
const QStringList &TProdutoTextos::ProducaoStatus()
{
    static const QStringList t = lista({"Em Produção/Revenda", "Descontinuado"});
    return t;
}
const QStringList &TProdutoTextos::IndicadorEscala()
{
    static const QStringList t = lista({"S- Produzido em Escala Relevante", "N- Produzido em Escala NÃO Relevante"});
    return t;
}
const QStringList &TProdutoTextos::TipoServico()
{
    static const QStringList t = lista({"Mensalidade", "Aluguel de Equipamento", "Implantação", "Certificação Digital",
                                        "Revenda", "Outro"});
    return t;
}
const QStringList &TProdutoTextos::TipoMensalidade()
{
    static const QStringList t = lista({"Adicional", "Principal"});
    return t;
}
const QStringList &TProdutoTextos::FatorConversao()
{
    static const QStringList t = lista({"*", "/"});
    return t;
}
const QStringList &TProdutoTextos::MercadoriaOrigem()
{
    static const QStringList t = lista(
        {"0 - Nacional, exceto as indicadas nos códigos 3,4,5 e 8",
         "1 - Estrangeira - Importação Direta, exceto a indicada no código 6",
         "2 - Estrangeira - Adquirida no mercado interno, exceto a indicada no código 7",
         "3 - Nacional, mercadoria ou bem com Conteúdo de Importação superior a 40%(quarenta por cento) e inferior ou "
         "igual a 70%(setenta por cento)",
         "4 - Nacional, cuja produção tenha sido feita em conformidade com os processos produtivos básicos de que tratam "
         "o Decreto Lei nº 288/67, e as Leis nºs 8.248/91, 8.387/91, 10.176/01 e 11.484/07",
         "5 - Nacional, mercadoria ou bem com Conteúdo de Importação inferior ou igual a 40%(quarenta por cento)",
         "6 - Estrangeira - Importação direta, sem similar nacional, constante em lista de Resolução CAMEX e Gás Natural",
         "7 - Estrangeira - Adquirida no mercado interno, sem similar nacional, constante em lista de Resoluçao CAMEX e Gás "
         "Natural",
         "8 - Nacional, mercadoria ou bem de com Conteúdo de Importação superior a 70%(setenta por cento).(Ajuste Sinief "
         "15/2013 vig.01/08/2013)"});
    return t;
}
const QStringList &TProdutoTextos::TipoSTRestituicao()
{
    static const QStringList t =
        lista({"0- Nenhum", "1- 12/2025", "2- 03/2026 - Cosmeticos/Perfumaria", "3- 06/2026 - Sorvete/Papelaria/Aguas/Mat. Const.",
               "4- 07/2026 - Construcao/Eletronicos/Limpeza/Racao"});
    return t;
}
const QStringList &TProdutoTextos::BeneficioTipo()
{
    static const QStringList t = lista({"Venda Interna", "Venda Interestadual", "Importação"});
    return t;
}
const QStringList &TProdutoTextos::NaoSim()
{
    static const QStringList t = lista({"Não", "Sim"});
    return t;
}
const QStringList &TProdutoTextos::CodigoBarraStatus()
{
    static const QStringList t = lista({"Inválido", "Válido", "Válido com divergência de NCM/CEST",
                                        "Válido não cadastrado no CCG", "Fabricante não liberou os dados"});
    return t;
}
const QList<QPair<QString, QString>> &TProdutoTextos::CSOSN()
{
    static const QList<QPair<QString, QString>> t = [] {
        const char *const linhas[][2] = {
            {"101", "Tributada pelo Simples Nacional com permissão de crédito"},
            {"102", "Tributada pelo Simples Nacional sem permissão de crédito"},
            {"103", "Isenção do ICMS no Simples Nacional para faixa de receita bruta"},
            {"201", "Tributada pelo Simples Nacional com permissão de crédito e com cobrança do ICMS por substituição "
                    "tributária"},
            {"202", "Tributada pelo Simples Nacional sem permissão de crédito e com cobrança do ICMS por substituição "
                    "tributária"},
            {"203", "Isenção do ICMS no Simples Nacional para faixa de receita bruta e com cobrança do ICMS por "
                    "substituição tributária"},
            {"300", "Imune"},
            {"400", "Não tributada pelo Simples Nacional"},
            {"500", "ICMS cobrado anteriormente por substituição tributária (substituído) ou por antecipação"},
            {"900", "Outros"},
        };
        QList<QPair<QString, QString>> l;
        for (const auto &p : linhas)
            l.append({QString::fromUtf8(p[0]), QString::fromUtf8(p[1])});
        return l;
    }();
    return t;
}

// ---------------------------------------------------------------- fields

void TProdutoCampos::LigarLista(nx::db::Field *pCampo, const QStringList &pTextos)
{
    pCampo->OnGetText = [pTextos](nx::db::Field *f, QString &pTexto, bool) {
        pTexto = f->IsNull() ? QString() : pTextos.value(f->AsInteger());
    };
    pCampo->OnSetText = [pTextos](nx::db::Field *f, const QString &pTexto) {
        if (pTexto.trimmed().isEmpty()) {
            f->Clear();
            return;
        }
        const int i = pTextos.indexOf(pTexto);
        if (i >= 0)
            f->setAsInteger(i);
    };
}

void TProdutoCampos::LigarSimNao(nx::db::Field *pCampo)
{
    pCampo->OnGetText = [](nx::db::Field *f, QString &pTexto, bool) {
        const QString v = f->AsString();
        pTexto = v == QLatin1String("S") ? QStringLiteral("Sim") : v == QLatin1String("N") ? QStringLiteral("Não") : QString();
    };
    pCampo->OnSetText = [](nx::db::Field *f, const QString &pTexto) {
        if (pTexto == QLatin1String("Sim"))
            f->setAsString(QStringLiteral("S"));
        else if (pTexto == QStringLiteral("Não"))
            f->setAsString(QStringLiteral("N"));
    };
}

bool TProdutoCampos::Navegando(const TBaseSistema *pObjeto)
{
    return pObjeto->DtSet() && pObjeto->DtSet()->Status() == DtSetSt_Browsing;
}

bool TProdutoCampos::RegraAtiva(const TBaseSistema *pObjeto)
{
    return Navegando(pObjeto) && pObjeto->DtSet()->RegStatus() != RegSt_Deleting;
}

bool TProdutoCampos::Editando(const TBaseSistema *pObjeto)
{
    const auto s = pObjeto->DtSet()->State();
    return s == nx::db::dsEdit || s == nx::db::dsInsert;
}

void TProdutoCampos::GarantirEdicao(TBaseSistema *pObjeto)
{
    if (!Editando(pObjeto))
        pObjeto->DtSet()->Edit();
}

bool TProdutoCampos::Vazio(const nx::db::Field *pCampo) { return pCampo->IsNull() || pCampo->AsString().trimmed().isEmpty(); }

void TProdutoCampos::Recusar(nx::db::Field *pCampo, const QString &pMensagem)
{
    if (pCampo)
        pCampo->FocusControl();
    throw TExceptionValidacao(pMensagem);
}

// ---------------------------------------------------------------- statements

TNiveisDesfeitos::~TNiveisDesfeitos()
{
    try {
        while (FTr.InTransaction())
            FTr.Rollback();
    } catch (...) {
        nx::logSwallowed("TNiveisDesfeitos");
    }
}

const char *TProdutoTextos::Itens(const QStringList &pTextos)
{
    static QList<QByteArray> guardados;
    guardados << pTextos.join(QLatin1Char('|')).toUtf8();
    return guardados.last().constData();
}

QVariant TProdutoSQL::Valor(const TBase *pObjeto, const QString &pSQL, const QVariantMap &pValores)
{
    return Linha(pObjeto, pSQL, pValores).value(0);
}

QVariantList TProdutoSQL::Linha(const TBase *pObjeto, const QString &pSQL, const QVariantMap &pValores)
{
    QVariantList linha;
    emTransacao(pObjeto, [&](TAbsTransaction &tr) {
        auto q = shellsql::Abrir(tr, pSQL, pValores);
        if (!q->Eof())
            linha = linhaAtual(*q);
        q->Close();
    });
    return linha;
}

QList<QVariantList> TProdutoSQL::Linhas(const TBase *pObjeto, const QString &pSQL, const QVariantMap &pValores)
{
    QList<QVariantList> linhas;
    emTransacao(pObjeto, [&](TAbsTransaction &tr) {
        auto q = shellsql::Abrir(tr, pSQL, pValores);
        for (; !q->Eof(); q->Next())
            linhas << linhaAtual(*q);
        q->Close();
    });
    return linhas;
}

void TProdutoSQL::Executar(const TBase *pObjeto, const QString &pSQL, const QVariantMap &pValores)
{
    emTransacao(pObjeto, [&](TAbsTransaction &tr) { shellsql::Executar(tr, pSQL, pValores); });
}
