#pragma once
// Pictures of a product (PRODUTO_IMAGEM) and of a grid
// (PRODUTO_GRADE_IMAGEM). Every row keeps one picture in three renditions:
// the standard one 600 pixels wide (FOTO), a low one 100 pixels wide
// (FOTO_LOW) for lists and prints, and a high one of at most 1400 pixels
// (FOTO_HIGH) for detail views, each with its upper-case extension, and the
// flag of the main picture. The renditions are drawn from the file with its
// EXIF orientation applied. FOTO is also decoded into the in-memory column
// FOTO_BITMAP (BMP data, never stored) for display.
//
// TCns_ProdutoImagem reads a product's pictures (all, or the main one).

#include "data/BasePesquisaCursor.h"
#include "data/BaseSistema.h"

#include <QPointer>

class TGridManualDinamico;

class TCad_ProdutoImage : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    // Decoding of FOTO into FOTO_BITMAP (on after construction).
    bool Validar() const { return FValidar; }
    void setValidar(bool v) { FValidar = v; }

    // Fills the current row's three renditions from an image file (the row
    // is put into edit when it is not).
    virtual void CarregaImagem(const QString &pPath);
    // One file into the named blob column; DATA_HORA := now.
    void CarregaImagem(const QString &pPath, const QString &pField);

    // The widths of the renditions.
    static constexpr int LarguraPadrao = 600;
    static constexpr int LarguraBaixa = 100;
    static constexpr int LarguraAlta = 1400;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void DefinirTabela();
    virtual bool DecodificarAgora() const;
    virtual void AntesDeGravar() {}

    // The steps shared by products and grids; pMensagemCarregar is step 0's text.
    void CarregarRenditions(const QString &pPath, const QString &pMensagemCarregar, bool pLarguraMinimaSempre,
                            bool pExigeConvertido);
    void DecodificarFoto();

private:
    bool FValidar = true;
};

class TCad_ProdutoGradeImagem : public TCad_ProdutoImage {
    Q_OBJECT
public:
    using TCad_ProdutoImage::TCad_ProdutoImage;

    void CarregaImagem(const QString &pPath) override;
    using TCad_ProdutoImage::CarregaImagem;

protected:
    void DefinirTabela() override;
    bool DecodificarAgora() const override;
    void AntesDeGravar() override;
};

class TCns_ProdutoImagem : public TBasePesquisaCursor {
    Q_OBJECT
public:
    TCns_ProdutoImagem(QObject *AOwner, TGridManualDinamico *pGridDinamico = nullptr, TAbsDataBase *pBase = nullptr);

    int ProdutoId = 0;
    bool Principal = false;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    // Gives the dynamic grid the statement and runs its query.
    void AbrirGridDinamico();

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;

private:
    QPointer<TGridManualDinamico> FGridDinamico;
};
