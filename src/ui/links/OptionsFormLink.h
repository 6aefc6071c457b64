#pragma once
// The two icons in the top-right corner of every document window: "Mais
// Opções" opens the window's menu (close the other windows, edit the
// screen's layout, save, share or print a picture of the screen, open the
// screen's online manual) and "Duplicar Tela" opens a second instance of
// the screen. The holder is created once per form after its set-up, when
// the form is an MDI child (TServicosFormulario::AposEstiloForm).

#include "platform/widgets/LinkLabel.h"
#include "ui/layouts/ManipulaLayout.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QTabBar;
class TOptionsFormLink;
class T_CloneFormLink;

class T_ControlOptionsFormLink : public QObject {
    Q_OBJECT
public:
    T_ControlOptionsFormLink(QWidget *pForm, bool pHabilitarManipulaLayout);
    static void BringToFront(QWidget *pForm);
    // Whether the set-up gives the form the two icons.
    static bool Aplicavel(QWidget *pForm);

    TOptionsFormLink *OptionsLink() const { return FOptionsLink; }
    T_CloneFormLink *CloneLink() const { return FCloneLink; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> FForm;
    QPointer<T_CloneFormLink> FCloneLink;
    QPointer<TOptionsFormLink> FOptionsLink;
};

// One row of the table of screens and their manual pages.
struct TManualTela {
    QString Classe;
    QString Endereco;
    QString Produto;
};

class TOptionsFormLink : public nx::widgets::LinkLabel {
    Q_OBJECT
public:
    TOptionsFormLink(QWidget *pForm, bool pHabilitarManipulaLayout);
    ~TOptionsFormLink() override;
    void setPosicao();

    void FecharTodasClick();
    void FecharTodasDireitaClick();
    void FecharTodasEsquerdaClick();
    void EditarClick();
    void SalvarClick();
    void CompartilharEmailClick();
    void CompartilharWhatsClick();
    void ImprimirClick();
    void InformacoesClick();

    // The picture of the form as a JPEG with a white one-pixel frame: in
    // the temporary folder, or where the user chooses (empty: cancelled).
    QString CapturarTela(bool pTemporario);
    // False when the form refused to close.
    static bool FecharFormulario(QWidget *pForm);
    // The last row of the table for the class and product ("Nolvex Server"
    // when the product has none), with "?print=nolvex"; empty for none.
    static QString ObterManual(const QString &pClasse, const QString &pProduto);

    // Configuration of the online manual: the screen table and the category
    // page of each product id (read from nolvex-install.ini, [MANUAIS]).
    static QList<TManualTela> &ManuaisPorTela();
    static QString PaginaCategoria(const QString &pProduto);
    // The services the menu hands the picture to; the program sets those
    // it has (unset: the action tells the user it is not available).
    static std::function<void(const QString &pArquivo)> &EnviarEmail();
    static std::function<void(const QString &pTexto, const QStringList &pArquivos)> &EnviarWhatsApp();
    // Asks where to save (tests replace it).
    static std::function<QString(QWidget *pPai)> &PerguntarArquivo();
    // Prints the picture on a page headed by the screen's caption and the
    // company's name; the printer dialog is the program's (tests replace it).
    static std::function<bool(const QString &pCaption, const QString &pEmpresa, const QString &pArquivo)> &
    ImprimirAba();
    // The main window's tab handling for a new window.
    static std::function<void(QWidget *pForm)> &AdicionarNaLista();

    QMenu *PopupMenu() const { return FPopupMenu; }
    QAction *Item(const char *pNome) const;
    T_ManipulaLayout *ManipulaLayout() const { return FManipulaLayout; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void fecharCaptions(const QStringList &pCaptions);
    void fecharAbas(bool pDireita);
    QPointer<QWidget> FForm;
    QPointer<T_ManipulaLayout> FManipulaLayout;
    QMenu *FPopupMenu = nullptr;
};

class T_CloneFormLink : public nx::widgets::LinkLabel {
    Q_OBJECT
public:
    explicit T_CloneFormLink(QWidget *pForm);
    void setPosicao();
    // The new form, captioned "<caption> #c<n>" with the first free n.
    QWidget *DuplicarTelaClick();

private:
    QPointer<QWidget> FForm;
};
