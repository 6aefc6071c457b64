#include "util/PF_Criptografia.h"

#include "common/Exceptions.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Win1252.h"
#include "util/EFOpenError.h"

#include <QDateTime>
#include <QFile>
#include <QThread>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <array>
#include <memory>

namespace {

constexpr int kBloco = 16;
using Bloco = std::array<unsigned char, kBloco>;

struct CtxFree {
    void operator()(EVP_CIPHER_CTX *c) const { EVP_CIPHER_CTX_free(c); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX *c) const { EVP_MD_CTX_free(c); }
};

[[noreturn]] void falhaCifra(const char *etapa)
{
    throw TExceptionErroInterno(QStringLiteral("Falha na criptografia: %1").arg(QLatin1String(etapa)));
}

// One AES-256 key: raw block encryption and decryption, the chaining done here
// because the stored texts use a tail rule OpenSSL's modes do not offer.
class Aes256 {
public:
    explicit Aes256(const QByteArray &chave)
    {
        if (chave.size() != 32)
            falhaCifra("chave de tamanho inválido");
        m_enc.reset(EVP_CIPHER_CTX_new());
        m_dec.reset(EVP_CIPHER_CTX_new());
        const auto *k = reinterpret_cast<const unsigned char *>(chave.constData());
        if (!m_enc || !m_dec || EVP_EncryptInit_ex(m_enc.get(), EVP_aes_256_ecb(), nullptr, k, nullptr) != 1
            || EVP_DecryptInit_ex(m_dec.get(), EVP_aes_256_ecb(), nullptr, k, nullptr) != 1)
            falhaCifra("inicialização");
        EVP_CIPHER_CTX_set_padding(m_enc.get(), 0);
        EVP_CIPHER_CTX_set_padding(m_dec.get(), 0);
    }

    Bloco cifra(const Bloco &in) const { return passa(m_enc.get(), in, true); }
    Bloco decifra(const Bloco &in) const { return passa(m_dec.get(), in, false); }

    // CBC; a final partial block is XORed with the encryption of the last
    // cipher block (or of the vector), so the output keeps the input's length.
    QByteArray cifraCbc(const QByteArray &texto, Bloco vetor) const
    {
        QByteArray saida(texto.size(), '\0');
        const auto *in = reinterpret_cast<const unsigned char *>(texto.constData());
        auto *out = reinterpret_cast<unsigned char *>(saida.data());
        const qsizetype inteiros = texto.size() / kBloco;
        for (qsizetype b = 0; b < inteiros; ++b) {
            Bloco t;
            for (int i = 0; i < kBloco; ++i)
                t[i] = in[b * kBloco + i] ^ vetor[i];
            vetor = cifra(t);
            std::copy(vetor.begin(), vetor.end(), out + b * kBloco);
        }
        resto(in, out, texto.size(), inteiros, vetor);
        return saida;
    }

    QByteArray decifraCbc(const QByteArray &cifrado, Bloco vetor) const
    {
        QByteArray saida(cifrado.size(), '\0');
        const auto *in = reinterpret_cast<const unsigned char *>(cifrado.constData());
        auto *out = reinterpret_cast<unsigned char *>(saida.data());
        const qsizetype inteiros = cifrado.size() / kBloco;
        for (qsizetype b = 0; b < inteiros; ++b) {
            Bloco c;
            std::copy(in + b * kBloco, in + (b + 1) * kBloco, c.begin());
            const Bloco p = decifra(c);
            for (int i = 0; i < kBloco; ++i)
                out[b * kBloco + i] = p[i] ^ vetor[i];
            vetor = c;
        }
        resto(in, out, cifrado.size(), inteiros, vetor);
        return saida;
    }

private:
    static Bloco passa(EVP_CIPHER_CTX *ctx, const Bloco &in, bool cifrar)
    {
        Bloco out{};
        int n = 0;
        const int ok = cifrar ? EVP_EncryptUpdate(ctx, out.data(), &n, in.data(), kBloco)
                              : EVP_DecryptUpdate(ctx, out.data(), &n, in.data(), kBloco);
        if (ok != 1 || n != kBloco)
            falhaCifra("bloco");
        return out;
    }

    void resto(const unsigned char *in, unsigned char *out, qsizetype tamanho, qsizetype inteiros,
               const Bloco &vetor) const
    {
        const qsizetype inicio = inteiros * kBloco;
        if (inicio == tamanho)
            return;
        const Bloco fluxo = cifra(vetor);
        for (qsizetype i = inicio; i < tamanho; ++i)
            out[i] = in[i] ^ fluxo[size_t(i - inicio)];
    }

    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> m_enc, m_dec;
};

QByteArray resumo(const QByteArray &dados, const EVP_MD *md)
{
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1
        || EVP_DigestUpdate(ctx.get(), dados.constData(), size_t(dados.size())) != 1
        || EVP_DigestFinal_ex(ctx.get(), out, &n) != 1)
        falhaCifra("resumo");
    return QByteArray(reinterpret_cast<const char *>(out), int(n));
}

QString hexMinusculo(const QByteArray &b) { return QString::fromLatin1(b.toHex()); }

QByteArray base64Estrito(const QString &texto)
{
    const auto r = QByteArray::fromBase64Encoding(texto.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        throw TExceptionErroInterno(QStringLiteral("Texto criptografado inválido: Base64 malformado"));
    return r.decoded;
}

Bloco paraBloco(const QByteArray &b)
{
    if (b.size() != kBloco)
        throw TExceptionErroInterno(QStringLiteral("Texto criptografado inválido: vetor de tamanho %1").arg(b.size()));
    Bloco r;
    std::copy(b.begin(), b.end(), r.begin());
    return r;
}

QByteArray chaveAES256(const QString &pKey)
{
    const QByteArray k = TPF_Criptografia::ParaAnsi(pKey);
    if (k.size() < 32)
        throw TExceptionErroInterno(QStringLiteral("Chave de criptografia com menos de 32 caracteres"));
    return k.left(32);
}

// The run-time's Trim: every character up to the blank goes from both ends.
QString aparaControles(const QString &s)
{
    qsizetype i = 0, j = s.size();
    while (i < j && s.at(i).unicode() <= 0x20)
        ++i;
    while (j > i && s.at(j - 1).unicode() <= 0x20)
        --j;
    return s.mid(i, j - i);
}

template <typename T>
T exigeConfig(const std::function<T()> &f, const char *nome)
{
    if (!f)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Recurso não Disponível! (%1)").arg(QLatin1String(nome)));
    return f();
}

QString tabelaDigitos()
{
    const QString t = exigeConfig(TPF_Criptografia::Config().TabelaDigitos, "TabelaDigitos");
    bool distintos = t.size() == 10;
    for (int i = 0; distintos && i < t.size(); ++i)
        distintos = t.indexOf(t.at(i), i + 1) < 0;
    if (!distintos)
        throw TExceptionErroInterno(QStringLiteral("Tabela de dígitos deve ter dez caracteres diferentes"));
    return t;
}

const char *const kAlfabetos[] = {
    "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
    "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "1234567890abcdefghijklmnopqrstuvwxyz",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
    "1234567890",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "abcdefghijklmnopqrstuvwxyz",
};

} // namespace

TPF_CriptografiaConfig &TPF_Criptografia::Config()
{
    static TPF_CriptografiaConfig config;
    return config;
}

QByteArray TPF_Criptografia::ParaAnsi(const QString &pTexto)
{
    QByteArray r;
    r.reserve(pTexto.size());
    for (char32_t cp : pTexto.toUcs4()) {
        const int b = nx::rtl::Win1252::byteFor(cp);
        r.append(b < 0 ? '?' : char(b));
    }
    return r;
}

QString TPF_Criptografia::DeAnsi(const QByteArray &pBytes)
{
    return nx::rtl::Win1252::decode(pBytes);
}

QString TPF_Criptografia::Criptografar(const QString &pStr)
{
    const quint8 constante = exigeConfig(Config().ConstanteSubstituicao, "ConstanteSubstituicao");
    QByteArray b = ParaAnsi(pStr);
    for (char &c : b)
        c = char(quint8(constante - quint8(c)));
    return DeAnsi(b);
}

QString TPF_Criptografia::DesCriptografar(const QString &pStr)
{
    return Criptografar(pStr);
}

QString TPF_Criptografia::CriptografarAES(const QString &pStr, const QString &Key)
{
    const Aes256 aes(resumo(ParaAnsi(Key), EVP_sha256()));
    const Bloco vetor = aes.cifra(Bloco{});
    return QString::fromLatin1(aes.cifraCbc(ParaAnsi(pStr), vetor).toBase64());
}

QString TPF_Criptografia::DesCriptografarAES(const QString &pStr, const QString &Key)
{
    const Aes256 aes(resumo(ParaAnsi(Key), EVP_sha256()));
    const Bloco vetor = aes.cifra(Bloco{});
    return DeAnsi(aes.decifraCbc(base64Estrito(pStr), vetor));
}

QString TPF_Criptografia::CriptografarAES256(const QString &pStr, const QString &pKey)
{
    return CriptografarAES256ComVetor(pStr, pKey, GetRandomPassword(kBloco, 1).toLatin1());
}

QString TPF_Criptografia::CriptografarAES256ComVetor(const QString &pStr, const QString &pKey,
                                                     const QByteArray &pVetor)
{
    const Aes256 aes(chaveAES256(pKey));
    QByteArray texto = ParaAnsi(pStr);
    const int n = kBloco - int(texto.size() % kBloco);
    texto.append(n, char(n));
    const QByteArray cifrado = aes.cifraCbc(texto, paraBloco(pVetor));
    const QByteArray interno = cifrado.toBase64() + "::" + pVetor;
    return QString::fromLatin1(interno.toBase64()).trimmed();
}

QString TPF_Criptografia::DescriptografarAES256(const QString &pStr, const QString &pKey)
{
    const QByteArray interno = base64Estrito(pStr);
    const qsizetype sep = interno.indexOf("::");
    if (sep < 0)
        throw TExceptionErroInterno(QStringLiteral("Texto criptografado inválido: vetor ausente"));
    const Bloco vetor = paraBloco(interno.mid(sep + 2));
    const QByteArray cifrado = base64Estrito(QString::fromLatin1(interno.left(sep)));
    const Aes256 aes(chaveAES256(pKey));
    return aparaControles(DeAnsi(aes.decifraCbc(cifrado, vetor)));
}

QString TPF_Criptografia::DescriptografarAES256Silencioso(const QString &pStr, const QString &pKey)
{
    try {
        return DescriptografarAES256(pStr, pKey);
    } catch (...) {
        nx::logSwallowed("TPF_Criptografia::DescriptografarAES256Silencioso");
    }
    QThread::msleep(100);
    try {
        const auto &senha = Config().SenhaPadraoBanco;
        return senha ? senha() : QString();
    } catch (...) {
        return {};
    }
}

QString TPF_Criptografia::CriptografarNumeroSimples(const QString &pStr)
{
    const QString tabela = tabelaDigitos();
    QString r;
    for (QChar c : pStr)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r.append(tabela.at(c.unicode() - '0'));
    return r;
}

QString TPF_Criptografia::DesCriptografarNumeroSimples(const QString &pStr)
{
    const QString tabela = tabelaDigitos();
    QString r;
    for (QChar c : pStr)
        r.append(QString::number(tabela.indexOf(c)));
    return r;
}

QString TPF_Criptografia::CriptografarMD5(const QString &Str)
{
    return hexMinusculo(resumo(ParaAnsi(Str), EVP_md5()));
}

QString TPF_Criptografia::GetMD5Arquivo(const QString &pFile)
{
    QFile arquivo(pFile);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Não foi possível abrir o arquivo \"%1\". %2").arg(pFile, arquivo.errorString()));
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1)
        falhaCifra("resumo");
    QByteArray bloco;
    while (!(bloco = arquivo.read(1 << 16)).isEmpty())
        if (EVP_DigestUpdate(ctx.get(), bloco.constData(), size_t(bloco.size())) != 1)
            falhaCifra("resumo");
    if (arquivo.error() != QFileDevice::NoError)
        throw EFOpenError(QStringLiteral("Erro ao ler o arquivo \"%1\". %2").arg(pFile, arquivo.errorString()));
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_DigestFinal_ex(ctx.get(), out, &n) != 1)
        falhaCifra("resumo");
    return hexMinusculo(QByteArray(reinterpret_cast<const char *>(out), int(n))).toUpper();
}

QString TPF_Criptografia::CriptografarSha1(const QString &pValue)
{
    return hexMinusculo(resumo(DeAnsi(ParaAnsi(pValue)).toUtf8(), EVP_sha1()));
}

QString TPF_Criptografia::CriptografarSenha(const QString &pPass, const QString &pSalt)
{
    return CriptografarSha1(pSalt + CriptografarSha1(pSalt + CriptografarSha1(pPass)));
}

QString TPF_Criptografia::GerarSalt()
{
    return CriptografarMD5(GerarNovoID()).left(9);
}

QString TPF_Criptografia::GerarNovoID()
{
    const QDateTime agora = QDateTime::currentDateTime();
    const QDate d = agora.date();
    const QTime t = agora.time();
    const int partes[] = {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
    QString r;
    for (int p : partes)
        r += QStringLiteral("%1").arg(p + int(NumeroAleatorio(100)), 2, 16, QLatin1Char('0')).toUpper();
    return r.left(9);
}

QString TPF_Criptografia::GetRandomPassword(int Size, int Tipo)
{
    if (Tipo < 1 || Tipo > 7 || Size <= 0)
        return {};
    const QByteArray alfabeto(kAlfabetos[Tipo - 1]);
    QString r;
    r.reserve(Size);
    for (int i = 0; i < Size; ++i)
        r.append(QLatin1Char(alfabeto.at(qsizetype(NumeroAleatorio(quint32(alfabeto.size()))))));
    return r;
}

QString TPF_Criptografia::Sha256Hex(const QByteArray &pDados)
{
    return hexMinusculo(resumo(pDados, EVP_sha256()));
}

quint32 TPF_Criptografia::CRC32(const QByteArray &pDados)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto *p = reinterpret_cast<const Bytef *>(pDados.constData());
    qsizetype resto = pDados.size();
    while (resto > 0) {
        const uInt n = uInt(std::min<qsizetype>(resto, 1 << 30));
        crc = crc32(crc, p, n);
        p += n;
        resto -= n;
    }
    return quint32(crc);
}

quint32 TPF_Criptografia::NumeroAleatorio(quint32 pLimite)
{
    if (pLimite <= 1)
        return 0;
    // Rejection keeps every value equally likely.
    const quint32 teto = quint32(0x100000000ULL - (0x100000000ULL % pLimite));
    for (;;) {
        quint32 v = 0;
        if (RAND_bytes(reinterpret_cast<unsigned char *>(&v), sizeof v) != 1)
            falhaCifra("gerador aleatório");
        if (teto == 0 || v < teto)
            return v % pLimite;
    }
}
