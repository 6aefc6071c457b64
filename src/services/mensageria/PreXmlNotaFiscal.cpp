#include "services/mensageria/PreXmlNotaFiscal.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/BaseDadosPadrao.h"
#include "services/mail/forms/fOtr_EMailSend.h"
#include "services/mensageria/NotaFiscalEnvio.h"
#include "services/mensageria/fOtr_NotaFiscalPathEmail.h"
#include "ui/dialogs/PF_GeralEntrada.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Pre-XML of any kind of stored XML.
constexpr int kXmlQualquer = 255;

} // namespace

QString TPreXmlNotaFiscal::Gravar(const QString &pArquivo, const QString &pPasta)
{
    const QString destino = QDir(QDir::fromNativeSeparators(pPasta)).filePath(QFileInfo(pArquivo).fileName());
    if (QFileInfo(destino).absoluteFilePath() == QFileInfo(pArquivo).absoluteFilePath())
        return destino;
    QFile::remove(destino);
    if (!QFile::copy(pArquivo, destino))
        throw TExceptionValidacao(QStringLiteral("Não foi possível salvar o xml em: ") + pPasta);
    return destino;
}

bool TPreXmlNotaFiscal::Gerar(int pNotaID)
{
    const QVariant email = TBaseDadosPadrao::BD()->GetLookup(
        pNotaID, QStringLiteral("NF.ID"), QStringLiteral("NOTA_FISCAL NF left join CADASTRO C on (C.ID = NF.FK_CADASTRO)"),
        QStringLiteral("coalesce(C.E_MAIL, '')"), {}, nullptr, false);
    if (!email.isValid() || email.isNull())
        throw TExceptionValidacao(QStringLiteral("Nota fiscal não encontrada!"));
    QString pasta;
    QString endereco = email.toString().trimmed();
    if (!EmailUtilizavel(endereco))
        endereco.clear();
    if (!TfOtr_NotaFiscalPathEmail::GetDiretorioEmail(pasta, endereco))
        return false;
    const auto &xml = TDocumentoFiscalArquivos::Instancia().XML;
    if (!xml)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Arquivo do documento fiscal não disponível: XML"));
    const QString arquivo = Gravar(xml(pNotaID, kXmlQualquer), pasta);
    if (!endereco.trimmed().isEmpty())
        TOtr_EMailSendClass::SendEmail(arquivo, endereco.trimmed());
    return true;
}

void TPreXmlNotaFiscal::GerarPerguntando()
{
    QString numero;
    if (TPF_GeralEntrada::InputQueryStayOnTop(QStringLiteral("Pré-XML"), QStringLiteral("Código da nota fiscal:"), numero,
                                              false, true, QStringLiteral("OK"), QString(), 9)
        && numero.toInt() > 0)
        Gerar(numero.toInt());
}
