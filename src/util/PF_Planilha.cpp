#include "util/PF_Planilha.h"

#include "common/Exceptions.h"

#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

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

QString TPF_Planilha::NomePlanilha(QString pNome)
{
    static const QString proibidos = QStringLiteral("[]:*?/\\");
    for (QChar &c : pNome)
        if (proibidos.contains(c))
            c = QLatin1Char('_');
    pNome = pNome.trimmed().left(31);
    return pNome.isEmpty() ? QStringLiteral("Planilha1") : pNome;
}

void TPF_Planilha::Gravar(const QString &pArquivo, const QString &pNomePlanilha, const QStringList &pTitulos,
                          const QList<QStringList> &pLinhas)
{
    const QByteArray caminho = QFile::encodeName(pArquivo);
    std::unique_ptr<lxw_workbook, TFecharLivro> livro(workbook_new(caminho.constData()));
    if (!livro)
        throw TExceptionValidacao(QStringLiteral("Não foi possível criar a planilha %1").arg(pArquivo));
    lxw_worksheet *folha = workbook_add_worksheet(livro.get(), NomePlanilha(pNomePlanilha).toUtf8().constData());
    std::vector<int> larguras;
    auto escrever = [&](int pLinha, const QStringList &pTextos) {
        for (int c = 0; c < pTextos.size(); ++c) {
            const QString &texto = pTextos.at(c);
            verificar(worksheet_write_string(folha, lxw_row_t(pLinha), lxw_col_t(c), texto.toUtf8().constData(),
                                             nullptr),
                      pArquivo);
            if (int(larguras.size()) <= c)
                larguras.resize(size_t(c) + 1, 0);
            larguras[size_t(c)] = std::max(larguras[size_t(c)], int(texto.size()));
        }
    };
    escrever(0, pTitulos);
    for (int l = 0; l < pLinhas.size(); ++l)
        escrever(l + 1, pLinhas.at(l));
    // Columns as wide as their longest text (the spreadsheet's own fitting
    // happens when it opens; this gives the same look at once).
    for (size_t c = 0; c < larguras.size(); ++c)
        worksheet_set_column(folha, lxw_col_t(c), lxw_col_t(c), std::min(255.0, larguras[c] * 1.1 + 2), nullptr);
    verificar(workbook_close(livro.release()), pArquivo);
}
