#pragma once
// The full-screen dialogs of the touch forms that slide in from the right
// edge of the screen and slide out again when they close.
//
// TModalFullScreenFMX: a translucent dark fill over the whole screen; the
// descendant's content control (by name, NomeConteudoAnimado) is wrapped in
// a host that the animations move. FecharComAnimacao keeps the requested
// result and applies it once the slide-out ends; a second request while
// sliding out is ignored.
//
// TModalTecladoTouchRetratilFMX: adds the on-screen keyboard docked at the
// right of the editor card, with a tab that brings it back. Whether it
// starts expanded is one preference of the workstation
// ("UtilizaTecladoTouch.ini" in the base folder). A descendant builds its
// widgets, then calls Loaded() at the end of its constructor.

#include "ui/dialogs/ModalEscurecer.h"

#include <QDialog>
#include <QPointer>

#include <exception>
#include <functional>
#include <vector>

class QGraphicsEffect;
class QTimer;
class QVariantAnimation;
class TFMXButtonView;
class TFMXViewGroup;
class TFrm_TecladoTouch;

class TModalFullScreenFMX : public QDialog {
    Q_OBJECT
public:
    using TModalFullScreenFMXCloseRequest = std::function<void(QObject *Sender, int AModalResult)>;

    explicit TModalFullScreenFMX(QWidget *AOwner = nullptr);
    ~TModalFullScreenFMX() override;

    // Runs the dialog modally; an error raised while it opened (a missing
    // content control) is raised here, after the dialog closed.
    int ShowModal();
    void FecharComAnimacao(int AModalResult);
    // Esc and the window's own close request slide out with 2.
    void reject() override;

    // When set, it decides what the end of the slide-out does instead of
    // ending the modal run.
    TModalFullScreenFMXCloseRequest OnCloseRequest;
    // The descendant's own show handler, called at the end of the base's.
    std::function<void(QObject *Sender)> OnShow;

    QWidget *AnimationHost() const { return FAnimationHost; }
    bool ClosingWithAnimation() const { return FClosingWithAnimation; }
    QVariantAnimation *OpenAnimation() const { return FOpenAnimation; }
    QVariantAnimation *CloseAnimation() const { return FCloseAnimation; }

protected:
    virtual void AoConcluirAbertura() {}
    virtual void AoIniciarFechamento() {}
    virtual void SolicitarFechamento(int AModalResult);
    virtual QString NomeConteudoAnimado() const { return QStringLiteral("ScaledLayout1"); }
    virtual void FormShow(QObject *Sender);

    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void SetFill(quint32 pArgb);

private:
    void GarantirHost();
    void TelaCheia();
    void EfeitosDesligados(bool pDesligar);
    void IniciarEntrada();

    QPointer<QWidget> FAnimatedContent;
    QWidget *FAnimationHost = nullptr;
    QVariantAnimation *FOpenAnimation = nullptr;
    QVariantAnimation *FCloseAnimation = nullptr;
    QTimer *FOpenAnimationTimer = nullptr;
    int FCloseModalResult = 0;
    bool FClosingWithAnimation = false;
    std::vector<QPointer<QGraphicsEffect>> FDisabledEffects;
    TErroAoAbrir FErroAoAbrir;
    quint32 FFill = 0x1E000000u;
};

class TModalTecladoTouchRetratilFMX : public TModalFullScreenFMX {
    Q_OBJECT
public:
    explicit TModalTecladoTouchRetratilFMX(QWidget *AOwner = nullptr);

    void DefinirTecladoDisponivel(bool ADisponivel);
    void ExpandirTeclado();
    void RetrairTeclado();
    bool TecladoVisivel() const { return FTecladoVisivel; }
    TFrm_TecladoTouch *KeyboardFrame() const { return FKeyboardFrame; }
    // Base folder + "UtilizaTecladoTouch.ini"; empty without a base folder.
    static QString CaminhoPreferenciaTeclado();
    static bool LerPreferenciaTeclado();
    static void GravarPreferenciaTeclado(bool AUtiliza);

    TFMXViewGroup *Vw_Teclado() const { return FVw_Teclado; }
    TFMXViewGroup *Vw_AbaTeclado() const { return FVw_AbaTeclado; }
    TFMXButtonView *Btn_ExibirTeclado() const { return FBtn_ExibirTeclado; }
    TFMXButtonView *Btn_OcultarTeclado() const { return FBtn_OcultarTeclado; }

protected:
    virtual QWidget *GetEditorCard() const = 0;
    virtual QWidget *GetTecladoContainer() const = 0;
    // Builds the keyboard beside the editor card; descendants call it once
    // their widgets exist. Raises when the card is not a direct child of the
    // container.
    void Loaded();
    void AoConcluirAbertura() override;
    void AoIniciarFechamento() override;

private:
    void AplicarVisibilidadeTeclado(bool AVisivel);

    TFMXButtonView *FBtn_ExibirTeclado = nullptr;
    TFMXButtonView *FBtn_OcultarTeclado = nullptr;
    QWidget *FEditorCard = nullptr;
    TFrm_TecladoTouch *FKeyboardFrame = nullptr;
    QWidget *FTecladoContainer = nullptr;
    bool FTecladoDisponivel = false;
    bool FTecladoInicializado = false;
    bool FTecladoVisivel = false;
    TFMXViewGroup *FVw_AbaTeclado = nullptr;
    TFMXViewGroup *FVw_Teclado = nullptr;
    TFMXViewGroup *FVw_TecladoCabecalho = nullptr;
};
