#include "registry/products/Cad_ProdutoImagem.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "data/AbsQuery.h"
#include "platform/db/DbTypes.h"
#include "platform/db/Field.h"
#include "registry/products/ProdutoComum.h"
#include "ui/dialogs/f_Progress.h"
#include "ui/grids/GridDinamico.h"
#include "util/PF_Imagem.h"
#include "util/PF_Sistema.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>

namespace {

QString L(const char *p) { return QLatin1String(p); }

QString extensao(const QString &pPath) { return QFileInfo(pPath).suffix().toUpper(); }

// The progress window of one picture load; closed on every way out.
class TProgressoImagem {
public:
    explicit TProgressoImagem(const QString &pPrimeiro)
    {
        FProgresso.setTitulo(QStringLiteral("Por favor, aguarde..."));
        Passo(pPrimeiro, 0);
        FProgresso.Show();
    }
    ~TProgressoImagem() { FProgresso.Close(); }
    void Passo(const QString &pMensagem, int pPasso)
    {
        FProgresso.Progress(nullptr, pMensagem, pPasso, 4, ProgressOp_Atualizar);
    }

private:
    Tf_Progress FProgresso;
};

} // namespace

// ---------------------------------------------------------------- product pictures

void TCad_ProdutoImage::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefinirTabela();
}

void TCad_ProdutoImage::DefinirTabela()
{
    Def().TableName = L("PRODUTO_IMAGEM");
    Def().Generator = L("GEN_PRODUTO_IMAGEM");
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({L("ID"), L("FK_PRODUTO")});
    Def().FieldKeyMaster = L("ID");
    Def().FieldKeyDetail = L("FK_PRODUTO");
    Def().SQL_Select = QStringLiteral("select * from PRODUTO_IMAGEM where FK_PRODUTO = :FK_PRODUTO");
}

void TCad_ProdutoGradeImagem::DefinirTabela()
{
    Def().TableName = L("PRODUTO_GRADE_IMAGEM");
    Def().Generator = L("GEN_PRODUTO_GRADE_IMAGEM");
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({L("ID"), L("FK_PRODUTO_GRADE")});
    Def().FieldKeyMaster = L("ID");
    Def().FieldKeyDetail = L("FK_PRODUTO_GRADE");
    Def().SQL_Select = QStringLiteral("select * from PRODUTO_GRADE_IMAGEM where FK_PRODUTO_GRADE = :FK_PRODUTO_GRADE");
}

void TCad_ProdutoImage::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    DtSet()->OnBeforeCreateFields = [](nx::db::DataSet *d) { d->FieldDefs().Add(L("FOTO_BITMAP"), nx::db::ftBlob); };
}

void TCad_ProdutoImage::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](nx::db::DataSet *) {
        Campo(L("PRINCIPAL"))->setAsString(L("N"));
        Campo(L("UUID"))->setAsString(TPF_Sistema::GetUID(true));
    };
    DtSet()->BeforePost = [this](nx::db::DataSet *) { AntesDeGravar(); };
    Campo(L("FOTO"))->OnChange = [this](nx::db::Field *f) {
        DtSet()->FieldOnChangeDefault(f);
        if (DecodificarAgora())
            DecodificarFoto();
    };
    TProdutoCampos::LigarSimNao(Campo(L("PRINCIPAL")));
}

bool TCad_ProdutoImage::DecodificarAgora() const { return FValidar; }

bool TCad_ProdutoGradeImagem::DecodificarAgora() const
{
    // Not while rows are loaded, sent or handled in bulk.
    return TProdutoCampos::Navegando(this);
}

void TCad_ProdutoGradeImagem::AntesDeGravar()
{
    if (Campo(L("UUID"))->AsString().trimmed().isEmpty())
        Campo(L("UUID"))->setAsString(TPF_Sistema::GetUID(true));
}

void TCad_ProdutoImage::DecodificarFoto()
{
    const QByteArray dados = Campo(L("FOTO"))->AsBytes();
    if (dados.isEmpty())
        return;
    TGraphicClass tipo = gcNenhum;
    if (!TPF_Imagem::FindGraphicClass(dados, tipo) || tipo == gcNenhum)
        throw TExceptionValidacao(QStringLiteral("Imagem Inválida!"));
    QImage imagem;
    if (!imagem.loadFromData(dados)) {
        // A truncated or damaged JPEG shows nothing instead of failing.
        if (tipo == gcJPEG) {
            Campo(L("FOTO_BITMAP"))->Clear();
            return;
        }
        throw TExceptionValidacao(QStringLiteral("Imagem Inválida!"));
    }
    QImage bitmap;
    TPF_Imagem::ConvertToBitmap(imagem, bitmap);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    bitmap.save(&buffer, "BMP");
    Campo(L("FOTO_BITMAP"))->setAsBytes(bmp);
}

void TCad_ProdutoImage::CarregaImagem(const QString &pPath)
{
    CarregarRenditions(pPath, QStringLiteral("Carregando imagem..."), false, true);
}

void TCad_ProdutoGradeImagem::CarregaImagem(const QString &pPath)
{
    CarregarRenditions(pPath, QStringLiteral("Carrendo imagem..."), true, false);
}

void TCad_ProdutoImage::CarregarRenditions(const QString &pPath, const QString &pMensagemCarregar,
                                           bool pLarguraMinimaSempre, bool pExigeConvertido)
{
    TProgressoImagem progresso(pMensagemCarregar);
    const QImage original = TPF_Imagem::LerImagem(pPath);
    if ((pLarguraMinimaSempre || extensao(pPath) == L("PNG")) && original.width() < LarguraPadrao)
        throw TExceptionValidacao(
            QStringLiteral("São permitidas apenas imagens com largura a partir de %1!").arg(LarguraPadrao));
    progresso.Passo(QStringLiteral("Redimensionando imagem..."), 1);
    const QString padrao = TPF_Imagem::ImageenConvert(pPath, LarguraPadrao, true);
    if (padrao.isEmpty() && pExigeConvertido)
        throw TExceptionValidacao(QStringLiteral("Não foi possível converter a imagem!"));
    // Every rendition is ready before the row changes, so a failure leaves
    // the row's previous pictures as they were.
    progresso.Passo(QStringLiteral("Salvando imagem padrão..."), 2);
    const QString ext = extensao(pPath);
    QByteArray dadosPadrao;
    if (!padrao.isEmpty()) {
        const QString reduzido = TPF_Imagem::VerificaTamanhoMaximo(padrao);
        TPF_Imagem::LerImagem(reduzido);
        dadosPadrao = TPF_Imagem::DadosArquivo(reduzido);
    }
    progresso.Passo(QStringLiteral("Gerando imagem de baixa resolução..."), 3);
    const QString baixa = TPF_Imagem::ImageenConvert(pPath, LarguraBaixa, true);
    const QByteArray dadosBaixa = baixa.isEmpty() ? QByteArray() : TPF_Imagem::DadosArquivo(baixa);
    progresso.Passo(QStringLiteral("Gerando imagem de alta resolução..."), 4);
    const QString alta = TPF_Imagem::ImageenConvert(pPath, LarguraAlta, false);
    const QByteArray dadosAlta = alta.isEmpty() ? QByteArray() : TPF_Imagem::DadosArquivo(alta);

    TProdutoCampos::GarantirEdicao(this);
    Campo(L("FOTO_EXTENSAO"))->setAsString(ext);
    if (!padrao.isEmpty())
        Campo(L("FOTO"))->setAsBytes(dadosPadrao);
    Campo(L("FOTO_LOW_EXTENSAO"))->setAsString(ext);
    Campo(L("FOTO_LOW"))->setAsBytes(dadosBaixa);
    Campo(L("FOTO_HIGH_EXTENSAO"))->setAsString(ext);
    Campo(L("FOTO_HIGH"))->setAsBytes(dadosAlta);
    Campo(L("DATA_HORA"))->setAsDateTime(QDateTime::currentDateTime());
}

void TCad_ProdutoImage::CarregaImagem(const QString &pPath, const QString &pField)
{
    TProdutoCampos::GarantirEdicao(this);
    TPF_Imagem::ImageSaveToDB(pPath, Campo(pField));
    Campo(L("DATA_HORA"))->setAsDateTime(QDateTime::currentDateTime());
}

// ---------------------------------------------------------------- lookup

TCns_ProdutoImagem::TCns_ProdutoImagem(QObject *AOwner, TGridManualDinamico *pGridDinamico, TAbsDataBase *pBase)
    : TBasePesquisaCursor(AOwner, pBase), FGridDinamico(pGridDinamico)
{
}

QString TCns_ProdutoImagem::RetornaSQL()
{
    const QString filtro = RetornaFiltro();
    return QStringLiteral("select * from PRODUTO_IMAGEM")
         + (filtro.isEmpty() ? QString() : QStringLiteral(" where ") + filtro) + QStringLiteral(" Order by ID");
}

QString TCns_ProdutoImagem::RetornaFiltro()
{
    QStringList c;
    if (ProdutoId != 0)
        c << QStringLiteral("FK_PRODUTO = :PRODUTO");
    if (Principal)
        c << QStringLiteral("PRINCIPAL = 'S'");
    return c.join(QStringLiteral(" and "));
}

void TCns_ProdutoImagem::AtribuirParametros(TAbsQuery &pQuery)
{
    if (ProdutoId != 0)
        pQuery.ParamByName(L("PRODUTO")).AsInteger = ProdutoId;
}

void TCns_ProdutoImagem::LimpaFiltro()
{
    ProdutoId = 0;
    Principal = false;
}

void TCns_ProdutoImagem::AbrirGridDinamico()
{
    if (!FGridDinamico)
        throw TExceptionErroInterno(QStringLiteral("GridDinamico nao instanciado em: TCns_ProdutoImagem"));
    // The dynamic grid runs plain text: the product id goes in as a number
    // the object holds, never as typed text.
    FGridDinamico->setSQLText(RetornaSQL().replace(L(":PRODUTO"), QString::number(ProdutoId)));
    LimpaFiltro();
    FGridDinamico->Consultar(TpCns_Limpar);
}
