#pragma once
// The business object of the system parameters row (PARAMETROS, id 1): the
// row with the descriptions of the records it points at, the two halves of
// each barcode layout as fields of their own, the coded columns shown as
// texts, the defaults of a new row, and the rules of TCfg_ParametroRegras
// hooked to the row's changes and posts.

#include "data/BaseSistema.h"

class TCfg_Parametro : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    // The select of the row with the descriptions of its joined records;
    // one parameter, the row's ID.
    static QString SQLSelect();

    void FieldChange(nx::db::Field *Sender) override;
    void SendToDB() override;

    // Picture files into the row's blob columns (the row must be editing;
    // the caller saves it). A missing file or one that holds no picture is
    // refused with a message naming it.
    // The company logo ("LOGO"), reduced and re-encoded.
    void CarregaImagemLogo(const QString &pPath);
    // The same into the blob column pField.
    void CarregaImagem(const QString &pPath, const QString &pField);
    // The municipality logo of service-invoice prints ("LOGO_NFSE"), as JPEG.
    void CarregaImagemPrefeitura(const QString &pPath);
    // The banner printed on reports ("LOGO_BANNER"), as JPEG.
    void CarregaImagemBanner(const QString &pPath);
    void CarregaImagemJPEG(const QString &pPath, const QString &pField);

    QString VerificarProduto();
    void LimparDepartamentos();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
};
