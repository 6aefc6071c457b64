#include "services/printing/ZiZaPosPrinterModelPrinter.h"

#include "common/Exceptions.h"
#include "common/TerminalCfgIni.h"
#include "data/AbsDataBase.h"
#include "data/BaseDadosPadrao.h"
#include "services/printing/FilaImpressaoRaw.h"
#include "util/PF_Imagem.h"
#include "util/PF_Sistema.h"

#include <QImage>

namespace {

const QString kLogo = QStringLiteral("Converted_Logo.bmp");

QVariant lookupTerminal(const QString &pCampo)
{
    return TBaseDadosPadrao::BD()->GetLookup(T_TerminalCfgIni::GetIniCodigo(), QStringLiteral("ID"),
                                             QStringLiteral("TERMINAL"), pCampo);
}

QVariant terminal(const char *pCampo)
{
    return T_ZiZaPosPrinterModelPrinter::ConfigTerminal()(QLatin1String(pCampo));
}

// The picture reduced to 200 pixels high and made black and white (dark
// where its luminosity is below 127), saved as a monochrome BMP.
QString bmpMonocromatico(QImage pImagem)
{
    TPF_Imagem::ImageResize(pImagem, 200);
    QImage cinza = pImagem.convertToFormat(QImage::Format_Grayscale8);
    QImage mono(cinza.size(), QImage::Format_Mono);
    mono.setColor(0, qRgb(255, 255, 255));
    mono.setColor(1, qRgb(0, 0, 0));
    for (int y = 0; y < cinza.height(); ++y)
        for (int x = 0; x < cinza.width(); ++x)
            mono.setPixel(x, y, cinza.constScanLine(y)[x] < 127 ? 1 : 0);
    const QString arquivo = TPF_Sistema::GetTempDir() + kLogo;
    if (!mono.save(arquivo, "BMP"))
        throw TExceptionErroInterno(QStringLiteral("Erro ao converter Imagem! %1").arg(arquivo));
    return arquivo;
}

QString escaparLiterais(QString pLinha)
{
    pLinha.replace(QLatin1Char('<'), QString::fromUtf8(TPosPrinter::kLiteralMenor));
    pLinha.replace(QLatin1Char('>'), QString::fromUtf8(TPosPrinter::kLiteralMaior));
    return pLinha;
}

} // namespace

T_ZiZaPosPrinterModelPrinter::TPreview &T_ZiZaPosPrinterModelPrinter::Preview()
{
    static TPreview f;
    return f;
}

T_ZiZaPosPrinterModelPrinter::TConfigTerminal &T_ZiZaPosPrinterModelPrinter::ConfigTerminal()
{
    static TConfigTerminal f = &lookupTerminal;
    return f;
}

T_ZiZaPosPrinterModelPrinter::TLogoEmpresa &T_ZiZaPosPrinterModelPrinter::LogoEmpresa()
{
    static TLogoEmpresa f;
    return f;
}

T_ZiZaPosPrinterModelPrinter::T_ZiZaPosPrinterModelPrinter(bool pShowDialog)
    : TPrinter(staticMetaObject, pShowDialog)
{
}

// ---------------------------------------------------------------- buffer

void T_ZiZaPosPrinterModelPrinter::colocarTexto(int pLinha, int pColuna, const QString &pTexto)
{
    while (FStringList.size() < pLinha)
        FStringList << QString(std::max(0, FQtdColunas), QLatin1Char(' '));
    QString &linha = FStringList[pLinha - 1];
    const int faltam = pColuna + int(pTexto.size()) - int(linha.size()) - 1;
    if (linha.size() < pColuna && faltam > 0)
        linha += QString(faltam, QLatin1Char(' '));
    linha.replace(pColuna - 1, pTexto.size(), pTexto);
}

void T_ZiZaPosPrinterModelPrinter::Imp(int pLinha, int pColuna, const QString &pText)
{
    colocarTexto(pLinha, pColuna, pText);
    FListTag.push_back({pLinha - 1, pColuna, int(pText.size()), QStringLiteral("</fn>"), {}});
}

void T_ZiZaPosPrinterModelPrinter::ImpF(int pLinha, int pColuna, const QString &pText, TGenericofonte pFonte,
                                        int pTamanho)
{
    colocarTexto(pLinha, pColuna, pText);
    if (pFonte.contains(ziza_normal))
        return;
    TTags t{pLinha - 1, pColuna, pTamanho, {}, {}};
    // The highest of the four sizes wins.
    if (pFonte.contains(ziza_extragrande))
        t.TagInicio = QStringLiteral("<e><a>"), t.TagFinal = QStringLiteral("</a></e>");
    else if (pFonte.contains(ziza_grande))
        t.TagInicio = QStringLiteral("<e>"), t.TagFinal = QStringLiteral("</e>");
    else if (pFonte.contains(ziza_normalnegrito))
        t.TagInicio = QStringLiteral("<n>"), t.TagFinal = QStringLiteral("</n>");
    else if (pFonte.contains(ziza_pequeno))
        t.TagInicio = QStringLiteral("<c>"), t.TagFinal = QStringLiteral("</c>");
    FListTag.push_back(t);
}

void T_ZiZaPosPrinterModelPrinter::ImpImg(int pLinha, int pColuna, const nx::db::Field *pField, TGenericofonte)
{
    QImage imagem;
    TPF_Imagem::ImageLoadFromDB(pField, imagem);
    if (imagem.isNull())
        return;
    const QString arquivo = bmpMonocromatico(imagem);
    colocarTexto(pLinha, pColuna, arquivo);
    FListTag.push_back({pLinha - 1, pColuna, int(arquivo.size()), QStringLiteral("</ce><bmp>"),
                        QStringLiteral("</bmp></ae>")});
}

QString T_ZiZaPosPrinterModelPrinter::AplicarTag(const QString &pLinha, const TTags &pTag)
{
    QString r;
    int coluna = 1;
    bool contando = true;
    for (int pos = 0; pos <= pLinha.size(); ++pos) {
        const bool fim = pos == pLinha.size();
        const QChar c = fim ? QChar() : pLinha.at(pos);
        const bool abre = !fim && c == QLatin1Char('<');
        // Tags inserted before are no columns; only a closing tag may stand
        // right before one.
        if (abre ? coluna == pTag.Inicio + pTag.Tamanho : contando) {
            if (coluna == pTag.Inicio)
                r += pTag.TagInicio;
            if (coluna == pTag.Inicio + pTag.Tamanho)
                r += pTag.TagFinal;
            ++coluna;
        }
        if (fim)
            break;
        r += c;
        if (abre)
            contando = false;
        else if (c == QLatin1Char('>'))
            contando = true;
    }
    return r;
}

QStringList T_ZiZaPosPrinterModelPrinter::TextoComTags() const
{
    QStringList linhas;
    for (const QString &l : FStringList)
        linhas << escaparLiterais(l);
    for (const TTags &t : FListTag)
        if (t.Linha >= 0 && t.Linha < linhas.size())
            linhas[t.Linha] = AplicarTag(linhas[t.Linha], t);
    for (QString &l : linhas)
        l.remove(QChar(0));
    return linhas;
}

void T_ZiZaPosPrinterModelPrinter::limpar()
{
    FStringList.clear();
    FListTag.clear();
}

// ---------------------------------------------------------------- printing

TPosModelo T_ZiZaPosPrinterModelPrinter::ModeloDoValor(int pValor, bool pRecusar)
{
    static constexpr TPosModelo tabela[] = {ppTexto,       ppEscPosEpson, ppEscBematech, ppEscDaruma, ppEscVox,
                                            ppEscDiebold,  ppEscEpsonP2,  ppCustomPos,   ppEscPosStar, ppEscZJiang,
                                            ppEscGPrinter, ppEscDatecs,   ppEscSunmi};
    if (pValor >= Ziza_Texto && pValor <= Ziza_EscSunmi)
        return tabela[pValor - Ziza_Texto];
    if (pRecusar)
        throw TExceptionValidacao(QStringLiteral("Modelo não disponível!"));
    return ppEscGPrinter;
}

void T_ZiZaPosPrinterModelPrinter::ImprimirBuffer()
{
    FPrinter.Modelo = ModeloDoValor(terminal("NAO_FISCAL_TIPO_IMP_RDPRINT").toInt(), false);
    const QString acentuacao = terminal("NAO_FISCAL_ACENTUACAO").toString().trimmed().toUpper();
    if (acentuacao == QLatin1String("S"))
        FPrinter.PaginaCodigo = 1252;
    else if (acentuacao == QLatin1String("N"))
        FPrinter.PaginaCodigo = 0;
    FPrinter.Porta = QStringLiteral("raw:") + FImpressora;
    FPrinter.Ativar();
    FPrinter.CortarPapel = true;
    FPrinter.ColunasFonteNormal = FQtdColunas;
    QString texto;
    for (const QString &l : TextoComTags())
        texto += l + QLatin1Char('\n');
    FPrinter.Imprimir(texto, FNroCopias);
    limpar();
}

void T_ZiZaPosPrinterModelPrinter::Descarregar()
{
    const bool preview = FPreview || FImpressora.trimmed().isEmpty();
    if (!preview) {
        ImprimirBuffer();
        return;
    }
    struct TLimpar {
        T_ZiZaPosPrinterModelPrinter *m;
        ~TLimpar() { m->limpar(); }
    } limparAoSair{this};
    if (!Preview())
        throw TExceptionErroInterno(QStringLiteral("Pré-visualização da impressão não disponível."));
    QString impressora = FImpressora;
    const bool confirmado = Preview()(FStringList.join(QLatin1Char('\n')), FImpressora.trimmed().isEmpty(), impressora);
    if (!impressora.trimmed().isEmpty())
        FImpressora = impressora;
    if (confirmado && !FImpressora.trimmed().isEmpty())
        ImprimirBuffer();
}

void T_ZiZaPosPrinterModelPrinter::Fechar()
{
    Descarregar();
    if (FPrinter.Ativo())
        FPrinter.Desativar();
}

// ---------------------------------------------------------------- test page

QByteArray T_ZiZaPosPrinterModelPrinter::PaginaTeste(const QString &pLogo) const
{
    const QString tracos(48, QLatin1Char('-'));
    const QString acentos = QStringLiteral("PERDER PARA A RAZÃO, SEMPRE É GANHAR");
    TPosPrinter p = FPrinter;
    QByteArray r;
    for (int valor = Ziza_EscSunmi; valor >= Ziza_Texto; --valor) {
        p.Modelo = ModeloDoValor(valor, true);
        QStringList semPagina;
        if (!pLogo.isEmpty())
            semPagina << QStringLiteral("</ce><bmp>") + pLogo + QStringLiteral("</bmp>");
        semPagina << QStringLiteral("</ae>MODELO: ") + PrinterModeloTipoNome(valor).toUpper() << tracos
                  << QStringLiteral("TESTE DE ACENTUACAO:") << acentos;
        p.PaginaCodigo = 0;
        r += p.Traduzir(semPagina.join(QLatin1Char('\n')) + QLatin1Char('\n'), FNroCopias);
        const QStringList com1252 = {acentos,
                                     tracos,
                                     QStringLiteral("PEQUENO:     <c>NOLVEX SISTEMAS</c>"),
                                     QStringLiteral("NORMAL:      </fn>NOLVEX SISTEMAS"),
                                     QStringLiteral("NEGRITO:     <n>NOLVEX SISTEMAS</n>"),
                                     QStringLiteral("GRANDE:      <e>NOLVEX SISTEMAS</e>"),
                                     QStringLiteral("EXTRAGRANDE: <e><a>NOLVEX SISTEMAS</a></e>"),
                                     tracos,
                                     tracos,
                                     {},
                                     {},
                                     {},
                                     {},
                                     QStringLiteral("</corte_total>")};
        p.PaginaCodigo = 1252;
        r += p.Traduzir(com1252.join(QLatin1Char('\n')) + QLatin1Char('\n'), FNroCopias);
    }
    return r;
}

void T_ZiZaPosPrinterModelPrinter::Testar()
{
    const QString impressora = terminal("IMPRESSORA_ECF_NAO_FISCAL").toString().trimmed();
    if (impressora.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Configure a impressora por favor"));
    FPrinter.Porta = QStringLiteral("raw:") + impressora;
    FPrinter.CortarPapel = true;
    FPrinter.ColunasFonteNormal = FQtdColunas;
    QString logo;
    try {
        if (LogoEmpresa()) {
            const QImage imagem = LogoEmpresa()(terminal("FK_EMPRESA").toInt());
            if (!imagem.isNull())
                logo = bmpMonocromatico(imagem);
        }
    } catch (const nx::Exception &) {
        logo.clear(); // the page goes without the logo
    }
    FPrinter.Ativar();
    // One job holds every piece, so no other job comes between them.
    TFilaImpressaoRaw::Enviar(FPrinter.Fila(), PaginaTeste(logo));
    FPrinter.Desativar();
}
