#include "registry/parties/CadastroCodigos.h"

#include "platform/db/Field.h"

#include <iterator>

namespace {

constexpr TOpcaoCodigo kFisicaJuridica[] = {{"J", "Jurídico"}, {"F", "Físico"}};
constexpr TOpcaoCodigo kStatus[] = {{"0", "Indefinido"}, {"1", "Ativo"}, {"2", "Inativo"}};
constexpr TOpcaoCodigo kRegime[] = {
    {"0", "Nenhum"}, {"1", "Lucro Presumido"}, {"2", "Simples Nacional"}, {"3", "Lucro Real"}, {"4", "MEI"}};
constexpr TOpcaoCodigo kSimNao[] = {{"S", "Sim"}, {"N", "Não"}};
constexpr TOpcaoCodigo kTipoSistema[] = {{"0", "Genérico"}, {"1", "Específico"}};
constexpr TOpcaoCodigo kContribuinte[] = {
    {"1", "1 - Contribuinte ICMS"}, {"2", "2 - Contribuinte Isento"}, {"9", "9 - Não Contribuinte ICMS"}};
constexpr TOpcaoCodigo kTipoBase[] = {{"0", "Normal"}, {"1", "Incluido em Base de Outro cliente"}};
constexpr TOpcaoCodigo kStatusVelmo[] = {{"0", "Ativo"}, {"1", "BloqSenha"}, {"2", "Bloqueado"}, {"3", "Inativo"}};
constexpr TOpcaoCodigo kStatusDoc[] = {{"0", "Pendente"}, {"1", "Aprovado"}};
constexpr TOpcaoCodigo kNaoSimNumero[] = {{"0", "Não"}, {"1", "Sim"}};
constexpr TOpcaoCodigo kTipoAtendimento[] = {{"0", "Normal"}, {"1", "Preferencial"}};
constexpr TOpcaoCodigo kSiteSimNao[] = {{"-1", "Sim"}, {"0", "Não"}};
constexpr TOpcaoCodigo kSiteStatus[] = {{"-1", "Ativo"}, {"0", "Inativo"}};
constexpr TOpcaoCodigo kFranquia[] = {{"0", "Não"}, {"1", "Franqueador"}, {"2", "Franqueado"}};
constexpr TOpcaoCodigo kModoFatura[] = {{"0", "Boleto Bancário"}, {"1", "Pix Cobrança"}};
constexpr TOpcaoCodigo kOperadora[] = {{"0", "Outro"}, {"1", "Vivo"}, {"2", "Claro"},
                                       {"3", "Tim"},   {"4", "Oi"},   {"5", "Nextel"}};
constexpr TOpcaoCodigo kFonePreferencial[] = {{"0", "Fone"}, {"1", "Fone Outro"}, {"2", "Celular"}, {"3", "Whatsapp"}};

constexpr TCampoCodificado kCampos[] = {
    {"FISICA_JURIDICA", kFisicaJuridica},
    {"STATUS", kStatus},
    {"STATUS_SISTEMAS", kStatus},
    {"STATUS_COMERCIAL", kStatus},
    {"STATUS_ATERIOR", kStatus},
    {"STATUS_NOVO", kStatus},
    {"REGIME_APURACAO_ICMS", kRegime},
    {"POSSUI_KALIMBERO", kSimNao},
    {"EMITE_NOTA", kSimNao},
    {"ATUALIZA_FISCAL_ATIVO", kSimNao},
    {"CHK_REPLICACAO", kSimNao},
    {"TIPO_SISTEMA", kTipoSistema},
    {"CONTRIBUINTE_ICMS", kContribuinte},
    {"TIPO_BASE_DADOS", kTipoBase},
    {"STATUS_VELMO", kStatusVelmo},
    {"STATUS_DOC_VELMO", kStatusDoc},
    {"COMODATO", kNaoSimNumero},
    {"LKP_TIPO_ATENDIMENTO", kTipoAtendimento},
    {"SITE_NEWSLETTER", kSiteSimNao},
    {"SITE_APPROVED", kSiteSimNao},
    {"SITE_STATUS", kSiteStatus},
    {"REPLICACAO_FRANQUIA", kFranquia},
    {"MODO_GERACAO_FATURA", kModoFatura},
    {"CELULAR_OPERADORA", kOperadora},
    {"FONE_OUTRO_OPERADORA", kOperadora},
    {"FONE_PREFERENCIAL", kFonePreferencial},
};

} // namespace

std::span<const TOpcaoCodigo> TCadastroCodigos::Lista(const QString &pCampo)
{
    for (const TCampoCodificado &c : kCampos)
        if (pCampo.compare(QLatin1String(c.Campo), Qt::CaseInsensitive) == 0)
            return c.Opcoes;
    return {};
}

QStringList TCadastroCodigos::Textos(const QString &pCampo)
{
    QStringList r;
    for (const TOpcaoCodigo &o : Lista(pCampo))
        r << QString::fromUtf8(o.Texto);
    return r;
}

QString TCadastroCodigos::Texto(std::span<const TOpcaoCodigo> pLista, const QVariant &pValor)
{
    if (pValor.isNull() || !pValor.isValid())
        return {};
    const QString codigo = pValor.toString().trimmed();
    for (const TOpcaoCodigo &o : pLista)
        if (codigo == QLatin1String(o.Codigo))
            return QString::fromUtf8(o.Texto);
    return {};
}

QVariant TCadastroCodigos::Codigo(std::span<const TOpcaoCodigo> pLista, const QString &pTexto)
{
    if (pTexto.trimmed().isEmpty())
        return QVariant(QMetaType(QMetaType::QString));
    for (const TOpcaoCodigo &o : pLista)
        if (pTexto == QString::fromUtf8(o.Texto))
            return QString::fromLatin1(o.Codigo);
    return {};
}

void TCadastroCodigos::Ligar(nx::db::Field *pCampo, std::span<const TOpcaoCodigo> pLista)
{
    if (!pCampo || pLista.empty())
        return;
    pCampo->OnGetText = [pLista](nx::db::Field *pSender, QString &pTexto, bool) {
        pTexto = Texto(pLista, pSender->IsNull() ? QVariant() : pSender->AsVariant());
    };
    pCampo->OnSetText = [pLista](nx::db::Field *pSender, const QString &pTexto) {
        const QVariant codigo = Codigo(pLista, pTexto);
        if (!codigo.isValid())
            return;
        if (codigo.isNull())
            pSender->Clear();
        else if (pSender->DataType() == nx::db::ftString || pSender->DataType() == nx::db::ftMemo)
            pSender->setAsString(codigo.toString());
        else
            pSender->setAsInteger(codigo.toInt());
    };
}

void TCadastroCodigos::Ligar(nx::db::Field *pCampo)
{
    if (pCampo)
        Ligar(pCampo, Lista(pCampo->FieldName()));
}

const QStringList &TCadastroCodigos::Status()
{
    static const QStringList s = Textos(QStringLiteral("STATUS"));
    return s;
}
