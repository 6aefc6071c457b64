#include "util/PF_XML.h"

#include <libxml/tree.h>

namespace {

struct DomTree {
    using Node = QDomNode;
    static bool isNull(const Node &n) { return n.isNull(); }
    static Node firstChild(const Node &n) { return n.firstChild(); }
    static Node nextSibling(const Node &n) { return n.nextSibling(); }
    static Node parent(const Node &n) { return n.parentNode(); }
    static QString name(const Node &n) { return n.nodeName(); }
};

struct Libxml2Tree {
    using Node = xmlNode *;
    static bool isNull(Node n) { return n == nullptr; }
    static Node firstChild(Node n) { return n->children; }
    static Node nextSibling(Node n) { return n->next; }
    static Node parent(Node n) { return n->parent; }
    static QString name(Node n)
    {
        const QString local = n->name ? QString::fromUtf8(reinterpret_cast<const char *>(n->name)) : QString();
        if (n->type == XML_ELEMENT_NODE && n->ns && n->ns->prefix)
            return QString::fromUtf8(reinterpret_cast<const char *>(n->ns->prefix)) + u':' + local;
        return local;
    }
};

// Pre-order walk of the subtree below root without recursion, so deep
// documents cannot exhaust the stack.
template <typename Tree>
typename Tree::Node findBelow(const QString &name, typename Tree::Node root)
{
    using Node = typename Tree::Node;
    if (Tree::isNull(root))
        return Node{};
    Node n = Tree::firstChild(root);
    while (!Tree::isNull(n)) {
        if (Tree::name(n) == name)
            return n;
        const Node child = Tree::firstChild(n);
        if (!Tree::isNull(child)) {
            n = child;
            continue;
        }
        while (!Tree::isNull(n) && n != root && Tree::isNull(Tree::nextSibling(n)))
            n = Tree::parent(n);
        if (Tree::isNull(n) || n == root)
            break;
        n = Tree::nextSibling(n);
    }
    return Node{};
}

} // namespace

QDomNode TPF_XML::RecuperaNode(const QString &pNome, const QDomNode &pNode)
{
    return findBelow<DomTree>(pNome, pNode);
}

_xmlNode *TPF_XML::RecuperaNode(const QString &pNome, _xmlNode *pNode)
{
    return findBelow<Libxml2Tree>(pNome, pNode);
}
