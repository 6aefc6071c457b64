#pragma once
// Printing of prepared reports through the system's printers.

#include "platform/report/Document.h"

class QPrinter;

namespace nx::report {

class PrinterOutput {
public:
    // Prints on the named printer (an empty or unknown name keeps the
    // default printer), with the given copies and duplex off. Raises
    // ReportError when no printer can be opened.
    static void print(const Document &document, const QString &printerName, int copies = 1);
    // Prints on a printer the caller set up (also a PDF printer).
    static void print(const Document &document, QPrinter &printer);
};

} // namespace nx::report
