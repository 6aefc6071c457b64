#include "registry/parties/Cad_Cadastro.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "common/Notificador.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/PF_DataBase.h"
#include "platform/db/DbTypes.h"
#include "platform/db/Field.h"
#include "registry/parties/CadastroCodigos.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "services/mail/EMail.h"
#include "util/PF_Imagem.h"
#include "util/PF_String.h"
#include "util/PF_Validacao.h"

#include <QDateTime>
#include <QScopeGuard>

using nx::db::Field;

namespace {

QString L(const char *p) { return QString::fromLatin1(p); }
QString U(const char *p) { return QString::fromUtf8(p); }

struct TLookupCadastro {
    const char *Resultado;
    const char *Chave;
    const char *Tabela;
    const char *Coluna;
    const char *Condicao;
    int Tamanho; // 0: integer
    TTipoLookup Tipo;
};

// The read-only descriptions of the party's foreign keys; the select below
// reads the same columns with left joins.
constexpr TLookupCadastro kLookups[] = {
    {"LKP_VENDEDOR", "FK_VENDEDOR", "CADASTRO", "RAZAO_SOCIAL", "CHK_VENDEDOR ='S'", 80, TpLk_Vendedor},
    {"LKP_VENDEDOR_RAZAO", "FK_VENDEDOR", "CADASTRO", "RAZAO_SOCIAL", "", 100, TpLk_Generico},
    {"LKP_REPRESENTANTE_VELMO", "FK_REPRESENTANTE_VELMO", "CADASTRO", "RAZAO_SOCIAL", "CHK_VENDEDOR ='S'", 100,
     TpLk_Vendedor},
    {"Lkp_TRANSPORTADORA", "FK_TRANSPORTADORA", "CADASTRO", "RAZAO_SOCIAL", "CHK_TRANSPORTADORA ='S'", 80,
     TpLk_Generico},
    {"LKP_TRANSPORTADORA_RAZAO", "FK_TRANSPORTADORA", "CADASTRO", "RAZAO_SOCIAL", "", 100, TpLk_Generico},
    {"LKP_CONTABILISTA", "FK_CONTABILISTA", "CADASTRO", "RAZAO_SOCIAL", "CHK_CONTABILIDADE ='S'", 80,
     TpLk_Contabilidade},
    {"LKP_EMPRESA", "FK_EMPRESA", "CADASTRO", "RAZAO_SOCIAL", "CHK_EMPRESA ='S'", 80, TpLk_Empresa},
    {"LKP_USUARIO", "FK_USUARIO", "SYS_USUARIO", "NOME", "", 80, TpLk_Generico},
    {"LKP_USUARIO_OUTROS_DADOS", "FK_USUARIO_OUTROS_DADOS", "SYS_USUARIO", "NOME", "", 80, TpLk_Generico},
    {"LKP_USUARIO_DADOS_TECNICOS", "FK_USUARIO_DADOS_TECNICOS", "SYS_USUARIO", "NOME", "", 80, TpLk_Generico},
    {"LKP_USUARIO_REVISAO", "FK_USUARIO_REVISAO", "SYS_USUARIO", "NOME", "", 80, TpLk_Generico},
    {"LKP_USUARIO_ULTIMA_ALTERACAO", "FK_USUARIO_ULTIMA_ALTERACAO", "SYS_USUARIO", "NOME", "", 80, TpLk_Generico},
    {"Lkp_FATURA_PRAZO", "FK_FATURA_PRAZO", "FATURA_PRAZO", "DESCRICAO", "", 30, TpLk_Generico},
    {"Lkp_TABELA_PRECO", "FK_TABELA_PRECO", "TABELA_PRECO", "DESCRICAO", "", 20, TpLk_Generico},
    {"LKP_CONTA_CORRENTE", "FK_CONTA_CORRENTE", "CONTA_CORRENTE", "DESCRICAO", "", 80, TpLk_Generico},
    {"LKP_MACRO_DESCRICAO", "FK_REGIAO_MACRO", "REGIAO", "DESCRICAO", "", 100, TpLk_Generico},
    {"LKP_MICRO_DESCRICAO", "FK_REGIAO_MICRO", "REGIAO", "DESCRICAO", "", 100, TpLk_Generico},
    {"LKP_SUB_DESCRICAO", "FK_REGIAO_SUB", "REGIAO", "DESCRICAO", "", 100, TpLk_Generico},
    {"LKP_BASE_DADOS", "FK_BASE_DADOS", "BASE_DADOS", "NOME", "", 100, TpLk_Generico},
    {"LKP_VERSAO", "FK_VERSAO", "VERSAO", "DESCRICAO", "", 100, TpLk_Generico},
    {"LKP_CADASTRO_TIPO", "FK_CADASTRO_TIPO", "CADASTRO_TIPO", "DESCRICAO", "", 80, TpLk_Generico},
    {"LKP_CADASTRO_GRUPO", "FK_CADASTRO_GRUPO", "CADASTRO_GRUPO", "DESCRICAO", "", 100, TpLk_Generico},
    {"LKP_TIPO_ATENDIMENTO", "FK_CADASTRO_GRUPO", "CADASTRO_GRUPO", "TIPO_ATENDIMENTO", "", 0, TpLk_Generico},
    {"LKP_CADASTRO_BASE_DADOS", "FK_CADASTRO_BASE_DADOS", "CADASTRO", "FANTASIA", "CHK_CLIENTE = 'S'", 100,
     TpLk_Generico},
};

// Extra read-only columns of the select that are no lookup.
struct TCampoExtra {
    const char *Nome;
    nx::db::FieldType Tipo;
    int Tamanho;
};
constexpr TCampoExtra kExtras[] = {
    {"LKP_OUTRAS_OBS", nx::db::ftString, 200}, {"DATA_ULTIMOBOLETO", nx::db::ftDate, 0},
    {"LKP_IP", nx::db::ftString, 100},         {"LKP_ALIAS", nx::db::ftString, 100},
    {"LKP_ESTADO", nx::db::ftString, 100},     {"REPL_TIPO", nx::db::ftString, 100},
    {"LKP_DATA_CENTER", nx::db::ftString, 100}, {"LKP_LISTA_GRUPO_VENDA", nx::db::ftString, 100},
    {"Lkp_Regiao", nx::db::ftString, 100},
};

const char *const kSelect =
    "select Cad.*,\r"
    " Ven.RAZAO_SOCIAL LKP_VENDEDOR, Ven.RAZAO_SOCIAL LKP_VENDEDOR_RAZAO,\r"
    " Rep.RAZAO_SOCIAL LKP_REPRESENTANTE_VELMO,\r"
    " Tra.RAZAO_SOCIAL Lkp_TRANSPORTADORA, Tra.RAZAO_SOCIAL LKP_TRANSPORTADORA_RAZAO,\r"
    " Ctb.RAZAO_SOCIAL LKP_CONTABILISTA, Emp.RAZAO_SOCIAL LKP_EMPRESA,\r"
    " Us1.NOME LKP_USUARIO, Us2.NOME LKP_USUARIO_OUTROS_DADOS, Us3.NOME LKP_USUARIO_DADOS_TECNICOS,\r"
    " Us4.NOME LKP_USUARIO_REVISAO, Us5.NOME LKP_USUARIO_ULTIMA_ALTERACAO,\r"
    " FP.DESCRICAO Lkp_FATURA_PRAZO, TP.DESCRICAO Lkp_TABELA_PRECO, CC.DESCRICAO LKP_CONTA_CORRENTE,\r"
    " RMa.DESCRICAO LKP_MACRO_DESCRICAO, RMi.DESCRICAO LKP_MICRO_DESCRICAO, RSu.DESCRICAO LKP_SUB_DESCRICAO,\r"
    " RMa.DESCRICAO Lkp_Regiao,\r"
    " BD.NOME LKP_BASE_DADOS, Ver.DESCRICAO LKP_VERSAO, CT.DESCRICAO LKP_CADASTRO_TIPO,\r"
    " CG.DESCRICAO LKP_CADASTRO_GRUPO, coalesce(CG.TIPO_ATENDIMENTO, 0) LKP_TIPO_ATENDIMENTO,\r"
    " CBD.FANTASIA LKP_CADASTRO_BASE_DADOS,\r"
    " Cast(substring(Cad.OUTRAS_OBSERVACOES from 1 for 200) as varchar(200)) LKP_OUTRAS_OBS,\r"
    " Cast(null as date) DATA_ULTIMOBOLETO,\r"
    " (select first 1 E.UF from CADASTRO_ENDERECO E where E.FK_CADASTRO = Cad.ID and E.TIPO_ENDERECO = 0) "
    "LKP_ESTADO,\r"
    " (select first 1 S.IP from REPLICADOR_SATELITE S where S.FK_CADASTRO = Cad.ID) LKP_IP,\r"
    " (select first 1 S.ALIAS from REPLICADOR_SATELITE S where S.FK_CADASTRO = Cad.ID) LKP_ALIAS,\r"
    " case when exists(select 1 from REPLICADOR_SATELITE S where S.FK_CADASTRO = Cad.ID) then 'SIM' else 'NAO' "
    "end LKP_DATA_CENTER,\r"
    " case coalesce((select count(*) from REPLICADOR_SATELITE S join REPLICADOR_CENTRAL C on C.ID = "
    "S.FK_REPLICADOR_CENTRAL where C.FK_GRUPO = Cad.FK_CADASTRO_GRUPO and exists(select 1 from REPLICADOR_SATELITE "
    "S2 where S2.FK_REPLICADOR_CENTRAL = C.ID and S2.FK_CADASTRO = Cad.ID)), 0) when 0 then 'Sem Replicação' when "
    "1 then 'Apenas Backup' else 'Multiloja' end REPL_TIPO,\r"
    " (select Cast(substring(list(distinct GV.DESCRICAO, ', ') from 1 for 100) as varchar(100)) from "
    "CADASTRO_GRUPO_VENDA GV where exists(select 1 from CADASTRO_GRUPO_VENDA_ITEM GVI where "
    "GVI.FK_CADASTRO_GRUPO_VENDA = GV.ID and GVI.FK_CADASTRO = Cad.ID)) LKP_LISTA_GRUPO_VENDA\r"
    "from CADASTRO Cad\r"
    "left join CADASTRO Ven on (Ven.ID = Cad.FK_VENDEDOR)\r"
    "left join CADASTRO Rep on (Rep.ID = Cad.FK_REPRESENTANTE_VELMO)\r"
    "left join CADASTRO Tra on (Tra.ID = Cad.FK_TRANSPORTADORA)\r"
    "left join CADASTRO Ctb on (Ctb.ID = Cad.FK_CONTABILISTA)\r"
    "left join CADASTRO Emp on (Emp.ID = Cad.FK_EMPRESA)\r"
    "left join SYS_USUARIO Us1 on (Us1.ID = Cad.FK_USUARIO)\r"
    "left join SYS_USUARIO Us2 on (Us2.ID = Cad.FK_USUARIO_OUTROS_DADOS)\r"
    "left join SYS_USUARIO Us3 on (Us3.ID = Cad.FK_USUARIO_DADOS_TECNICOS)\r"
    "left join SYS_USUARIO Us4 on (Us4.ID = Cad.FK_USUARIO_REVISAO)\r"
    "left join SYS_USUARIO Us5 on (Us5.ID = Cad.FK_USUARIO_ULTIMA_ALTERACAO)\r"
    "left join FATURA_PRAZO FP on (FP.ID = Cad.FK_FATURA_PRAZO)\r"
    "left join TABELA_PRECO TP on (TP.ID = Cad.FK_TABELA_PRECO)\r"
    "left join CONTA_CORRENTE CC on (CC.ID = Cad.FK_CONTA_CORRENTE)\r"
    "left join REGIAO RMa on (RMa.ID = Cad.FK_REGIAO_MACRO)\r"
    "left join REGIAO RMi on (RMi.ID = Cad.FK_REGIAO_MICRO and RMi.NIVEL = 2 and RMi.FK_GRUPO_SUPERIOR = "
    "Cad.FK_REGIAO_MACRO)\r"
    "left join REGIAO RSu on (RSu.ID = Cad.FK_REGIAO_SUB and RSu.NIVEL = 3 and RSu.FK_GRUPO_SUPERIOR = "
    "Cad.FK_REGIAO_MICRO)\r"
    "left join BASE_DADOS BD on (BD.ID = Cad.FK_BASE_DADOS)\r"
    "left join VERSAO Ver on (Ver.ID = Cad.FK_VERSAO)\r"
    "left join CADASTRO_TIPO CT on (CT.ID = Cad.FK_CADASTRO_TIPO)\r"
    "left join CADASTRO_GRUPO CG on (CG.ID = Cad.FK_CADASTRO_GRUPO)\r"
    "left join CADASTRO CBD on (CBD.ID = Cad.FK_CADASTRO_BASE_DADOS)\r"
    "where Cad.ID = :ID";

// Columns whose text handlers the party hooks.
constexpr const char *kCodificados[] = {
    "FISICA_JURIDICA", "STATUS",           "STATUS_SISTEMAS",       "STATUS_COMERCIAL", "REGIME_APURACAO_ICMS",
    "POSSUI_KALIMBERO", "TIPO_SISTEMA",    "EMITE_NOTA",            "CONTRIBUINTE_ICMS", "TIPO_BASE_DADOS",
    "ATUALIZA_FISCAL_ATIVO", "STATUS_VELMO", "STATUS_DOC_VELMO",    "COMODATO",         "LKP_TIPO_ATENDIMENTO",
};

// Columns whose changes reach FieldOnChange (the roles' rules read
// RAZAO_SOCIAL and LIMITE_VENDA_VALOR too).
constexpr const char *kAlteracao[] = {"FISICA_JURIDICA",    "CNPJ_CPF",       "LKP_MICRO_DESCRICAO",
                                      "LKP_SUB_DESCRICAO",  "LKP_OUTRAS_OBS", "OUTRAS_OBSERVACOES",
                                      "STATUS",             "RAZAO_SOCIAL",   "LIMITE_VENDA_VALOR"};

constexpr const char *kFlagsNovo[] = {
    "CHK_FUNCIONARIO",     "CHK_CLIENTE",           "CHK_FORNECEDOR",      "CHK_CONTABILIDADE",
    "CHK_TRANSPORTADORA",  "CHK_EMPRESA",           "CHK_DESPACHANTE_ADUANEIRO", "CHK_REPLICACAO",
    "CHK_VENDEDOR",        "CHK_ECOMMERCE",         "CHK_SINCRONIZAR_REP", "CHK_COMERCIAL_VELMO",
    "CHK_COMERCIAL_REVENDA", "CHK_COMERCIAL_EQUIP", "CHK_SISTEMAS",        "NAO_VALIDAR",
    "POSSUI_KALIMBERO",
};

constexpr const char *kZerosNovo[] = {
    "REPLICACAO_FRANQUIA", "REGIME_APURACAO_ICMS", "TIPO_SISTEMA",     "SITE_NEWSLETTER",
    "SITE_APPROVED",       "SITE_STATUS",          "TIPO_BASE_DADOS",  "COMISSAO_VENDEDOR",
    "COMISSAO_VENDEDOR_EQUIP", "COMISSAO_VENDEDOR_SISTEMA", "PERCENTUAL_ULTIMO_REAJUSTE",
};

int usuarioAtual() { return DadosGerais ? DadosGerais->UsuarioAtual().ID : 0; }
int empresaAtual() { return DadosGerais ? DadosGerais->EmpresaID() : 0; }

} // namespace

TCad_Cadastro::TCad_Cadastro(QObject *AOwner, TAbsDataBase *pBase) : TBaseSistema(AOwner, pBase) {}

const QString &TCad_Cadastro::MascaraCPF()
{
    static const QString m = QStringLiteral("999.999.999-99;1; ");
    return m;
}

const QString &TCad_Cadastro::MascaraCNPJ()
{
    static const QString m = QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; ");
    return m;
}

bool TCad_Cadastro::DocumentoVazio(const QString &pDocumento)
{
    const QString t = pDocumento.trimmed();
    return t.isEmpty() || t == QLatin1String(".   .   /    -") || t == QLatin1String(".   .   -")
        || TPF_String::GetNumbersAndLetters(t).isEmpty();
}

void TCad_Cadastro::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Def().TableName = QStringLiteral("CADASTRO");
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().Generator = QStringLiteral("GEN_CADASTRO_ID");
    Def().GeneratorField = QStringLiteral("ID");
    Def().SQL_Select = L(kSelect);
    for (const TLookupCadastro &l : kLookups)
        AdicionaLookup(L(l.Tabela), QStringLiteral("ID"), L(l.Coluna), L(l.Chave), L(l.Resultado),
                       l.Tamanho ? nx::db::ftString : nx::db::ftInteger, l.Tamanho, L(l.Condicao), false, l.Tipo);
}

void TCad_Cadastro::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    DtSet()->OnBeforeCreateFields = [](nx::db::DataSet *pDs) {
        for (const TCampoExtra &e : kExtras)
            pDs->FieldDefs().Add(L(e.Nome), e.Tipo, e.Tamanho);
    };
}

void TCad_Cadastro::CreateAfter()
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
            FieldOnChange(pCampo);
        };
    }
    for (const char *nome : kCodificados)
        LigarTexto(nome);
    Campo(QStringLiteral("DATA_CADASTRO"))->setDisplayFormat(QStringLiteral("DD/MM/YYYY"));
    for (const char *nome : {"DATA_CADASTRO", "DATA_ABERTURA_RECEITA", "DATA_ENCERRAMENTO_RECEITA"})
        Campo(L(nome))->setEditMask(QStringLiteral("99/99/9999;1; "));
    Campo(QStringLiteral("CNPJ_CPF"))->setEditMask(MascaraCNPJ());
}

void TCad_Cadastro::LigarTexto(const char *pCampo)
{
    Field *f = Campo(L(pCampo));
    f->OnGetText = [this](Field *s, QString &t, bool d) { FieldGetText(s, t, d); };
    f->OnSetText = [this](Field *s, const QString &t) { FieldSetText(s, t); };
    if (QLatin1String(pCampo) == QLatin1String("LKP_TIPO_ATENDIMENTO"))
        f->setAlignment(Qt::AlignLeft);
}

void TCad_Cadastro::FieldGetText(Field *Sender, QString &Text, bool)
{
    Text = TCadastroCodigos::Texto(TCadastroCodigos::Lista(Sender->FieldName()),
                                   Sender->IsNull() ? QVariant() : Sender->AsVariant());
}

void TCad_Cadastro::FieldSetText(Field *Sender, const QString &Text)
{
    const QVariant codigo = TCadastroCodigos::Codigo(TCadastroCodigos::Lista(Sender->FieldName()), Text);
    if (!codigo.isValid())
        return;
    if (codigo.isNull())
        Sender->Clear();
    else if (Sender->DataType() == nx::db::ftString || Sender->DataType() == nx::db::ftMemo)
        Sender->setAsString(codigo.toString());
    else
        Sender->setAsInteger(codigo.toInt());
}

bool TCad_Cadastro::Navegando() const { return DtSet()->Status() == DtSetSt_Browsing; }

void TCad_Cadastro::DataSetNewRecord(nx::db::DataSet *)
{
    const auto valor = [this](const char *pCampo, const QVariant &pValor) { Campo(L(pCampo))->setValue(pValor); };
    // A new party is active for the screens and for the searches alike.
    valor("STATUS", 1);
    valor("STATUS_SISTEMAS", 1);
    valor("STATUS_COMERCIAL", 2);
    TAbsDataBase *db = DefTabela().DataBase;
    valor("DATA_CADASTRO", db ? db->GetDateTime() : QDateTime::currentDateTime());
    valor("FISICA_JURIDICA", QStringLiteral("J"));
    for (const char *f : kFlagsNovo)
        valor(f, QStringLiteral("N"));
    valor("EMITE_NOTA", QStringLiteral("S"));
    for (const char *f : kZerosNovo)
        valor(f, 0);
    valor("CONTRIBUINTE_ICMS", 9);
    for (const char *f : {"FK_FATURA_PRAZO", "FK_TABELA_PRECO", "DATA_ABERTURA_RECEITA", "DATA_ENCERRAMENTO_RECEITA"})
        Campo(L(f))->Clear();
    valor("FK_USUARIO", usuarioAtual());
    valor("FK_EMPRESA", empresaAtual());
    valor("DATA_HORA", QDateTime::currentDateTime());
}

void TCad_Cadastro::CopiaObservacao(Field *pOrigem, const char *pDestino, int pTamanho)
{
    if (FCopiandoObs)
        return;
    FCopiandoObs = true;
    const auto fim = qScopeGuard([this] { FCopiandoObs = false; });
    const QString texto = pOrigem->AsString();
    Campo(L(pDestino))->setAsString(pTamanho > 0 ? texto.left(pTamanho) : texto);
}

void TCad_Cadastro::ValidaRegiao(const char *pFilho, const char *pPai, const QString &pMensagem)
{
    Field *filho = Campo(L(pFilho));
    if (filho->IsNull())
        return;
    const QVariant superior = Valor(QStringLiteral("REGIAO"), QStringLiteral("FK_GRUPO_SUPERIOR"),
                                    QStringLiteral("ID = :ID"), {filho->AsInteger()});
    Field *pai = Campo(L(pPai));
    if (superior.isNull() || pai->IsNull() || superior.toInt() != pai->AsInteger()) {
        filho->Clear();
        throw TExceptionValidacao(pMensagem);
    }
}

void TCad_Cadastro::FieldOnChange(Field *Sender)
{
    if (Sender->IsNull())
        return;
    const QString nome = Sender->FieldName().toUpper();
    if (nome == QLatin1String("OUTRAS_OBSERVACOES")) {
        CopiaObservacao(Sender, "LKP_OUTRAS_OBS", 200);
    } else if (nome == QLatin1String("LKP_OUTRAS_OBS")) {
        CopiaObservacao(Sender, "OUTRAS_OBSERVACOES", 0);
    } else if (nome == QLatin1String("FISICA_JURIDICA")) {
        const bool fisica = Sender->AsString() == QLatin1String("F");
        Campo(QStringLiteral("CNPJ_CPF"))->setEditMask(fisica ? MascaraCPF() : MascaraCNPJ());
        if (fisica && Navegando())
            Campo(QStringLiteral("CONTRIBUINTE_ICMS"))->setAsInteger(9);
    } else if (nome == QLatin1String("LKP_MICRO_DESCRICAO")) {
        ValidaRegiao("FK_REGIAO_MICRO", "FK_REGIAO_MACRO", U("Essa Micro Região não pertence a Macro Região selecionada ! "));
    } else if (nome == QLatin1String("LKP_SUB_DESCRICAO")) {
        ValidaRegiao("FK_REGIAO_SUB", "FK_REGIAO_MICRO",
                     U("Essa SubMicro Região não pertence a  Micro Região selecionada ! "));
    } else if (nome == QLatin1String("CNPJ_CPF")) {
        if (Navegando() && Campo(QStringLiteral("NAO_VALIDAR"))->AsString() != QLatin1String("S")
            && !DocumentoVazio(Sender->AsString()))
            Valida_CPF_CNPJ();
    } else if (nome == QLatin1String("STATUS")) {
        if (Navegando() && (Sender->AsInteger() == 1 || Sender->AsInteger() == 2))
            Campo(QStringLiteral("STATUS_SISTEMAS"))->setAsInteger(Sender->AsInteger());
    }
}

void TCad_Cadastro::Exige(const char *pCampo, const QString &pMensagem)
{
    TPF_DataBase::FieldValid(Campo(L(pCampo)), pMensagem, true);
}

void TCad_Cadastro::AvisoEAborta(Field *pCampo, const QString &pMensagem)
{
    TNotificador::Aviso(pMensagem);
    if (pCampo)
        pCampo->FocusControl();
    nx::db::Abort();
}

void TCad_Cadastro::Valida_CPF_CNPJ()
{
    Field *doc = Campo(QStringLiteral("CNPJ_CPF"));
    // A document of mask characters only is no document.
    if (DocumentoVazio(doc->AsString())) {
        doc->FocusControl();
        throw TExceptionValidacao(U("É necessário que se informe o CNPJ/CPF"));
    }
    if (Campo(QStringLiteral("FISICA_JURIDICA"))->AsString() != QLatin1String("J")) {
        if (!TPF_Validacao::CPFValido(doc->AsString()))
            AvisoEAborta(doc, U("CPF Inválido!"));
    } else if (!TPF_Validacao::CNPJValido(doc->AsString())) {
        AvisoEAborta(doc, U("CNPJ Inválido!"));
    }
}

QVariant TCad_Cadastro::Valor(const QString &pTabela, const QString &pCampo, const QString &pWhere,
                              const QVariantList &pValores) const
{
    TSQLFiltro f;
    QString texto = pWhere;
    // ":NOME" placeholders of the condition take the values in order.
    qsizetype i = 0;
    for (const QVariant &v : pValores) {
        const qsizetype p = texto.indexOf(QLatin1Char(':'), i);
        if (p < 0)
            break;
        qsizetype fim = p + 1;
        while (fim < texto.size() && (texto.at(fim).isLetterOrNumber() || texto.at(fim) == QLatin1Char('_')))
            ++fim;
        const QString marcador = f.Parametro(v);
        texto.replace(p, fim - p, marcador);
        i = p + marcador.size();
    }
    f.Texto = texto;
    const QStringList valores = TPF_DataBase::GetArrayRegsInSQL(pTabela, pCampo, f, Transaction());
    if (valores.isEmpty())
        return {};
    return valores.first();
}

int TCad_Cadastro::EncontraCNPJ_CPF(const QString &pCNPJ, int)
{
    if (DocumentoVazio(pCNPJ))
        return 0;
    Field *id = Campo(QStringLiteral("ID"));
    const QVariant achado = Valor(
        QStringLiteral("CADASTRO"), QStringLiteral("ID"),
        QStringLiteral("ID <> :ID and upper(replace(replace(replace(replace(CNPJ_CPF, '.', ''), '/', ''), '-', ''), ' ', "
                       "'')) = :DOC"),
        {id->IsNull() ? 0 : id->AsInteger(), TPF_String::GetNumbersAndLetters(pCNPJ).toUpper()});
    return achado.isNull() ? 0 : achado.toInt();
}

int TCad_Cadastro::EncontraCodigo(const QString &pCodigo, int pState)
{
    if (pState == nx::db::dsEdit)
        return 0;
    bool ok = false;
    const int codigo = pCodigo.trimmed().toInt(&ok);
    if (!ok)
        return 0;
    const QVariant achado = Valor(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("ID = :ID"), {codigo});
    return achado.isNull() ? 0 : achado.toInt();
}

void TCad_Cadastro::CarregaImagem(const QString &pPath)
{
    TPF_Imagem::JPEGSaveToDB(pPath, Campo(QStringLiteral("FOTO")));
}

TCad_CadastroEndereco *TCad_Cadastro::EnderecoFaturamento() const
{
    TCad_CadastroEndereco *achado = nullptr;
    for (TCad_CadastroEndereco *e : findChildren<TCad_CadastroEndereco *>(Qt::FindDirectChildrenOnly))
        if (e->TipoEndereco() == EndTp_Fatura)
            achado = e;
    return achado;
}

void TCad_Cadastro::DataSetBeforePost(nx::db::DataSet *)
{
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const auto campo = [this](const char *p) { return Campo(L(p)); };
    Exige("RAZAO_SOCIAL", U("É Necessario que se informe a Razão Social"));

    Field *tipo = campo("FISICA_JURIDICA");
    const QString pessoa = tipo->AsString();
    if (pessoa != QLatin1String("J") && pessoa != QLatin1String("F"))
        AvisoEAborta(tipo, U("Tipo(Fisica/Juridica) preenchido incorretamente"));

    Field *contribuinte = campo("CONTRIBUINTE_ICMS");
    Field *ie = campo("INSCRICAO_RG");
    if (pessoa == QLatin1String("F"))
        contribuinte->setAsInteger(9);
    if (ie->AsString().trimmed().toUpper() == QLatin1String("ISENTO"))
        ie->Clear();
    if (pessoa == QLatin1String("J") && ie->IsNull() && !contribuinte->IsNull() && contribuinte->AsInteger() == 1)
        throw TExceptionValidacao(U("O cadastro não pode ser Contribuinte de ICMS com Inscrição Estadual isento!\rPreencha a "
                                    "Inscrição Estadual, ou altere o Tipo de Contribuinte ICMS. "));

    for (const char *f : {"COMISSAO_VENDEDOR", "COMISSAO_VENDEDOR_EQUIP", "COMISSAO_VENDEDOR_SISTEMA",
                          "PERCENTUAL_ULTIMO_REAJUSTE"})
        if (campo(f)->IsNull())
            campo(f)->setAsInteger(0);

    if (!campo("TIPO_BASE_DADOS")->IsNull() && campo("TIPO_BASE_DADOS")->AsInteger() == 1
        && campo("FK_CADASTRO_BASE_DADOS")->IsNull())
        throw TExceptionValidacao(U("Para o tipo de Base: \"Incluido em Base de Outro cliente\" \rÉ necessário preencher o "
                                    "campo \"Base de Dados\"!"));

    Field *doc = campo("CNPJ_CPF");
    const QVariant nulo = Valor(QStringLiteral("PARAMETROS"), QStringLiteral("CPF_CNPJ_NULO"), QString());
    if (nulo.toString() == QLatin1String("N") || (!doc->IsNull() && !DocumentoVazio(doc->AsString())))
        Valida_CPF_CNPJ();

    if (TCad_CadastroEndereco *end = EnderecoFaturamento()) {
        Field *uf = end->Campo(QStringLiteral("UF"));
        if (end->DtSet()->IsEmpty() || uf->IsNull() || uf->AsString().trimmed().isEmpty())
            AvisoEAborta(uf, U("Informe o Estado para validar a inscrição estadual!"));
        if (!contribuinte->IsNull() && contribuinte->AsInteger() == 1) {
            Exige("INSCRICAO_RG", U("Informe a I.E./R.G."));
            const QString texto = ie->AsString().trimmed();
            if (!ie->IsNull() && texto.toUpper() != QLatin1String("ISENTO") && pessoa == QLatin1String("J")
                && !TPF_Validacao::InscricaoValida(texto, uf->AsString())) {
                ie->FocusControl();
                throw TExceptionValidacao(U("Inscrição Estadual inválida para o Estado %1!").arg(uf->AsString()));
            }
        }
    }

    if (campo("STATUS")->IsNull())
        throw TExceptionValidacao(U("Informe o Status do Cadastro!"));

    campo("FK_USUARIO_OUTROS_DADOS")->setAsInteger(usuarioAtual());

    if (campo("ATUALIZA_FISCAL_ATIVO")->AsString() == QLatin1String("S") && !campo("FK_CADASTRO_GRUPO")->IsNull()) {
        Field *id = campo("ID");
        const QVariant outros =
            Valor(QStringLiteral("CADASTRO"), QStringLiteral("count(*)"),
                  QStringLiteral("fk_cadastro_grupo = :GRUPO and ATUALIZA_FISCAL_ATIVO='S' and ID <> :ID"),
                  {campo("FK_CADASTRO_GRUPO")->AsInteger(), id->IsNull() ? 0 : id->AsInteger()});
        if (outros.toInt() > 0)
            throw TExceptionValidacao(U("Já existe uma empresa deste grupo de empresas com Atualiza Fiscal Ativo."));
    }

    for (const auto &[nome, mensagem] :
         {std::pair{"E_MAIL", "O E-Mail digitado no campo  E-Mail é inválido!"},
          std::pair{"E_MAIL_ALTERNATIVO", "O E-Mail digitado no campo  E-Mail Alternativo é inválido!"}}) {
        Field *f = campo(nome);
        const QString email = f->AsString().trimmed();
        if (!email.isEmpty() && !T_EMail::ValidarEmail(email)) {
            f->FocusControl();
            throw TExceptionValidacao(U(mensagem));
        }
    }
}

// ---------------------------------------------------------------------------

TOtr_CadastroValidar::TOtr_CadastroValidar(QObject *AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

bool TOtr_CadastroValidar::Validar(bool pValidarCpfCnpj, bool pValidarEmail)
{
    FCadastroErros = 0;
    const auto marca = [this](TCadastroErro e) { FCadastroErros |= quint16(1u << e); };
    TAbsTransaction *tr = Transaction();
    TAbsTransactionGuard nivel(*tr);
    std::unique_ptr<TAbsQuery> q = tr->GetNewAbsQuery();
    q->SQL().setText(QStringLiteral(
        "select Cad.*, CadEnd.LOGRADOURO, CadEnd.BAIRRO, CadEnd.CIDADE, CadEnd.UF, CadEnd.FK_UF_MUNICIPIO_IBGE,\r"
        " CadEnd.NUMERO, CadEnd.FK_PAISES,\r"
        " (select count(*) from ICMS_UF IU where IU.UF = CadEnd.UF and IU.FK_ICMS = 1) QTDE_ICMS_UF\r"
        "from CADASTRO Cad\r"
        "inner join CADASTRO_ENDERECO CadEnd on (CadEnd.FK_CADASTRO = Cad.ID and CadEnd.TIPO_ENDERECO = 0)\r"
        "where Cad.ID = :ID"));
    q->ParamByName(QStringLiteral("ID")).setValue(QVariant(FCadastroID));
    q->Open();
    const bool linha = !q->Eof();
    const auto texto = [&](const char *c) { return linha ? q->FieldByName(L(c)).AsString().trimmed() : QString(); };
    const auto nulo = [&](const char *c) { return !linha || q->FieldByName(L(c)).IsNull(); };
    const QString pessoa = texto("FISICA_JURIDICA");
    const QString uf = texto("UF");
    if (linha && !nulo("STATUS") && q->FieldByName(QStringLiteral("STATUS")).AsInteger() == 2)
        marca(ceStatus);
    if (pessoa == QLatin1String("J") && !TPF_Validacao::InscricaoValida(texto("INSCRICAO_RG"), uf))
        marca(ceInscricaoEstadual);
    const QString razao = texto("RAZAO_SOCIAL");
    if (razao.isEmpty() || razao.size() > 60)
        marca(ceRazaoSocial);
    if (texto("LOGRADOURO").isEmpty())
        marca(ceEndereco);
    if (texto("BAIRRO").isEmpty())
        marca(ceBairro);
    if (nulo("FK_PAISES"))
        marca(cePais);
    if (nulo("NUMERO"))
        marca(ceNumero);
    if (pValidarEmail && !T_EMail::ValidarEmail(texto("E_MAIL")))
        marca(ceEmail);
    if (uf.isEmpty() || !linha || q->FieldByName(QStringLiteral("QTDE_ICMS_UF")).AsInteger() == 0)
        marca(ceUF);
    if (uf != QLatin1String("EX") && pValidarCpfCnpj) {
        if (!TPF_Validacao::CNPJ_CPF_Valido(texto("CNPJ_CPF")))
            marca(ceCNPJ);
        if (texto("CIDADE").isEmpty() || nulo("FK_UF_MUNICIPIO_IBGE"))
            marca(ceCidade);
        const int regime = nulo("REGIME_APURACAO_ICMS") ? 0 : q->FieldByName(QStringLiteral("REGIME_APURACAO_ICMS")).AsInteger();
        if (pessoa == QLatin1String("J") && (regime < 1 || regime > 4))
            marca(ceRegimeApuracao);
    }
    q->Close();
    nivel.Commit();
    return FCadastroErros == 0;
}
