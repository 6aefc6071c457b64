#include "lookup/engine/fCns_GenericaTouchFMX.h"

#include "common/Constante.h"
#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsTransaction.h"
#include "lookup/engine/Cns_ConsultaGenerica.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/touch/NolvexFMXListView.h"
#include "ui/touch/NolvexTouchComboBox.h"
#include "ui/touch/PF_InterfaceFMX.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kMarcaPreambulo = QStringLiteral("/*<EXECUTAR_ANTES>");

QColor corSelecao()
{
    const QColor c = QColor::fromRgba(QRgb(TPF_InterfaceFMX::GetCor(QStringLiteral("CorTitulo"))));
    return c.alpha() == 0 ? QColor::fromRgba(0xFF3066A9) : c;
}

} // namespace

// ---------------------------------------------------------------- adapter

TCnsGenericaFMXAdapter::TCnsGenericaFMXAdapter(TCns_ConsultaGenerica *ACnsConsulta, QObject *pOwner)
    : TListAdapter(pOwner), FConsulta(ACnsConsulta)
{
}

void TCnsGenericaFMXAdapter::Copiar()
{
    if (FValido)
        return;
    FLinhas.clear();
    FAlinhamentos.clear();
    nx::db::DataSet *ds = FConsulta ? FConsulta->DtSet() : nullptr;
    if (!ds || !ds->Active() || ds->IsEmpty())
        return;
    if (ds->State() == nx::db::dsEdit || ds->State() == nx::db::dsInsert)
        return;
    QList<nx::db::Field *> campos;
    for (const TConsultaColuna &c : FColunas) {
        nx::db::Field *f = ds->FindField(c.Field);
        campos << f;
        FAlinhamentos << (f && nx::db::isNumericType(f->DataType()) ? Qt::AlignRight : Qt::AlignLeft);
    }
    const int linha = ds->RecNo();
    const nx::db::DisabledControlsGuard semControles(*ds);
    for (ds->First(); !ds->Eof(); ds->Next()) {
        QStringList textos;
        for (nx::db::Field *f : campos)
            textos << (f ? f->DisplayText() : QString());
        FLinhas << textos;
    }
    ds->setRecNo(linha);
    FValido = true;
}

int TCnsGenericaFMXAdapter::Count()
{
    Copiar();
    return int(FLinhas.size());
}

QString TCnsGenericaFMXAdapter::Texto(int r, int c)
{
    Copiar();
    if (r < 0 || r >= FLinhas.size() || c < 0 || c >= FLinhas[r].size())
        return {};
    return FAlinhamentos.value(c) == Qt::AlignRight ? FLinhas[r][c] + QLatin1Char(' ') : FLinhas[r][c];
}

QWidget *TCnsGenericaFMXAdapter::GetView(int pIndex, QWidget *pConvertView, QWidget *pParent)
{
    QWidget *v = pConvertView;
    if (!v || v->property("Geracao").toInt() != FGeracao) {
        v = new QWidget(pParent);
        v->setProperty("Geracao", FGeracao);
        v->setFixedHeight(FItemHeight);
        v->setStyleSheet(QStringLiteral("background: white; border-bottom: 1px solid #E7EEF4;"));
        auto *barra = new QWidget(v);
        barra->setObjectName(QStringLiteral("PF_CnsGenericaSelectionBar"));
        barra->setGeometry(0, 0, 5, FItemHeight);
        barra->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(corSelecao().name()));
        int esquerda = 0;
        for (int c = 0; c < FColunas.size(); ++c) {
            auto *t = new QLabel(v);
            t->setObjectName(QStringLiteral("Texto%1").arg(c));
            t->setGeometry(esquerda + 8, 0, qMax(1, FColunas[c].Width - 16), FItemHeight);
            t->setAlignment((FAlinhamentos.value(c, Qt::AlignLeft)) | Qt::AlignVCenter);
            t->setFont(QFont(QStringLiteral("Segoe UI"), 12));
            t->setAttribute(Qt::WA_TransparentForMouseEvents);
            esquerda += FColunas[c].Width;
        }
    }
    for (int c = 0; c < FColunas.size(); ++c)
        if (auto *t = v->findChild<QLabel *>(QStringLiteral("Texto%1").arg(c)); t && t->text() != Texto(pIndex, c))
            t->setText(Texto(pIndex, c));
    if (auto *barra = v->findChild<QWidget *>(QStringLiteral("PF_CnsGenericaSelectionBar"))) {
        barra->setVisible(pIndex == FSelectedIndex);
        barra->raise();
    }
    return v;
}

void TCnsGenericaFMXAdapter::Clear() { SetSelectedIndex(-1); }

void TCnsGenericaFMXAdapter::Invalidar()
{
    FValido = false;
    ++FGeracao;
    NotifyDataChanged();
}

void TCnsGenericaFMXAdapter::SetColunas(const TArrayOfConsultaColuna &pColunas)
{
    FColunas = pColunas;
    Invalidar();
}

void TCnsGenericaFMXAdapter::SetItemHeight(int v)
{
    FItemHeight = v > 0 ? v : 46;
    NotifyDataChanged();
}

void TCnsGenericaFMXAdapter::SetSelectedIndex(int i)
{
    FSelectedIndex = i >= 0 && i < Count() ? i : -1;
    NotifyDataChanged();
}

bool TCnsGenericaFMXAdapter::SelectItem(int AIndex)
{
    nx::db::DataSet *ds = FConsulta ? FConsulta->DtSet() : nullptr;
    if (!ds || !ds->Active() || ds->IsEmpty() || AIndex < 0 || AIndex >= Count())
        return false;
    ds->First();
    ds->MoveBy(AIndex);
    return !ds->Eof();
}

// ---------------------------------------------------------------- dialog

TfCns_GenericaTouchFMX::TfCns_GenericaTouchFMX(QWidget *AOwner, bool pPaginada,
                                               TAbsDataSetFiltroDinamico pPaginadaOnFiltroDinamico)
    : TModalTecladoTouchRetratilFMX(AOwner)
{
    setObjectName(QStringLiteral("fCns_GenericaTouchFMX"));
    CriarConsulta(this, pPaginada, std::move(pPaginadaOnFiltroDinamico));
    auto *raiz = new QVBoxLayout(this);
    auto *escala = new QWidget(this);
    escala->setObjectName(QStringLiteral("ScaledLayout1"));
    raiz->addWidget(escala);
    auto *coluna = new QVBoxLayout(escala);

    auto *topo = new QWidget(escala);
    topo->setObjectName(QStringLiteral("Vw_Top"));
    topo->setFixedHeight(52);
    auto *linhaTopo = new QHBoxLayout(topo);
    TxtVw_Titulo = new QLabel(topo);
    TxtVw_SubTitulo = new QLabel(QStringLiteral("Consulta Genérica"), topo);
    linhaTopo->addWidget(TxtVw_Titulo);
    linhaTopo->addWidget(TxtVw_SubTitulo);
    coluna->addWidget(topo);

    FVw_Content = new QWidget(escala);
    FVw_Content->setObjectName(QStringLiteral("Vw_Content"));
    auto *conteudo = new QHBoxLayout(FVw_Content);
    FVw_Editor = new QWidget(FVw_Content);
    FVw_Editor->setObjectName(QStringLiteral("Vw_Editor"));
    conteudo->addWidget(FVw_Editor, 1);
    auto *editor = new QVBoxLayout(FVw_Editor);
    Vw_Filtros = new QWidget(FVw_Editor);
    Vw_Filtros->setObjectName(QStringLiteral("Vw_Filtros"));
    auto *filtros = new QHBoxLayout(Vw_Filtros);
    auto texto = [&](const QString &t) {
        auto *l = new QLabel(t, Vw_Filtros);
        filtros->addWidget(l);
        return l;
    };
    auto edit = [&](const char *nome) {
        auto *e = new QLineEdit(Vw_Filtros);
        e->setObjectName(QLatin1String(nome));
        filtros->addWidget(e, 1);
        return e;
    };
    texto(QStringLiteral("Filtrar por"));
    CmbBox_FiltrarPor = new TNolvexTouchComboBox(Vw_Filtros);
    CmbBox_FiltrarPor->setObjectName(QStringLiteral("CmbBox_FiltrarPor"));
    filtros->addWidget(CmbBox_FiltrarPor);
    Lbl_TextTipo = texto(QStringLiteral("Tipo de Filtro"));
    CmbBox_TextTipo = new TNolvexTouchComboBox(Vw_Filtros);
    CmbBox_TextTipo->setObjectName(QStringLiteral("CmbBox_TextTipo"));
    filtros->addWidget(CmbBox_TextTipo);
    Lbl_ValorCampo = texto(QStringLiteral("Valor do Campo"));
    Ed_TextValorCampo = edit("Ed_TextValorCampo");
    Ed_NumValorCampo = edit("Ed_NumValorCampo");
    texto(QStringLiteral("Período Inicial"))->setObjectName(QStringLiteral("Lbl_DtIni"));
    Ed_DtIni = edit("Ed_DtIni");
    texto(QStringLiteral("Período Final"))->setObjectName(QStringLiteral("Lbl_DtFim"));
    Ed_DtFim = edit("Ed_DtFim");
    Ed_FiltroComMascara = edit("Ed_FiltroComMascara");
    for (QWidget *w : {static_cast<QWidget *>(CmbBox_FiltrarPor), static_cast<QWidget *>(CmbBox_TextTipo)})
        w->setMinimumSize(180, 44);
    for (QLineEdit *e : {Ed_TextValorCampo, Ed_NumValorCampo, Ed_DtIni, Ed_DtFim, Ed_FiltroComMascara})
        e->setMinimumSize(160, 44);
    editor->addWidget(Vw_Filtros);

    auto *rolagem = new QScrollArea(FVw_Editor);
    rolagem->setObjectName(QStringLiteral("HorzScrl_Consulta"));
    rolagem->setWidgetResizable(true);
    FLyt_Consulta = new QWidget;
    FLyt_Consulta->setObjectName(QStringLiteral("Lyt_Consulta"));
    auto *lista = new QVBoxLayout(FLyt_Consulta);
    Vw_ColunasCabecalho = new QWidget(FLyt_Consulta);
    Vw_ColunasCabecalho->setObjectName(QStringLiteral("Vw_ColunasCabecalho"));
    Vw_ColunasCabecalho->setFixedHeight(34);
    lista->addWidget(Vw_ColunasCabecalho);
    LsVw_Consulta = new TNolvexFMXListView(FLyt_Consulta);
    LsVw_Consulta->setObjectName(QStringLiteral("LsVw_Consulta"));
    LsVw_Consulta->SetAllowItemChildClick(false);
    LsVw_Consulta->SetShowScrollBars(true);
    lista->addWidget(LsVw_Consulta, 1);
    rolagem->setWidget(FLyt_Consulta);
    editor->addWidget(rolagem, 1);
    coluna->addWidget(FVw_Content, 1);

    auto *baixo = new QWidget(escala);
    baixo->setObjectName(QStringLiteral("Vw_Bottom"));
    baixo->setFixedHeight(75);
    auto *botoes = new QHBoxLayout(baixo);
    Btn_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), baixo);
    Btn_Pesquisar->setObjectName(QStringLiteral("Btn_Pesquisar"));
    Btn_Fechar = new QPushButton(QStringLiteral("Fechar"), baixo);
    Btn_Fechar->setObjectName(QStringLiteral("Btn_Fechar"));
    botoes->addWidget(Btn_Fechar);
    botoes->addStretch();
    botoes->addWidget(Btn_Pesquisar);
    coluna->addWidget(baixo);

    FAdapter = new TCnsGenericaFMXAdapter(Consulta(), this);
    LsVw_Consulta->SetAdapter(FAdapter);
    LsVw_Consulta->OnItemClickEx = [this](QObject *, int i, QWidget *) {
        TExcecaoAplicacao::Protegido(this, [this, i] { LsVw_ConsultaItemClick(i); })();
    };
    CmbBox_FiltrarPor->OnTextChanged = [this](QObject *) {
        TExcecaoAplicacao::Protegido(this, [this] { CmbBox_FiltrarPorChange(); })();
    };
    CmbBox_TextTipo->OnTextChanged = [this](QObject *) {
        if (!FLoadingCombos && TipoAtual() == TpFltr_Dictionary)
            TExcecaoAplicacao::Protegido(this, [this] { Pesquisar(); })();
    };
    connect(Btn_Pesquisar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { Pesquisar(); }));
    connect(Btn_Fechar, &QPushButton::clicked, this, [this] { FecharComAnimacao(2); });
    connect(Ed_NumValorCampo, &QLineEdit::textEdited, this, [this](const QString &t) {
        const QString limpo = LimparNumero(t, TipoAtual() == TpFltr_Numero);
        if (limpo != t)
            Ed_NumValorCampo->setText(limpo);
    });
    for (QLineEdit *d : {Ed_DtIni, Ed_DtFim})
        connect(d, &QLineEdit::editingFinished, this, TExcecaoAplicacao::Protegido(this, [d] {
                    const QString t = ChecarData(d->text());
                    if (t != d->text())
                        d->setText(t);
                }));
    Loaded();
}

TfCns_GenericaTouchFMX::~TfCns_GenericaTouchFMX() { LsVw_Consulta->SetAdapter(nullptr); }

QString TfCns_GenericaTouchFMX::LimparNumero(const QString &pTexto, bool pDecimal)
{
    QString r;
    bool separador = false;
    for (QChar c : pTexto) {
        if (c.isDigit() && c.unicode() < 128) {
            r += c;
        } else if (pDecimal && !separador && (c == u',' || c == u'.')) {
            r += u',';
            separador = true;
        }
    }
    return r;
}

QString TfCns_GenericaTouchFMX::ChecarData(const QString &pTexto)
{
    QString t = pTexto.trimmed();
    if (t.isEmpty())
        return t;
    QString digitos;
    for (QChar c : t)
        if (c.isDigit())
            digitos += c;
    if (digitos.size() == 8)
        t = digitos.left(2) + u'/' + digitos.mid(2, 2) + u'/' + digitos.right(4);
    if (!QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid())
        throw TExceptionValidacao(QStringLiteral("Data invalida!"));
    return t;
}

int TfCns_GenericaTouchFMX::LarguraExibicao(const TConsultaColuna &pColuna)
{
    const double w = pColuna.Width > 0 ? pColuna.Width * 1.2 : 140;
    QFont f(QStringLiteral("Segoe UI Semibold"));
    f.setPointSize(11);
    const double c = QFontMetrics(f).horizontalAdvance(pColuna.Caption) * 1.1 + 16;
    return int(std::ceil(std::max(w, c)));
}

int TfCns_GenericaTouchFMX::IndiceAtual() const { return CmbBox_FiltrarPor->ItemIndex(); }

TFiltroTipo TfCns_GenericaTouchFMX::TipoAtual() const
{
    const int i = IndiceAtual();
    return i >= 0 && i < vFiltros.size() ? vFiltros[i].TipoFiltro : TpFltr_Texto;
}

TDialogoConsulta::TValores TfCns_GenericaTouchFMX::Valores() const
{
    TValores v;
    v.Texto = Ed_TextValorCampo->text().toUpper();
    v.Modo = qMax(0, CmbBox_TextTipo->ItemIndex());
    v.Numero = LimparNumero(Ed_NumValorCampo->text(), TipoAtual() == TpFltr_Numero);
    v.DataIni = ChecarData(Ed_DtIni->text());
    v.DataFim = ChecarData(Ed_DtFim->text());
    v.Mascara = Ed_FiltroComMascara->text();
    v.Opcao = CmbBox_TextTipo->TextView() ? CmbBox_TextTipo->TextView()->Text() : QString();
    return v;
}

void TfCns_GenericaTouchFMX::SetLayout(TFiltroPadrao *pFiltroPadrao)
{
    FLoadingCombos = true;
    CmbBox_FiltrarPor->Clear();
    for (int i = 0; i < vFiltros.size(); ++i)
        CmbBox_FiltrarPor->Add({i, vFiltros[i].Descricao});
    int indice = IndiceLembrado();
    if (indice < 0 || indice >= vFiltros.size())
        indice = 0;
    if (!vFiltros.isEmpty())
        CmbBox_FiltrarPor->SetItemIndex(indice);
    FLoadingCombos = false;
    if (!vFiltros.isEmpty())
        CmbBox_FiltrarPorChange();
    AplicarFiltroPadraoPeriodo(pFiltroPadrao);
    SetLayoutLazyLoad();
    FConsulAutomatica = false;
}

void TfCns_GenericaTouchFMX::SetLayoutLazyLoad()
{
    setWindowTitle(QLatin1Char(' ') + vDefinicao.FormCaption);
    TxtVw_Titulo->setText(vDefinicao.FormCaption);
    TxtVw_SubTitulo->setText(QStringLiteral("Consulta Genérica"));
    TPF_InterfaceFMX::SetupInterfacePDV(this);
    Vw_Filtros->setVisible(!vFiltros.isEmpty());
    DefinirTecladoDisponivel(!vFiltros.isEmpty());
    MontarColunas();
    ConsultaAutomatica();
    FConsulAutomatica = true;
}

void TfCns_GenericaTouchFMX::MontarColunas()
{
    FColunasLayout.clear();
    for (TConsultaColuna c : vColunas) {
        c.Width = LarguraExibicao(c);
        FColunasLayout << c;
    }
    FAdapter->SetColunas(FColunasLayout);
    qDeleteAll(Vw_ColunasCabecalho->findChildren<QLabel *>(Qt::FindDirectChildrenOnly));
    int esquerda = 0;
    QFont f(QStringLiteral("Segoe UI Semibold"));
    f.setPointSize(11);
    for (const TConsultaColuna &c : FColunasLayout) {
        auto *t = new QLabel(c.Caption, Vw_ColunasCabecalho);
        t->setFont(f);
        t->setGeometry(esquerda + 8, 0, qMax(1, c.Width - 16), 34);
        t->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        t->show();
        esquerda += c.Width;
    }
    FLyt_Consulta->setMinimumWidth(qMax(1, esquerda));
}

void TfCns_GenericaTouchFMX::AplicarFiltroPadraoPeriodo(TFiltroPadrao *pFiltroPadrao)
{
    if (!pFiltroPadrao || pFiltroPadrao->FiltroTipo() != TpFltr_DataPeriodo)
        return;
    int i = 0;
    while (i < vFiltros.size() && vFiltros[i].Field != pFiltroPadrao->Field())
        ++i;
    if (i == vFiltros.size())
        throw TExceptionErroInterno(QStringLiteral("Filtro padrao nao encontrado em TfCns_GenericaTouchFMX."));
    if (vFiltros[i].TipoFiltro != TpFltr_DataPeriodo)
        throw TExceptionErroInterno(
            QStringLiteral("O filtro padrao nao e um periodo de datas em TfCns_GenericaTouchFMX."));
    CmbBox_FiltrarPor->SetItemIndex(i);
    CmbBox_FiltrarPorChange();
    FTemFiltroPadraoPeriodo = true;
    FDataIniFiltroPadrao = pFiltroPadrao->DataIni;
    FDataFimFiltroPadrao = pFiltroPadrao->DataFim;
    Ed_DtIni->setText(FDataIniFiltroPadrao.toString(QStringLiteral("dd/MM/yyyy")));
    Ed_DtFim->setText(FDataFimFiltroPadrao.toString(QStringLiteral("dd/MM/yyyy")));
}

void TfCns_GenericaTouchFMX::CmbBox_FiltrarPorChange()
{
    const int i = IndiceAtual();
    if (FLoadingCombos || i < 0 || i >= vFiltros.size())
        return;
    const TConsultaFiltro &f = vFiltros[i];
    const TFiltroTipo t = f.TipoFiltro;
    const bool texto = t == TpFltr_Texto;
    const bool opcoes = t == TpFltr_Dictionary;
    Lbl_TextTipo->setVisible(texto || opcoes);
    Lbl_TextTipo->setText(opcoes ? QStringLiteral("Opcoes") : QStringLiteral("Tipo de Filtro"));
    CmbBox_TextTipo->setVisible(texto || opcoes);
    Ed_TextValorCampo->setVisible(texto || t == TpFltr_TextoComposto);
    Ed_NumValorCampo->setVisible(t == TpFltr_Inteiro || t == TpFltr_Numero);
    Lbl_ValorCampo->setVisible(t != TpFltr_DataPeriodo && !opcoes);
    for (QWidget *w : {static_cast<QWidget *>(Ed_DtIni), static_cast<QWidget *>(Ed_DtFim),
                       Vw_Filtros->findChild<QWidget *>(QStringLiteral("Lbl_DtIni")),
                       Vw_Filtros->findChild<QWidget *>(QStringLiteral("Lbl_DtFim"))})
        w->setVisible(t == TpFltr_DataPeriodo);
    Ed_FiltroComMascara->setVisible(t == TpFltr_ComMascara || t == TpFltr_ComMascaraComposto);

    FLoadingCombos = true;
    CmbBox_TextTipo->Clear();
    if (texto) {
        for (int m = 0; m < CaptionStringFiltro.size(); ++m)
            CmbBox_TextTipo->Add({m, CaptionStringFiltro[m]});
        CmbBox_TextTipo->SetItemIndex(ModoLembrado(f));
    } else if (opcoes) {
        const QList<TPopulaCmbBox> op = Opcoes(f);
        for (int m = 0; m < op.size(); ++m)
            CmbBox_TextTipo->Add({m, op[m].DescricaoCmbBox});
        CmbBox_TextTipo->SetItemIndex(OpcaoPadrao(f));
    }
    FLoadingCombos = false;
    if (!FFiltroPadraoIni)
        return;
    if (texto || t == TpFltr_TextoComposto)
        Ed_TextValorCampo->setText(ValorLembrado(f));
    else if (t == TpFltr_Inteiro || t == TpFltr_Numero)
        Ed_NumValorCampo->setText(ValorLembrado(f));
}

QString TfCns_GenericaTouchFMX::CondicaoEstoque(const TConsultaFiltro &pFiltro, const TValores &pValores) const
{
    QString c = QStringLiteral("1=1");
    if (pFiltro.FieldSQLEstoque.isEmpty())
        return c;
    const auto preencher = [&](const QString &pComparacao) { return QString(pFiltro.FieldSQLEstoque).replace(QStringLiteral("%s"), pComparacao); };
    switch (pFiltro.TipoFiltro) {
    case TpFltr_Texto:
    case TpFltr_TextoComposto:
        if (!pValores.Texto.isEmpty()) {
            QString padrao = pValores.Texto;
            const int m = pFiltro.TipoFiltro == TpFltr_Texto ? pValores.Modo : Contem;
            if (m == Contem || m == TerminaCom)
                padrao.prepend(u'%');
            if (m == Contem || m == IniciaCom)
                padrao.append(u'%');
            c += QStringLiteral(" and upper (") + preencher(QStringLiteral(" like ") + LiteralSQL(padrao));
        }
        break;
    case TpFltr_Inteiro:
        if (!pValores.Numero.isEmpty() && pValores.Numero.toLongLong() != 0)
            c += QStringLiteral(" and (") + preencher(QStringLiteral(" = ") + LiteralSQL(pValores.Numero.toLongLong()))
               + QLatin1Char(')');
        break;
    case TpFltr_Numero: {
        const double n = QString(pValores.Numero).replace(u',', u'.').toDouble();
        if (n != 0)
            c += QStringLiteral(" and ") + preencher(QStringLiteral(" =  ") + LiteralSQL(n));
        break;
    }
    default: break;
    }
    return c;
}

bool TfCns_GenericaTouchFMX::Pesquisar()
{
    const TValores v = Valores();
    const int indice = IndiceAtual();
    const TCondicaoConsulta condicao = Condicao(indice, v, false);
    QString sql = vDefinicao.SQLSelect;
    if (sql.trimmed().toUpper().contains(kMarcaPreambulo)) {
        Consulta()->Transaction()->AbsDataBase()->ExecuteSQL(Consulta()->Transaction(), QStringLiteral("delete from ESTOQUE_TEMP"), {});
        const QString estoque =
            indice >= 0 && indice < vFiltros.size() ? CondicaoEstoque(vFiltros[indice], v) : QStringLiteral("1=1");
        sql.replace(QStringLiteral("#OUTROS_FILTROS"), LiteralSQL(estoque));
    }
    TConsultaDef def = vDefinicao;
    def.SQLSelect = sql;
    const bool linhas = TDialogoConsulta::Pesquisar(MontarSQLConsulta(def, condicao.Texto(), QString()), condicao);
    if (linhas)
        GravarEscolhas(indice, v, {TpFltr_Inteiro, TpFltr_Numero, TpFltr_TextoComposto, TpFltr_Texto});
    FAdapter->SetColunas(FColunasLayout);
    return linhas;
}

void TfCns_GenericaTouchFMX::ConsultaAutomatica()
{
    if (vFiltros.isEmpty()) {
        Vw_Filtros->hide();
        DefinirTecladoDisponivel(false);
    } else if (!FConsultaAutomatico) {
        return;
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Pesquisar();
}

void TfCns_GenericaTouchFMX::LsVw_ConsultaItemClick(int pIndice)
{
    FAdapter->SetSelectedIndex(pIndice);
    if (FAdapter->SelectItem(pIndice))
        FecharComAnimacao(1);
}

int TfCns_GenericaTouchFMX::ExecutarModal() { return ShowModal(); }

void TfCns_GenericaTouchFMX::FormShow(QObject *Sender)
{
    Vw_Filtros->setVisible(!vFiltros.isEmpty());
    const bool automatico = vFiltros.isEmpty() || FConsultaAutomatico || FConsulAutomatica;
    if (!automatico) {
        Consulta()->Fechar();
        FAdapter->Clear();
        FAdapter->Invalidar();
    }
    for (QLineEdit *e : {Ed_TextValorCampo, Ed_NumValorCampo, Ed_DtIni, Ed_DtFim, Ed_FiltroComMascara})
        e->clear();
    if (FTemFiltroPadraoPeriodo) {
        Ed_DtIni->setText(FDataIniFiltroPadrao.toString(QStringLiteral("dd/MM/yyyy")));
        Ed_DtFim->setText(FDataFimFiltroPadrao.toString(QStringLiteral("dd/MM/yyyy")));
    }
    FAdapter->SetColunas(FColunasLayout);
    if (automatico && !ConsultaDataSet()->Active())
        Pesquisar();
    if (!FConsultaAutomatico)
        for (QLineEdit *e : {Ed_TextValorCampo, Ed_NumValorCampo, Ed_DtIni, Ed_FiltroComMascara})
            if (e->isVisibleTo(this) && e->isEnabled()) {
                e->setFocus();
                e->selectAll();
                break;
            }
    FConsulAutomatica = false;
    TModalTecladoTouchRetratilFMX::FormShow(Sender);
}

void TfCns_GenericaTouchFMX::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        TExcecaoAplicacao::Protegido(this, [this] { Pesquisar(); })();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        FecharComAnimacao(2);
        return;
    }
    TModalTecladoTouchRetratilFMX::keyPressEvent(event);
}
