#pragma once
// "Editor HTML": a small rich-text editor for e-mail bodies over QTextEdit,
// with the tool bar of formatting commands (bold, italic, underline, colour,
// font, size, lists, indents, alignment, clipboard, rule, link, image,
// undo) and open, save and new. Other forms embed it and read or replace
// its HTML. The default font is kept in PESQUISA.INI, [CADASTRO_PRODUTO]
// FONTE ("Times New Roman" when empty).

#include <QWidget>

#include <functional>

class QComboBox;
class QFontComboBox;
class QTextEdit;
class QToolButton;

class TfOtr_EditorHtml : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfOtr_EditorHtml(QWidget *pParent = nullptr);

    // The document's HTML; FFonte takes the font combo's text.
    QString GetCodigoFonte();
    // Loads the HTML; with FNovo the body takes the font of the combo,
    // otherwise the selection does.
    void SetCodigoFonte(const QString &pCodigoFonte);
    QString GetTextoSemFormatar() const;

    // The HTML size (1 to 7) of each entry of the size combo: "Pequena",
    // "Média", "Normal", "Maior", "Grande", "Extra Grande".
    static int TamanhoHtml(int pIndice);
    // The point size the editor uses for an HTML size.
    static qreal PontosDoTamanho(int pTamanhoHtml);

    QString FFonte;
    bool FNovo = false;

    QTextEdit *Editor = nullptr;
    QFontComboBox *CmbBx_Fonte = nullptr;
    QComboBox *CmbBx_Tamanho = nullptr;
    QToolButton *SpdBtn_Imagem = nullptr;

    // Dialogs the tests answer: a colour, a file to open or save, a link.
    std::function<QColor()> EscolherCor;
    std::function<QString(bool pSalvar)> EscolherArquivo;
    std::function<QString()> PerguntarLink;
    std::function<QString()> EscolherImagem;

    void AplicarFonte(const QString &pFonte);
    void AplicarTamanho(int pIndice);
    void Novo();
    bool Abrir(const QString &pArquivo);
    bool Salvar(const QString &pArquivo);

private:
    QToolButton *botao(const QString &pNome, const QString &pTexto, const QString &pDica,
                       const std::function<void()> &pAcao);
};
