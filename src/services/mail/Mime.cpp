#include "services/mail/Mime.h"

#include "common/Exceptions.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QUuid>

namespace {

const QHash<QString, QString> &tiposConteudo()
{
    static const QHash<QString, QString> tabela = {
        {QStringLiteral("txt"), QStringLiteral("text/plain")},
        {QStringLiteral("html"), QStringLiteral("text/html")},
        {QStringLiteral("htm"), QStringLiteral("text/html")},
        {QStringLiteral("jpg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("jpeg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("png"), QStringLiteral("image/png")},
        {QStringLiteral("gif"), QStringLiteral("image/gif")},
        {QStringLiteral("bmp"), QStringLiteral("image/bmp")},
        {QStringLiteral("pdf"), QStringLiteral("application/pdf")},
        {QStringLiteral("doc"), QStringLiteral("application/msword")},
        {QStringLiteral("docx"), QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document")},
        {QStringLiteral("xls"), QStringLiteral("application/vnd.ms-excel")},
        {QStringLiteral("xlsx"), QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")},
        {QStringLiteral("ppt"), QStringLiteral("application/vnd.ms-powerpoint")},
        {QStringLiteral("pptx"), QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.presentation")},
        {QStringLiteral("zip"), QStringLiteral("application/zip")},
        {QStringLiteral("rar"), QStringLiteral("application/vnd.rar")},
        {QStringLiteral("csv"), QStringLiteral("text/csv")},
        {QStringLiteral("mp3"), QStringLiteral("audio/mpeg")},
        {QStringLiteral("mp4"), QStringLiteral("video/mp4")},
        {QStringLiteral("avi"), QStringLiteral("video/x-msvideo")},
        {QStringLiteral("mkv"), QStringLiteral("video/x-matroska")},
        {QStringLiteral("json"), QStringLiteral("application/json")},
        {QStringLiteral("xml"), QStringLiteral("application/xml")},
        {QStringLiteral("svg"), QStringLiteral("image/svg+xml")},
        {QStringLiteral("exe"), QStringLiteral("application/octet-stream")},
        {QStringLiteral("bin"), QStringLiteral("application/octet-stream")},
        {QStringLiteral("ogg"), QStringLiteral("audio/ogg")},
        {QStringLiteral("wav"), QStringLiteral("audio/wav")},
        {QStringLiteral("flac"), QStringLiteral("audio/flac")},
    };
    return tabela;
}

// A header value on one line.
QString umaLinha(const QString &pTexto)
{
    QString r = pTexto;
    r.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return r;
}

bool asciiSimples(const QString &pTexto)
{
    for (QChar c : pTexto)
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    return true;
}

QByteArray listaEnderecos(const TDestinatario &pLista)
{
    QByteArray r;
    for (const QString &e : pLista) {
        if (e.trimmed().isEmpty())
            continue;
        if (!r.isEmpty())
            r += ", ";
        const QString entrada = umaLinha(e).trimmed();
        const qsizetype abre = entrada.lastIndexOf(QLatin1Char('<'));
        if (abre > 0 && entrada.endsWith(QLatin1Char('>')))
            r += CodificarCabecalho(entrada.left(abre).trimmed()) + " " + entrada.mid(abre).toUtf8();
        else
            r += entrada.toUtf8();
    }
    return r;
}

QByteArray base64EmLinhas(const QByteArray &pDados)
{
    const QByteArray b = pDados.toBase64();
    QByteArray r;
    for (qsizetype i = 0; i < b.size(); i += 76)
        r += b.mid(i, 76) + "\r\n";
    return r;
}

QByteArray parteTexto(const QString &pCorpo, bool pHtml)
{
    return QByteArray("Content-Type: ") + (pHtml ? "text/html" : "text/plain")
           + "; charset=UTF-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n" + CodificarQuotedPrintable(pCorpo)
           + "\r\n";
}

QByteArray fronteira()
{
    return "=_nx_" + QUuid::createUuid().toByteArray(QUuid::Id128);
}

QByteArray nomeArquivo(const QString &pNome)
{
    const QString nome = umaLinha(pNome);
    if (asciiSimples(nome) && !nome.contains(QLatin1Char('"')) && !nome.contains(QLatin1Char('\\')))
        return "filename=\"" + nome.toLatin1() + "\"";
    return "filename*=UTF-8''" + QByteArray(nome.toUtf8().toPercentEncoding());
}

QByteArray parteAnexo(const QString &pCaminho)
{
    QFile arquivo(pCaminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw TExceptionValidacao(QStringLiteral("Anexo Não Existe!\r%1").arg(pCaminho));
    const QString nome = QFileInfo(pCaminho).fileName();
    return "Content-Type: " + TipoConteudoArquivo(nome).toLatin1() + "; name=\"" + CodificarCabecalho(nome).replace('"', "")
           + "\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment; " + nomeArquivo(nome)
           + "\r\n\r\n" + base64EmLinhas(arquivo.readAll());
}

} // namespace

QString EnderecoEmail(const QString &pEntrada)
{
    const QString e = pEntrada.trimmed();
    const qsizetype abre = e.lastIndexOf(QLatin1Char('<'));
    if (abre >= 0 && e.endsWith(QLatin1Char('>')))
        return e.mid(abre + 1, e.size() - abre - 2).trimmed();
    return e;
}

QString TipoConteudoArquivo(const QString &pNomeArquivo)
{
    return tiposConteudo().value(QFileInfo(pNomeArquivo).suffix().toLower(), QStringLiteral("application/octet-stream"));
}

QByteArray CodificarQuotedPrintable(const QString &pTexto)
{
    QString texto = pTexto;
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QList<QByteArray> linhas = texto.toUtf8().split('\n');
    QByteArray r;
    static const char hex[] = "0123456789ABCDEF";
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        const QByteArray &linha = linhas[n];
        QByteArray saida;
        int coluna = 0;
        for (qsizetype i = 0; i < linha.size(); ++i) {
            const auto b = quint8(linha[i]);
            const bool ultimo = i == linha.size() - 1;
            QByteArray pedaco;
            if ((b >= 33 && b <= 126 && b != '=') || ((b == ' ' || b == '\t') && !ultimo))
                pedaco = QByteArray(1, char(b));
            else
                pedaco = QByteArray("=") + hex[b >> 4] + hex[b & 15];
            if (coluna + pedaco.size() > 75) {
                saida += "=\r\n";
                coluna = 0;
            }
            saida += pedaco;
            coluna += int(pedaco.size());
        }
        r += saida;
        if (n < linhas.size() - 1)
            r += "\r\n";
    }
    return r;
}

QByteArray CodificarCabecalho(const QString &pTexto)
{
    const QString texto = umaLinha(pTexto);
    if (asciiSimples(texto))
        return texto.toLatin1();
    // Words of at most 45 bytes, never splitting a character.
    QByteArray r;
    QByteArray palavra;
    const auto fechar = [&] {
        if (palavra.isEmpty())
            return;
        if (!r.isEmpty())
            r += "\r\n ";
        r += "=?UTF-8?B?" + palavra.toBase64() + "?=";
        palavra.clear();
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        QString caractere(texto[i]);
        if (texto[i].isHighSurrogate() && i + 1 < texto.size())
            caractere += texto[++i];
        const QByteArray bytes = caractere.toUtf8();
        if (palavra.size() + bytes.size() > 45)
            fechar();
        palavra += bytes;
    }
    fechar();
    return r;
}

QByteArray TMimeMensagem::Gerar() const
{
    const QByteArray mista = fronteira();
    QByteArray m;
    m += "Date: " + QLocale::c().toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss"))
                        .toLatin1()
         + " +0000\r\n";
    m += "From: ";
    if (!DeNome.trimmed().isEmpty())
        m += CodificarCabecalho(DeNome.trimmed()) + " ";
    m += "<" + umaLinha(De).trimmed().toUtf8() + ">\r\n";
    if (const QByteArray para = listaEnderecos(Para); !para.isEmpty())
        m += "To: " + para + "\r\n";
    if (const QByteArray copia = listaEnderecos(Copia); !copia.isEmpty())
        m += "Cc: " + copia + "\r\n";
    if (const QByteArray oculta = listaEnderecos(CopiaOculta); !oculta.isEmpty())
        m += "Bcc: " + oculta + "\r\n";
    if (const QByteArray responder = listaEnderecos(ResponderPara); !responder.isEmpty())
        m += "Reply-To: " + responder + "\r\n";
    m += "Subject: " + CodificarCabecalho(Assunto) + "\r\n";
    const QString dominio = EnderecoEmail(De).section(QLatin1Char('@'), 1);
    m += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@"
         + (dominio.isEmpty() ? QByteArray("localhost") : umaLinha(dominio).toUtf8()) + ">\r\n";
    static const char *const prioridades[][2] = {{"1", "high"}, {"3", "normal"}, {"5", "low"}};
    const auto &p = prioridades[int(Prioridade)];
    m += QByteArray("X-Priority: ") + p[0] + "\r\nImportance: " + p[1] + "\r\n";
    m += "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"" + mista + "\"\r\n\r\n";
    m += "This is a multi-part message in MIME format.\r\n";

    m += "--" + mista + "\r\n";
    if (Html && AlternativaTexto) {
        const QByteArray alternativa = fronteira();
        m += "Content-Type: multipart/alternative; boundary=\"" + alternativa + "\"\r\n\r\n";
        m += "--" + alternativa + "\r\n" + parteTexto(Corpo, false);
        m += "--" + alternativa + "\r\n" + parteTexto(Corpo, true);
        m += "--" + alternativa + "--\r\n";
    } else {
        m += parteTexto(Corpo, Html);
    }
    for (const QString &anexo : Anexos)
        if (!anexo.isEmpty())
            m += "--" + mista + "\r\n" + parteAnexo(anexo);
    m += "--" + mista + "--\r\n";
    return m;
}
