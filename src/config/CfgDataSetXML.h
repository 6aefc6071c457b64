#pragma once
// The XML configuration object over a dataset of the platform layer: the
// fields of the dataset's active row (the edit buffer while editing).

#include "config/Cfg_XMLconfiguracao.h"

namespace nx::db {
class DataSet;
}

class TCfgDataSetXML : public ICfgDataSetXML {
public:
    // pDataSet is not owned.
    explicit TCfgDataSetXML(nx::db::DataSet &pDataSet) : FDataSet(pDataSet) {}

    QStringList FieldNames() const override;
    // Float and money fields.
    bool IsFloatField(const QString &pField) const override;
    QVariant Value(const QString &pField) const override;
    // A text is converted as the field converts typed text; an empty text or
    // a null value clears the field.
    void SetValue(const QString &pField, const QVariant &pValue) override;
    bool IsNull(const QString &pField) const override;
    QByteArray Blob(const QString &pField) const override;
    void SetBlob(const QString &pField, const QByteArray &pBytes) override;

private:
    nx::db::DataSet &FDataSet;
};
