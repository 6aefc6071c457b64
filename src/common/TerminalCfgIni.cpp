#include "common/TerminalCfgIni.h"

#include "common/Constante.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "platform/settings/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

T_TerminalCfgIni::TConsultaTerminal g_consulta;

const QString kSecao = QStringLiteral("TERMINAL");

int consultarId(const QString &pCampoChave, int pValor)
{
    if (!g_consulta)
        throw TExceptionErroInterno(QStringLiteral("Consulta de terminal não ligada à conexão."));
    const QVariant id = g_consulta(pCampoChave, pValor);
    return id.isNull() ? 0 : id.toInt();
}

} // namespace

void T_TerminalCfgIni::SetConsultaTerminal(TConsultaTerminal pConsulta)
{
    g_consulta = std::move(pConsulta);
}

bool T_TerminalCfgIni::ConsultaTerminalLigada()
{
    return bool(g_consulta);
}

QString T_TerminalCfgIni::NomeArquivo()
{
    if (!DadosGerais)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Dados gerais da sessão não inicializados!"));
    return DadosGerais->PathTerminalIni();
}

int T_TerminalCfgIni::GetIniCodigo()
{
    const QString arquivo = NomeArquivo();
    if (!QFile::exists(arquivo))
        return 0;
    nx::IniFile ini(arquivo);
    if (const int id = ini.ReadInteger(kSecao, QStringLiteral("TERMINAL_ID"), 0); id != 0)
        return id;
    const int codigo = ini.ReadInteger(kSecao, QStringLiteral("TERMINAL"), 0);
    if (codigo == 0)
        return 0;
    const int id = consultarId(QStringLiteral("COD_TERMINAL"), codigo);
    if (id != 0)
        ini.WriteInteger(kSecao, QStringLiteral("TERMINAL_ID"), id);
    return id;
}

bool T_TerminalCfgIni::VerificaExistenciaArquivo(bool pCheckID)
{
    if (!QFile::exists(NomeArquivo()))
        return false;
    if (!pCheckID)
        return true;
    return consultarId(QStringLiteral("ID"), GetIniCodigo()) != 0;
}

void T_TerminalCfgIni::CriaTerminalIni(int pCodTerminal)
{
    const QString arquivo = NomeArquivo();
    QDir().mkpath(PastaSistema);
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    nx::IniFile(arquivo).WriteInteger(kSecao, QStringLiteral("TERMINAL_ID"), pCodTerminal);
}

int T_TerminalCfgIni::GetIniInt(const QString &Section, const QString &Ident, int Valor)
{
    return nx::IniFile(NomeArquivo()).ReadInteger(Section, Ident, Valor);
}

void T_TerminalCfgIni::SetIniInt(const QString &Section, const QString &Ident, int Valor)
{
    nx::IniFile(NomeArquivo()).WriteInteger(Section, Ident, Valor);
}

void T_TerminalCfgIni::SetIniStr(const QString &Section, const QString &Ident, const QString &Valor)
{
    nx::IniFile(NomeArquivo()).WriteString(Section, Ident, Valor);
}
