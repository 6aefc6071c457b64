#pragma once
// Reads back the messages the senders write: headers (encoded words
// decoded), parts of multipart bodies, bodies decoded from
// quoted-printable or Base64.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>

namespace teste {

struct ParteMime {
    QMap<QByteArray, QString> Cabecalhos; // names in lower case, values decoded
    QByteArray Corpo;                     // decoded
    QList<ParteMime> Partes;
    QString Cabecalho(const QByteArray &pNome) const { return Cabecalhos.value(pNome.toLower()); }
    QString Texto() const { return QString::fromUtf8(Corpo); }
};

inline QString DecodificarPalavras(const QByteArray &pValor)
{
    static const QRegularExpression palavra(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?=(\\s+(?==\\?))?"));
    QString texto = QString::fromUtf8(pValor);
    QString r;
    qsizetype inicio = 0;
    for (auto it = palavra.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        r += texto.mid(inicio, m.capturedStart() - inicio);
        r += QString::fromUtf8(QByteArray::fromBase64(m.captured(1).toLatin1()));
        inicio = m.capturedEnd();
    }
    return r + texto.mid(inicio);
}

inline QByteArray DecodificarQP(const QByteArray &pTexto)
{
    QByteArray r;
    for (qsizetype i = 0; i < pTexto.size(); ++i) {
        if (pTexto[i] == '=' && i + 2 < pTexto.size() && pTexto[i + 1] == '\r' && pTexto[i + 2] == '\n') {
            i += 2;
        } else if (pTexto[i] == '=' && i + 2 < pTexto.size()) {
            r += char(pTexto.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            r += pTexto[i];
        }
    }
    return r;
}

inline ParteMime LerMime(const QByteArray &pTexto)
{
    ParteMime p;
    const qsizetype fim = pTexto.indexOf("\r\n\r\n");
    QByteArray cabecalhos = pTexto.left(fim);
    cabecalhos.replace("\r\n ", " ").replace("\r\n\t", " ");
    for (const QByteArray &linha : cabecalhos.split('\n')) {
        const qsizetype dois = linha.indexOf(':');
        if (dois > 0)
            p.Cabecalhos.insert(linha.left(dois).trimmed().toLower(), DecodificarPalavras(linha.mid(dois + 1).trimmed()));
    }
    QByteArray corpo = fim < 0 ? QByteArray() : pTexto.mid(fim + 4);
    const QString tipo = p.Cabecalho("Content-Type");
    const QRegularExpressionMatch fronteira = QRegularExpression(QStringLiteral("boundary=\"([^\"]+)\"")).match(tipo);
    if (tipo.startsWith(QLatin1String("multipart/"), Qt::CaseInsensitive) && fronteira.hasMatch()) {
        const QByteArray marca = "--" + fronteira.captured(1).toLatin1();
        const QList<QByteArray> pedacos = corpo.split('\n');
        QByteArray atual;
        bool dentro = false;
        for (const QByteArray &l : pedacos) {
            const QByteArray limpa = l.trimmed();
            if (limpa == marca || limpa == marca + "--") {
                if (dentro)
                    p.Partes << LerMime(atual.chopped(qMin<qsizetype>(2, atual.size())));
                atual.clear();
                dentro = limpa == marca;
                continue;
            }
            if (dentro)
                atual += l + '\n';
        }
        return p;
    }
    const QString codificacao = p.Cabecalho("Content-Transfer-Encoding").toLower();
    if (codificacao == QLatin1String("base64"))
        p.Corpo = QByteArray::fromBase64(corpo);
    else if (codificacao == QLatin1String("quoted-printable"))
        p.Corpo = DecodificarQP(corpo.endsWith("\r\n") ? corpo.chopped(2) : corpo);
    else
        p.Corpo = corpo;
    return p;
}

} // namespace teste
