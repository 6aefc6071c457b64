#pragma once
// The text routines of TPF_String for 8-bit WIN1252 text, the character set
// of the database and of the fixed-width files. Same contracts, on bytes.

#include "util/PF_String.h"

#include <QByteArray>
#include <QList>

class TPF_AnsiString {
public:
    TPF_AnsiString() = delete;

    static QByteArray DecimalCharacterToDot(const QByteArray &pNro);
    static QByteArray DecimalCharacterToDot(double pNro);
    static QByteArray RetornaSeqNumero(const QList<int> &pArray);
    static QByteArray RetornaSeqNumero(const QList<int> &pArray, int pInicio, int pFim);
    static QByteArray RetornaSeqNumero(const QStringList &pList);
    static QByteArray DropCharacter(const QByteArray &pCharacter, const QByteArray &pAnsiString);
    static QByteArray ChangeCharacter(char pOldChar, char pNewChar, const QByteArray &pString);
    static QByteArray AddCharacter(char pCharacter, const QByteArray &pString, int pSize, TLeftRight pPosition);
    static QByteArray GetNumber(const QByteArray &pStr);
    // Compared exactly; pTodos: equal to every element; empty list: false.
    static bool StrIn(const QByteArray &pString, const QList<QByteArray> &pStrings, bool pTodos);
    static int StrLin(const QByteArray &pString, const QList<QByteArray> &pStrings);
    // Each byte read as its WIN1252 character and looked up in the accent
    // table of TPF_String::SemAcento.
    static QByteArray SemAcento(const QByteArray &str);
    static QByteArray Alinhar(int pTam, char pCharacter, const QByteArray &pStr, TAlinhamento pAlign);
    static QByteArray ArrayOfStrToStr(const QList<QByteArray> &pStr, char pQuebraLinha);
    static bool StrInStr(const QByteArray &pStringIn, const QByteArray &pString);
    static QByteArray PathComDelimitador(const QByteArray &pValue);
};
