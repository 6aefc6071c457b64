// The Google contacts and calendar of the linked user.

#include "services/google/Otr_GoogleAPI.h"

#include "common/TipoComum.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/ConsultaNomeada.h"
#include "services/net/JsonServicos.h"
#include "services/oauth/CredenciaisOAuth.h"
#include "util/PF_String.h"
#include "util/PF_Validacao.h"

namespace {

QString listaContatos(const char *pCampos)
{
    return enderecos::GooglePeople() + QStringLiteral("/v1/people/me/connections?personFields=") + QLatin1String(pCampos)
           + QStringLiteral("&pageSize=1000");
}

QString eventos()
{
    return enderecos::GoogleApi() + QStringLiteral("/calendar/v3/calendars/primary/events");
}

TJsonServico umItem(const char *pMembro, const QString &pValor)
{
    TJsonServico item;
    item[pMembro] = Utf8(pValor);
    return TJsonServico::array({item});
}

TJsonServico valores(const QStringList &pLista)
{
    TJsonServico lista = TJsonServico::array();
    for (const QString &v : pLista) {
        TJsonServico item;
        item["value"] = Utf8(v);
        lista.push_back(item);
    }
    return lista;
}

QString statusTexto(const THttpResposta &pResposta)
{
    return pResposta.Status == 0 ? pResposta.Erro : pResposta.StatusTexto;
}

// A phone value of the contacts as the system stores it, or empty when it
// is skipped.
QString telefone(QString pValor, const QString &pCodigoArea)
{
    if (pValor.startsWith(QLatin1Char('+')))
        pValor = pValor.mid(3).trimmed();
    QString numero = TPF_String::GetNumber(pValor);
    if (numero.isEmpty() || numero.size() > 11)
        return {};
    if (numero.size() < 10)
        numero = pCodigoArea + numero;
    return TPF_Validacao::setFoneMask(numero, false);
}

} // namespace

QString TOtr_GoogleAPI::codigoArea()
{
    int empresa = 0;
    try {
        TSysCfg *cfg = GSysCfg();
        if (cfg && cfg->Carregado)
            empresa = cfg->Geral()->CfgDefault()->EmpresaId;
    } catch (const std::exception &) {
        empresa = 0;
    }
    if (empresa == 0)
        return QStringLiteral("11");
    TAbsTransactionGuard guarda(*Transaction());
    auto q = consultasql::Abrir(*Transaction(),
                                QStringLiteral("SELECT FONE, CELULAR FROM CADASTRO_ENDERECO "
                                               "WHERE FK_CADASTRO = :EMPRESA AND TIPO_ENDERECO = 0"),
                                {{QStringLiteral("EMPRESA"), empresa}});
    QString digitos;
    if (!q->Eof()) {
        digitos = TPF_String::GetNumber(consultasql::Valor(*q, QStringLiteral("FONE")).toString());
        if (digitos.isEmpty())
            digitos = TPF_String::GetNumber(consultasql::Valor(*q, QStringLiteral("CELULAR")).toString());
    }
    q->Close();
    guarda.Commit();
    return digitos.isEmpty() ? QStringLiteral("11") : digitos.left(2);
}

void TOtr_GoogleAPI::SincronizarSeVinculado(int pUserId)
{
    if (!UsuarioVinculado(pUserId))
        return;
    Autenticar(pUserId);
    ExibirProgress = true;
    SincronizarContatos();
}

bool TOtr_GoogleAPI::SincronizarContatos()
{
    {
        TAbsTransactionGuard guarda(*Transaction());
        const QVariantMap usuario{{QStringLiteral("FK_USUARIO"), FUserId}};
        auto q = consultasql::Abrir(
            *Transaction(), QStringLiteral("SELECT MAX(DATA_HORA) AS ULTIMA FROM EMAIL_GOOGLE_MASTER WHERE FK_USUARIO = :FK_USUARIO"),
            usuario);
        const QVariant ultima = consultasql::Valor(*q, QStringLiteral("ULTIMA"));
        q->Close();
        if (!ultima.isNull() && ultima.toDateTime() > Relogio().addSecs(-6 * 3600)) {
            guarda.Commit();
            return true;
        }
        ApagarContatos(*Transaction(), FUserId);
        guarda.Commit();
    }
    if (FAccessToken.isEmpty())
        return false;
    ExibirMensagemProgresso(QStringLiteral("Sincronizando Contatos..."));
    const bool ok = sincronizar();
    OcultarProgresso();
    return ok;
}

bool TOtr_GoogleAPI::sincronizar()
{
    const QString area = codigoArea();
    TAbsTransaction &tr = *Transaction();
    TAbsTransactionGuard guarda(tr);
    try {
        std::unique_ptr<TAbsQuery> detalhe(tr.GetNewAbsQuery());
        detalhe->SQL().setText(QStringLiteral("INSERT INTO EMAIL_GOOGLE_DETALHE (ID,FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) "
                                              "values (:ID,:FK_EMAIL_GOOGLE_MASTER, :TIPO, :DADO)"));
        std::unique_ptr<TAbsQuery> mestre(tr.GetNewAbsQuery());
        mestre->SQL().setText(
            QStringLiteral("INSERT INTO EMAIL_GOOGLE_MASTER (ID, NOME, DATA_HORA, FK_USUARIO) VALUES (:ID, :NOME, "
                           ":DATA_HORA, :FK_USUARIO)"));
        // Every user's contacts share the tables: keys come from the generators.
        TAbsDataBase *bd = tr.AbsDataBase();
        int numeroMestre = 0;
        const auto inserirDetalhe = [&](int pTipo, const QString &pDado) {
            detalhe->ParamByName(QStringLiteral("ID"))
                .setValue(QVariant(bd->GetAutoIncrement(QStringLiteral("GEN_EMAIL_GOOGLE_DETALHE"), &tr)));
            detalhe->ParamByName(QStringLiteral("FK_EMAIL_GOOGLE_MASTER")).setValue(QVariant(numeroMestre));
            detalhe->ParamByName(QStringLiteral("TIPO")).setValue(QVariant(pTipo));
            detalhe->ParamByName(QStringLiteral("DADO")).setValue(QVariant(pDado));
            detalhe->ExecSQL();
        };
        QString pagina;
        do {
            QString url = listaContatos("names,emailAddresses,phoneNumbers");
            if (!pagina.isEmpty())
                url += QStringLiteral("&pageToken=") + THttpCliente::Codificar(pagina);
            const THttpResposta r = requisitar("GET", url);
            if (r.Status != 200) {
                MostrarErro(QStringLiteral("Erro ao consultar contatos: ") + statusTexto(r));
                return false;
            }
            const TJsonServico json = JsonDe(r.Corpo);
            const TJsonServico conexoes = JsonTem(json, "connections") ? json["connections"] : TJsonServico::array();
            for (const TJsonServico &contato : conexoes) {
                const QString nome = JsonTem(contato, "names") && contato["names"].is_array() && !contato["names"].empty()
                                         ? JsonTexto(contato["names"][0], "displayName")
                                         : QString();
                if (nome.isEmpty() || (!JsonTem(contato, "emailAddresses") && !JsonTem(contato, "phoneNumbers")))
                    continue;
                numeroMestre = bd->GetAutoIncrement(QStringLiteral("GEN_EMAIL_GOOGLE_MASTER"), &tr);
                mestre->ParamByName(QStringLiteral("ID")).setValue(QVariant(numeroMestre));
                mestre->ParamByName(QStringLiteral("FK_USUARIO")).setValue(QVariant(FUserId));
                mestre->ParamByName(QStringLiteral("NOME")).setValue(QVariant(nome));
                mestre->ParamByName(QStringLiteral("DATA_HORA")).setValue(QVariant(Relogio()));
                mestre->ExecSQL();
                if (JsonTem(contato, "emailAddresses"))
                    for (const TJsonServico &e : contato["emailAddresses"])
                        if (const QString valor = JsonTexto(e, "value"); !valor.isEmpty())
                            inserirDetalhe(0, valor);
                if (JsonTem(contato, "phoneNumbers"))
                    for (const TJsonServico &f : contato["phoneNumbers"])
                        if (const QString numero = telefone(JsonTexto(f, "value"), area); !numero.isEmpty())
                            inserirDetalhe(1, numero);
            }
            pagina = JsonTexto(json, "nextPageToken");
        } while (!pagina.isEmpty());
        guarda.Commit();
        return true;
    } catch (const std::exception &e) {
        MostrarErro(QStringLiteral("Erro ao inserir contatos no banco de dados: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

QPair<QString, QString> TOtr_GoogleAPI::LocalizarContatoPorUUID(const QString &pUUID)
{
    if (FAccessToken.isEmpty())
        return {};
    QString pagina;
    do {
        QString url = listaContatos("userDefined");
        if (!pagina.isEmpty())
            url += QStringLiteral("&pageToken=") + THttpCliente::Codificar(pagina);
        const THttpResposta r = requisitar("GET", url);
        if (r.Status != 200)
            return {};
        const TJsonServico json = JsonDe(r.Corpo);
        if (JsonTem(json, "connections"))
            for (const TJsonServico &contato : json["connections"])
                if (JsonTem(contato, "userDefined"))
                    for (const TJsonServico &campo : contato["userDefined"])
                        if (JsonTexto(campo, "key") == QLatin1String("UUID") && JsonTexto(campo, "value") == pUUID)
                            return {JsonTexto(contato, "resourceName"), JsonTexto(contato, "etag")};
        pagina = JsonTexto(json, "nextPageToken");
    } while (!pagina.isEmpty());
    return {};
}

bool TOtr_GoogleAPI::EnviarOuAtualizarContato(const QString &Nome, const QString &Empresa, const QString &Contato,
                                              const QString &Endereco, const QString &Cidade, const QString &Estado,
                                              const QString &CEP, const QString &Observacao, const QString &UUID,
                                              const QDate &DataNascimento, const QStringList &Emails,
                                              const QStringList &Telefones)
{
    if (FAccessToken.isEmpty())
        return false;
    ExibirMensagemProgresso(QStringLiteral("Enviando Contato..."));
    const auto [recurso, etag] = LocalizarContatoPorUUID(UUID);
    TJsonServico c = TJsonServico::object();
    if (!Nome.isEmpty())
        c["names"] = umItem("givenName", Nome);
    if (!Empresa.isEmpty())
        c["organizations"] = umItem("name", Empresa);
    if (!Contato.isEmpty()) {
        TJsonServico relacao;
        relacao["type"] = "contact";
        relacao["person"] = Utf8(Contato);
        c["relations"] = TJsonServico::array({relacao});
    }
    if (!Emails.isEmpty())
        c["emailAddresses"] = valores(Emails);
    if (!Telefones.isEmpty())
        c["phoneNumbers"] = valores(Telefones);
    if (!Endereco.isEmpty()) {
        TJsonServico endereco;
        endereco["streetAddress"] = Utf8(Endereco);
        endereco["city"] = Utf8(Cidade);
        endereco["region"] = Utf8(Estado);
        endereco["postalCode"] = Utf8(CEP);
        c["addresses"] = TJsonServico::array({endereco});
    }
    if (!Observacao.isEmpty())
        c["biographies"] = umItem("value", Observacao);
    if (!UUID.isEmpty()) {
        TJsonServico campo;
        campo["key"] = "UUID";
        campo["value"] = Utf8(UUID);
        c["userDefined"] = TJsonServico::array({campo});
    }
    if (DataNascimento.isValid()) {
        TJsonServico data;
        data["date"]["year"] = DataNascimento.year();
        data["date"]["month"] = DataNascimento.month();
        data["date"]["day"] = DataNascimento.day();
        c["birthdays"] = TJsonServico::array({data});
    }
    const bool existe = !recurso.isEmpty();
    if (existe) {
        c["resourceName"] = Utf8(recurso);
        c["etag"] = Utf8(etag);
    }
    const THttpResposta r =
        existe ? requisitar("PATCH",
                            enderecos::GooglePeople() + QStringLiteral("/v1/") + recurso
                                + QStringLiteral(":updateContact?updatePersonFields=names,organizations,relations,"
                                                 "emailAddresses,phoneNumbers,addresses,biographies,userDefined,birthdays"),
                            JsonBytes(c), {{"Content-Type", "application/json"}})
               : requisitar("POST", enderecos::GooglePeople() + QStringLiteral("/v1/people:createContact"), JsonBytes(c),
                            {{"Content-Type", "application/json"}});
    if (r.Status == 200) {
        MostrarErro(existe ? QStringLiteral("Contato atualizado com sucesso!") : QStringLiteral("Contato criado com sucesso!"));
        return true;
    }
    MostrarErro(QStringLiteral("Erro ao enviar contato: [%1] %2").arg(r.Status).arg(statusTexto(r)));
    return false;
}

bool TOtr_GoogleAPI::EnviarContato(const QString &Nome, const QString &Email, const QString &Telefone,
                                   const QString &Endereco, const QString &Cidade, const QString &Estado,
                                   const QString &CEP, const QString &Observacao)
{
    if (FAccessToken.isEmpty())
        return false;
    ExibirMensagemProgresso(QStringLiteral("Enviando Contato..."));
    try {
        TJsonServico c;
        c["names"] = umItem("givenName", Nome);
        if (!Email.isEmpty())
            c["emailAddresses"] = umItem("value", Email);
        if (!Telefone.isEmpty())
            c["phoneNumbers"] = umItem("value", Telefone);
        TJsonServico endereco = TJsonServico::object();
        for (const auto &[membro, valor] : {std::pair{"streetAddress", Endereco}, {"city", Cidade}, {"region", Estado},
                                            {"postalCode", CEP}})
            if (!valor.isEmpty())
                endereco[membro] = Utf8(valor);
        if (!endereco.empty())
            c["addresses"] = TJsonServico::array({endereco});
        if (!Observacao.isEmpty())
            c["biographies"] = umItem("value", Observacao);
        const THttpResposta r = FHttp.Enviar("POST", enderecos::GooglePeople() + QStringLiteral("/v1/people:createContact"),
                                             JsonBytes(c),
                                             {{"Authorization", "Bearer " + FAccessToken.toUtf8()},
                                              {"Content-Type", "application/json"}});
        if (r.Status == 200) {
            MostrarErro(QStringLiteral("Contato enviado com sucesso!"));
            return true;
        }
        MostrarErro(QStringLiteral("Erro ao enviar contato: [%1] %2").arg(r.Status).arg(statusTexto(r)));
        return false;
    } catch (const std::exception &e) {
        MostrarErro(QStringLiteral("Erro ao enviar contato: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

QString TOtr_GoogleAPI::LocalizarEventoPorUUID(const QString &pUUID)
{
    if (pUUID.isEmpty())
        return {};
    const THttpResposta r = requisitar("GET", eventos() + QLatin1Char('/') + THttpCliente::Codificar(pUUID));
    return r.Status == 200 ? pUUID : QString();
}

bool TOtr_GoogleAPI::EnviarOuAtualizarEventoCalendario(const QDate &Data_Inicio, const QDate &Data_Fim,
                                                       const QTime &Hora_Inicio, const QTime &Hora_Fim, int Status,
                                                       bool DiaInteiro, const QString &Titulo,
                                                       const QString &Descricao, const QString &Localizacao,
                                                       const QString &UUID, bool pExibeAviso, QString &UUIDOut)
{
    UUIDOut.clear();
    if (FAccessToken.isEmpty())
        return false;
    ExibirMensagemProgresso(QStringLiteral("Enviando Evento..."));
    const bool existe = !LocalizarEventoPorUUID(UUID).isEmpty();
    TJsonServico e;
    const auto momento = [&](const QDate &pData, const QTime &pHora) {
        TJsonServico m;
        if (DiaInteiro) {
            m["date"] = pData.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
        } else {
            m["dateTime"] = (pData.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T')
                             + pHora.toString(QStringLiteral("HH:mm:ss")))
                                .toStdString();
            m["timeZone"] = "America/Sao_Paulo";
        }
        return m;
    };
    e["start"] = momento(Data_Inicio, Hora_Inicio);
    e["end"] = momento(Data_Fim, Hora_Fim);
    if (!Localizacao.isEmpty())
        e["location"] = Utf8(Localizacao);
    if (!Descricao.isEmpty())
        e["description"] = Utf8(Descricao);
    if (Status == CadAgeSt_Cancelado)
        e["status"] = "cancelled";
    if (!Titulo.isEmpty())
        e["summary"] = Utf8(Titulo);
    if (existe)
        requisitar("DELETE", eventos() + QLatin1Char('/') + THttpCliente::Codificar(UUID));
    const THttpResposta r = requisitar("POST", eventos(), JsonBytes(e), {{"Content-Type", "application/json"}});
    if (r.Status == 200) {
        if (pExibeAviso)
            MostrarErro(existe ? QStringLiteral("Evento atualizado com sucesso!") : QStringLiteral("Evento criado com sucesso!"));
        else
            OcultarProgresso();
        UUIDOut = JsonTexto(JsonDe(r.Corpo), "id");
        return true;
    }
    MostrarErro(QStringLiteral("Erro ao enviar evento: [%1] %2").arg(r.Status).arg(statusTexto(r)));
    return false;
}
