#pragma once
// Our text-mode page printer: pages of lines and columns in a fixed-pitch
// font (5 to 20 characters per inch, 6 or 8 lines per inch) built through
// the report platform, so a document is previewed, printed on a system
// printer, or written as PDF or plain text. The page printer models stand
// on it.
//
// A text written on a line and column replaces what stood under it; styles
// (bold, italic, underline, expanded = double width, condensed pitches)
// apply to that text only.

#include "platform/report/Document.h"
#include "services/printing/PrinterTipos.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

class TImpressoraTexto {
public:
    enum TEstilo : unsigned {
        EstNegrito = 1,
        EstItalico = 2,
        EstSublinhado = 4,
        EstExpandido = 8,
        EstComp12 = 16,
        EstComp15 = 32,
        EstComp17 = 64,
        EstComp20 = 128,
    };

    struct TTrecho {
        int Coluna = 1;
        QString Texto;
        unsigned Estilo = 0;
    };
    // Line number (from 1) -> its texts in writing order.
    using TPagina = std::map<int, std::vector<TTrecho>>;

    // The preview: shows the document; true when the user asked to print it
    // from there (then pImpressora may name the printer chosen).
    using TPreview = std::function<bool(const nx::report::Document &pDocumento, QString &pImpressora)>;
    static TPreview &Preview();
    // The printer set-up dialog; true when confirmed, with the printer name.
    using TDialogoImpressora = std::function<bool(QString &pImpressora)>;
    static TDialogoImpressora &DialogoImpressora();
    // Prints a document on a system printer (the report platform unless
    // replaced).
    using TImprimir = std::function<void(const nx::report::Document &, const QString &pImpressora, int pCopias)>;
    static TImprimir &Imprimir();

    struct TConfiguracao {
        int Linhas = 66;
        int Colunas = 80;
        int Copias = 1;
        TPrinterModeloTipo Modelo = Grafico;
        TTamanhoFonte Fonte = S10cpp;
        TTamanhoQteLPP LinhasPorPolegada = seis;
        TAcentuacaoTipo Acentuacao = Transliterate;
        bool Remalina = true;
        bool PreviewLigado = false;
        int MargemEsquerda = 0, MargemDireita = 0, MargemTopo = 0, MargemFundo = 0; // millimetres
        QString Titulo;
        QString NomeImpressora;
    };
    TConfiguracao Config;

    std::function<void()> OnNewPage;
    std::function<void()> OnBeforeNewPage;

    void Abrir();
    // Previews or prints, then the document is closed.
    void Fechar();
    void Abortar();
    void NovaPagina();
    bool EstaAberto() const { return FAberto; }

    void Imp(int pLinha, int pColuna, const QString &pTexto, unsigned pEstilo = 0);
    // Right-aligned in pTamanho columns ending at pColuna + pTamanho - 1.
    void ImpDir(int pLinha, int pColuna, int pTamanho, const QString &pTexto, unsigned pEstilo = 0);
    // Codes 0 to 255 written in decimal, separated by blanks; a page has no
    // place for raw printer codes, so they are checked and not drawn.
    void ImpASCII(int pLinha, int pColuna, const QString &pCodigos);
    bool Setup();

    nx::report::Document Documento() const;
    // The pages as plain text on the character grid (pages separated by a
    // form feed); what GerarTXT writes.
    QString Texto() const;
    // Write the open document to the file and close it.
    void GerarPDF(const QString &pArquivo);
    void GerarTXT(const QString &pArquivo);

    // Millimetres of one character and one line at the settings.
    double LarguraCaracter(unsigned pEstilo = 0) const;
    double AlturaLinha() const;

private:
    void exigirAberto() const;

    bool FAberto = false;
    std::vector<TPagina> FPaginas;
};
