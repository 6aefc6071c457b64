#pragma once
// The base of every registration screen (customers, products, parties,
// code tables ...). A screen derives from it, creates its business object
// and declares its search, pages and fields as tables (CamposFormulario.h,
// Frm_Pesquisa.h); the base does the rest:
//
// - The business object (a TBaseSistema, owned by the screen or by anything
//   else) is handed over with DefinirCadastro. Its detail objects are its
//   children: they load with it (CarregarRegistro) and are written with it
//   (Gravar), in one transaction.
// - The button bar is the table BotoesCadastro: "Novo [F2]", "Editar [F3]",
//   "Excluir", "Gravar [F10]", "Cancelar [F9]". The keys go through the form
//   framework's registration key handler (TPF_Interface::KeyDown), which also
//   puts New, Edit and Delete behind the user's permissions of the screen's
//   module (the module key is the class name; TPermissaoPadrao). A screen
//   hides or renames buttons through Botao().
// - Two modes follow the object's dataset: browse (searching and viewing)
//   and edit (inserting or editing). Entering edit enables the data controls
//   (not the read-only ones), the detail lists' buttons, "Gravar" and
//   "Cancelar", and leaves the search page; leaving it does the opposite and
//   goes back to the search page.
// - The search page "Consulta" (TFrm_Pesquisa: simplified and advanced
//   boxes, the grid of results) exists when the screen calls
//   DefinirPesquisa. Leaving it for another page while browsing loads the
//   record of the current result row; so does "Editar".
// - Pages and fields declared as tables are built and bound by MontarPaginas
//   (and MontarCampos for fields of child objects, such as an address).
// - A detail list (AdicionarDetalhe: a grid over a child object with its own
//   "Novo", "Editar", "Excluir") is edited only while the parent edits.
// - Closing is refused while the object is being inserted or edited. Esc
//   cancels an edit (by the "Cancelar" button, so after its confirmation),
//   else goes back to the search page, else closes.
// - IRegisterForm: getRegistro(id) loads and shows one record (lookup links
//   and other screens open records this way).
//
//     class TfCad_Funcao : public TfCad_Base {
//         Q_OBJECT
//     public:
//         Q_INVOKABLE explicit TfCad_Funcao(QWidget *pPai = nullptr) : TfCad_Base(pPai)
//         {
//             setCaption(QStringLiteral("Cadastro de Função"));
//             DefinirCadastro(make<TCad_Funcao>(this));
//             DefinirPesquisa(make<TCns_Funcao>(this), Filtros, Colunas);
//             MontarPaginas(Paginas, Campos);
//         }
//     protected:
//         void CriteriosPesquisa(TModoPesquisa pModo) override; // fills the search's criteria
//     };
//
// The actions (Novo, Editar, Excluir, Gravar, Cancelar) are virtual: a screen
// adds its rules and calls the base to keep the standard behaviour.

#include "common/TipoComum.h"
#include "data/BaseSistema.h"
#include "platform/widgets/Form.h"
#include "ui/forms/CamposFormulario.h"
#include "ui/forms/Frm_Pesquisa.h"

#include <QPointer>
#include <QVariant>

#include <iterator>
#include <memory>
#include <span>
#include <vector>

class TBasePesquisaPaginada;

namespace nx::db {
class DataSource;
}
namespace nx::widgets {
class Button;
class DBGrid;
class PageControl;
class Panel;
} // namespace nx::widgets

enum TAcaoCadastro : int { AcCad_Novo, AcCad_Editar, AcCad_Excluir, AcCad_Gravar, AcCad_Cancelar };

struct TBotaoCadastro {
    TAcaoCadastro Acao;
    const char *Nome;
    const char *Caption;
    bool EmEdicao; // enabled while editing (else while browsing)
};

// The button bar and its keys, in bar order.
inline constexpr TBotaoCadastro BotoesCadastro[] = {
    {AcCad_Novo, "Btn_Novo", "Novo [F2]", false},
    {AcCad_Editar, "Btn_Editar", "Editar [F3]", false},
    {AcCad_Excluir, "Btn_Excluir", "Excluir", false},
    {AcCad_Gravar, "Btn_Gravar", "Gravar [F10]", true},
    {AcCad_Cancelar, "Btn_Cancelar", "Cancelar [F9]", true},
};

class TfCad_Base : public nx::widgets::Form, public IRegisterForm {
    Q_OBJECT
    Q_CLASSINFO("IRegisterForm", "getRegistro")
public:
    explicit TfCad_Base(QWidget *pPai = nullptr);
    ~TfCad_Base() override;

    TBaseSistema *Cadastro() const { return FCadastro; }
    // The search page's panel; null when the screen has none.
    TFrm_Pesquisa *Pesquisa() const { return FPesquisa; }
    nx::widgets::Button *Botao(TAcaoCadastro pAcao) const { return FBotoes[pAcao]; }
    // A declared page, in table order (the search page is not counted).
    QWidget *Pagina(int pIndice) const { return FPaginas.value(pIndice); }
    // The control built for a field (of the object or of MontarCampos).
    QWidget *Controle(const QString &pCampo) const;
    // A detail list's grid and buttons, by the name given to AdicionarDetalhe.
    nx::widgets::DBGrid *GradeDetalhe(const QString &pNome) const;
    nx::widgets::Button *BotaoDetalhe(const QString &pNome, TAcaoCadastro pAcao) const;

    // The object is being inserted or edited.
    bool EmEdicao() const;
    bool NaPesquisa() const;

    // The actions of the buttons and keys.
    virtual void Novo();
    virtual void Editar();
    virtual void Excluir();
    virtual void Gravar();
    virtual void Cancelar();

    // Loads record pValue and shows its first page; refused while a record
    // is being inserted or edited.
    void getRegistro(int pValue, const QVariant &pTipo) override;

    nx::widgets::PageControl *PgCtrl_Cadastro = nullptr;
    nx::widgets::Panel *Pnl_Botoes = nullptr;

protected:
    void DefinirCadastro(TBaseSistema *pCadastro);
    void DefinirPesquisa(TBasePesquisaPaginada *pConsulta, std::span<const TFiltroPesquisa> pFiltros,
                         std::span<const TColunaGrade> pColunas, const QString &pCampoChave = QStringLiteral("ID"));
    // The pages (after the search page) and the object's fields on them.
    void MontarPaginas(std::span<const TPaginaFormulario> pPaginas, std::span<const TCampoFormulario> pCampos);
    // Fields of another source (a child object's) on the declared pages.
    void MontarCampos(std::span<const TCampoFormulario> pCampos, nx::db::DataSource *pFonte);
    // A grid over a child object on page pPagina, with its own buttons.
    nx::widgets::DBGrid *AdicionarDetalhe(int pPagina, TBaseSistema *pDetalhe, std::span<const TColunaGrade> pColunas,
                                          const QString &pNome);
    // A control of the screen's own that is enabled only while editing.
    void RegistrarControleEdicao(QWidget *pControle);
    // For windows whose module offers only access (a settings dialog on
    // this base): New, Edit and Delete are not put behind the New, Edit and
    // Delete permissions, which such a module cannot grant.
    void DispensarPermissaoPadrao() { FGuardarBotoes = false; }
    // The mode in which a button of the bar is enabled (the table's unless
    // changed here).
    void DefinirModoBotao(TAcaoCadastro pAcao, bool pEmEdicao);

    // Sets the search's criteria for the box used (the search is closed
    // before and opened after).
    virtual void CriteriosPesquisa(TModoPesquisa pModo);
    // Loads the object and its children with the key; a null key empties
    // them.
    virtual void CarregarRegistro(const QVariant &pChave);
    virtual bool ConfirmarExclusao();
    virtual bool ConfirmarCancelamento();
    // After a successful save (the object is browsing again).
    virtual void AposGravar() {}
    // After the base switched the controls for a mode.
    virtual void ModoEdicaoAlterado(bool pEdicao) { Q_UNUSED(pEdicao); }

    // Mode switching, also when nothing changed.
    void AtualizarModo();
    void MostrarPesquisa();
    void MostrarRegistro();

    void showEvent(QShowEvent *event) override;

private:
    struct TDetalhe;
    void TeclaPressionada(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void paginaAlterada(int pIndice);
    void aplicarModo(bool pEdicao);
    void focarPrimeiroCampo();
    // The button as the permission guard sees it (none when dispensed).
    QObject *guardado(TAcaoCadastro pAcao) const;
    QVariant chaveAtual() const;
    // Browsing with a record to edit or delete (on the search page, the
    // current result row, which is loaded).
    bool registroParaAcao();
    bool detalhesEmEdicao() const;

    QPointer<TBaseSistema> FCadastro;
    TFrm_Pesquisa *FPesquisa = nullptr;
    QWidget *FPaginaPesquisa = nullptr;
    QString FCampoChave = QStringLiteral("ID");
    QList<QWidget *> FPaginas;
    QList<TCampoMontado> FCampos;
    QList<QPointer<QWidget>> FControlesEdicao;
    std::vector<std::unique_ptr<TDetalhe>> FDetalhes;
    nx::widgets::Button *FBotoes[std::size(BotoesCadastro)] = {};
    bool FBotaoEmEdicao[std::size(BotoesCadastro)] = {};
    QVariant FChaveAntesEdicao;
    int FPaginaAnterior = -1;
    int FModoAplicado = -1; // -1 none yet, 0 browse, 1 edit
    bool FTrocandoPagina = false;
    bool FMostrado = false;
    bool FGuardarBotoes = true;
};
