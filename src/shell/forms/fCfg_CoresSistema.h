#pragma once
// The theme-colour window: the logged-in user's look (or, for the general
// default, the system parameters' one) on the registration-form base. Page
// "Tema": the theme list ("Customizado" and the built-in themes), the eleven
// colour swatches of the user's own colours, the preview of a "Dashboard2"
// theme, the background picture and, for a user, the dynamic-menu choice.
// Page "Conta Google": linking the user's Google account.
//
// The window opens already editing (the owner and its colour row); it closes
// through "Salvar", "Cancelar" (or Esc) or "Excluir", never while editing.
// The rules of the colour row are TCfg_CoresSistemaEdicao's.

#include "ui/forms/fCad_Base.h"

#include <QPixmap>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QStackedWidget;
class TCfg_CoresSistemaEdicao;

namespace nx::widgets {
class Button;
class Edit;
class Frame;
class Label;
class Panel;
} // namespace nx::widgets

// The preview of a "Dashboard2" theme: a dashboard bar and label over the
// theme's background, eight buttons and a content edit, styled with the
// theme's record.
class TFrm_PreVisualizarTema : public nx::widgets::Frame {
    Q_OBJECT
public:
    explicit TFrm_PreVisualizarTema(QWidget *pPai = nullptr);
    void Mostrar(const TCoresSistema &pTema);

    nx::widgets::Panel *Pnl_Fundo = nullptr;
    nx::widgets::Panel *Pnl_BarraDashboard = nullptr;
    nx::widgets::Label *Lbl_Dashboard = nullptr;
    QList<nx::widgets::Button *> Botoes;
    nx::widgets::Edit *Ed_Conteudo = nullptr;
};

// The Google account services the page uses; the Google link of the
// program sets them. Unset, linking fails with the page's message.
struct TContaGoogleServico {
    std::function<bool(int pUsuario)> UsuarioVinculado;
    std::function<bool(int pUsuario)> Autenticar;
    std::function<bool(int pUsuario, QString &pNome, QString &pEmail, QPixmap &pFoto)> LoadPerfil;
    std::function<void(int pUsuario)> Deslogar;
};

class TfCfg_CoresSistema : public TfCad_Base {
    Q_OBJECT
public:
    // For the logged-in user (the modular bar opens it so).
    Q_INVOKABLE explicit TfCfg_CoresSistema(QWidget *pOwner = nullptr);
    // pCfgUsuario clear: the general default of users without a row.
    TfCfg_CoresSistema(QWidget *pOwner, bool pCfgUsuario);
    ~TfCfg_CoresSistema() override;

    static TContaGoogleServico &ContaGoogle();

    TCfg_CoresSistemaEdicao *Edicao() const { return FEdicao.get(); }
    TBaseSistema *CadCores() const { return FCadCores; }

    // A swatch's column took a colour (the colour dialog's answer).
    void AplicarCor(const QString &pColuna, const QColor &pCor);
    // The picture file into the background (the file dialog's answer).
    void CarregarImagem(const QString &pArquivo);
    void SelecionarTema(int pPosicao);

    void Gravar() override;
    void Cancelar() override;
    void Excluir() override;

    // Google account page.
    void VincularContaGoogle();
    void DesconectarContaGoogle();
    void TrocarContaGoogle();

    QComboBox *RzCmb_Tema = nullptr;
    nx::widgets::Panel *Pnl_Cores = nullptr;
    TFrm_PreVisualizarTema *Frm_PreVisualizar = nullptr;
    QLabel *Img_Fundo = nullptr;
    nx::widgets::Button *RzBtnCarregaImg = nullptr;
    QStackedWidget *PgCtrl_Google = nullptr;
    QLabel *Lbl_GoogleNome = nullptr;
    QLabel *Lbl_GoogleEmail = nullptr;
    QLabel *Img_GoogleFoto = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void montarTema();
    void montarGoogle();
    void temaAlterado(int pPosicao);
    void mostrarCores();
    void mostrarImagem();
    void mostrarCustomizado();

    bool FCfgUsuario = true;
    TBaseSistema *FCadCores = nullptr;
    std::unique_ptr<TCfg_CoresSistemaEdicao> FEdicao;
    QList<QPair<QString, QWidget *>> FAmostras;
    bool FMostradoTema = false;
};
