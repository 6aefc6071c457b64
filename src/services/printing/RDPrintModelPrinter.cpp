#include "services/printing/RDPrintModelPrinter.h"

#include "platform/report/PdfOutput.h"
#include "util/PF_Sistema.h"

#include <QDateTime>
#include <QFile>
#include <QThread>

T_RDPrintModelPrinter::TEnviarPorEmail &T_RDPrintModelPrinter::EnviarEmail()
{
    static TEnviarPorEmail f;
    return f;
}

std::function<std::unique_ptr<TImpressoraTexto>()> &T_RDPrintModelPrinter::FabricaComponente()
{
    static std::function<std::unique_ptr<TImpressoraTexto>()> f = [] { return std::make_unique<TImpressoraTexto>(); };
    return f;
}

T_RDPrintModelPrinter::T_RDPrintModelPrinter(bool pShowDialog) : TPrinter(staticMetaObject, pShowDialog)
{
    criarComponente();
    FPrinter->Modelo = Grafico;
}

T_RDPrintModelPrinter::~T_RDPrintModelPrinter() = default;

void T_RDPrintModelPrinter::criarComponente()
{
    FPrinter = FabricaComponente()();
    FPrinter->OnNewPage = [this] { dispararNewPage(); };
    FPrinter->OnBeforeNewPage = [this] { dispararBeforeNewPage(); };
}

void T_RDPrintModelPrinter::reconstruir()
{
    FPrinter.reset();
    QThread::msleep(100);
    criarComponente();
    QThread::msleep(100);
    ++FReconstrucoes;
    setTamanhoQteLPP(FQuantidadeLPP);
    setFonteTamanhoPadrao(FTamanhoFonte);
    setRemalina(FRemalinha);
    setMargemEsquerda(FMargemEsquerda);
    setMargemDireita(FMargemDireita);
    setMargemTopo(FMargemTopo);
    setMargemFundo(FMargemFundo);
    setTamanhoQteLinhas(FQtdLinha);
    setTamanhoQteColunas(FQtdColunas);
    SetPrinterbyName(FImpressoraNome);
    setImpressora(FImpressora);
    QThread::msleep(100);
}

// ---------------------------------------------------------------- settings

void T_RDPrintModelPrinter::setTamanhoQteLinhas(int pValor)
{
    FQtdLinha = pValor;
    FPrinter->Linhas = pValor;
}

void T_RDPrintModelPrinter::setTamanhoQteColunas(int pValor)
{
    FQtdColunas = pValor;
    FPrinter->Colunas = pValor;
}

void T_RDPrintModelPrinter::setFonteTamanhoPadrao(TTamanhoFonte pValor)
{
    FTamanhoFonte = pValor;
    FPrinter->Fonte = pValor;
}

void T_RDPrintModelPrinter::setImpressora(TPrinterModeloTipo pValor)
{
    FImpressora = pValor;
    if (pValor >= Epson && pValor <= Daruma)
        FPrinter->Modelo = pValor;
}

void T_RDPrintModelPrinter::setTamanhoQteLPP(TTamanhoQteLPP pValor)
{
    FQuantidadeLPP = pValor;
    FPrinter->LinhasPorPolegada = pValor;
}

void T_RDPrintModelPrinter::setRemalina(bool pValor)
{
    FRemalinha = pValor;
    FPrinter->Remalina = pValor;
}

void T_RDPrintModelPrinter::setMargemEsquerda(int pValor)
{
    FMargemEsquerda = pValor;
    FPrinter->MargemEsquerda = pValor;
}

void T_RDPrintModelPrinter::setMargemDireita(int pValor)
{
    FMargemDireita = pValor;
    FPrinter->MargemDireita = pValor;
}

void T_RDPrintModelPrinter::setMargemTopo(int pValor)
{
    FMargemTopo = pValor;
    FPrinter->MargemTopo = pValor;
}

void T_RDPrintModelPrinter::setMargemFundo(int pValor)
{
    FMargemFundo = pValor;
    FPrinter->MargemFundo = pValor;
}

void T_RDPrintModelPrinter::SetPrinterbyName(const QString &pString)
{
    FImpressoraNome = pString;
    FPrinter->NomeImpressora = pString;
}

bool T_RDPrintModelPrinter::setup()
{
    if (FPrinter->Setup()) {
        FImpressoraNome = FPrinter->NomeImpressora;
        return true;
    }
    reconstruir();
    return false;
}

// ---------------------------------------------------------------- writing

unsigned T_RDPrintModelPrinter::EstiloDe(TGenericofonte pFonte)
{
    using E = TImpressoraTexto;
    unsigned e = 0;
    if (pFonte.contains(negrito)) e |= E::EstNegrito;
    if (pFonte.contains(italico)) e |= E::EstItalico;
    if (pFonte.contains(sublinhado)) e |= E::EstSublinhado;
    if (pFonte.contains(expandido) || pFonte.contains(ziza_grande) || pFonte.contains(ziza_extragrande))
        e |= E::EstExpandido;
    if (pFonte.contains(comp12)) e |= E::EstComp12;
    if (pFonte.contains(comp15)) e |= E::EstComp15;
    if (pFonte.contains(comp17) || pFonte.contains(ziza_normal) || pFonte.contains(ziza_normalnegrito))
        e |= E::EstComp17;
    if (pFonte.contains(comp20) || pFonte.contains(ziza_pequeno))
        e |= E::EstComp20;
    return e;
}

void T_RDPrintModelPrinter::Imp(int pLinha, int pColuna, const QString &pText)
{
    FPrinter->Imp(pLinha, pColuna, pText);
}

void T_RDPrintModelPrinter::ImpF(int pLinha, int pColuna, const QString &pText, TGenericofonte pFonte, int)
{
    FPrinter->Imp(pLinha, pColuna, pText, EstiloDe(pFonte));
}

void T_RDPrintModelPrinter::ImpDir(int pLinha, int pColuna, int pTamanho, const QString &pText, TGenericofonte pFonte)
{
    // Only the dot-matrix members pass; the receipt sizes have no meaning
    // on a page.
    TGenericofonte matricial;
    for (TGenericoTipoFonte m : {negrito, italico, sublinhado, expandido, normal, comp12, comp17, comp20, comp15})
        if (pFonte.contains(m))
            matricial.incluir(m);
    FPrinter->ImpDir(pLinha, pColuna, pTamanho, pText, EstiloDe(matricial));
}

void T_RDPrintModelPrinter::ImpASCII(int pLinha, int pColuna, const QString &pText)
{
    FPrinter->ImpASCII(pLinha, pColuna, pText);
}

void T_RDPrintModelPrinter::Abrir()
{
    try {
        FPrinter->Abrir();
    } catch (const std::exception &) {
        reconstruir();
        FPrinter->Abrir();
    }
}

void T_RDPrintModelPrinter::EnviarPorEmail()
{
    QString titulo = FPrinter->Titulo;
    titulo.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString arquivo = TPF_Sistema::GetTempDir() + titulo + QLatin1Char('_')
                          + QDateTime::currentDateTime().toString(QStringLiteral("dd_MM_yyyy_hh_mm_ss"))
                          + QStringLiteral(").pdf");
    nx::report::PdfOutput::writeFile(FPrinter->Documento(), arquivo);
    struct TApagar {
        QString f;
        ~TApagar() { QFile::remove(f); }
    } apagar{arquivo};
    if (EnviarEmail())
        EnviarEmail()(arquivo);
}
