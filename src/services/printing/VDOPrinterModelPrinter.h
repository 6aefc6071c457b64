#pragma once
// The line printer model: the caller's texts are gathered into one pending
// line while they go to the same line, and each finished line is printed
// below the last one on our text-mode page printer (8-point font, 6 lines
// per inch, a new page when the paper's lines are used up, preview on).

#include "services/printing/PrinterTexto.h"

class T_VDOPrinterModelPrinter : public TPrinterTexto {
    Q_OBJECT
public:
    explicit T_VDOPrinterModelPrinter(bool pShowDialog);

    void setTamanhoQteLinhas(int pValor) override { FPrinter->Config.Linhas = pValor; }
    void setTamanhoQteColunas(int pValor) override { FPrinter->Config.Colunas = pValor; }
    void setFonteTamanhoPadrao(TTamanhoFonte) override {}
    TTamanhoFonte FonteTamanhoPadrao() const override { return S10cpp; }
    void setImpressora(TPrinterModeloTipo) override {}
    TPrinterModeloTipo Impressora() const override { return Grafico; }
    void setTamanhoQteLPP(TTamanhoQteLPP) override {}
    void setAcentuacao(TAcentuacaoTipo) override {}
    void setRemalina(bool) override {}
    void setMargemEsquerda(int pValor) override { FPrinter->Config.MargemEsquerda = pValor; }
    void setMargemDireita(int pValor) override { FPrinter->Config.MargemDireita = pValor; }
    void setMargemTopo(int) override {}
    void setMargemFundo(int) override {}
    bool setup() override { return true; }

    void SetPrinterbyName(const QString &pString) override;
    void Imp(int pLinha, int pColuna, const QString &pText) override;
    void ImpF(int pLinha, int pColuna, const QString &pText, TGenericofonte pFonte, int pTamanho) override;
    void ImpDir(int pLinha, int pColuna, int pTamanho, const QString &pText, TGenericofonte pFonte) override;
    void ImpASCII(int, int, const QString &) override {}
    void Abrir() override;
    void Fechar() override;
    void Abortar() override;
    void Novapagina() override;
    void gerarTXT(const QString &) override {}
    void gerarPDF(const QString &) override {}
    void SetPreview(bool pPreview) override { FPrinter->Config.PreviewLigado = pPreview; FDialogo = pPreview; }

    const QString &Pendente() const { return FText; }
    int UltimaLinha() const { return FLinha; }
    QString NomeImpressora() const { return FPrinter->Config.NomeImpressora; }

protected:
    // Prints the pending line and ends the page.
    void Descarregar() override;

private:
    void colocar(int pLinha, int pColuna, const QString &pTexto, unsigned pEstilo);
    void imprimirLinha(int pColuna, const QString &pTexto, unsigned pEstilo);
    void imprimirPendente();

    QString FText;
    unsigned FEstilo = 0;
    bool FTemPendente = false;
    int FLinha = 0;
    int FSaida = 1; // the next printed line on the page
    bool FDialogo = true;
};
