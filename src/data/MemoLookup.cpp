#include "data/MemoLookup.h"

TMemoLookup::TMemoLookup(QObject *AOwner, TObservacaoTipo pTipo) : QObject(nullptr), FTipo(pTipo)
{
    const QString nome = (AOwner ? AOwner->objectName() : QString()) + Sufixo;
    if (AOwner && AOwner->findChild<QObject *>(nome, Qt::FindDirectChildrenOnly))
        throw EDuplicateComponent(QStringLiteral("Já existe um componente com o nome \"%1\"").arg(nome));
    setObjectName(nome);
    setParent(AOwner);
}

TObservacaoTipo TMemoLookup::TipoDoMemo(const QObject *pMemo)
{
    if (!pMemo)
        return ObsTp_Geral;
    const auto *marcador =
        pMemo->findChild<TMemoLookup *>(pMemo->objectName() + Sufixo, Qt::FindDirectChildrenOnly);
    return marcador ? marcador->GetTipo() : ObsTp_Geral;
}
