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

T_RDPrintModelPrinter::T_RDPrintModelPrinter(bool pShowDialog) : TPrinterTexto(staticMetaObject, pShowDialog)
{
    FCopia.Colunas = 48;
    FCopia.Linhas = 0;
    FCopia.Modelo = Bobina;
    criarComponente();
    FPrinter->Config.Modelo = Grafico;
}

void T_RDPrintModelPrinter::criarComponente()
{
    FPrinter = std::make_unique<TImpressoraTexto>();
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
    const TConfig copia = FCopia;
    FPrinter->Config = copia;
    setImpressora(copia.Modelo);
    QThread::msleep(100);
}

void T_RDPrintModelPrinter::setImpressora(TPrinterModeloTipo pValor)
{
    FCopia.Modelo = pValor;
    if (pValor >= Epson && pValor <= Daruma)
        FPrinter->Config.Modelo = pValor;
}

bool T_RDPrintModelPrinter::setup()
{
    if (FPrinter->Setup()) {
        FCopia.NomeImpressora = FPrinter->Config.NomeImpressora;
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
    QString titulo = FPrinter->Config.Titulo;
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
