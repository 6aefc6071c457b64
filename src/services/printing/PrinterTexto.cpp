#include "services/printing/PrinterTexto.h"

TPrinterTexto::TPrinterTexto(const QMetaObject &pClasse, bool pShowDialog) : TPrinter(pClasse, pShowDialog) {}

TPrinterTexto::~TPrinterTexto() = default;
