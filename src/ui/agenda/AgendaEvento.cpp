#include "ui/agenda/AgendaEvento.h"

#include "common/ConfiguracaoTipos.h"
#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace {

bool vazio(const QVariant &v)
{
    return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty();
}

// Runs pTrabalho with a query of a transaction of the default connection.
template <class F>
auto naConexao(F pTrabalho)
{
    std::unique_ptr<TAbsTransaction> tr = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
    TAbsTransactionGuard nivel(*tr);
    std::unique_ptr<TAbsQuery> q = tr->GetNewAbsQuery();
    auto r = pTrabalho(*q, *tr);
    q->Close();
    nivel.Commit();
    return r;
}

QVariant valor(const TAbsQuery &q, const char *pCampo)
{
    const TAbsField f = q.FieldByName(QLatin1String(pCampo));
    return f.IsNull() ? QVariant() : f.AsVariant();
}

QVariant inteiroOuNulo(const QVariant &v)
{
    return vazio(v) ? QVariant() : QVariant(v.toInt());
}

} // namespace

const QStringList &TAgendaRegras::Status()
{
    static const QStringList s{QStringLiteral("Programado"), QStringLiteral("Realizado"), QStringLiteral("Cancelado")};
    return s;
}

void TAgendaRegras::HorarioNovo(QDateTime &pStart, QDateTime &pFinish, const QDate &pHoje)
{
    if (!pStart.isValid() || !pStart.date().isValid() || pStart.date() == QDate(1899, 12, 30))
        pStart = QDateTime(pHoje, QTime(8, 0));
    if (!pFinish.isValid() || !pFinish.date().isValid() || pFinish.date() == QDate(1899, 12, 30))
        pFinish = QDateTime(pHoje, QTime(8, 30));
    if (pStart >= pFinish)
        pFinish = pStart.addSecs(30 * 60);
}

bool TAgendaRegras::DiaInteiro(const QDateTime &pStart, const QDateTime &pFinish)
{
    return pStart.time() == QTime(0, 0) && pFinish.time() == QTime(0, 0) && pStart.date().addDays(1) == pFinish.date();
}

QString TAgendaRegras::ComSufixo(const QString &pTexto, const QString &pSufixo)
{
    QString t = pTexto;
    const qsizetype a = t.lastIndexOf(QLatin1Char('('));
    const qsizetype b = t.lastIndexOf(QLatin1Char(')'));
    if (a >= 0 && a < b)
        t.remove(a, b - a + 1);
    while (t.contains(QLatin1String("  ")))
        t.replace(QLatin1String("  "), QLatin1String(" "));
    t = t.trimmed();
    if (!pSufixo.isEmpty())
        t = t + QStringLiteral(" (") + pSufixo + QLatin1Char(')');
    return t;
}

QString TAgendaRegras::MaiusculasAZ(const QString &pTexto)
{
    QString r = pTexto;
    for (QChar &c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}

QVariant TAgendaRegras::Lookup(const QString &pTabela, const QString &pCampo, const QVariant &pValor,
                               const QString &pChave, const QString &pCondicao)
{
    if (vazio(pValor))
        return {};
    const QVariant r = TBaseDadosPadrao::BD()->GetLookup(pValor, pChave, pTabela, pCampo, TLookupCondicao(pCondicao),
                                                         nullptr, false);
    return r.isNull() || !r.isValid() ? QVariant() : r;
}

QString TAgendaRegras::Sufixo(const QVariant &pPedido, const QVariant &pNota, const QVariant &pConta)
{
    QStringList partes;
    if (!vazio(pPedido)) {
        const QVariant tipo = naConexao([&](TAbsQuery &q, TAbsTransaction &) {
            q.SQL().setText(QStringLiteral(
                "SELECT TP.TIPO FROM PEDIDO PD INNER JOIN TIPO_PEDIDO TP ON TP.ID = PD.FK_TIPO_PEDIDO WHERE PD.ID = :ID"));
            q.ParamByName(QStringLiteral("ID")).setValue(QVariant(pPedido.toInt()));
            q.Open();
            return q.Eof() ? QVariant() : valor(q, "TIPO");
        });
        if (!tipo.isNull()) {
            const int t = tipo.toInt();
            const QString descricao = t >= 0 && t < CaptionTipoPedidoTipo.size() ? CaptionTipoPedidoTipo.at(t) : QString();
            const QVariant numero = Lookup(QStringLiteral("PEDIDO"), QStringLiteral("NRO_PEDIDO"), pPedido);
            if (!vazio(numero))
                partes << QStringLiteral("PED %1: %2").arg(MaiusculasAZ(descricao), numero.toString());
        }
    }
    if (const QVariant n = Lookup(QStringLiteral("NOTA_FISCAL"), QStringLiteral("NRO_NOTA"), pNota); !vazio(n))
        partes << QStringLiteral("NT: ") + n.toString();
    if (const QVariant d = Lookup(QStringLiteral("CONTA"), QStringLiteral("DOCUMENTO"), pConta); !vazio(d))
        partes << QStringLiteral("CT DOC: ") + d.toString();
    return partes.join(QLatin1Char(' '));
}

void TAgendaRegras::Validar(TAgendaEvento &e)
{
    const bool temConta = !Lookup(QStringLiteral("CADASTRO_AGENDA_CONTA"), QStringLiteral("ID"), e.ID,
                                  QStringLiteral("FK_AGENDA"))
                               .isNull();
    if ((!vazio(e.FK_PEDIDO) || temConta) && vazio(e.FK_CADASTRO))
        throw TExceptionValidacao(QStringLiteral("É necessário selecionar o cliente!"));
    if (vazio(e.FK_CATEGORIA))
        throw TExceptionValidacao(QStringLiteral("É necessário selecionar a categoria!"));
    if (e.State.isNull() || !e.State.isValid() || e.State.toInt() < 0)
        throw TExceptionValidacao(QStringLiteral("Selecione o status!"));
    e.OS_NRO = 0;
    if (vazio(e.TIPO_OS))
        e.TIPO_OS = 1;
    e.LABELCOLOR = Lookup(QStringLiteral("AGENDA_CATEGORIA"), QStringLiteral("COR_FUNDO"), e.FK_CATEGORIA);
}

namespace {

constexpr const char *kColunas =
    "ID, CAPTION, LOCATION, START_AGE, FINISH, STATE, OBSERVACAO, FK_CADASTRO, FK_CATEGORIA, FK_FUNCIONARIO, "
    "FK_PEDIDO, FK_NOTA_FISCAL, FK_CONTA, OS_NRO, TIPO_OS, LABELCOLOR, USUARIO_LATITUDE, USUARIO_LONGITUDE";

TAgendaEvento ler(const TAbsQuery &q)
{
    TAgendaEvento e;
    e.ID = q.FieldByName(QStringLiteral("ID")).AsInteger();
    e.Caption = q.FieldByName(QStringLiteral("CAPTION")).AsString();
    e.Location = q.FieldByName(QStringLiteral("LOCATION")).AsString();
    e.Start = q.FieldByName(QStringLiteral("START_AGE")).AsDateTime();
    e.Finish = q.FieldByName(QStringLiteral("FINISH")).AsDateTime();
    e.State = valor(q, "STATE");
    e.Observacao = q.FieldByName(QStringLiteral("OBSERVACAO")).AsString();
    e.FK_CADASTRO = valor(q, "FK_CADASTRO");
    e.FK_CATEGORIA = valor(q, "FK_CATEGORIA");
    e.FK_FUNCIONARIO = valor(q, "FK_FUNCIONARIO");
    e.FK_PEDIDO = valor(q, "FK_PEDIDO");
    e.FK_NOTA_FISCAL = valor(q, "FK_NOTA_FISCAL");
    e.FK_CONTA = valor(q, "FK_CONTA");
    e.OS_NRO = valor(q, "OS_NRO");
    e.TIPO_OS = valor(q, "TIPO_OS");
    e.LABELCOLOR = valor(q, "LABELCOLOR");
    e.Latitude = valor(q, "USUARIO_LATITUDE");
    e.Longitude = valor(q, "USUARIO_LONGITUDE");
    return e;
}

} // namespace

TAgendaEvento TAgendaRegras::Carregar(int pID)
{
    return naConexao([&](TAbsQuery &q, TAbsTransaction &) {
        q.SQL().setText(QStringLiteral("SELECT %1 FROM AGENDA WHERE ID = :ID").arg(QLatin1String(kColunas)));
        q.ParamByName(QStringLiteral("ID")).setValue(QVariant(pID));
        q.Open();
        if (q.Eof())
            throw TExceptionValidacao(QStringLiteral("Agendamento não encontrado!"));
        return ler(q);
    });
}

QList<TAgendaEvento> TAgendaRegras::Periodo(const QDateTime &pInicio, const QDateTime &pFim)
{
    return naConexao([&](TAbsQuery &q, TAbsTransaction &) {
        q.SQL().setText(QStringLiteral("SELECT %1 FROM AGENDA WHERE START_AGE < :FIM AND FINISH > :INICIO ORDER BY START_AGE, ID")
                            .arg(QLatin1String(kColunas)));
        q.ParamByName(QStringLiteral("INICIO")).setValue(QVariant(pInicio));
        q.ParamByName(QStringLiteral("FIM")).setValue(QVariant(pFim));
        QList<TAgendaEvento> r;
        for (q.Open(); !q.Eof(); q.Next())
            r << ler(q);
        return r;
    });
}

int TAgendaRegras::Gravar(TAgendaEvento &e)
{
    return naConexao([&](TAbsQuery &q, TAbsTransaction &tr) {
        const bool novo = e.ID == 0;
        if (novo)
            e.ID = tr.AbsDataBase()->GetAutoIncrement(QStringLiteral("GEN_AGENDA"), &tr);
        q.SQL().setText(novo ? QStringLiteral("INSERT INTO AGENDA (%1) VALUES (:ID, :CAPTION, :LOCATION, :START_AGE, "
                                              ":FINISH, :STATE, :OBSERVACAO, :FK_CADASTRO, :FK_CATEGORIA, :FK_FUNCIONARIO, "
                                              ":FK_PEDIDO, :FK_NOTA_FISCAL, :FK_CONTA, :OS_NRO, :TIPO_OS, :LABELCOLOR, "
                                              ":USUARIO_LATITUDE, :USUARIO_LONGITUDE)")
                                   .arg(QLatin1String(kColunas))
                             : QStringLiteral("UPDATE AGENDA SET CAPTION = :CAPTION, LOCATION = :LOCATION, START_AGE = "
                                              ":START_AGE, FINISH = :FINISH, STATE = :STATE, OBSERVACAO = :OBSERVACAO, "
                                              "FK_CADASTRO = :FK_CADASTRO, FK_CATEGORIA = :FK_CATEGORIA, FK_FUNCIONARIO = "
                                              ":FK_FUNCIONARIO, FK_PEDIDO = :FK_PEDIDO, FK_NOTA_FISCAL = :FK_NOTA_FISCAL, "
                                              "FK_CONTA = :FK_CONTA, OS_NRO = :OS_NRO, TIPO_OS = :TIPO_OS, LABELCOLOR = "
                                              ":LABELCOLOR, USUARIO_LATITUDE = :USUARIO_LATITUDE, USUARIO_LONGITUDE = "
                                              ":USUARIO_LONGITUDE WHERE ID = :ID"));
        const std::pair<const char *, QVariant> valores[] = {
            {"ID", e.ID},
            {"CAPTION", e.Caption},
            {"LOCATION", e.Location},
            {"START_AGE", e.Start},
            {"FINISH", e.Finish},
            {"STATE", e.State},
            {"OBSERVACAO", e.Observacao},
            {"FK_CADASTRO", inteiroOuNulo(e.FK_CADASTRO)},
            {"FK_CATEGORIA", inteiroOuNulo(e.FK_CATEGORIA)},
            {"FK_FUNCIONARIO", inteiroOuNulo(e.FK_FUNCIONARIO)},
            {"FK_PEDIDO", inteiroOuNulo(e.FK_PEDIDO)},
            {"FK_NOTA_FISCAL", inteiroOuNulo(e.FK_NOTA_FISCAL)},
            {"FK_CONTA", inteiroOuNulo(e.FK_CONTA)},
            {"OS_NRO", e.OS_NRO},
            {"TIPO_OS", e.TIPO_OS},
            {"LABELCOLOR", e.LABELCOLOR},
            {"USUARIO_LATITUDE", e.Latitude},
            {"USUARIO_LONGITUDE", e.Longitude},
        };
        for (const auto &[nome, v] : valores)
            q.ParamByName(QLatin1String(nome)).setValue(v);
        q.ExecSQL();
        return e.ID;
    });
}

void TAgendaRegras::Excluir(int pID)
{
    naConexao([&](TAbsQuery &q, TAbsTransaction &) {
        q.SQL().setText(QStringLiteral("DELETE FROM AGENDA WHERE ID = :ID"));
        q.ParamByName(QStringLiteral("ID")).setValue(QVariant(pID));
        q.ExecSQL();
        return 0;
    });
}

QString TAgendaRegras::PaginaMapa(const TAgendaEvento &pEvento, const QString &pPasta)
{
    QString host = QStringLiteral("www.google.com");
    if (QFile::exists(nx::Paths::InstallSettingsFile()))
        if (const QString h = nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8)
                                  .ReadString(QStringLiteral("LINKS"), QStringLiteral("MAPAS"))
                                  .trimmed();
            !h.isEmpty())
            host = h;
    const QString posicao = pEvento.Latitude.toString() + QLatin1Char(',') + pEvento.Longitude.toString();
    const QString origem = QStringLiteral("https://%1/maps?q=%2&hl=es;z=14&amp;output=embed")
                               .arg(host, QString::fromLatin1(QUrl::toPercentEncoding(posicao, ",.-")));
    const QStringList linhas{
        QStringLiteral("<html>"),
        QStringLiteral("<body>"),
        QStringLiteral("<iframe width=\"540\" height=\"270\" frameborder=\"0\" style=\"border:0; width:100%;\" "
                       "allowfullscreen src=\"%1\"></iframe>")
            .arg(origem),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    if (!QDir().mkpath(pPasta))
        throw nx::Exception(QStringLiteral("Não foi possível criar a pasta %1.").arg(pPasta));
    const QString arquivo = QDir(pPasta).filePath(QStringLiteral("mapa.html"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw nx::Exception(QStringLiteral("Não foi possível gravar %1.").arg(arquivo));
    f.write(linhas.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    return arquivo;
}
