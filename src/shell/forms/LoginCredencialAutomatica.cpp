#include "shell/forms/LoginCredencialAutomatica.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "common/ProxyCfgIni.h"
#include "platform/rtl/Exception.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "shell/Login.h"
#include "util/PF_Criptografia.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using json = nlohmann::ordered_json;

namespace {

const QString kSecaoUuid = QStringLiteral("UUID");

bool branco(const QString &s)
{
    return s.trimmed().isEmpty();
}

bool iguais(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QString membro(const json &o, const char *nome)
{
    const auto it = o.find(nome);
    if (it == o.end() || !it->is_string())
        return {};
    return QString::fromStdString(it->get<std::string>());
}

json lerLista()
{
    try {
        QFile arquivo(nx::Paths::CredentialsFile());
        if (!arquivo.open(QIODevice::ReadOnly))
            return json::array();
        const QByteArray conteudo = arquivo.readAll();
        if (conteudo.isEmpty())
            return json::array();
        const QString texto =
            TPF_Criptografia::DescriptografarAES256(QString::fromLatin1(conteudo), GetChaveCriptografia());
        json lista = json::parse(texto.toUtf8().toStdString());
        return lista.is_array() ? lista : json::array();
    } catch (...) {
        return json::array();
    }
}

void gravarLista(const json &pLista)
{
    const QString nome = nx::Paths::CredentialsFile();
    const QString pasta = QFileInfo(nome).absolutePath();
    if (!QDir().mkpath(pasta))
        throw TExceptionErroInterno(QStringLiteral("Nao foi possivel criar o diretorio da credencial automatica."));
    try {
        const QString cifra = TPF_Criptografia::CriptografarAES256(QString::fromUtf8(pLista.dump()),
                                                                   GetChaveCriptografia());
        QSaveFile arquivo(nome);
        if (!arquivo.open(QIODevice::WriteOnly))
            throw TExceptionErroInterno(QStringLiteral("Não foi possível gravar \"%1\".").arg(nome));
        arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        arquivo.write(cifra.toLatin1());
        if (!arquivo.commit())
            throw TExceptionErroInterno(QStringLiteral("Não foi possível gravar \"%1\".").arg(nome));
    } catch (...) {
        QFile::remove(nome);
        throw;
    }
}

// Removes the entries of the system, scanning from the end; true when any was.
bool removerDoSistema(json &pLista, const QString &pSistema)
{
    bool removido = false;
    for (std::size_t i = pLista.size(); i-- > 0;) {
        if (pLista[i].is_object() && pLista[i].contains("Sistema") && membro(pLista[i], "Sistema") == pSistema) {
            pLista.erase(i);
            removido = true;
        }
    }
    return removido;
}

const json *entradaDoSistema(const json &pLista, const QString &pSistema)
{
    for (const json &o : pLista)
        if (o.is_object() && o.contains("Sistema") && membro(o, "Sistema") == pSistema)
            return &o;
    return nullptr;
}

QString lerIdentificador(const QString &pSistema)
{
    const nx::IniFile ini(TLoginCredencialAutomatica::ArquivoIdentificador(), nx::IniEncoding::Utf8);
    return TProxyCfgIni::DesprotegerSenha(ini.ReadString(pSistema, kSecaoUuid));
}

void gravarIdentificador(const QString &pSistema, const QString &pUuid)
{
    const QString nome = TLoginCredencialAutomatica::ArquivoIdentificador();
    const QString pasta = QFileInfo(nome).absolutePath();
    QDir().mkpath(pasta);
    ::chmod(QFile::encodeName(pasta).constData(), 0700);
    nx::IniFile ini(nome, nx::IniEncoding::Utf8);
    ini.WriteString(pSistema, kSecaoUuid, TProxyCfgIni::ProtegerSenha(pUuid));
    QFile::setPermissions(nome, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QDate hoje()
{
    const auto &f = TLoginCredencialAutomatica::Ambiente().Hoje;
    return f ? f() : QDate::currentDate();
}

} // namespace

TLoginCredencialAutomatica::TAmbiente &TLoginCredencialAutomatica::Ambiente()
{
    static TAmbiente ambiente;
    return ambiente;
}

QString TLoginCredencialAutomatica::NomeSistema()
{
    if (Ambiente().NomeSistema)
        return Ambiente().NomeSistema();
    return QCoreApplication::applicationName();
}

QString TLoginCredencialAutomatica::NomePC()
{
    if (Ambiente().NomePC)
        return Ambiente().NomePC();
    return QSysInfo::machineHostName();
}

QString TLoginCredencialAutomatica::UsuarioPC()
{
    if (Ambiente().UsuarioPC)
        return Ambiente().UsuarioPC();
    if (const passwd *pw = ::getpwuid(::getuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

QString TLoginCredencialAutomatica::ArquivoIdentificador()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/nolvex/login-automatico.ini");
}

bool TLoginCredencialAutomatica::CredencialExiste()
{
    return entradaDoSistema(lerLista(), NomeSistema()) != nullptr;
}

bool TLoginCredencialAutomatica::Salvar(const QString &pAliasBase, const QString &pUsuario, const QString &pSenha,
                                        TLoginTipoPass pTipoLogin)
{
    const QString sistema = NomeSistema();
    const QString pc = NomePC();
    const QString usuarioPc = UsuarioPC();
    if (branco(sistema) || branco(pc) || branco(usuarioPc) || branco(pAliasBase) || branco(pUsuario)
        || pSenha.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Dados insuficientes para salvar a credencial."));

    const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    gravarIdentificador(sistema, uid);

    json lista = lerLista();
    removerDoSistema(lista, sistema);
    json entrada = json::object();
    entrada["Sistema"] = sistema.toStdString();
    entrada["NomePC"] = pc.toStdString();
    entrada["UsuarioPC"] = usuarioPc.toStdString();
    entrada["AliasBase"] = pAliasBase.toStdString();
    entrada["Usuario"] = pUsuario.toStdString();
    entrada["Senha"] = TProxyCfgIni::ProtegerSenha(pSenha).toStdString();
    entrada["Tipo"] = QString::number(int(pTipoLogin)).toStdString();
    entrada["Data"] = hoje().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    entrada["UUID"] = uid.toStdString();
    lista.push_back(std::move(entrada));
    gravarLista(lista);
    return true;
}

bool TLoginCredencialAutomatica::LoginAuto(const QString &pAlias, int pIndex)
{
    bool encontrada = false;
    try {
        const json lista = lerLista();
        const QString sistema = NomeSistema();
        const json *e = entradaDoSistema(lista, sistema);
        if (!e)
            return false;
        encontrada = true;
        const json entrada = *e;

        const QString eSistema = membro(entrada, "Sistema");
        const QString ePc = membro(entrada, "NomePC");
        const QString eUsuarioPc = membro(entrada, "UsuarioPC");
        const QString eAlias = membro(entrada, "AliasBase");
        const QString eUsuario = membro(entrada, "Usuario");
        const QString eData = membro(entrada, "Data");
        const QString eUuid = membro(entrada, "UUID");
        const QString eSenha = TProxyCfgIni::DesprotegerSenha(membro(entrada, "Senha"));
        const QString eTipo = membro(entrada, "Tipo").trimmed();

        bool valida = !branco(eSistema) && !branco(ePc) && !branco(eUsuarioPc) && !branco(eAlias)
                      && !branco(eUsuario) && !branco(eData) && !branco(eUuid) && !eSenha.isEmpty();
        const QString uuidRegistro = valida ? lerIdentificador(sistema) : QString();
        valida = valida && !branco(uuidRegistro) && iguais(eSistema, sistema) && iguais(ePc, NomePC())
                 && iguais(eUsuarioPc, UsuarioPC()) && iguais(eAlias, pAlias) && iguais(eUuid, uuidRegistro);
        const QDate data = QDate::fromString(eData.trimmed(), QStringLiteral("dd/MM/yyyy"));
        valida = valida && data.isValid() && data <= hoje().addDays(DiasTolerancia);
        valida = valida && (eTipo == QLatin1String("0") || eTipo == QLatin1String("1"));
        if (valida) {
            const TLoginTipoPass tipo = eTipo == QLatin1String("1") ? TpPassCodigo : TpPass_User;
            TUsuarioVO &usuario = DadosGerais->UsuarioAtual();
            usuario.ID = 0;
            if (tipo == TpPass_User) {
                usuario.Nome = eUsuario;
                usuario.Senha = eSenha;
                usuario.Codigo.clear();
            } else {
                usuario.Nome.clear();
                usuario.Senha.clear();
                usuario.Codigo = eUsuario;
            }
            if (T_Login::Login(tipo, LgnTabela, eUsuario, eSenha, pIndex))
                return true;
        }
    } catch (...) {
        nx::logSwallowed("TLoginCredencialAutomatica::LoginAuto");
    }
    if (encontrada)
        Excluir();
    return false;
}

void TLoginCredencialAutomatica::Excluir()
{
    try {
        const QString sistema = NomeSistema();
        json lista = lerLista();
        if (removerDoSistema(lista, sistema)) {
            if (lista.empty())
                QFile::remove(nx::Paths::CredentialsFile());
            else
                gravarLista(lista);
        }
        const QString arquivo = ArquivoIdentificador();
        if (QFile::exists(arquivo)) {
            nx::IniFile ini(arquivo, nx::IniEncoding::Utf8);
            if (ini.SectionExists(sistema))
                ini.EraseSection(sistema);
        }
    } catch (...) {
        nx::logSwallowed("TLoginCredencialAutomatica::Excluir");
    }
}
