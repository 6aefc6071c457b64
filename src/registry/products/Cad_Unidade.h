#pragma once
// Units of measure (PRODUTO_UNIDADE): an abbreviation, a description, the
// scale and decimal flags, and the similar abbreviations under which
// suppliers' documents name the same unit (";UND;UNID;"). The dialog adds
// one similar abbreviation to a unit for the XML importer.

#include "data/BaseSistema.h"
#include "ui/dialogs/ModalEscurecer.h"

#include <QPointer>
#include <QStringList>

class QPushButton;
class QTableWidget;

namespace nx::widgets {
class Edit;
}

class TCad_Unidade : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    // The similar abbreviations of the first column of a grid, in the stored
    // form; none gives an empty text.
    void GravaEnumerado(QTableWidget *Sender);
    // The grid gets one stored abbreviation per row (empty entries skipped).
    void LoadEnumerado(QTableWidget *Sender);
    void LimpaEnumerado(QTableWidget *Sender);

    // The stored form of a list and back.
    static QString TextoSemelhantes(const QStringList &pSiglas);
    static QStringList Semelhantes(const QString &pTexto);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetBeforePost();
};

class TfCad_UnidadeSemelhante : public TModal {
    Q_OBJECT
public:
    explicit TfCad_UnidadeSemelhante(QWidget *pOwner = nullptr);

    void IncluirUnidadeSemelhante(int pUnidadeID, const QString &pUnidadeSemelhante);
    void Btn_GravarConversaoClick();
    void Btn_CancelarConversaoClick();

    TCad_Unidade *ProdutoUnidade() const { return FProdutoUnidade; }

    nx::widgets::Edit *Ed_UnidadeProduto = nullptr;
    nx::widgets::Edit *Ed_UnidadeSemelhante = nullptr;
    QPushButton *Btn_GravarConversao = nullptr;
    QPushButton *Btn_CancelarConversao = nullptr;

private:
    QPointer<TCad_Unidade> FProdutoUnidade;
};
