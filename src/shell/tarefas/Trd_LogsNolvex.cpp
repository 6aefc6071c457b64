#include "shell/tarefas/Trd_LogsNolvex.h"

#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "shell/tarefas/ServicosNolvex.h"

#include <QRandomGenerator>

TTrd_LogsNolvex::TTrd_LogsNolvex(const TConexao &pConexao, int pEmpresaID)
    : TTrd_Base(pConexao), MinutosAleatorios(int(QRandomGenerator::global()->bounded(1, 31))),
      FEsperaInicial(qint64(MinutosAleatorios) * 60000), FEmpresaID(pEmpresaID)
{
}

nlohmann::ordered_json TTrd_LogsNolvex::LinhaJson(const TAbsQuery &pQuery, const QStringList &pIgnorar,
                                                 bool pIgnorarBlob)
{
    using nx::fb::SqlType;
    nlohmann::ordered_json objeto = nlohmann::ordered_json::object();
    for (int i = 0; i < pQuery.FieldCount(); ++i) {
        const TAbsField f = pQuery.Fields(i);
        const nx::fb::Column &c = f.Column();
        if (pIgnorar.contains(f.FieldName().toUpper()) || (pIgnorarBlob && c.type == SqlType::Blob))
            continue;
        const std::string chave = f.FieldName().toStdString();
        if (f.IsNull()) {
            objeto[chave] = nullptr;
            continue;
        }
        switch (c.type) {
        case SqlType::Char:
        case SqlType::VarChar:
            objeto[chave] = f.AsString().trimmed().toStdString();
            break;
        case SqlType::SmallInt:
        case SqlType::Integer:
        case SqlType::BigInt:
            if (c.scale != 0)
                objeto[chave] = f.AsFloat();
            else
                objeto[chave] = qint32(f.AsInt64());
            break;
        case SqlType::Float:
        case SqlType::Double:
            objeto[chave] = f.AsFloat();
            break;
        case SqlType::Date:
            objeto[chave] = f.AsDate().toString(QStringLiteral("yyyy\\MM\\dd")).toStdString();
            break;
        case SqlType::Time:
            objeto[chave] = f.AsTime().toString(QStringLiteral("HH:mm:ss.zzz")).toStdString();
            break;
        case SqlType::Timestamp:
            objeto[chave] = f.AsDateTime().toString(QStringLiteral("yyyy\\MM\\dd HH:mm:ss.zzz")).toStdString();
            break;
        case SqlType::Blob:
            objeto[chave] = f.AsString().toStdString();
            break;
        default:
            objeto[chave] = f.AsString().trimmed().toStdString();
        }
    }
    return objeto;
}

bool TTrd_LogsNolvex::EnviarBatch(TAbsDataBase &pDB, IApiUtilTarefas &pApi)
{
    auto tr = pDB.GetNewAbsTransaction();
    TAbsTransactionGuard nivel(*tr);
    auto q = tr->GetNewAbsQuery();
    q->SQL().setText(QLatin1String(kSelecao));
    q->Open();
    nlohmann::ordered_json dados = nlohmann::ordered_json::array();
    QVariantList ids;
    for (; !q->Eof(); q->Next()) {
        dados.push_back(LinhaJson(*q));
        ids << q->FieldByName(QStringLiteral("ID")).AsInt64();
    }
    const bool poucos = ids.size() < 10;
    if (!ids.isEmpty()) {
        const nlohmann::ordered_json lote = {{"EMPRESA_BL", std::to_string(FEmpresaID)}, {"DADOS_BL", dados}};
        if (pApi.logBaseLegal(nlohmann::ordered_json::parse(lote.dump()))) {
            QStringList marcas;
            for (qsizetype i = 0; i < ids.size(); ++i)
                marcas << QStringLiteral("?");
            pDB.ExecuteSQL(tr.get(),
                           QStringLiteral("update SYS_BASE_LEGAL set\r  ENVIADO = 'S',\r"
                                          "  NOLVEX_ENVIADO_DATA_HORA = current_timestamp\rwhere ID IN (")
                               + marcas.join(QStringLiteral(", ")) + QStringLiteral(")"),
                           ids);
        } else {
            Esperar(FEsperaRecusa);
        }
    }
    q->Close();
    nivel.Commit();
    return poucos;
}

void TTrd_LogsNolvex::Executar()
{
    if (!Esperar(FEsperaInicial))
        return;
    const bool elegivel = FEmpresaID != 0 && !TServicosNolvex::ClienteTeste(FEmpresaID)
                          && !TServicosNolvex::AmbienteInterno() && TServicosTarefas::Instancia().ApiUtil;
    std::unique_ptr<IApiUtilTarefas> api = elegivel ? TServicosTarefas::Instancia().ApiUtil() : nullptr;
    bool esperaLonga = false;
    try {
        while (!Terminated()) {
            if (esperaLonga) {
                esperaLonga = false;
                if (!Esperar(FEsperaLonga))
                    break;
                continue;
            }
            if (!Esperar(FEsperaBatch))
                break;
            if (!api) {
                esperaLonga = true;
                continue;
            }
            TSessao sessao(*this);
            esperaLonga = EnviarBatch(sessao.DB(), *api);
        }
    } catch (const std::exception &e) {
        const QString mensagem = QString::fromUtf8(e.what()).toUpper();
        if (mensagem.contains(QLatin1String("DEADLOCK")))
            return;
        Reportar(e, true);
        Esperar(3600);
    }
}
