#include "registry/parties/Cad_CadastroEndereco.h"

#include "common/Exceptions.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "data/BaseDadosCEP.h"
#include "data/PF_DataBase.h"
#include "platform/db/Field.h"
#include "registry/parties/CadastroCodigos.h"
#include "services/api/CEPCorreiosApi.h"
#include "services/mail/EMail.h"
#include "shell/tarefas/Trd_InternetStatus.h"
#include "util/PF_String.h"
#include "util/PF_Validacao.h"

#include <QScopeGuard>

using nx::db::Field;

namespace {

QString L(const char *p) { return QString::fromLatin1(p); }
QString U(const char *p) { return QString::fromUtf8(p); }

const QString kExterior = QStringLiteral("EX");

constexpr const char *kAlteracao[] = {"CIDADE", "PAIS", "CELULAR", "WHATSAPP", "FONE_OUTRO",
                                      "UF",     "LKP_MUNICIPIO", "LKP_PAIS", "CEP"};

bool vazio(const Field *f) { return f->IsNull() || f->AsString().trimmed().isEmpty(); }

} // namespace

TCad_CadastroEndereco::TCad_CadastroEndereco(QObject *AOwner, TEnderecoTipo pTipo, TAbsDataBase *pBase)
    : TBaseSistema(AOwner, pBase), vTipoEndereco(pTipo)
{
}

const QStringList &TCad_CadastroEndereco::UFs()
{
    static const QStringList u{
        QStringLiteral("EX"), QStringLiteral("TO"), QStringLiteral("SE"), QStringLiteral("SC"), QStringLiteral("RS"),
        QStringLiteral("RR"), QStringLiteral("RO"), QStringLiteral("RN"), QStringLiteral("RJ"), QStringLiteral("PR"),
        QStringLiteral("PI"), QStringLiteral("PE"), QStringLiteral("PB"), QStringLiteral("PA"), QStringLiteral("MT"),
        QStringLiteral("MS"), QStringLiteral("MG"), QStringLiteral("MA"), QStringLiteral("GO"), QStringLiteral("ES"),
        QStringLiteral("DF"), QStringLiteral("CE"), QStringLiteral("BA"), QStringLiteral("AP"), QStringLiteral("AM"),
        QStringLiteral("AL"), QStringLiteral("AC"), QStringLiteral("SP")};
    return u;
}

TCad_CadastroEndereco::TBuscaCep &TCad_CadastroEndereco::BuscaCepLocal()
{
    static TBuscaCep f = [](const QString &pCep) {
        TBaseDadosCEP *bd = TBaseDadosCEP::BD();
        return bd ? bd->RetornaEndereco(pCep) : TEndereco{};
    };
    return f;
}

TCad_CadastroEndereco::TBuscaCep &TCad_CadastroEndereco::BuscaCepWeb()
{
    static TBuscaCep f = [](const QString &pCep) { return T_CEPCorreiosApi::RetornaEndereco(pCep); };
    return f;
}

QString TCad_CadastroEndereco::NormalizaCep(const QString &pCep)
{
    return TPF_String::GetNumber(pCep).rightJustified(8, QLatin1Char('0'));
}

void TCad_CadastroEndereco::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Def().TableName = QStringLiteral("CADASTRO_ENDERECO");
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().Generator = QStringLiteral("GEN_CADASTRO_ENDERECO");
    Def().GeneratorField = QStringLiteral("ID");
    Def().FieldKeyMaster = QStringLiteral("ID");
    Def().FieldKeyDetail = QStringLiteral("FK_CADASTRO");
    Def().SQL_Select = QStringLiteral("select\r  Ed.*,\r  (Mun.CODIGO_MUNICIPIO) LKP_MUNICIPIO_CODIGO, (Mun.MUNICIPIO) "
                                      "LKP_MUNICIPIO,\r  (Pa.CODIGO) LKP_PAIS_CODIGO, (Pa.DESCRICAO) LKP_PAIS\rfrom "
                                      "CADASTRO_ENDERECO Ed\rleft join UF_MUNICIPIO_IBGE Mun on (Mun.ID = "
                                      "Ed.FK_UF_MUNICIPIO_IBGE)\rleft join PAISES Pa on (Pa.ID = Ed.FK_PAISES)\rwhere "
                                      "Ed.FK_CADASTRO = :FK_CADASTRO\rand Ed.TIPO_ENDERECO = ")
                       + QString::number(int(vTipoEndereco));
    const QString mun = QStringLiteral("UF_MUNICIPIO_IBGE");
    const QString pais = QStringLiteral("PAISES");
    const QString id = QStringLiteral("ID");
    AdicionaLookup(mun, id, QStringLiteral("MUNICIPIO"), QStringLiteral("FK_UF_MUNICIPIO_IBGE"),
                   QStringLiteral("LKP_MUNICIPIO"), nx::db::ftString, 50);
    AdicionaLookup(pais, id, QStringLiteral("DESCRICAO"), QStringLiteral("FK_PAISES"), QStringLiteral("LKP_PAIS"),
                   nx::db::ftString, 50);
    AdicionaLookup(mun, id, QStringLiteral("CODIGO_MUNICIPIO"), QStringLiteral("FK_UF_MUNICIPIO_IBGE"),
                   QStringLiteral("LKP_MUNICIPIO_CODIGO"), nx::db::ftInteger, 0);
    AdicionaLookup(pais, id, QStringLiteral("CODIGO"), QStringLiteral("FK_PAISES"), QStringLiteral("LKP_PAIS_CODIGO"),
                   nx::db::ftInteger, 0);
    // Typing a code fills the key.
    AdicionaLookup(mun, QStringLiteral("CODIGO_MUNICIPIO"), id, QStringLiteral("LKP_MUNICIPIO_CODIGO"),
                   QStringLiteral("FK_UF_MUNICIPIO_IBGE"), nx::db::ftInteger, 0);
    AdicionaLookup(pais, QStringLiteral("CODIGO"), id, QStringLiteral("LKP_PAIS_CODIGO"), QStringLiteral("FK_PAISES"),
                   nx::db::ftInteger, 0);
}

void TCad_CadastroEndereco::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    d->OnNewRecord = [this, anterior = d->OnNewRecord](nx::db::DataSet *pDs) {
        if (anterior)
            anterior(pDs);
        DataSetNewRecord(pDs);
    };
    d->BeforePost = [this, anterior = d->BeforePost](nx::db::DataSet *pDs) {
        if (anterior)
            anterior(pDs);
        DataSetBeforePost(pDs);
    };
    for (const char *nome : kAlteracao) {
        Field *f = Campo(L(nome));
        f->OnChange = [this, anterior = f->OnChange](Field *pCampo) {
            if (anterior)
                anterior(pCampo);
            FieldChange(pCampo);
        };
    }
    Campo(QStringLiteral("CEP"))->setEditMask(QStringLiteral("!99999-999;0; "));
    for (const char *nome : {"FONE", "FONE_OUTRO", "CELULAR", "WHATSAPP"})
        Campo(L(nome))->setEditMask(QStringLiteral("!(99)99999-9999;1; "));
    for (const char *nome : {"CELULAR_OPERADORA", "FONE_OUTRO_OPERADORA", "FONE_PREFERENCIAL"})
        TCadastroCodigos::Ligar(Campo(L(nome)));
}

void TCad_CadastroEndereco::DataSetNewRecord(nx::db::DataSet *)
{
    Campo(QStringLiteral("TIPO_ENDERECO"))->setAsInteger(int(vTipoEndereco));
    Campo(QStringLiteral("NUMERO"))->Clear();
}

QVariant TCad_CadastroEndereco::IdPorTexto(const QString &pTabela, const QString &pCondicao,
                                          const QVariantList &pValores) const
{
    TSQLFiltro f;
    QString texto = pCondicao;
    for (const QVariant &v : pValores)
        texto = texto.arg(f.Parametro(v));
    TPF_DataBase::Filtro(f, texto);
    const QStringList ids = TPF_DataBase::GetArrayRegsInSQL(pTabela, QStringLiteral("ID"), f, Transaction());
    return ids.isEmpty() ? QVariant() : QVariant(ids.first().toInt());
}

QVariant TCad_CadastroEndereco::IdBrasil() const
{
    return IdPorTexto(QStringLiteral("PAISES"), QStringLiteral("upper(DESCRICAO) = %1"), {QStringLiteral("BRASIL")});
}

void TCad_CadastroEndereco::FieldChange(Field *Sender)
{
    TBaseSistema::FieldChange(Sender);
    if (FAjustando || Sender->IsNull())
        return;
    const QString nome = Sender->FieldName().toUpper();
    if (nome == QLatin1String("CEP")) {
        const QString cep = NormalizaCep(Sender->AsString());
        if (cep != Sender->AsString()) {
            FAjustando = true;
            const auto fim = qScopeGuard([this] { FAjustando = false; });
            Sender->setAsString(cep);
        }
    } else if (nome == QLatin1String("CIDADE")) {
        const QVariant id = IdPorTexto(QStringLiteral("UF_MUNICIPIO_IBGE"), QStringLiteral("upper(MUNICIPIO) = %1 and UF = %2"),
                                       {Sender->AsString().toUpper(), Campo(QStringLiteral("UF"))->AsString()});
        if (!id.isNull())
            Campo(QStringLiteral("FK_UF_MUNICIPIO_IBGE"))->setValue(id);
    } else if (nome == QLatin1String("PAIS")) {
        Field *pais = Campo(QStringLiteral("FK_PAISES"));
        if (pais->IsNull())
            pais->setValue(IdPorTexto(QStringLiteral("PAISES"), QStringLiteral("upper(DESCRICAO) = %1"),
                                      {Sender->AsString().toUpper()}));
    } else if (nome == QLatin1String("LKP_PAIS")) {
        Campo(QStringLiteral("PAIS"))->setAsString(Sender->AsString());
    } else if (nome == QLatin1String("LKP_MUNICIPIO")) {
        Campo(QStringLiteral("CIDADE"))->setAsString(Sender->AsString());
    } else if (nome == QLatin1String("UF")) {
        Field *pais = Campo(QStringLiteral("FK_PAISES"));
        const QVariant brasil = IdBrasil();
        if (Sender->AsString() != kExterior) {
            pais->setValue(brasil);
        } else if (!pais->IsNull() && !brasil.isNull() && pais->AsInteger() == brasil.toInt()) {
            pais->Clear();
            Campo(QStringLiteral("LKP_PAIS_CODIGO"))->FocusControl();
        }
    } else if (nome == QLatin1String("CELULAR") || nome == QLatin1String("FONE_OUTRO")
               || nome == QLatin1String("WHATSAPP")) {
        const QString formatado = TPF_Validacao::setFoneMask(Sender->AsString(), false);
        if (formatado != Sender->AsString()) {
            FAjustando = true;
            const auto fim = qScopeGuard([this] { FAjustando = false; });
            Sender->setAsString(formatado);
        }
    }
}

bool TCad_CadastroEndereco::ExigeEnderecoFiscal() const
{
    if (vTipoEndereco != EndTp_Fatura)
        return false;
    auto *dono = qobject_cast<TBaseSistema *>(parent());
    // Only the plain customer object: its subclasses (the commercial
    // customer) keep their own address rules.
    if (!dono || QLatin1String(dono->metaObject()->className()) != QLatin1String("TCad_Cliente"))
        return false;
    const auto status = [dono](const char *c) {
        nx::db::Field *f = dono->DtSet()->FindField(L(c));
        return f && !f->IsNull() ? f->AsInteger() : -1;
    };
    if (status("STATUS_SISTEMAS") != 1 && status("STATUS_COMERCIAL") != 1)
        return false;
    TSysCfgGeralFiscal *fiscal = GSysCfg()->Geral()->Fiscal();
    return fiscal->NotaFiscalModeloA1 || fiscal->NotaFiscalModelo55;
}

void TCad_CadastroEndereco::DataSetBeforePost(nx::db::DataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing || !FValidar || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const auto campo = [this](const char *c) { return Campo(L(c)); };
    const auto falha = [](Field *pCampo, const QString &pMensagem) {
        if (pCampo)
            pCampo->FocusControl();
        throw TExceptionValidacao(pMensagem);
    };
    const auto exige = [](Field *pCampo, const char *pMensagem) {
        TPF_DataBase::FieldValid(pCampo, U(pMensagem), true);
    };
    Field *email = campo("CONTATO_EMAIL");
    if (!vazio(email) && !T_EMail::ValidarEmail(email->AsString().trimmed()))
        falha(email, U("O E-Mail digitado no campo Contato E-Mail é inválido!"));
    Field *uf = campo("UF");
    if (!TPF_Validacao::UFValido(uf->AsString()) || uf->AsString().size() != 2)
        falha(nullptr, U("UF do Endereço Invalido"));
    if (ExigeEnderecoFiscal()) {
        Field *cep = campo("CEP");
        if (TPF_String::GetNumber(cep->AsString()).size() != 8)
            falha(cep, U("Por Favor Preencha o CEP !"));
        exige(cep, "Por Favor Preencha o CEP !");
        exige(campo("LOGRADOURO"), "Por Favor Preencha o Endereço!");
        if (campo("NUMERO")->IsNull())
            falha(campo("NUMERO"), U("Por Favor Preencha o Numero!"));
        exige(campo("BAIRRO"), "Por Favor Preencha o Bairro!");
        exige(uf, "Por Favor Preencha o Estado!");
        if (uf->AsString() != kExterior) {
            exige(campo("CIDADE"), "Por Favor Preencha a Cidade!");
            exige(campo("FK_UF_MUNICIPIO_IBGE"), "Por Favor Preencha a Cidade!");
        }
        exige(campo("PAIS"), "Por Favor Preencha o Pais!");
        exige(campo("FK_PAISES"), "Por Favor Preencha o Pais!");
    }
    Field *whats = campo("WHATSAPP");
    if (vazio(whats) || whats->AsString().trimmed() == QLatin1String("(  )     -"))
        whats->setValue(campo("CELULAR")->AsVariant());
}

void TCad_CadastroEnderecoEntrega::DataSetBeforePost(nx::db::DataSet *DataSet)
{
    TCad_CadastroEndereco::DataSetBeforePost(DataSet);
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    if (vazio(Campo(QStringLiteral("DESCRICAO"))))
        throw TExceptionValidacao(QStringLiteral("Preencha a descrição!"));
}

void TCad_CadastroEndereco::ColocaCep()
{
    Field *cep = Campo(QStringLiteral("CEP"));
    if (cep->IsNull())
        return;
    const QString numero = TPF_String::DropCharacter({QLatin1Char('-')}, cep->AsString());
    const bool online = GetGInternetStatus();
    TEndereco achado;
    try {
        achado = BuscaCepLocal()(numero);
    } catch (const std::exception &) {
        // Without the web fallback the failure is the caller's to see.
        if (!online)
            throw;
    }
    if (achado.Endereco.trimmed().isEmpty()) {
        if (!online)
            return;
        achado = BuscaCepWeb()(numero);
        if (achado.Endereco.trimmed().isEmpty())
            return;
    }
    TAbsDtSet *d = DtSet();
    if (d->State() != nx::db::dsEdit && d->State() != nx::db::dsInsert) {
        if (d->IsEmpty())
            d->Append();
        else
            d->Edit();
    }
    const auto escreve = [this](const char *pCampo, const QString &pValor) {
        if (!pValor.trimmed().isEmpty())
            Campo(L(pCampo))->setAsString(pValor);
    };
    escreve("TIPO", achado.Tipo);
    escreve("LOGRADOURO", achado.Endereco);
    escreve("BAIRRO", achado.Bairro);
    escreve("UF", achado.UF);
    escreve("PAIS", QStringLiteral("BRASIL"));
    escreve("CIDADE", achado.Cidade);
}

void TOtr_ImportarEndereco::Executar()
{
    if (!Cad_EnderecoOrigem || !Cad_EnderecoDestino)
        return;
    TAbsDtSet *destino = Cad_EnderecoDestino->DtSet();
    if (destino->State() != nx::db::dsEdit && destino->State() != nx::db::dsInsert) {
        if (destino->IsEmpty())
            destino->Append();
        else
            destino->Edit();
    }
    const auto copia = [destino](TAbsDtSet *pOrigem, const QStringList &pIgnorar) {
        for (int i = 0; i < pOrigem->FieldCount(); ++i) {
            Field *f = pOrigem->Fields(i);
            if (pIgnorar.contains(f->FieldName().toUpper()))
                continue;
            Field *alvo = destino->FindField(f->FieldName());
            if (!alvo)
                continue;
            try {
                alvo->setValue(f->AsVariant());
            } catch (const std::exception &) {
                // A field the destination refuses is skipped.
            }
        }
    };
    copia(Cad_EnderecoOrigem->DtSet(),
          {QStringLiteral("ID"), QStringLiteral("TIPO_ENDERECO"), QStringLiteral("REGST"), QStringLiteral("FAX"),
           QStringLiteral("FK_CADASTRO"), QStringLiteral("RAMAL"), QStringLiteral("CELULAR"), QStringLiteral("NEXTEL"),
           QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_INTEGRACAO")});
    if (Cad_ClienteOrigem) {
        copia(Cad_ClienteOrigem->DtSet(), {QStringLiteral("ID"), QStringLiteral("REGST")});
        if (Cad_ClienteOrigem->Campo(QStringLiteral("FISICA_JURIDICA"))->AsString() == QLatin1String("J"))
            if (Field *insc = destino->FindField(QStringLiteral("INSCRICAO")))
                insc->setValue(Cad_ClienteOrigem->Campo(QStringLiteral("INSCRICAO_RG"))->AsVariant());
    }
}
