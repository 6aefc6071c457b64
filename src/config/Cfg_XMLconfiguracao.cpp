#include "config/Cfg_XMLconfiguracao.h"

#include "platform/rtl/ConvertError.h"

#include <QLocale>

namespace {
const QLatin1String Virtual("FVIRTUAL");
}

TCfg_XMLconfiguracao::TCfg_XMLconfiguracao(QObject *AOwner, ICfgDataSetXML *pDtSet) : QObject(AOwner), FDtSet(pDtSet) {}

QStringList TCfg_XMLconfiguracao::CamposVirtuais() const
{
    QStringList campos;
    for (const QString &campo : FDtSet->FieldNames())
        if (campo.contains(Virtual))
            campos << campo;
    return campos;
}

QString TCfg_XMLconfiguracao::TextoReal(double pValor)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(pValor, 'f', QLocale::FloatingPointShortest);
}

double TCfg_XMLconfiguracao::LerReal(const QString &pTexto)
{
    QString texto = pTexto.trimmed();
    texto.remove(QLatin1Char('.'));
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    if (!ok)
        throw nx::rtl::EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(pTexto));
    return valor;
}

void TCfg_XMLconfiguracao::NewXML()
{
    FXMLDocument = QDomDocument();
    FXMLDocument.appendChild(
        FXMLDocument.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    FMainNode = FXMLDocument.createElement(FBlobFieldName);
    FXMLDocument.appendChild(FMainNode);
    for (const QString &campo : CamposVirtuais())
        FMainNode.appendChild(FXMLDocument.createElement(campo));
}

QDomElement TCfg_XMLconfiguracao::Elemento(const QString &pNome)
{
    QDomElement elemento = FMainNode.firstChildElement(pNome);
    if (elemento.isNull())
        elemento = FMainNode.appendChild(FXMLDocument.createElement(pNome)).toElement();
    return elemento;
}

void TCfg_XMLconfiguracao::LoadXML()
{
    if (FDtSet->IsNull(FBlobFieldName)) {
        NewXML();
        return;
    }
    QDomDocument documento;
    QString erro;
    int linha = 0;
    int coluna = 0;
    if (!documento.setContent(FDtSet->Blob(FBlobFieldName), &erro, &linha, &coluna))
        throw nx::Exception(QStringLiteral("%1 (linha %2, coluna %3)").arg(erro).arg(linha).arg(coluna));
    FXMLDocument = documento;
    FMainNode = FXMLDocument.documentElement();
    for (const QString &campo : CamposVirtuais()) {
        const QDomElement elemento = FMainNode.firstChildElement(campo);
        if (elemento.isNull()) {
            FMainNode.appendChild(FXMLDocument.createElement(campo));
            continue;
        }
        const QString texto = elemento.text();
        if (FDtSet->IsFloatField(campo))
            FDtSet->SetValue(campo, texto.isEmpty() ? QVariant() : QVariant(LerReal(texto)));
        else
            FDtSet->SetValue(campo, texto);
    }
}

void TCfg_XMLconfiguracao::SaveXML()
{
    if (FMainNode.isNull())
        LoadXML();
    for (const QString &campo : CamposVirtuais()) {
        QDomElement elemento = Elemento(campo);
        while (elemento.hasChildNodes())
            elemento.removeChild(elemento.firstChild());
        QString texto;
        if (!FDtSet->IsNull(campo))
            texto = FDtSet->IsFloatField(campo) ? TextoReal(FDtSet->Value(campo).toDouble())
                                                 : FDtSet->Value(campo).toString();
        elemento.appendChild(FXMLDocument.createTextNode(texto));
    }
    FDtSet->SetBlob(FBlobFieldName, FXMLDocument.toByteArray(2));
}
