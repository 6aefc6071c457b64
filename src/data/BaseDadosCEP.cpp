#include "data/BaseDadosCEP.h"

#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/PF_DataBase.h"
#include "util/PF_String.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

QPointer<TBaseDadosCEP> GBaseCEP;

// The CEP goes in as a text wider than any CEP column, so a text longer
// than the column finds nothing instead of failing as a parameter that
// does not fit; one longer still is in no database.
constexpr int kTamanhoParametroCEP = 255;
const QString kParametroCEP = QStringLiteral("CAST(:CEP AS VARCHAR(%1))").arg(kTamanhoParametroCEP);

const QString kSQLNova = QStringLiteral(
    "SELECT a.UF, a.CIDADE, a.BAIRRO, a.TIPO_LOGRADOURO, a.LOGRADOURO, a.LOGRADOURO_COMPLETO, a.CEP, "
    "a.COMPLEMENTO, a.NOME, a.CHAVE_CONSULTA\r"
    "FROM CEPS a\r"
    "WHERE a.CEP = ") + kParametroCEP;

const QString kSQLAntiga = QStringLiteral(
    "select\r"
    "  T.ABREV TIPO_LOGRADOURO,\r"
    "  M.NOME  LOGRADOURO,\r"
    "  B.NOME  Bairro,\r"
    "  L.NOME  Cidade,\r"
    "  L.UF\r"
    "from MAIN M\r"
    "inner join LOCALIDADES L on (M.LOCALIDADE = L.CODIGO)\r"
    "inner join BAIRROS     B on (B.LOCALIDADE = M.LOCALIDADE\r"
    "                         and B.CODIGO = (M.CODIGO_BAIRRO_INI + M.CODIGO_BAIRRO_FIM))\r"
    "inner join TIPO        T on (T.CODIGO = M.CODIGO_TIPO)\r"
    "where M.CEP = ") + kParametroCEP;

} // namespace

TBaseDadosCEP::TBaseDadosCEP(QObject *AOwner) : TAbsDataBase(AOwner) {}

TBaseDadosCEP::~TBaseDadosCEP() = default;

TBaseDadosCEP *TBaseDadosCEP::BD()
{
    if (!GBaseCEP)
        GBaseCEP = new TBaseDadosCEP(QCoreApplication::instance()); // the application object frees it
    return GBaseCEP;
}

bool TBaseDadosCEP::BaseNova()
{
    if (!FVerificouBase) {
        FBaseNova = TPF_DataBase::TableExists(QStringLiteral("CEPS"), Transaction());
        FVerificouBase = true;
    }
    return FBaseNova;
}

TEndereco TBaseDadosCEP::RetornaEndereco(const QString &pCEP)
{
    TEndereco endereco;
    if (pCEP.size() > kTamanhoParametroCEP)
        return endereco;
    TAbsTransaction &tr = *TransactionReadOnly();
    TAbsTransactionGuard nivel(tr);
    std::unique_ptr<TAbsQuery> q(tr.GetNewAbsQuery());
    q->SQL().setText(BaseNova() ? kSQLNova : kSQLAntiga);
    q->ParamByName(QStringLiteral("CEP")).AsString = pCEP;
    q->Open();
    if (!q->Eof()) {
        endereco.Tipo = q->FieldByName(QStringLiteral("TIPO_LOGRADOURO")).AsString();
        endereco.Endereco = q->FieldByName(QStringLiteral("LOGRADOURO")).AsString();
        endereco.Bairro = q->FieldByName(QStringLiteral("Bairro")).AsString();
        endereco.Cidade = TPF_String::SemAcento(q->FieldByName(QStringLiteral("Cidade")).AsString());
        endereco.UF = q->FieldByName(QStringLiteral("UF")).AsString();
    }
    q->Close();
    nivel.Commit();
    return endereco;
}
