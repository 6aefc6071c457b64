#pragma once
// Commission bands and videos of a product and of a grid.
//
// A commission band (PRODUTO_COMISSAO, PRODUTO_GRADE_COMISSAO) pays the
// seller PERCENTUAL up to the sale value VALOR; the top band, VALOR
// 999999999.99, stands for any value above the previous one. Rows are kept
// in VALOR order and two bands never share a value.
//
// A video (PRODUTO_VIDEO, PRODUTO_GRADE_VIDEO) keeps the video platform's
// id in LINK: an address typed into LINK is reduced to its id, and the id is
// shown as the platform's short address.

#include "data/BaseSistema.h"
#include "platform/rtl/Currency.h"

class TCad_ProdutoComissao : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    static nx::rtl::Currency ValorFaixaSuperior();

    // Adds the top band when missing, then goes to the first row.
    void LoadDefault() override;
    // Refuses two bands of the same value.
    void Validar();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DefinirTabela();
    virtual void NovaLinha() {}
    virtual void AntesDeGravar();
    void DefinirTabelaDe(const QString &pTabela, const QString &pGerador, const QString &pChave);
};

class TCad_ProdutoGradeComissao : public TCad_ProdutoComissao {
    Q_OBJECT
public:
    using TCad_ProdutoComissao::TCad_ProdutoComissao;

protected:
    void DefinirTabela() override;
    void NovaLinha() override;
    void AntesDeGravar() override;
};

class TCad_ProdutoVideo : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    // The platform's main and short-link domains.
    static const QString &DominioPrincipal();
    static const QString &DominioCurto();
    // The id of a video address; raises "Link Incompatível! Por favor
    // verifique." for an address of no known form.
    static QString GetVideoID(const QString &pVideoURL);
    // The video page of the maker's site for an id ([SERVICOS] VIDEO_PRODUTO).
    static QString GetVideoURL(const QString &pVideoID);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DefinirTabela();
    void DefinirTabelaDe(const QString &pTabela, const QString &pGerador, const QString &pChave);
    virtual void LinkGetText(nx::db::Field *Sender, QString &Text, bool DisplayText);
    virtual void LinkSetText(nx::db::Field *Sender, const QString &Text);
    // The address of the video page of an id on the endpoint of that setting.
    static QString EnderecoVideo(const QString &pChave, const QString &pVideoID);
};

class TCad_ProdutoGradeVideo : public TCad_ProdutoVideo {
    Q_OBJECT
public:
    using TCad_ProdutoVideo::TCad_ProdutoVideo;

    // [SERVICOS] VIDEO_PRODUTO_GRADE.
    static QString GetVideoURL(const QString &pVideoID);

protected:
    void DefinirTabela() override;
};
