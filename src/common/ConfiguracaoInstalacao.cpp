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

quint8 GetConstanteSubstituicao()
{
    const QString texto = TConfiguracaoInstalacao::Ler(QStringLiteral("CONSTANTE_SUBSTITUICAO")).trimmed();
    bool ok = false;
    const int valor = texto.toInt(&ok);
    if (!ok || valor < 0 || valor > 255)
        throw TExceptionErroInterno(
            QStringLiteral("A chave \"CONSTANTE_SUBSTITUICAO\" da seção [%1] deve ser um número de 0 a 255.")
                .arg(QLatin1String(TConfiguracaoInstalacao::Secao)));
    return quint8(valor);
}

QString GetTabelaDigitos()
{
    const QString tabela = TConfiguracaoInstalacao::Ler(QStringLiteral("TABELA_DIGITOS"));
    bool distintos = tabela.size() == 10;
    for (int i = 0; distintos && i < tabela.size(); ++i)
        distintos = tabela.indexOf(tabela.at(i), i + 1) < 0;
    if (!distintos)
        throw TExceptionErroInterno(
            QStringLiteral("A chave \"TABELA_DIGITOS\" da seção [%1] deve ter dez caracteres diferentes.")
                .arg(QLatin1String(TConfiguracaoInstalacao::Secao)));
    return tabela;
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
    TSegredos s{aleatorio(), aleatorio(), aleatorio(), aleatorio(), aleatorio()};
    s.ConstanteSubstituicao = int(QRandomGenerator::system()->bounded(1, 256));
    QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int n = 0; n < 10; ++n) {
        const int i = int(QRandomGenerator::system()->bounded(int(letras.size())));
        s.TabelaDigitos += letras.at(i);
        letras.remove(i, 1);
    }
    return s;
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
    ini.WriteInteger(secao, QStringLiteral("CONSTANTE_SUBSTITUICAO"), pSegredos.ConstanteSubstituicao);
    ini.WriteString(secao, QStringLiteral("TABELA_DIGITOS"), pSegredos.TabelaDigitos);
    ini.UpdateFile();
}
