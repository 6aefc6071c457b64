#include "lookup/registry/Cad_FreteEtiqueta.h"

#include "common/Exceptions.h"
#include "platform/db/Field.h"
#include "util/PF_Imagem.h"
#include "util/PF_Sistema.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>

void TCad_FreteEtiqueta::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Def().TableName = QStringLiteral("FRETE_ETIQUETA");
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().Generator = QStringLiteral("GEN_FRETE_ETIQUETA");
    Def().GeneratorField = QStringLiteral("ID");
    Def().SQL_Select = QStringLiteral("select * from FRETE_ETIQUETA\rwhere ID = :ID");
}

void TCad_FreteEtiqueta::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    d->BeforePost = [this, anterior = d->BeforePost](nx::db::DataSet *pDataSet) {
        if (anterior)
            anterior(pDataSet);
        if (DtSet()->Status() == DtSetSt_Browsing && DtSet()->RegStatus() != RegSt_Deleting
            && Campo(QStringLiteral("ETIQUETA"))->AsString().trimmed().isEmpty())
            throw TExceptionValidacao(QStringLiteral("Informe o número da etiqueta!"));
    };
    // The status is set by value only: it shows no text and takes none.
    nx::db::Field *status = Campo(QStringLiteral("STATUS"));
    status->OnGetText = [](nx::db::Field *, QString &pTexto, bool) { pTexto.clear(); };
    status->OnSetText = [](nx::db::Field *, const QString &) {};
}

QString TCad_FreteEtiqueta::ArquivoTemporario(int pAleatorio, const QVariant &pID)
{
    return QDir(TPF_Sistema::GetTempDir())
        .filePath(QStringLiteral("ETQ_FRETE_") + QString::number(pAleatorio) + pID.toString() + QStringLiteral(".JPEG"));
}

void TCad_FreteEtiqueta::CarregaImagem(const QImage &pImg)
{
    const QString arquivo =
        ArquivoTemporario(int(QRandomGenerator::global()->bounded(1000)), Campo(QStringLiteral("ID"))->AsVariant());
    if (!pImg.save(arquivo, "JPEG", 100))
        throw TExceptionErroInterno(QStringLiteral("Não foi possível gravar a imagem da etiqueta em ") + arquivo);
    TPF_Imagem::ImageSaveToDB(arquivo, Campo(QStringLiteral("IMG_IMPRESSAO")));
    // The picture is in the row now; the file is of no further use.
    QFile::remove(arquivo);
}
