#include "util/PF_AnsiString.h"

#include "platform/rtl/Win1252.h"

// Every byte decodes to one character and encodes back to the same byte,
// so each routine runs the Unicode one on the decoded text.
namespace {

using nx::rtl::Win1252;

QString dec(const QByteArray &bytes)
{
    return Win1252::decode(bytes);
}

QChar dec(char byte)
{
    return Win1252::decode(QByteArray(1, byte)).at(0);
}

QStringList dec(const QList<QByteArray> &list)
{
    QStringList out;
    out.reserve(list.size());
    for (const QByteArray &b : list)
        out << dec(b);
    return out;
}

QByteArray enc(const QString &text)
{
    return Win1252::encode(text);
}

} // namespace

QByteArray TPF_AnsiString::DecimalCharacterToDot(const QByteArray &pNro)
{
    return enc(TPF_String::DecimalCharacterToDot(dec(pNro)));
}

QByteArray TPF_AnsiString::DecimalCharacterToDot(double pNro)
{
    return enc(TPF_String::DecimalCharacterToDot(pNro));
}

QByteArray TPF_AnsiString::RetornaSeqNumero(const QList<int> &pArray)
{
    return enc(TPF_String::RetornaSeqNumero(pArray));
}

QByteArray TPF_AnsiString::RetornaSeqNumero(const QList<int> &pArray, int pInicio, int pFim)
{
    return enc(TPF_String::RetornaSeqNumero(pArray, pInicio, pFim));
}

QByteArray TPF_AnsiString::RetornaSeqNumero(const QStringList &pList)
{
    return enc(TPF_String::RetornaSeqNumero(pList));
}

QByteArray TPF_AnsiString::DropCharacter(const QByteArray &pCharacter, const QByteArray &pAnsiString)
{
    QList<QChar> chars;
    for (QChar c : dec(pCharacter))
        chars << c;
    return enc(TPF_String::DropCharacter(chars, dec(pAnsiString)));
}

QByteArray TPF_AnsiString::ChangeCharacter(char pOldChar, char pNewChar, const QByteArray &pString)
{
    return enc(TPF_String::ChangeCharacter(dec(pOldChar), dec(pNewChar), dec(pString)));
}

QByteArray TPF_AnsiString::AddCharacter(char pCharacter, const QByteArray &pString, int pSize, TLeftRight pPosition)
{
    return enc(TPF_String::AddCharacter(dec(pCharacter), dec(pString), pSize, pPosition));
}

QByteArray TPF_AnsiString::GetNumber(const QByteArray &pStr)
{
    return enc(TPF_String::GetNumber(dec(pStr)));
}

bool TPF_AnsiString::StrIn(const QByteArray &pString, const QList<QByteArray> &pStrings, bool pTodos)
{
    if (pStrings.isEmpty())
        return false;
    const auto equal = [&](const QByteArray &s) { return s == pString; };
    return pTodos ? std::all_of(pStrings.begin(), pStrings.end(), equal)
                  : std::any_of(pStrings.begin(), pStrings.end(), equal);
}

int TPF_AnsiString::StrLin(const QByteArray &pString, const QList<QByteArray> &pStrings)
{
    return int(pStrings.indexOf(pString));
}

QByteArray TPF_AnsiString::SemAcento(const QByteArray &str)
{
    return enc(TPF_String::SemAcento(dec(str)));
}

QByteArray TPF_AnsiString::Alinhar(int pTam, char pCharacter, const QByteArray &pStr, TAlinhamento pAlign)
{
    return enc(TPF_String::Alinhar(pTam, dec(pCharacter), dec(pStr), pAlign));
}

QByteArray TPF_AnsiString::ArrayOfStrToStr(const QList<QByteArray> &pStr, char pQuebraLinha)
{
    return enc(TPF_String::ArrayOfStrToStr(dec(pStr), dec(pQuebraLinha)));
}

bool TPF_AnsiString::StrInStr(const QByteArray &pStringIn, const QByteArray &pString)
{
    return TPF_String::StrInStr(dec(pStringIn), dec(pString));
}

QByteArray TPF_AnsiString::PathComDelimitador(const QByteArray &pValue)
{
    return enc(TPF_String::PathComDelimitador(dec(pValue)));
}
