#include "ui/grids/ExportarDados.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/DBGrid.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "ui/grids/DBGridExportNolvex.h"
#include "util/PF_Sistema.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

struct TFormato {
    const char *Titulo;
    const char *Filtro;
    const char *Extensao;
};

const TFormato kFormatos[] = {{"CSV (Planilha)", "csv (*.csv)", "csv"},
                              {"HTML (Web)", "html (*.html)", "html"},
                              {"XLSX (Planilha do Excel)", "xlsx (*.xlsx)", "xlsx"}};

std::unique_ptr<TJvCustomDBGridExport> exportador(TTipoArquivo pTipo)
{
    switch (pTipo) {
    case TTpArq_CSV: {
        auto csv = std::make_unique<TJvDBGridCSVExport>();
        csv->Separator = QStringLiteral(";");
        return csv;
    }
    case TTpArq_HTML: return std::make_unique<TJvDBGridHTMLExportNolvex>();
    case TTpArq_XLSX: return std::make_unique<TJvDBGridXLSXExport>();
    }
    return {};
}

} // namespace

std::function<void(const QString &)> &TOtr_ExportarDados::EnviarEmail()
{
    static std::function<void(const QString &)> f;
    return f;
}

std::function<void(const QString &, const QStringList &, const QString &)> &TOtr_ExportarDados::EnviarWhatsApp()
{
    static std::function<void(const QString &, const QStringList &, const QString &)> f;
    return f;
}

std::function<QString(const QString &, const QString &, const QString &)> &TOtr_ExportarDados::PerguntarArquivo()
{
    static std::function<QString(const QString &, const QString &, const QString &)> f =
        [](const QString &pTitulo, const QString &pFiltro, const QString &pExtensao) {
            QFileDialog dialogo(QApplication::activeWindow(), pTitulo, QString(), pFiltro);
            dialogo.setAcceptMode(QFileDialog::AcceptSave);
            dialogo.setDefaultSuffix(pExtensao);
            return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
        };
    return f;
}

QString TOtr_ExportarDados::ArquivoTemporario(TTipoArquivo pTipoArquivo)
{
    return TPF_Sistema::GetTempDir() + QStringLiteral("Dados") + TPF_Sistema::GetUID(true) + QLatin1Char('.')
        + QString::fromLatin1(kFormatos[pTipoArquivo].Extensao).toUpper();
}

bool TOtr_ExportarDados::Email(TTipoArquivo pTipoArquivo)
{
    const QString arquivo = ArquivoTemporario(pTipoArquivo);
    if (!EnviarEmail() || !Salvar(pTipoArquivo, arquivo))
        return false;
    EnviarEmail()(arquivo);
    return true;
}

bool TOtr_ExportarDados::WhatsApp(TTipoArquivo pTipoArquivo)
{
    const QString arquivo = ArquivoTemporario(pTipoArquivo);
    if (!EnviarWhatsApp() || !Salvar(pTipoArquivo, arquivo))
        return false;
    EnviarWhatsApp()(QString(), {arquivo}, QString());
    return true;
}

bool TOtr_ExportarDadosDBGrid::Exportar(nx::widgets::DBGrid *pGrid, TTipoArquivo pTipoArquivo, const QString &pArquivo,
                                        QString *pErro)
{
    std::unique_ptr<TJvCustomDBGridExport> e = exportador(pTipoArquivo);
    e->UseFieldGetText = true;
    e->setGrid(pGrid);
    e->FileName = pArquivo;
    const bool ok = e->ExportGrid();
    if (pErro)
        *pErro = e->LastExceptionMessage();
    return ok;
}

bool TOtr_ExportarDadosDBGrid::Salvar(TTipoArquivo pTipoArquivo, const QString &pFilename)
{
    auto *grid = qobject_cast<nx::widgets::DBGrid *>(FGrid.data());
    if (!grid)
        return false;
    QString arquivo = pFilename.trimmed();
    if (arquivo.isEmpty()) {
        const TFormato &f = kFormatos[pTipoArquivo];
        arquivo = PerguntarArquivo()(QStringLiteral("Salvar como"), QLatin1String(f.Filtro), QLatin1String(f.Extensao));
        if (arquivo.isEmpty())
            return false;
    }
    QString erro;
    if (Exportar(grid, pTipoArquivo, arquivo, &erro))
        return true;
    TPF_Mensagem::Aviso(QStringLiteral("Não foi possível exportar os dados.\r") + erro);
    return false;
}

TfOtr_ExportarDados::TfOtr_ExportarDados(QWidget *pOwner, TTipoGrid pTipoGrid)
    : nx::widgets::Form(pOwner), FTipoGrid(pTipoGrid), FExportarDados(std::make_unique<TOtr_ExportarDadosDBGrid>())
{
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("fOtr_ExportarDados"));
    setCaption(QStringLiteral("Exportar Dados"));
    setPosition(nx::widgets::poMainFormCenter);
    auto *layout = new QVBoxLayout(this);
    Pn_Tipo = new nx::widgets::Panel(this);
    Pn_Tipo->setObjectName(QStringLiteral("Pn_Tipo"));
    auto *tipo = new QHBoxLayout(Pn_Tipo);
    tipo->addWidget(new QLabel(QStringLiteral("Tipo de Arquivo"), Pn_Tipo));
    CmbBox_Tipo = new QComboBox(Pn_Tipo);
    CmbBox_Tipo->setObjectName(QStringLiteral("CmbBox_Tipo"));
    for (const TFormato &f : kFormatos)
        CmbBox_Tipo->addItem(QString::fromUtf8(f.Titulo));
    CmbBox_Tipo->setCurrentIndex(0);
    tipo->addWidget(CmbBox_Tipo, 1);
    auto *salvar = new nx::widgets::Button(QStringLiteral("Salvar Arquivo"), Pn_Tipo);
    salvar->setObjectName(QStringLiteral("Btn_Salvar"));
    salvar->OnClick = [this](QObject *) {
        if (FExportarDados->Salvar(TipoArquivo(), QString()))
            setModalResult(nx::widgets::mrOk);
    };
    Btn_Salvar = salvar;
    tipo->addWidget(salvar);
    layout->addWidget(Pn_Tipo);
    Pn_Botoes = new nx::widgets::Panel(this);
    Pn_Botoes->setObjectName(QStringLiteral("Pn_Botoes"));
    auto *botoes = new QHBoxLayout(Pn_Botoes);
    botoes->addWidget(new QLabel(QStringLiteral("Compartilhar por"), Pn_Botoes));
    auto *email = new nx::widgets::Button(QStringLiteral("Email"), Pn_Botoes);
    email->setObjectName(QStringLiteral("Btn_EnviarEmail"));
    email->OnClick = [this](QObject *) {
        FExportarDados->Email(TipoArquivo());
        setModalResult(nx::widgets::mrOk);
    };
    Btn_EnviarEmail = email;
    auto *whats = new nx::widgets::Button(QStringLiteral("WhatsApp"), Pn_Botoes);
    whats->setObjectName(QStringLiteral("Btn_EnviarWhatsapp"));
    whats->OnClick = [this](QObject *) {
        FExportarDados->WhatsApp(TipoArquivo());
        setModalResult(nx::widgets::mrOk);
    };
    Btn_EnviarWhatsapp = whats;
    email->setVisible(bool(TOtr_ExportarDados::EnviarEmail()));
    whats->setVisible(bool(TOtr_ExportarDados::EnviarWhatsApp()));
    botoes->addWidget(email);
    botoes->addWidget(whats);
    botoes->addStretch();
    Pn_Botoes->setVisible(email->isVisibleTo(this) || whats->isVisibleTo(this));
    layout->addWidget(Pn_Botoes);
    setKeyPreview(true);
    OnKeyDown = [](QObject *s, int &k, Qt::KeyboardModifiers m) { TPF_Interface::KeyDown(s, k, m, true); };
    TPF_Interface::SetupInterface(this);
}

TTipoArquivo TfOtr_ExportarDados::TipoArquivo() const
{
    return TTipoArquivo(qMax(0, CmbBox_Tipo->currentIndex()));
}

void TfOtr_ExportarDados::showEvent(QShowEvent *event)
{
    nx::widgets::Form::showEvent(event);
    CmbBox_Tipo->setFocus();
}

void TOtr_ExportarDadosClass::ExportarDados(nx::widgets::DBGrid *pGrid)
{
    nx::db::DataSet *ds = pGrid && pGrid->DataSource() ? pGrid->DataSource()->DataSet() : nullptr;
    if (!ds || !ds->Active() || ds->IsEmpty()) {
        TPF_Mensagem::Aviso(QStringLiteral("Não há dados para exportar."));
        return;
    }
    TfOtr_ExportarDados dialogo(nullptr, TTpGrd_DBGrid);
    dialogo.ExportarDados()->setGrid(pGrid);
    dialogo.ShowModal();
}
