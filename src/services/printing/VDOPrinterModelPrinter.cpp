#include "services/printing/VDOPrinterModelPrinter.h"

#include <QRegularExpression>

T_VDOPrinterModelPrinter::T_VDOPrinterModelPrinter(bool pShowDialog) : TPrinterTexto(staticMetaObject, pShowDialog)
{
    FPrinter = std::make_unique<TImpressoraTexto>();
    FPrinter->Config.Fonte = S15cpp; // 8 points
    FPrinter->Config.LinhasPorPolegada = seis;
    FPrinter->Config.PreviewLigado = true;
    FDialogo = pShowDialog;
    FPrinter->OnNewPage = [this] { dispararNewPage(); };
}

void T_VDOPrinterModelPrinter::SetPrinterbyName(const QString &pString)
{
    if (!pString.trimmed().isEmpty())
        FPrinter->Config.NomeImpressora = pString;
}

void T_VDOPrinterModelPrinter::imprimirLinha(int pColuna, const QString &pTexto, unsigned pEstilo)
{
    if (FPrinter->Config.Linhas > 0 && FSaida > FPrinter->Config.Linhas) {
        FPrinter->NovaPagina();
        FSaida = 1;
    }
    if (!pTexto.isEmpty())
        FPrinter->Imp(FSaida, pColuna + 1, pTexto, pEstilo);
    ++FSaida;
}

void T_VDOPrinterModelPrinter::imprimirPendente()
{
    if (FTemPendente)
        imprimirLinha(0, FText, FEstilo);
    FText.clear();
    FEstilo = 0;
    FTemPendente = false;
}

void T_VDOPrinterModelPrinter::colocar(int pLinha, int pColuna, const QString &pTexto, unsigned pEstilo)
{
    const QStringList linhas = pTexto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (linhas.size() >= 2) {
        for (int i = 0; i < linhas.size(); ++i)
            imprimirLinha(i == 0 ? std::max(0, pColuna - 1) : 0, linhas.at(i), 0);
        return;
    }
    const int coluna = std::max(0, pColuna - 1);
    if (pLinha != FLinha + 1) {
        imprimirPendente();
        // Skipped line numbers stay blank, so later lines keep their place.
        for (int i = FLinha + 2; i < pLinha && FLinha > 0; ++i)
            imprimirLinha(0, {}, 0);
        FLinha = pLinha - 1;
    }
    if (FText.size() > coluna)
        FText.truncate(coluna);
    else
        FText = FText.leftJustified(coluna, QLatin1Char(' '));
    FText += pTexto;
    FEstilo = pEstilo;
    FTemPendente = true;
}

void T_VDOPrinterModelPrinter::Imp(int pLinha, int pColuna, const QString &pText)
{
    colocar(pLinha, pColuna, pText, 0);
}

void T_VDOPrinterModelPrinter::ImpF(int pLinha, int pColuna, const QString &pText, TGenericofonte pFonte, int)
{
    const unsigned anterior = pLinha == FLinha + 1 ? FEstilo : 0;
    unsigned estilo = 0;
    if (pFonte.contains(negrito)) estilo |= TImpressoraTexto::EstNegrito;
    if (pFonte.contains(italico)) estilo |= TImpressoraTexto::EstItalico;
    if (pFonte.contains(sublinhado)) estilo |= TImpressoraTexto::EstSublinhado;
    colocar(pLinha, pColuna, pText, anterior | estilo);
}

void T_VDOPrinterModelPrinter::ImpDir(int, int pColuna, int, const QString &pText, TGenericofonte pFonte)
{
    unsigned estilo = 0;
    if (pFonte.contains(negrito)) estilo = TImpressoraTexto::EstNegrito;
    if (pFonte.contains(italico)) estilo = TImpressoraTexto::EstItalico;
    if (pFonte.contains(sublinhado)) estilo = TImpressoraTexto::EstSublinhado;
    imprimirLinha(std::max(0, pColuna - 1), pText, estilo);
}

void T_VDOPrinterModelPrinter::Abrir()
{
    FLinha = 0;
    FSaida = 1;
    FText.clear();
    FTemPendente = false;
    FPrinter->Abrir();
}

void T_VDOPrinterModelPrinter::Fechar()
{
    imprimirPendente();
    if (FDialogo && !FPrinter->Config.PreviewLigado && !FPrinter->Setup()) {
        FPrinter->Abortar();
        FLinha = 0;
        return;
    }
    FPrinter->Fechar();
    FLinha = 0;
}

void T_VDOPrinterModelPrinter::Abortar()
{
    FText.clear();
    FTemPendente = false;
    FPrinter->Abortar();
}

void T_VDOPrinterModelPrinter::Novapagina()
{
    imprimirPendente();
    dispararBeforeNewPage();
    FPrinter->NovaPagina();
    FSaida = 1;
}

void T_VDOPrinterModelPrinter::Descarregar()
{
    // A continuous form: the page is as long as what was printed on it.
    FPrinter->Config.Linhas = 0;
    imprimirPendente();
    dispararNewPage();
}
