#include "config/CfgDataSetXML.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

QStringList TCfgDataSetXML::FieldNames() const { return FDataSet.FieldNames(); }

bool TCfgDataSetXML::IsFloatField(const QString &pField) const
{
    switch (FDataSet.FieldByName(pField)->DataType()) {
    case nx::db::ftFloat:
    case nx::db::ftCurrency:
    case nx::db::ftBCD:
        return true;
    default:
        return false;
    }
}

QVariant TCfgDataSetXML::Value(const QString &pField) const { return FDataSet.FieldByName(pField)->AsVariant(); }

void TCfgDataSetXML::SetValue(const QString &pField, const QVariant &pValue)
{
    nx::db::Field *campo = FDataSet.FieldByName(pField);
    if (pValue.isNull() || (pValue.typeId() == QMetaType::QString && pValue.toString().isEmpty()))
        campo->Clear();
    else if (pValue.typeId() != QMetaType::QString)
        campo->setAsVariant(pValue);
    else if (campo->DataType() == nx::db::ftString || campo->DataType() == nx::db::ftMemo)
        campo->setAsString(pValue.toString()); // a text too long stays a database error
    else {
        try {
            campo->setAsString(pValue.toString());
        } catch (const nx::db::EDatabaseError &e) {
            throw nx::rtl::EConvertError(e.message());
        }
    }
}

bool TCfgDataSetXML::IsNull(const QString &pField) const { return FDataSet.FieldByName(pField)->IsNull(); }

QByteArray TCfgDataSetXML::Blob(const QString &pField) const { return FDataSet.FieldByName(pField)->AsBytes(); }

void TCfgDataSetXML::SetBlob(const QString &pField, const QByteArray &pBytes)
{
    FDataSet.FieldByName(pField)->setAsBytes(pBytes);
}
