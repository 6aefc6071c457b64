#include "services/replicacao/fOtr_DetalhesHistoricoReplicacao.h"

#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "platform/widgets/Control.h"
#include "ui/PF_Interface.h"

#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

namespace {

// The four sources, in the order that decides the layout.
const char *const kSQL[] = {
    "SELECT R.*, CAST(R.FK_EMPRESA AS VARCHAR(12)) || ' - ' || COALESCE(E.RAZAO_SOCIAL, '') AS LKP_EMPRESA, "
    "CAST(R.FK_SERVIDOR AS VARCHAR(12)) AS LKP_SERVIDOR, U.NOME AS LKP_USUARIO FROM REPLICACAO_OPERACAO R "
    "LEFT JOIN CADASTRO E ON (E.ID = R.FK_EMPRESA) LEFT JOIN SYS_USUARIO U ON (U.ID = R.FK_USUARIO) "
    "WHERE R.PROTOCOLO = :PROTOCOLO",
    "SELECT A.*, CAST(A.FK_REPLICADOR_CENTRAL AS VARCHAR(12)) AS LKP_IP, CAST(A.FK_GRUPO AS VARCHAR(12)) AS LKP_GRUPO, "
    "U.NOME AS LKP_USUARIO FROM CADASTRO_ATUALIZACAO A LEFT JOIN SYS_USUARIO U ON (U.ID = A.FK_USUARIO) "
    "WHERE A.PROTOCOLO = :PROTOCOLO",
    "SELECT B.*, B.JUSTIFICATIVA AS MOTIVO, CAST(B.FK_EMPRESA AS VARCHAR(12)) || ' - ' || COALESCE(E.RAZAO_SOCIAL, '') "
    "AS LKP_EMPRESA, U.NOME AS LKP_USUARIO FROM AGENDA_BACKUP B LEFT JOIN CADASTRO E ON (E.ID = B.FK_EMPRESA) "
    "LEFT JOIN SYS_USUARIO U ON (U.ID = B.FK_USUARIO) WHERE B.PROTOCOLO = :PROTOCOLO",
    "SELECT L.*, CAST(L.FK_EMPRESA AS VARCHAR(12)) || ' - ' || COALESCE(E.RAZAO_SOCIAL, '') AS LKP_EMPRESA "
    "FROM CADASTRO_REPLICACAO_LOG L LEFT JOIN CADASTRO E ON (E.ID = L.FK_EMPRESA) WHERE L.PROTOCOLO = :PROTOCOLO",
};

struct TCampoLayout {
    const char *Caption;
    const char *Coluna;
};

const TCampoLayout kOperacao[] = {
    {"Protocolo", "PROTOCOLO"}, {"Token", "TOKEN"}, {"Código", "ID"}, {"Servidor", "LKP_SERVIDOR"},
    {"Código Replicador Central", "FK_REPLICADOR_CENTRAL"}, {"Empresa", "LKP_EMPRESA"}, {"Usuário", "LKP_USUARIO"},
    {"Status", "STATUS"}, {"Data de Solicitação", "DATA_HORA_SOLICITACAO"}, {"Data de Início", "DATA_HORA_INICIO"},
    {"Data de Finalização", "DATA_HORA_FIM"}, {"Versão Firebird", "FIREBIRD"}, {"Link", "LINK"},
    {"Implantado", "IMPLANTADO"}, {"Data de Implantação", "DATA_HORA_IMPLANTADO"},
    {"Nome Servidor Implantado", "IMPLANTADO_SERVIDOR_NOME"},
};
const TCampoLayout kAtualizacao[] = {
    {"Protocolo", "PROTOCOLO"}, {"Código", "ID"}, {"Servidor", "LKP_IP"}, {"Grupo Empresa", "LKP_GRUPO"},
    {"Usuário", "LKP_USUARIO"}, {"Status", "STATUS"}, {"Data de Solicitação", "DATA_HORA_SOLICITACAO"},
    {"Data de Início", "DATA_HORA_INICIO"}, {"Data de Finalização", "DATA_HORA_FIM"},
    {"Tipo de Solicitação", "TIPO_SOLICITACAO"},
};
const TCampoLayout kBackup[] = {
    {"Protocolo", "PROTOCOLO"}, {"Código", "ID"}, {"Código Replicador Central", "FK_REPLICADOR_CENTRAL"},
    {"Empresa", "LKP_EMPRESA"}, {"Usuário", "LKP_USUARIO"}, {"Status", "STATUS"},
    {"Data de Solicitação", "DATA_HORA_SOLICITACAO"}, {"Data de Previsão", "DATA_HORA_PREVISAO"},
    {"Data de Execução", "DATA_HORA_EXECUCAO"}, {"Senha", "SENHA"}, {"Link", "LINK"}, {"Justificativa", "MOTIVO"},
};
const TCampoLayout kLog[] = {
    {"Protocolo", "PROTOCOLO"}, {"Código", "ID"}, {"Empresa", "LKP_EMPRESA"}, {"Tipo", "TIPO"},
    {"Status", "STATUS"}, {"Data", "DATA_HORA"}, {"Motivo", "MOTIVO"},
};

QString texto(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    return v.toString();
}

QString mascarado(const QString &s)
{
    return QString(s.size(), QLatin1Char('*'));
}

} // namespace

TDetalheReplicacao TDetalheReplicacao::Carregar(const QString &pProtocolo)
{
    TDetalheReplicacao d;
    auto tr = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
    TAbsTransactionGuard nivel(*tr);
    for (int tipo = 0; tipo < 4 && d.Tipo == TDetRep_Nenhum; ++tipo) {
        auto q = tr->GetNewAbsQuery();
        q->SQL().setText(QLatin1String(kSQL[tipo]));
        q->ParamByName(QStringLiteral("PROTOCOLO")).setValue(QVariant(pProtocolo));
        q->Open();
        if (!q->Eof()) {
            d.Tipo = TDetalheReplicacaoTipo(tipo);
            for (const QString &c : q->FieldNames())
                d.Registro.insert(c, q->FieldByName(c).IsNull() ? QVariant() : q->FieldByName(c).AsVariant());
        }
        q->Close();
    }
    nivel.Commit();
    if (d.Tipo == TDetRep_Nenhum)
        d.Tipo = TDetRep_Log; // nothing found: the log layout, empty
    d.Montar();
    return d;
}

void TDetalheReplicacao::Montar()
{
    std::span<const TCampoLayout> campos;
    switch (Tipo) {
    case TDetRep_Operacao:
        campos = kOperacao;
        Altura = 728;
        Log = Registro.value(QStringLiteral("LOG_OPERACAO")).toString();
        break;
    case TDetRep_Atualizacao:
        campos = kAtualizacao;
        Altura = 600;
        Log = Registro.value(QStringLiteral("LOG_ATUALIZACAO")).toString();
        break;
    case TDetRep_Backup:
        campos = kBackup;
        Altura = 430;
        break;
    default:
        campos = kLog;
        Altura = 261;
        break;
    }
    Campos.clear();
    for (const TCampoLayout &c : campos) {
        QString v = texto(Registro.value(QLatin1String(c.Coluna)));
        // The token and the backup password are never shown in clear.
        if (QLatin1String(c.Coluna) == QLatin1String("TOKEN") || QLatin1String(c.Coluna) == QLatin1String("SENHA"))
            v = mascarado(v);
        Campos.append({QString::fromUtf8(c.Caption), v});
    }
    ComCaminhos = false;
    if (Tipo == TDetRep_Log) {
        const QString infos = Registro.value(QStringLiteral("INFOS")).toString();
        if (!infos.trimmed().isEmpty()) {
            ComCaminhos = true;
            Altura = 360;
            QString alias, quarentena, original;
            try {
                const auto j = nlohmann::json::parse(infos.toStdString());
                const auto membro = [&j](const char *n) {
                    return j.is_object() && j.contains(n) && j[n].is_string() ? QString::fromStdString(j[n].get<std::string>())
                                                                              : QString();
                };
                alias = membro("ALIAS");
                quarentena = membro("QUARENTENA_PATH");
                original = membro("ORIGINAL_PATH");
            } catch (const std::exception &) {
                // A damaged INFOS leaves the three lines empty.
            }
            Campos.append({QStringLiteral("Alias"), alias});
            Campos.append({QStringLiteral("Local Quarentena"), quarentena});
            Campos.append({QStringLiteral("Local Original"), original});
        }
    }
}

TfOtr_DetalhesHistoricoReplicacao::TfOtr_DetalhesHistoricoReplicacao(QWidget *aOwner, const QString &pProtocolo)
    : TModalEscurecer(aOwner), Detalhe(TDetalheReplicacao::Carregar(pProtocolo))
{
    setObjectName(QStringLiteral("fOtr_DetalhesHistoricoReplicacao"));
    setWindowTitle(QStringLiteral("Detalhes do Histórico da Replicação [ESQ] para sair"));
    auto *v = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    for (const auto &[caption, valor] : Detalhe.Campos) {
        auto *l = new QLabel(valor, this);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        f->addRow(caption, l);
        Valores.insert(caption, l);
    }
    v->addLayout(f);
    Mm_Log = new QPlainTextEdit(this);
    Mm_Log->setObjectName(QStringLiteral("Mm_Log"));
    Mm_Log->setReadOnly(true);
    const int corFoco = CoresSistemaAtual.Tipo == TSysTheme_Dashboard2 ? CoresSistemaAtual.CorFocoEdit : 12639424;
    Mm_Log->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: %1; }")
                              .arg(nx::widgets::toQColor(corFoco).name()));
    const bool comLog = Detalhe.Tipo == TDetRep_Operacao || Detalhe.Tipo == TDetRep_Atualizacao;
    Mm_Log->setVisible(comLog);
    if (comLog) {
        v->addWidget(new QLabel(QStringLiteral("Log"), this));
        Mm_Log->setPlainText(Detalhe.Log);
        Mm_Log->moveCursor(QTextCursor::End);
    }
    v->addWidget(Mm_Log, 1);
    resize(620, Detalhe.Altura);
}
