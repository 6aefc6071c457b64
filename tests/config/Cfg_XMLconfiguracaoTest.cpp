// Settings stored as an XML document in a blob column.

#include "config/CfgDataSetXML.h"
#include "config/Cfg_XMLconfiguracao.h"
#include "platform/db/DataSet.h"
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

namespace {

TEST(CfgDataSetXML, SettingsRoundTripThroughAPlatformDataset)
{
    using namespace nx::db;
    DataSet ds;
    ds.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("CONFIG"), ftBlob);
    ds.FieldDefs().Add(QStringLiteral("FVIRTUAL_TAXA"), ftFloat);
    ds.FieldDefs().Add(QStringLiteral("FVIRTUAL_VALOR"), ftCurrency);
    ds.FieldDefs().Add(QStringLiteral("FVIRTUAL_DIAS"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("FVIRTUAL_ACEITE"), ftString, 1);
    ds.CreateDataSet();
    TCfgDataSetXML adaptador(ds);
    EXPECT_TRUE(adaptador.IsFloatField(QStringLiteral("FVIRTUAL_TAXA")));
    EXPECT_TRUE(adaptador.IsFloatField(QStringLiteral("FVIRTUAL_VALOR")));
    EXPECT_FALSE(adaptador.IsFloatField(QStringLiteral("FVIRTUAL_DIAS")));

    TCfg_XMLconfiguracao xml(nullptr, &adaptador);
    xml.setBlobFieldName(QStringLiteral("CONFIG"));
    ds.Append();
    xml.LoadXML();
    ds.FieldByName(QStringLiteral("FVIRTUAL_TAXA"))->setAsFloat(0.123456789);
    ds.FieldByName(QStringLiteral("FVIRTUAL_VALOR"))->setAsFloat(1234.5);
    ds.FieldByName(QStringLiteral("FVIRTUAL_DIAS"))->setAsInteger(30);
    ds.FieldByName(QStringLiteral("FVIRTUAL_ACEITE"))->setAsString(QStringLiteral("S"));
    xml.SaveXML();
    ds.Post();

    // Another object reads the posted blob back into cleared fields.
    ds.Edit();
    for (const char *c : {"FVIRTUAL_TAXA", "FVIRTUAL_VALOR", "FVIRTUAL_DIAS", "FVIRTUAL_ACEITE"})
        ds.FieldByName(QString::fromLatin1(c))->Clear();
    TCfg_XMLconfiguracao outro(nullptr, &adaptador);
    outro.setBlobFieldName(QStringLiteral("CONFIG"));
    outro.LoadXML();
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("FVIRTUAL_TAXA"))->AsFloat(), 0.123456789);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("FVIRTUAL_VALOR"))->AsString(), QStringLiteral("1234,5"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("FVIRTUAL_DIAS"))->AsInteger(), 30);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("FVIRTUAL_ACEITE"))->AsString(), QStringLiteral("S"));

    // A text that is no number for a number field is a conversion error;
    // an empty element clears the field.
    ds.FieldByName(QStringLiteral("CONFIG"))
        ->setAsBytes("<CONFIG><FVIRTUAL_DIAS>trinta</FVIRTUAL_DIAS><FVIRTUAL_ACEITE/></CONFIG>");
    EXPECT_THROW(outro.LoadXML(), nx::rtl::EConvertError);
    ds.FieldByName(QStringLiteral("CONFIG"))->setAsBytes("<CONFIG><FVIRTUAL_ACEITE/></CONFIG>");
    outro.LoadXML();
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("FVIRTUAL_ACEITE"))->IsNull());
}

} // namespace
