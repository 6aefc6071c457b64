// Field binding: one call binds any data-aware control, adds the links the
// field asks for and batches the repaints of the data source; the helpers
// for looked-up values, form-wide field states, exit validators and combos.

#include "ui/PF_Interface.h"

#include "common/Exceptions.h"
#include "data/BaseSistema.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/rtl/Exception.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "ui/LinkDynamicLabel.h"
#include "ui/PFInterfaceSetupMarker.h"
#include "ui/PF_InterfaceInterno.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QLocale>
#include <QMessageBox>
#include <QMetaProperty>
#include <QPointer>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTimer>

namespace {

// Controls of one data source stay disabled while a form binds them and are
// enabled once, 100 ms after the last binding.
class TPFInterfaceDataSourceBatchState : public QObject {
public:
    explicit TPFInterfaceDataSourceBatchState(nx::db::DataSource *ds) : QObject(ds), DataSource(ds)
    {
        static quint64 contador = 0;
        Identificador = ++contador;
    }
    ~TPFInterfaceDataSourceBatchState() override;

    QPointer<nx::db::DataSource> DataSource;
    QPointer<nx::db::DataSet> DataSetDesativado;
    quint64 Identificador = 0;
    bool AplicouDesativacao = false;
    qint64 ProximaAtivacao = 0;
    bool TarefaAtiva = false;
};

QHash<nx::db::DataSource *, TPFInterfaceDataSourceBatchState *> &lotes()
{
    static QHash<nx::db::DataSource *, TPFInterfaceDataSourceBatchState *> mapa;
    return mapa;
}

TPFInterfaceDataSourceBatchState::~TPFInterfaceDataSourceBatchState()
{
    auto it = lotes().find(DataSource.data());
    if (it != lotes().end() && (*it)->Identificador == Identificador)
        lotes().erase(it);
    if (DataSource == nullptr)
        for (auto i = lotes().begin(); i != lotes().end();)
            i = i.value() == this ? lotes().erase(i) : std::next(i);
}

qint64 agora()
{
    static QElapsedTimer relogio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return relogio.elapsed();
}

void AgendarAvaliacaoLoteDataSource(nx::db::DataSource *ds, quint64 id, int espera);

void avaliarLote(nx::db::DataSource *ds, quint64 id)
{
    try {
        auto it = lotes().find(ds);
        if (it == lotes().end() || (*it)->Identificador != id)
            return;
        TPFInterfaceDataSourceBatchState *s = *it;
        const qint64 restante = s->ProximaAtivacao - agora();
        if (restante > 0) {
            AgendarAvaliacaoLoteDataSource(ds, id, int(restante));
            return;
        }
        s->TarefaAtiva = false;
        if (s->AplicouDesativacao && s->DataSetDesativado)
            s->DataSetDesativado->EnableControls();
        delete s;
    } catch (...) {
        nx::logSwallowed("avaliarLote");
    }
}

void AgendarAvaliacaoLoteDataSource(nx::db::DataSource *ds, quint64 id, int espera)
{
    QTimer::singleShot(espera, ds, [ds, id] { avaliarLote(ds, id); });
}

void loteDeRepintura(nx::db::DataSource *ds)
{
    if (!ds)
        return;
    TPFInterfaceDataSourceBatchState *s = lotes().value(ds);
    if (!s) {
        s = new TPFInterfaceDataSourceBatchState(ds);
        lotes().insert(ds, s);
    }
    if (!s->AplicouDesativacao && ds->DataSet()) {
        ds->DataSet()->DisableControls();
        s->DataSetDesativado = ds->DataSet();
        s->AplicouDesativacao = true;
    }
    s->ProximaAtivacao = agora() + 100;
    if (!s->TarefaAtiva) {
        s->TarefaAtiva = true;
        AgendarAvaliacaoLoteDataSource(ds, s->Identificador, 100);
    }
}

struct TSetFieldRttiInfo {
    int DataSourceProp = -1;
    int DataFieldProp = -1;
};

QHash<const QMetaObject *, TSetFieldHandlers> &cacheHandlers()
{
    static QHash<const QMetaObject *, TSetFieldHandlers> c;
    return c;
}

QHash<const QMetaObject *, TSetFieldRttiInfo> &cacheRtti()
{
    static QHash<const QMetaObject *, TSetFieldRttiInfo> c;
    return c;
}

TSetFieldRttiInfo rttiDaClasse(const QMetaObject *mo)
{
    auto it = cacheRtti().constFind(mo);
    if (it != cacheRtti().constEnd())
        return *it;
    TSetFieldRttiInfo info;
    const int ds = mo->indexOfProperty("DataSource");
    if (ds >= 0) {
        const QMetaType t = mo->property(ds).metaType();
        if (t.flags() & QMetaType::PointerToQObject && t.metaObject()
            && t.metaObject()->inherits(&nx::db::DataSource::staticMetaObject) && mo->property(ds).isWritable())
            info.DataSourceProp = ds;
    }
    const int df = mo->indexOfProperty("DataField");
    if (df >= 0 && mo->property(df).metaType().id() == QMetaType::QString && mo->property(df).isWritable())
        info.DataFieldProp = df;
    cacheRtti().insert(mo, info);
    return info;
}

[[noreturn]] void erroGrade(const char *onde)
{
    throw nx::Exception(QStringLiteral("Erro Interno: Contate A Nolvex Sistemas.\rProblema na Atribuição de Campo no ")
                        + QLatin1String(onde));
}

template <class T>
bool ligar(QObject *c, nx::db::DataSource *ds, const QString &campo)
{
    auto *w = qobject_cast<T *>(c);
    if (!w)
        return false;
    w->setDataField(campo);
    w->setDataSource(ds);
    return true;
}

void linkTelefone(nx::widgets::DBEdit *edit, TSetupContext *ctx)
{
    if (VerificarFase(edit, ctx, 21) || !edit->parentWidget())
        return;
    auto *link = new T_LinkPhoneLabel(edit->parentWidget());
    link->setObjectName(edit->objectName() + QStringLiteral("_PHONE"));
    link->setParentEdit(edit);
    link->setGlyph(0xF10B, edit->font().pointSize());
    edit->installEventFilter(link);
    nx::widgets::setTag(link, -999);
    if (CoresSistemaAtual.Tipo == TSysTheme_Dashboard2)
        link->setFontColor(nx::widgets::toQColor(CoresSistemaAtual.CorFontLabelDestaque));
    PosicionarLinkNoEdit(link, edit);
    link->raise();
    RegistrarFase(edit, ctx, 21);
    if (ctx && ctx->Marcador)
        ctx->Marcador->RegistrarComponenteAuxiliar(link);
}

void linkCalendarioDoCampo(nx::widgets::DBEdit *edit, TSetupContext *ctx)
{
    if (VerificarFase(edit, ctx, 20) || !edit->parentWidget())
        return;
    auto *link = new T_LinkCalendarLabel(edit->parentWidget());
    link->setObjectName(edit->objectName() + QStringLiteral("_CALENDAR"));
    link->setParentEdit(edit);
    nx::widgets::setTag(link, -999);
    link->setGlyph(0xF073, edit->font().pointSize());
    if (CoresSistemaAtual.Tipo == TSysTheme_Dashboard2)
        link->setFontColor(nx::widgets::toQColor(CoresSistemaAtual.CorFontLabelDestaque));
    PosicionarLinkNoEdit(link, edit);
    link->raise();
    RegistrarFase(edit, ctx, 20);
    if (ctx && ctx->Marcador)
        ctx->Marcador->RegistrarComponenteAuxiliar(link);
}

// The lookup that fills a field of a business object, found once per
// object class, table, number of lookups and field (misses too).
struct TLookupCacheInfo {
    bool Encontrado = false;
    QString FieldKey;
    QString LookupName;
    QString TableLookup;
    TTipoLookup LookupType = TpLk_Generico;
};

QHash<QString, TLookupCacheInfo> &cacheLookups()
{
    static QHash<QString, TLookupCacheInfo> c;
    return c;
}

TLookupCacheInfo lookupDoCampo(const TBaseSistema &pObjeto, const QString &pCampo)
{
    const TAbsDefTabela &def = pObjeto.DefTabela();
    const QString nome = pCampo.toUpper();
    const QString chave = QStringLiteral("%1|%2|%3|%4")
                              .arg(QLatin1String(pObjeto.metaObject()->className()), def.TableName)
                              .arg(def.FieldLookups.size())
                              .arg(nome);
    auto it = cacheLookups().constFind(chave);
    if (it != cacheLookups().constEnd())
        return *it;
    TLookupCacheInfo info;
    for (const TAbsLookups &lk : def.FieldLookups) {
        for (const TAbsLookupsResult &r : lk.LookupsResult) {
            if (r.FieldResult.compare(pCampo, Qt::CaseInsensitive) != 0)
                continue;
            info.Encontrado = true;
            info.FieldKey = lk.FieldKey;
            info.LookupName = nome;
            info.TableLookup = lk.LookupTable;
            info.LookupType = r.LookupType;
            break;
        }
        if (info.Encontrado)
            break;
    }
    cacheLookups().insert(chave, info);
    return info;
}

template <class T>
T *novoLinkDoRotulo(nx::widgets::DBLabel *pLabel, const char *pSufixo, uint pGlifo, const std::function<void(QObject *)> &pClique)
{
    auto *link = new T(pLabel->parentWidget());
    link->setObjectName(pLabel->objectName() + QLatin1String(pSufixo));
    link->setLLabel(pLabel);
    link->SistemaAtual = TPF_Interface::SistemaAtual();
    link->setGlyph(pGlifo);
    link->setFontColor(pLabel->palette().color(QPalette::WindowText));
    link->setCursor(Qt::PointingHandCursor);
    nx::widgets::setTag(link, -703);
    if (pClique)
        link->OnClick = pClique;
    return link;
}

// A right-justified field shows beside its links left-justified.
void alinharAEsquerda(nx::db::Field *pCampo)
{
    if (pCampo && (pCampo->Alignment() & Qt::AlignRight))
        pCampo->setAlignment((pCampo->Alignment() & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft);
}

// The lookup link (and the customer-analysis link) of a label bound to a
// field that a lookup of its business object fills; else the tracking link.
void linksDoRotulo(nx::widgets::DBLabel *pLabel, nx::db::DataSource *pDtSrc, const QString &pCampo,
                   TSetupContext *pCtx, bool pExibeLookup, const std::function<void(int)> &pAbrirAnaliseCliente,
                   const std::function<void()> &pAbrirRastreio)
{
    if (!pLabel->parentWidget())
        return;
    nx::db::DataSet *ds = pDtSrc ? pDtSrc->DataSet() : nullptr;
    auto *objeto = ds ? qobject_cast<TBaseSistema *>(ds->parent()) : nullptr;
    if (pExibeLookup && ProdutoComLinks() && !pLabel->isHidden() && objeto) {
        TPF_Interface::SetupInterface(pLabel);
        const TLookupCacheInfo info = lookupDoCampo(*objeto, pCampo);
        if (info.Encontrado && !VerificarFase(pLabel, pCtx, 22)) {
            auto *link = novoLinkDoRotulo<T_LinkDynamicLabel>(pLabel, "_LINK", 0xF040, {});
            link->DataSet = ds;
            link->FieldKey = info.FieldKey;
            link->LookupName = info.LookupName;
            link->TableLookup = info.TableLookup;
            link->LookupType = info.LookupType;
            PosicionarLinkNoLabel(link, pLabel, TPosicaoLink::Principal);
            link->raise();
            ConfigurarComponenteTardio(link);
            if (pAbrirAnaliseCliente) {
                auto *analise = novoLinkDoRotulo<T_LinkAnalyticsLabelDB>(pLabel, "_ANALISE", 0xF643, {});
                analise->DataSet = ds;
                analise->FieldName = info.FieldKey;
                analise->AbrirAnaliseCliente = pAbrirAnaliseCliente;
                const QRect l = pLabel->geometry();
                analise->setGeometry(l.right() + 1 - 2 * l.height() + 2, l.y() + 1, l.height() - 2, l.height() - 2);
                analise->raise();
                ConfigurarComponenteTardio(analise);
            }
            alinharAEsquerda(ds->FindField(pCampo));
            RegistrarFase(pLabel, pCtx, 22);
            return;
        }
    }
    if (pAbrirRastreio && !VerificarFase(pLabel, pCtx, 23)) {
        auto *link = novoLinkDoRotulo<T_LinkRastreioLabelDB>(pLabel, "_RASTREIO", 0xF002, {});
        link->DataSet = ds;
        link->FieldName = pCampo;
        link->AbrirRastreio = pAbrirRastreio;
        PosicionarLinkNoLabel(link, pLabel, TPosicaoLink::Rastreio);
        link->raise();
        ConfigurarComponenteTardio(link);
        if (ds)
            alinharAEsquerda(ds->FindField(pCampo));
        RegistrarFase(pLabel, pCtx, 23);
    }
}

} // namespace

void LimparCachesBinding()
{
    cacheHandlers().clear();
    cacheRtti().clear();
    cacheLookups().clear();
}

std::function<void(const QString &)> TPF_Interface::ShowMessage = [](const QString &texto) {
    QMessageBox::information(nullptr, QString(), texto);
};

TSetFieldHandlers TPF_Interface::HandlersDaClasse(const QMetaObject *pClass)
{
    auto it = cacheHandlers().constFind(pClass);
    if (it != cacheHandlers().constEnd())
        return *it;
    using namespace nx::widgets;
    const struct {
        TSetFieldHandler h;
        const QMetaObject *classe;
    } tabela[] = {
        {sfRzDBComboBox, &DBComboBox::staticMetaObject}, {sfRzDBEdit, &DBEdit::staticMetaObject},
        {sfRzDBButtonEdit, &DBButtonEdit::staticMetaObject}, {sfRzDBMemo, &DBMemo::staticMetaObject},
        {sfRzDBCheckBox, &DBCheckBox::staticMetaObject}, {sfRzDBLabel, &DBLabel::staticMetaObject},
        {sfRzDBDateTimeEdit, &DBDateEdit::staticMetaObject}, {sfDBGrid, &DBGrid::staticMetaObject},
        {sfDBImage, &DBImage::staticMetaObject},
    };
    TSetFieldHandlers h = 0;
    for (const auto &t : tabela)
        if (pClass->inherits(t.classe))
            h |= 1u << t.h;
    cacheHandlers().insert(pClass, h);
    return h;
}

void TPF_Interface::SetField(nx::db::DataSource *pDtSrc, const QStringList &pFields, QObject *pComponent,
                             bool pExibeLookup, const std::function<void(int)> &pAbrirAnaliseCliente,
                             const std::function<void()> &pAbrirRastreio)
{
    loteDeRepintura(pDtSrc);
    const TSetFieldHandlers h = HandlersDaClasse(pComponent->metaObject());
    TSetupContext *ctx = LocalizarContexto(pComponent);
    const QString campo = pFields.value(0);
    auto tem = [h](TSetFieldHandler x) { return (h & (1u << x)) != 0; };
    bool ligado = false;
    using namespace nx::widgets;
    if (tem(sfRzDBComboBox))
        ligado = ligar<DBComboBox>(pComponent, pDtSrc, campo);
    if (tem(sfRzDBEdit)) {
        auto *edit = static_cast<DBEdit *>(pComponent);
        ligado = ligar<DBEdit>(pComponent, pDtSrc, campo);
        if (nx::db::Field *f = edit->Field()) {
            const QString mascara = f->EditMask();
            if (mascara == QLatin1String("99/99/9999;1; "))
                linkCalendarioDoCampo(edit, ctx);
            else if (mascara == QLatin1String("!(99) 999999999;1; ")
                     || mascara == QLatin1String("!(99)99999-9999;1; "))
                linkTelefone(edit, ctx);
        }
    }
    if (tem(sfRzDBMemo))
        ligado = ligar<DBMemo>(pComponent, pDtSrc, campo);
    if (tem(sfRzDBCheckBox))
        ligado = ligar<DBCheckBox>(pComponent, pDtSrc, campo);
    if (tem(sfRzDBLabel)) {
        ligado = ligar<DBLabel>(pComponent, pDtSrc, campo);
        linksDoRotulo(static_cast<DBLabel *>(pComponent), pDtSrc, campo, ctx, pExibeLookup, pAbrirAnaliseCliente,
                      pAbrirRastreio);
    }
    if (tem(sfRzDBDateTimeEdit))
        ligado = ligar<DBDateEdit>(pComponent, pDtSrc, campo);
    if (tem(sfDBImage))
        ligado = ligar<DBImage>(pComponent, pDtSrc, campo);
    if (tem(sfDBGrid)) {
        auto *grid = static_cast<DBGrid *>(pComponent);
        for (int i = 0; i < grid->ColumnCount(); ++i) {
            if (i >= pFields.size())
                erroGrade("TDBGrid");
            grid->Columns(i).FieldName = pFields[i];
        }
        grid->setDataSource(pDtSrc);
        grid->RefreshColumns();
        grid->OnTitleClick = &TPF_Interface::GridTitleClick;
        ligado = true;
    }
    if (!h) {
        try {
            const TSetFieldRttiInfo info = rttiDaClasse(pComponent->metaObject());
            if (info.DataSourceProp >= 0 && info.DataFieldProp >= 0) {
                const QMetaObject *mo = pComponent->metaObject();
                mo->property(info.DataFieldProp).write(pComponent, campo);
                mo->property(info.DataSourceProp).write(pComponent, QVariant::fromValue(pDtSrc));
                ligado = true;
            }
        } catch (const std::exception &e) {
            if (ShowMessage)
                ShowMessage(QStringLiteral("%1 : %2 Erro:%3")
                                .arg(pComponent->objectName(), QString::fromLatin1(pComponent->metaObject()->className()),
                                     QString::fromUtf8(e.what())));
        }
    }
    if (!ligado)
        throw nx::Exception(QStringLiteral("Erro Interno: Contate A Nolvex Sistemas.\rClasse de componente: '%1'\r"
                                           "Não Cadastrada no Sistema.")
                                .arg(QString::fromLatin1(pComponent->metaObject()->className())));
}

// ---- values

namespace {
void editarOuIncluir(nx::db::DataSet *ds)
{
    if (!ds || ds->State() == nx::db::dsEdit || ds->State() == nx::db::dsInsert)
        return;
    if (ds->IsEmpty())
        ds->Append();
    else
        ds->Edit();
}
} // namespace

void TPF_Interface::SetValue(QObject *Sender, const QVariant &pValue)
{
    if (auto *be = qobject_cast<nx::widgets::DBButtonEdit *>(Sender)) {
        if (nx::db::Field *f = be->Field()) {
            editarOuIncluir(f->DataSet());
            f->setValue(pValue);
        }
        return;
    }
    const QString texto = pValue.isNull() ? QString() : pValue.toString();
    if (auto *edit = qobject_cast<QLineEdit *>(Sender)) {
        edit->setText(texto);
        return;
    }
    if (auto *label = qobject_cast<QLabel *>(Sender)) {
        label->setText(texto);
        return;
    }
    throw TExceptionErroInterno(QStringLiteral("Componente de retorno não previsto!"));
}

void TPF_Interface::SetValue(nx::db::Field *Sender, const QVariant &pValue)
{
    if (!Sender)
        throw TExceptionErroInterno(QStringLiteral("Componente de retorno não previsto!"));
    editarOuIncluir(Sender->DataSet());
    QVariant v = pValue;
    if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
        v = QVariant();
    if (v.isNull() ? !Sender->IsNull() : (Sender->IsNull() || Sender->Value() != v))
        Sender->setValue(v);
}

// ---- form-wide

void TPF_Interface::HabilitaCampos(QWidget *pForm, bool pEnabled)
{
    using namespace nx::widgets;
    for (QObject *c : pForm->children()) {
        auto *w = qobject_cast<QWidget *>(c);
        if (!w)
            continue;
        if (qobject_cast<DBEdit *>(w) || qobject_cast<DBComboBox *>(w) || qobject_cast<DBCheckBox *>(w)
            || qobject_cast<DBImage *>(w) || qobject_cast<DBMemo *>(w) || qobject_cast<DBDateEdit *>(w))
            w->setEnabled(pEnabled);
        else if (w->inherits("T_PanelParent"))
            HabilitaCampos(w, pEnabled);
    }
}

void TPF_Interface::VisibleCampos(QWidget *pForm, bool pVisible)
{
    for (QObject *c : pForm->children())
        if (auto *w = qobject_cast<QWidget *>(c); w && !w->isWindow())
            w->setVisible(pVisible);
}

void TPF_Interface::LimpaFiltros(QWidget *pForm)
{
    for (QObject *c : pForm->children())
        if (auto *e = qobject_cast<nx::widgets::MaskEdit *>(c);
            e && !qobject_cast<nx::widgets::DBEdit *>(c) && !e->isEnabled())
            e->clear();
}

void TPF_Interface::ValidaCampos(QObject *pComponent)
{
    for (QWidget *w : pComponent->findChildren<QWidget *>()) {
        QString texto;
        if (auto *e = qobject_cast<nx::widgets::DBEdit *>(w))
            texto = e->Text();
        else if (auto *m = qobject_cast<nx::widgets::DBMemo *>(w))
            texto = m->toPlainText();
        else
            continue;
        if (texto.trimmed().isEmpty()) {
            QPalette p = w->palette();
            p.setColor(QPalette::Base, nx::widgets::toQColor(9803263));
            w->setPalette(p);
        }
    }
}

// ---- exit validators

namespace {
QString textoDoEdit(QLineEdit *e)
{
    if (auto *m = qobject_cast<nx::widgets::MaskEdit *>(e))
        return m->Text();
    return e->text();
}

[[noreturn]] void recusar(QLineEdit *e, const QString &mensagem)
{
    if (e->isEnabled() && e->isVisible())
        e->setFocus(Qt::OtherFocusReason);
    throw TExceptionValidacao(mensagem);
}

QDate lerData(const QString &texto)
{
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() && d.year() >= 1900 && d.year() <= 2100 ? d : QDate();
}

bool dataVazia(const QString &texto)
{
    const QString t = texto.trimmed();
    return t.isEmpty() || t == QLatin1String("/  /");
}
} // namespace

void TPF_Interface::ExitDateValid(QLineEdit *Sender)
{
    const QString texto = textoDoEdit(Sender);
    if (texto.trimmed() == QLatin1String("/  /"))
        return;
    const QDate d = lerData(texto);
    if (!d.isValid())
        recusar(Sender, QStringLiteral("Data invalida!"));
    Sender->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
}

void TPF_Interface::ExitDateValidSemBloquear(QLineEdit *Sender)
{
    try {
        ExitDateValid(Sender);
    } catch (const TExceptionValidacao &) {
        Sender->clear();
        throw;
    }
}

void TPF_Interface::ExitTimeValid(QLineEdit *Sender)
{
    const QString texto = textoDoEdit(Sender).trimmed();
    if (texto == QLatin1String(":"))
        return;
    QTime t = QTime::fromString(texto, QStringLiteral("HH:mm"));
    if (!t.isValid())
        t = QTime::fromString(texto, QStringLiteral("HH:mm:ss"));
    if (!t.isValid())
        recusar(Sender, QStringLiteral("Hora invalida!"));
    Sender->setText(t.toString(QStringLiteral("HH:mm")));
}

void TPF_Interface::ExitDateTimeValid(QLineEdit *Sender)
{
    const QString texto = textoDoEdit(Sender).trimmed();
    if (texto.isEmpty())
        return;
    QDateTime dt = QDateTime::fromString(texto, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(texto, QStringLiteral("dd/MM/yyyy HH:mm"));
    if (!dt.isValid())
        recusar(Sender, QStringLiteral("Data/Hora invalida!"));
    Sender->setText(dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
}

void TPF_Interface::ExitValidarPeriodo(QObject *pEditDataIni, QLineEdit *Sender)
{
    auto *inicio = qobject_cast<QLineEdit *>(pEditDataIni);
    if (!inicio)
        throw TExceptionErroInterno(QStringLiteral("pEditDataIni precisa ser um TCustomEdit do periodo inicial!"));
    ExitDateValidSemBloquear(Sender);
    ExitDateValidSemBloquear(inicio);
    const QString fim = textoDoEdit(Sender);
    if (dataVazia(fim))
        return;
    const QDate di = lerData(textoDoEdit(inicio));
    const QDate df = lerData(fim);
    if (di.isValid() && df.isValid() && di > df) {
        Sender->clear();
        recusar(Sender, QStringLiteral("Data de início deve ser menor ou igual a data final!"));
    }
}

// ---- combos

void TPF_Interface::PopulaComboBoxList(nx::widgets::ComboBox *pComboBox, const QStringList &pDescList,
                                       const QStringList &pIdList)
{
    const bool db = qobject_cast<nx::widgets::DBComboBox *>(pComboBox) != nullptr;
    if (db && (pDescList.isEmpty() || pIdList.isEmpty()))
        return;
    pComboBox->setItems(pDescList);
    pComboBox->setValues(pIdList);
}

namespace {

// Draws a combo's items through DrawComboBoxItemAdd: its drop-down list (as
// the item delegate) and its edit part (as a paint filter of the combo).
class TDesenhoItemAdd : public QStyledItemDelegate {
public:
    explicit TDesenhoItemAdd(nx::widgets::ComboBox *pCombo) : QStyledItemDelegate(pCombo), FCombo(pCombo)
    {
        pCombo->setItemDelegate(this);
        pCombo->installEventFilter(this);
    }

    void paint(QPainter *pPainter, const QStyleOptionViewItem &pOpcao, const QModelIndex &pIndice) const override
    {
        TPF_Interface::DrawComboBoxItemAdd(FCombo, pIndice.row(), pOpcao.rect, *pPainter,
                                           pOpcao.state.testFlag(QStyle::State_Selected), true);
    }

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        if (pObjeto != FCombo || pEvento->type() != QEvent::Paint)
            return QStyledItemDelegate::eventFilter(pObjeto, pEvento);
        QStylePainter pintor(FCombo);
        QStyleOptionComboBox opcao;
        opcao.initFrom(FCombo);
        opcao.editable = FCombo->isEditable();
        opcao.frame = FCombo->hasFrame();
        opcao.currentText.clear();
        pintor.drawComplexControl(QStyle::CC_ComboBox, opcao);
        if (FCombo->currentIndex() >= 0 && !FCombo->isEditable()) {
            const QRect area
                = FCombo->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, FCombo);
            TPF_Interface::DrawComboBoxItemAdd(FCombo, FCombo->currentIndex(), area, pintor, false, false);
        }
        return true;
    }

private:
    nx::widgets::ComboBox *FCombo;
};

void instalarDesenhoItemAdd(nx::widgets::ComboBox *pComboBox)
{
    if (!pComboBox->findChild<TDesenhoItemAdd *>(QString(), Qt::FindDirectChildrenOnly))
        new TDesenhoItemAdd(pComboBox);
}

} // namespace

void TPF_Interface::AddItemIncluirComboBox(nx::widgets::ComboBox *pComboBox)
{
    pComboBox->addItem(QStringLiteral("INCLUIR NOVO [F5]          "));
    instalarDesenhoItemAdd(pComboBox);
}

void TPF_Interface::AddItemAtualizarComboBox(nx::widgets::ComboBox *pComboBox)
{
    pComboBox->addItem(QStringLiteral("ATUALIZAR LISTA          "));
    instalarDesenhoItemAdd(pComboBox);
}

void TPF_Interface::DBComboBox_Incluir(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    auto *combo = qobject_cast<QComboBox *>(Sender);
    if (!combo || Key != Qt::Key_F5 || combo->count() == 0)
        return;
    combo->setCurrentIndex(combo->count() - 1);
    emit combo->activated(combo->count() - 1);
}

void TPF_Interface::DBComboBox_SetNullOnDelete(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    auto *combo = qobject_cast<nx::widgets::DBComboBox *>(Sender);
    if (!combo || Key != Qt::Key_Delete || !combo->isEnabled())
        return;
    if (combo->dataLink()->edit())
        if (nx::db::Field *f = combo->Field())
            f->Clear();
}

void TPF_Interface::DBComboBox_SetNullOnDeleteAndIncluir(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F5)
        DBComboBox_Incluir(Sender, Key, Shift);
    else
        DBComboBox_SetNullOnDelete(Sender, Key, Shift);
}
