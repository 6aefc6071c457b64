#include "services/printing/Printer.h"

#include "common/Exceptions.h"
#include "services/printing/RDPrintModelPrinter.h"
#include "services/printing/VDOPrinterModelPrinter.h"
#include "services/printing/ZiZaPosPrinterModelPrinter.h"

TPrinter::TPrinter(const QMetaObject &pClasse, bool pShowDialog) : QObject(nullptr), FShowDialog(pShowDialog)
{
    const QString nome = QLatin1String(pClasse.className());
    QObject *app = QCoreApplication::instance();
    if (app && app->findChild<QObject *>(nome, Qt::FindDirectChildrenOnly))
        throw TExceptionErroInterno(QStringLiteral("Violação de singleton"));
    setObjectName(nome);
    setParent(app);
}

void TPrinter::dispararNewPage()
{
    if (NewPage)
        NewPage();
}

void TPrinter::dispararBeforeNewPage()
{
    if (BeforeNewPage)
        BeforeNewPage();
}

TPrinter *T_PrinterFactory::getPrinter(TPrinterModelo pPrinterModelo, bool pShowDialog)
{
    switch (pPrinterModelo) {
    case TPrMd_RDPrint: return TPrinter::getInstance<T_RDPrintModelPrinter>(pShowDialog);
    case TPrMd_VdoPrinter: return TPrinter::getInstance<T_VDOPrinterModelPrinter>(pShowDialog);
    case TPrMd_ZiZaPosPrinter: return TPrinter::getInstance<T_ZiZaPosPrinterModelPrinter>(pShowDialog);
    }
    return nullptr;
}
