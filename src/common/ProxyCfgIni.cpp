#include "common/ProxyCfgIni.h"

#include "common/Exceptions.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kSecao = QStringLiteral("PROXY_CONFIGS");
const QString kPrefixo = QStringLiteral("NXDP1:");
constexpr int kTamChave = 32;
constexpr int kTamNonce = 12;
constexpr int kTamTag = 16;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

QString arquivoChave()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/nolvex/protecao-usuario.key");
}

QByteArray lerChave(bool pCriar)
{
    const QString nome = arquivoChave();
    QFile arquivo(nome);
    if (arquivo.open(QIODevice::ReadOnly)) {
        const QByteArray chave = arquivo.readAll();
        if (chave.size() == kTamChave)
            return chave;
        return {};
    }
    if (!pCriar)
        return {};
    const QString pasta = nome.left(nome.lastIndexOf(QLatin1Char('/')));
    QDir().mkpath(pasta);
    ::chmod(QFile::encodeName(pasta).constData(), 0700);
    QByteArray chave(kTamChave, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(chave.data()), kTamChave) != 1)
        throw TExceptionErroInterno(QStringLiteral("Falha ao gerar a chave de proteção do usuário."));
    const int fd = ::open(QFile::encodeName(nome).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, chave.constData(), kTamChave) != kTamChave) {
        if (fd >= 0)
            ::close(fd);
        throw TExceptionErroInterno(QStringLiteral("Não foi possível gravar a chave de proteção \"%1\".").arg(nome));
    }
    ::close(fd);
    return chave;
}

const unsigned char *bytes(const QByteArray &b)
{
    return reinterpret_cast<const unsigned char *>(b.constData());
}

} // namespace

QString TProxyCfgIni::ProtegerSenha(const QString &pSenha)
{
    if (pSenha.isEmpty())
        return {};
    const QByteArray chave = lerChave(true);
    if (chave.isEmpty())
        throw TExceptionErroInterno(QStringLiteral("Chave de proteção do usuário inválida: \"%1\".").arg(arquivoChave()));
    const QByteArray texto = pSenha.toUtf8();
    QByteArray nonce(kTamNonce, Qt::Uninitialized);
    RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), kTamNonce);
    QByteArray cifra(texto.size(), Qt::Uninitialized);
    QByteArray tag(kTamTag, Qt::Uninitialized);
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0;
    int fim = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(chave), bytes(nonce)) != 1
        || EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(cifra.data()), &n, bytes(texto),
                             int(texto.size())) != 1
        || EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(cifra.data()) + n, &fim) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTamTag, tag.data()) != 1)
        throw TExceptionErroInterno(QStringLiteral("Falha ao proteger a senha do proxy."));
    return kPrefixo + QString::fromLatin1((nonce + tag + cifra).toBase64());
}

QString TProxyCfgIni::DesprotegerSenha(const QString &pValor)
{
    if (!pValor.startsWith(kPrefixo))
        return pValor;
    const QByteArray dados = QByteArray::fromBase64(pValor.mid(kPrefixo.size()).toLatin1());
    const QByteArray chave = lerChave(false);
    if (chave.isEmpty() || dados.size() < kTamNonce + kTamTag)
        return {};
    const QByteArray nonce = dados.left(kTamNonce);
    QByteArray tag = dados.mid(kTamNonce, kTamTag);
    const QByteArray cifra = dados.mid(kTamNonce + kTamTag);
    QByteArray texto(cifra.size(), Qt::Uninitialized);
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0;
    int fim = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(chave), bytes(nonce)) != 1
        || EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(texto.data()), &n, bytes(cifra),
                             int(cifra.size())) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTamTag, tag.data()) != 1
        || EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(texto.data()) + n, &fim) != 1)
        return {};
    return QString::fromUtf8(texto.left(n + fim));
}

TProxyConfigs TProxyCfgIni::RetornaConfigsProxy()
{
    const QString arquivo = nx::Paths::ProxyIniFile();
    if (!QFile::exists(arquivo)) {
        GravaConfigsProxy(QString(), 0, false, QString(), QString());
        return {};
    }
    const nx::IniFile ini(arquivo);
    TProxyConfigs configs;
    configs.Proxy_Host = ini.ReadString(kSecao, QStringLiteral("PROXY_HOST"));
    configs.Proxy_port = ini.ReadInteger(kSecao, QStringLiteral("PROXY_PORT"), 0);
    configs.Proxy_user = ini.ReadString(kSecao, QStringLiteral("PROXY_USER"));
    configs.Proxy_pass = DesprotegerSenha(ini.ReadString(kSecao, QStringLiteral("PROXY_PASS")));
    configs.Proxy_Utiliza = ini.ReadString(kSecao, QStringLiteral("PROXY_UTILIZA"), QStringLiteral("N"))
                            == QLatin1String("S");
    return configs;
}

void TProxyCfgIni::GravaConfigsProxy(const QString &pHost, int pPort, bool pProxyUtiliza, const QString &pPass,
                                     const QString &pUser)
{
    nx::IniFile ini(nx::Paths::ProxyIniFile(), nx::IniEncoding::Win1252, nx::IniFile::Mode::Buffered);
    ini.WriteString(kSecao, QStringLiteral("PROXY_HOST"), pHost);
    ini.WriteInteger(kSecao, QStringLiteral("PROXY_PORT"), pPort);
    ini.WriteString(kSecao, QStringLiteral("PROXY_USER"), pUser);
    ini.WriteString(kSecao, QStringLiteral("PROXY_PASS"), ProtegerSenha(pPass));
    ini.WriteString(kSecao, QStringLiteral("PROXY_UTILIZA"), pProxyUtiliza ? QStringLiteral("S") : QStringLiteral("N"));
    ini.UpdateFile();
}
