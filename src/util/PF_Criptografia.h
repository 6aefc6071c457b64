#pragma once
// Reversible text ciphers, digests and password hashing.
//
// Every routine works on 8-bit text: a QString goes in as its WIN1252 bytes
// (a character WIN1252 cannot hold becomes "?") and comes back decoded the
// same way, so values written by earlier versions still decipher.
//
// No key is compiled in: the AES routines take their key as an argument
// (callers pass the installation's key, GetChaveCriptografia), and the
// settings below are connected by the configuration layer at start-up.

#include <QByteArray>
#include <QString>
#include <functional>

struct TPF_CriptografiaConfig {
    // The installation's default database password (GetSenhaPadraoBanco):
    // the answer of DescriptografarAES256Silencioso when deciphering fails.
    std::function<QString()> SenhaPadraoBanco;
    // The one-byte constant of Criptografar/DesCriptografar. Installations
    // that share data must use the same value.
    std::function<quint8()> ConstanteSubstituicao;
    // Ten different characters, one per decimal digit, of
    // CriptografarNumeroSimples/DesCriptografarNumeroSimples.
    std::function<QString()> TabelaDigitos;
};

class TPF_Criptografia {
public:
    TPF_Criptografia() = delete;

    static TPF_CriptografiaConfig &Config();

    // Byte substitution b -> (constant - b) mod 256; its own inverse.
    static QString Criptografar(const QString &pStr);
    static QString DesCriptografar(const QString &pStr);

    // AES-256 keyed by the SHA-256 of the pass phrase, CBC with a derived
    // vector and no padding (a final partial block is XORed with the next
    // key stream block), Base64 result of the same length as the text.
    static QString CriptografarAES(const QString &pStr, const QString &Key);
    static QString DesCriptografarAES(const QString &pStr, const QString &Key);

    // AES-256-CBC with a random 16-character vector carried in the result:
    // Base64(Base64(cipher) + "::" + vector). pKey must have 32 bytes or more.
    static QString CriptografarAES256(const QString &pStr, const QString &pKey);
    static QString DescriptografarAES256(const QString &pStr, const QString &pKey);
    static QString DescriptografarAES256Silencioso(const QString &pStr, const QString &pKey);

    static QString CriptografarNumeroSimples(const QString &pStr);
    static QString DesCriptografarNumeroSimples(const QString &pStr);

    static QString CriptografarMD5(const QString &Str);
    static QString GetMD5Arquivo(const QString &pFile);
    static QString CriptografarSha1(const QString &pValue);
    // Legacy salted hash of the user table, kept so existing passwords still
    // match: SHA-1(salt + SHA-1(salt + SHA-1(password))).
    static QString CriptografarSenha(const QString &pPass, const QString &pSalt);
    static QString GerarSalt();
    static QString GerarNovoID();
    static QString GetRandomPassword(int Size, int Tipo);

    // Byte-level helpers shared by other helpers.
    static QString Sha256Hex(const QByteArray &pDados);
    static quint32 CRC32(const QByteArray &pDados);
    static quint32 NumeroAleatorio(quint32 pLimite);  // uniform in [0, pLimite), cryptographic source

    // CriptografarAES256 with the vector given (16 bytes), for callers that
    // must reproduce a known cipher text.
    static QString CriptografarAES256ComVetor(const QString &pStr, const QString &pKey, const QByteArray &pVetor);

    static QByteArray ParaAnsi(const QString &pTexto);
    static QString DeAnsi(const QByteArray &pBytes);
};
