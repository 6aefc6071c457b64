#pragma once
// Time-clock (punch) record helpers of the general helper class: time
// zones as whole hours, the hash code of a punch record, the CRC-16 of a
// record line and the punch file for upload. TPF_Geral exposes them by
// deriving from this class.

#include <QDateTime>
#include <QJsonArray>
#include <QString>
#include <QVariant>

// Stored as ordinals: the order is part of the data format.
enum TFusoHorarioPonto {
    TFsHrPt_Automatico = 0,
    TFsHrPt_FernandoNoronha = 1,
    TFsHrPt_Brasilia = 2,
    TFsHrPt_Amazonas = 3,
    TFsHrPt_Acre = 4,
};
enum THorarioVeraoPonto { THrVerao_Nao = 0, THrVerao_Sim = 1 };

class TPF_GeralPonto {
public:
    TPF_GeralPonto() = delete;

    static int GetFusoHorarioPC();
    // The offset of the zone pMomento carries, at that moment.
    static int GetFusoHorarioPC(const QDateTime &pMomento);
    static int GetFusoHorarioRegistro(TFusoHorarioPonto pFusoHorarioPonto, THorarioVeraoPonto pHorarioVerao);
    static QDateTime GetDataHoraConvertida(const QDateTime &pDataHora, int pFusoOrigem, int pFusoDestino);
    static QString GetFusoHorarioAtualFormatado();
    static QString GetFusoHorarioFormatado(const QDateTime &pMomento);
    static QString GetFusoHorarioDBFormatado(int pFusoHorarioDB);
    static QString GetCodigoHash(const QString &pNSR, const QVariant &pCPFFunc, const QString &pDataMarcacao,
                                 const QString &pHoraMarcacao, int pFusoMarcacao, const QString &pDataRegisto,
                                 const QString &pHoraRegistro, int pFusoRegistro, const QString &pIdentColetor);
    // CRC-16/KERMIT as four upper-case hex digits.
    static QString GetCRC16Registro(const QString &pRegistro);
    static QString GetArquivoBatida(const QJsonArray &pJsonArray);
};
