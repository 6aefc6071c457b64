// Connection settings of the databases the maker hosts, read from its
// configuration service: an INI document enciphered with the program's AES
// key. The document is read in memory and never written to disk, since it
// holds database passwords.
//
// The service addresses are settings of the installation file, section
// [SERVICOS]: CONFIG_BASES_URL and CONFIG_BASES_URL_RESERVA for the hosted
// databases, CONFIG_FISCAL_URL and CONFIG_FISCAL_URL_RESERVA for the fiscal
// one.

#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "data/PF_DataBase.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "util/PF_Criptografia.h"

#include <QEventLoop>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr int kTempoLimiteMs = 30000;

// Alias of each hosted database, by TDataBaseNolvex ordinal.
const QStringList kAliasesHospedados = {
    QStringLiteral("NOLVEX01"), QStringLiteral("NOLVEX02"), QStringLiteral("NOLVEX03"),
    QStringLiteral("NOLVEX04"), QStringLiteral("NOLVEX05"), QStringLiteral("NOLVEX06"),
    QStringLiteral("NOLVEX07"), QStringLiteral("NOLVEX08"), QStringLiteral("NOLVEX09"),
};

// An INI text read with the rules of Windows profile files: names compare
// without case, the first of two equal names wins, values are trimmed.
class IniEmMemoria {
public:
    explicit IniEmMemoria(const QString &pTexto)
    {
        QString secao;
        for (const QString &bruta : pTexto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
            const QString linha = bruta.trimmed();
            if (linha.isEmpty() || linha.startsWith(QLatin1Char(';')))
                continue;
            if (linha.startsWith(QLatin1Char('[')) && linha.endsWith(QLatin1Char(']'))) {
                secao = linha.mid(1, linha.size() - 2).trimmed().toUpper();
                FTemSecao = true;
                continue;
            }
            const qsizetype igual = linha.indexOf(QLatin1Char('='));
            if (igual <= 0)
                continue;
            const QString chave = secao + QLatin1Char('\n') + linha.left(igual).trimmed().toUpper();
            if (!FValores.contains(chave))
                FValores.insert(chave, linha.mid(igual + 1).trimmed());
        }
    }
    QString Texto(const QString &pSecao, const QString &pChave, const QString &pPadrao = {}) const
    {
        return FValores.value(pSecao.toUpper() + QLatin1Char('\n') + pChave.toUpper(), pPadrao);
    }
    // A text with no section is no INI document at all.
    bool TemSecao() const { return FTemSecao; }
    int Inteiro(const QString &pSecao, const QString &pChave, int pPadrao) const
    {
        bool ok = false;
        const int valor = Texto(pSecao, pChave).toInt(&ok);
        return ok ? valor : pPadrao;
    }

private:
    QHash<QString, QString> FValores;
    bool FTemSecao = false;
};

QString configuracao(const char *pChave)
{
    const nx::IniFile ini(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8);
    const QString valor = ini.ReadString(QStringLiteral("SERVICOS"), QLatin1String(pChave)).trimmed();
    if (valor.isEmpty())
        throw TExceptionErroInterno(QStringLiteral("Endereço do serviço de configuração não definido: [SERVICOS] ")
                                    + QLatin1String(pChave));
    return valor;
}

QByteArray baixar(const QString &pEndereco)
{
    QNetworkAccessManager rede;
    QNetworkRequest pedido{QUrl(pEndereco)};
    pedido.setTransferTimeout(kTempoLimiteMs);
    QNetworkReply *resposta = rede.get(pedido);
    QEventLoop laco;
    QObject::connect(resposta, &QNetworkReply::finished, &laco, &QEventLoop::quit);
    laco.exec();
    const std::unique_ptr<QNetworkReply> dono(resposta);
    const int status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && status != 200)
        throw TExceptionErroInterno(QStringLiteral("Falha ao obter a configuração: HTTP %1").arg(status));
    if (resposta->error() != QNetworkReply::NoError)
        throw TExceptionErroInterno(QStringLiteral("Falha ao obter a configuração: ") + resposta->errorString());
    return resposta->readAll();
}

// The deciphered document from the primary address, or from the reserve
// one when the first fails.
IniEmMemoria documento(const char *pPrincipal, const char *pReserva)
{
    QByteArray cifra;
    try {
        cifra = baixar(configuracao(pPrincipal));
    } catch (const nx::Exception &) {
        cifra = baixar(configuracao(pReserva));
    }
    // The cipher does not check its padding: a document enciphered under
    // another key deciphers into noise instead of raising.
    IniEmMemoria ini(TPF_Criptografia::DescriptografarAES256(QString::fromLatin1(cifra).trimmed(),
                                                             GetChaveCriptografia()));
    if (!ini.TemSecao())
        throw TExceptionErroInterno(QStringLiteral("O documento de configuração das bases não pôde ser lido."));
    return ini;
}

TCfcDatabase lerSecao(const IniEmMemoria &pIni, const QString &pSecao)
{
    TCfcDatabase base;
    base.Porta = pIni.Inteiro(pSecao, QStringLiteral("FIREBIRD_PORTA"), 3050);
    const QString aes = pIni.Texto(pSecao, QStringLiteral("FIREBIRD_CRYPTO_AES")).trimmed();
    const QString antiga = pIni.Texto(pSecao, QStringLiteral("FIREBIRD_CRYPTO")).trimmed();
    if (!aes.isEmpty())
        base.Senha = TPF_Criptografia::DescriptografarAES256(aes, GetChaveCriptografia());
    else if (!antiga.isEmpty())
        base.Senha = TPF_Criptografia::DesCriptografarAES(antiga, GetTextoInternoConfig());
    else if (const QString plana = pIni.Texto(pSecao, QStringLiteral("FIREBIRD_OPCAO")); !plana.isEmpty())
        base.Senha = plana;
    else
        base.Senha = GetSenhaPadraoBanco();
    base.Alias = pIni.Texto(pSecao, QStringLiteral("DADOS_ALIAS"));
    base.IP = pIni.Texto(pSecao, QStringLiteral("DADOS_IP"));
    base.Path = pIni.Texto(pSecao, QStringLiteral("DADOS_PATH"));
    base.CEPIP = pIni.Texto(pSecao, QStringLiteral("CEP_IP"));
    base.CEPPath = pIni.Texto(pSecao, QStringLiteral("CEP_PATH"));
    return base;
}

} // namespace

TCfcDatabase TPF_DataBase::GetConfigDbNolvex(int pBase)
{
    const IniEmMemoria ini = documento("CONFIG_BASES_URL", "CONFIG_BASES_URL_RESERVA");
    const int quantidade = ini.Inteiro(QStringLiteral("GERAL"), QStringLiteral("QTDE_BASE"), 1);
    const int base = pBase == 255 ? int(QRandomGenerator::global()->bounded(4)) : pBase;
    const QString alias = kAliasesHospedados.value(base);
    QString secao = QStringLiteral("BASE_");
    for (int i = 1; i <= quantidade; ++i) {
        const QString nome = QStringLiteral("BASE_%1").arg(i, 2, 10, QLatin1Char('0'));
        if (!alias.isEmpty() && ini.Texto(nome, QStringLiteral("DADOS_ALIAS")) == alias)
            secao = nome;
    }
    return lerSecao(ini, secao);
}

TCfcDatabase TPF_DataBase::GetConfigDbBaseFiscal()
{
    const IniEmMemoria ini = documento("CONFIG_FISCAL_URL", "CONFIG_FISCAL_URL_RESERVA");
    return lerSecao(ini, QStringLiteral("BASE_"));
}
