#include "shell/tarefas/Trd_ImportarFeriados.h"

#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "util/PF_String.h"

#include <QDate>
#include <QLocale>

namespace {

const char *const kEmpresas = "SELECT\r  Cad.ID,\r  Cad.RAZAO_SOCIAL,\r  CadEnd.UF,\r  CadEnd.CIDADE\r"
                              "FROM CADASTRO Cad\r"
                              "INNER JOIN CADASTRO_ENDERECO CadEnd ON (Cad.ID = CadEnd.FK_CADASTRO)\r"
                              "WHERE (Cad.CHK_EMPRESA      = 'S')\r"
                              "AND   (CadEnd.TIPO_ENDERECO = :TIPO_ENDERECO)\r"
                              "AND   ( (CadEnd.UF IS NOT NULL) AND (CadEnd.UF <> 'EX') AND (CadEnd.UF <> '') )\r"
                              "AND   ( (CadEnd.CIDADE IS NOT NULL) AND (CadEnd.CIDADE <> '') )";

const char *const kInsert = "INSERT INTO FERIADO (ID, DESCRICAO, MES, DIA, FK_EMPRESA, TIPO, ANO, DATA_HORA_IMPORTADO)\r"
                            "VALUES\r"
                            "(:ID , :DESCRICAO , :MES, :DIA, :FK_EMPRESA, :TIPO, :ANO, :DATA_HORA_IMPORTADO)";

const char *const kDuplicados = "DELETE FROM FERIADO\rWHERE ID IN (\r    SELECT ID\r    FROM (\r        SELECT\r"
                                "            ID,\r"
                                "            ROW_NUMBER() OVER (PARTITION BY MES, DIA, ANO, FK_EMPRESA ORDER BY "
                                "DATA_HORA_IMPORTADO DESC, ID DESC) AS QtdFeriado\r"
                                "        FROM FERIADO\r    )\r    WHERE QtdFeriado > 1\r)";

// The groups of the calendar's answer, by holiday kind.
const struct {
    int Tipo;
    const char *Grupo;
} kGrupos[] = {{1, "NACIONAIS"}, {2, "FACULTATIVOS"}, {3, "ESTADUAIS"}, {4, "MUNICIPAIS"}, {5, "MULTIPLOS"}};

std::unique_ptr<TAbsQuery> abrir(TAbsTransaction &pTr, const QString &pSQL, const QVariantMap &pValores = {})
{
    auto q = pTr.GetNewAbsQuery();
    q->SQL().setText(pSQL);
    for (auto it = pValores.cbegin(); it != pValores.cend(); ++it)
        q->ParamByName(it.key()).setValue(it.value());
    q->Open();
    q->FetchAll();
    q->First();
    return q;
}

// One statement in pTr committed on its own; rolled back and false when it
// fails.
bool executarSozinho(TAbsTransaction &pTr, const QString &pSQL, const QVariantMap &pValores)
{
    try {
        TAbsTransactionGuard nivel(pTr);
        auto q = pTr.GetNewAbsQuery();
        q->SQL().setText(pSQL);
        for (auto it = pValores.cbegin(); it != pValores.cend(); ++it)
            q->ParamByName(it.key()).setValue(it.value());
        q->ExecSQL();
        nivel.Commit();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

TTrd_ImportarFeriados::TTrd_ImportarFeriados(const TConexao &pConexao)
    : TTrd_Base(pConexao), FAno(QDate::currentDate().year())
{
}

QString TTrd_ImportarFeriados::PrepararCidade(const QString &pCidade)
{
    return TPF_String::SubstituiCaracteresEspeciais(pCidade, QLatin1Char('|'))
        .remove(QLatin1Char('|'))
        .replace(QLatin1Char(' '), QLatin1Char('_'));
}

void TTrd_ImportarFeriados::importarGrupo(TAbsDataBase &pDB, TAbsTransaction &pTr, const nlohmann::ordered_json &pGrupo,
                                          int pTipo, const QVariant &pEmpresa)
{
    if (!pGrupo.is_array())
        return;
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    for (const nlohmann::ordered_json &f : pGrupo) {
        try {
            QVariantMap v;
            v[QStringLiteral("ID")] = pDB.GetAutoIncrement(QStringLiteral("GEN_FERIADO"), &pTr);
            v[QStringLiteral("DESCRICAO")] =
                brasil.toUpper(QString::fromStdString(f.value("DESCRICAO", std::string())));
            v[QStringLiteral("MES")] = f.value("MES", 0);
            v[QStringLiteral("DIA")] = f.value("DIA", 0);
            v[QStringLiteral("FK_EMPRESA")] = pEmpresa;
            v[QStringLiteral("TIPO")] = pTipo;
            v[QStringLiteral("ANO")] = FAno;
            v[QStringLiteral("DATA_HORA_IMPORTADO")] = QDateTime::currentDateTime();
            executarSozinho(pTr, QLatin1String(kInsert), v);
        } catch (const std::exception &) {
            // A holiday whose values cannot be read is lost; the others go in.
            continue;
        }
    }
}

void TTrd_ImportarFeriados::ImportarEmpresas(TAbsDataBase &pDB, IApiUtilTarefas &pApi)
{
    auto consulta = pDB.GetNewAbsTransaction();
    auto escrita = pDB.GetNewAbsTransaction();
    try {
        TAbsTransactionGuard nivel(*consulta);
        auto empresas = abrir(*consulta, QLatin1String(kEmpresas), {{QStringLiteral("TIPO_ENDERECO"), 0}});
        for (; !empresas->Eof() && !Terminated(); empresas->Next()) {
            const int empresa = empresas->FieldByName(QStringLiteral("ID")).AsInteger();
            const QVariant anoImportado =
                pDB.GetLookup(empresa, QStringLiteral("FK_EMPRESA"), QStringLiteral("PARAMETROS_IMPRESSO"),
                              QStringLiteral("FERIADO_ULTIMO_ANO_IMPORTADO"), {}, consulta.get(), false);
            if (anoImportado.toInt() == FAno)
                continue;
            nlohmann::ordered_json calendario;
            if (!pApi.ConsultaFeriados(FAno, empresas->FieldByName(QStringLiteral("UF")).AsString(),
                                       PrepararCidade(empresas->FieldByName(QStringLiteral("CIDADE")).AsString()),
                                       calendario)
                || !calendario.is_object() || calendario.empty())
                continue;
            for (const auto &g : kGrupos) {
                const auto it = calendario.find(g.Grupo);
                if (it != calendario.end())
                    importarGrupo(pDB, *escrita, *it, g.Tipo, g.Tipo == 1 ? QVariant() : QVariant(empresa));
            }
            executarSozinho(*escrita,
                            QStringLiteral("UPDATE PARAMETROS_IMPRESSO\r"
                                           "SET FERIADO_ULTIMO_ANO_IMPORTADO = :FERIADO_ULTIMO_ANO_IMPORTADO,\r"
                                           "ACESSO_TRAVADO = -1\rWHERE(FK_EMPRESA = :FK_EMPRESA)"),
                            {{QStringLiteral("FERIADO_ULTIMO_ANO_IMPORTADO"), FAno},
                             {QStringLiteral("FK_EMPRESA"), empresa}});
        }
        empresas->Close();
        nivel.Commit();
    } catch (const std::exception &) {
        // The walk stops for the remaining companies; the clean-up still runs.
        return;
    }
}

void TTrd_ImportarFeriados::RemoverDuplicados(TAbsDataBase &pDB)
{
    auto escrita = pDB.GetNewAbsTransaction();
    executarSozinho(*escrita, QLatin1String(kDuplicados), {});
}

void TTrd_ImportarFeriados::RemoverSobreposicaoNacional(TAbsDataBase &pDB)
{
    auto consulta = pDB.GetNewAbsTransaction();
    auto escrita = pDB.GetNewAbsTransaction();
    try {
        TAbsTransactionGuard nivel(*consulta);
        auto nacionais = abrir(*consulta,
                               QStringLiteral("SELECT\r * \rFROM FERIADO\rWHERE(TIPO = :TIPO)\r"
                                              "ORDER BY DATA_HORA_IMPORTADO DESC"),
                               {{QStringLiteral("TIPO"), 1}});
        for (; !nacionais->Eof(); nacionais->Next()) {
            QVariantMap v = {{QStringLiteral("DIA"), nacionais->FieldByName(QStringLiteral("DIA")).AsInteger()},
                             {QStringLiteral("MES"), nacionais->FieldByName(QStringLiteral("MES")).AsInteger()},
                             {QStringLiteral("ANO"), nacionais->FieldByName(QStringLiteral("ANO")).AsInteger()}};
            auto outros = abrir(*consulta,
                                QStringLiteral("SELECT COUNT(*) FROM FERIADO WHERE TIPO <> 1 AND DIA = :DIA "
                                               "AND MES = :MES AND ANO = :ANO"),
                                v);
            const int quantos = outros->Fields(0).AsInteger();
            outros->Close();
            if (quantos == 0)
                continue;
            v[QStringLiteral("ID")] = nacionais->FieldByName(QStringLiteral("ID")).AsInteger();
            executarSozinho(*escrita,
                            QStringLiteral("DELETE FROM FERIADO\rWHERE(DIA  = :DIA)\rAND  (MES  = :MES)\r"
                                           "AND  (ANO  = :ANO)\rAND  (ID   <> :ID)"),
                            v);
        }
        nacionais->Close();
        nivel.Commit();
    } catch (const std::exception &) {
        return;
    }
}

void TTrd_ImportarFeriados::Executar()
{
    std::unique_ptr<IApiUtilTarefas> api = TServicosTarefas::Instancia().ApiUtil();
    while (!Terminated()) {
        try {
            TSessao sessao(*this);
            if (!Esperar(FEsperaInicial))
                break;
            ImportarEmpresas(sessao.DB(), *api);
            RemoverDuplicados(sessao.DB());
            RemoverSobreposicaoNacional(sessao.DB());
            return;
        } catch (const std::exception &e) {
            Reportar(e);
        }
        if (!Esperar(FIntervaloErro))
            break;
    }
}
