#include "shell/tarefas/Trd_NotificacaoCliente.h"

#include "common/CIDados.h"
#include "common/Constante.h"
#include "common/Exceptions.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "platform/rtl/Format.h"
#include "shell/tarefas/ServicosNolvex.h"
#include "util/PF_Versao.h"

namespace {

const QStringList kProdutos = {QStringLiteral("101"), QStringLiteral("3901"), QStringLiteral("1201"),
                               QStringLiteral("4101"), QStringLiteral("2801")};
const QList<int> kClientesDaCasa = {9999, 12345, 54321, 1, 4, 5, 6, 4776503};

QString texto(const nlohmann::ordered_json &pObjeto, const char *pChave)
{
    const auto it = pObjeto.find(pChave);
    return it != pObjeto.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// The position of a product code in the family's table.
int sistemaDoProduto(int pCodigo)
{
    for (size_t i = 0; i < CodigosProdutoSistema.size(); ++i)
        if (CodigosProdutoSistema[i] == pCodigo)
            return int(i);
    return 255;
}

} // namespace

TTrd_NotificacaoCliente::TTrd_NotificacaoCliente(const TConexao &pConexao)
    : TTrd_Base(pConexao), FCodigoProduto(TPF_Versao::GetCurrentVersionInformation().InternalName)
{
}

QString TTrd_NotificacaoCliente::DecodificarUtf8(const QString &pTexto)
{
    QByteArray bytes;
    bytes.reserve(pTexto.size());
    for (QChar c : pTexto) {
        if (c.unicode() > 0xFF)
            return pTexto; // not bytes: already decoded
        bytes.append(char(c.unicode()));
    }
    return QString::fromUtf8(bytes);
}

nlohmann::ordered_json TTrd_NotificacaoCliente::MetaData(const nlohmann::ordered_json &pNotificacao)
{
    const int tipo = pNotificacao.value("tipo", 0);
    nlohmann::ordered_json m = {{"tipo", tipo},
                                {"assunto", DecodificarUtf8(texto(pNotificacao, "assunto")).toStdString()},
                                {"mensagem", DecodificarUtf8(texto(pNotificacao, "mensagem")).toStdString()}};
    if (tipo == 1)
        m["dados"] = texto(pNotificacao, "imagem").toStdString();
    else if (tipo == 2)
        m["dados"] = texto(pNotificacao, "link").toStdString();
    return m;
}

void TTrd_NotificacaoCliente::Passo(TAbsDataBase &pDB, IApiUtilTarefas &pApi)
{
    if (!kProdutos.contains(FCodigoProduto) || pDB.DadosCI().GetCI().isEmpty()) {
        Terminar();
        return;
    }
    const std::optional<int> cliente = TCIDados::NumeroCliente(pDB.DadosCI().GetCI());
    if (!cliente)
        throw TExceptionErroInterno(QStringLiteral("Identificação do cliente inválida"));
    if (kClientesDaCasa.contains(*cliente))
        return;
    auto tr = pDB.GetNewAbsTransaction();
    try {
        QDateTime desde;
        {
            TAbsTransactionGuard nivel(*tr);
            auto q = tr->GetNewAbsQuery();
            q->SQL().setText(QStringLiteral("SELECT FIRST 1 DATA_HORA FROM ALERTA_NOLVEX ORDER BY DATA_HORA DESC"));
            q->Open();
            desde = q->Eof() ? nx::rtl::StrToDateTime(QLatin1String(kDataInicial)) : q->Fields(0).AsDateTime();
            q->Close();
            nivel.Commit();
        }
        nlohmann::ordered_json lista;
        if (!pApi.NotificacaoCliente(*cliente, FCodigoProduto.toInt(), desde, lista))
            throw TExceptionErroInterno(QStringLiteral("Erro na API Nolvex!"));
        if (!lista.is_array())
            return;
        const int sistema = sistemaDoProduto(FCodigoProduto.toInt());
        for (const nlohmann::ordered_json &n : lista) {
            const QString uuid = texto(n, "uuid");
            TAbsTransactionGuard nivel(*tr);
            auto existe = tr->GetNewAbsQuery();
            existe->SQL().setText(QStringLiteral("SELECT ID FROM ALERTA_NOLVEX WHERE UUID = :UUID"));
            existe->ParamByName(QStringLiteral("UUID")).setValue(QVariant(uuid));
            existe->Open();
            const bool conhecido = !existe->Eof();
            existe->Close();
            if (conhecido) {
                nivel.Commit();
                continue;
            }
            const QDateTime publicado =
                nx::rtl::StrToDateTime(texto(n, "data_hora").replace(QLatin1Char('.'), QLatin1Char('/')));
            TAlertaTarefa alerta;
            alerta.Tipo = TAlertaTarefa::TAlrTp_NolvexCliente;
            alerta.Sistemas = {sistema};
            alerta.MetaData = QString::fromStdString(MetaData(n).dump());
            alerta.Mensagem = DecodificarUtf8(texto(n, "mensagem"));
            alerta.Assunto = DecodificarUtf8(texto(n, "assunto"));
            TServicosTarefas::Instancia().AddEvento(alerta, tr.get());
            auto ins = tr->GetNewAbsQuery();
            ins->SQL().setText(QLatin1String(kInsert));
            ins->ParamByName(QStringLiteral("ID")).setValue(QVariant(pDB.GetAutoIncrement(QStringLiteral("GEN_ALERTA_NOLVEX"), tr.get())));
            ins->ParamByName(QStringLiteral("DATA_HORA")).setValue(QVariant(publicado));
            ins->ParamByName(QStringLiteral("UUID")).setValue(QVariant(uuid));
            ins->ExecSQL();
            nivel.Commit();
        }
    } catch (const std::exception &e) {
        throw TExceptionErroInterno(QString::fromUtf8(e.what()));
    }
}

void TTrd_NotificacaoCliente::Executar()
{
    std::unique_ptr<IApiUtilTarefas> api = TServicosTarefas::Instancia().ApiUtil();
    while (!Terminated()) {
        qint64 espera = FIntervalo;
        try {
            TSessao sessao(*this);
            if (!Esperar(FEsperaInicial))
                break;
            Passo(sessao.DB(), *api);
        } catch (const std::exception &e) {
            Reportar(e);
            espera = FIntervaloErro;
        }
        if (!Esperar(espera))
            break;
    }
}
