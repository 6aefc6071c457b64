#include "lookup/registry/Cad_CadastroEnderecoFiscal.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/BaseDadosCEP.h"
#include "data/PF_DataBase.h"
#include "platform/db/Field.h"
#include "services/mail/EMail.h"
#include "util/PF_String.h"
#include "util/PF_Validacao.h"

#include <memory>

using nx::db::Field;

namespace {

const QString kUfExterior = QStringLiteral("EX");

} // namespace

TCad_CadastroEnderecoFiscal::TCad_CadastroEnderecoFiscal(QObject *AOwner, TEnderecoFiscalTipo pTipo, TAbsDataBase *pBase)
    : TBaseSistema(AOwner, pBase), vTipoEndereco(pTipo)
{
}

QString TCad_CadastroEnderecoFiscal::NormalizaCep(const QString &pCep)
{
    return TPF_String::GetNumber(pCep).rightJustified(8, QLatin1Char('0'));
}

void TCad_CadastroEnderecoFiscal::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Def().TableName = QStringLiteral("NOTA_FISCAL_ENDERECO");
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().Generator = QStringLiteral("GEN_NOTA_FISCA_ENDERECO");
    Def().GeneratorField = QStringLiteral("ID");
    Def().FieldKeyMaster = QStringLiteral("ID");
    Def().FieldKeyDetail = QStringLiteral("FK_NOTA_FISCAL");
    Def().SQL_Select = QStringLiteral("select\r  Ed.*,\r  (Mun.CODIGO_MUNICIPIO) LKP_MUNICIPIO_CODIGO, (Mun.MUNICIPIO) "
                                      "LKP_MUNICIPIO,\r  (Pa.CODIGO) LKP_PAIS_CODIGO, (Pa.DESCRICAO)LKP_PAIS from "
                                      "NOTA_FISCAL_ENDERECO Ed\rleft join UF_MUNICIPIO_IBGE Mun on (Mun.ID = "
                                      "Ed.FK_UF_MUNICIPIO_IBGE)\rleft join PAISES Pa on (Pa.ID = Ed.FK_PAISES)\rwhere "
                                      "Ed.FK_NOTA_FISCAL   = :FK_NOTA_FISCAL\rand   Ed.TIPO_ENDERECO = ")
                       + QString::number(int(vTipoEndereco));
    const QString mun = QStringLiteral("UF_MUNICIPIO_IBGE");
    const QString pais = QStringLiteral("PAISES");
    const QString id = QStringLiteral("ID");
    AdicionaLookup(mun, id, QStringLiteral("MUNICIPIO"), QStringLiteral("FK_UF_MUNICIPIO_IBGE"),
                   QStringLiteral("LKP_MUNICIPIO"), nx::db::ftString, 50);
    AdicionaLookup(mun, id, QStringLiteral("CODIGO_MUNICIPIO"), QStringLiteral("FK_UF_MUNICIPIO_IBGE"),
                   QStringLiteral("LKP_MUNICIPIO_CODIGO"), nx::db::ftInteger, 0);
    AdicionaLookup(pais, id, QStringLiteral("DESCRICAO"), QStringLiteral("FK_PAISES"), QStringLiteral("LKP_PAIS"),
                   nx::db::ftString, 50);
    AdicionaLookup(pais, id, QStringLiteral("CODIGO"), QStringLiteral("FK_PAISES"), QStringLiteral("LKP_PAIS_CODIGO"),
                   nx::db::ftString, 10);
    // Typing a code fills the key.
    AdicionaLookup(mun, QStringLiteral("CODIGO_MUNICIPIO"), id, QStringLiteral("LKP_MUNICIPIO_CODIGO"),
                   QStringLiteral("FK_UF_MUNICIPIO_IBGE"), nx::db::ftInteger, 0);
    AdicionaLookup(pais, QStringLiteral("CODIGO"), id, QStringLiteral("LKP_PAIS_CODIGO"), QStringLiteral("FK_PAISES"),
                   nx::db::ftInteger, 0);
}

void TCad_CadastroEnderecoFiscal::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    d->OnNewRecord = [this, anterior = d->OnNewRecord](nx::db::DataSet *pDataSet) {
        if (anterior)
            anterior(pDataSet);
        NovoRegistro();
    };
    d->BeforePost = [this, anterior = d->BeforePost](nx::db::DataSet *pDataSet) {
        if (anterior)
            anterior(pDataSet);
        if (DtSet()->Status() == DtSetSt_Browsing && DtSet()->RegStatus() != RegSt_Deleting)
            ValidaRegistro();
    };
    Campo(QStringLiteral("FONE"))->setEditMask(QStringLiteral("!(99) 9999-9999;1; "));
    for (const char *nome : {"UF", "LKP_MUNICIPIO", "LKP_PAIS", "CEP", "CNPJ_CPF"}) {
        Field *f = Campo(QString::fromLatin1(nome));
        f->OnChange = [this, anterior = f->OnChange](Field *pCampo) {
            if (anterior)
                anterior(pCampo);
            FieldChange(pCampo);
        };
    }
}

void TCad_CadastroEnderecoFiscal::NovoRegistro()
{
    Campo(QStringLiteral("TIPO_ENDERECO"))->setAsInteger(int(vTipoEndereco));
    Campo(QStringLiteral("NUMERO"))->Clear();
}

QVariant TCad_CadastroEnderecoFiscal::IdBrasil() const
{
    TSQLFiltro f;
    TPF_DataBase::Filtro(f, QStringLiteral("upper(DESCRICAO) = ") + f.Parametro(QStringLiteral("BRASIL")));
    const QStringList ids = TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("PAISES"), QStringLiteral("ID"), f, Transaction());
    return ids.isEmpty() ? QVariant() : QVariant(ids.first().toInt());
}

void TCad_CadastroEnderecoFiscal::FieldChange(Field *Sender)
{
    TBaseSistema::FieldChange(Sender);
    if (FAjustando || Sender->IsNull())
        return;
    const QString nome = Sender->FieldName().toUpper();
    // Writing the adjusted value back must not come here again.
    FAjustando = true;
    const std::unique_ptr<bool, void (*)(bool *)> fim(&FAjustando, [](bool *f) { *f = false; });
    {
        if (nome == QLatin1String("CEP")) {
            Sender->setAsString(NormalizaCep(Sender->AsString()));
        } else if (nome == QLatin1String("CNPJ_CPF")) {
            if (Sender->AsString().trimmed().isEmpty())
                Sender->Clear();
            else
                Sender->setAsString(TPF_Validacao::CNPJ_CPFSetMask(Sender->AsString()));
        } else if (nome == QLatin1String("UF")) {
            Field *pais = Campo(QStringLiteral("FK_PAISES"));
            if (Sender->AsString() != kUfExterior) {
                pais->setValue(IdBrasil());
            } else {
                pais->Clear();
                Campo(QStringLiteral("LKP_PAIS_CODIGO"))->FocusControl();
            }
        }
    }
}

void TCad_CadastroEnderecoFiscal::ValidaRegistro()
{
    const auto falha = [](Field *pCampo, const char *pMensagem) {
        if (pCampo)
            pCampo->FocusControl();
        throw TExceptionValidacao(QString::fromUtf8(pMensagem));
    };
    const auto exige = [](Field *pCampo, const char *pMensagem) {
        TPF_DataBase::FieldValid(pCampo, QString::fromUtf8(pMensagem), true);
    };
    Field *uf = Campo(QStringLiteral("UF"));
    Field *cep = Campo(QStringLiteral("CEP"));
    Field *email = Campo(QStringLiteral("E_MAIL"));
    Field *doc = Campo(QStringLiteral("CNPJ_CPF"));
    if (!TPF_Validacao::UFValido(uf->AsString()))
        falha(nullptr, "UF do Endereço Invalido");
    if (TPF_String::GetNumber(cep->AsString()).size() < 8)
        falha(cep, "Por Favor Preencha o CEP !");
    if (!email->AsString().trimmed().isEmpty() && !T_EMail::ValidarEmail(email->AsString().trimmed()))
        falha(email, "O E-Mail digitado é inválido!");
    exige(cep, "Por Favor Preencha o CEP !");
    if (doc->IsNull())
        falha(doc, "Por Favor Preencha o CNPJ/CPF!");
    exige(Campo(QStringLiteral("LOGRADOURO")), "Por Favor Preencha o Endereço!");
    if (!TPF_Validacao::CNPJ_CPF_Valido(doc->AsString()))
        falha(nullptr, "CNPJ/CPF Inválido!");
    if (Campo(QStringLiteral("NUMERO"))->IsNull())
        falha(Campo(QStringLiteral("NUMERO")), "Por Favor Preencha o Numero!");
    exige(Campo(QStringLiteral("BAIRRO")), "Por Favor Preencha o Bairro!");
    exige(uf, "Por Favor Preencha o Estado!");
    if (uf->AsString() != kUfExterior)
        exige(Campo(QStringLiteral("FK_UF_MUNICIPIO_IBGE")), "Por Favor Preencha a Cidade!");
    exige(Campo(QStringLiteral("FK_PAISES")), "Por Favor Preencha o Pais!");
}

void TCad_CadastroEnderecoFiscal::ColocaCep()
{
    Field *cep = Campo(QStringLiteral("CEP"));
    if (cep->IsNull())
        return;
    TBaseDadosCEP *bd = TBaseDadosCEP::BD();
    if (!bd)
        return;
    const TEndereco achado = bd->RetornaEndereco(TPF_String::DropCharacter({QLatin1Char('-')}, cep->AsString()));
    if (achado.Endereco.trimmed().isEmpty())
        return;
    TAbsDtSet *d = DtSet();
    const bool inserindo = d->State() == nx::db::dsInsert;
    if (d->State() != nx::db::dsEdit && !inserindo) {
        if (d->IsEmpty())
            d->Append();
        else
            d->Edit();
    }
    const bool novo = d->State() == nx::db::dsInsert;
    const auto preenche = [novo](Field *pCampo, const QVariant &pValor) {
        if (!pValor.isNull() && !pValor.toString().trimmed().isEmpty() && (pCampo->IsNull() || novo))
            pCampo->setValue(pValor);
    };
    preenche(Campo(QStringLiteral("TIPO")), achado.Tipo);
    preenche(Campo(QStringLiteral("LOGRADOURO")), achado.Endereco);
    preenche(Campo(QStringLiteral("BAIRRO")), achado.Bairro);
    preenche(Campo(QStringLiteral("UF")), achado.UF);
    preenche(Campo(QStringLiteral("FK_PAISES")), IdBrasil());
    const QString uf = Campo(QStringLiteral("UF"))->AsString();
    if (!achado.Cidade.trimmed().isEmpty() && !uf.trimmed().isEmpty()) {
        TSQLFiltro f;
        TPF_DataBase::Filtro(f, QStringLiteral("upper(MUNICIPIO) = ") + f.Parametro(achado.Cidade.toUpper()));
        TPF_DataBase::Filtro(f, QStringLiteral("UF = ") + f.Parametro(uf));
        const QStringList ids =
            TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("UF_MUNICIPIO_IBGE"), QStringLiteral("ID"), f, Transaction());
        if (!ids.isEmpty())
            preenche(Campo(QStringLiteral("FK_UF_MUNICIPIO_IBGE")), ids.first().toInt());
    }
}
