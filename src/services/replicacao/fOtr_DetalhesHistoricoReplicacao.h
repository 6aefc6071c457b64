#pragma once
// "Detalhes do Histórico da Replicação": the details of one protocol of a
// client installation's replication history. The first of the four record
// kinds that carries the protocol (replication operation, update request,
// backup schedule, replication log) decides which fields are shown and the
// dialog's height.

#include "ui/dialogs/ModalEscurecer.h"

#include <QMap>
#include <QVariantMap>

class QLabel;
class QPlainTextEdit;

enum TDetalheReplicacaoTipo : int {
    TDetRep_Operacao = 0,
    TDetRep_Atualizacao = 1,
    TDetRep_Backup = 2,
    TDetRep_Log = 3,
    TDetRep_Nenhum = 4,
};

// The record of a protocol and what the dialog shows of it.
struct TDetalheReplicacao {
    TDetalheReplicacaoTipo Tipo = TDetRep_Nenhum;
    QVariantMap Registro;
    int Altura = 261;
    // Caption -> text, in the order shown.
    QList<QPair<QString, QString>> Campos;
    QString Log;
    bool ComCaminhos = false;

    // Reads the four kinds in order on the default connection.
    static TDetalheReplicacao Carregar(const QString &pProtocolo);
    // The layout of a record of a kind (Registro filled).
    void Montar();
};

class TfOtr_DetalhesHistoricoReplicacao : public TModalEscurecer {
    Q_OBJECT
public:
    TfOtr_DetalhesHistoricoReplicacao(QWidget *aOwner, const QString &pProtocolo);

    TDetalheReplicacao Detalhe;
    QPlainTextEdit *Mm_Log = nullptr;
    QMap<QString, QLabel *> Valores;
};
