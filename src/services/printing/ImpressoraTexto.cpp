#include "services/printing/ImpressoraTexto.h"

#include "common/Exceptions.h"
#include "platform/report/Canvas.h"
#include "platform/report/Fonts.h"
#include "platform/report/PdfOutput.h"
#include "platform/report/PrinterOutput.h"
#include "util/PF_String.h"

#include <QSaveFile>

namespace {

constexpr double kPolegada = 25.4;

double cpi(TTamanhoFonte pFonte)
{
    switch (pFonte) {
    case S05cpp: return 5;
    case S10cpp: return 10;
    case S12cpp: return 12;
    case S17cpp: return 17;
    case S20cpp: return 20;
    case S15cpp: return 15;
    }
    return 10;
}

// Liberation Mono advances 0.6 em per character.
double pontosParaLargura(double pLarguraMm)
{
    return pLarguraMm / 0.6 / nx::report::Fonts::mmPerPoint;
}

} // namespace

TImpressoraTexto::TPreview &TImpressoraTexto::Preview()
{
    static TPreview f;
    return f;
}

TImpressoraTexto::TDialogoImpressora &TImpressoraTexto::DialogoImpressora()
{
    static TDialogoImpressora f;
    return f;
}

TImpressoraTexto::TImprimir &TImpressoraTexto::Imprimir()
{
    static TImprimir f = [](const nx::report::Document &d, const QString &pImpressora, int pCopias) {
        nx::report::PrinterOutput::print(d, pImpressora, pCopias);
    };
    return f;
}

double TImpressoraTexto::LarguraCaracter(unsigned pEstilo) const
{
    double passo = cpi(Config.Fonte);
    if (pEstilo & EstComp12) passo = 12;
    if (pEstilo & EstComp15) passo = 15;
    if (pEstilo & EstComp17) passo = 17;
    if (pEstilo & EstComp20) passo = 20;
    return kPolegada / passo;
}

double TImpressoraTexto::AlturaLinha() const
{
    return kPolegada / (Config.LinhasPorPolegada == oito ? 8 : 6);
}

void TImpressoraTexto::exigirAberto() const
{
    if (!FAberto)
        throw TExceptionErroInterno(QStringLiteral("A impressão não foi aberta."));
}

void TImpressoraTexto::Abrir()
{
    FPaginas.assign(1, {});
    FAberto = true;
}

void TImpressoraTexto::NovaPagina()
{
    exigirAberto();
    if (OnBeforeNewPage)
        OnBeforeNewPage();
    FPaginas.emplace_back();
    if (OnNewPage)
        OnNewPage();
}

void TImpressoraTexto::Abortar()
{
    FPaginas.clear();
    FAberto = false;
}

void TImpressoraTexto::Imp(int pLinha, int pColuna, const QString &pTexto, unsigned pEstilo)
{
    exigirAberto();
    if (pLinha < 1 || pColuna < 1)
        throw TExceptionValidacao(QStringLiteral("Posição de impressão inválida: linha %1, coluna %2").arg(pLinha).arg(pColuna));
    const QString texto = Config.Acentuacao == SemAcento ? TPF_String::SemAcento(pTexto) : pTexto;
    FPaginas.back()[pLinha].push_back({pColuna, texto, pEstilo});
}

void TImpressoraTexto::ImpDir(int pLinha, int pColuna, int pTamanho, const QString &pTexto, unsigned pEstilo)
{
    const QString texto = pTexto.right(std::max(0, pTamanho));
    Imp(pLinha, pColuna + std::max(0, pTamanho - int(texto.size())), texto, pEstilo);
}

void TImpressoraTexto::ImpASCII(int, int, const QString &pCodigos)
{
    exigirAberto();
    for (const QString &c : pCodigos.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int v = c.toInt(&ok);
        if (!ok || v < 0 || v > 255)
            throw TExceptionValidacao(QStringLiteral("Código ASCII inválido: %1").arg(c));
    }
}

bool TImpressoraTexto::Setup()
{
    if (!DialogoImpressora())
        return true;
    QString nome = Config.NomeImpressora;
    if (!DialogoImpressora()(nome))
        return false;
    Config.NomeImpressora = nome;
    return true;
}

nx::report::Document TImpressoraTexto::Documento() const
{
    nx::report::Document d;
    d.setTitle(Config.Titulo);
    const double largura = Config.MargemEsquerda + Config.Colunas * LarguraCaracter() + Config.MargemDireita;
    for (const TPagina &pagina : FPaginas) {
        int ultima = Config.Linhas;
        if (ultima <= 0)
            ultima = pagina.empty() ? 1 : pagina.rbegin()->first;
        const double altura = Config.MargemTopo + ultima * AlturaLinha() + Config.MargemFundo;
        nx::report::Page p(QSizeF(std::max(largura, 10.0), std::max(altura, 10.0)));
        p.setNumber(int(d.pages().size()) + 1);
        nx::report::Canvas c(p);
        for (const auto &[linha, trechos] : pagina) {
            const double base = Config.MargemTopo + (linha - 1) * AlturaLinha() + AlturaLinha() * 0.78;
            for (const TTrecho &t : trechos) {
                const double passo = LarguraCaracter(t.Estilo);
                QFont f = nx::report::Fonts::font(QStringLiteral("Courier New"), pontosParaLargura(passo),
                                                  t.Estilo & EstNegrito, t.Estilo & EstItalico);
                f.setUnderline(t.Estilo & EstSublinhado);
                c.setFont(f);
                const double x = Config.MargemEsquerda + (t.Coluna - 1) * LarguraCaracter();
                if (!(t.Estilo & EstExpandido)) {
                    c.text(x, base, t.Texto);
                    continue;
                }
                // Double width: each character takes two columns.
                for (int i = 0; i < t.Texto.size(); ++i)
                    c.text(x + 2 * i * passo + passo / 2, base, t.Texto.at(i));
            }
        }
        d.pages().push_back(std::move(p));
    }
    return d;
}

void TImpressoraTexto::GerarPDF(const QString &pArquivo)
{
    exigirAberto();
    nx::report::PdfOutput::writeFile(Documento(), pArquivo);
    Abortar();
}

QString TImpressoraTexto::Texto() const
{
    QStringList paginas;
    for (const TPagina &pagina : FPaginas) {
        QStringList linhas;
        for (const auto &[linha, trechos] : pagina) {
            while (linhas.size() < linha)
                linhas << QString();
            QString &l = linhas[linha - 1];
            for (const TTrecho &t : trechos) {
                if (l.size() < t.Coluna - 1)
                    l += QString(t.Coluna - 1 - l.size(), QLatin1Char(' '));
                l.replace(t.Coluna - 1, t.Texto.size(), t.Texto);
            }
        }
        paginas << linhas.join(QLatin1Char('\n'));
    }
    return paginas.join(QStringLiteral("\n\f"));
}

void TImpressoraTexto::GerarTXT(const QString &pArquivo)
{
    exigirAberto();
    QSaveFile f(pArquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(Texto().toUtf8() + '\n') < 0 || !f.commit())
        throw TExceptionValidacao(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(pArquivo, f.errorString()));
    Abortar();
}

void TImpressoraTexto::Fechar()
{
    exigirAberto();
    const nx::report::Document d = Documento();
    FAberto = false;
    FPaginas.clear();
    if (Config.PreviewLigado) {
        if (!Preview())
            throw TExceptionErroInterno(QStringLiteral("Pré-visualização da impressão não disponível."));
        QString impressora = Config.NomeImpressora;
        if (Preview()(d, impressora))
            Imprimir()(d, impressora, Config.Copias);
        return;
    }
    Imprimir()(d, Config.NomeImpressora, Config.Copias);
}
