#pragma once
// Tells a remarks memo which document kind's standard remarks it offers:
// a marker owned by the memo, named after it with "_MemoLookup". A memo has
// at most one.

#include "common/TipoComumCadastro.h"
#include "platform/rtl/Exception.h"

#include <QObject>

class TMemoLookup : public QObject {
    Q_OBJECT
public:
    static inline const QString Sufixo = QStringLiteral("_MemoLookup");

    // Raises EDuplicateComponent when the memo owns a marker already.
    TMemoLookup(QObject *AOwner, TObservacaoTipo pTipo);

    TObservacaoTipo GetTipo() const { return FTipo; }

    // The kind of a memo: its marker's, or ObsTp_Geral without one.
    static TObservacaoTipo TipoDoMemo(const QObject *pMemo);

private:
    TObservacaoTipo FTipo;
};

NX_DECLARE_EXCEPTION(EDuplicateComponent, nx::Exception)
