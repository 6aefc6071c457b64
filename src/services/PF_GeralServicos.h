#pragma once
// The general helpers that need a window, a printer or a dataset: bringing
// a window to the front, the screen's aspect ratio, a dataset exported as
// an XLSX spreadsheet (written by the program itself; no spreadsheet
// application is needed), and a PDF file printed on a named printer.

#include "common/ConfiguracaoTipos.h"

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;
class TAbsMemDataSet;

class TPF_GeralServicos {
public:
    TPF_GeralServicos() = delete;

    // Restores a minimised window and brings it to the front; whether it
    // is the active window afterwards.
    static bool ForceForegroundWindow(QWidget *hwnd);
    // The screen of the active window (else the primary one): width /
    // height of at least 1.5 is 16:9, anything else (or no screen) 4:3.
    static TAspectRatio GetAspectRatio();

    // Titles in row 1, then one row per record (the text of every field in
    // field order); the columns fit their texts. The file name comes from
    // the save dialog; nothing is written when it is cancelled.
    static void GerarPlanilha(TAbsMemDataSet *pDataSet, const QStringList &pTitulos, const QString &pNomePlanilha);
    static void GerarPlanilha(TAbsMemDataSet *pDataSet, const QStringList &pTitulos, const QString &pNomePlanilha,
                              const QString &pArquivo);
    // The save dialog of GerarPlanilha (tests replace it).
    static std::function<QString()> &PerguntarArquivoPlanilha();

    // Prints every page of the PDF file on the printer (no set-up dialog).
    // Raises TExceptionValidacao when the file cannot be read.
    static void PrintPDF(const QString &AFileName, const QString &APrinterName);
    static void PrintPDF(const QString &AFileName, QPrinter &pPrinter);
};
