#pragma once
// Text routines used by every screen, query and report: digits of document
// numbers, membership tests, accent removal, fixed-width fields and the
// "(1,2,3)" lists of SQL IN conditions. Positions are 1-based.

#include "common/TipoComumSistema.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

// Side on which AddCharacter pads.
enum TLeftRight {
    taLeftJustify = 0,  // padding on the left
    taRightJustify = 1, // padding on the right
};

class TPF_String {
public:
    TPF_String() = delete;

    static QString DecimalCharacterToDot(const QString &pNro);
    // The number in its general form (15 significant digits) with a "." as
    // decimal separator.
    static QString DecimalCharacterToDot(double pNro);

    // '(1,2,3)'; an empty list gives an empty text, not '()'.
    static QString RetornaSeqNumero(const TArrayOfInteger &pArray);
    // Elements pInicio to pFim (0-based, both included, clamped to the list).
    static QString RetornaSeqNumero(const TArrayOfInteger &pArray, int pInicio, int pFim);
    static QString RetornaSeqNumero(const QStringList &pList);
    // Strings as they stand (no quoting); empty leading strings are skipped.
    static QString RetornaSeq(const QStringList &pArray);

    static QChar RandomLetter();
    static QString DropCharacter(const QList<QChar> &pCharacter, const QString &pString);
    static QString ChangeCharacter(QChar pOldChar, QChar pNewChar, const QString &pString);
    static QString ChangeCharStr(QChar pOldChar, const QString &pNewStr, const QString &pString);
    // Cut to pSize, or padded with pCharacter to pSize (taLeftJustify pads
    // on the left: '123' -> '00123').
    static QString AddCharacter(QChar pCharacter, const QString &pString, int pSize, TLeftRight pPosition);

    // '0' to '9' / 'a' to 'z' and 'A' to 'Z' only.
    static bool IsAsciiDigit(QChar c);
    static bool IsAsciiLetter(QChar c);
    static QString GetNumber(const QString &pStr);
    // Digits and ASCII letters only; accented letters are dropped.
    static QString GetNumbersAndLetters(const QString &pStr);
    // Position of the last occurrence, ignoring case; overlapping ones count.
    static int LastPos(const QString &ASubstr, const QString &AStr);

    // A literal list, compared exactly. pTodos: pString must equal every
    // element. An empty list gives false.
    static bool StrIn(const QString &pString, std::initializer_list<QString> pStrings, bool pTodos);
    // A string list, compared ignoring case (both sides upper-cased).
    static bool StrIn(const QString &pString, const QStringList &pStrings, bool pTodos);
    // 0-based index of the first element equal to pString; -1 when none.
    static int StrLin(const QString &pString, const QStringList &pStrings);

    // Writes pConteudo as the whole file, or appends it as one more line
    // when the file exists (CR LF breaks, in the file's own encoding, WIN1252
    // for a new file). Creates missing folders. False on any error.
    static bool SaveToFile(const QString &pFileName, const QString &pConteudo);

    static QString SemAcento(const QString &str);
    // Accents removed, then everything but digits, ASCII letters, blank and
    // backspace becomes a blank; trimmed.
    static QString SemCaracteresEspeciais(const QString &pStr);
    // Everything but digits, ASCII letters, blank and backspace becomes
    // pNewChar (accented letters too); trimmed.
    static QString SubstituiCaracteresEspeciais(const QString &pStr, QChar pNewChar);
    // Pieces between the breaks; empty pieces are kept except a last one.
    static QStringList StrToStrlist(const QString &pStr, QChar pQuebraLinha);
    // Line breaks, double quotes, brackets and angle brackets become blanks.
    static QString TrataStringToJason(const QString &pString);
    // Delimited text ('"' quotes items) of integers; blanks also separate
    // items. A non-integer item raises nx::rtl::EConvertError.
    static TArrayOfInteger StrToArray(const QString &pString, QChar pDelimiter);
    // Delimited text split only at the delimiter; blanks stay in the items.
    static TArrayOfString StrToArrayStr(const QString &pString, QChar pDelimiter);
    // pPadrao for Null or a value that has no text; an unassigned variant
    // gives an empty text.
    static QString VariantToStr(const QVariant &pVariant, const QString &pPadrao);

    // TAlinhamento(255) leaves the text as it is.
    static QString Alinhar(const QString &pStr, int pMax, TAlinhamento pAlign);
    static QString Alinhar(int pTam, QChar pCharacter, const QString &pStr, TAlinhamento pAlign);

    // '(1,2)' with parentheses, '1, 2' without.
    static QString GetArrayOfIntegerToString(const TArrayOfInteger &pArray, bool pComParentesis);
    // Split at every separator; blanks are dropped everywhere.
    static TArrayOfString GetArrayOfStr(const QString &pStr, QChar pSeparatorChar);
    static QString ArrayOfStrToStr(const QStringList &pStr, QChar pQuebraLinha);
    // True when pStringIn occurs in pString, except an occurrence made of
    // blanks at its end; false for a blank pString.
    static bool StrInStr(const QString &pStringIn, const QString &pString);
    // Trimmed; a non-empty result gets the folder separator "/" at its end.
    static QString PathComDelimitador(const QString &pValue);
};
