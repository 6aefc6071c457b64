#pragma once
// The page printer model of the print layouts and the error log: the
// caller's lines and columns go straight to our text-mode page printer
// (preview, system printer, PDF, text). The model keeps a copy of every
// setting, so a component rebuilt after a failed opening or a cancelled
// set-up prints as before.

#include "services/printing/ImpressoraTexto.h"
#include "services/printing/Printer.h"

#include <memory>

class T_RDPrintModelPrinter : public TPrinter {
    Q_OBJECT
public:
    // Sends a report by e-mail (the PDF file attached); the program points
    // it at its e-mail dialog.
    using TEnviarPorEmail = std::function<void(const QString &pArquivoPdf)>;
    static TEnviarPorEmail &EnviarEmail();

    explicit T_RDPrintModelPrinter(bool pShowDialog);
    ~T_RDPrintModelPrinter() override;

    void setTamanhoQteLinhas(int pValor) override;
    int TamanhoQteLinhas() const override { return FPrinter->Linhas; }
    void setTamanhoQteColunas(int pValor) override;
    int TamanhoQteColunas() const override { return FPrinter->Colunas; }
    void setNumerodeCopias(int pValor) override { FPrinter->Copias = pValor; }
    int NumerodeCopias() const override { return FPrinter->Copias; }
    void setFonteTamanhoPadrao(TTamanhoFonte pValor) override;
    TTamanhoFonte FonteTamanhoPadrao() const override { return FPrinter->Fonte; }
    void setImpressora(TPrinterModeloTipo pValor) override;
    TPrinterModeloTipo Impressora() const override { return FPrinter->Modelo; }
    void setTamanhoQteLPP(TTamanhoQteLPP pValor) override;
    void setTitulodoRelatorio(const QString &pValor) override { FPrinter->Titulo = pValor; }
    void setAcentuacao(TAcentuacaoTipo pValor) override { FPrinter->Acentuacao = pValor; }
    void setRemalina(bool pValor) override;
    void setMargemEsquerda(int pValor) override;
    void setMargemDireita(int pValor) override;
    void setMargemTopo(int pValor) override;
    void setMargemFundo(int pValor) override;
    bool setup() override;
    bool EstaAberto() const override { return FPrinter->EstaAberto(); }

    void SetPrinterbyName(const QString &pString) override;
    void Imp(int pLinha, int pColuna, const QString &pText) override;
    void ImpF(int pLinha, int pColuna, const QString &pText, TGenericofonte pFonte, int pTamanho) override;
    void ImpImg(int, int, const nx::db::Field *, TGenericofonte) override {}
    void ImpDir(int pLinha, int pColuna, int pTamanho, const QString &pText, TGenericofonte pFonte) override;
    void ImpASCII(int pLinha, int pColuna, const QString &pText) override;
    void Abrir() override;
    void Fechar() override { FPrinter->Fechar(); }
    void Abortar() override { FPrinter->Abortar(); }
    void Novapagina() override { FPrinter->NovaPagina(); }
    void Testar() override {}
    void gerarTXT(const QString &pPathName) override { FPrinter->GerarTXT(pPathName); }
    void gerarPDF(const QString &pPathName) override { FPrinter->GerarPDF(pPathName); }
    void SetPreview(bool pPreview) override { FPrinter->PreviewLigado = pPreview; }

    // The PDF of the open report in the temporary folder, handed to the
    // e-mail dialog and deleted afterwards.
    void EnviarPorEmail();
    // The style of a font set, as this model maps it.
    static unsigned EstiloDe(TGenericofonte pFonte);
    TImpressoraTexto &Componente() { return *FPrinter; }
    // The component is made anew (and how many times it was).
    int Reconstrucoes() const { return FReconstrucoes; }
    // Makes the component used after the next rebuild (tests).
    static std::function<std::unique_ptr<TImpressoraTexto>()> &FabricaComponente();

protected:
    void Descarregar() override {}

private:
    void criarComponente();
    void reconstruir();

    std::unique_ptr<TImpressoraTexto> FPrinter;
    TTamanhoFonte FTamanhoFonte = S10cpp;
    TTamanhoQteLPP FQuantidadeLPP = seis;
    bool FRemalinha = true;
    TPrinterModeloTipo FImpressora = Bobina;
    QString FImpressoraNome;
    int FMargemEsquerda = 0, FMargemDireita = 0, FMargemTopo = 0, FMargemFundo = 0;
    int FQtdLinha = 0;
    int FQtdColunas = 48;
    int FReconstrucoes = 0;
};
