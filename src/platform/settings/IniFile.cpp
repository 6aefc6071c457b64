#include "platform/settings/IniFile.h"

#include "platform/rtl/Win1252.h"

#include <QFile>
#include <QSaveFile>

#include <cctype>
#include <optional>

namespace nx {

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Integer text as the INI readers of the original accept it: optional sign,
// then decimal digits, or hexadecimal after "$" or "0x".
std::optional<int> parseInteger(QString text)
{
    text = text.trimmed();
    bool negative = false;
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'))) {
        negative = text.startsWith(QLatin1Char('-'));
        text.remove(0, 1);
    }
    int base = 10;
    if (text.startsWith(QLatin1Char('$'))) {
        base = 16;
        text.remove(0, 1);
    } else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) && text.size() > 2) {
        base = 16;
        text.remove(0, 2);
    }
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : text) {
        if (c.unicode() > 0x7F || !(base == 16 ? isxdigit(c.toLatin1()) : isdigit(c.toLatin1())))
            return std::nullopt;
    }
    bool ok = false;
    const qulonglong magnitude = text.toULongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    if (base == 16) {
        // Hexadecimal covers the full 32 bits, as the original reader did.
        if (magnitude > 0xFFFFFFFFull)
            return std::nullopt;
        const auto bits = static_cast<qint32>(static_cast<quint32>(magnitude));
        return negative ? -bits : bits;
    }
    const qlonglong limit = negative ? 2147483648LL : 2147483647LL;
    if (magnitude > qulonglong(limit))
        return std::nullopt;
    return int(negative ? -qlonglong(magnitude) : qlonglong(magnitude));
}

} // namespace

IniFile::IniFile(QString fileName, IniEncoding encoding, Mode mode)
    : m_fileName(std::move(fileName)), m_encoding(encoding), m_mode(mode)
{
    load();
}

void IniFile::load()
{
    m_lines.clear();
    m_bom = false;
    QFile file(m_fileName);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw IniFileError(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2")
                               .arg(m_fileName, file.errorString()));
    QByteArray bytes = file.readAll();
    QString text;
    if (bytes.startsWith(kUtf8Bom)) {
        m_encoding = IniEncoding::Utf8;
        m_bom = true;
        text = QString::fromUtf8(bytes.mid(kUtf8Bom.size()));
    } else if (m_encoding == IniEncoding::Utf8) {
        text = QString::fromUtf8(bytes);
    } else {
        text = rtl::Win1252::decode(bytes);
    }
    m_eol = text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");

    QStringList rows = text.split(QLatin1Char('\n'));
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    m_lines.reserve(rows.size());
    for (QString &row : rows) {
        if (row.endsWith(QLatin1Char('\r')))
            row.chop(1);
        Line line;
        line.raw = row;
        const QString t = row.trimmed();
        if (t.startsWith(QLatin1Char(';'))) {
            line.kind = Kind::Comment;
        } else if (t.startsWith(QLatin1Char('['))) {
            const qsizetype close = t.indexOf(QLatin1Char(']'));
            line.kind = Kind::Section;
            line.name = t.mid(1, close < 0 ? -1 : close - 1).trimmed();
        } else if (const qsizetype eq = t.indexOf(QLatin1Char('=')); eq > 0 && !t.left(eq).trimmed().isEmpty()) {
            line.kind = Kind::Key;
            line.name = t.left(eq).trimmed();
            line.value = t.mid(eq + 1).trimmed();
        }
        m_lines.push_back(std::move(line));
    }
}

void IniFile::Reload()
{
    load();
}

int IniFile::findSection(const QString &section) const
{
    const QString name = section.trimmed();
    for (int i = 0; i < int(m_lines.size()); ++i) {
        if (m_lines[i].kind == Kind::Section && sameName(m_lines[i].name, name))
            return i;
    }
    return -1;
}

int IniFile::sectionEnd(int header) const
{
    int i = header + 1;
    while (i < int(m_lines.size()) && m_lines[i].kind != Kind::Section)
        ++i;
    return i;
}

int IniFile::findKey(int header, const QString &key) const
{
    if (header < 0)
        return -1;
    const QString name = key.trimmed();
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (m_lines[i].kind == Kind::Key && sameName(m_lines[i].name, name))
            return i;
    }
    return -1;
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const int i = findKey(findSection(section), key);
    return i < 0 ? defaultValue : m_lines[i].value;
}

int IniFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    const int i = findKey(findSection(section), key);
    if (i < 0)
        return defaultValue;
    return parseInteger(m_lines[i].value).value_or(defaultValue);
}

bool IniFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    const QString sectionName = section.trimmed();
    const QString keyName = key.trimmed();
    if (sectionName.isEmpty() || keyName.isEmpty())
        throw IniFileError(QStringLiteral("Seção e chave do arquivo \"%1\" não podem ser vazias.").arg(m_fileName));
    for (const QString *part : {&sectionName, &keyName, &value}) {
        if (part->contains(QLatin1Char('\n')) || part->contains(QLatin1Char('\r')))
            throw IniFileError(QStringLiteral("O valor de \"%1\" no arquivo \"%2\" não pode ter quebra de linha.")
                                   .arg(keyName, m_fileName));
    }
    if (keyName.contains(QLatin1Char('=')) || sectionName.contains(QLatin1Char(']')))
        throw IniFileError(QStringLiteral("Nome inválido \"%1\" no arquivo \"%2\".").arg(keyName, m_fileName));
    if (m_encoding == IniEncoding::Win1252) {
        // Refuse before anything changes in memory.
        rtl::Win1252::encode(sectionName);
        rtl::Win1252::encode(keyName);
        rtl::Win1252::encode(value);
    }
    const QString trimmedValue = value.trimmed();

    int header = findSection(sectionName);
    if (header < 0) {
        if (!m_lines.empty() && !m_lines.back().raw.trimmed().isEmpty())
            m_lines.push_back(Line{Kind::Other, QString(), QString(), QString()});
        m_lines.push_back(Line{Kind::Section, QLatin1Char('[') + sectionName + QLatin1Char(']'), sectionName, QString()});
        header = int(m_lines.size()) - 1;
    }
    if (const int i = findKey(header, keyName); i >= 0) {
        Line &line = m_lines[i];
        line.value = trimmedValue;
        line.raw = line.name + QLatin1Char('=') + trimmedValue;
    } else {
        int at = header + 1;
        const int end = sectionEnd(header);
        for (int j = header + 1; j < end; ++j) {
            if (m_lines[j].kind == Kind::Key)
                at = j + 1;
        }
        m_lines.insert(m_lines.begin() + at,
                       Line{Kind::Key, keyName + QLatin1Char('=') + trimmedValue, keyName, trimmedValue});
    }
    changed();
}

void IniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::SectionExists(const QString &section) const
{
    return findSection(section) >= 0;
}

bool IniFile::ValueExists(const QString &section, const QString &key) const
{
    return findKey(findSection(section), key) >= 0;
}

QStringList IniFile::ReadSection(const QString &section) const
{
    QStringList keys;
    const int header = findSection(section);
    if (header < 0)
        return keys;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (m_lines[i].kind == Kind::Key && !keys.contains(m_lines[i].name, Qt::CaseInsensitive))
            keys << m_lines[i].name;
    }
    return keys;
}

QStringList IniFile::ReadSections() const
{
    QStringList sections;
    for (const Line &line : m_lines) {
        if (line.kind == Kind::Section && !sections.contains(line.name, Qt::CaseInsensitive))
            sections << line.name;
    }
    return sections;
}

QStringList IniFile::ReadSectionValues(const QString &section) const
{
    QStringList values;
    const int header = findSection(section);
    for (const QString &key : ReadSection(section))
        values << key + QLatin1Char('=') + m_lines[findKey(header, key)].value;
    return values;
}

void IniFile::EraseSection(const QString &section)
{
    bool any = false;
    for (int header = findSection(section); header >= 0; header = findSection(section)) {
        m_lines.erase(m_lines.begin() + header, m_lines.begin() + sectionEnd(header));
        any = true;
    }
    if (any)
        changed();
}

void IniFile::DeleteKey(const QString &section, const QString &key)
{
    // Every copy goes, so that a hidden duplicate does not come back.
    const int header = findSection(section);
    bool any = false;
    for (int i = findKey(header, key); i >= 0; i = findKey(header, key)) {
        m_lines.erase(m_lines.begin() + i);
        any = true;
    }
    if (any)
        changed();
}

void IniFile::changed()
{
    if (m_mode == Mode::WriteThrough)
        UpdateFile();
}

void IniFile::UpdateFile()
{
    QString text;
    for (const Line &line : m_lines) {
        text += line.raw;
        text += m_eol;
    }
    QByteArray bytes;
    if (m_encoding == IniEncoding::Utf8)
        bytes = (m_bom ? kUtf8Bom : QByteArray()) + text.toUtf8();
    else
        bytes = rtl::Win1252::encode(text);

    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw IniFileError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                               .arg(m_fileName, file.errorString()));
}

} // namespace nx
