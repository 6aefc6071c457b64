#include "util/PF_String.h"

#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Win1252.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTime>

namespace {

const QString kComAcento = QStringLiteral(
    "áàãâäÁÀÃÂÄéèêëÉÈÊËíìîïÍÌÎÏóòõôöÓÒÕÔÖúùûüÚÙÛÜçÇ");
const QString kSemAcento = QStringLiteral(
    "aaaaaAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcC");

// Digits, ASCII letters, blank and backspace: what fiscal XML and bank
// files take as they are.
bool isPlainCharacter(QChar c)
{
    return TPF_String::IsAsciiDigit(c) || TPF_String::IsAsciiLetter(c) || c == u' ' || c == QChar(8);
}

QString replaceSpecial(const QString &text, QChar replacement)
{
    QString out = text;
    for (QChar &c : out)
        if (!isPlainCharacter(c))
            c = replacement;
    return nx::rtl::Trim(out);
}

// The SQL-list join: the first non-empty text starts the list, every
// element after it follows a ",".
template <typename Range, typename ToText>
QString joinSeq(const Range &items, ToText toText)
{
    QString acc;
    for (const auto &item : items) {
        const QString text = toText(item);
        if (acc.isEmpty())
            acc = text;
        else
            acc += u',' + text;
    }
    return acc.isEmpty() ? acc : u'(' + acc + u')';
}

// Splits delimited text the way the run-time's string lists read it: '"'
// quotes an item (a doubled quote inside stands for one), a delimiter at
// the very end adds an empty item. Not strict: blanks and control
// characters also end an item and are skipped around items.
QStringList splitDelimited(const QString &text, QChar delimiter, bool strict)
{
    const auto isBlank = [](QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; };
    QStringList items;
    const qsizetype n = text.size();
    qsizetype p = 0;
    if (!strict)
        while (p < n && isBlank(text[p]))
            ++p;
    while (p < n) {
        QString item;
        if (text[p] == u'"') {
            ++p;
            while (p < n) {
                if (text[p] == u'"') {
                    if (p + 1 < n && text[p + 1] == u'"') {
                        item += u'"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text[p++];
            }
        } else {
            const qsizetype start = p;
            while (p < n && text[p] != delimiter && (strict || text[p].unicode() > 32))
                ++p;
            item = text.mid(start, p - start);
        }
        items << item;
        if (!strict)
            while (p < n && isBlank(text[p]))
                ++p;
        if (p < n && text[p] == delimiter) {
            if (p + 1 == n)
                items << QString();
            do
                ++p;
            while (!strict && p < n && isBlank(text[p]));
        }
    }
    return items;
}

// Lines as the run-time's string lists read them: CR, LF or CR LF end a
// line; a break at the very end adds no empty line.
QStringList textLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines << text.mid(start, i - start);
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

struct FileText {
    QString text;
    QByteArray bom; // empty: WIN1252
    std::optional<QStringConverter::Encoding> encoding;
};

FileText decodeFile(const QByteArray &bytes)
{
    static const struct {
        QByteArray bom;
        QStringConverter::Encoding encoding;
    } kBoms[] = {
        {QByteArray("\xEF\xBB\xBF"), QStringConverter::Utf8},
        {QByteArray("\xFF\xFE"), QStringConverter::Utf16LE},
        {QByteArray("\xFE\xFF"), QStringConverter::Utf16BE},
    };
    for (const auto &b : kBoms) {
        if (bytes.startsWith(b.bom)) {
            QStringDecoder decoder(b.encoding, QStringConverter::Flag::Stateless);
            return {decoder.decode(bytes.mid(b.bom.size())), b.bom, b.encoding};
        }
    }
    return {nx::rtl::Win1252::decode(bytes), {}, std::nullopt};
}

QByteArray encodeFile(const FileText &file)
{
    if (!file.encoding)
        return nx::rtl::Win1252::encode(file.text);
    QStringEncoder encoder(*file.encoding, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(file.text);
    if (encoder.hasError())
        throw nx::Exception(QStringLiteral("Falha ao codificar o texto do arquivo"));
    return file.bom + bytes;
}

} // namespace

QString TPF_String::DecimalCharacterToDot(const QString &pNro)
{
    QString out = pNro;
    return out.replace(u',', u'.');
}

QString TPF_String::DecimalCharacterToDot(double pNro)
{
    return DecimalCharacterToDot(nx::rtl::FloatToStr(pNro));
}

QString TPF_String::RetornaSeqNumero(const TArrayOfInteger &pArray)
{
    return joinSeq(pArray, [](int v) { return QString::number(v); });
}

QString TPF_String::RetornaSeqNumero(const TArrayOfInteger &pArray, int pInicio, int pFim)
{
    const int first = qMax(pInicio, 0);
    const int last = qMin(pFim, int(pArray.size()) - 1);
    if (last < first)
        return {};
    return RetornaSeqNumero(pArray.mid(first, last - first + 1));
}

QString TPF_String::RetornaSeqNumero(const QStringList &pList)
{
    return RetornaSeq(pList);
}

QString TPF_String::RetornaSeq(const QStringList &pArray)
{
    return joinSeq(pArray, [](const QString &s) { return s; });
}

QChar TPF_String::RandomLetter()
{
    return QChar(u'A' + QRandomGenerator::global()->bounded(26));
}

QString TPF_String::DropCharacter(const QList<QChar> &pCharacter, const QString &pString)
{
    QString out = pString;
    for (QChar c : pCharacter)
        out.remove(c);
    return out;
}

QString TPF_String::ChangeCharacter(QChar pOldChar, QChar pNewChar, const QString &pString)
{
    QString out = pString;
    return out.replace(pOldChar, pNewChar);
}

QString TPF_String::ChangeCharStr(QChar pOldChar, const QString &pNewStr, const QString &pString)
{
    QString out = pString;
    return out.replace(pOldChar, pNewStr);
}

QString TPF_String::AddCharacter(QChar pCharacter, const QString &pString, int pSize, TLeftRight pPosition)
{
    if (pString.size() > pSize)
        return pString.left(qMax(pSize, 0));
    const QString pad(pSize - pString.size(), pCharacter);
    return pPosition == taLeftJustify ? pad + pString : pString + pad;
}

bool TPF_String::IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool TPF_String::IsAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

QString TPF_String::GetNumber(const QString &pStr)
{
    QString out;
    for (QChar c : pStr)
        if (TPF_String::IsAsciiDigit(c))
            out += c;
    return out;
}

QString TPF_String::GetNumbersAndLetters(const QString &pStr)
{
    QString out;
    for (QChar c : pStr)
        if (TPF_String::IsAsciiDigit(c) || TPF_String::IsAsciiLetter(c))
            out += c;
    return out;
}

int TPF_String::LastPos(const QString &ASubstr, const QString &AStr)
{
    if (ASubstr.isEmpty())
        return 0;
    int last = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype found = AStr.indexOf(ASubstr, from, Qt::CaseInsensitive);
        if (found < 0)
            return last;
        last = int(found) + 1;
        from = found + 1;
    }
}

bool TPF_String::StrIn(const QString &pString, std::initializer_list<QString> pStrings, bool pTodos)
{
    if (pStrings.size() == 0)
        return false;
    const auto equal = [&](const QString &s) { return s == pString; };
    return pTodos ? std::all_of(pStrings.begin(), pStrings.end(), equal)
                  : std::any_of(pStrings.begin(), pStrings.end(), equal);
}

bool TPF_String::StrIn(const QString &pString, const QStringList &pStrings, bool pTodos)
{
    if (pStrings.isEmpty())
        return false;
    const QString upper = pString.toUpper();
    const auto equal = [&](const QString &s) { return s.toUpper() == upper; };
    return pTodos ? std::all_of(pStrings.begin(), pStrings.end(), equal)
                  : std::any_of(pStrings.begin(), pStrings.end(), equal);
}

int TPF_String::StrLin(const QString &pString, const QStringList &pStrings)
{
    return int(pStrings.indexOf(pString));
}

bool TPF_String::SaveToFile(const QString &pFileName, const QString &pConteudo)
{
    try {
        const QFileInfo info(pFileName);
        if (!QDir().mkpath(info.absolutePath()))
            return false;
        FileText file;
        if (info.exists()) {
            QFile in(pFileName);
            if (!in.open(QIODevice::ReadOnly))
                return false;
            file = decodeFile(in.readAll());
        }
        QStringList lines = textLines(file.text);
        lines << pConteudo;
        file.text.clear();
        for (const QString &line : lines)
            file.text += line + QStringLiteral("\r\n");
        const QByteArray bytes = encodeFile(file);
        QFile out(pFileName);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return out.write(bytes) == bytes.size() && out.flush();
    } catch (const std::exception &) {
        return false;
    }
}

QString TPF_String::SemAcento(const QString &str)
{
    QString out = str;
    for (QChar &c : out) {
        if (c.unicode() < 0xC0)
            continue;
        const qsizetype i = kComAcento.indexOf(c);
        if (i >= 0)
            c = kSemAcento[i];
    }
    return out;
}

QString TPF_String::SemCaracteresEspeciais(const QString &pStr)
{
    return replaceSpecial(SemAcento(pStr), u' ');
}

QString TPF_String::SubstituiCaracteresEspeciais(const QString &pStr, QChar pNewChar)
{
    return replaceSpecial(pStr, pNewChar);
}

QStringList TPF_String::StrToStrlist(const QString &pStr, QChar pQuebraLinha)
{
    QStringList list;
    QString piece;
    for (QChar c : pStr) {
        if (c == pQuebraLinha) {
            list << piece;
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.isEmpty())
        list << piece;
    return list;
}

QString TPF_String::TrataStringToJason(const QString &pString)
{
    static const QString kTrocar = QStringLiteral("\n\r\"[]><");
    QString out = pString;
    for (QChar &c : out)
        if (kTrocar.contains(c))
            c = u' ';
    return out;
}

TArrayOfInteger TPF_String::StrToArray(const QString &pString, QChar pDelimiter)
{
    TArrayOfInteger out;
    for (const QString &item : splitDelimited(nx::rtl::Trim(pString), pDelimiter, false))
        out << nx::rtl::StrToInt(item);
    return out;
}

TArrayOfString TPF_String::StrToArrayStr(const QString &pString, QChar pDelimiter)
{
    return splitDelimited(nx::rtl::Trim(pString), pDelimiter, true);
}

QString TPF_String::VariantToStr(const QVariant &pVariant, const QString &pPadrao)
{
    if (!pVariant.isValid())
        return {};
    if (pVariant.isNull())
        return pPadrao;
    switch (pVariant.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return nx::rtl::FloatToStr(pVariant.toDouble());
    case QMetaType::Bool:
        return pVariant.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return nx::rtl::FormatDateTime(QStringLiteral("ddddd"), pVariant.toDate());
    case QMetaType::QTime:
        return nx::rtl::FormatDateTime(QStringLiteral("tt"), QDateTime(QDate(1899, 12, 30), pVariant.toTime()));
    case QMetaType::QDateTime:
        return nx::rtl::FormatDateTime(QStringLiteral("c"), pVariant.toDateTime());
    default:
        break;
    }
    if (!pVariant.canConvert<QString>())
        return pPadrao;
    return pVariant.toString();
}

QString TPF_String::Alinhar(const QString &pStr, int pMax, TAlinhamento pAlign)
{
    if (pAlign == TAlinhamento(255))
        return pStr;
    return Alinhar(pMax, u' ', pStr, pAlign);
}

QString TPF_String::Alinhar(int pTam, QChar pCharacter, const QString &pStr, TAlinhamento pAlign)
{
    switch (pAlign) {
    case alnDireita:
    case alnEsquerda: {
        if (pTam <= 0)
            return {};
        const QString text = pStr.left(pTam);
        const QString pad(pTam - text.size(), pCharacter);
        return pAlign == alnDireita ? pad + text : text + pad;
    }
    case alnCentralizado: {
        // One more pad character in front than the half; the text is never
        // cut, so a text as long as the field grows by one.
        const int half = (pTam - int(pStr.size())) / 2;
        QString out;
        if (half >= 0)
            out = QString(half + 1, pCharacter);
        out += pStr;
        if (out.size() < pTam)
            out += QString(pTam - out.size(), pCharacter);
        return out;
    }
    }
    return {};
}

QString TPF_String::GetArrayOfIntegerToString(const TArrayOfInteger &pArray, bool pComParentesis)
{
    if (pComParentesis)
        return RetornaSeqNumero(pArray);
    QStringList parts;
    for (int v : pArray)
        parts << QString::number(v);
    return parts.join(QStringLiteral(", "));
}

TArrayOfString TPF_String::GetArrayOfStr(const QString &pStr, QChar pSeparatorChar)
{
    if (pStr.isEmpty())
        return {};
    QStringList out{QString()};
    for (QChar c : pStr) {
        if (c == pSeparatorChar)
            out << QString();
        else if (c != u' ' && c != QChar(0))
            out.last() += c;
    }
    return out;
}

QString TPF_String::ArrayOfStrToStr(const QStringList &pStr, QChar pQuebraLinha)
{
    QString out;
    bool started = false;
    for (const QString &s : pStr) {
        if (started)
            out += pQuebraLinha + s;
        else if (!s.isEmpty()) {
            out = s;
            started = true;
        }
    }
    return out;
}

bool TPF_String::StrInStr(const QString &pStringIn, const QString &pString)
{
    if (nx::rtl::Trim(pString).isEmpty())
        return false;
    QString rest = pString;
    do {
        if (rest.left(pStringIn.size()) == pStringIn)
            return true;
        rest.remove(0, 1);
    } while (rest.size() >= pStringIn.size() && !nx::rtl::Trim(rest).isEmpty());
    return false;
}

QString TPF_String::PathComDelimitador(const QString &pValue)
{
    const QString path = nx::rtl::Trim(pValue);
    if (path.isEmpty() || path.endsWith(u'/'))
        return path;
    return path + u'/';
}
