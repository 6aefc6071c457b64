#include "common/DadosGerais.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/Constante.h"
#include "common/FormatSettings.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

QList<TCfcDatabase> ListaBaseDados;
int BaseDefault = 0;
TDadosGerais *DadosGerais = nullptr;

namespace {

std::unique_ptr<TDadosGerais> g_instancia;
TDecifradorSenhaIni g_decifradorAES256;
TDecifradorSenhaIni g_decifradorAES;

QString decifrar(const TDecifradorSenhaIni &pDecifrador, const char *pForma, const QString &pCifra,
                 const QString &pChave)
{
    if (!pDecifrador)
        throw TExceptionErroInterno(
            QStringLiteral("Nenhuma rotina de decifração foi ligada para \"%1\".").arg(QLatin1String(pForma)));
    return pDecifrador(pCifra, pChave);
}

bool lerSimNao(const nx::IniFile &pIni, const QString &pSecao, const QString &pChave)
{
    return pIni.ReadString(pSecao, pChave, QStringLiteral("N")) == QLatin1String("S");
}

QString nomeSecaoBase(int pNumero)
{
    return QStringLiteral("BASE_") + QString::number(pNumero).rightJustified(2, QLatin1Char('0'));
}

TCfcDatabase lerBase(const nx::IniFile &pIni, const QString &pSecao)
{
    TCfcDatabase base;
    base.EmpresaDefaultId = pIni.ReadInteger(pSecao, QStringLiteral("EMPRESA_DEFAULT"), 0);
    base.Porta = pIni.ReadInteger(pSecao, QStringLiteral("FIREBIRD_PORTA"), 3050);

    const QString aes256 = pIni.ReadString(pSecao, QStringLiteral("FIREBIRD_CRYPTO_AES")).trimmed();
    const QString aes = pIni.ReadString(pSecao, QStringLiteral("FIREBIRD_CRYPTO")).trimmed();
    if (!aes256.isEmpty())
        base.Senha = decifrar(g_decifradorAES256, "FIREBIRD_CRYPTO_AES", aes256, GetChaveCriptografia());
    else if (!aes.isEmpty())
        base.Senha = decifrar(g_decifradorAES, "FIREBIRD_CRYPTO", aes, GetTextoInternoConfig());
    else if (pIni.ValueExists(pSecao, QStringLiteral("FIREBIRD_OPCAO")))
        base.Senha = pIni.ReadString(pSecao, QStringLiteral("FIREBIRD_OPCAO"));
    else
        base.Senha = GetSenhaPadraoBanco();

    base.Alias = pIni.ReadString(pSecao, QStringLiteral("DADOS_ALIAS"));
    base.IP = pIni.ReadString(pSecao, QStringLiteral("DADOS_IP"));
    base.Path = pIni.ReadString(pSecao, QStringLiteral("DADOS_PATH"));
    base.CEPIP = pIni.ReadString(pSecao, QStringLiteral("CEP_IP"));
    base.CEPPath = pIni.ReadString(pSecao, QStringLiteral("CEP_PATH"));
    base.BackupPath = pIni.ReadString(pSecao, QStringLiteral("BACKUP_PATH"));
    base.TerminalPath = pIni.ReadString(pSecao, QStringLiteral("TERMINAL_PATH"));
    return base;
}

} // namespace

void SetDecifradorSenhaAES256(TDecifradorSenhaIni pDecifrador)
{
    g_decifradorAES256 = std::move(pDecifrador);
}

void SetDecifradorSenhaAES(TDecifradorSenhaIni pDecifrador)
{
    g_decifradorAES = std::move(pDecifrador);
}

bool DecifradorSenhaAES256Ligado()
{
    return bool(g_decifradorAES256);
}

bool DecifradorSenhaAESLigado()
{
    return bool(g_decifradorAES);
}

TDadosGerais::TDadosGerais(QObject *AOwner) : QObject(AOwner)
{
    if (DadosGerais)
        throw TExceptionErroInterno(QStringLiteral("Violação de Padrão Singleton"));
    FPathTerminalIni = PastaSistema + QStringLiteral("TERMINAL.INI");
    FPathDadosPAFIni = PastaSistema + QStringLiteral("DadosPAF.ini");
}

TDadosGerais::~TDadosGerais()
{
    if (DadosGerais == this)
        DadosGerais = nullptr;
}

void TDadosGerais::INICIALIZAR()
{
    g_instancia = std::make_unique<TDadosGerais>(nullptr);
    DadosGerais = g_instancia.get();
}

void TDadosGerais::FINALIZAR()
{
    g_instancia.reset();
}

void TDadosGerais::setSistemaTouchNew(bool v)
{
    FSistemaTouchNew = v && GetCodigoProdutoExecutavel() == CodigosProdutoSistema[TpMdlSis_PDV];
}

void CarregarConfiguracaoIni(const std::function<void()> &pOnLoadIni)
{
    if (!DadosGerais)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Dados gerais da sessão não inicializados!"));
    TFormatSettingsGlobal::SetShortDateFormat(QStringLiteral("dd/mm/yyyy"));

    const QString arquivo = nx::Paths::MainConfigFile();
    if (!QFile::exists(arquivo))
        throw TExceptionErroInterno(QStringLiteral("Arquivo de configuração não localizado!\rArquivo: %1\rPasta: %2")
                                        .arg(QFileInfo(arquivo).fileName(), QFileInfo(arquivo).absolutePath()));

    const nx::IniFile ini(arquivo);
    const QString geral = QStringLiteral("GERAL");
    const int qtdeBase = ini.ReadInteger(geral, QStringLiteral("QTDE_BASE"), 1);
    BaseDefault = ini.ReadInteger(geral, QStringLiteral("BASE_DEFAULT"), 0);
    DadosGerais->setEmpresaID(ini.ReadInteger(geral, QStringLiteral("EMPRESA_DEFAULT"), 0));
    DadosGerais->setSistemaMFE(lerSimNao(ini, geral, QStringLiteral("SISTEMA_MFE")));
    DadosGerais->setLoginTipoIni(ini.ReadInteger(geral, QStringLiteral("LOGIN_TIPO"), 0));
    DadosGerais->setHomologacaoBoleto(lerSimNao(ini, geral, QStringLiteral("HOMOLOGACAO_BOLETO")));
    DadosGerais->setGeraLogBoleto(lerSimNao(ini, geral, QStringLiteral("LOG_BOLETO")));
    DadosGerais->setHomologacaoAPIUtil(lerSimNao(ini, geral, QStringLiteral("HOMOLOGACAO_APIUTIL")));
    DadosGerais->setCasasDecimaisIPI(qint16(ini.ReadInteger(geral, QStringLiteral("CASAS_DECIMAIS_IPI"), 2)));
    DadosGerais->setCasasDecimaisControleInterno(0);

    QList<TCfcDatabase> bases;
    for (int i = 1; i <= qtdeBase; ++i)
        bases << lerBase(ini, nomeSecaoBase(i));
    ListaBaseDados = bases;

    DadosGerais->setGeralCasasDecimais(2);
    MascaraValor = QStringLiteral(",0.") + QString(DadosGerais->GeralCasasDecimais(), QLatin1Char('0'));

    if (pOnLoadIni)
        pOnLoadIni();
}
