#include "registry/products/Cns_AliquotasFiscais.h"

#include "common/Exceptions.h"
#include "common/Notificador.h"
#include "data/AbsQuery.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString L(const char *p) { return QLatin1String(p); }

constexpr TColunaGrade ColunasICMS[] = {{"UF", "UF", 50}, {"ICMS_PERCENTUAL", "% ICMS", 90}, {"ICMS_REDUCAO", "% Redução", 90}};
constexpr TColunaGrade ColunasFCP[] = {{"UF", "UF", 50}, {"FCP_PERCENTUAL", "% FCP", 90}};
constexpr TColunaGrade ColunasReducao[] = {{"UF", "UF", 50}, {"REDUCAO", "% Redução", 90}};
constexpr TColunaGrade ColunasDescricao[] = {{"DESCRICAO", "Descrição", 560}};

const TAliquotaUFDefinicao DefinicaoICMS{
    "select I.DESCRICAO, IUF.UF, IUF.ICMS_PERCENTUAL, IUF.ICMS_REDUCAO from ICMS_UF IUF join ICMS I on I.ID = IUF.FK_ICMS",
    "I.ID = :ID", "IUF.UF", "Necessário digitar o ID do ICMS !", "Consulta de ICMS", "DESCRICAO", ColunasICMS};
const TAliquotaUFDefinicao DefinicaoFCP{
    "select F.DESCRICAO, FUF.UF, FUF.FCP_PERCENTUAL from FCP_UF FUF join FCP F on F.ID = FUF.FK_FCP", "F.ID = :ID",
    "FUF.UF", "Necessário digitar o ID do FCP !", "Consulta de FCP", "DESCRICAO", ColunasFCP};
const TAliquotaUFDefinicao DefinicaoReducao{
    "select stUf.*, st.NOME from ICMS_RED_ST_UF stUf join ICMS_RED_ST st on st.ID = stUf.FK_ICMS_RED_ST",
    "stUf.FK_ICMS_RED_ST = :ID", "", "", "Consulta de Redução ST", "NOME", ColunasReducao};

} // namespace

// ---------------------------------------------------------------- rates per state

TCns_AliquotaUF::TCns_AliquotaUF(QObject *AOwner, const TAliquotaUFDefinicao &pDefinicao)
    : TBasePesquisaPaginada(AOwner), FDefinicao(pDefinicao)
{
}

TCns_ICMS_UF::TCns_ICMS_UF(QObject *AOwner) : TCns_AliquotaUF(AOwner, DefinicaoICMS) {}
TCns_FCP_UF::TCns_FCP_UF(QObject *AOwner) : TCns_AliquotaUF(AOwner, DefinicaoFCP) {}
TCns_ReducaoICMSSTUF::TCns_ReducaoICMSSTUF(QObject *AOwner) : TCns_AliquotaUF(AOwner, DefinicaoReducao) {}

QString TCns_AliquotaUF::RetornaSQL()
{
    const QString filtro = RetornaFiltro();
    return QLatin1String(FDefinicao.Select) + (filtro.isEmpty() ? QString() : QStringLiteral(" where ") + filtro)
         + (*FDefinicao.Ordem ? QStringLiteral(" order by ") + QLatin1String(FDefinicao.Ordem) : QString());
}

QString TCns_AliquotaUF::RetornaFiltro()
{
    if (FID == 0) {
        if (*FDefinicao.Obrigatorio)
            throw TExceptionValidacao(QString::fromUtf8(FDefinicao.Obrigatorio));
        return {};
    }
    return QLatin1String(FDefinicao.Filtro);
}

void TCns_AliquotaUF::AtribuirParametros(TAbsQuery &pQuery)
{
    if (FID != 0)
        pQuery.ParamByName(L("ID")).AsInteger = FID;
}

TfCns_AliquotaUF::TfCns_AliquotaUF(TCriarConsulta pCriar, QWidget *pOwner) : TModal(pOwner)
{
    TCns_AliquotaUF *pConsulta = pCriar(this);
    setWindowTitle(QString::fromUtf8(pConsulta->Definicao().Caption));
    resize(360, 480);
    auto *layout = new QVBoxLayout(this);
    DBLbl_Grupo = new QLabel(this);
    DBLbl_Grupo->setObjectName(QStringLiteral("DBLbl_Grupo"));
    layout->addWidget(DBLbl_Grupo);
    DBGrid_Aliquotas = TMontadorCampos::MontarGrade(pConsulta->Definicao().Colunas, nullptr, this, QStringLiteral("DBGrid_Aliquotas"));
    layout->addWidget(DBGrid_Aliquotas);
    // The grid must go before the rows it shows: the query is created first
    // by the caller's factory, so it is moved after the grid.
    pConsulta->setParent(nullptr);
    pConsulta->setParent(this);
    FConsulta = pConsulta;
    DBGrid_Aliquotas->setDataSource(pConsulta->DataSource());
    SetBotoesPadrao(nullptr, nullptr);
}

void TfCns_AliquotaUF::SetID(int pValue)
{
    FConsulta->Fechar();
    FConsulta->FID = pValue;
    FConsulta->Abrir();
    const nx::db::Field *nome = FConsulta->DtSet()->FindField(QLatin1String(FConsulta->Definicao().CampoRotulo));
    DBLbl_Grupo->setText(nome ? nome->AsString() : QString());
}

TfCns_ICMS::TfCns_ICMS(QWidget *pOwner)
    : TfCns_AliquotaUF([](QObject *d) -> TCns_AliquotaUF * { return make<TCns_ICMS_UF>(d); }, pOwner)
{
}
TfCns_FCP::TfCns_FCP(QWidget *pOwner)
    : TfCns_AliquotaUF([](QObject *d) -> TCns_AliquotaUF * { return make<TCns_FCP_UF>(d); }, pOwner)
{
}
TfCns_ReducaoICMSST::TfCns_ReducaoICMSST(QWidget *pOwner)
    : TfCns_AliquotaUF([](QObject *d) -> TCns_AliquotaUF * { return make<TCns_ReducaoICMSSTUF>(d); }, pOwner)
{
}

// ---------------------------------------------------------------- legal-basis descriptions

QString TCns_BaseLegalDescricao::RetornaSQL()
{
    const bool ncm = FClassFiscalID != 0;
    return QStringLiteral("select distinct ")
         + (ncm ? QStringLiteral("CF.CLASSIFICACAO") : QStringLiteral("cast('Sem Class.' as varchar(10))"))
         + QStringLiteral(" LKP_Classificacao, OP.DESCRICAO LKP_OPERACAO, BLD.DESCRICAO, BLD.ID from OPERACAO_ST OP "
                          "join BASE_LEGAL BL on BL.FK_OPERACAO = OP.ID join BASE_LEGAL_DESCRICAO BLD on BLD.FK_BASE_LEGAL = BL.ID "
                          "join BASE_LEGAL_DESCRICAO_CF BLDCF on BLDCF.FK_BASE_LEGAL_DESCRICAO = BLD.ID ")
         + (ncm ? QStringLiteral("join CLASSIFICACAO_FISCAL CF on CF.ID = BLDCF.FK_CLASSIFICACAO_FISCAL ") : QString())
         + QStringLiteral("where ") + RetornaFiltro() + QStringLiteral(" Order by BLD.DESCRICAO");
}

QString TCns_BaseLegalDescricao::RetornaFiltro()
{
    QStringList c;
    if (FID != 0)
        c << QStringLiteral("BLD.ID = :ID");
    if (FClassFiscalID != 0)
        c << QStringLiteral("CF.ID = :NCM");
    if (FOperacaoID != 0)
        c << QStringLiteral("OP.ID = :OPERACAO");
    if (FDestino != 255)
        c << QStringLiteral("BL.DESTINO = :DESTINO");
    if (FBaseLegalDescTipo != 255)
        c << QStringLiteral("BLD.TIPO = :TIPO");
    if (FUF.trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Não foi informado a UF origem!"));
    c << QStringLiteral("BL.UF_ORIGEM = :UF");
    // The typed text is a value: a quote in it is only a character.
    if (!FDescricao.isEmpty())
        c << QStringLiteral("upper(BLD.DESCRICAO) like upper(:DESCRICAO)");
    c << QStringLiteral("BLD.REVOGADO = 'N'")
      << QStringLiteral("( (BLDCF.DATA_REVOGADO is null) or (BLDCF.DATA_REVOGADO > CURRENT_DATE)  )");
    if (FFiltroId == BsLglDescFltId_Negativo)
        c << QStringLiteral("BLD.ID < 0");
    else if (FFiltroId == BsLglDescFltId_Positivo)
        c << QStringLiteral("BLD.ID > 0");
    return c.join(QStringLiteral(" and "));
}

void TCns_BaseLegalDescricao::AtribuirParametros(TAbsQuery &pQuery)
{
    if (FID != 0)
        pQuery.ParamByName(L("ID")).AsInteger = FID;
    if (FClassFiscalID != 0)
        pQuery.ParamByName(L("NCM")).AsInteger = FClassFiscalID;
    if (FOperacaoID != 0)
        pQuery.ParamByName(L("OPERACAO")).AsInteger = FOperacaoID;
    if (FDestino != 255)
        pQuery.ParamByName(L("DESTINO")).AsInteger = FDestino;
    if (FBaseLegalDescTipo != 255)
        pQuery.ParamByName(L("TIPO")).AsInteger = FBaseLegalDescTipo;
    pQuery.ParamByName(L("UF")).AsString = FUF;
    if (!FDescricao.isEmpty())
        pQuery.ParamByName(L("DESCRICAO")).AsString = QLatin1Char('%') + FDescricao + QLatin1Char('%');
}

void TCns_BaseLegalDescricao::LimpaFiltro()
{
    FID = FClassFiscalID = FOperacaoID = 0;
    FDestino = 255;
    FFiltroId = BsLglDescFltId_Todos;
    FUF.clear();
    FDescricao.clear();
}

TfCns_BaseLegalDescricao::TfCns_BaseLegalDescricao(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fCns_BaseLegalDescricao"));
    setWindowTitle(QStringLiteral("Selecione a Descricao Correspondente ao Produto."));
    resize(620, 480);
    auto *layout = new QVBoxLayout(this);
    Lbl_Operacao = new QLabel(this);
    Lbl_Classificacao = new QLabel(this);
    layout->addWidget(Lbl_Operacao);
    layout->addWidget(Lbl_Classificacao);
    layout->addWidget(new QLabel(QStringLiteral("Descricao :"), this));
    Ed_Descricao = new nx::widgets::Edit(this);
    Ed_Descricao->setObjectName(QStringLiteral("Ed_Descricao"));
    layout->addWidget(Ed_Descricao);
    DBCtrlGrid_Descricao = TMontadorCampos::MontarGrade(ColunasDescricao, nullptr, this, QStringLiteral("DBCtrlGrid_Descricao"));
    layout->addWidget(DBCtrlGrid_Descricao);
    FCns_BaseDescricao = make<TCns_BaseLegalDescricao>(this);
    DBCtrlGrid_Descricao->setDataSource(FCns_BaseDescricao->DataSource());
    connect(Ed_Descricao, &QLineEdit::textChanged, this, [this] { Consulta(false); });
}

bool TfCns_BaseLegalDescricao::Consulta(bool pExibirMsg)
{
    TCns_BaseLegalDescricao *c = FCns_BaseDescricao;
    const TCns_BaseLegalDescricaoFiltroId filtro = c->FFiltroId;
    c->Fechar();
    c->FOperacaoID = FOperacaoID;
    c->FClassFiscalID = FClassFiscalID;
    c->FDestino = FDestino;
    c->FUF = FUFOrigem;
    c->FBaseLegalDescTipo = FBaseLegalDescTipo;
    c->FFiltroId = filtro;
    c->FDescricao = Ed_Descricao->text();
    c->Abrir();
    if (c->DtSet()->IsEmpty()) {
        if (pExibirMsg)
            TNotificador::Aviso(QStringLiteral("Não foi encontrada nenhuma descrição para operação e class. fiscal informada !"));
        return false;
    }
    Lbl_Operacao->setText(QStringLiteral("Operacao : ") + c->DtSet()->FindField(L("LKP_OPERACAO"))->AsString());
    Lbl_Classificacao->setText(QStringLiteral("Class. Fiscal : ") + c->DtSet()->FindField(L("LKP_CLASSIFICACAO"))->AsString());
    return true;
}

void TfCns_BaseLegalDescricao::showEvent(QShowEvent *event)
{
    FIDResult = 0;
    TModal::showEvent(event);
}

void TfCns_BaseLegalDescricao::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const nx::db::Field *id = FCns_BaseDescricao->DtSet()->FindField(L("ID"));
        FIDResult = id ? id->AsInteger() : 0;
        done(1);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        FIDResult = 0;
        done(2);
        return;
    }
    TModal::keyPressEvent(event);
}

int TCns_FormBaseLegalDescricao::Executar(int pClassFiscalID, int pOperacaoID, int pBaseLegalDescTipo,
                                          const QString &pUFOrigem, int pDestino, TCns_BaseLegalDescricaoFiltroId pFiltro)
{
    TfCns_BaseLegalDescricao dialogo;
    dialogo.FOperacaoID = pOperacaoID;
    dialogo.FClassFiscalID = pClassFiscalID;
    dialogo.FDestino = pDestino;
    dialogo.FUFOrigem = pUFOrigem;
    dialogo.FBaseLegalDescTipo = pBaseLegalDescTipo;
    dialogo.FCns_BaseDescricao->FFiltroId = pFiltro;
    if (dialogo.Consulta(true))
        dialogo.exec();
    return dialogo.FIDResult;
}

int TCns_FormBaseLegalDescricao::Pesquisar(int pClassFiscalID, int pOperacaoID, int pBaseLegalDescTipo,
                                           const QString &pUFOrigem, int pDestino)
{
    return Executar(pClassFiscalID, pOperacaoID, pBaseLegalDescTipo, pUFOrigem, pDestino, BsLglDescFltId_Todos);
}

int TCns_FormBaseLegalDescricao::Pesquisar(int pClassFiscalID, int pOperacaoID, int pBaseLegalDescTipo,
                                           const QString &pUFOrigem, bool pSoNegativo, int pDestino)
{
    return Executar(pClassFiscalID, pOperacaoID, pBaseLegalDescTipo, pUFOrigem, pDestino,
                    pSoNegativo ? BsLglDescFltId_Negativo : BsLglDescFltId_Positivo);
}

// ---------------------------------------------------------------- tax reform

namespace {

const char *const kEstadosIBS[] = {"TO", "SE", "SC", "RS", "RR", "RO", "RN", "RJ", "PR", "PI", "PE", "PB", "PA", "MT",
                                   "MS", "MG", "MA", "GO", "ES", "DF", "CE", "BA", "AP", "AM", "AL", "AC", "SP"};

const QString &emVigorIBS()
{
    static const QString t =
        QStringLiteral("a.DATA_INI <= current_date and ((a.DATA_FIM >= current_date) or (a.DATA_FIM is null))");
    return t;
}

constexpr TColunaGrade ColunasIBSUF[] = {{"UF", "UF", 50}, {"ALIQUOTA", "% IBS UF", 90}};
constexpr TColunaGrade ColunasIBSMun[] = {
    {"CODIGO_MUNICIPIO", "Código", 80}, {"LKP_MUNICIPIO", "Município", 220}, {"IBS_MUN_ALIQUOTA", "% IBS Mun", 90}};

} // namespace

QString TCns_IBSUF::RetornaSQL()
{
    QStringList partes;
    for (const char *uf : kEstadosIBS)
        partes << QStringLiteral("select * from (select first 1 cast('%1' as char(2)) UF, iif(a.IBS_UF_ALIQUOTA_%1 > 0, "
                                 "a.IBS_UF_ALIQUOTA_%1, a.IBS_UF_ALIQUOTA_PADRAO) ALIQUOTA from RTC_ALIQUOTA a where %2)")
                      .arg(QLatin1String(uf), emVigorIBS());
    return QStringLiteral("select * from (") + partes.join(QStringLiteral(" union ")) + QStringLiteral(")");
}

QString TCns_IBSMun::RetornaSQL()
{
    return QStringLiteral("select a.*, m.MUNICIPIO LKP_MUNICIPIO from RTC_IBS_MUNICIPAL a left join UF_MUNICIPIO_IBGE m "
                          "on m.CODIGO_MUNICIPIO = a.CODIGO_MUNICIPIO where ")
         + RetornaFiltro();
}

QString TCns_IBSMun::RetornaFiltro() { return emVigorIBS(); }

TfCns_IBS::TfCns_IBS(TBasePesquisaPaginada *(*pCriar)(QObject *pDono), const QString &pCaption,
                     std::span<const TColunaGrade> pColunas, QWidget *pOwner)
    : TModal(pOwner)
{
    setWindowTitle(pCaption);
    resize(420, 480);
    auto *layout = new QVBoxLayout(this);
    DBGrid_IBS = TMontadorCampos::MontarGrade(pColunas, nullptr, this, QStringLiteral("DBGrid_IBS"));
    layout->addWidget(DBGrid_IBS);
    FConsulta = pCriar(this);
    DBGrid_IBS->setDataSource(FConsulta->DataSource());
    SetBotoesPadrao(nullptr, nullptr);
}

void TfCns_IBS::showEvent(QShowEvent *event)
{
    TModal::showEvent(event);
    FConsulta->Fechar();
    FConsulta->Abrir();
}

TfCns_IBSUF::TfCns_IBSUF(QWidget *pOwner)
    : TfCns_IBS([](QObject *d) -> TBasePesquisaPaginada * { return make<TCns_IBSUF>(d); }, QStringLiteral("Consulta de IBS UF"),
                ColunasIBSUF, pOwner)
{
}

TfCns_IBSMun::TfCns_IBSMun(QWidget *pOwner)
    : TfCns_IBS([](QObject *d) -> TBasePesquisaPaginada * { return make<TCns_IBSMun>(d); }, QStringLiteral("IBS Municipal"),
                ColunasIBSMun, pOwner)
{
}

// ---------------------------------------------------------------- code tables

QString TCns_TabelaFiscal::RetornaFiltro()
{
    Valores.clear();
    QStringList c;
    if (FID != 0) {
        c << QStringLiteral("ID = :ID");
        Valores.insert(L("ID"), FID);
    }
    if (!FDescricao.isEmpty()) {
        c << QStringLiteral("upper(DESCRICAO) like :DESCRICAO");
        Valores.insert(L("DESCRICAO"), QLatin1Char('%') + FDescricao.toUpper() + QLatin1Char('%'));
    }
    c << Condicoes();
    if (!FFiltroPadrao.trimmed().isEmpty()) {
        bool numero = false;
        const int id = FFiltroPadrao.trimmed().toInt(&numero);
        Valores.insert(L("PADRAO"), QLatin1Char('%') + FFiltroPadrao.trimmed().toUpper() + QLatin1Char('%'));
        if (numero) {
            Valores.insert(L("PADRAO_ID"), id);
            c << QStringLiteral("(ID = :PADRAO_ID or upper(DESCRICAO) like :PADRAO)");
        } else {
            c << QStringLiteral("(upper(DESCRICAO) like :PADRAO)");
        }
    }
    return c.join(QStringLiteral(" and "));
}

void TCns_TabelaFiscal::AtribuirParametros(TAbsQuery &pQuery)
{
    for (auto it = Valores.cbegin(); it != Valores.cend(); ++it)
        pQuery.ParamByName(it.key()).setValue(it.value());
}

void TCns_TabelaFiscal::LimpaFiltro()
{
    FID = 0;
    FDescricao.clear();
    FFiltroPadrao.clear();
}

QString TCns_ProdutoFiscalGrupo::RetornaSQL()
{
    const QString filtro = RetornaFiltro();
    return QStringLiteral("select * from PRODUTO_FISCAL_GRUPO") + (filtro.isEmpty() ? QString() : QStringLiteral(" where ") + filtro)
         + QStringLiteral(" order by DESCRICAO");
}

QStringList TCns_ProdutoFiscalGrupo::Condicoes()
{
    if (FStatus != 0 && FStatus != 1)
        return {};
    Valores.insert(L("STATUS"), FStatus);
    return {QStringLiteral("STATUS = :STATUS")};
}

void TCns_ProdutoFiscalGrupo::LimpaFiltro()
{
    TCns_TabelaFiscal::LimpaFiltro();
    FStatus = 255;
}

QString TCns_SitTributaria::RetornaSQL()
{
    const QString filtro = RetornaFiltro();
    return QStringLiteral("select * from SITUACAO_TRIB") + (filtro.isEmpty() ? QString() : QStringLiteral(" where ") + filtro)
         + QStringLiteral(" order by ID");
}

QStringList TCns_SitTributaria::Condicoes()
{
    if (FCodigo.isEmpty())
        return {};
    Valores.insert(L("CODIGO"), FCodigo);
    return {QStringLiteral("CODIGO = :CODIGO")};
}

void TCns_SitTributaria::LimpaFiltro()
{
    TCns_TabelaFiscal::LimpaFiltro();
    FCodigo.clear();
}
