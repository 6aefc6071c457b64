#include "shell/tarefas/Trd_EnviarRetiradaMatera.h"

#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"

namespace {

const char *const kSelecao =
    "SELECT \rr.*,\rs.ACCOUNT_ID LKP_ACCOUNT_ID,\rs.FK_EMPRESA LKP_EMPRESA_ID,\rcad.CNPJ_CPF LKP_CNPJ_CPF\r"
    "FROM MATERA_CONTA_RETIRADA r\r"
    "INNER JOIN SYS_CONFIG_PIX S on (R.FK_SYS_CONFIG_PIX = S.ID)\r"
    "INNER JOIN CADASTRO CAD on (S.FK_EMPRESA = CAD.ID)\r"
    "WHERE r.ENVIADO = :ENVIADO and (r.STATUS =:SUCESSO or r.STATUS =:CANCELADO or r.STATUS =:ERRO or "
    "r.STATUS =:REJEITADO) and r.THREAD_ENVIA = :THREAD_ENVIA";

// Key of the record, column, kind (t text, n number, i integer, d date).
const struct {
    const char *Chave;
    const char *Coluna;
    char Tipo;
} kCampos[] = {
    {"uuid_nolvex", "UUID_NOLVEX", 't'},
    {"account_id", "LKP_ACCOUNT_ID", 't'},
    {"data_hora", "DATA_HORA", 'd'},
    {"usuario", "USUARIO", 't'},
    {"chave_pix_destino", "CHAVE_PIX_DESTINO", 't'},
    {"recebedor", "RECEBEDOR", 't'},
    {"cnpj_cpf", "CNPJ_CPF", 't'},
    {"instituicao", "INSTITUICAO", 't'},
    {"agencia", "AGENCIA", 't'},
    {"conta", "CONTA", 't'},
    {"valor", "VALOR", 'n'},
    {"status", "STATUS", 'i'},
    {"tx_id", "TX_ID", 't'},
    {"json_cns_envio", "JSON_CNS_ENVIO", 't'},
    {"json_cns_retorno", "JSON_CNS_RETORNO", 't'},
    {"json_transf_envio", "JSON_TRANSF_ENVIO", 't'},
    {"json_transf_retorno", "JSON_TRANSF_RETORNO", 't'},
    {"json_cns_retorno_status", "JSON_CNS_RETORNO_STATUS", 'i'},
    {"json_transf_retorno_status", "JSON_TRANSF_RETORNO_STATUS", 'i'},
};

} // namespace

TTrd_EnviarRetiradaMatera::TTrd_EnviarRetiradaMatera(const TConexao &pConexao) : TTrd_Base(pConexao) {}

TTrd_EnviarRetiradaMatera::TEntrega &TTrd_EnviarRetiradaMatera::Entregar()
{
    static TEntrega e;
    return e;
}

nlohmann::ordered_json TTrd_EnviarRetiradaMatera::Passo(TAbsDataBase &pDB)
{
    nlohmann::ordered_json registros = nlohmann::ordered_json::array();
    auto tr = pDB.GetNewAbsTransaction();
    TAbsTransactionGuard nivel(*tr);
    auto q = tr->GetNewAbsQuery();
    q->SQL().setText(QLatin1String(kSelecao));
    q->ParamByName(QStringLiteral("ENVIADO")).setValue(QVariant(QStringLiteral("N")));
    q->ParamByName(QStringLiteral("SUCESSO")).setValue(QVariant(1));
    q->ParamByName(QStringLiteral("CANCELADO")).setValue(QVariant(3));
    q->ParamByName(QStringLiteral("ERRO")).setValue(QVariant(2));
    q->ParamByName(QStringLiteral("REJEITADO")).setValue(QVariant(5));
    q->ParamByName(QStringLiteral("THREAD_ENVIA")).setValue(QVariant(QStringLiteral("S")));
    q->Open();
    for (; !q->Eof(); q->Next()) {
        nlohmann::ordered_json r = nlohmann::ordered_json::object();
        for (const auto &c : kCampos) {
            const TAbsField f = q->FieldByName(QLatin1String(c.Coluna));
            switch (c.Tipo) {
            case 'n': r[c.Chave] = f.AsFloat(); break;
            case 'i': r[c.Chave] = f.AsInteger(); break;
            case 'd':
                r[c.Chave] = f.IsNull() ? std::string()
                                        : f.AsDateTime().toString(QStringLiteral("dd.MM.yy HH:mm:ss")).toStdString();
                break;
            default: r[c.Chave] = f.AsString().toStdString();
            }
        }
        registros.push_back(std::move(r));
    }
    q->Close();
    if (Entregar() && !registros.empty())
        Entregar()(pDB, registros);
    nivel.Commit();
    return registros;
}

void TTrd_EnviarRetiradaMatera::Executar()
{
    while (!Terminated()) {
        qint64 espera = FIntervalo;
        try {
            TSessao sessao(*this);
            if (!Esperar(FEsperaInicial))
                break;
            try {
                Passo(sessao.DB());
            } catch (const std::exception &) {
                // A failing pass ends silently; the next one comes in two hours.
            }
        } catch (const std::exception &e) {
            Reportar(e);
            espera = FIntervaloErro;
        }
        if (!Esperar(espera))
            break;
    }
}
