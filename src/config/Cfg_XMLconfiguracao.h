#pragma once
// Settings kept as one small XML document in a blob column: the document's
// root element is named after the blob field and holds one element per
// dataset field whose name contains "FVIRTUAL", with the field's value as
// its text. LoadXML fills the fields from the blob, SaveXML writes them back.
//
// Floating-point values are written in the session's number format with
// every significant decimal (1.234,5678), so a rate keeps its precision;
// documents written with two decimals read back the same way.

#include <QDomDocument>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// What this class needs of the business object's dataset.
class ICfgDataSetXML {
public:
    virtual ~ICfgDataSetXML() = default;
    // Field definitions, in definition order.
    virtual QStringList FieldNames() const = 0;
    virtual bool IsFloatField(const QString &pField) const = 0;
    virtual QVariant Value(const QString &pField) const = 0;
    // Converts the value to the field's type; raises EConvertError when it
    // cannot.
    virtual void SetValue(const QString &pField, const QVariant &pValue) = 0;
    virtual bool IsNull(const QString &pField) const = 0;
    virtual QByteArray Blob(const QString &pField) const = 0;
    virtual void SetBlob(const QString &pField, const QByteArray &pBytes) = 0;
};

class TCfg_XMLconfiguracao : public QObject {
public:
    TCfg_XMLconfiguracao(QObject *AOwner, ICfgDataSetXML *pDtSet);

    QString BlobFieldName() const { return FBlobFieldName; }
    void setBlobFieldName(const QString &pNome) { FBlobFieldName = pNome; }

    // A null blob starts a new document; a blob that is not well-formed
    // raises nx::Exception with the parser's message.
    void LoadXML();
    void NewXML();
    // The caller puts the dataset in edit or insert state and posts after.
    void SaveXML();

    const QDomDocument &Documento() const { return FXMLDocument; }

    // The text a float setting is stored as, and its reading.
    static QString TextoReal(double pValor);
    static double LerReal(const QString &pTexto);

private:
    QStringList CamposVirtuais() const;
    QDomElement Elemento(const QString &pNome);

    ICfgDataSetXML *FDtSet;
    QString FBlobFieldName;
    QDomDocument FXMLDocument;
    QDomElement FMainNode;
};
