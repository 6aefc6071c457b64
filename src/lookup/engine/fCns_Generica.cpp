#include "lookup/engine/fCns_Generica.h"

#include "common/Exceptions.h"
#include "lookup/engine/Cns_ConsultaGenerica.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "util/PF_Criptografia.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

const QString kExcecoes = QStringLiteral("Exceções - Pressione ESC caso não se enquadre");

// The text wrapped at 90 characters: a break at the last blank before
// every 90th character, or at the 90th when there is none.
QString quebrar90(const QString &pTexto)
{
    QString r;
    QString resto = pTexto;
    while (resto.size() > 90) {
        qsizetype corte = resto.left(90).lastIndexOf(u' ');
        if (corte <= 0)
            corte = 90;
        r += resto.left(corte) + QLatin1Char('\n');
        resto = resto.mid(corte).trimmed();
    }
    return r + resto;
}

} // namespace

TfCns_Generica::TfCns_Generica(QWidget *pOwner, bool pPdv, bool pPaginada,
                               TAbsDataSetFiltroDinamico pPaginadaOnFiltroDinamico)
    : TModal(pOwner), FPDV(pPdv)
{
    setObjectName(QStringLiteral("fCns_Generica"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    CriarConsulta(this, pPaginada, std::move(pPaginadaOnFiltroDinamico));

    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    Panel = new TBarraFiltroConsulta(this, QStringLiteral("Periodo Inicial"), QStringLiteral("Periodo Final"));
    coluna->addWidget(Panel);

    ScrBox = new QScrollArea(this);
    ScrBox->setFrameShape(QFrame::NoFrame);
    ScrBox->setWidgetResizable(true);
    DBGrid = new nx::widgets::DBGrid(ScrBox);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->setOptions(DBGrid->Options() | nx::widgets::dgRowSelect | nx::widgets::dgAlwaysShowSelection
                       | nx::widgets::dgTitleClick);
    DBGrid->setReadOnly(true);
    DBGrid->setMouseTracking(true);
    DBGrid->viewport()->installEventFilter(this);
    ScrBox->setWidget(DBGrid);
    coluna->addWidget(ScrBox, 1);

    Pn_Legenda = new QWidget(this);
    Pn_Legenda->setObjectName(QStringLiteral("Pn_Legenda"));
    Pn_Legenda->setFixedHeight(25);
    Pn_Legenda->hide();
    new QHBoxLayout(Pn_Legenda);
    coluna->addWidget(Pn_Legenda);

    DBGrid->setDataSource(Consulta()->DataSource());
    DBGrid->OnTitleClick = [this](nx::widgets::Column &c) {
        const QString campo = c.FieldName;
        TExcecaoAplicacao::Protegido(this, [this, campo] { DBGridTitleClick(campo); })();
    };
    DBGrid->OnDrawColumnCell = [this](nx::widgets::DBGrid *g, nx::widgets::CellCanvas &cv, const QRect &r, int col,
                                      nx::widgets::Column &c, int st) {
        if (FDBGridDrawColumnCell)
            FDBGridDrawColumnCell(g, cv, r, col, c, st);
        else
            g->DefaultDrawColumnCell(cv, r, col, c, st);
    };
    connect(Panel->CmbBox_FiltrarPor, &QComboBox::currentIndexChanged, this, [this] { CmbBox_FiltrarPorChange(); });

    if (const QScreen *tela = QGuiApplication::primaryScreen()) {
        const QSize s = tela->availableGeometry().size();
        const double f = FPDV ? 0.9 : 0.7;
        resize(int(s.width() * f), int(s.height() * f));
    }
    if (FPDV)
        for (QComboBox *c : {Panel->CmbBox_FiltrarPor, Panel->CmbBox_TextTipo})
            c->setProperty("Tag", -666);
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
        TExcecaoAplicacao::Protegido(this, [this, &Key] { FormKeyDownConsulta(Key); })();
    };
    DBGrid->OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
            TExcecaoAplicacao::Protegido(this, [this, &Key] { FormKeyDownConsulta(Key); })();
    };
}

TfCns_Generica::~TfCns_Generica() = default;

void TfCns_Generica::SetLayout()
{
    Panel->Preencher(*this);
    CmbBox_FiltrarPorChange();
    setToolTip(QString());
    DBGrid->setHint(TPF_Criptografia::CriptografarMD5(vDefinicao.SQLSelect));
    setWindowTitle(QLatin1Char(' ') + vDefinicao.FormCaption);

    // The legend: the first highlight set, alone.
    const std::pair<bool, QString> legendas[] = {{DestacarNegativado, QStringLiteral("  Negativados")},
                                                  {DestacarProdutoPrincipal, QStringLiteral("  Produto Principal")},
                                                  {DestacarMediator, QStringLiteral("  Mediator")},
                                                  {DestacarEmailGoogle, QStringLiteral("Contato do Google")}};
    while (QLayoutItem *item = Pn_Legenda->layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    Pn_Legenda->hide();
    for (const auto &[ligado, texto] : legendas) {
        if (!ligado)
            continue;
        auto *l = new QLabel(texto, Pn_Legenda);
        l->setObjectName(QStringLiteral("Lbl_Legenda"));
        Pn_Legenda->layout()->addWidget(l);
        Pn_Legenda->show();
        break;
    }

    DBGrid->ClearColumns();
    int soma = 0;
    const QFontMetrics titulo(DBGrid->TitleFont());
    for (const TConsultaColuna &c : vColunas) {
        nx::widgets::Column &col = DBGrid->AddColumn(c.Caption, c.Width);
        col.FieldName = c.Field;
        col.Title.Alignment = Qt::AlignCenter;
        const int precisa = int(titulo.horizontalAdvance(c.Caption) * 1.3);
        if (precisa >= col.Width)
            col.Width = precisa;
        soma += col.Width;
    }
    if (FPDV && soma < width() - 10 && !vColunas.isEmpty()) {
        const int extra = (width() - soma - 50) / int(vColunas.size());
        for (int i = 0; i < DBGrid->ColumnCount(); ++i)
            DBGrid->Columns(i).Width += extra;
    } else if (!FPDV) {
        const QScreen *tela = QGuiApplication::primaryScreen();
        const int largura = tela ? tela->availableGeometry().width() : 1024;
        // The filter bar stays whole.
        resize(qMax(largura < soma ? int(largura * 0.8) : soma + 45, Panel->sizeHint().width()), height());
    }
    if (DBGrid->ColumnCount() == 1 && DBGrid->Columns(0).Width < 1800)
        DBGrid->Columns(0).Width = 1800;
    DBGrid->RefreshColumns();
    TPF_Interface::SetupInterface(this);
    ConsultaAutomatica();
}

void TfCns_Generica::SetLayoutLazyLoad() { ConsultaAutomatica(); }

int TfCns_Generica::ExecutarModal() { return ShowModal(); }

void TfCns_Generica::FormShow(QObject *Sender)
{
    Panel->Limpar();
    if (Panel->CmbBox_FiltrarPor->count() != vFiltros.size())
        SetLayout();
    {
        const QSignalBlocker bloqueio(Panel->CmbBox_FiltrarPor);
        const int indice = IndiceLembrado();
        Panel->CmbBox_FiltrarPor->setCurrentIndex(indice >= 0 && indice < vFiltros.size() ? indice : -1);
    }
    Panel->Ed_TextValorCampo->setVisible(true);
    CmbBox_FiltrarPorChange();
    const bool grade = (!vFiltros.isEmpty() && FFiltroPadrao) || FConsultaAutomatico;
    if (grade) {
        DBGrid->setFocus();
    } else {
        for (QWidget *w : Panel->EditsDeValor())
            if (w->isVisibleTo(this) && w->isEnabled()) {
                w->setFocus();
                break;
            }
    }
    // Once the window is visible the filter choice is applied again.
    QTimer::singleShot(0, this, [this] { CmbBox_FiltrarPorChange(); });
    TModal::FormShow(Sender);
}

void TfCns_Generica::CmbBox_FiltrarPorChange()
{
    Panel->AplicarEscolha(
        *this, [this](const TConsultaFiltro &f) { return ModoLembrado(f); },
        [this](const TConsultaFiltro &f) { return ValorLembrado(f); });
}

bool TfCns_Generica::Pesquisar()
{
    const TValores v = Panel->Valores();
    const int indice = Panel->Indice();
    TCondicaoConsulta condicao = Condicao(indice, v, true);
    const QString sql = MontarSQLConsulta(vDefinicao, condicao.Texto(), QStringLiteral("\r\n"));
    const bool linhas = TDialogoConsulta::Pesquisar(sql, condicao);
    if (!FiltroDataSet.isEmpty()) {
        ConsultaDataSet()->setFilter(FiltroDataSet);
        ConsultaDataSet()->setFiltered(true);
    }
    if (linhas)
        GravarEscolhas(indice, v, {TpFltr_Texto, TpFltr_Inteiro, TpFltr_TextoComposto});
    return linhas;
}

void TfCns_Generica::AplicarFiltroPadrao()
{
    int i = 0;
    while (i < vFiltros.size() && vFiltros[i].Field != FFiltroPadrao->Field())
        ++i;
    if (i == vFiltros.size())
        throw TExceptionErroInterno(QStringLiteral("Filtro padrão não encontrado em TfCns_Generica."));
    Panel->CmbBox_FiltrarPor->setCurrentIndex(i);
    CmbBox_FiltrarPorChange();
    if (vFiltros[i].TipoFiltro != FFiltroPadrao->FiltroTipo())
        throw TExceptionErroInterno(QStringLiteral("Tipo de filtro não compatível em TfCns_Generica."));
    switch (FFiltroPadrao->FiltroTipo()) {
    case TpFltr_Texto:
    case TpFltr_TextoComposto:
        Panel->CmbBox_TextTipo->setCurrentIndex(int(FFiltroPadrao->Modo));
        Panel->Ed_TextValorCampo->setText(FFiltroPadrao->Texto);
        break;
    case TpFltr_Inteiro: Panel->NumEd_IntValorCampo->setText(QString::number(qint64(FFiltroPadrao->Numero))); break;
    case TpFltr_Numero: Panel->NumEd_IntValorCampo->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(FFiltroPadrao->Numero, 'f', 2)); break;
    case TpFltr_DataPeriodo:
        Panel->MskEd_DtIni->setText(FFiltroPadrao->DataIni.toString(QStringLiteral("dd/MM/yyyy")));
        Panel->MskEd_DtFim->setText(FFiltroPadrao->DataFim.toString(QStringLiteral("dd/MM/yyyy")));
        break;
    case TpFltr_ComMascara:
    case TpFltr_ComMascaraComposto: Panel->MskEd_FiltroComMascara->setText(FFiltroPadrao->Texto); break;
    case TpFltr_Dictionary: throw TExceptionErroInterno(QStringLiteral("Tipo de filtro padrão não implementado."));
    }
}

void TfCns_Generica::ConsultaAutomatica()
{
    const bool padrao = !vFiltros.isEmpty() && FFiltroPadrao;
    if (vFiltros.isEmpty())
        Panel->hide();
    if (!padrao && !vFiltros.isEmpty() && !FConsultaAutomatico)
        return;
    if (padrao)
        AplicarFiltroPadrao();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Pesquisar();
}

void TfCns_Generica::DBGridTitleClick(const QString &pFieldName)
{
    if (pFieldName.isEmpty())
        return;
    FOrderDesc = pFieldName == FOrderField ? !FOrderDesc : false;
    FOrderField = pFieldName;
    vDefinicao.SQLOrdem = pFieldName + (FOrderDesc ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    Pesquisar();
}

void TfCns_Generica::FormKeyDownConsulta(int &Key)
{
    if (Key != Qt::Key_Return && Key != Qt::Key_Enter)
        return;
    QWidget *foco = focusWidget();
    if (foco == DBGrid) {
        Key = 0;
        if (!ConsultaDataSet()->Active() || ConsultaDataSet()->IsEmpty()) {
            TPF_Mensagem::Aviso(QStringLiteral("Não foi Selecionado nenhum registro!"));
            return;
        }
        done(1);
        return;
    }
    const bool valor = foco == Panel->Ed_TextValorCampo || foco == Panel->NumEd_IntValorCampo
                    || foco == Panel->MskEd_DtFim || foco == Panel->MskEd_FiltroComMascara;
    const bool opcoes = foco == Panel->CmbBox_TextTipo && Panel->TipoAtual(*this) == TpFltr_Dictionary;
    if (!valor && !opcoes)
        return;
    Key = 0;
    if (Pesquisar())
        DBGrid->setFocus();
}

bool TfCns_Generica::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid->viewport() && event->type() == QEvent::MouseMove
        && vDefinicao.FormCaption.compare(kExcecoes, Qt::CaseInsensitive) == 0)
        MostrarHint(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
    return TModal::eventFilter(watched, event);
}

void TfCns_Generica::MostrarHint(const QPoint &pPos)
{
    nx::db::DataSet *ds = ConsultaDataSet();
    nx::db::Field *f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(QStringLiteral("Descricao")) : nullptr;
    if (f)
        QToolTip::showText(pPos + QPoint(0, 18), quebrar90(f->AsString()), DBGrid, {}, 10000);
}
