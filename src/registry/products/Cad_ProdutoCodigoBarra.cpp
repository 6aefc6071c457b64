#include "registry/products/Cad_ProdutoCodigoBarra.h"

#include "data/PF_DataBase.h"
#include "common/TipoComumCadastro.h"
#include "data/AbsDataBase.h"
#include "data/AbsDtSet.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "platform/db/Field.h"
#include "registry/products/Cad_Produto.h"
#include "shell/ShellSql.h"
#include "util/PF_Validacao.h"

#include <QScopeGuard>

namespace {

QString L(const char *p) { return QLatin1String(p); }

const QString kDuplicado = QStringLiteral("Este codigo de barras ja existe, por favor tente outro!");

bool codigoRepetido(const std::exception &e)
{
    return QString::fromUtf8(e.what()).contains(QStringLiteral("UX_PRODUTO_CODIGO_BARRA"), Qt::CaseInsensitive);
}

} // namespace

void TCad_ProdutoCodigoBarra::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Def().TableName = L("PRODUTO_CODIGO_BARRA");
    Def().Generator = L("GEN_PRODUTO_CODIGO_BARRA");
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({L("ID")});
    Def().FieldKeyMaster = L("ID");
    Def().FieldKeyDetail = L("FK_PRODUTO");
    Def().SQL_Select = QStringLiteral(
        "select PCB.*, PCC.ID LKP_CODIGO_CAIXA from PRODUTO_CODIGO_BARRA PCB "
        "left join PRODUTO_CODIGO_CAIXA PCC on (PCC.FK_COD_BAR_CAIXA = PCB.ID) "
        "where PCB.FK_PRODUTO = :FK_PRODUTO order by PCB.ID");
    AdicionaLookup(L("PRODUTO_CODIGO_CAIXA"), L("FK_COD_BAR_CAIXA"), L("ID"), L("ID"), L("LKP_CODIGO_CAIXA"),
                   nx::db::ftInteger, 0);
}

void TCad_ProdutoCodigoBarra::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](nx::db::DataSet *) {
        Campo(L("VALIDADO"))->setAsInteger(0);
        Campo(L("STATUS"))->setAsInteger(1);
    };
    DtSet()->BeforePost = [this](nx::db::DataSet *) { DataSetBeforePost(); };
    Campo(L("CODIGO_BARRA"))->OnChange = [this](nx::db::Field *f) { FieldChange(f); };
    TProdutoCampos::LigarLista(Campo(L("STATUS")), TProdutoTextos::CodigoBarraStatus());
    nx::db::Field *validado = Campo(L("VALIDADO"));
    validado->OnGetText = [](nx::db::Field *f, QString &pTexto, bool) {
        pTexto = f->IsNull() ? QString() : f->AsInteger() == 0 ? QStringLiteral("Não") : QStringLiteral("Sim");
    };
    validado->OnSetText = [](nx::db::Field *f, const QString &pTexto) {
        const int i = TProdutoTextos::NaoSim().indexOf(pTexto);
        if (i >= 0)
            f->setAsInteger(i);
    };
}

int TCad_ProdutoCodigoBarra::DigitoEAN13(const QString &pDozeDigitos)
{
    int soma = 0;
    for (int i = 0; i < 12 && i < pDozeDigitos.size(); ++i)
        soma += pDozeDigitos.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    const int t = soma % 10;
    return t == 0 ? 0 : 10 - t;
}

QString TCad_ProdutoCodigoBarra::CodigoInterno(const QString &pValorGerador)
{
    return pValorGerador + QString::number(DigitoEAN13(pValorGerador.left(12)));
}

bool TCad_ProdutoCodigoBarra::CodigoValido(const QString &pCodigo)
{
    const QString c = pCodigo.trimmed();
    switch (c.size()) {
    case 8: return TPF_Validacao::Ean8(c);
    case 12: return TPF_Validacao::Ean12(c);
    case 13: return TPF_Validacao::Ean13(c) && !c.startsWith(QLatin1Char('2'));
    case 14: return TPF_Validacao::Ean14(c);
    default: return false;
    }
}

void TCad_ProdutoCodigoBarra::FieldChange(nx::db::Field *Sender)
{
    if (!TProdutoCampos::Navegando(this) || Sender->IsNull())
        return;
    {
        DtSet()->setStatus(DtSetSt_Handling);
        auto voltar = qScopeGuard([this] { DtSet()->setStatus(DtSetSt_Browsing); });
        QString codigo = Sender->AsString();
        codigo.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        codigo.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        Sender->setAsString(codigo.trimmed());
    }
    Campo(L("STATUS"))->setAsInteger(CodigoValido(Sender->AsString()) ? 1 : 0);
    Campo(L("VALIDADO"))->setAsInteger(0);
}

void TCad_ProdutoCodigoBarra::DataSetBeforePost()
{
    if (!TProdutoCampos::RegraAtiva(this))
        return;
    nx::db::Field *codigo = Campo(L("CODIGO_BARRA"));
    if (TProdutoCampos::Vazio(codigo))
        TProdutoCampos::Recusar(codigo, QStringLiteral("Código de Barras obrigatoriamente tem que estar preenchido"));
    const int id = Campo(L("ID"))->AsInteger();
    const QVariant outro =
        id != 0 ? TProdutoSQL::Valor(this,
                                     QStringLiteral("select first 1 ID from PRODUTO_CODIGO_BARRA where CODIGO_BARRA = :C "
                                                    "and ID <> :ID"),
                                     {{L("C"), codigo->AsString()}, {L("ID"), id}})
                : TProdutoSQL::Valor(this, QStringLiteral("select first 1 ID from PRODUTO_CODIGO_BARRA where CODIGO_BARRA = :C"),
                                     {{L("C"), codigo->AsString()}});
    if (outro.isValid())
        TProdutoCampos::Recusar(codigo, kDuplicado);
    if (TProdutoSQL::Valor(this, QStringLiteral("select first 1 ID from PRODUTO_COMBO where CODIGO_COMBO = :C"),
                           {{L("C"), codigo->AsString()}})
            .isValid())
        TProdutoCampos::Recusar(
            codigo, QStringLiteral("O codigo de barras do produto não pode ser igual ao código de um Combo cadastrado!"));
    if (codigo->AsString().count(QLatin1Char('0')) == codigo->AsString().size())
        throw TExceptionValidacao(QStringLiteral("O Código de Barras não pode ser uma sequência de Zeros (0)!"));
}

QString TCad_ProdutoCodigoBarra::NovoCodigoInterno()
{
    for (;;) {
        const QString codigo = CodigoInterno(QString::number(
            TProdutoSQL::Valor(this, QStringLiteral("select gen_id(GEN_CODIGO_BARRAS, 1) from RDB$DATABASE")).toLongLong()));
        if (!TProdutoSQL::Valor(this, QStringLiteral("select first 1 ID from PRODUTO_CODIGO_BARRA where CODIGO_BARRA = :C"),
                                {{L("C"), codigo}})
                 .isValid())
            return codigo;
    }
}

void TCad_ProdutoCodigoBarra::InsereCodigodeBarras()
{
    const QString codigo = NovoCodigoInterno();
    Incluir();
    Campo(L("CODIGO_BARRA"))->setAsString(codigo);
}

void TCad_ProdutoCodigoBarra::EditaCodigodeBarras()
{
    if (DtSet()->IsEmpty())
        return;
    TProdutoCampos::GarantirEdicao(this);
    Campo(L("CODIGO_BARRA"))->setAsString(NovoCodigoInterno());
}

bool TCad_ProdutoCodigoBarra::CadastrarCodigoBarraIgualID()
{
    auto *produto = qobject_cast<TCad_Produto *>(parent());
    if (!produto || !FCadastraCodigoIgualID || produto->DtSet()->IsEmpty())
        return false;
    const QString id = produto->Campo(L("ID"))->AsString();
    if (id.isEmpty() || id == QLatin1String("0"))
        return false;
    const int tipo = produto->Campo(L("TIPO"))->AsInteger();
    bool incluir = DtSet()->IsEmpty();
    if (!incluir && tipo != PrTp_Servico && tipo != PrTp_Consumo && tipo != PrTp_RefeicaoIngredientes) {
        const bool parametro =
            TProdutoSQL::Valor(this, QStringLiteral("select first 1 CODBARRAS_IGUAL_ID from PARAMETROS")).toString()
            == QLatin1String("S");
        incluir = parametro && !DtSet()->Lookup(L("CODIGO_BARRA"), id, L("ID")).isValid()
               && !TProdutoSQL::Valor(this, QStringLiteral("select first 1 ID from PRODUTO_CODIGO_BARRA where CODIGO_BARRA = :C"),
                                      {{L("C"), id}})
                       .isValid();
    }
    if (!incluir)
        return false;
    DtSet()->Append();
    Campo(L("CODIGO_BARRA"))->setAsString(id);
    DtSet()->Post();
    return true;
}

void TCad_ProdutoCodigoBarra::SendToDB()
{
    CadastrarCodigoBarraIgualID();
    try {
        TBaseSistema::SendToDB();
    } catch (const std::exception &e) {
        // Another workstation saved the same code since the check at post.
        if (codigoRepetido(e))
            throw TExceptionValidacao(kDuplicado);
        throw;
    }
}

void TCad_ProdutoCodigoBarra::onChangeCestNcm(nx::db::Field *)
{
    nx::db::DisabledControlsGuard controles(*DtSet());
    for (DtSet()->First(); !DtSet()->Eof(); DtSet()->Next()) {
        DtSet()->Edit();
        Campo(L("VALIDADO"))->setAsInteger(0);
        DtSet()->Post();
    }
    DtSet()->First();
}

void TCad_ProdutoCodigoBarra::ExclueCodigodeBarras()
{
    auto *produto = qobject_cast<TBaseSistema *>(parent());
    if (DtSet()->IsEmpty())
        return;
    const QVariant produtoId = produto ? produto->Campo(L("ID"))->AsVariant() : Campo(L("FK_PRODUTO"))->AsVariant();
    auto recarregar = qScopeGuard([this, produtoId] {
        DtSet()->LoadOfDB({produtoId});
        DtSet()->First();
        DtSet()->Last();
    });
    const auto irmao = [this]() -> QVariant {
        const int linha = DtSet()->RecNo();
        const int alvo = linha == 1 ? 2 : linha - 1;
        if (alvo < 1 || alvo > DtSet()->RecordCount())
            return Campo(L("ID"))->AsVariant();
        nx::db::DataSet::ActiveRowScope escopo(DtSet(), alvo - 1);
        return Campo(L("ID"))->AsVariant();
    };
    QVariant b = irmao();
    if (b.toInt() == 0 && produto) {
        const nx::db::Bookmark atual = DtSet()->GetBookmark();
        produto->Gravar();
        produto->SendToDB();
        if (DtSet()->BookmarkValid(atual))
            DtSet()->GotoBookmark(atual);
        b = irmao();
    }
    const int a = Campo(L("ID"))->AsInteger();
    if (a != 0 && b.toInt() != a) {
        TAbsDataBase *db = DefTabela().DataBase;
        auto tr = db->GetNewAbsTransaction();
        TAbsTransactionGuard nivel(*tr);
        auto referencias = shellsql::Abrir(
            *tr, QStringLiteral("select trim(I.RDB$RELATION_NAME), trim(S.RDB$FIELD_NAME) from RDB$INDICES I "
                                "join RDB$INDEX_SEGMENTS S on (S.RDB$INDEX_NAME = I.RDB$INDEX_NAME) "
                                "join RDB$INDICES R on (R.RDB$INDEX_NAME = I.RDB$FOREIGN_KEY) "
                                "where R.RDB$RELATION_NAME = :TABELANOME"),
            {{L("TABELANOME"), L("PRODUTO_CODIGO_BARRA")}});
        QList<QPair<QString, QString>> colunas;
        for (; !referencias->Eof(); referencias->Next())
            colunas.append({referencias->Fields(0).AsString(), referencias->Fields(1).AsString()});
        referencias->Close();
        for (const auto &[tabela, coluna] : colunas)
            shellsql::Executar(*tr,
                               QStringLiteral("  update %1\r   set %2 = :CHAVE_NOVA\r where %2 = :CHAVE_VELHA")
                                   .arg(TPF_DataBase::IdentificadorSQL(tabela), TPF_DataBase::IdentificadorSQL(coluna)),
                               {{L("CHAVE_NOVA"), b.toInt()}, {L("CHAVE_VELHA"), a}});
        nivel.Commit();
    }
    Excluir();
    TBaseSistema::SendToDB();
}

T_ProdutoCaixaResult T_ProdutoCaixaUtil::Execute(const QString &pCodigoBarraPacote, TAbsDataBase *pBase)
{
    T_ProdutoCaixaResult resultado;
    TBase contexto(nullptr, pBase);
    try {
        TAbsTransactionGuard nivel(*contexto.Transaction());
        auto q = shellsql::Abrir(
            *contexto.Transaction(),
            QStringLiteral("SELECT PCC.*, PCB2.CODIGO_BARRA FROM PRODUTO_CODIGO_CAIXA PCC INNER JOIN PRODUTO_CODIGO_BARRA PCB ON "
                           "(PCB .ID = PCC.FK_COD_BAR_CAIXA) INNER JOIN PRODUTO_CODIGO_BARRA PCB2 ON (PCB2.ID = "
                           "PCC.FK_COD_BAR_PRODUTO) WHERE PCB.CODIGO_BARRA = :CODIGO_BARRA"),
            {{L("CODIGO_BARRA"), pCodigoBarraPacote}});
        if (!q->Eof()) {
            resultado.FCodigoBarra = q->FieldByName(L("CODIGO_BARRA")).AsString();
            resultado.FOperacao = TFatorConversaoTipo(q->FieldByName(L("OPERACAO")).AsInteger());
            resultado.FFator = q->FieldByName(L("FATOR_CONVERSAO")).AsFloat();
        }
        q->Close();
        nivel.Commit();
    } catch (const TExceptionValidacao &) {
        throw;
    } catch (const std::exception &e) {
        throw TExceptionValidacao(QString::fromUtf8(e.what()));
    }
    return resultado;
}

double T_ProdutoCaixaUtil::Quantidade(const T_ProdutoCaixaResult &pCaixa, double pQuantidade)
{
    if (pCaixa.FCodigoBarra.isEmpty() || pQuantidade <= 0 || pCaixa.FFator == 0)
        return pQuantidade;
    return pCaixa.FOperacao == TpFatorDivisao ? pQuantidade / pCaixa.FFator : pQuantidade * pCaixa.FFator;
}
