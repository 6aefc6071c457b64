#pragma once
// The receipt-printer model: the page is kept as text lines plus tag pairs
// while the caller writes; Fechar inserts the tags (fonts, pictures,
// alignment), shows the optional preview and sends the page as ESC/POS
// bytes to the printer's raw queue, cutting the paper at the end. The
// dialect and the accent code page are settings of the workstation's row
// of table TERMINAL.

#include "services/printing/PosPrinter.h"
#include "services/printing/Printer.h"

#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

struct TTags {
    int Linha = 0;  // buffer index (printed line - 1)
    int Inicio = 0; // first visible column covered, from 1
    int Tamanho = 0;
    QString TagInicio;
    QString TagFinal;
};

class T_ZiZaPosPrinterModelPrinter : public TPrinter {
    Q_OBJECT
public:
    // The preview: shows the text; with pEscolherImpressora lets the user
    // choose a printer (written to pImpressora). True when confirmed. The
    // program installs its preview window at start-up.
    using TPreview = std::function<bool(const QString &pTexto, bool pEscolherImpressora, QString &pImpressora)>;
    static TPreview &Preview();
    // A value of the workstation's TERMINAL row (cached lookup of the
    // default connection unless replaced).
    using TConfigTerminal = std::function<QVariant(const QString &pCampo)>;
    static TConfigTerminal &ConfigTerminal();
    // The company logo as a picture (the test page's); the program points it
    // at the logo reader.
    using TLogoEmpresa = std::function<QImage(int pEmpresa)>;
    static TLogoEmpresa &LogoEmpresa();

    explicit T_ZiZaPosPrinterModelPrinter(bool pShowDialog);

    void setTamanhoQteLinhas(int pValor) override { FQtdLinhas = pValor; }
    int TamanhoQteLinhas() const override { return FQtdLinhas; }
    void setTamanhoQteColunas(int pValor) override { FQtdColunas = pValor; }
    int TamanhoQteColunas() const override { return FQtdColunas; }
    void setNumerodeCopias(int pValor) override { FNroCopias = pValor; }
    int NumerodeCopias() const override { return FNroCopias; }
    void setFonteTamanhoPadrao(TTamanhoFonte) override {}
    TTamanhoFonte FonteTamanhoPadrao() const override { return S10cpp; }
    void setImpressora(TPrinterModeloTipo) override {}
    TPrinterModeloTipo Impressora() const override { return Grafico; }
    void setTamanhoQteLPP(TTamanhoQteLPP) override {}
    void setTitulodoRelatorio(const QString &) override {}
    void setAcentuacao(TAcentuacaoTipo) override {}
    void setRemalina(bool) override {}
    void setMargemEsquerda(int) override {}
    void setMargemDireita(int) override {}
    void setMargemTopo(int) override {}
    void setMargemFundo(int) override {}
    bool setup() override { return true; }
    bool EstaAberto() const override { return false; }

    void SetPrinterbyName(const QString &pString) override { FImpressora = pString; }
    void Imp(int pLinha, int pColuna, const QString &pText) override;
    void ImpF(int pLinha, int pColuna, const QString &pText, TGenericofonte pFonte, int pTamanho) override;
    void ImpImg(int pLinha, int pColuna, const nx::db::Field *pField, TGenericofonte pFonte) override;
    void ImpDir(int, int, int, const QString &, TGenericofonte) override {}
    void ImpASCII(int, int, const QString &) override {}
    void Abrir() override {}
    void Fechar() override;
    void Abortar() override {}
    void Novapagina() override {}
    void Testar() override;
    void gerarTXT(const QString &) override {}
    void gerarPDF(const QString &) override {}
    void SetPreview(bool pPreview) override { FPreview = pPreview; }

    // The buffered page and its tags (for the preview and the tests).
    const QStringList &Buffer() const { return FStringList; }
    const std::vector<TTags> &Tags() const { return FListTag; }
    // The buffer with the tags inserted, literal '<' and '>' kept apart.
    QStringList TextoComTags() const;
    // Inserts one tag into a line.
    static QString AplicarTag(const QString &pLinha, const TTags &pTag);
    // The dialect of a TERMINAL setting value (7 to 19); outside the table
    // ppEscGPrinter, or "Modelo não disponível!" when pRecusar.
    static TPosModelo ModeloDoValor(int pValor, bool pRecusar);
    // The test page's bytes for the logo file (may be empty).
    QByteArray PaginaTeste(const QString &pLogo) const;

    TPosPrinter &Componente() { return FPrinter; }

protected:
    void Descarregar() override;

private:
    void colocarTexto(int pLinha, int pColuna, const QString &pTexto);
    void ImprimirBuffer();
    void limpar();

    TPosPrinter FPrinter;
    QString FImpressora;
    int FQtdColunas = 48;
    int FQtdLinhas = 0;
    int FNroCopias = 1;
    bool FPreview = false;
    QStringList FStringList;
    std::vector<TTags> FListTag;
};
