#include "services/mensageria/LayoutEmail.h"

#include "common/Exceptions.h"
#include "common/TipoComumFiscal.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/DtSetTemp.h"
#include "platform/rtl/Format.h"
#include "services/net/ConfiguracaoServicos.h"

#include <optional>

namespace {

struct TCampo {
    const char *Nome;
    TEmailCampoTipo Tipo;
};

const TCampo kCampos[] = {
    {"NOTA_NUMERO", TEmlCmpTp_Integer},
    {"NOTA_SERIE", TEmlCmpTp_String},
    {"NOTA_DATA_EMISSAO", TEmlCmpTp_Date},
    {"NOTA_DATA_HORA_EMISSAO", TEmlCmpTp_DateTime},
    {"NOTA_CHAVE_ACESSO", TEmlCmpTp_String},
    {"NOTA_VALOR_TOTAL", TEmlCmpTp_Float},
    {"EMPRESA_RAZAO_SOCIAL", TEmlCmpTp_String},
    {"EMPRESA_CNPJ", TEmlCmpTp_String},
    {"EMPRESA_IE", TEmlCmpTp_String},
    {"EMPRESA_EMAIL", TEmlCmpTp_String},
    {"EMPRESA_FONE", TEmlCmpTp_String},
    {"EMPRESA_UF", TEmlCmpTp_String},
    {"CLIENTE_RAZAO_SOCIAL", TEmlCmpTp_String},
    {"CLIENTE_CNPJ_CPF", TEmlCmpTp_String},
    {"LINK_CONSULTA", TEmlCmpTp_Custom},
};

QString texto(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return nx::rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), v.toDateTime());
    if (v.typeId() == QMetaType::QDate)
        return nx::rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), v.toDate());
    return v.toString();
}

QVariant coluna(const TColunasDocumento &pColunas, const QString &pNome)
{
    for (const auto &c : pColunas)
        if (c.first == pNome)
            return c.second;
    return {};
}

} // namespace

TOtr_LayoutEmail::TOtr_LayoutEmail(QObject *AOwner) : QObject(AOwner), FDtSet(std::make_unique<TDtSetTemp>())
{
    FDtSet->FieldDefs().Add(QStringLiteral("ID"), nx::db::ftInteger);
    FDtSet->FieldDefs().Add(QStringLiteral("DESCRICAO"), nx::db::ftString, 100);
    FDtSet->FieldDefs().Add(QStringLiteral("CAMPO_TIPO"), nx::db::ftInteger);
    FDtSet->CreateDataSet();
}

TOtr_LayoutEmail::~TOtr_LayoutEmail() = default;

void TOtr_LayoutEmail::PopulaListagem()
{
    for (TEmailTemplate tipo : {TEmlTmpt_NFE, TEmlTmpt_NFE_Boleto})
        for (const TCampo &c : kCampos)
            Listagem.append({QString::fromLatin1(c.Nome), tipo, c.Tipo});
}

void TOtr_LayoutEmail::ListaByTipo(TEmailTemplate pTipo)
{
    FDtSet->EmptyDataSet();
    for (int i = 0; i < Listagem.size(); ++i) {
        if (Listagem[i].Tipo != pTipo)
            continue;
        FDtSet->Append();
        FDtSet->FieldByName(QStringLiteral("ID"))->setAsInteger(i);
        FDtSet->FieldByName(QStringLiteral("DESCRICAO"))->setAsString(Listagem[i].Descricao);
        FDtSet->FieldByName(QStringLiteral("CAMPO_TIPO"))->setAsInteger(int(Listagem[i].CampoTipo));
        FDtSet->Post();
    }
    FDtSet->First();
}

nx::db::Field *TOtr_LayoutEmail::Campo(const QString &pField) const
{
    return FDtSet->FieldByName(pField);
}

QString TConsultaDocumento::PortalNFe()
{
    return TConfiguracaoServicos::Endereco(QStringLiteral("PORTAL_NFE"), QStringLiteral("https://www.nfe.fazenda.gov.br"))
           + QStringLiteral("/portal/consulta.aspx?tipoConsulta=completa");
}

QString TConsultaDocumento::ConsultaSAT()
{
    return TConfiguracaoServicos::Endereco(QStringLiteral("CONSULTA_SAT"),
                                           QStringLiteral("https://satsp.fazenda.sp.gov.br"))
           + QStringLiteral("/COMSAT/Public/ConsultaPublica/ConsultaPublicaCfe.aspx");
}

std::function<QString(const QString &, int, bool)> &TConsultaDocumento::UrlConsultaNFCe()
{
    static std::function<QString(const QString &, int, bool)> f;
    return f;
}

QString TConsultaDocumento::NFCe(const QString &pUF, int pEmpresaID, bool pProducao)
{
    if (UrlConsultaNFCe())
        return UrlConsultaNFCe()(pUF, pEmpresaID, pProducao);
    const QString uf = pUF.trimmed().toUpper();
    return TConfiguracaoServicos::Ler(QStringLiteral("SERVICOS"), QStringLiteral("NFCE_CONSULTA_") + uf
                                                                      + (pProducao ? QString() : QStringLiteral("_HOMOLOGACAO")));
}

QString TSubstituicaoCampos::Substituir(const QString &pTexto, const TColunasDocumento &pColunas, const TValor &pValor)
{
    QString resultado = pTexto;
    QString trabalho = pTexto;
    while (!trabalho.isEmpty()) {
        const int abre = trabalho.indexOf(QLatin1Char('{'));
        if (abre < 0)
            break;
        if (abre + 1 >= trabalho.size() || trabalho.at(abre + 1) != QLatin1Char('{')) {
            // Skipping to the next "}" would swallow a field that follows a
            // lone brace: only the brace itself is passed.
            trabalho = trabalho.mid(abre + 1);
            continue;
        }
        const int fecha = trabalho.indexOf(QLatin1Char('}'), abre);
        if (fecha < 0)
            break;
        const QString token = trabalho.mid(abre, fecha - abre + 2);
        for (const auto &c : pColunas) {
            const QString marca = QStringLiteral("{{") + c.first + QStringLiteral("}}");
            if (marca != token)
                continue;
            if (const std::optional<QString> valor = pValor(c.first, c.second))
                resultado.replace(marca, *valor, Qt::CaseSensitive);
            break;
        }
        trabalho = trabalho.mid(fecha + 2);
    }
    return resultado;
}

QString T_LayoutEmailutils::Moeda(const QVariant &pValor)
{
    return QStringLiteral("R$ ") + nx::rtl::FormatFloat(QStringLiteral(",0.00"), pValor.toDouble());
}

QString T_LayoutEmailutils::SQLDocumento(TEmailTemplate)
{
    return QStringLiteral(
        "SELECT NT.MODELO_DOC_FISCAL, CAD.E_MAIL AS CLIENTE_EMAIL, CAD.E_MAIL_ALTERNATIVO AS CLIENTE_EMAIL_ALTERNATIVO, "
        "EMP.ID AS EMPRESA_ID, EMP.RAZAO_SOCIAL AS EMPRESA_RAZAO_SOCIAL, EMP.E_MAIL AS EMPRESA_EMAIL, "
        "EMP.CNPJ_CPF AS EMPRESA_CNPJ, EMP.INSCRICAO_RG AS EMPRESA_IE, EED.FONE AS EMPRESA_FONE, "
        "EED.UF AS EMPRESA_UF, CAD.RAZAO_SOCIAL AS CLIENTE_RAZAO_SOCIAL, CAD.CNPJ_CPF AS CLIENTE_CNPJ_CPF, "
        "NT.NRO_NOTA AS NOTA_NUMERO, NT.SERIE AS NOTA_SERIE, NT.DATA_EMISSAO AS NOTA_DATA_EMISSAO, "
        "NT.DATA_HORA_EMISSAO AS NOTA_DATA_HORA_EMISSAO, NFE.CHAVE_ACESSO AS NOTA_CHAVE_ACESSO, "
        "NT.TOTAL_NOTA AS NOTA_VALOR_TOTAL, '' AS LINK_CONSULTA, NFE.AMBIENTE AS AMBIENTE "
        "FROM NOTA_FISCAL NT "
        "INNER JOIN NOTA_FISCAL_NFE NFE ON (NFE.FK_NOTA_FISCAL = NT.ID) "
        "INNER JOIN CADASTRO CAD ON (CAD.ID = NT.FK_CADASTRO) "
        "INNER JOIN CADASTRO EMP ON (EMP.ID = NT.FK_EMPRESA) "
        "INNER JOIN CADASTRO_ENDERECO EED ON (EED.FK_CADASTRO = EMP.ID AND EED.TIPO_ENDERECO = 0) "
        "WHERE NT.ID = :ID");
}

TColunasDocumento T_LayoutEmailutils::Colunas(TAbsQuery &pQuery)
{
    TColunasDocumento r;
    if (pQuery.Eof())
        return r;
    for (int i = 0; i < pQuery.FieldCount(); ++i) {
        const TAbsField f = pQuery.Fields(i);
        r.append({f.FieldName(), f.IsNull() ? QVariant() : f.AsVariant()});
    }
    return r;
}

T_SubstituirCampos_Result T_LayoutEmailutils::Substituir(const QString &pAssunto, const QString &pTexto, int pTipo,
                                                         const TColunasDocumento &pColunas)
{
    T_SubstituirCampos_Result r{pAssunto, pTexto};
    if (pAssunto.isEmpty() && pTexto.isEmpty())
        return r;
    TOtr_LayoutEmail layout;
    layout.PopulaListagem();
    // A kind without a catalogue replaces nothing.
    layout.ListaByTipo(TEmailTemplate(pTipo));
    QHash<QString, TEmailCampoTipo> tipos;
    for (const TEmailTemplateTag &t : layout.Listagem)
        if (t.Tipo == pTipo)
            tipos.insert(t.Descricao, t.CampoTipo);
    const auto valor = [&](const QString &pColuna, const QVariant &pValor) -> std::optional<QString> {
        // A column outside the kind's catalogue (the customer's e-mail, the
        // environment) is not a template field: its placeholder stays.
        if (!tipos.contains(pColuna))
            return std::nullopt;
        switch (tipos.value(pColuna)) {
        case TEmlCmpTp_Float:
            return Moeda(pValor);
        case TEmlCmpTp_Date:
            return nx::rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), pValor.toDate());
        case TEmlCmpTp_DateTime:
            return nx::rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), pValor.toDateTime());
        case TEmlCmpTp_Custom: {
            const int modelo = coluna(pColunas, QStringLiteral("MODELO_DOC_FISCAL")).toInt();
            if (modelo == NFMod_Nota_Fiscal_Eletronica)
                return TConsultaDocumento::PortalNFe();
            if (modelo == NFMod_Cupom_Fiscal_Eletronico)
                return TConsultaDocumento::ConsultaSAT();
            if (modelo == NFMod_Nota_Fiscal_Eletronica_Consumidor_Final)
                return QStringLiteral("\rConsulte pela Chave de Acesso em ")
                       + TConsultaDocumento::NFCe(coluna(pColunas, QStringLiteral("EMPRESA_UF")).toString(),
                                                  coluna(pColunas, QStringLiteral("EMPRESA_ID")).toInt(),
                                                  coluna(pColunas, QStringLiteral("AMBIENTE")).toInt() == 0);
            throw TExceptionValidacao(QStringLiteral("Modelo não esperado!"));
        }
        case TEmlCmpTp_String:
        case TEmlCmpTp_Integer:
            break;
        }
        return texto(pValor);
    };
    r.Assunto = TSubstituicaoCampos::Substituir(pAssunto, pColunas, valor);
    r.Texto = TSubstituicaoCampos::Substituir(pTexto, pColunas, valor);
    return r;
}

T_SubstituirCampos_Result T_LayoutEmailutils::SubstituirCampos(const TColunasDocumento &pColunas, int pLayout)
{
    QString assunto, corpo;
    int tipo = 0;
    {
        auto tr = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
        TAbsTransactionGuard nivel(*tr);
        auto q = tr->GetNewAbsQuery();
        q->SQL().setText(QStringLiteral("Select * from EMAIL_TEMPLATE where ID = :ID"));
        q->ParamByName(QStringLiteral("ID")).setValue(QVariant(pLayout));
        q->Open();
        if (q->Eof()) {
            nivel.Commit();
            return {};
        }
        assunto = q->FieldByName(QStringLiteral("ASSUNTO")).AsString();
        corpo = q->FieldByName(QStringLiteral("TEXTO")).AsString();
        tipo = q->FieldByName(QStringLiteral("TIPO")).AsInteger();
        q->Close();
        nivel.Commit();
    }
    return Substituir(assunto, corpo, tipo, pColunas);
}

T_SubstituirCampos_Result T_LayoutEmailutils::SubstituirCampos(TAbsQuery &pQuery, int pLayout)
{
    return SubstituirCampos(Colunas(pQuery), pLayout);
}
