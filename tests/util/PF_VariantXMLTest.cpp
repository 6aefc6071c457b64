#include "util/PF_Variant.h"
#include "util/PF_XML.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QObject>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>

TEST(PF_Variant, EmptyOrNull)
{
    struct Case { const char *what; QVariant value; bool empty; };
    const Case cases[] = {
        {"unassigned", QVariant(), true},
        {"Null", QVariant(QMetaType::fromType<int>()), true},
        {"null pointer", QVariant::fromValue(nullptr), true},
        {"null object", QVariant::fromValue(static_cast<QObject *>(nullptr)), true},
        {"empty text", QVariant(QString()), true},
        {"empty bytes", QVariant(QByteArray("")), true},
        {"blank", QVariant(QStringLiteral(" ")), false},
        {"number", QVariant(5), false},
        {"zero", QVariant(0), false},
        {"false", QVariant(false), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TPF_Variant::IsEmptyOrNull(c.value), c.empty) << c.what;
        EXPECT_EQ(TPF_Variant::IsNotEmptyOrNotNull(c.value), !c.empty) << c.what;
    }
}

namespace {

// root -> a -> b(1); root -> b(2); the b below a comes first in document order.
const char kXml[] =
    "<root xmlns:ns1=\"urn:x\">"
    "<a><c/><b id=\"1\"/></a>"
    "<b id=\"2\"><d id=\"3\"/></b>"
    "<ns1:situacao><codigo>7</codigo></ns1:situacao>"
    "</root>";

struct XmlDocFree {
    void operator()(xmlDoc *d) const { xmlFreeDoc(d); }
};

} // namespace

TEST(PF_XML, RecuperaNodeSearchesDepthFirstOnQtDom)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QByteArray(kXml), true));
    const QDomNode root = doc.documentElement();

    EXPECT_EQ(TPF_XML::RecuperaNode(QStringLiteral("b"), root).toElement().attribute(QStringLiteral("id")),
              QStringLiteral("1"));
    EXPECT_EQ(TPF_XML::RecuperaNode(QStringLiteral("d"), root).toElement().attribute(QStringLiteral("id")),
              QStringLiteral("3"));
    EXPECT_EQ(TPF_XML::RecuperaNode(QStringLiteral("codigo"),
                                    TPF_XML::RecuperaNode(QStringLiteral("ns1:situacao"), root))
                  .toElement()
                  .text(),
              QStringLiteral("7"));
    // The start node itself is not compared, and the search stays below it.
    EXPECT_TRUE(TPF_XML::RecuperaNode(QStringLiteral("root"), root).isNull());
    const QDomNode a = TPF_XML::RecuperaNode(QStringLiteral("a"), root);
    EXPECT_TRUE(TPF_XML::RecuperaNode(QStringLiteral("d"), a).isNull());
    EXPECT_TRUE(TPF_XML::RecuperaNode(QStringLiteral("x"), root).isNull());
    EXPECT_TRUE(TPF_XML::RecuperaNode(QStringLiteral("x"), QDomNode()).isNull());
}

TEST(PF_XML, RecuperaNodeSearchesDepthFirstOnLibxml2)
{
    std::unique_ptr<xmlDoc, XmlDocFree> doc(xmlReadMemory(kXml, int(sizeof kXml - 1), nullptr, nullptr, 0));
    ASSERT_TRUE(doc);
    xmlNode *root = xmlDocGetRootElement(doc.get());
    const auto id = [](xmlNode *n) {
        std::unique_ptr<xmlChar, decltype(xmlFree)> v(xmlGetProp(n, BAD_CAST "id"), xmlFree);
        return QString::fromUtf8(reinterpret_cast<const char *>(v.get()));
    };

    xmlNode *b = TPF_XML::RecuperaNode(QStringLiteral("b"), root);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(id(b), QStringLiteral("1"));
    xmlNode *d = TPF_XML::RecuperaNode(QStringLiteral("d"), root);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(id(d), QStringLiteral("3"));
    xmlNode *situacao = TPF_XML::RecuperaNode(QStringLiteral("ns1:situacao"), root);
    ASSERT_NE(situacao, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char *>(situacao->name), "situacao");
    EXPECT_EQ(TPF_XML::RecuperaNode(QStringLiteral("situacao"), root), nullptr);
    EXPECT_EQ(TPF_XML::RecuperaNode(QStringLiteral("root"), root), nullptr);
    EXPECT_EQ(TPF_XML::RecuperaNode(QStringLiteral("d"), TPF_XML::RecuperaNode(QStringLiteral("a"), root)), nullptr);
    EXPECT_EQ(TPF_XML::RecuperaNode(QStringLiteral("b"), nullptr), nullptr);
}
