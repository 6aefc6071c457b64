#include "ui/grids/DBGridConfig.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "config/SysCfgGlobals.h"
#include "data/AbsMemDataSet.h"
#include "platform/db/DataSource.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Form.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "ui/grids/DBGridExportNolvex.h"
#include "ui/grids/ExportarDados.h"
#include "util/PF_Versao.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString kConfig = QStringLiteral("CONFIG");
const QString kSalvo = QStringLiteral("Salvo com sucesso!\rPara visualizar as alterações é necessario reiniciar o programa.");
const QString kRestaurado
    = QStringLiteral("As configurações originais foram restaurada!\rPara visualizar as alterações é necessario reiniciar o programa.");

QString chave(const char *pNome, int n)
{
    return QLatin1String(pNome) + QString::number(n);
}

bool campoOculto(const QString &pNome)
{
    const QString n = pNome.toUpper();
    return n == QLatin1String("REGST") || n == QLatin1String("SELECIONADO");
}

bool consultaGenerica(const QWidget *pDono)
{
    const QLatin1String classe(pDono->metaObject()->className());
    return classe == QLatin1String("TConsultaGenerica") || classe == QLatin1String("TfCns_Generica");
}

TConfiguraGrid modoConfiguracao()
{
    try {
        return GSysCfg()->Geral()->CfgDefault()->ParametroConfiguraGrid;
    } catch (const std::exception &) {
        return TSimConfiguraGrid;
    }
}

bool configurado(const nx::IniFile &pIni, const QString &pSecao)
{
    return pIni.ReadString(pSecao, kConfig, QStringLiteral("N")) == QLatin1String("S");
}

bool temLinha(const nx::IniFile &pIni, const QString &pSecao, int n)
{
    return !pIni.ReadString(pSecao, chave("CAMPO", n)).isEmpty();
}

// ---- the working table of both dialogs

class TDialogoColunas {
public:
    TDialogoColunas(nx::widgets::DBGrid *pGrid, bool pEditavel) : FGrid(pGrid), FEditavel(pEditavel)
    {
        const int tamanho = pEditavel ? 50 : 100;
        if (!pEditavel)
            FTabela.FieldDefs().Add(QStringLiteral("ORDEM"), nx::db::ftInteger);
        FTabela.FieldDefs().Add(QStringLiteral("CAMPO"), nx::db::ftString, tamanho);
        FTabela.FieldDefs().Add(QStringLiteral("TITULO"), nx::db::ftString, tamanho);
        FTabela.FieldDefs().Add(QStringLiteral("LARGURA"), nx::db::ftInteger);
        FTabela.FieldDefs().Add(QStringLiteral("ALINHAMENTO"), nx::db::ftInteger);
        FTabela.FieldDefs().Add(QStringLiteral("VISIVEL"), nx::db::ftString, 1);
        FTabela.CreateDataSet();
        FTabela.setObjectName(QStringLiteral("Tabela"));
        nx::db::Field *alinhamento = FTabela.FieldByName(QStringLiteral("ALINHAMENTO"));
        alinhamento->OnGetText = [](nx::db::Field *f, QString &texto, bool) {
            texto = f->IsNull() ? QString() : T_DBGridConfig::NomesAlinhamento().value(f->AsInteger());
        };
        alinhamento->OnSetText = [](nx::db::Field *f, const QString &texto) {
            f->setAsInteger(int(T_DBGridConfig::NomesAlinhamento().indexOf(texto.trimmed())));
        };
        FTabela.FieldByName(QStringLiteral("VISIVEL"))->OnGetText = [](nx::db::Field *f, QString &texto, bool) {
            texto = f->AsString() == QLatin1String("S") ? QStringLiteral("SIM") : QStringLiteral("NÃO");
        };
        FTabela.BeforeInsert = [this](nx::db::DataSet *) {
            if (!FCarregando)
                nx::db::Abort();
        };
    }

    TAbsMemDataSet &Tabela() { return FTabela; }

    void Adicionar(const QString &pCampo, const QString &pTitulo, int pLargura, int pAlinhamento, bool pVisivel)
    {
        FCarregando = true;
        FTabela.Append();
        if (nx::db::Field *ordem = FTabela.FindField(QStringLiteral("ORDEM")))
            ordem->setAsInteger(FTabela.RecordCount() + 1);
        FTabela.FieldByName(QStringLiteral("CAMPO"))->setAsString(pCampo);
        FTabela.FieldByName(QStringLiteral("TITULO"))->setAsString(pTitulo);
        FTabela.FieldByName(QStringLiteral("LARGURA"))->setAsInteger(pLargura);
        FTabela.FieldByName(QStringLiteral("ALINHAMENTO"))->setAsInteger(pAlinhamento);
        FTabela.FieldByName(QStringLiteral("VISIVEL"))->setAsString(pVisivel ? QStringLiteral("S") : QStringLiteral("N"));
        FTabela.Post();
        FCarregando = false;
    }

    // The stored rows over the table: each row of the section sets the
    // fields of the table's row of the same field name.
    void Sobrepor(const nx::IniFile &pIni, const QString &pSecao)
    {
        if (!configurado(pIni, pSecao))
            return;
        if (!FEditavel)
            for (FTabela.First(); !FTabela.Eof(); FTabela.Next()) {
                FTabela.Edit();
                FTabela.FieldByName(QStringLiteral("VISIVEL"))->setAsString(QStringLiteral("N"));
                FTabela.Post();
            }
        for (int n = 0;; ++n) {
            const QString campo = pIni.ReadString(pSecao, chave("CAMPO", n));
            if (FTabela.Locate(QStringLiteral("CAMPO"), campo, nx::db::loCaseInsensitive)) {
                FTabela.Edit();
                for (int i = 0; i < FTabela.FieldCount(); ++i) {
                    nx::db::Field *f = FTabela.Fields(i);
                    const QString k = f->FieldName() + QString::number(n);
                    if (f->DataType() == nx::db::ftInteger)
                        f->setAsInteger(pIni.ReadInteger(pSecao, k, 1));
                    else
                        f->setAsString(pIni.ReadString(pSecao, k));
                }
                FTabela.Post();
            }
            if (!temLinha(pIni, pSecao, n + 1))
                break;
        }
    }

    // Shown rows first, in the order they were added, then the hidden ones.
    void Renumerar()
    {
        int ordem = 0;
        for (const char *visivel : {"S", "N"})
            for (FTabela.First(); !FTabela.Eof(); FTabela.Next())
                if (FTabela.FieldByName(QStringLiteral("VISIVEL"))->AsString() == QLatin1String(visivel)) {
                    FTabela.Edit();
                    FTabela.FieldByName(QStringLiteral("ORDEM"))->setAsInteger(++ordem);
                    FTabela.Post();
                }
        FTabela.setIndexFieldNames(QStringLiteral("ORDEM"));
        FTabela.First();
    }

    // The rows to write: the shown ones by ORDEM (classic), or every row.
    QList<QStringList> Linhas()
    {
        FTabela.CheckBrowseMode();
        if (!FEditavel)
            FTabela.setIndexFieldNames(QStringLiteral("ORDEM"));
        QList<QStringList> linhas;
        for (FTabela.First(); !FTabela.Eof(); FTabela.Next()) {
            const QString visivel = FTabela.FieldByName(QStringLiteral("VISIVEL"))->AsString();
            if (!FEditavel && visivel != QLatin1String("S"))
                continue;
            linhas << QStringList{FTabela.FieldByName(QStringLiteral("CAMPO"))->AsString(),
                                  FTabela.FieldByName(QStringLiteral("TITULO"))->AsString(),
                                  FTabela.FieldByName(QStringLiteral("LARGURA"))->AsString(),
                                  FTabela.FieldByName(QStringLiteral("ALINHAMENTO"))->AsString(), visivel};
        }
        return linhas;
    }

    void Gravar(nx::IniFile &pIni, const QString &pSecao)
    {
        const QList<QStringList> linhas = Linhas();
        pIni.EraseSection(pSecao);
        for (int n = 0; n < linhas.size(); ++n) {
            if (n == 0)
                pIni.WriteString(pSecao, kConfig, QStringLiteral("S"));
            if (!FEditavel)
                pIni.WriteInteger(pSecao, chave("ORDEM", n), n + 1);
            const QStringList &l = linhas.at(n);
            pIni.WriteString(pSecao, chave("CAMPO", n), l.at(0));
            pIni.WriteString(pSecao, chave("TITULO", n), l.at(1));
            pIni.WriteString(pSecao, chave("LARGURA", n), l.at(2));
            pIni.WriteString(pSecao, chave("ALINHAMENTO", n), l.at(3));
            pIni.WriteString(pSecao, chave("VISIVEL", n), l.at(4));
        }
    }

    // The dialog: the table in a grid, the three buttons at the bottom.
    int Executar(const QString &pCaption, int pLarguraRestaurar)
    {
        nx::widgets::Form form(FGrid);
        form.setWindowFlag(Qt::Window);
        form.setObjectName(QStringLiteral("fConfiguracaoGrid"));
        form.setCaption(pCaption);
        form.resize(730, 450);
        form.setPosition(nx::widgets::poScreenCenter);
        if (FEditavel) {
            form.setWindowFlags((form.windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
        } else {
            form.setKeyPreview(true);
            form.OnKeyDown = [](QObject *s, int &k, Qt::KeyboardModifiers m) { TPF_Interface::KeyDown(s, k, m, true); };
        }
        auto *layout = new QVBoxLayout(&form);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        nx::db::DataSource fonte(&FTabela, nullptr);
        auto *grade = new nx::widgets::DBGrid(&form);
        grade->setObjectName(QStringLiteral("DBGrid"));
        nx::widgets::setTag(grade, 1);
        grade->setDataSource(&fonte);
        struct Coluna {
            const char *campo, *titulo;
            int largura;
        };
        static const Coluna colunas[] = {{"ORDEM", "Ordem", 4},
                                         {"CAMPO", "Campo de dados", 30},
                                         {"TITULO", "Titulo para Exibição", 30},
                                         {"LARGURA", "Largura do Campo (px)", 8},
                                         {"ALINHAMENTO", "Alinhamento do Título", 8},
                                         {"VISIVEL", "Visivel", 1}};
        for (const Coluna &c : colunas) {
            if (FEditavel && qstrcmp(c.campo, "ORDEM") == 0)
                continue;
            nx::widgets::Column &col = grade->AddColumn(QString::fromUtf8(c.titulo), 20 + c.largura * 7);
            col.FieldName = QLatin1String(c.campo);
            col.ReadOnly = qstrcmp(c.campo, "CAMPO") == 0 || qstrcmp(c.campo, "VISIVEL") == 0;
        }
        grade->RefreshColumns();
        grade->setOptions(nx::widgets::dgTitles | nx::widgets::dgIndicator | nx::widgets::dgColumnResize
                          | nx::widgets::dgColLines | nx::widgets::dgTabs | nx::widgets::dgCancelOnExit
                          | nx::widgets::dgEditing);
        QObject::connect(grade, &QAbstractItemView::clicked, grade, [this, grade](const QModelIndex &i) {
            if (FTabela.State() == nx::db::dsBrowse)
                FTabela.Edit();
            if (grade->Columns(i.column()).FieldName != QLatin1String("VISIVEL"))
                return;
            nx::db::Field *v = FTabela.FieldByName(QStringLiteral("VISIVEL"));
            v->setAsString(v->AsString() == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S"));
        });
        layout->addWidget(grade);
        auto *painel = new nx::widgets::Panel(&form);
        painel->setObjectName(QStringLiteral("Pnl_Botoes"));
        painel->setFixedHeight(30);
        layout->addWidget(painel);
        const int topo = 30 / 10;
        const int altura = 30 - 2 * topo;
        auto botao = [&](const QString &texto, int resultado, int largura, const char *nome) {
            auto *b = new nx::widgets::Button(texto, painel);
            b->setObjectName(QLatin1String(nome));
            b->setProperty("ModalResult", resultado);
            b->resize(largura, altura);
            b->OnClick = &T_DBGridConfig::btnFechaComModalResultClick;
            return b;
        };
        auto *cancelar = botao(QStringLiteral("Cancelar"), nx::widgets::mrCancel, 75, "Btn_Cancelar");
        auto *ok = botao(QStringLiteral("Ok"), nx::widgets::mrOk, 75, "Btn_Ok");
        auto *restaurar = botao(QStringLiteral("Restaurar Configurações"), 5, pLarguraRestaurar, "Btn_Restaurar");
        restaurar->move(topo, topo);
        auto posicionar = [=] {
            cancelar->move(painel->width() - topo - cancelar->width(), topo);
            ok->move(cancelar->x() - topo - ok->width(), topo);
        };
        painel->installEventFilter(new TFiltroRedimensionar(painel, posicionar));
        TPF_Interface::SetupInterface(&form);
        posicionar();
        return form.ShowModal();
    }

private:
    // Keeps the right-hand buttons at the panel's right edge.
    class TFiltroRedimensionar : public QObject {
    public:
        TFiltroRedimensionar(QObject *pDono, std::function<void()> pAcao) : QObject(pDono), FAcao(std::move(pAcao)) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Resize)
                FAcao();
            return false;
        }

    private:
        std::function<void()> FAcao;
    };

    nx::widgets::DBGrid *FGrid;
    bool FEditavel;
    bool FCarregando = false;
    TAbsMemDataSet FTabela;
};

} // namespace

const QStringList &T_DBGridConfig::NomesAlinhamento()
{
    static const QStringList nomes = {QStringLiteral("Esquerda"), QStringLiteral("Direita"), QStringLiteral("Centro")};
    return nomes;
}

int T_DBGridConfig::CodigoAlinhamento(Qt::Alignment pAlinhamento)
{
    if (pAlinhamento & Qt::AlignRight)
        return 1;
    if (pAlinhamento & Qt::AlignHCenter)
        return 2;
    return 0;
}

Qt::Alignment T_DBGridConfig::AlinhamentoDoCodigo(int pCodigo)
{
    switch (pCodigo) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QString T_DBGridConfig::GraphicsSchemaspath()
{
    QString pasta = nx::Paths::Join(nx::Paths::ProgramFolder(), QStringLiteral("GraphicsSchemas"));
    if (modoConfiguracao() == TPorUsuarioConfiguraGrid && DadosGerais)
        pasta = nx::Paths::Join(pasta, QString::number(DadosGerais->UsuarioAtual().ID));
    QDir().mkpath(pasta);
    return nx::Paths::Join(pasta, QStringLiteral("GraphicsSchemas.ini"));
}

QWidget *T_DBGridConfig::DonoDaGrade(nx::widgets::DBGrid *pGrid)
{
    for (QWidget *w = pGrid->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<nx::widgets::Form *>(w) || qobject_cast<nx::widgets::Frame *>(w) || w->isWindow())
            return w;
    return pGrid;
}

QString T_DBGridConfig::Secao(nx::widgets::DBGrid *pGrid)
{
    const QWidget *dono = DonoDaGrade(pGrid);
    QString secao = QLatin1String(dono->metaObject()->className());
    if (consultaGenerica(dono))
        secao += dono->toolTip() + TPF_Versao::GetCurrentVersionInformation().InternalName;
    return secao + pGrid->objectName();
}

QString T_DBGridConfig::SecaoEditavel(nx::widgets::DBGrid *pGrid)
{
    const QWidget *dono = DonoDaGrade(pGrid);
    QString secao = QLatin1String(dono->metaObject()->className()) + QLatin1Char('_');
    if (consultaGenerica(dono))
        secao += dono->toolTip() + TPF_Versao::GetCurrentVersionInformation().InternalName + QLatin1Char('_');
    return secao + pGrid->objectName() + QStringLiteral("_GridEditavel");
}

bool T_DBGridConfig::CarregaConfigGrid(nx::widgets::DBGrid *pGrid)
{
    const nx::IniFile ini(GraphicsSchemaspath());
    const QString secao = Secao(pGrid);
    if (!configurado(ini, secao))
        return false;
    pGrid->ClearColumns();
    for (int n = 0;; ++n) {
        nx::widgets::Column &c = pGrid->AddColumn(ini.ReadString(secao, chave("TITULO", n)),
                                                  ini.ReadInteger(secao, chave("LARGURA", n), 75));
        c.FieldName = ini.ReadString(secao, chave("CAMPO", n));
        c.Title.Alignment = AlinhamentoDoCodigo(ini.ReadInteger(secao, chave("ALINHAMENTO", n), 2));
        if (!temLinha(ini, secao, n + 1))
            break;
    }
    pGrid->RefreshColumns();
    return true;
}

bool T_DBGridConfig::CarregaConfigGridEditavel(nx::widgets::DBGrid *pGrid)
{
    try {
        const nx::IniFile ini(GraphicsSchemaspath());
        const QString secao = SecaoEditavel(pGrid);
        if (!configurado(ini, secao))
            return true;
        // A read-only column takes the stored row of its own field (the
        // dialog numbers its rows among the read-only columns only).
        QHash<QString, int> linhas;
        for (int n = 0; temLinha(ini, secao, n); ++n)
            linhas.insert(ini.ReadString(secao, chave("CAMPO", n)).toUpper(), n);
        for (int i = 0; i < pGrid->ColumnCount(); ++i) {
            nx::widgets::Column &c = pGrid->Columns(i);
            const auto linha = linhas.constFind(c.FieldName.toUpper());
            if (!c.ReadOnly || linha == linhas.constEnd())
                continue;
            const int n = *linha;
            c.Visible = ini.ReadString(secao, chave("VISIVEL", n), QStringLiteral("S")) == QLatin1String("S");
            c.Title.Caption = ini.ReadString(secao, chave("TITULO", n));
            c.Width = ini.ReadInteger(secao, chave("LARGURA", n), 75);
            c.Title.Alignment = AlinhamentoDoCodigo(ini.ReadInteger(secao, chave("ALINHAMENTO", n), 2));
        }
        pGrid->RefreshColumns();
        return true;
    } catch (const std::exception &) {
        throw TExceptionErroInterno(QStringLiteral("Erro ao Carregar Configurações da Grid"));
    }
}

void T_DBGridConfig::MenuItemConfiguraDBGridClick(nx::widgets::DBGrid *pGrid)
{
    if (!pGrid)
        return;
    nx::db::DataSet *ds = pGrid->DataSource() ? pGrid->DataSource()->DataSet() : nullptr;
    if (ds && !ds->Active())
        ds = nullptr;
    TDialogoColunas dialogo(pGrid, false);
    for (int i = 0; i < pGrid->ColumnCount(); ++i) {
        const nx::widgets::Column &c = pGrid->Columns(i);
        if (!campoOculto(c.FieldName))
            dialogo.Adicionar(c.FieldName, c.Title.Caption, c.Width, CodigoAlinhamento(c.Title.Alignment), c.Visible);
    }
    if (ds)
        for (int i = 0; i < ds->FieldCount(); ++i) {
            const nx::db::Field *f = ds->Fields(i);
            if (campoOculto(f->FieldName())
                || dialogo.Tabela().Lookup(QStringLiteral("CAMPO"), f->FieldName(), QStringLiteral("CAMPO")).isValid())
                continue;
            const nx::widgets::Column *coluna = nullptr;
            for (int c = 0; c < pGrid->ColumnCount() && !coluna; ++c)
                if (pGrid->Columns(c).FieldName == f->FieldName())
                    coluna = &pGrid->Columns(c);
            if (coluna)
                dialogo.Adicionar(f->FieldName(), coluna->Title.Caption, coluna->Width,
                                  CodigoAlinhamento(coluna->Title.Alignment), coluna->Visible);
            else
                dialogo.Adicionar(f->FieldName(), f->DisplayLabel(), 75, 2, false);
        }
    const QString secao = Secao(pGrid);
    {
        const nx::IniFile ini(GraphicsSchemaspath());
        dialogo.Sobrepor(ini, secao);
    }
    dialogo.Renumerar();
    const int resultado = dialogo.Executar(QStringLiteral("Configurações de Tabela "), 200);
    if (resultado != nx::widgets::mrOk && resultado != 5)
        return;
    nx::IniFile ini(GraphicsSchemaspath());
    if (resultado == nx::widgets::mrOk) {
        dialogo.Gravar(ini, secao);
        TPF_Mensagem::Aviso(kSalvo);
    } else {
        ini.EraseSection(secao);
        TPF_Mensagem::Aviso(kRestaurado);
    }
}

void T_DBGridConfig::MenuItemConfiguraDBGridEditavelClick(QObject *Sender)
{
    auto *acao = qobject_cast<QAction *>(Sender);
    if (!acao)
        return;
    auto *grid = qobject_cast<nx::widgets::DBGrid *>(acao->parent());
    if (!grid) {
        TPF_Mensagem::Aviso(QStringLiteral("Owner do MenuItem não é um DBGrid."));
        return;
    }
    try {
        TDialogoColunas dialogo(grid, true);
        for (int i = 0; i < grid->ColumnCount(); ++i) {
            const nx::widgets::Column &c = grid->Columns(i);
            if (c.ReadOnly)
                dialogo.Adicionar(c.FieldName, c.Title.Caption, c.Width, CodigoAlinhamento(c.Title.Alignment),
                                  c.Visible);
        }
        const QString secao = SecaoEditavel(grid);
        {
            const nx::IniFile ini(GraphicsSchemaspath());
            dialogo.Sobrepor(ini, secao);
        }
        dialogo.Tabela().First();
        const int resultado = dialogo.Executar(QStringLiteral("Configurações de Colunas da Grid"), 150);
        if (resultado != nx::widgets::mrOk && resultado != 5)
            return;
        nx::IniFile ini(GraphicsSchemaspath());
        if (resultado == nx::widgets::mrOk) {
            dialogo.Gravar(ini, secao);
            TPF_Mensagem::Aviso(kSalvo);
        } else {
            ini.EraseSection(secao);
            TPF_Mensagem::Aviso(kRestaurado);
        }
    } catch (const std::exception &e) {
        TPF_Mensagem::Debug(nullptr, QStringLiteral("Debug: %1").arg(QString::fromUtf8(e.what())));
    }
}

void T_DBGridConfig::btnFechaComModalResultClick(QObject *Sender)
{
    auto *botao = qobject_cast<QWidget *>(Sender);
    auto *form = botao ? qobject_cast<nx::widgets::Form *>(botao->window()) : nullptr;
    if (!form)
        return;
    auto *tabela = form->findChild<TAbsMemDataSet *>();
    if (tabela) {
        bool algumVisivel = false;
        try {
            tabela->CheckBrowseMode();
            algumVisivel = tabela->Locate(QStringLiteral("VISIVEL"), QStringLiteral("S"));
        } catch (const std::exception &e) {
            throw TExceptionValidacao(QStringLiteral("Locate Error: ") + QString::fromUtf8(e.what()));
        }
        if (!algumVisivel) {
            form->setModalResult(nx::widgets::mrNone);
            throw TExceptionValidacao(QStringLiteral("É necessário que pelo menos uma coluna fique visível!"));
        }
    }
    form->setModalResult(botao->property("ModalResult").toInt());
}

void T_DBGridConfig::LocalizarDBGridClick(nx::widgets::DBGrid *pGrid)
{
    if (!pGrid || !pGrid->isEnabled())
        return;
    nx::db::DataSet *ds = pGrid->DataSource() ? pGrid->DataSource()->DataSet() : nullptr;
    if (!ds || !ds->Active() || ds->IsEmpty()) {
        TPF_Mensagem::Toast(QStringLiteral("A grid não possui registros!"));
        return;
    }
    if (TPF_Interface::GridLocalizar)
        TPF_Interface::GridLocalizar(pGrid);
}

void T_DBGridConfig::MenuItemExportaDBGridClick(nx::widgets::DBGrid *pGrid)
{
    TOtr_ExportarDadosClass::ExportarDados(pGrid);
}

QString T_DBGridConfig::TextoCopia(nx::widgets::DBGrid *pGrid)
{
    nx::db::DataSet *ds = pGrid && pGrid->DataSource() ? pGrid->DataSource()->DataSet() : nullptr;
    if (!ds || !ds->Active() || ds->IsEmpty())
        return {};
    QStringList titulos;
    QStringList valores;
    for (const TRecordColumn &c : ColunasDaGrade(pGrid)) {
        titulos << c.ColumnName;
        valores << (c.Field ? c.Field->Text() : QString());
    }
    return titulos.join(QLatin1Char('\t')) + QStringLiteral("\r\n") + valores.join(QLatin1Char('\t'));
}

void T_DBGridConfig::GridCopy(nx::widgets::DBGrid *pGrid)
{
    const QString texto = TextoCopia(pGrid);
    if (!texto.isEmpty())
        QApplication::clipboard()->setText(texto);
}
