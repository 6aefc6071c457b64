#pragma once
// INI files with the semantics of Windows profile files, so that files
// written by the Windows installations read the same here:
//
// - section and key names compare case-insensitively;
// - a value is the raw text after the first '=' with the blanks around it
//   trimmed: no quoting, no escaping;
// - the first of two equal keys (or sections) wins, on read and on write;
// - lines starting with ';' are comments; comments, blank lines and the
//   order of sections and keys are kept when the file is written again,
//   and a changed key keeps its place and the spelling of its name;
// - the file is WIN1252 unless UTF-8 is asked for (a UTF-8 byte-order mark
//   always selects UTF-8 on read).
//
// By default every Write/Erase/Delete saves the file at once, as the
// Windows profile calls do. In Buffered mode changes stay in memory until
// UpdateFile(). A missing file reads as empty; writing creates it (not its
// folder). Saving is atomic: the file is replaced only when fully written.

#include "platform/rtl/Exception.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace nx {

NX_DECLARE_EXCEPTION(IniFileError, nx::Exception)

enum class IniEncoding { Win1252, Utf8 };

class IniFile {
public:
    enum class Mode { WriteThrough, Buffered };

    explicit IniFile(QString fileName, IniEncoding encoding = IniEncoding::Win1252,
                     Mode mode = Mode::WriteThrough);

    const QString &FileName() const { return m_fileName; }
    IniEncoding Encoding() const { return m_encoding; }

    QString ReadString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    // Decimal, or hexadecimal with "$" or "0x"; anything else gives the default.
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    // An integer other than 0 is true; text that is not an integer gives the default.
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;

    // Raises IniFileError when the value holds a line break (it would split
    // the line) or when the file cannot be written; a character that WIN1252
    // cannot hold raises nx::rtl::EncodingError.
    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBool(const QString &section, const QString &key, bool value);

    bool SectionExists(const QString &section) const;
    bool ValueExists(const QString &section, const QString &key) const;
    // Key names of a section, in file order, as spelled in the file.
    QStringList ReadSection(const QString &section) const;
    QStringList ReadSections() const;
    // "key=value" lines of a section.
    QStringList ReadSectionValues(const QString &section) const;

    void EraseSection(const QString &section);
    void DeleteKey(const QString &section, const QString &key);

    // Writes the file as it is in memory (needed only in Buffered mode).
    void UpdateFile();
    // Drops unsaved changes and reads the file again.
    void Reload();

private:
    enum class Kind { Other, Comment, Section, Key };
    struct Line {
        Kind kind = Kind::Other;
        QString raw;   // the line as read, for lines kept unchanged
        QString name;  // section name or key name
        QString value; // key value
    };

    void load();
    void changed();
    int findSection(const QString &section) const;
    int sectionEnd(int header) const;
    int findKey(int header, const QString &key) const;

    QString m_fileName;
    IniEncoding m_encoding;
    Mode m_mode;
    QString m_eol = QStringLiteral("\n");
    bool m_bom = false;
    std::vector<Line> m_lines;
};

} // namespace nx
