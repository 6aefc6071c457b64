#include "registry/products/Cad_ProdutoInfoAdicionais.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "registry/products/Cad_Produto.h"
#include "registry/products/ProdutoComum.h"
#include "util/PF_Validacao.h"

namespace {

QString L(const char *p) { return QLatin1String(p); }

// The fields whose change recomputes the cubage; empty ones become 0.
const char *const CamposMedida[] = {"COMPRIMENTO",      "LARGURA",          "ALTURA",
                                    "COMP_PROGRESSIVA", "LARG_PROGRESSIVA", "ALT_PROGRESSIVA",
                                    "QUANTIDADE_MINIMA", "FATOR_SUB_SALDO_FIN_ECOMMERCE", "FATOR_SUB_SALDO_FIN_MARKETPLACE"};

struct TDimensao {
    const char *Campo;
    const char *Mensagem;
};
constexpr TDimensao Dimensoes[] = {
    {"COMPRIMENTO", "Comprimento não pode ser negativo !"},
    {"LARGURA", "Largura não pode ser negativa !"},
    {"ALTURA", "Altura não pode ser negativa !"},
    {"COMP_PROGRESSIVA", "Comprimento Progressivo não pode ser negativo !"},
    {"LARG_PROGRESSIVA", "Largura Progressiva não pode ser negativa !"},
    {"ALT_PROGRESSIVA", "Altura Progressiva não pode ser negativa !"},
};

} // namespace

void TCad_ProdutoInfoAdicionais::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefinirTabela();
}

void TCad_ProdutoInfoAdicionais::DefinirTabela()
{
    Def().TableName = L("PRODUTO_INFO_ADICIONAIS");
    Def().Generator = L("GEN_PRODUTO_INFO_ADICIONAIS");
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({L("ID"), L("FK_PRODUTO")});
    Def().FieldKeyMaster = L("ID");
    Def().FieldKeyDetail = L("FK_PRODUTO");
    Def().SQL_Select = QStringLiteral("Select * from PRODUTO_INFO_ADICIONAIS where FK_PRODUTO = :FK_PRODUTO");
}

void TCad_ProdutoGradeInfoAdicionais::DefinirTabela()
{
    Def().TableName = L("PRODUTO_GRADE_INFO_ADICIONAIS");
    Def().Generator = L("GEN_PRODUTO_GRADE_INFO_ADD");
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({L("ID")});
    Def().FieldKeyMaster = L("ID");
    Def().FieldKeyDetail = L("FK_PRODUTO_GRADE");
    Def().SQL_Select = QStringLiteral("SELECT PGI.* FROM PRODUTO_GRADE_INFO_ADICIONAIS PGI WHERE PGI.FK_PRODUTO_GRADE = "
                                      ":FK_PRODUTO_GRADE");
}

void TCad_ProdutoInfoAdicionais::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](nx::db::DataSet *) {
        Campo(L("ID"))->setAsInteger(0);
        Campo(L("COMPRIMENTO"))->setAsInteger(0);
        Campo(L("URL_AMIGAVEL"))->Clear();
        Campo(L("FATOR_SUB_SALDO_FIN_ECOMMERCE"))->setAsInteger(0);
        Campo(L("FATOR_SUB_SALDO_FIN_MARKETPLACE"))->setAsInteger(0);
        Campo(L("LIST_IN_FEEDS"))->setAsString(L("S"));
        if (nx::db::Field *gtin = DtSet()->FindField(L("CODIGO_BARRA")))
            gtin->Clear();
    };
    DtSet()->BeforePost = [this](nx::db::DataSet *) {
        if (TProdutoCampos::RegraAtiva(this))
            DataSetBeforePost();
    };
    for (const char *c : CamposMedida)
        Campo(L(c))->OnChange = [this](nx::db::Field *f) {
            DtSet()->FieldOnChangeDefault(f);
            FieldChange(f);
        };
}

void TCad_ProdutoGradeInfoAdicionais::CreateAfter()
{
    TCad_ProdutoInfoAdicionais::CreateAfter();
    // Variant rows go only through loading and saving.
    DtSet()->BeforeDelete = [this](nx::db::DataSet *) {
        if (TProdutoCampos::Navegando(this))
            nx::db::Abort();
    };
}

void TCad_ProdutoInfoAdicionais::FieldChange(nx::db::Field *Sender)
{
    TBaseSistema::FieldChange(Sender);
    if (FAjustando || !TProdutoCampos::Navegando(this))
        return;
    FAjustando = true;
    for (const char *c : CamposMedida)
        if (Campo(L(c))->IsNull())
            Campo(L(c))->setAsInteger(0);
    FAjustando = false;
    const double comprimento = Campo(L("COMPRIMENTO"))->AsFloat();
    const double largura = Campo(L("LARGURA"))->AsFloat();
    const double altura = Campo(L("ALTURA"))->AsFloat();
    TBaseSistema *dono = Mestre();
    if (comprimento > 0 && largura > 0 && altura > 0 && dono && dono->DtSet()->FindField(L("CUBAGEM"))) {
        TProdutoCampos::GarantirEdicao(dono);
        dono->Campo(L("CUBAGEM"))->setAsFloat(largura * comprimento * altura);
    }
}

void TCad_ProdutoInfoAdicionais::DataSetBeforePost()
{
    for (const char *c : {"META_DESCRICAO", "META_PALAVRA_CHAVE"})
        if (Campo(L(c))->AsString().trimmed().size() > 255)
            TProdutoCampos::Recusar(Campo(L(c)), QStringLiteral("Não é permitido mais que 255 caracteres neste campo!"));

    const QString html = Campo(L("DESCRICAO_COMPLETA"))->AsString();
    if (!html.trimmed().isEmpty()) {
        for (int i = html.indexOf(L("<img ")); i >= 0; i = html.indexOf(L("<img "), i + 1)) {
            const int fim = html.indexOf(QLatin1Char('>'), i);
            const QString tag = html.mid(i, fim < 0 ? -1 : fim - i + 1);
            if (!tag.contains(L("src=\"http")))
                TProdutoCampos::Recusar(Campo(L("DESCRICAO_COMPLETA")),
                                        QStringLiteral("Há uma imagem local na Descrição Completa (aba eNolvex).\n"
                                                       "Por favor altere para uma imagem online."));
        }
    }

    if (nx::db::Field *gtin = DtSet()->FindField(L("CODIGO_BARRA"))) {
        if (!gtin->IsNull() && gtin->AsString().trimmed().isEmpty())
            gtin->Clear();
        if (FValidarCodBarras)
            ValidarGTIN();
    }

    const QString url = Campo(L("URL_AMIGAVEL"))->AsString();
    if (!url.isEmpty()) {
        const QVariant outra = TProdutoSQL::Valor(
            this,
            QStringLiteral("select first 1 ID from PRODUTO_INFO_ADICIONAIS where URL_AMIGAVEL = :URL and "
                           "coalesce(URL_AMIGAVEL, '') <> '' and ID <> :ID"),
            {{L("URL"), url}, {L("ID"), Campo(L("ID"))->AsInteger()}});
        if (outra.isValid())
            TProdutoCampos::Recusar(Campo(L("URL_AMIGAVEL")), QStringLiteral("URL amigável já existente, insira outra !"));
    }

    for (const char *c : {"FATOR_SUB_SALDO_FIN_ECOMMERCE", "FATOR_SUB_SALDO_FIN_MARKETPLACE"})
        if (Campo(L(c))->IsNull())
            Campo(L(c))->setAsInteger(0);
    ValidarDimensoes();
}

void TCad_ProdutoInfoAdicionais::ValidarGTIN()
{
    nx::db::Field *gtin = Campo(L("CODIGO_BARRA"));
    const QString codigo = gtin->AsString();
    if (codigo.isEmpty())
        return;
    if (qobject_cast<TCad_Produto *>(Mestre())) {
        const QVariant outro = TProdutoSQL::Valor(
            this,
            QStringLiteral("select first 1 ID from PRODUTO_INFO_ADICIONAIS where CODIGO_BARRA = :GTIN and ID <> :ID"),
            {{L("GTIN"), codigo}, {L("ID"), Campo(L("ID"))->AsInteger()}});
        if (outro.isValid())
            TProdutoCampos::Recusar(gtin, QStringLiteral("Este Campo GTIN/EAN/UPC ja existe, por favor tente outro!"));
    }
    if (TProdutoSQL::Valor(this, QStringLiteral("select first 1 ID from PRODUTO_COMBO where CODIGO_COMBO = :GTIN"),
                           {{L("GTIN"), codigo}})
            .isValid())
        TProdutoCampos::Recusar(
            gtin, QStringLiteral("O campo GTIN/EAN/UPC do produto não pode ser igual ao código de um Combo cadastrado!"));
    if (QString(codigo).remove(QLatin1Char('0')).isEmpty())
        TProdutoCampos::Recusar(gtin, QStringLiteral("O campo GTIN/EAN/UPC não pode ser uma sequência de Zeros (0)!"));
    TBaseSistema *dono = Mestre();
    const bool ativo = dono && dono->DtSet()->FindField(L("STATUS")) && dono->Campo(L("STATUS"))->AsInteger() == 0;
    if (ativo && !TPF_Validacao::Ean8(codigo) && !TPF_Validacao::Ean12(codigo) && !TPF_Validacao::Ean13(codigo))
        TProdutoCampos::Recusar(gtin, QStringLiteral("O campo GTIN/EAN/UPC não está em nenhum padrão aceito"));
}

void TCad_ProdutoInfoAdicionais::ValidarDimensoes()
{
    for (const TDimensao &d : Dimensoes)
        if (Campo(L(d.Campo))->AsFloat() < 0)
            TProdutoCampos::Recusar(Campo(L(d.Campo)), QString::fromUtf8(d.Mensagem));
}

void TCad_ProdutoGradeInfoAdicionais::ValidarGrade()
{
    if (Campo(L("PRAZO_REPOSICAO"))->AsInteger() < 0)
        TProdutoCampos::Recusar(Campo(L("PRAZO_REPOSICAO")), QStringLiteral("Prazo de Reposição não pode ser negativo !"));
    ValidarDimensoes();
}
