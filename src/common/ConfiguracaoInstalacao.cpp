#include "common/ConfiguracaoInstalacao.h"

#include "platform/rtl/Win1252.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"

#include <QFile>
#include <QRandomGenerator>

#include <fcntl.h>
#include <unistd.h>

QString TConfiguracaoInstalacao::Ler(const QString &pChave)
{
    const QString arquivo = nx::Paths::InstallSettingsFile();
    if (!QFile::exists(arquivo))
        throw TExceptionErroInterno(
            QStringLiteral("Arquivo de configuração da instalação não localizado: \"%1\".").arg(arquivo));
    const nx::IniFile ini(arquivo, nx::IniEncoding::Utf8);
    const QString secao = QString::fromLatin1(Secao);
    if (!ini.ValueExists(secao, pChave))
        throw TExceptionErroInterno(QStringLiteral("A chave \"%1\" da seção [%2] não está em \"%3\".")
                                        .arg(pChave, secao, arquivo));
    return ini.ReadString(secao, pChave);
}

void TConfiguracaoInstalacao::Gravar(const QString &pChave, const QString &pValor)
{
    const QString arquivo = nx::Paths::InstallSettingsFile();
    if (!QFile::exists(arquivo))
        throw TExceptionErroInterno(
            QStringLiteral("Arquivo de configuração da instalação não localizado: \"%1\".").arg(arquivo));
    nx::IniFile(arquivo, nx::IniEncoding::Utf8).WriteString(QString::fromLatin1(Secao), pChave, pValor);
    if (!QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw TExceptionErroInterno(QStringLiteral("Não foi possível proteger o arquivo \"%1\".").arg(arquivo));
}

QString GetChaveCriptografia()
{
    return TConfiguracaoInstalacao::Ler(QStringLiteral("CHAVE_CRIPTOGRAFIA"));
}

QString GetTextoInternoConfig()
{
    return TConfiguracaoInstalacao::Ler(QStringLiteral("TEXTO_INTERNO_CONFIG"));
}

QString GetSenhaPadraoBanco()
{
    return TConfiguracaoInstalacao::Ler(QStringLiteral("SENHA_PADRAO_BANCO"));
}

QString GetTextoInternoLogin()
{
    return TConfiguracaoInstalacao::Ler(QStringLiteral("TEXTO_INTERNO_LOGIN"));
}

QString GetTextoInternoUsuario()
{
    return TConfiguracaoInstalacao::Ler(QStringLiteral("TEXTO_INTERNO_USUARIO"));
}

QString DecodificaTextoInterno(const QByteArray &pBytes, quint8 pChave)
{
    QByteArray bytes(pBytes);
    for (char &b : bytes)
        b = char(quint8(b) ^ pChave);
    return nx::rtl::Win1252::decode(bytes);
}

TConfiguracaoInstalacao::TSegredos TConfiguracaoInstalacao::GerarSegredos()
{
    const auto aleatorio = [] {
        QByteArray bytes(32, Qt::Uninitialized);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        return QString::fromLatin1(bytes.toBase64());
    };
    return {aleatorio(), aleatorio(), aleatorio(), aleatorio(), aleatorio()};
}

void TConfiguracaoInstalacao::Criar(const QString &pArquivo, const TSegredos &pSegredos)
{
    // Created 0600 before anything is written, so the secrets are never
    // readable by others, not even for a moment.
    const QByteArray nome = QFile::encodeName(pArquivo);
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw TExceptionErroInterno(
            QStringLiteral("Não foi possível criar o arquivo de configuração da instalação \"%1\".").arg(pArquivo));
    ::close(fd);

    nx::IniFile ini(pArquivo, nx::IniEncoding::Utf8, nx::IniFile::Mode::Buffered);
    const QString secao = QString::fromLatin1(Secao);
    ini.WriteString(secao, QStringLiteral("CHAVE_CRIPTOGRAFIA"), pSegredos.ChaveCriptografia);
    ini.WriteString(secao, QStringLiteral("TEXTO_INTERNO_CONFIG"), pSegredos.TextoInternoConfig);
    ini.WriteString(secao, QStringLiteral("SENHA_PADRAO_BANCO"), pSegredos.SenhaPadraoBanco);
    ini.WriteString(secao, QStringLiteral("TEXTO_INTERNO_LOGIN"), pSegredos.TextoInternoLogin);
    ini.WriteString(secao, QStringLiteral("TEXTO_INTERNO_USUARIO"), pSegredos.TextoInternoUsuario);
    ini.UpdateFile();
}
