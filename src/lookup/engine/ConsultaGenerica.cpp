#include "lookup/engine/ConsultaGenerica.h"

#include "common/Constante.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "lookup/engine/Cns_ConsultaGenerica.h"
#include "lookup/engine/fCns_Generica.h"
#include "lookup/engine/fCns_GenericaTouch.h"
#include "lookup/engine/fCns_GenericaTouchFMX.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "ui/PF_Interface.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QWidget>

#include <deque>

namespace {

// A family's kept dialogs: oldest first, and by key.
struct TCacheFamilia {
    std::deque<std::unique_ptr<TDialogoConsulta>> Fila;
    QHash<QString, TDialogoConsulta *> PorChave;
};

constexpr std::size_t kLimiteCache = 16;

std::array<TCacheFamilia, 3> &caches()
{
    static std::array<TCacheFamilia, 3> c;
    return c;
}

TCacheFamilia &cache(TFamiliaConsulta pFamilia) { return caches()[std::size_t(pFamilia)]; }

void liberarCaches()
{
    for (TCacheFamilia &c : caches()) {
        c.PorChave.clear();
        c.Fila.clear();
    }
}

// The dialogs are windows: they go while the application still exists.
void registrarLiberacao()
{
    static bool registrado = false;
    if (!registrado && QCoreApplication::instance()) {
        qAddPostRoutine(&liberarCaches);
        registrado = true;
    }
}

QString booleano(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace

// ---------------------------------------------------------------- the dialog contract

nx::db::DataSet *TDialogoConsulta::ConsultaDataSet() const { return FConsulta ? FConsulta->DtSet() : nullptr; }

void TDialogoConsulta::FecharConsulta()
{
    if (FConsulta)
        FConsulta->Fechar();
}

void TDialogoConsulta::CriarConsulta(QWidget *pDono, bool pPaginada, TAbsDataSetFiltroDinamico pFiltroDinamico)
{
    if (pPaginada) {
        FConsulta = make<TCns_ConsultaGenericaPaginada>(pDono);
        FConsulta->OnFiltroDinamico = std::move(pFiltroDinamico);
    } else {
        FConsultaPropria = makeUnique<TCns_ConsultaGenerica>();
        FConsulta = FConsultaPropria.get();
    }
    if (!dynamic_cast<IConsultaGenerica *>(FConsulta))
        throw TExceptionValidacao(QStringLiteral("Criação invalida!"));
}

TCondicaoConsulta TDialogoConsulta::Condicao(int pIndice, const TValores &pValores, bool pEstrito) const
{
    TCondicaoConsulta c(vDefinicao);
    if (pIndice < 0 || pIndice >= vFiltros.size())
        return c;
    const TConsultaFiltro &f = vFiltros[pIndice];
    switch (f.TipoFiltro) {
    case TpFltr_Texto: c.Texto(f.FieldSQL, pValores.Texto, TStringFiltro(qBound(0, pValores.Modo, 3))); break;
    case TpFltr_TextoComposto: c.TextoComposto(f.FieldSQL, pValores.Texto); break;
    case TpFltr_Inteiro: c.Inteiro(f.FieldSQL, pValores.Numero); break;
    case TpFltr_Numero: c.Numero(f.FieldSQL, pValores.Numero); break;
    case TpFltr_DataPeriodo: c.Periodo(f.FieldSQL, pValores.DataIni, pValores.DataFim, pEstrito); break;
    case TpFltr_ComMascara: c.ComMascara(f.FieldSQL, pValores.Mascara); break;
    case TpFltr_ComMascaraComposto: c.ComMascaraComposto(f.FieldSQL, pValores.Mascara); break;
    case TpFltr_Dictionary: {
        const auto it = FFiltroCmbBox.constFind(f.Descricao + QLatin1Char('|') + pValores.Opcao);
        if (it != FFiltroCmbBox.cend())
            c.Condicao(*it);
        break;
    }
    }
    return c;
}

bool TDialogoConsulta::Pesquisar(const QString &pSQL, const TCondicaoConsulta &pCondicao)
{
    vSQL = pSQL;
    FConsulta->SetSQL(pSQL);
    FConsulta->SetFiltro(pCondicao.Texto());
    FConsulta->SetValores(pCondicao.Filtro().Valores);
    FConsulta->Abrir();
    if (OnAposAbrir)
        OnAposAbrir(FConsulta->DtSet());
    return !FConsulta->DtSet()->IsEmpty();
}

int TDialogoConsulta::IndiceLembrado() const
{
    const QString t = TOtr_Consulta::GetIniStr(TOtr_Consulta::Secao(vDefinicao),
                                               TOtr_Consulta::ChaveConfiguracao(vDefinicao) + QStringLiteral("_INDEX"),
                                               QStringLiteral("0"));
    bool ok = false;
    const int i = t.trimmed().toInt(&ok);
    return ok ? i : 0;
}

int TDialogoConsulta::ModoLembrado(const TConsultaFiltro &pFiltro) const
{
    const int m = TOtr_Consulta::GetIniStr(TOtr_Consulta::Secao(vDefinicao), pFiltro.Field + QStringLiteral("_TIPO"),
                                           QStringLiteral("0"))
                      .trimmed()
                      .toInt();
    return m < 0 || m > 3 ? 0 : m;
}

QString TDialogoConsulta::ValorLembrado(const TConsultaFiltro &pFiltro) const
{
    return TOtr_Consulta::GetIniStr(TOtr_Consulta::Secao(vDefinicao), pFiltro.Field, QString());
}

void TDialogoConsulta::GravarEscolhas(int pIndice, const TValores &pValores, QList<TFiltroTipo> pLembrar) const
{
    if (pIndice < 0 || pIndice >= vFiltros.size())
        return;
    const QString secao = TOtr_Consulta::Secao(vDefinicao);
    const TConsultaFiltro &f = vFiltros[pIndice];
    TOtr_Consulta::SetIniStr(secao, TOtr_Consulta::ChaveConfiguracao(vDefinicao) + QStringLiteral("_INDEX"),
                             QString::number(pIndice));
    if (f.TipoFiltro == TpFltr_Texto)
        TOtr_Consulta::SetIniStr(secao, f.Field + QStringLiteral("_TIPO"), QString::number(pValores.Modo));
    if (!FFiltroPadraoIni || !pLembrar.contains(f.TipoFiltro))
        return;
    const bool numero = f.TipoFiltro == TpFltr_Inteiro || f.TipoFiltro == TpFltr_Numero;
    TOtr_Consulta::SetIniStr(secao, f.Field, numero ? pValores.Numero : pValores.Texto);
}

QList<TPopulaCmbBox> TDialogoConsulta::Opcoes(const TConsultaFiltro &pFiltro) const
{
    QList<TPopulaCmbBox> r;
    for (const TPopulaCmbBox &o : FPopulaCmbBox)
        if (o.DescricaoCmbBoxPrincipal == pFiltro.Descricao)
            r << o;
    return r;
}

int TDialogoConsulta::OpcaoPadrao(const TConsultaFiltro &pFiltro) const
{
    const QList<TPopulaCmbBox> op = Opcoes(pFiltro);
    int padrao = 0;
    for (int i = 0; i < op.size(); ++i)
        if (op[i].CampoDefaultCmbBox)
            padrao = i;
    return padrao;
}

// ---------------------------------------------------------------- the engine

TConsultaGenerica::TConsultaGenerica(QObject *AOwner) : QObject(AOwner) {}

TConsultaGenerica::~TConsultaGenerica() = default;

void TConsultaGenerica::AddColuna(const QString &pCaption, const QString &pField, int pWidth)
{
    vColuna << TConsultaColuna{pCaption, pField, pWidth};
}

void TConsultaGenerica::AddFiltro(const QString &pDescricao, const QString &pField, const QString &pFieldSQL,
                                  TFiltroTipo pTipoFiltro, const QString &pMascara, const QString &pFieldSQLEstoque)
{
    vFiltro << TConsultaFiltro{pDescricao, pField, pFieldSQL, pTipoFiltro, pMascara, pFieldSQLEstoque};
}

void TConsultaGenerica::AddGetText(const QString &pCampo, TFieldGetTextEvent pFieldGetTextEvent)
{
    vGetText << TGetTextRecord{pCampo, std::move(pFieldGetTextEvent)};
}

void TConsultaGenerica::AddSetText(const QString &pCampo, TFieldSetTextEvent pFieldSetTextEvent)
{
    vSetText << TSetTextRecord{pCampo, std::move(pFieldSetTextEvent)};
}

void TConsultaGenerica::PopulaCmbBox(const QString &pKeyDictionary, const QString &pValueDictionary,
                                     bool pCampoDefault, bool pAddFiltro)
{
    if (vFiltroCmbBox.contains(pKeyDictionary))
        throw TExceptionErroInterno(QStringLiteral("Chave duplicada: %1").arg(pKeyDictionary));
    vFiltroCmbBox.insert(pKeyDictionary, pValueDictionary);
    const qsizetype barra = pKeyDictionary.indexOf(u'|');
    TPopulaCmbBox o;
    o.DescricaoCmbBoxPrincipal = barra < 0 ? pKeyDictionary : pKeyDictionary.left(barra);
    o.DescricaoCmbBox = barra < 0 ? QString() : pKeyDictionary.mid(barra + 1);
    o.CampoDefaultCmbBox = pCampoDefault;
    vPopulaCmbBox << o;
    if (pAddFiltro)
        AddFiltro(o.DescricaoCmbBoxPrincipal, QString(), QString(), TpFltr_Dictionary, QString(), QString());
}

void TConsultaGenerica::AdicionarCondicao(const TLookupCondicao &pCondicao)
{
    if (pCondicao.Texto.trimmed().isEmpty())
        return;
    TPF_DataBase::Filtro(vDefinicao.SQLFiltro, pCondicao.Texto);
    for (auto it = pCondicao.Valores.cbegin(); it != pCondicao.Valores.cend(); ++it)
        vDefinicao.SQLFiltroValores.insert(it.key(), it.value());
}

void TConsultaGenerica::Preencher(const TConsultaDeclarada &pDeclarada)
{
    vDefinicao = pDeclarada.Definicao;
    vColuna = pDeclarada.Colunas;
    vFiltro = pDeclarada.Filtros;
    for (const TConsultaDeclarada::TOpcao &o : pDeclarada.Opcoes) {
        const QString filtro = o.Chave.section(u'|', 0, 0);
        const bool primeira = std::none_of(vFiltro.cbegin(), vFiltro.cend(), [&](const TConsultaFiltro &f) {
            return f.TipoFiltro == TpFltr_Dictionary && f.Descricao == filtro;
        });
        PopulaCmbBox(o.Chave, o.Condicao, o.Padrao, primeira);
    }
    FFiltroPadraoIni = pDeclarada.FiltroPadraoIni;
    FConsultaAutomatico = pDeclarada.ConsultaAutomatico;
    FPaginada = pDeclarada.Paginada;
}

QVariant TConsultaGenerica::Executar(const TConsultaDeclarada &pDeclarada, const TLookupCondicao &pWhere)
{
    TConsultaGenerica c;
    c.Preencher(pDeclarada);
    c.AdicionarCondicao(pWhere);
    return c.Execute();
}

QString TConsultaGenerica::PadronizaCaptionComESCPraSair(const QString &pCaptionOriginal)
{
    if (pCaptionOriginal.contains(QStringLiteral("[ESC] para sair"), Qt::CaseSensitive))
        return pCaptionOriginal;
    return pCaptionOriginal + QStringLiteral(" - [ESC] para sair");
}

QString TConsultaGenerica::ObjectToMD5(const QObject *AObject)
{
    QString t;
    if (const auto *c = qobject_cast<const TConsultaGenerica *>(AObject)) {
        const auto campo = [&t](const QString &s) { t += s + QLatin1Char('|'); };
        const TConsultaDef &d = c->vDefinicao;
        for (const QString &s : {d.SQLSelect, d.SQLFiltro, d.SQLOrdem, d.FormCaption, d.FieldResult})
            campo(s);
        for (const TConsultaColuna &col : c->vColuna) {
            campo(col.Caption);
            campo(col.Field);
            campo(QString::number(col.Width));
        }
        for (const TConsultaFiltro &f : c->vFiltro) {
            campo(f.Descricao);
            campo(f.Field);
            campo(f.FieldSQL);
            campo(QString::number(int(f.TipoFiltro)));
        }
        for (bool b : {c->FFiltroPadraoIni, c->FConsultaAutomatico, c->FDestacarNegativado,
                       c->FDestacarProdutoPrincipal, c->FDestacarMediator, c->FDestacarEmailGoogle})
            campo(booleano(b));
        // The values of the fixed condition decide which rows a kept dialog
        // shows, as the condition's text does.
        for (auto it = d.SQLFiltroValores.cbegin(); it != d.SQLFiltroValores.cend(); ++it)
            campo(it.key() + QLatin1Char('=') + LiteralSQL(it.value()));
    }
    return QString::fromLatin1(
        QCryptographicHash::hash(TextoAscii(t).toLatin1(), QCryptographicHash::Md5).toHex().toUpper());
}

TFamiliaConsulta TConsultaGenerica::Familia()
{
    if (DadosGerais && DadosGerais->SistemaTouchNew())
        return TFamiliaConsulta::TouchFMX;
    if (DadosGerais && DadosGerais->SistemaTouch())
        return TFamiliaConsulta::Touch;
    return TFamiliaConsulta::Classica;
}

bool TConsultaGenerica::ModoPDV()
{
    return TPF_Interface::SistemaAtual() == CodigosProdutoSistema[1]
        && TPF_Interface::CopyrightAtual() == QStringLiteral("NolvexGenerico")
        && CoresSistemaAtual.Tipo == TSysTheme_Dashboard2;
}

void TConsultaGenerica::INICIALIZAR()
{
    liberarCaches();
    registrarLiberacao();
}

QList<TDialogoConsulta *> TConsultaGenerica::DialogosEmCache(TFamiliaConsulta pFamilia)
{
    QList<TDialogoConsulta *> r;
    for (const auto &d : cache(pFamilia).Fila)
        r << d.get();
    return r;
}

void TConsultaGenerica::DataSetAfterOpen(nx::db::DataSet *pDataSet)
{
    for (const TSetTextRecord &s : vSetText)
        pDataSet->FieldByName(s.Field)->OnSetText = s.FieldSetTextEvent;
    for (const TGetTextRecord &g : vGetText)
        pDataSet->FieldByName(g.Field)->OnGetText = g.FieldGetTextEvent;
}

std::unique_ptr<TDialogoConsulta> TConsultaGenerica::Construir(TFamiliaConsulta pFamilia)
{
    switch (pFamilia) {
    case TFamiliaConsulta::TouchFMX: return std::make_unique<TfCns_GenericaTouchFMX>(nullptr, false, nullptr);
    case TFamiliaConsulta::Touch: return std::make_unique<TfCns_GenericaTouch>(nullptr, false, nullptr);
    case TFamiliaConsulta::Classica: break;
    }
    auto d = std::make_unique<TfCns_Generica>(nullptr, ModoPDV(), FPaginada, FPaginadaOnFiltroDinamico);
    if (FDBGridDrawColumnCell)
        d->FDBGridDrawColumnCell = FDBGridDrawColumnCell;
    return d;
}

void TConsultaGenerica::Preparar(TDialogoConsulta &pDialogo, TFamiliaConsulta pFamilia)
{
    pDialogo.vDefinicao = vDefinicao;
    pDialogo.vColunas = vColuna;
    pDialogo.vFiltros = vFiltro;
    pDialogo.FFiltroPadraoIni = FFiltroPadraoIni;
    pDialogo.FConsultaAutomatico = FConsultaAutomatico;
    pDialogo.FPopulaCmbBox = vPopulaCmbBox;
    pDialogo.FFiltroCmbBox = vFiltroCmbBox;
    if (auto *classico = dynamic_cast<TfCns_Generica *>(&pDialogo)) {
        classico->FFiltroPadrao = FFiltroPadrao;
        classico->DestacarNegativado = FDestacarNegativado;
        classico->DestacarProdutoPrincipal = FDestacarProdutoPrincipal;
        classico->DestacarMediator = FDestacarMediator;
        classico->DestacarEmailGoogle = FDestacarEmailGoogle;
    }
    (void)pFamilia;
}

QVariant TConsultaGenerica::Mostrar(TDialogoConsulta &pDialogo)
{
    QVariant resultado;
    if (pDialogo.ExecutarModal() == 1) {
        nx::db::DataSet *ds = pDialogo.ConsultaDataSet();
        if (ds && ds->Active() && !ds->IsEmpty()) {
            nx::db::Field *f = ds->FieldByName(vDefinicao.FieldResult);
            resultado = f->IsNull() ? QVariant::fromValue(nullptr) : f->AsVariant();
        }
    }
    return resultado;
}

QVariant TConsultaGenerica::ExecutarNovo(TFamiliaConsulta pFamilia, const QString &pChave)
{
    std::unique_ptr<TDialogoConsulta> d = Construir(pFamilia);
    d->OnAposAbrir = [this](nx::db::DataSet *ds) { DataSetAfterOpen(ds); };
    QVariant resultado;
    try {
        Preparar(*d, pFamilia);
        d->SetLayout();
        resultado = Mostrar(*d);
        d->FecharConsulta();
    } catch (...) {
        d->FecharConsulta();
        if (pFamilia != TFamiliaConsulta::Touch)
            throw;
        resultado = QVariant();
    }
    d->OnAposAbrir = nullptr;
    if (auto *classico = dynamic_cast<TfCns_Generica *>(d.get()))
        classico->FFiltroPadrao = nullptr;
    const bool guardar = !pChave.isEmpty() && (pFamilia != TFamiliaConsulta::Classica || FLazyLoading);
    if (guardar) {
        TCacheFamilia &c = cache(pFamilia);
        d->MD5 = pChave;
        c.PorChave.insert(pChave, d.get());
        c.Fila.push_back(std::move(d));
    }
    return resultado;
}

QVariant TConsultaGenerica::Execute(TAbsTransaction *pTrans)
{
    // Every dialog reads through its own query object and transaction.
    (void)pTrans;
    registrarLiberacao();
    const TFamiliaConsulta familia = Familia();
    if (!vSetText.isEmpty() || !vGetText.isEmpty())
        return ExecutarNovo(familia, QString());

    const QString chave = ObjectToMD5(this);
    TCacheFamilia &c = cache(familia);
    if (TDialogoConsulta *d = c.PorChave.value(chave)) {
        d->OnAposAbrir = [this](nx::db::DataSet *ds) { DataSetAfterOpen(ds); };
        auto *classico = dynamic_cast<TfCns_Generica *>(d);
        if (classico)
            classico->FFiltroPadrao = FFiltroPadrao;
        const auto limpar = qScopeGuard([d, classico] {
            d->OnAposAbrir = nullptr;
            if (classico)
                classico->FFiltroPadrao = nullptr;
        });
        QVariant resultado;
        try {
            if (vFiltro.isEmpty() || FConsultaAutomatico || (classico && FFiltroPadrao))
                d->SetLayoutLazyLoad();
            resultado = Mostrar(*d);
            d->FecharConsulta();
        } catch (...) {
            d->FecharConsulta();
            throw;
        }
        return resultado;
    }
    if (c.Fila.size() >= kLimiteCache) {
        c.PorChave.remove(c.Fila.front()->MD5);
        c.Fila.pop_front();
    }
    return ExecutarNovo(familia, chave);
}
