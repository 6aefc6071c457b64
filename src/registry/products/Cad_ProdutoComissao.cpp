#include "registry/products/Cad_ProdutoComissao.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "registry/products/ProdutoComum.h"
#include "services/net/ConfiguracaoServicos.h"
#include "util/PF_Sistema.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

QString L(const char *p) { return QLatin1String(p); }

// The maker's site, where an installation sets no other.
const char *const SitePadrao = "https://www.nolvex.com.br";

} // namespace

// ---------------------------------------------------------------- commission bands

nx::rtl::Currency TCad_ProdutoComissao::ValorFaixaSuperior() { return nx::rtl::Currency::fromRaw(9999999999900); }

void TCad_ProdutoComissao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefinirTabela();
}

void TCad_ProdutoComissao::DefinirTabela()
{
    DefinirTabelaDe(L("PRODUTO_COMISSAO"), L("GEN_PRODUTO_COMISSAO"), L("FK_PRODUTO"));
}

void TCad_ProdutoGradeComissao::DefinirTabela()
{
    DefinirTabelaDe(L("PRODUTO_GRADE_COMISSAO"), L("GEN_PRODUTO_GRADE_COMISSAO"), L("FK_PRODUTO_GRADE"));
}

void TCad_ProdutoComissao::DefinirTabelaDe(const QString &pTabela, const QString &pGerador, const QString &pChave)
{
    Def().TableName = pTabela;
    Def().Generator = pGerador;
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({pChave, L("ID")});
    Def().FieldKeyMaster = L("ID");
    Def().FieldKeyDetail = pChave;
    Def().SQL_Select = QStringLiteral("select PrC.* from %1 PrC where PrC.%2 = :%2").arg(pTabela, pChave);
}

void TCad_ProdutoComissao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->setIndexFieldNames(L("VALOR"));
    DtSet()->OnNewRecord = [this](nx::db::DataSet *) { NovaLinha(); };
    DtSet()->BeforePost = [this](nx::db::DataSet *) {
        if (TProdutoCampos::RegraAtiva(this))
            AntesDeGravar();
    };
}

void TCad_ProdutoComissao::AntesDeGravar()
{
    if (Campo(L("VALOR"))->AsCurrency() <= nx::rtl::Currency())
        TProdutoCampos::Recusar(Campo(L("VALOR")),
                                QStringLiteral("Faixa de Valor da Comissão não pode ser menor ou igual a zero!"));
}

void TCad_ProdutoGradeComissao::NovaLinha() { Campo(L("UUID"))->setAsString(TPF_Sistema::GetUID(true)); }

void TCad_ProdutoGradeComissao::AntesDeGravar()
{
    if (Campo(L("UUID"))->AsString().trimmed().isEmpty())
        Campo(L("UUID"))->setAsString(TPF_Sistema::GetUID(true));
    if (Campo(L("VALOR"))->AsCurrency() == nx::rtl::Currency())
        TProdutoCampos::Recusar(Campo(L("VALOR")), QStringLiteral("Faixa de Valor da Comissão não pode ser zero!"));
}

void TCad_ProdutoComissao::LoadDefault()
{
    TAbsDtSet *d = DtSet();
    bool temSuperior = false;
    for (d->First(); !d->Eof(); d->Next())
        if (Campo(L("VALOR"))->AsCurrency() == ValorFaixaSuperior())
            temSuperior = true;
    if (!temSuperior) {
        d->Append();
        Campo(L("VALOR"))->setAsCurrency(ValorFaixaSuperior());
        d->Post();
    }
    d->First();
}

void TCad_ProdutoComissao::Validar()
{
    // The rows are kept in VALOR order: equal values are neighbours.
    nx::db::DataSet linhas;
    linhas.CloneCursor(DtSet(), true);
    linhas.setIndexFieldNames(L("VALOR"));
    bool primeira = true;
    nx::rtl::Currency anterior;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const nx::rtl::Currency valor = linhas.FieldByName(L("VALOR"))->AsCurrency();
        if (!primeira && valor == anterior)
            throw TExceptionValidacao(QStringLiteral("Faixa de Valor de Comissão já existente!"));
        anterior = valor;
        primeira = false;
    }
}

// ---------------------------------------------------------------- videos

const QString &TCad_ProdutoVideo::DominioPrincipal()
{
    static const QString d = L("youtube.com");
    return d;
}

const QString &TCad_ProdutoVideo::DominioCurto()
{
    static const QString d = L("youtu.be");
    return d;
}

void TCad_ProdutoVideo::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefinirTabela();
}

void TCad_ProdutoVideo::DefinirTabela() { DefinirTabelaDe(L("PRODUTO_VIDEO"), L("GEN_PRODUTO_VIDEO"), L("FK_PRODUTO")); }

void TCad_ProdutoGradeVideo::DefinirTabela()
{
    DefinirTabelaDe(L("PRODUTO_GRADE_VIDEO"), L("GEN_PRODUTO_GRADE_VIDEO"), L("FK_PRODUTO_GRADE"));
}

void TCad_ProdutoVideo::DefinirTabelaDe(const QString &pTabela, const QString &pGerador, const QString &pChave)
{
    Def().TableName = pTabela;
    Def().Generator = pGerador;
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({L("ID"), pChave});
    Def().FieldKeyMaster = L("ID");
    Def().FieldKeyDetail = pChave;
    Def().SQL_Select = QStringLiteral("SELECT ID, %2, DESCRICAO, LINK FROM %1 WHERE %2 = :%2").arg(pTabela, pChave);
}

void TCad_ProdutoVideo::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](nx::db::DataSet *) {
        Campo(L("DESCRICAO"))->setAsString(QString());
        Campo(L("LINK"))->setAsString(QString());
    };
    DtSet()->BeforePost = [this](nx::db::DataSet *) {
        if (!TProdutoCampos::RegraAtiva(this))
            return;
        if (TProdutoCampos::Vazio(Campo(L("DESCRICAO"))))
            TProdutoCampos::Recusar(Campo(L("DESCRICAO")), QStringLiteral("É necessário preencher a descrição"));
        if (TProdutoCampos::Vazio(Campo(L("LINK"))))
            TProdutoCampos::Recusar(Campo(L("LINK")), QStringLiteral("É necessário preencher o link!"));
    };
    Campo(L("LINK"))->OnGetText = [this](nx::db::Field *f, QString &t, bool d) { LinkGetText(f, t, d); };
    Campo(L("LINK"))->OnSetText = [this](nx::db::Field *f, const QString &t) { LinkSetText(f, t); };
}

void TCad_ProdutoVideo::LinkGetText(nx::db::Field *Sender, QString &Text, bool)
{
    const QString id = Sender->AsString();
    Text = id.trimmed().isEmpty() ? id : QStringLiteral("http://") + DominioCurto() + QLatin1Char('/') + id;
}

void TCad_ProdutoVideo::LinkSetText(nx::db::Field *Sender, const QString &Text)
{
    if (Text.trimmed().isEmpty())
        return;
    Sender->setAsString(GetVideoID(Text.trimmed()));
}

QString TCad_ProdutoVideo::GetVideoID(const QString &pVideoURL)
{
    const QString incompativel = QStringLiteral("Link Incompatível! Por favor verifique.");
    const QString minusculo = pVideoURL.toLower();
    if (minusculo.contains(DominioPrincipal())) {
        const int igual = pVideoURL.indexOf(QLatin1Char('='));
        if (igual < 0)
            throw TExceptionValidacao(incompativel);
        return pVideoURL.mid(igual + 1);
    }
    if (minusculo.contains(DominioCurto())) {
        const int be = pVideoURL.indexOf(QStringLiteral("be/"), 0, Qt::CaseInsensitive);
        if (be < 0)
            throw TExceptionValidacao(incompativel);
        return pVideoURL.mid(be + 3);
    }
    throw TExceptionValidacao(incompativel);
}

QString TCad_ProdutoVideo::EnderecoVideo(const QString &pChave, const QString &pVideoID)
{
    QUrl url(TConfiguracaoServicos::Endereco(pChave, L(SitePadrao)) + QStringLiteral("/utilitarios/video_youtube/video.php"));
    QUrlQuery consulta;
    consulta.addQueryItem(L("videoid"), QString::fromLatin1(QUrl::toPercentEncoding(pVideoID)));
    url.setQuery(consulta);
    return url.toString(QUrl::FullyEncoded);
}

QString TCad_ProdutoVideo::GetVideoURL(const QString &pVideoID) { return EnderecoVideo(L("VIDEO_PRODUTO"), pVideoID); }

QString TCad_ProdutoGradeVideo::GetVideoURL(const QString &pVideoID)
{
    return EnderecoVideo(L("VIDEO_PRODUTO_GRADE"), pVideoID);
}
