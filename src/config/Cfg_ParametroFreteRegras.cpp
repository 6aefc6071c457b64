#include "config/Cfg_ParametroFreteRegras.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/DtSetTemp.h"
#include "data/PF_DataBase.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/Exception.h"

#include <QHash>

#include <memory>

namespace {

const QString SIM = QStringLiteral("Sim");
const QString NAO = QStringLiteral("Não");

QStringList descricoesDiretorias()
{
    QStringList l;
    for (const auto &d : TCfg_ParametroFreteRegras::Diretorias())
        l << QString::fromUtf8(d.Descricao);
    return l;
}

const QHash<QString, QStringList> &tabelaTextos()
{
    static const QHash<QString, QStringList> t = {
        {QStringLiteral("TIPO_CONSULTA"),
         {QStringLiteral("Ambos"), QStringLiteral("Dimensões dos produtos (Projeção)"), QStringLiteral("Digitar volumes")}},
        {QStringLiteral("FRETE_SIMULACAO"), {QStringLiteral("Não Utiliza"), QStringLiteral("No Pedido")}},
        {QStringLiteral("FRETE_GERACAO"),
         {QStringLiteral("Não Utiliza"), QStringLiteral("Conferência"), QStringLiteral("Baixa do Pedido")}},
        {QStringLiteral("FRETE_FINALIZA_COM_SIMULACAO"), {NAO, SIM}},
        {QStringLiteral("INSERE_TRANSPORTADORA"),
         {QStringLiteral("Confirmar Frete"), QStringLiteral("Gerar Etiqueta"), QStringLiteral("Nunca")}},
        {QStringLiteral("STATUS"), {QStringLiteral("Ativo"), QStringLiteral("Inativo")}},
        {QStringLiteral("TIPO"), {QStringLiteral("Correios"), QStringLiteral("Intelipost"), QStringLiteral("DLog")}},
        {QStringLiteral("MODO"), {QStringLiteral("Simulado"), QStringLiteral("Real"), QStringLiteral("Ambos")}},
        {QStringLiteral("MAO_PROPRIA"), {SIM, NAO}},
        {QStringLiteral("SIGEP_DECL_CONTEUDO"), {NAO, SIM}},
        {QStringLiteral("CORREIOS_SOLICITA_COLETA"), {NAO, SIM}},
        {QStringLiteral("AVISO_RECEBIMENTO"), {SIM, NAO}},
        {QStringLiteral("AV_RECEB_ELETRONICO"), {SIM, NAO}},
        {QStringLiteral("AMBIENTE_DLOG"), {QStringLiteral("Homologação"), QStringLiteral("Produção")}},
        {QStringLiteral("UTILIZA_SEGURO"), {SIM, NAO}},
        {QStringLiteral("SIGEP_TIPOIMP"),
         {QStringLiteral("Fixo (10 * 10)"), QStringLiteral("Fixo (10 * 15)"), QStringLiteral("Dinâmico")}},
        {QStringLiteral("DIRETORIA"), descricoesDiretorias()},
    };
    return t;
}

bool validando(TDtSetTemp &pDataSet)
{
    return pDataSet.Status() == DtSetSt_Browsing && pDataSet.RegStatus() != RegSt_Deleting;
}

bool emBranco(const nx::db::DataSet &pDataSet, const char *pCampo)
{
    return pDataSet.FieldByName(QString::fromLatin1(pCampo))->AsString().trimmed().isEmpty();
}

void exigir(const nx::db::DataSet &pDataSet, const char *pCampo, const char *pMensagem)
{
    if (emBranco(pDataSet, pCampo))
        throw TExceptionValidacao(QString::fromUtf8(pMensagem));
}

void zeroQuandoNulo(nx::db::DataSet &pDataSet, const char *pCampo)
{
    nx::db::Field *f = pDataSet.FieldByName(QString::fromLatin1(pCampo));
    if (f->IsNull())
        f->setAsInteger(0);
}

const QString kLayoutTabela = QStringLiteral("SYS_RELATORIO_ITEM");
const QString kMsgInformeLayout = QStringLiteral("Informe um Layout Dinamico!");

QString mensagem(const std::exception &e)
{
    if (const auto *nx = dynamic_cast<const nx::Exception *>(&e))
        return nx->message();
    return QString::fromUtf8(e.what());
}

TAbsDataBase &conexao() { return *TBaseDadosPadrao::BD(); }

// A negative id for a copy of the original pOriginal, inserted at once.
int criarCopia(TAbsDataBase &pDb, int pOriginal)
{
    const int novo = -pDb.GetAutoIncrement(QStringLiteral("GEN_SYS_RELATORIO_ITEM"));
    std::unique_ptr<TAbsTransaction> tr(pDb.GetNewAbsTransaction());
    TAbsTransactionGuard nivel(*tr);
    std::unique_ptr<TAbsQuery> origem(tr->GetNewAbsQuery());
    origem->SQL().setText(QStringLiteral("SELECT * FROM SYS_RELATORIO_ITEM WHERE ID = :ID"));
    origem->ParamByName(QStringLiteral("ID")).setValue(QVariant(pOriginal));
    origem->Open();
    std::unique_ptr<TAbsQuery> insert(tr->GetNewAbsQuery());
    insert->SQL().setText(TPF_DataBase::GetSQLInsert(&pDb, kLayoutTabela));
    static const QStringList copiados = {QStringLiteral("FK_SYS_RELATORIO_PASTA"), QStringLiteral("TAMANHO"),
                                         QStringLiteral("TIPO"),  QStringLiteral("MODIFICADO"),
                                         QStringLiteral("DELETADO"), QStringLiteral("LAYOUT"),
                                         QStringLiteral("MODELO")};
    for (int i = 0; i < insert->ParamCount(); ++i) {
        TAbsParam p = insert->Params(i);
        const QString nome = p.Name().toUpper();
        if (nome == QLatin1String("ID"))
            p.setValue(QVariant(novo));
        else if (nome == QLatin1String("RELATORIO_ORIGINAL"))
            p.setValue(QVariant(pOriginal));
        else if (nome == QLatin1String("DESCRICAO"))
            p.setValue(QVariant((QStringLiteral("** CUSTOMIZADO ** (%1) ").arg(pOriginal)
                                 + origem->FieldByName(QStringLiteral("DESCRICAO")).AsString())
                                    .left(59)));
        else if (copiados.contains(nome))
            p.setValue(origem->FieldByName(nome).Value());
    }
    origem->Close();
    insert->ExecSQL();
    nivel.Commit();
    return novo;
}

} // namespace

QString TCfg_ParametroFreteRegras::SQLParametroFrete()
{
    return QStringLiteral("select\r  PF.*\r ,EMP.FANTASIA AS LKP_EMPRESA\rfrom PARAMETROS_FRETE PF\rleft join CADASTRO EMP "
                          "on (EMP.ID = PF.FK_EMPRESA)\rwhere PF.ID = :ID");
}

QString TCfg_ParametroFreteRegras::SQLTransporte()
{
    return QStringLiteral(
        "select\r  PFT.*\r ,(TRP.FANTASIA)LKP_TRANSPORTADORA\r ,(RDFrete.DESCRICAO)LKP_RDFrete\rfrom "
        "PARAMETROS_FRETE_TRANSP PFT\rLeft  join CADASTRO           TRP     on (TRP.ID                    = "
        "PFT.FK_TRANSPORTADORA)\rLeft  join SYS_RELATORIO_ITEM RDFrete on (PFT.FK_SIGEP_IMP_DINAMICO = RDFrete "
        ".ID)\rwhere PFT.FK_PARAMETROS_FRETE = :FK_PARAMETROS_FRETE");
}

QString TCfg_ParametroFreteRegras::SQLServico()
{
    return QStringLiteral(
        "select\r  PFS.*\r ,TRP.FANTASIA AS LKP_TRANSPORTADORA\rfrom PARAMETROS_FRETE_SERVICO PFS\rinner join "
        "PARAMETROS_FRETE_TRANSP PFT on (PFT.ID = PFS.FK_PARAMETROS_FRETE_TRANSP)\rleft  join CADASTRO                "
        "TRP on (TRP.ID = PFS.FK_TRANSPORTADORA)\rwhere PFT.FK_PARAMETROS_FRETE = :FK_PARAMETROS_FRETE");
}

const std::vector<TCfg_ParametroFreteRegras::TDiretoria> &TCfg_ParametroFreteRegras::Diretorias()
{
    static const std::vector<TDiretoria> d = {
        {"01", "CS", "CS – Correios Sede"},      {"03", "ACR", "SE – Acre"},
        {"04", "AL", "SE – Alagoas"},            {"05", "AP", "SE – Amapá"},
        {"06", "AM", "SE – Amazonas"},           {"08", "BA", "SE – Bahia"},
        {"10", "BSB", "SE – Brasília"},          {"12", "CE", "SE – Ceará"},
        {"14", "ES", "SE - Espirito Santo"},     {"16", "GO", "SE – Goiás"},
        {"18", "MA", "SE – Maranhão"},           {"24", "MT", "SE - Mato Grosso"},
        {"22", "MS", "SE - Mato Grosso do Sul"}, {"20", "MG", "SE - Minas Gerais"},
        {"28", "PA", "SE – Pará"},               {"30", "PB", "SE – Paraíba"},
        {"36", "PR", "SE – Paraná"},             {"32", "PE", "SE – Pernambuco"},
        {"34", "PI", "SE – Piauí"},              {"50", "RJ", "SE - Rio de Janeiro"},
        {"60", "RN", "SE - Rio Grande do Norte"}, {"64", "RS", "SE - Rio Grande do Sul"},
        {"26", "RO", "SE – Rondonia"},           {"65", "RR", "SE – Roraima"},
        {"68", "SC", "SE - Santa Catarina"},     {"72", "SPM", "SE - São Paulo"},
        {"74", "SPI", "SE - São Paulo Interior"}, {"70", "SE", "SE – Sergipe"},
        {"75", "TO", "SE - Tocantins"},
    };
    return d;
}

const QStringList &TCfg_ParametroFreteRegras::Textos(const QString &pColuna)
{
    static const QStringList vazia;
    const auto &t = tabelaTextos();
    const auto it = t.find(pColuna.trimmed().toUpper());
    return it == t.end() ? vazia : it.value();
}

QString TCfg_ParametroFreteRegras::GetText(const QString &pColuna, const QVariant &pValor)
{
    if (pValor.isNull())
        return {};
    const QStringList &textos = Textos(pColuna);
    bool ok = false;
    const int posicao = pValor.toInt(&ok);
    return ok && posicao >= 0 && posicao < textos.size() ? textos.at(posicao) : QString();
}

void TCfg_ParametroFreteRegras::SetText(nx::db::Field *pField, const QString &pTexto)
{
    if (pField->IsNull() && pTexto.isEmpty())
        return;
    const int posicao = Textos(pField->FieldName()).indexOf(pTexto);
    if (posicao < 0 && pField->FieldName().compare(QLatin1String("DIRETORIA"), Qt::CaseInsensitive) == 0)
        return;
    pField->setAsInteger(posicao);
}

void TCfg_ParametroFreteRegras::ConectarTextos(nx::db::DataSet &pDataSet)
{
    for (int i = 0; i < pDataSet.FieldCount(); ++i) {
        nx::db::Field *f = pDataSet.Fields(i);
        if (!ColunaCodificada(f->FieldName()))
            continue;
        f->OnGetText = [](nx::db::Field *pSender, QString &pTexto, bool) {
            pTexto = GetText(pSender->FieldName(), pSender->AsVariant());
        };
        f->OnSetText = [](nx::db::Field *pSender, const QString &pTexto) { SetText(pSender, pTexto); };
    }
}

void TCfg_ParametroFreteRegras::NovoTransporte(nx::db::DataSet &pDataSet)
{
    static const std::pair<const char *, int> padroes[] = {
        {"STATUS", 0},          {"TIPO", 0},           {"MODO", 2},            {"MAO_PROPRIA", 1},
        {"CORREIOS_SOLICITA_COLETA", 0}, {"AVISO_RECEBIMENTO", 1}, {"AV_RECEB_ELETRONICO", 1},
        {"UTILIZA_SEGURO", 1},  {"DIA_ADICIONAL", 0},  {"VALOR_ADICIONAL", 0}, {"SEGURO", 0},
        {"MINIMO_DECLARAR", 0},
    };
    for (const auto &[campo, valor] : padroes)
        pDataSet.FieldByName(QString::fromLatin1(campo))->setAsInteger(valor);
}

void TCfg_ParametroFreteRegras::ValidarParametroFrete(TDtSetTemp &pDataSet)
{
    if (!validando(pDataSet))
        return;
    if (pDataSet.FieldByName(QStringLiteral("FK_EMPRESA"))->IsNull())
        throw TExceptionValidacao(QStringLiteral("Selecione a empresa!"));
}

void TCfg_ParametroFreteRegras::ValidarTransporte(TDtSetTemp &pDataSet)
{
    if (!validando(pDataSet))
        return;
    exigir(pDataSet, "DESCRICAO", "Digite a descrição!");
    zeroQuandoNulo(pDataSet, "MINIMO_DECLARAR");
    zeroQuandoNulo(pDataSet, "VALOR_ADICIONAL");
    switch (pDataSet.FieldByName(QStringLiteral("TIPO"))->AsInteger()) {
    case 0:
        exigir(pDataSet, "USUARIO", "Digite o usuário!");
        exigir(pDataSet, "SENHA", "Digite a senha de api!");
        exigir(pDataSet, "CODIGO_CONTRATO", "Digite o código de contrato!");
        exigir(pDataSet, "SENHA_CONTRATO", "Digite a senha de contrato!");
        exigir(pDataSet, "CODIGO_ADMINISTRATIVO", "Digite o código administrativo!");
        exigir(pDataSet, "CARTAO_POSTAGEM", "Digite o cartão postagem!");
        break;
    case 1:
        exigir(pDataSet, "API_KEY_INTELIPOST", "Digite a API-KEY!");
        break;
    default:
        break;
    }
}

void TCfg_ParametroFreteRegras::ValidarServico(TDtSetTemp &pDataSet)
{
    if (!validando(pDataSet))
        return;
    exigir(pDataSet, "COD_SERVICO", "Digite o código do serviço!");
    exigir(pDataSet, "SERVICO", "Digite o serviço!");
}

TCfg_ParametroFreteRegras::TAbrirGerador &TCfg_ParametroFreteRegras::AbrirGeradorLayout()
{
    static TAbrirGerador abrir;
    return abrir;
}

void TCfg_ParametroFreteRegras::EditarLayoutDinamico(nx::db::Field *pField)
{
    if (pField->IsNull())
        throw TExceptionValidacao(kMsgInformeLayout);
    TAbsDataBase &db = conexao();
    const int id = pField->AsInteger();
    const QVariant copia = db.GetLookup(id, QStringLiteral("RELATORIO_ORIGINAL"), kLayoutTabela, QStringLiteral("ID"),
                                        QStringLiteral(" ID < 0 "));
    const QVariant modelo = db.GetLookup(id, QStringLiteral("ID"), kLayoutTabela, QStringLiteral("MODELO"));
    if (id > 0 && copia.isNull()) {
        try {
            const int novo = criarCopia(db, id);
            // The cached answers about layouts no longer hold.
            db.CacheInvalidate(kLayoutTabela);
            pField->setAsInteger(novo);
        } catch (const std::exception &e) {
            throw TExceptionValidacao(QStringLiteral("Ocorreu um erro ao Editar o layout: \r")
                                      + mensagem(e));
        }
    } else if (id > 0) {
        pField->setAsVariant(copia);
    }
    const int atual = pField->AsInteger();
    const QVariant pasta = db.GetLookup(atual, QStringLiteral("ID"), kLayoutTabela,
                                        QStringLiteral("FK_SYS_RELATORIO_PASTA"));
    const QVariant descricao =
        db.GetLookup(atual, QStringLiteral("ID"), kLayoutTabela, QStringLiteral("DESCRICAO"),
                     TLookupCondicao(QStringLiteral("MODELO = :MODELO"), {{QStringLiteral("MODELO"), modelo}}));
    if (!AbrirGeradorLayout())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Gerador de layouts não disponível."));
    AbrirGeradorLayout()(descricao.toString(), pasta.toInt(), modelo.toInt());
}

void TCfg_ParametroFreteRegras::ReverterLayoutCustom(nx::db::Field *pField)
{
    if (pField->IsNull())
        throw TExceptionValidacao(kMsgInformeLayout);
    if (pField->AsInteger() > 0)
        throw TExceptionValidacao(QStringLiteral("Não é possível reverter um layout Original!"));
    TAbsDataBase &db = conexao();
    const int copia = pField->AsInteger();
    try {
        pField->setAsVariant(
            db.GetLookup(copia, QStringLiteral("ID"), kLayoutTabela, QStringLiteral("RELATORIO_ORIGINAL")));
    } catch (const std::exception &e) {
        throw TExceptionValidacao(QStringLiteral("Ocorreu um erro ao Reverter o layout :")
                                  + mensagem(e));
    }
    try {
        db.ExecuteSQL(nullptr, QStringLiteral("DELETE FROM SYS_RELATORIO_ITEM WHERE ID = ?"), {copia});
    } catch (...) {
        // A copy that cannot be deleted stays behind; the field already
        // points at the original.
        nx::logSwallowed("TCfg_ParametroFreteRegras::ReverterLayoutCustom");
    }
    db.CacheInvalidate(kLayoutTabela);
}
