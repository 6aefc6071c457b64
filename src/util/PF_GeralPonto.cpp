#include "util/PF_GeralPonto.h"

#include "util/EFOpenError.h"
#include "util/PF_Criptografia.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QUuid>

namespace {

// Windows keeps the zone as a bias: minutes to add to local time to get UTC.
int biasMinutos(const QDateTime &momento) { return -momento.offsetFromUtc() / 60; }

} // namespace

int TPF_GeralPonto::GetFusoHorarioPC()
{
    return GetFusoHorarioPC(QDateTime::currentDateTime());
}

int TPF_GeralPonto::GetFusoHorarioPC(const QDateTime &pMomento)
{
    return -biasMinutos(pMomento) / 60;
}

int TPF_GeralPonto::GetFusoHorarioRegistro(TFusoHorarioPonto pFusoHorarioPonto, THorarioVeraoPonto pHorarioVerao)
{
    switch (pFusoHorarioPonto) {
    case TFsHrPt_Automatico: return GetFusoHorarioPC();
    case TFsHrPt_FernandoNoronha: return -2;
    case TFsHrPt_Brasilia: return pHorarioVerao == THrVerao_Sim ? -2 : -3;
    case TFsHrPt_Amazonas: return -4;
    case TFsHrPt_Acre: return -5;
    }
    return GetFusoHorarioPC();
}

QDateTime TPF_GeralPonto::GetDataHoraConvertida(const QDateTime &pDataHora, int pFusoOrigem, int pFusoDestino)
{
    return pDataHora.addSecs(qint64(pFusoDestino - pFusoOrigem) * 3600);
}

QString TPF_GeralPonto::GetFusoHorarioAtualFormatado()
{
    return GetFusoHorarioFormatado(QDateTime::currentDateTime());
}

QString TPF_GeralPonto::GetFusoHorarioFormatado(const QDateTime &pMomento)
{
    const int bias = biasMinutos(pMomento);
    const int horas = bias / 60;
    return QStringLiteral("%1%2%3")
        .arg(horas >= 1 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(std::abs(horas), 2, 10, QLatin1Char('0'))
        .arg(std::abs(bias % 60), 2, 10, QLatin1Char('0'));
}

QString TPF_GeralPonto::GetFusoHorarioDBFormatado(int pFusoHorarioDB)
{
    return QString(pFusoHorarioDB < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        + QStringLiteral("%1").arg(std::abs(pFusoHorarioDB), 2, 10, QLatin1Char('0')) + QStringLiteral("00");
}

QString TPF_GeralPonto::GetCodigoHash(const QString &pNSR, const QVariant &pCPFFunc, const QString &pDataMarcacao,
                                      const QString &pHoraMarcacao, int pFusoMarcacao, const QString &pDataRegisto,
                                      const QString &pHoraRegistro, int pFusoRegistro, const QString &pIdentColetor)
{
    const QString cpf = pCPFFunc.isNull() || !pCPFFunc.isValid() ? QString() : pCPFFunc.toString();
    const QString texto = pNSR + cpf + pDataMarcacao + pHoraMarcacao + QString::number(pFusoMarcacao) + pDataRegisto
        + pHoraRegistro + QString::number(pFusoRegistro) + pIdentColetor;
    return TPF_Criptografia::Sha256Hex(texto.toUtf8());
}

QString TPF_GeralPonto::GetCRC16Registro(const QString &pRegistro)
{
    quint16 crc = 0;
    for (char byte : TPF_Criptografia::ParaAnsi(pRegistro)) {
        crc ^= quint8(byte);
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0x8408) : quint16(crc >> 1);
    }
    return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();
}

QString TPF_GeralPonto::GetArquivoBatida(const QJsonArray &pJsonArray)
{
    const QString nome = QDir(QDir::tempPath()).filePath(
        QStringLiteral("batidas_") + QUuid::createUuid().toString(QUuid::WithBraces).toUpper() + QStringLiteral(".repn"));
    const QByteArray json = QJsonDocument(pJsonArray).toJson(QJsonDocument::Compact);
    const QByteArray conteudo = TPF_Criptografia::ParaAnsi(QString::fromUtf8(json)).toBase64();
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.flush())
        throw EFOpenError(QStringLiteral("Não foi possível gravar o arquivo \"%1\". %2").arg(nome, arquivo.errorString()));
    return nome;
}
