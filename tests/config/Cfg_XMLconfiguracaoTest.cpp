// Settings stored as an XML document in a blob column.

#include "config/Cfg_XMLconfiguracao.h"
#include "platform/rtl/ConvertError.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

// A one-row dataset: fields in order, FVIRTUAL_TAXA a float field.
class DataSetFake : public ICfgDataSetXML {
public:
    QStringList FieldNames() const override { return Campos; }
    bool IsFloatField(const QString &f) const override { return f == QLatin1String("FVIRTUAL_TAXA"); }
    QVariant Value(const QString &f) const override { return Valores.value(f); }
    void SetValue(const QString &f, const QVariant &v) override { Valores[f] = v; }
    bool IsNull(const QString &f) const override { return !Valores.contains(f) || Valores.value(f).isNull(); }
    QByteArray Blob(const QString &f) const override { return Valores.value(f).toByteArray(); }
    void SetBlob(const QString &f, const QByteArray &b) override { Valores[f] = b; }

    QStringList Campos{QStringLiteral("ID"), QStringLiteral("FVIRTUAL_ACEITE"), QStringLiteral("CONFIG"),
                       QStringLiteral("FVIRTUAL_TAXA")};
    QMap<QString, QVariant> Valores;
};

class Cfg_XMLconfiguracaoTest : public ::testing::Test {
protected:
    Cfg_XMLconfiguracaoTest() { xml.setBlobFieldName(QStringLiteral("CONFIG")); }
    DataSetFake ds;
    TCfg_XMLconfiguracao xml{nullptr, &ds};
};

TEST_F(Cfg_XMLconfiguracaoTest, FloatsKeepTheirPrecisionThroughTheDocument)
{
    const double valores[] = {1234.5, 0.123456789, 1234567.891, -2.5, 0.0};
    for (double valor : valores) {
        ds.Valores.clear();
        xml.LoadXML(); // null blob: a new document
        ds.SetValue(QStringLiteral("FVIRTUAL_TAXA"), valor);
        xml.SaveXML();
        ds.SetValue(QStringLiteral("FVIRTUAL_TAXA"), 99.0);
        TCfg_XMLconfiguracao outro(nullptr, &ds);
        outro.setBlobFieldName(QStringLiteral("CONFIG"));
        outro.LoadXML();
        EXPECT_DOUBLE_EQ(ds.Value(QStringLiteral("FVIRTUAL_TAXA")).toDouble(), valor) << valor;
    }
    EXPECT_EQ(TCfg_XMLconfiguracao::TextoReal(1234.5), QStringLiteral("1.234,5"));
    EXPECT_EQ(TCfg_XMLconfiguracao::TextoReal(0.123456789), QStringLiteral("0,123456789"));
    // Documents written with the two-decimal mask read back.
    EXPECT_DOUBLE_EQ(TCfg_XMLconfiguracao::LerReal(QStringLiteral("1.234,50")), 1234.5);
    EXPECT_THROW(TCfg_XMLconfiguracao::LerReal(QStringLiteral("abc")), nx::rtl::EConvertError);
}

TEST_F(Cfg_XMLconfiguracaoTest, NewDocumentsOlderDocumentsAndForeignFields)
{
    ds.SetValue(QStringLiteral("FVIRTUAL_ACEITE"), QStringLiteral("N"));
    xml.LoadXML();
    EXPECT_EQ(ds.Value(QStringLiteral("FVIRTUAL_ACEITE")).toString(), QStringLiteral("N")); // unchanged
    const QDomElement raiz = xml.Documento().documentElement();
    EXPECT_EQ(raiz.tagName(), QStringLiteral("CONFIG"));
    EXPECT_FALSE(raiz.firstChildElement(QStringLiteral("FVIRTUAL_ACEITE")).isNull());
    EXPECT_TRUE(raiz.firstChildElement(QStringLiteral("ID")).isNull());

    // A document written before FVIRTUAL_TAXA existed.
    ds.Valores.clear();
    ds.SetValue(QStringLiteral("FVIRTUAL_TAXA"), 7.25);
    ds.SetBlob(QStringLiteral("CONFIG"), "<CONFIG><FVIRTUAL_ACEITE>S</FVIRTUAL_ACEITE></CONFIG>");
    TCfg_XMLconfiguracao antigo(nullptr, &ds);
    antigo.setBlobFieldName(QStringLiteral("CONFIG"));
    antigo.LoadXML();
    EXPECT_EQ(ds.Value(QStringLiteral("FVIRTUAL_ACEITE")).toString(), QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(ds.Value(QStringLiteral("FVIRTUAL_TAXA")).toDouble(), 7.25);
    ds.SetValue(QStringLiteral("ID"), 5);
    antigo.SaveXML();
    const QString texto = QString::fromUtf8(ds.Blob(QStringLiteral("CONFIG")));
    EXPECT_TRUE(texto.contains(QStringLiteral("<FVIRTUAL_TAXA>7,25</FVIRTUAL_TAXA>"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("<ID>")));

    ds.SetBlob(QStringLiteral("CONFIG"), "<CONFIG><nao fechado>");
    TCfg_XMLconfiguracao quebrado(nullptr, &ds);
    quebrado.setBlobFieldName(QStringLiteral("CONFIG"));
    EXPECT_THROW(quebrado.LoadXML(), nx::Exception);
}

} // namespace
