#include "services/PF_GeralServicos.h"

#include "common/Exceptions.h"
#include "data/AbsMemDataSet.h"
#include "platform/db/Field.h"
#include "util/PF_Planilha.h"

#include <QApplication>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QScreen>
#include <QWidget>
#include <QWindow>



bool TPF_GeralServicos::ForceForegroundWindow(QWidget *hwnd)
{
    if (!hwnd)
        return false;
    if (hwnd->isMinimized())
        hwnd->showNormal();
    if (hwnd->isActiveWindow())
        return true;
    hwnd->raise();
    hwnd->activateWindow();
    if (QWindow *janela = hwnd->windowHandle())
        janela->requestActivate();
    return hwnd->isActiveWindow();
}

TAspectRatio TPF_GeralServicos::GetAspectRatio()
{
    const QWidget *principal = QApplication::activeWindow();
    const QScreen *tela = principal && principal->screen() ? principal->screen() : QGuiApplication::primaryScreen();
    if (!tela || tela->geometry().height() < 1)
        return TAspRt_4_3;
    return double(tela->geometry().width()) / tela->geometry().height() >= 1.5 ? TAspRt_16_9 : TAspRt_4_3;
}

std::function<QString()> &TPF_GeralServicos::PerguntarArquivoPlanilha()
{
    static std::function<QString()> f = [] {
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringLiteral("Salvar planilha"), {},
                                            QStringLiteral("Planilha do Excel (*.xlsx)"));
    };
    return f;
}

void TPF_GeralServicos::GerarPlanilha(TAbsMemDataSet *pDataSet, const QStringList &pTitulos,
                                      const QString &pNomePlanilha)
{
    QString arquivo = PerguntarArquivoPlanilha()();
    if (arquivo.isEmpty())
        return;
    if (QFileInfo(arquivo).suffix().isEmpty())
        arquivo += QStringLiteral(".xlsx");
    GerarPlanilha(pDataSet, pTitulos, pNomePlanilha, arquivo);
}

void TPF_GeralServicos::GerarPlanilha(TAbsMemDataSet *pDataSet, const QStringList &pTitulos,
                                      const QString &pNomePlanilha, const QString &pArquivo)
{
    QList<QStringList> linhas;
    pDataSet->First();
    while (!pDataSet->Eof()) {
        QStringList linha;
        for (int c = 0; c < pDataSet->FieldCount(); ++c)
            linha << pDataSet->Fields(c)->AsString();
        linhas << linha;
        pDataSet->Next();
    }
    TPF_Planilha::Gravar(pArquivo, pNomePlanilha, pTitulos, linhas);
}

void TPF_GeralServicos::PrintPDF(const QString &AFileName, QPrinter &pPrinter)
{
    QPdfDocument pdf;
    if (pdf.load(AFileName) != QPdfDocument::Error::None)
        throw TExceptionValidacao(QStringLiteral("Não foi possível abrir o PDF %1").arg(AFileName));
    QPainter pintor;
    if (!pintor.begin(&pPrinter))
        throw TExceptionValidacao(QStringLiteral("Não foi possível abrir a impressora %1").arg(pPrinter.printerName()));
    for (int i = 0; i < pdf.pageCount(); ++i) {
        if (i > 0)
            pPrinter.newPage();
        const QRect area = pintor.viewport();
        const QSizeF pontos = pdf.pagePointSize(i);
        const double escala = std::min(area.width() / pontos.width(), area.height() / pontos.height());
        const QSize tamanho = (pontos * escala).toSize();
        pintor.drawImage(QRect(area.topLeft(), tamanho), pdf.render(i, tamanho));
    }
    pintor.end();
}

void TPF_GeralServicos::PrintPDF(const QString &AFileName, const QString &APrinterName)
{
    QPrinter impressora(QPrinter::HighResolution);
    if (!APrinterName.isEmpty())
        impressora.setPrinterName(APrinterName);
    PrintPDF(AFileName, impressora);
}
