#include "ui/dialogs/Otr_ShowManager.h"

#include "common/ConfiguracaoTipos.h"
#include "common/Exceptions.h"
#include "data/BaseDadosPadrao.h"
#include "platform/rtl/RtlErrors.h"
#include "ui/PF_Mensagem.h"
#include "ui/dialogs/ConsultaTipoEnumerados.h"

#include <QApplication>
#include <QHash>
#include <QMainWindow>

namespace {

QHash<int, TOtr_ShowManager::TTelaDocumento> &Telas()
{
    static QHash<int, TOtr_ShowManager::TTelaDocumento> telas;
    return telas;
}

std::function<QObject *()> &FonteMainForm()
{
    static std::function<QObject *()> fonte;
    return fonte;
}

QObject *MainForm()
{
    if (FonteMainForm())
        return FonteMainForm()();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(w))
            return w;
    return nullptr;
}

const char *NomeTela(TOtr_ShowManager::TTela pTela)
{
    switch (pTela) {
    case TOtr_ShowManager::Tela_VendaPedido:
        return "TfMov_VendaPedido";
    case TOtr_ShowManager::Tela_CompraPedido:
        return "TfMov_CompraPedido";
    case TOtr_ShowManager::Tela_NotaFiscal:
        return "TfMov_NotaFiscal";
    case TOtr_ShowManager::Tela_ContaPagar:
        return "TfMov_ContaPagar";
    }
    return "";
}

// Asks the main window to show the screen, then has every open instance of
// it load the document.
void Abrir(TOtr_ShowManager::TTela pTela, int pID)
{
    auto *main = dynamic_cast<IMainForm *>(MainForm());
    if (!main)
        throw nx::rtl::EIntfCastError(QStringLiteral("Interface not supported"));
    const auto it = Telas().constFind(pTela);
    if (it == Telas().constEnd() || !it->FormClass || !it->FormVariavel)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Tela não disponível: ") +
                                             QLatin1String(NomeTela(pTela)));
    const TOtr_ShowManager::TTelaDocumento tela = *it;
    main->ShowForm(*tela.FormVariavel, tela.FormClass);
    for (QWidget *w : QApplication::allWidgets())
        if (w->metaObject()->inherits(tela.FormClass) && tela.Carregar)
            tela.Carregar(w, pID);
}

} // namespace

void TOtr_ShowManager::RegistrarTela(TTela pTela, const TTelaDocumento &pDocumento)
{
    Telas().insert(pTela, pDocumento);
}

void TOtr_ShowManager::RemoverTela(TTela pTela)
{
    Telas().remove(pTela);
}

void TOtr_ShowManager::SetFonteMainForm(std::function<QObject *()> pFonte)
{
    FonteMainForm() = std::move(pFonte);
}

void TOtr_ShowManager::ShowPedido(int pPedidoID)
{
    const QVariant tipo = TBaseDadosPadrao::BD()->GetLookup(
        pPedidoID, QStringLiteral("PD.ID"),
        QStringLiteral("PEDIDO PD INNER JOIN TIPO_PEDIDO TP ON TP.ID = PD.FK_TIPO_PEDIDO"), QStringLiteral("TP.TIPO"));
    if (tipo.isNull())
        return;
    switch (tipo.toInt()) {
    case TpPedTp_Venda:
    case TpPedTp_OrcamentoVenda:
        Abrir(Tela_VendaPedido, pPedidoID);
        break;
    case TpPedTp_Compra:
        Abrir(Tela_CompraPedido, pPedidoID);
        break;
    default:
        TPF_Mensagem::Aviso(QStringLiteral("Tipo de Pedido não mapeado!"));
        break;
    }
}

void TOtr_ShowManager::ShowNotaFiscal(int pNotaID)
{
    Abrir(Tela_NotaFiscal, pNotaID);
}

void TOtr_ShowManager::ShowConta(int pContaID)
{
    const QVariant origem = TBaseDadosPadrao::BD()->GetLookup(pContaID, QStringLiteral("ID"), QStringLiteral("CONTA"),
                                                              QStringLiteral("ORIGEM"));
    if (origem.isNull())
        return;
    switch (origem.toInt()) {
    case CtaOr_CtaReceber:
        break;
    case CtaOr_CtaPagar:
        Abrir(Tela_ContaPagar, pContaID);
        break;
    default:
        TPF_Mensagem::Aviso(QStringLiteral("Origem da conta não mapeado!"));
        break;
    }
}

void TOtr_ShowManager::ShowMinhaAgenda(int, int, bool, int, int, int) {}
