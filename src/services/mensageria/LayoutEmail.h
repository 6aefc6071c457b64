#pragma once
// The e-mail templates of the fiscal documents (EMAIL_TEMPLATE): the
// catalogue of their fields ({{NAME}}), how each value is written, and the
// substitution that turns a template and one document's row into the final
// subject and body. The WhatsApp messages of consumer invoices use the same
// scan with their own formatting (TSubstituicaoCampos).

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class TAbsQuery;
class TDtSetTemp;
namespace nx::db {
class Field;
}

enum TEmailTemplate : int { TEmlTmpt_NFE = 0, TEmlTmpt_NFE_Boleto = 1 };

enum TEmailCampoTipo : int {
    TEmlCmpTp_String,
    TEmlCmpTp_Integer,
    TEmlCmpTp_Float,
    TEmlCmpTp_Date,
    TEmlCmpTp_DateTime,
    TEmlCmpTp_Custom,
};

struct TEmailTemplateTag {
    QString Descricao;
    TEmailTemplate Tipo = TEmlTmpt_NFE;
    TEmailCampoTipo CampoTipo = TEmlCmpTp_String;
};

struct T_SubstituirCampos_Result {
    QString Assunto;
    QString Texto;
};

// The columns of one document row, in the query's order.
using TColunasDocumento = QList<QPair<QString, QVariant>>;

class TOtr_LayoutEmail : public QObject {
    Q_OBJECT
public:
    explicit TOtr_LayoutEmail(QObject *AOwner = nullptr);
    ~TOtr_LayoutEmail() override;

    QList<TEmailTemplateTag> Listagem;
    // ID (position in Listagem), DESCRICAO, CAMPO_TIPO.
    TDtSetTemp *DtSet() const { return FDtSet.get(); }

    // Appends the fifteen fields of each kind, NF-e first.
    void PopulaListagem();
    // The rows of one kind, on its first row.
    void ListaByTipo(TEmailTemplate pTipo);
    nx::db::Field *Campo(const QString &pField) const;

private:
    std::unique_ptr<TDtSetTemp> FDtSet;
};

// The texts of the public consultation pages (hosts from the settings).
class TConsultaDocumento {
public:
    TConsultaDocumento() = delete;
    // The national NF-e portal's consultation page.
    static QString PortalNFe();
    // The São Paulo SAT service's CF-e consultation page.
    static QString ConsultaSAT();
    // The NFC-e consultation address of a state: set by the electronic
    // invoice services; unset, the settings' [SERVICOS] NFCE_CONSULTA_<UF>
    // (production) or NFCE_CONSULTA_<UF>_HOMOLOGACAO.
    static std::function<QString(const QString &pUF, int pEmpresaID, bool pProducao)> &UrlConsultaNFCe();
    static QString NFCe(const QString &pUF, int pEmpresaID, bool pProducao);
};

// The scan shared by the templates: every well-formed "{{NAME}}" whose NAME
// is a column of the row is replaced, everywhere in the text, by the value
// pValor gives (null: the placeholder stays). Other braces are skipped.
class TSubstituicaoCampos {
public:
    using TValor = std::function<std::optional<QString>(const QString &pColuna, const QVariant &pValor)>;
    static QString Substituir(const QString &pTexto, const TColunasDocumento &pColunas, const TValor &pValor);
};

class T_LayoutEmailutils {
public:
    T_LayoutEmailutils() = delete;

    // The document query of a template kind (parameter :ID, one invoice).
    static QString SQLDocumento(TEmailTemplate pTipo);
    // The columns of the first row of an open query.
    static TColunasDocumento Colunas(TAbsQuery &pQuery);
    // Reads template pLayout (its own transaction) and fills it from the
    // document row; an unknown id gives an empty result.
    static T_SubstituirCampos_Result SubstituirCampos(TAbsQuery &pQuery, int pLayout);
    static T_SubstituirCampos_Result SubstituirCampos(const TColunasDocumento &pColunas, int pLayout);
    // The substitution itself, for a template already read.
    static T_SubstituirCampos_Result Substituir(const QString &pAssunto, const QString &pTexto, int pTipo,
                                                const TColunasDocumento &pColunas);
    // "R$ " and the value with thousands and two decimals.
    static QString Moeda(const QVariant &pValor);
};
