#include "config/SysCfgNolvexLoader.h"

#include "common/DadosGerais.h"
#include "data/TransactionGuard.h"

QString TSysCfgNolvexLoader::SQLUsuario()
{
    return QStringLiteral(
        "SELECT\r  USU.ID        AS USUARIO_ID,\r  USU.NOME      AS USUARIO_NOME,\r  CAD.ID        AS CADASTRO_ID,\r"
        "  CAD.FANTASIA  AS CADASTRO_NOME,\r  FUN.ID        AS FUNCAO_ID,\r  FUN.DESCRICAO AS FUNCAO_DESCRICAO,\r"
        "  CDD.ID        AS DEPARTAMENTO_ID,\r  CDD.DESCRICAO AS DEPARTAMENTO_DESCRICAO,\r  SDI.GRAU,\r"
        "  FUN.TIPO      AS CARGO\rFROM SYS_USUARIO USU\rLEFT JOIN CADASTRO                 CAD ON (CAD.ID = "
        "USU.FK_FUNCIONARIO)\rLEFT JOIN CADASTRO_FUNCIONARIO     CDF ON (CAD.ID = CDF.FK_CADASTRO)\rLEFT JOIN "
        "CADASTRO_FUNCAO          FUN ON (FUN.ID = CDF.FK_FUNCAO)\rLEFT JOIN CADASTRO_DEPARTAMENTO    CDD ON (CDD.ID "
        "= CDF.FK_DEPARTAMENTO)\rLEFT JOIN SUPORTE_DEPTO_INTEGRANTE SDI ON (CAD.ID = SDI.FK_CADASTRO)\rWHERE USU.ID = "
        ":ID");
}

void TSysCfgNolvexLoader::Load(TSysCfgNolvex *pSysCfg)
{
    TTransactionGuard<ISysCfgBanco> nivel(Banco());
    try {
        const TUsuarioVO usuario = DadosGerais ? DadosGerais->UsuarioAtual() : TUsuarioVO();
        TCfgDataSet ds = Banco().Consultar(SQLUsuario(), {{QStringLiteral("ID"), usuario.ID}});
        ds.First();
        TSysCfgNolvexUsuario &u = *pSysCfg->Usuario();
        u.UsuarioID = usuario.ID;
        u.UsuarioNome = usuario.Nome;
        u.FuncionarioID = CampoInteger(ds, QStringLiteral("CADASTRO_ID"));
        u.FuncionarioNome = CampoString(ds, QStringLiteral("CADASTRO_NOME"));
        u.FuncaoID = CampoInteger(ds, QStringLiteral("FUNCAO_ID"));
        u.FuncaoNome = CampoString(ds, QStringLiteral("FUNCAO_DESCRICAO"));
        u.DepartamentoID = CampoInteger(ds, QStringLiteral("DEPARTAMENTO_ID"));
        u.DepartamentoNome = CampoString(ds, QStringLiteral("DEPARTAMENTO_DESCRICAO"));
        const auto ordinal = [&](const char *pColuna) {
            const QVariant v = CampoDireto(ds, QString::fromLatin1(pColuna));
            return v.isNull() ? SysCfgNolvexSemValor : v.toInt();
        };
        u.Grau = TSuporteDeptoGrau(ordinal("GRAU"));
        u.Cargo = TCargoTipo(ordinal("CARGO"));
        nivel.Commit();
    } catch (...) {
        RelancarComPrefixo(QStringLiteral("Erro ao carregar configurações (Nolvex)\r"));
    }
}
