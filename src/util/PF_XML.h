#pragma once
// Finding a node by name anywhere below another, in the two XML trees the
// system uses: Qt's DOM and libxml2's.

#include <QDomNode>
#include <QString>

struct _xmlNode;

class TPF_XML {
public:
    TPF_XML() = delete;

    // The first node whose qualified name ("ns1:codigo") is pNome below
    // pNode, depth-first in document order: a child before its own
    // children, those before the child's next sibling. pNode itself is not
    // compared. A null node when there is none.
    static QDomNode RecuperaNode(const QString &pNome, const QDomNode &pNode);
    static _xmlNode *RecuperaNode(const QString &pNome, _xmlNode *pNode);
};
