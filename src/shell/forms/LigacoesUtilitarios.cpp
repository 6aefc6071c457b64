#include "shell/forms/LigacoesUtilitarios.h"

#include "common/Exceptions.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "platform/report/PreviewWidget.h"
#include "services/PF_ImagemLogo.h"
#include "services/browser/UnifiedBrowser.h"
#include "services/browser/f_Navegador.h"
#include "services/printing/ImpressoraTexto.h"
#include "services/printing/Printer.h"
#include "services/printing/ZiZaPosPrinterModelPrinter.h"
#include "shell/ModulosSistema.h"
#include "shell/PF_ControleUsuario.h"
#include "shell/forms/Frm_ZiZaPosPrinterPreview.h"
#include "shell/forms/RegistroFormularios.h"
#include "shell/forms/f_Main.h"
#include "util/PF_Geral.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kHomologacao = 1; // ParImpAmb_Homologacao

bool homologacaoEmpresaPadrao()
{
    TSysCfg *cfg = GSysCfg();
    if (!cfg || !cfg->Carregado)
        return false;
    TSysCfgEmpresa *empresa = cfg->Empresa(cfg->Geral()->CfgDefault()->EmpresaId);
    return empresa->Fiscal()->NFe()->Ambiente == kHomologacao && empresa->Fiscal()->NFCe()->Ambiente == kHomologacao;
}

bool previewRecibo(const QString &pTexto, bool pEscolher, QString &pImpressora)
{
    TFrm_ZiZaPosPrinterPreview dialogo(QApplication::activeWindow());
    dialogo.mm_Preview->setPlainText(pTexto);
    dialogo.FSelecionarImpressora = pEscolher;
    dialogo.FImpressora = pImpressora;
    if (const QWidget *w = QApplication::activeWindow())
        dialogo.resize(w->screen()->availableGeometry().size());
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    pImpressora = dialogo.FImpressora;
    return true;
}

bool dialogoImpressora(QString &pImpressora)
{
    QPrinter impressora;
    if (!pImpressora.isEmpty())
        impressora.setPrinterName(pImpressora);
    QPrintDialog dialogo(&impressora, QApplication::activeWindow());
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    pImpressora = impressora.printerName();
    return true;
}

bool previewPagina(const nx::report::Document &pDocumento, QString &pImpressora)
{
    QDialog dialogo(QApplication::activeWindow());
    dialogo.setObjectName(QStringLiteral("f_PreviewImpressaoTexto"));
    dialogo.setWindowTitle(pDocumento.title().isEmpty() ? QStringLiteral("Visualização") : pDocumento.title());
    auto *l = new QVBoxLayout(&dialogo);
    auto *preview = new nx::report::PreviewWidget(&dialogo);
    preview->setDocument(pDocumento);
    l->addWidget(preview, 1);
    auto *botoes = new QDialogButtonBox(&dialogo);
    QPushButton *imprimir = botoes->addButton(QStringLiteral("Imprimir"), QDialogButtonBox::AcceptRole);
    imprimir->setObjectName(QStringLiteral("Btn_Imprimir"));
    botoes->addButton(QStringLiteral("Fechar"), QDialogButtonBox::RejectRole);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    l->addWidget(botoes);
    dialogo.resize(900, 700);
    return dialogo.exec() == QDialog::Accepted && dialogoImpressora(pImpressora);
}

} // namespace

TfMain *janelaPrincipal()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<TfMain *>(w))
            return m;
    return nullptr;
}

void InicializarNavegador()
{
    T_BrowserFactory::Create();
}

void AbrirNavegador(const QString &pTitulo, const QString &pEndereco)
{
    TfMain *principal = janelaPrincipal();
    if (!principal)
        return;
    const QMetaObject *classe = &Tf_Navegador::staticMetaObject;
    principal->ShowForm(TRegistroFormularios::Variavel(classe), classe);
    if (auto *navegador = qobject_cast<Tf_Navegador *>(TRegistroFormularios::Variavel(classe).data()))
        navegador->Navegar(pTitulo, pEndereco);
}

void TesteImpressoraNaoFiscal()
{
    if (!TPF_ControleUsuario::Permissao(QStringLiteral("TfCfg_ImpressoraPadrao"), ModulosSistema()))
        throw TExceptionValidacao(QStringLiteral("Acesso não permitido!"));
    T_PrinterFactory::getPrinter(TPrMd_ZiZaPosPrinter, false)->Testar();
}

void LigarUtilitarios()
{
    TRegistroFormularios::Registrar(&Tf_Navegador::staticMetaObject);
    TfMain::Servicos().AbrirNavegador = &AbrirNavegador;
    TPF_Geral::AmbienteHomologacao() = &homologacaoEmpresaPadrao;
    T_ZiZaPosPrinterModelPrinter::Preview() = &previewRecibo;
    T_ZiZaPosPrinterModelPrinter::LogoEmpresa() = [](int pEmpresa) {
        QImage logo;
        TPF_ImagemLogo::GetLogoEmpresa(pEmpresa, logo);
        return logo;
    };
    TImpressoraTexto::Preview() = &previewPagina;
    TImpressoraTexto::DialogoImpressora() = &dialogoImpressora;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { T_BrowserFactory::DeleteCache(); });
}
