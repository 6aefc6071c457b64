#include "services/printing/PosPrinter.h"

#include "common/Exceptions.h"
#include "platform/rtl/Win1252.h"
#include "services/printing/FilaImpressaoRaw.h"
#include "util/PF_String.h"

#include <QFile>
#include <QImage>

namespace {

// How a dialect sets the character size.
enum class TTamanho { GsExclamacao, ComandosSeparados };

// The commands of one dialect; an empty entry means the dialect has none.
struct TComandos {
    QByteArray Iniciar, NegritoLiga, NegritoDesliga, CondensadoLiga, CondensadoDesliga;
    TTamanho Tamanho = TTamanho::GsExclamacao;
    QByteArray LarguraLiga, LarguraDesliga, AlturaLiga, AlturaDesliga; // ComandosSeparados
    QByteArray Centro, Esquerda, Corte, Pagina1252;
    bool Imagem = true;
};

QByteArray b(std::initializer_list<int> pBytes)
{
    QByteArray r;
    for (int c : pBytes)
        r.append(char(c));
    return r;
}

TComandos escPos(QByteArray pPagina1252 = b({0x1B, 0x74, 16}))
{
    TComandos c;
    c.Iniciar = b({0x1B, 0x40});
    c.NegritoLiga = b({0x1B, 0x45, 1});
    c.NegritoDesliga = b({0x1B, 0x45, 0});
    c.CondensadoLiga = b({0x1B, 0x4D, 1});
    c.CondensadoDesliga = b({0x1B, 0x4D, 0});
    c.Centro = b({0x1B, 0x61, 1});
    c.Esquerda = b({0x1B, 0x61, 0});
    c.Corte = b({0x1B, 0x64, 3, 0x1D, 0x56, 0});
    c.Pagina1252 = std::move(pPagina1252);
    return c;
}

TComandos bema()
{
    TComandos c = escPos();
    c.NegritoDesliga = b({0x1B, 0x46});
    c.CondensadoLiga = b({0x0F});
    c.CondensadoDesliga = b({0x12});
    c.Tamanho = TTamanho::ComandosSeparados;
    c.LarguraLiga = b({0x1B, 0x57, 1});
    c.LarguraDesliga = b({0x1B, 0x57, 0});
    c.AlturaLiga = b({0x1B, 0x64, 1});
    c.AlturaDesliga = b({0x1B, 0x64, 0});
    c.Corte = b({0x0A, 0x0A, 0x0A, 0x1B, 0x77});
    return c;
}

TComandos daruma()
{
    TComandos c = bema();
    c.AlturaLiga = b({0x1B, 0x77, 1});
    c.AlturaDesliga = b({0x1B, 0x77, 0});
    c.Centro = b({0x1B, 0x6A, 1});
    c.Esquerda = b({0x1B, 0x6A, 0});
    c.Corte = b({0x0A, 0x0A, 0x0A, 0x1B, 0x6D});
    c.Pagina1252 = b({0x1B, 0x74, 8});
    return c;
}

TComandos star()
{
    TComandos c = escPos(b({0x1B, 0x1D, 0x74, 32}));
    c.NegritoDesliga = b({0x1B, 0x46});
    c.CondensadoLiga = b({0x1B, 0x1E, 0x46, 1});
    c.CondensadoDesliga = b({0x1B, 0x1E, 0x46, 0});
    c.Tamanho = TTamanho::ComandosSeparados;
    c.LarguraLiga = b({0x1B, 0x57, 1});
    c.LarguraDesliga = b({0x1B, 0x57, 0});
    c.AlturaLiga = b({0x1B, 0x68, 1});
    c.AlturaDesliga = b({0x1B, 0x68, 0});
    c.Centro = b({0x1B, 0x1D, 0x61, 1});
    c.Esquerda = b({0x1B, 0x1D, 0x61, 0});
    c.Corte = b({0x1B, 0x64, 2});
    c.Imagem = false;
    return c;
}

const TComandos &comandos(TPosModelo pModelo)
{
    static const TComandos texto = [] {
        TComandos c;
        c.Imagem = false;
        return c;
    }();
    static const TComandos epson = escPos();
    static const TComandos bematech = bema();
    static const TComandos darumaC = daruma();
    static const TComandos starC = star();
    static const TComandos vox = escPos(b({0x1B, 0x74, 2}));
    static const TComandos sunmi = escPos(b({0x1B, 0x74, 16}));
    switch (pModelo) {
    case ppTexto: return texto;
    case ppEscBematech: return bematech;
    case ppEscDaruma: return darumaC;
    case ppEscPosStar: return starC;
    case ppEscVox: return vox;
    case ppEscSunmi: return sunmi;
    default: return epson;
    }
}

// The raster command of a monochrome picture: one bit per dot, dark = 1.
QByteArray raster(const QString &pArquivo)
{
    QImage img(pArquivo);
    if (img.isNull())
        return {};
    img = img.convertToFormat(QImage::Format_Grayscale8);
    const int larguraBytes = (img.width() + 7) / 8;
    QByteArray r = b({0x1D, 0x76, 0x30, 0});
    r.append(char(larguraBytes & 0xFF)).append(char(larguraBytes >> 8));
    r.append(char(img.height() & 0xFF)).append(char(img.height() >> 8));
    for (int y = 0; y < img.height(); ++y) {
        const uchar *linha = img.constScanLine(y);
        for (int xb = 0; xb < larguraBytes; ++xb) {
            uchar byte = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = xb * 8 + bit;
                if (x < img.width() && linha[x] < 128)
                    byte |= uchar(0x80 >> bit);
            }
            r.append(char(byte));
        }
    }
    return r.append('\n');
}

class TTradutor {
public:
    TTradutor(const TComandos &pComandos, int pPaginaCodigo) : C(pComandos), FPagina(pPaginaCodigo) {}

    QByteArray Traduzir(const QString &pTexto)
    {
        int i = 0;
        while (i < pTexto.size()) {
            if (pTexto.at(i) == QLatin1Char('<')) {
                const int fim = int(pTexto.indexOf(QLatin1Char('>'), i));
                if (fim > i && tag(pTexto.mid(i + 1, fim - i - 1), pTexto, fim, i))
                    continue;
            }
            texto(pTexto.at(i));
            ++i;
        }
        return FSaida;
    }

private:
    // Handles the tag at i (ending at fim); moves i past what it consumed.
    bool tag(const QString &pNome, const QString &pTexto, int fim, int &i)
    {
        const QString t = pNome.toLower();
        if (t == QLatin1String("bmp")) {
            const int fecha = int(pTexto.indexOf(QStringLiteral("</bmp>"), fim + 1, Qt::CaseInsensitive));
            if (fecha < 0)
                return false;
            if (C.Imagem)
                FSaida += raster(pTexto.mid(fim + 1, fecha - fim - 1));
            i = fecha + 6;
            return true;
        }
        if (!aplicar(t))
            return false;
        i = fim + 1;
        return true;
    }

    bool aplicar(const QString &t)
    {
        if (t == QLatin1String("/fn")) {
            FSaida += C.NegritoDesliga + C.CondensadoDesliga;
            FLargura = FAltura = false;
            tamanho();
        } else if (t == QLatin1String("c")) FSaida += C.CondensadoLiga;
        else if (t == QLatin1String("/c")) FSaida += C.CondensadoDesliga;
        else if (t == QLatin1String("n")) FSaida += C.NegritoLiga;
        else if (t == QLatin1String("/n")) FSaida += C.NegritoDesliga;
        else if (t == QLatin1String("e") || t == QLatin1String("/e")) {
            FLargura = t == QLatin1String("e");
            tamanho(true, false);
        } else if (t == QLatin1String("a") || t == QLatin1String("/a")) {
            FAltura = t == QLatin1String("a");
            tamanho(false, true);
        } else if (t == QLatin1String("/ce")) FSaida += C.Centro;
        else if (t == QLatin1String("/ae")) FSaida += C.Esquerda;
        else if (t == QLatin1String("/corte_total")) FSaida += C.Corte;
        else return false;
        return true;
    }

    void tamanho(bool pLargura = true, bool pAltura = true)
    {
        if (C.Tamanho == TTamanho::GsExclamacao) {
            if (!C.Iniciar.isEmpty())
                FSaida += b({0x1D, 0x21, (FLargura ? 0x10 : 0) | (FAltura ? 0x01 : 0)});
            return;
        }
        if (pLargura)
            FSaida += FLargura ? C.LarguraLiga : C.LarguraDesliga;
        if (pAltura)
            FSaida += FAltura ? C.AlturaLiga : C.AlturaDesliga;
    }

    void texto(QChar c)
    {
        if (c.unicode() == 0xE000)
            c = QLatin1Char('<');
        else if (c.unicode() == 0xE001)
            c = QLatin1Char('>');
        QString s(c);
        if (FPagina != 1252)
            s = TPF_String::SemAcento(s);
        if (c == QLatin1Char('\n'))
            FSaida += '\n';
        else if (FPagina == 1252 && nx::rtl::Win1252::canEncode(s))
            FSaida += nx::rtl::Win1252::encode(s);
        else if (s.size() == 1 && s.at(0).unicode() < 128)
            FSaida += char(s.at(0).unicode());
        else
            FSaida += '?';
    }

    const TComandos &C;
    int FPagina = 0;
    bool FLargura = false;
    bool FAltura = false;
    QByteArray FSaida;
};

} // namespace

QString TPosPrinter::Fila() const
{
    return Porta.startsWith(QStringLiteral("raw:"), Qt::CaseInsensitive) ? Porta.mid(4) : Porta;
}

void TPosPrinter::Ativar()
{
    if (!TFilaImpressaoRaw::NomeValido(Fila()))
        throw TExceptionValidacao(QStringLiteral("Nome de impressora inválido: \"%1\"").arg(Fila()));
    FAtivo = true;
}

QByteArray TPosPrinter::Traduzir(const QString &pTexto, int pCopias) const
{
    const TComandos &c = comandos(Modelo);
    QByteArray uma = c.Iniciar;
    if (PaginaCodigo == 1252)
        uma += c.Pagina1252;
    uma += TTradutor(c, PaginaCodigo).Traduzir(pTexto);
    if (CortarPapel)
        uma += c.Corte;
    return uma.repeated(std::max(1, pCopias));
}

void TPosPrinter::Imprimir(const QString &pTexto, int pCopias)
{
    if (!FAtivo)
        throw TExceptionErroInterno(QStringLiteral("Impressora não ativada: %1").arg(Porta));
    TFilaImpressaoRaw::Enviar(Fila(), Traduzir(pTexto, pCopias));
}
