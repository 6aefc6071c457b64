#include "services/PF_GeralServicos.h"

#include "common/Exceptions.h"
#include "data/AbsMemDataSet.h"
#include "platform/db/Field.h"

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

#include <xlsxwriter.h>

#include <memory>

namespace {

// Excel's rules for sheet names: at most 31 characters, none of []:*?/\.
QString nomePlanilha(QString pNome)
{
    static const QString proibidos = QStringLiteral("[]:*?/\\");
    for (QChar &c : pNome)
        if (proibidos.contains(c))
            c = QLatin1Char('_');
    pNome = pNome.trimmed().left(31);
    return pNome.isEmpty() ? QStringLiteral("Planilha1") : pNome;
}

struct TFecharLivro {
    void operator()(lxw_workbook *w) const { workbook_close(w); }
};

void verificar(lxw_error pErro, const QString &pArquivo)
{
    if (pErro != LXW_NO_ERROR)
        throw TExceptionValidacao(QStringLiteral("Não foi possível gravar a planilha %1: %2")
                                      .arg(pArquivo, QString::fromUtf8(lxw_strerror(pErro))));
}

} // namespace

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
    const QByteArray caminho = QFile::encodeName(pArquivo);
    std::unique_ptr<lxw_workbook, TFecharLivro> livro(workbook_new(caminho.constData()));
    if (!livro)
        throw TExceptionValidacao(QStringLiteral("Não foi possível criar a planilha %1").arg(pArquivo));
    lxw_worksheet *folha = workbook_add_worksheet(livro.get(), nomePlanilha(pNomePlanilha).toUtf8().constData());
    std::vector<int> larguras;
    auto escrever = [&](int pLinha, int pColuna, const QString &pTexto) {
        verificar(worksheet_write_string(folha, lxw_row_t(pLinha), lxw_col_t(pColuna), pTexto.toUtf8().constData(),
                                         nullptr),
                  pArquivo);
        if (int(larguras.size()) <= pColuna)
            larguras.resize(size_t(pColuna) + 1, 0);
        larguras[size_t(pColuna)] = std::max(larguras[size_t(pColuna)], int(pTexto.size()));
    };
    for (int c = 0; c < pTitulos.size(); ++c)
        escrever(0, c, pTitulos.at(c));
    int linha = 1;
    pDataSet->First();
    while (!pDataSet->Eof()) {
        for (int c = 0; c < pDataSet->FieldCount(); ++c)
            escrever(linha, c, pDataSet->Fields(c)->AsString());
        ++linha;
        pDataSet->Next();
    }
    // Columns as wide as their longest text (the spreadsheet's own fitting
    // happens when it opens; this gives the same look at once).
    for (size_t c = 0; c < larguras.size(); ++c)
        worksheet_set_column(folha, lxw_col_t(c), lxw_col_t(c), std::min(255.0, larguras[c] * 1.1 + 2), nullptr);
    lxw_workbook *w = livro.release();
    verificar(workbook_close(w), pArquivo);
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
