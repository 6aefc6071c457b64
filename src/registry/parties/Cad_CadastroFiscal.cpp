#include "registry/parties/Cad_CadastroFiscal.h"

#include "common/Exceptions.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "registry/parties/Cad_Cadastro.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "registry/parties/CadastroCampos.h"
#include "registry/parties/CadastroCodigos.h"
#include "util/PF_String.h"
#include "util/PF_Validacao.h"

#include <initializer_list>
#include <set>
#include <utility>

using nx::db::Field;

namespace {

QString L(const char *p) { return QString::fromUtf8(p); }

// The stored value of each column is the position of its text: the order
// is part of the data.
constexpr TOpcaoCodigo kPerfil[] = {{"0", "A"}, {"1", "B (Em Desenvolvimento)"}, {"2", "C (Em Desenvolvimento)"}};
constexpr TOpcaoCodigo kTipoAtividade[] = {
    {"0", "0 - Industrial ou equiparado a industrial"}, {"1", "1 - Prestador de serviços"},
    {"2", "2 - Atividade de comércio"},                 {"3", "3 - Atividade financeira"},
    {"4", "4 - Atividade imobiliária"},                 {"5", "5 - Outros"}};
constexpr TOpcaoCodigo kCRT[] = {{"0", "1 - Simples Nacional"},
                                 {"1", "2 - Simples Nacional - Excesso de sublimite da receita bruta"},
                                 {"2", "3 - Regime Normal"},
                                 {"3", "4 - Mei"}};
constexpr TOpcaoCodigo kCreditoSimples[] = {
    {"0", "Não"}, {"1", "Nos registros C100 e filhos"}, {"2", "Nos registros E100, E111 e E113"}};
constexpr TOpcaoCodigo kSituacaoEspecial[] = {{"0", "Nenhum"},   {"1", "0 - Abertura"},     {"2", "1 - Cisao"},
                                              {"3", "2 - Fusao"}, {"4", "3 - Incorporacao"}, {"5", "4 - Encerramento"}};
constexpr TOpcaoCodigo kNaturezaJuridica[] = {
    {"0", "00 - Sociedade empresarial em geral"},
    {"1", "01 - Sociedade cooperativa"},
    {"2", "02 - Entidade sujeita ao PIS/Pasep exclusivamente com base na folha de salarios"}};
constexpr TOpcaoCodigo kPeriodoIPI[] = {{"0", "0 - Mensal"}, {"1", "1 - Decencial"}};
constexpr TOpcaoCodigo kCodigoProduto[] = {{"0", "Código"}, {"1", "Referência"}};
constexpr TOpcaoCodigo kIncidencia[] = {
    {"0", "1 - Escrituração de operações com incidência exclusivamente no regime não-cumulativo"},
    {"1", "2 - Escrituração de operações com incidência exclusivamente no regime cumulativo"},
    {"2", "3 - Escrituração de operações com incidência nos regimes não-cumulativo e cumulativo (Em desenvolvimento)"}};
constexpr TOpcaoCodigo kMetodoCredito[] = {
    {"0", "1 - Método de Apropriação Direta"},
    {"1", "2 - Método de Rateio Proporcional (Receita Bruta) (Em Desenvolvimento)"}};
constexpr TOpcaoCodigo kTipoContribuicao[] = {
    {"0", "1 - Apuração da Contribuição Exclusivamente a Alíquota Básica"},
    {"1", "2 - Apuração da Contribuição a Alíquotas Específicas(Diferenciadas e/ou por Unidade de Medida de Produto)"}};
constexpr TOpcaoCodigo kRegimeEscrituracao[] = {
    {"0", "1 - Regime de Caixa - Escrituração consolidada(Registro F500) (Em desenvolvimento)"},
    {"1", "2 - Regime de Competência - Escrituração consolidada(Registro F550)"},
    {"2", "9 - Regime de Competência - Escrituração detalhada, com base nos registros dos Blocos \"A\", \"C\", "
          "\"D\" e \"F\""}};
constexpr TOpcaoCodigo kRegistroISSQN[] = {{"0", "Não Utiliza ISS"}, {"1", "Microempresa Municipal"},
                                           {"2", "Estimativa"},      {"3", "Sociedade Profissionais"},
                                           {"4", "Cooperativa"},     {"5", "MEI"}};
constexpr TOpcaoCodigo kClassificacaoIPI[] = {
    {"0", "00 - Industrial - Transformação"},
    {"1", "01 - Industrial - Beneficiamento"},
    {"2", "02 - Industrial - Montagem"},
    {"3", "03 - Industrial - Acondicionamento ou Reacondicionamento"},
    {"4", "04 - Industrial - Renovação ou Recondicionamento"},
    {"5", "05 - Equiparado a industrial - Por opção"},
    {"6", "06 - Equiparado a industrial - Importação Direta"},
    {"7", "07 - Equiparado a industrial - Por lei específica"},
    {"8", "08 - Equiparado a industrial - Não enquadrado nos códigos 05, 06 ou 07"},
    {"9", "09 - Outros"}};
constexpr TOpcaoCodigo kSimNao[] = {{"S", "Sim"}, {"N", "Não"}};

constexpr TCampoCodificado ColunasCodificadas[] = {
    {"PERFIL", kPerfil},
    {"TIPO_ATIVIDADE", kTipoAtividade},
    {"CRT", kCRT},
    {"CREDITO_SIMPLES_NACIONAL", kCreditoSimples},
    {"SITUACAO_ESPECIAL_INDICADOR", kSituacaoEspecial},
    {"NATUREZA_JURIDICA_INDICADOR", kNaturezaJuridica},
    {"IPI_PERIODO_APURACAO", kPeriodoIPI},
    {"TIPO_COD_PRODUTO_SPED", kCodigoProduto},
    {"INCIDENCIA_TRIBUTARIA", kIncidencia},
    {"METODO_CREDITO", kMetodoCredito},
    {"TIPO_CONTRIBUICAO", kTipoContribuicao},
    {"REGIME_ESCRITURACAO", kRegimeEscrituracao},
    {"REGISTRO_TRIB_ISSQN", kRegistroISSQN},
    {"CLASSIFICACAO_CONTRIBUINTE_IPI", kClassificacaoIPI},
    {"DIREITO_CREDITO_IPI", kSimNao},
};

// The activity flags that exclude each other, with the line of business of
// the configuration each one stands for.
const std::pair<const char *, TEmpresaRamoAtividade> Atividades[] = {
    {"CHK_INDUSTRIAL", EmpRmAtv_Industria},     {"CHK_ATACADO", EmpRmAtv_Atacado},
    {"CHK_VAREJO", EmpRmAtv_Varejo},            {"CHK_IMPORTADOR", EmpRmAtv_Importador},
    {"CHK_EXPORTADOR", EmpRmAtv_Exportador},    {"CHK_DESPOSITO_FECHADO", EmpRmAtv_DepositoFechado},
};

const char *const FlagsNovoRegistro[] = {"CHK_INDUSTRIAL", "CHK_ATACADO",    "CHK_VAREJO",           "CHK_PRESTADOR_SERVICO",
                                         "CHK_IMPORTADOR", "CHK_EXPORTADOR", "CHK_DESPOSITO_FECHADO"};

enum : int { RegimePresumido = 1, RegimeSimples = 2, RegimeReal = 3, RegimeMEI = 4 };

bool simplesOuMEI(int pRegime) { return pRegime == RegimeSimples || pRegime == RegimeMEI; }

[[noreturn]] void recusar(Field *pCampo, const QString &pMensagem)
{
    if (pCampo)
        pCampo->FocusControl();
    throw TExceptionValidacao(pMensagem);
}

[[noreturn]] void indisponivel(Field *pCampo, const QString &pMensagem)
{
    pCampo->FocusControl();
    throw TExceptionRecursoNaoDisponivel(pMensagem);
}

} // namespace

std::span<const TOpcaoCodigo> TCad_CadastroFiscal::Lista(const QString &pColuna)
{
    for (const TCampoCodificado &c : ColunasCodificadas)
        if (pColuna.compare(QLatin1String(c.Campo), Qt::CaseInsensitive) == 0)
            return c.Opcoes;
    return {};
}

void TCad_CadastroFiscal::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Def().TableName = QStringLiteral("CADASTRO_FISCAL");
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().Generator = QStringLiteral("GEN_CADASTRO_FISCAL_ID");
    Def().GeneratorField = QStringLiteral("ID");
    Def().FieldKeyMaster = QStringLiteral("ID");
    Def().FieldKeyDetail = QStringLiteral("FK_CADASTRO");
    Def().SQL_Select = QStringLiteral(
        "select F.*,\r"
        "  (Cont.RAZAO_SOCIAL) LKP_CONTABILISTA,\r"
        "  (Farm.RAZAO_SOCIAL) LKP_FARMACEUTICO,\r"
        "  (Cn.CODIGO) LKP_CNAE_CODIGO,\r"
        "  (Cn.DESCRICAO) LKP_CNAE_DESCRICAO,\r"
        "  (GrF.DESCRICAO) LKP_GRUPO_FISCAL_DESCRICAO,\r"
        "  (GrS.DESCRICAO) LKP_GRUPO_SERVICO_DESCRICAO,\r"
        "  (O1.DESCRICAO) LKP_DS_RESSARCIMENTO_ST_C197,\r"
        "  (O2.DESCRICAO) LKP_DS_RESSARCIMENTO_ST_E110,\r"
        "  (O3.DESCRICAO) LKP_DS_OP_PROP_SUBST_ST_C197,\r"
        "  (O4.DESCRICAO) LKP_DS_OP_PROP_SUBST_ST_E110\r"
        "from CADASTRO_FISCAL F\r"
        "left join CADASTRO Cont on (Cont.ID = F.FK_CONTABILISTA)\r"
        "left join CADASTRO Farm on (Farm.ID = F.FK_FARMACEUTICO and Farm.CHK_FUNCIONARIO = 'S')\r"
        "left join CNAE Cn on (Cn.ID = F.FK_CNAE)\r"
        "left join PRODUTO_FISCAL_GRUPO GrF on (GrF.ID = F.FK_PRODUTO_FISCAL_GRUPO and GrF.STATUS = 0)\r"
        "left join PRODUTO_SERVICO_GRUPO GrS on (GrS.ID = F.FK_PRODUTO_SERVICO_GRUPO)\r"
        "left join OBSERVACAO O1 on (O1.ID = F.FK_OBS_RESSARCIMENTO_ST_C197)\r"
        "left join OBSERVACAO O2 on (O2.ID = F.FK_OBS_RESSARCIMENTO_ST_E110)\r"
        "left join OBSERVACAO O3 on (O3.ID = F.FK_OBS_OP_PROP_SUBST_ST_C197)\r"
        "left join OBSERVACAO O4 on (O4.ID = F.FK_OBS_OP_PROP_SUBST_ST_E110)\r"
        "Where F.FK_CADASTRO = :CADASTRO");

    const QString id = QStringLiteral("ID");
    const QString cadastro = QStringLiteral("CADASTRO");
    const QString obs = QStringLiteral("OBSERVACAO");
    const QString descricao = QStringLiteral("DESCRICAO");
    AdicionaLookup(cadastro, id, QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("FK_CONTABILISTA"),
                   QStringLiteral("LKP_CONTABILISTA"), nx::db::ftString, 80, {}, false, TpLk_Contabilidade);
    AdicionaLookup(cadastro, id, QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("FK_FARMACEUTICO"),
                   QStringLiteral("LKP_FARMACEUTICO"), nx::db::ftString, 50, QStringLiteral("CHK_FUNCIONARIO = 'S'"),
                   false, TpLk_Vendedor);
    AdicionaLookup(QStringLiteral("CNAE"), id, QStringLiteral("CODIGO"), QStringLiteral("FK_CNAE"),
                   QStringLiteral("LKP_CNAE_CODIGO"), nx::db::ftString, 10);
    AdicionaLookup(QStringLiteral("CNAE"), id, descricao, QStringLiteral("FK_CNAE"),
                   QStringLiteral("LKP_CNAE_DESCRICAO"), nx::db::ftString, 100);
    // Typing a CNAE code fills the key.
    AdicionaLookup(QStringLiteral("CNAE"), QStringLiteral("CODIGO"), id, QStringLiteral("LKP_CNAE_CODIGO"),
                   QStringLiteral("FK_CNAE"), nx::db::ftInteger, 0);
    AdicionaLookup(QStringLiteral("PRODUTO_FISCAL_GRUPO"), id, descricao, QStringLiteral("FK_PRODUTO_FISCAL_GRUPO"),
                   QStringLiteral("LKP_GRUPO_FISCAL_DESCRICAO"), nx::db::ftString, 50, QStringLiteral("STATUS = 0"));
    AdicionaLookup(QStringLiteral("PRODUTO_SERVICO_GRUPO"), id, descricao, QStringLiteral("FK_PRODUTO_SERVICO_GRUPO"),
                   QStringLiteral("LKP_GRUPO_SERVICO_DESCRICAO"), nx::db::ftString, 50);
    AdicionaLookup(obs, id, descricao, QStringLiteral("FK_OBS_RESSARCIMENTO_ST_C197"),
                   QStringLiteral("LKP_DS_RESSARCIMENTO_ST_C197"), nx::db::ftString, 250);
    AdicionaLookup(obs, id, descricao, QStringLiteral("FK_OBS_RESSARCIMENTO_ST_E110"),
                   QStringLiteral("LKP_DS_RESSARCIMENTO_ST_E110"), nx::db::ftString, 250);
    AdicionaLookup(obs, id, descricao, QStringLiteral("FK_OBS_OP_PROP_SUBST_ST_C197"),
                   QStringLiteral("LKP_DS_OP_PROP_SUBST_ST_C197"), nx::db::ftString, 250);
    AdicionaLookup(obs, id, descricao, QStringLiteral("FK_OBS_OP_PROP_SUBST_ST_E110"),
                   QStringLiteral("LKP_DS_OP_PROP_SUBST_ST_E110"), nx::db::ftString, 250);
}

void TCad_CadastroFiscal::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    for (const TCampoCodificado &c : ColunasCodificadas)
        TCadastroCodigos::Ligar(Campo(L(c.Campo)), c.Opcoes);
    Campo(QStringLiteral("CEI"))->setEditMask(QStringLiteral("99.999.99999/99;0; "));

    QStringList observados{QStringLiteral("LKP_GRUPO_FISCAL_DESCRICAO")};
    for (const auto &a : Atividades)
        observados << L(a.first);
    for (const QString &nome : observados) {
        Field *f = Campo(nome);
        f->OnChange = [this, anterior = f->OnChange](Field *pCampo) {
            if (anterior)
                anterior(pCampo);
            FieldChange(pCampo);
        };
    }
    d->OnNewRecord = [this, anterior = d->OnNewRecord](nx::db::DataSet *pDataSet) {
        if (anterior)
            anterior(pDataSet);
        DataSetNewRecord(pDataSet);
    };
    d->BeforePost = [this, anterior = d->BeforePost](nx::db::DataSet *pDataSet) {
        if (anterior)
            anterior(pDataSet);
        DataSetBeforePost(pDataSet);
    };
}

TCad_Cadastro *TCad_CadastroFiscal::Cadastro() const { return qobject_cast<TCad_Cadastro *>(parent()); }

QVariant TCad_CadastroFiscal::CampoCadastro(const QString &pCampo) const
{
    TCad_Cadastro *c = Cadastro();
    if (!c)
        return {};
    Field *f = c->DtSet()->FindField(pCampo);
    return f && !f->IsNull() ? f->AsVariant() : QVariant();
}

void TCad_CadastroFiscal::DataSetNewRecord(nx::db::DataSet *pDataSet)
{
    Q_UNUSED(pDataSet);
    const std::pair<const char *, int> valores[] = {
        {"PERFIL", 0},         {"TIPO_ATIVIDADE", 0},      {"INCIDENCIA_TRIBUTARIA", 0},
        {"METODO_CREDITO", 0}, {"TIPO_CONTRIBUICAO", 0},   {"REGIME_ESCRITURACAO", 2},
        {"E115_ZFM_VALOR_DECLARATORIO", 0},                {"CLASSIFICACAO_CONTRIBUINTE_IPI", 9},
    };
    for (const auto &[coluna, valor] : valores)
        Campo(L(coluna))->setAsInteger(valor);
    for (const char *flag : FlagsNovoRegistro)
        Campo(L(flag))->setAsString(QStringLiteral("N"));
    Campo(QStringLiteral("DIREITO_CREDITO_IPI"))->setAsString(QStringLiteral("S"));
}

void TCad_CadastroFiscal::FieldChange(Field *Sender)
{
    TBaseSistema::FieldChange(Sender);
    if (FAjustando || !TCad_CadastroCampos::RegrasAtivas(Sender))
        return;
    if (Sender->FieldName().compare(QLatin1String("LKP_GRUPO_FISCAL_DESCRICAO"), Qt::CaseInsensitive) == 0)
        GrupoFiscalAlterado();
    else
        AtividadeAlterada(Sender);
}

void TCad_CadastroFiscal::AtividadeAlterada(Field *Sender)
{
    if (Sender->AsString() != QLatin1String("S"))
        return;
    FAjustando = true;
    const std::unique_ptr<bool, void (*)(bool *)> fim(&FAjustando, [](bool *f) { *f = false; });
    for (const auto &a : Atividades)
        if (Sender->FieldName().compare(L(a.first), Qt::CaseInsensitive) != 0)
            Campo(L(a.first))->setAsString(QStringLiteral("N"));
}

void TCad_CadastroFiscal::GrupoFiscalAlterado()
{
    TCad_Cadastro *cadastro = Cadastro();
    Field *grupo = Campo(QStringLiteral("FK_PRODUTO_FISCAL_GRUPO"));
    if (!cadastro || Campo(QStringLiteral("LKP_GRUPO_FISCAL_DESCRICAO"))->IsNull() || grupo->IsNull())
        return;
    const QVariant outra = TCad_CadastroCampos::ValorSQL(
        Transaction(),
        QStringLiteral("select first 1 F.FK_CADASTRO from CADASTRO_FISCAL F\r"
                       "where F.FK_PRODUTO_FISCAL_GRUPO = :GRUPO and F.FK_CADASTRO <> :CADASTRO"),
        {{QStringLiteral("GRUPO"), grupo->AsInteger()},
         {QStringLiteral("CADASTRO"), CampoCadastro(QStringLiteral("ID")).toInt()}});
    if (!outra.isValid() || outra.isNull())
        return;
    TSysCfgEmpresa *empresa = GSysCfg()->Empresa(outra.toInt());

    const auto limparERecusar = [this, grupo](const char *pMensagem) {
        FAjustando = true;
        grupo->Clear();
        FAjustando = false;
        throw TExceptionValidacao(L(pMensagem));
    };
    TCad_CadastroEndereco *faturamento = cadastro->EnderecoFaturamento();
    if (faturamento
        && (faturamento->DtSet()->IsEmpty()
            || faturamento->Campo(QStringLiteral("UF"))->AsString().compare(empresa->UF, Qt::CaseInsensitive) != 0))
        limparERecusar("Não é possivel associar esse grupo fiscal, por que uma outra empresa com estado diferente já "
                       "está associado a ela!");
    if (int(empresa->RegimeApuracaoICMS) != CampoCadastro(QStringLiteral("REGIME_APURACAO_ICMS")).toInt())
        limparERecusar("Não é possivel associar esse grupo fiscal, por que uma outra empresa, com Regime de Apuracao "
                       "de ICMS, diferente já está associado a ela!");

    std::set<TEmpresaRamoAtividade> deste;
    std::set<TEmpresaRamoAtividade> daOutra;
    for (const auto &[flag, ramo] : Atividades) {
        if (Campo(L(flag))->AsString() == QLatin1String("S"))
            deste.insert(ramo);
        if (empresa->RamoAtividade.count(ramo))
            daOutra.insert(ramo);
    }
    if (deste != daOutra)
        throw TExceptionValidacao(QStringLiteral("Existe uma outra empresa com o mesmo Grupo Fiscal porem com outro "
                                                 "Ramo de Atividade, por favor confira os dados!"));
}

void TCad_CadastroFiscal::DataSetBeforePost(nx::db::DataSet *pDataSet)
{
    Q_UNUSED(pDataSet);
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    if (CampoCadastro(QStringLiteral("CHK_CONTABILIDADE")).toString() == QLatin1String("S"))
        ValidarContabilista();
    if (CampoCadastro(QStringLiteral("CHK_EMPRESA")).toString() == QLatin1String("N") || !Cadastro())
        return;
    ValidarCEI();
    const QVariant gravado = TCad_CadastroCampos::ValorSQL(
        Transaction(), QStringLiteral("select REGIME_APURACAO_ICMS from CADASTRO where ID = :ID and CHK_EMPRESA = 'S'"),
        {{QStringLiteral("ID"), CampoCadastro(QStringLiteral("ID")).toInt()}});
    const int atual = CampoCadastro(QStringLiteral("REGIME_APURACAO_ICMS")).toInt();
    if (FValidaSPED)
        ValidarSPED(gravado.isNull() ? -1 : gravado.toInt(), atual);
    if (simplesOuMEI(atual)) {
        for (const char *c : {"INCIDENCIA_TRIBUTARIA", "METODO_CREDITO", "REGIME_ESCRITURACAO", "TIPO_CONTRIBUICAO"})
            Campo(L(c))->Clear();
        ValidarCRTSimples();
    }
}

void TCad_CadastroFiscal::ValidarContabilista()
{
    Field *cnpj = Campo(QStringLiteral("CONTABILISTA_CNPJ"));
    const QString valor = cnpj->AsString();
    if (valor.trimmed().isEmpty() || TPF_String::GetNumber(valor).isEmpty())
        return;
    if (!TPF_Validacao::CNPJ_CPF_Valido(valor))
        recusar(cnpj, QStringLiteral("CNPJ Inválido"));
}

void TCad_CadastroFiscal::ValidarCEI()
{
    Field *cei = Campo(QStringLiteral("CEI"));
    const QString digitos = TPF_String::GetNumber(cei->AsString());
    if (digitos.isEmpty()) {
        if (!cei->IsNull())
            cei->Clear();
        return;
    }
    if (!TPF_Validacao::CEIValido(digitos))
        recusar(cei, QStringLiteral("CEI inválido! Por favor verifique."));
}

void TCad_CadastroFiscal::ValidarSPED(int pRegimeGravado, int pRegimeAtual)
{
    Field *incidencia = Campo(QStringLiteral("INCIDENCIA_TRIBUTARIA"));
    Field *metodo = Campo(QStringLiteral("METODO_CREDITO"));
    const QString escrituracaoInvalida =
        QStringLiteral("Tipo de escrituração inválida para o tipo de regime de apuração da empresa!");
    if (pRegimeGravado == RegimeReal) {
        if (incidencia->AsInteger() != 0 || incidencia->IsNull())
            recusar(incidencia, escrituracaoInvalida);
        if (metodo->AsInteger() != 0 || metodo->IsNull())
            recusar(metodo, QStringLiteral("Tipo de método de crédito inválido para o tipo de regime de apuração da "
                                           "empresa!"));
    } else if (pRegimeGravado == RegimePresumido) {
        if (incidencia->AsInteger() != 1 || incidencia->IsNull())
            recusar(incidencia, escrituracaoInvalida);
    }
    if (!simplesOuMEI(pRegimeAtual))
        return;
    if (!incidencia->IsNull() && incidencia->AsInteger() == 2)
        indisponivel(incidencia, QStringLiteral("Escrituração de operações com incidência nos regimes não-cumulativo e "
                                                "cumulativo Estão atualmente em desenvolvimento)!"));
    if (!metodo->IsNull() && metodo->AsInteger() == 1)
        indisponivel(metodo, QStringLiteral("Método de Rateio Proporcional (Receita Bruta) atualmente em "
                                            "Desenvolvimento)!"));
    Field *escrituracao = Campo(QStringLiteral("REGIME_ESCRITURACAO"));
    if (Campo(QStringLiteral("CRT"))->AsInteger() >= 2 && !escrituracao->IsNull() && escrituracao->AsInteger() == 0)
        indisponivel(escrituracao,
                     QStringLiteral("Escrituração consolidada(Registro F500) está atualmente em desenvolvimento!"));
}

void TCad_CadastroFiscal::ValidarCRTSimples()
{
    Field *grupo = Campo(QStringLiteral("FK_PRODUTO_FISCAL_GRUPO"));
    if (grupo->IsNull() || Campo(QStringLiteral("CRT"))->AsInteger() == 1)
        return;
    const QVariant outra = TCad_CadastroCampos::ValorSQL(
        Transaction(),
        QStringLiteral("select first 1 F.ID from CADASTRO_FISCAL F\r"
                       "inner join CADASTRO C on (C.ID = F.FK_CADASTRO)\r"
                       "where F.FK_PRODUTO_FISCAL_GRUPO = :GRUPO and C.REGIME_APURACAO_ICMS in (2, 4)\r"
                       "  and F.CRT = 1 and F.FK_CADASTRO <> :CADASTRO"),
        {{QStringLiteral("GRUPO"), grupo->AsInteger()},
         {QStringLiteral("CADASTRO"), CampoCadastro(QStringLiteral("ID")).toInt()}});
    if (outra.isValid() && !outra.isNull())
        throw TExceptionValidacao(QStringLiteral("Existe outra empresa Simples Nacional com o mesmo Grupo Fiscal mas o "
                                                 "CRT diferente!\r\nPara utilizar o mesmo Grupo Fiscal o CRT deve ser "
                                                 "o mesmo entre as empresas."));
}
