#include "shell/forms/LigacoesFormularios.h"

#include "common/DadosGerais.h"
#include "data/AbsDataBase.h"
#include "data/BaseDadosPadrao.h"
#include "platform/widgets/Containers.h"
#include "services/browser/f_Navegador.h"
#include "services/google/PesquisaTelefoneGoogle.h"
#include "services/mail/forms/fOtr_EMailSend.h"
#include "services/whatsapp/forms/fOtr_WhatsappSend.h"
#include "shell/ModulosSistema.h"
#include "shell/PF_ControleUsuario.h"
#include "shell/forms/f_Main.h"
#include "shell/forms/frm_BarraModular.h"
#include "ui/LinkDynamicLabel.h"
#include "ui/agenda/CustomEventEditor.h"
#include "ui/agenda/fOtr_MinhaAgenda.h"
#include "services/consulta/PesquisaServicos.h"
#include "shell/forms/RegistroFormularios.h"
#include "ui/forms/NavegadorUI.h"
#include "ui/forms/SearchMenuCentral.h"
#include "ui/grids/MenuDinamico.h"
#include "ui/layouts/ManipulaLayout.h"
#include "ui/links/OptionsFormLink.h"

#include <QApplication>
#include <QLineEdit>

namespace {

TfMain *janelaPrincipal()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<TfMain *>(w))
            return m;
    return nullptr;
}

void adicionarNaLista(QWidget *pForm)
{
    if (TfMain *principal = janelaPrincipal()) {
        principal->SetActiveClose(pForm);
        principal->AddFormLista(pForm);
    }
}

// The searchable screens are the menu items the bar counts.
void abrirPesquisa(QLineEdit *pPesquisa)
{
    TfMain *principal = janelaPrincipal();
    if (!principal)
        return;
    TOtr_GlobalSearchMenu *servico = TOtr_GlobalSearchMenu::Instancia();
    if (!servico)
        servico = new TOtr_GlobalSearchMenu(principal);
    servico->Limpar();
    QPointer<Tfrm_BarraModular> barra(principal->frm_BarraModular);
    for (TEnventos *e : barra->Eventos())
        if (e->FMenu)
            servico->AddListaSetEvento(e->FMenu, [barra, item = e->FMenu](QObject *) {
                if (barra && item)
                    barra->MenuItemClick(item);
            });
    servico->Ordenar();
    servico->Abrir(pPesquisa ? pPesquisa->text() : QString());
}

int modoMenuDinamico()
{
    if (!DadosGerais)
        return 0;
    const QVariant modo = TBaseDadosPadrao::BD()->GetLookup(DadosGerais->UsuarioAtual().ID,
                                                            QStringLiteral("FK_USUARIO"), QStringLiteral("SYS_CORES"),
                                                            QStringLiteral("MENU_DINAMICO"));
    return modo.isNull() ? 0 : modo.toInt();
}

// The lookups of the agenda editor's link edits.
QVariant consultarAgenda(const QString &pTipo)
{
    TPesquisaDef d;
    d.CampoResultado = QStringLiteral("ID");
    if (pTipo == QLatin1String("CATEGORIA")) {
        d.Caption = QStringLiteral("Consulta de Categorias da Agenda");
        d.Select = QStringLiteral("SELECT ID, DESCRICAO FROM AGENDA_CATEGORIA");
        d.Ordem = QStringLiteral("DESCRICAO");
        d.Colunas = {{QStringLiteral("Código"), QStringLiteral("ID"), 60},
                     {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 260}};
        d.Filtros = {{QStringLiteral("Descrição"), QStringLiteral("DESCRICAO")}};
    } else {
        const bool funcionario = pTipo == QLatin1String("FUNCIONARIO");
        d.Caption = funcionario ? QStringLiteral("Consulta de Funcionários") : QStringLiteral("Consulta de Clientes");
        d.Select = QStringLiteral("SELECT ID, RAZAO_SOCIAL, FANTASIA FROM CADASTRO");
        if (funcionario)
            d.Condicao = TLookupCondicao(QStringLiteral("CHK_FUNCIONARIO = 'S'"));
        d.Ordem = QStringLiteral("RAZAO_SOCIAL");
        d.Colunas = {{QStringLiteral("Código"), QStringLiteral("ID"), 60},
                     {QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 260},
                     {QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), 200}};
        d.Filtros = {{QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL")},
                     {QStringLiteral("Fantasia"), QStringLiteral("FANTASIA")}};
    }
    return TPesquisaServicos::Executar(d);
}

} // namespace

void LigarFormularios()
{
    TRegistroFormularios::Registrar(&TfOtr_MinhaAgenda::staticMetaObject);
    TfCustomEventEditor::Consultar() = &consultarAgenda;
    T_ManipulaLayout::Permissao() = [](const QString &pModulo) {
        return TPF_ControleUsuario::Permissao(pModulo, ModulosSistema());
    };
    T_ManipulaLayout::ModuloExiste() = [](const QString &pModulo) {
        return TPF_ControleUsuario::ModuloExiste(pModulo, ModulosSistema());
    };
    TNavegadorUI::Abridor() = [](const QString &pCaption, const QString &pUrl, const QString &pDestacar) {
        T_Navegador::SetBrowserForm(pCaption, pUrl, pDestacar);
    };
    TNavegadorUI::AbridorModal() = &T_Navegador::SetBrowserFormShowModal;
    T_Navegador::AoCriarJanela() = &adicionarNaLista;
    TOptionsFormLink::AdicionarNaLista() = &adicionarNaLista;
    TOptionsFormLink::EnviarEmail() = [](const QString &pArquivo) { TOtr_EMailSendClass::SendEmail(pArquivo); };
    TOptionsFormLink::EnviarWhatsApp() = [](const QString &pTexto, const QStringList &pArquivos) {
        TOtr_WhatsAppSendClass::SendWhatsappArquivos(pTexto, pArquivos, QString());
    };
    T_LinkPhoneLabel::PesquisarContato() = [] {
        return TPesquisaTelefoneGoogle::PesquisarContato(DadosGerais ? DadosGerais->UsuarioAtual().ID : 0);
    };
    TfMain::Servicos().AbrirPesquisaGlobal = &abrirPesquisa;
    T_MenuDinamicoGenerico::ModoUsuario() = &modoMenuDinamico;
    T_MenuDinamicoGenerico::PesquisaAberta() = [] {
        return TOtr_GlobalSearchMenu::Instancia() && TOtr_GlobalSearchMenu::Instancia()->PopupVisivel();
    };
    TfMain::Servicos().MenuDinamico = [](TfMain *pMain) {
        T_ConstruirMenuDinamico::ConstruirMenuDinamico(pMain, pMain->pnTituloPrincipal, pMain->MainMenu,
                                                       pMain->frm_BarraModular);
    };
}

bool FormulariosLigados()
{
    return T_ManipulaLayout::Permissao() && T_ManipulaLayout::ModuloExiste() && TNavegadorUI::Abridor()
        && TOptionsFormLink::AdicionarNaLista() && TOptionsFormLink::EnviarEmail() && TOptionsFormLink::EnviarWhatsApp()
        && T_LinkPhoneLabel::PesquisarContato() && T_MenuDinamicoGenerico::ModoUsuario()
        && TfCustomEventEditor::Consultar() && TRegistroFormularios::Classe(QStringLiteral("TfOtr_MinhaAgenda"));
}
