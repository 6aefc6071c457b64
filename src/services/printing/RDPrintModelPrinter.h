#pragma once
// The page printer model of the print layouts and the error log: the
// caller's lines and columns go straight to our text-mode page printer
// (preview, system printer, PDF, text). The model keeps a copy of every
// setting, so a component rebuilt after a failed opening or a cancelled
// set-up prints as before.

#include "services/printing/PrinterTexto.h"

class T_RDPrintModelPrinter : public TPrinterTexto {
    Q_OBJECT
public:
    // Sends a report by e-mail (the PDF file attached); the program points
    // it at its e-mail dialog.
    using TEnviarPorEmail = std::function<void(const QString &pArquivoPdf)>;
    static TEnviarPorEmail &EnviarEmail();

    explicit T_RDPrintModelPrinter(bool pShowDialog);

    void setTamanhoQteLinhas(int pValor) override { definir(&TConfig::Linhas, pValor); }
    void setTamanhoQteColunas(int pValor) override { definir(&TConfig::Colunas, pValor); }
    void setFonteTamanhoPadrao(TTamanhoFonte pValor) override { definir(&TConfig::Fonte, pValor); }
    TTamanhoFonte FonteTamanhoPadrao() const override { return FPrinter->Config.Fonte; }
    void setImpressora(TPrinterModeloTipo pValor) override;
    TPrinterModeloTipo Impressora() const override { return FPrinter->Config.Modelo; }
    void setTamanhoQteLPP(TTamanhoQteLPP pValor) override { definir(&TConfig::LinhasPorPolegada, pValor); }
    void setAcentuacao(TAcentuacaoTipo pValor) override { FPrinter->Config.Acentuacao = pValor; }
    void setRemalina(bool pValor) override { definir(&TConfig::Remalina, pValor); }
    void setMargemEsquerda(int pValor) override { definir(&TConfig::MargemEsquerda, pValor); }
    void setMargemDireita(int pValor) override { definir(&TConfig::MargemDireita, pValor); }
    void setMargemTopo(int pValor) override { definir(&TConfig::MargemTopo, pValor); }
    void setMargemFundo(int pValor) override { definir(&TConfig::MargemFundo, pValor); }
    bool setup() override;

    void SetPrinterbyName(const QString &pString) override { definir(&TConfig::NomeImpressora, pString); }
    void Imp(int pLinha, int pColuna, const QString &pText) override { FPrinter->Imp(pLinha, pColuna, pText); }
    void ImpF(int pLinha, int pColuna, const QString &pText, TGenericofonte pFonte, int pTamanho) override;
    void ImpDir(int pLinha, int pColuna, int pTamanho, const QString &pText, TGenericofonte pFonte) override;
    void ImpASCII(int pLinha, int pColuna, const QString &pText) override { FPrinter->ImpASCII(pLinha, pColuna, pText); }
    void Abrir() override;
    void Fechar() override { FPrinter->Fechar(); }
    void Abortar() override { FPrinter->Abortar(); }
    void Novapagina() override { FPrinter->NovaPagina(); }
    void gerarTXT(const QString &pPathName) override { FPrinter->GerarTXT(pPathName); }
    void gerarPDF(const QString &pPathName) override { FPrinter->GerarPDF(pPathName); }
    void SetPreview(bool pPreview) override { FPrinter->Config.PreviewLigado = pPreview; }

    // The PDF of the open report in the temporary folder, handed to the
    // e-mail dialog and deleted afterwards.
    void EnviarPorEmail();
    // The style of a font set, as this model maps it.
    static unsigned EstiloDe(TGenericofonte pFonte);
    // The component is made anew (and how many times it was).
    int Reconstrucoes() const { return FReconstrucoes; }

protected:
    void Descarregar() override {}

private:
    using TConfig = TImpressoraTexto::TConfiguracao;

    // Keeps the setting in the model's copy and gives it to the component.
    template <class T, class V>
    void definir(T TConfig::*pCampo, const V &pValor)
    {
        FCopia.*pCampo = pValor;
        FPrinter->Config.*pCampo = pValor;
    }
    void criarComponente();
    void reconstruir();

    // What a rebuilt component gets: the settings given through the
    // setters above, the rest at their defaults.
    TConfig FCopia;
    int FReconstrucoes = 0;
};
