#include "config/Cfg_ParametroRegras.h"

#include "common/Exceptions.h"
#include "common/Notificador.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/DtSetTemp.h"
#include "platform/db/Field.h"

#include <QStringList>

#include <memory>

namespace {

QString S(const char *pTexto) { return QString::fromUtf8(pTexto); }

nx::db::Field *campo(nx::db::DataSet &pDs, const char *pNome) { return pDs.FieldByName(QString::fromLatin1(pNome)); }
QString texto(nx::db::DataSet &pDs, const char *pNome) { return campo(pDs, pNome)->AsString(); }
int inteiro(nx::db::DataSet &pDs, const char *pNome) { return campo(pDs, pNome)->AsInteger(); }
bool sim(nx::db::DataSet &pDs, const char *pNome) { return texto(pDs, pNome) == QLatin1String("S"); }

[[noreturn]] void recusar(const char *pMensagem) { throw TExceptionValidacao(S(pMensagem)); }

// Writes a field with another field's change handler detached; the handler
// comes back even when the write fails.
void semHandler(nx::db::Field *pDesligado, const std::function<void()> &pEscrita)
{
    struct Religar {
        nx::db::Field *f;
        std::function<void(nx::db::Field *)> handler;
        ~Religar() { f->OnChange = std::move(handler); }
    } religar{pDesligado, std::move(pDesligado->OnChange)};
    pDesligado->OnChange = nullptr;
    pEscrita();
}

int metade(const QString &pTexto)
{
    bool ok = false;
    const int n = pTexto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

void dividirCodigosBarra(TDtSetTemp &pDs)
{
    for (const auto &c : TCfg_ParametroRegras::CamposCodigoBarra) {
        const QString valor = texto(pDs, c.Coluna);
        const int virgula = valor.indexOf(QLatin1Char(','));
        campo(pDs, c.Inicio)->setAsInteger(virgula < 0 ? 0 : metade(valor.left(virgula)));
        campo(pDs, c.Fim)->setAsInteger(virgula < 0 ? 0 : metade(valor.mid(virgula + 1)));
    }
}

void comporCodigosBarra(TDtSetTemp &pDs)
{
    // In the order the row was always composed: weight, value, product code.
    for (int i : {1, 0, 2}) {
        const auto &c = TCfg_ParametroRegras::CamposCodigoBarra[i];
        campo(pDs, c.Coluna)->setAsString(texto(pDs, c.Inicio) + QLatin1Char(',') + texto(pDs, c.Fim));
    }
}

void zeroQuandoNulo(TDtSetTemp &pDs, const char *pNome)
{
    if (campo(pDs, pNome)->IsNull())
        campo(pDs, pNome)->setAsInteger(0);
}

TAbsDataBase &conexao() { return *TBaseDadosPadrao::BD(); }

void validarProcessoVenda()
{
    TAbsDataBase &db = conexao();
    const QVariant empresa = db.GetLookup(1, QStringLiteral("CONTROLA_PROCESSO_VENDA"),
                                          QStringLiteral("PARAMETROS_IMPRESSO"), QStringLiteral("FK_EMPRESA"));
    if (empresa.isNull())
        return;
    // The delivery-control step of the staged sales process in use.
    const QVariant etapa = db.GetLookup(
        1, QStringLiteral("1"), QStringLiteral("SYS_CONTROLE_PROCESSO_ITEM"), QStringLiteral("ID"),
        TLookupCondicao(QStringLiteral("TIPO = :TIPO and UTILIZA <> :UTILIZA"),
                        {{QStringLiteral("TIPO"), 6}, {QStringLiteral("UTILIZA"), 1}}));
    if (!etapa.isNull())
        recusar("Ao utilizar o Controle de processo de venda o Controle de entrega deve ser o completo!");
}

void validarEmpresaAtiva(TDtSetTemp &pDs)
{
    const QVariant status = conexao().GetLookup(campo(pDs, "FK_EMPRESA")->AsVariant(), QStringLiteral("ID"),
                                                QStringLiteral("CADASTRO"), QStringLiteral("STATUS"),
                                                QStringLiteral("CHK_EMPRESA = 'S'"));
    if (!status.isNull() && status.toInt() == 2)
        recusar("Empresa padrão selecionada está inativa!");
}

void validarComanda(TDtSetTemp &pDs)
{
    std::unique_ptr<TAbsTransaction> tr(conexao().GetNewAbsTransaction());
    {
        TAbsTransactionGuard nivel(*tr);
        std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
        q->SQL().setText(QStringLiteral("select * from COMANDA"));
        q->Open();
        const bool temComanda = !q->Eof();
        q->Close();
        if (!temComanda)
            recusar("Ao utilizar nro de ficha/comanda integrado com o leitor do PDV é necessário ter uma comanda "
                    "cadastrada!");
        nivel.Commit();
    }
    if (inteiro(pDs, "CONTROLA_COMANDA") == 1)
        recusar("Ao utilizar nro de ficha/comanda integrado com o leitor do PDV é necessário o parametro valida "
                "comanda estar como Sim!");
}

void validar(TDtSetTemp &pDs)
{
    for (const char *c : {"TAXA_SERVICO", "TAXA_SERVICO_COVER", "TAXA_SERVICO_ENTREGA"})
        zeroQuandoNulo(pDs, c);

    const int preenchidos = int(!campo(pDs, "FK_TIPO_PEDIDO_ENCOMENDA")->IsNull())
                            + int(!campo(pDs, "FK_TIPO_PEDIDO_ENCOMENDA_VENDA")->IsNull())
                            + int(!campo(pDs, "FK_TIPO_PAGAMENTO_ENCOMENDA")->IsNull());
    if (preenchidos != 0 && preenchidos != 3)
        recusar("O módulo de encomenda deverá ser totalmente preenchido em caso de uso!");

    if (sim(pDs, "PDV_VENDEDOR_EXT_OBRIGATORIO") && texto(pDs, "UTILIZA_VENDEDOR_EXTERNO") == QLatin1String("N"))
        recusar("Não é possível definir o Vendedor Externo como obrigatório sem utilizar Vendedor Externo.\r"
                "Verifique a aba Vendedor");

    const int statusServer = inteiro(pDs, "STATUS_PS_NOLVEXSERVER");
    if (statusServer != 1
        && (inteiro(pDs, "STATUS_PS_ECOMMERCE") != statusServer || inteiro(pDs, "STATUS_PS_MOBILE") != statusServer))
        recusar("Os campos de Status do Produto Substituto E-Commerce/Mobile devem ser iguais ao do NolvexServer");

    if (inteiro(pDs, "VENDEDOR_MODULO_UTILIZA") != 0) {
        if (sim(pDs, "PDV_VENDEDOR_EXT_OBRIGATORIO"))
            recusar("Vendedor Externo não pode ser obrigatório para o Modulo de Vendedor selecionado.");
        if (inteiro(pDs, "VENDEDOR_VISUALIZA_CLIENTE") != 0 || inteiro(pDs, "VENDEDOR_VISUALIZA_VENDA") != 0)
            recusar("Visualizacao do vendedor deve ser sem controle para o Modulo de Vendedor selecionado.");
    }

    campo(pDs, "ENVIADO")->setAsString(QStringLiteral("N"));

    if (inteiro(pDs, "TRAVA_QTDE_MAXIMA_VENDA") != 0 && !sim(pDs, "PEDIDO_AGRUPAR_ITEMS"))
        TNotificador::Aviso(S("Para correta validação da quantidade máxima, habilite o agrupamento de itens."));

    if (sim(pDs, "UTILIZA_SISTEMA_FLEX")) {
        if (campo(pDs, "FK_TABELA_PRECO_FLEX")->IsNull())
            recusar("Informe a tabela de preço de referência do Sistema Flex!");
        if (inteiro(pDs, "VENDEDOR_MODULO_UTILIZA") != 0)
            recusar("O Sistema Flex é incompatível com o modulo de vendedor selecionado!");
        if (inteiro(pDs, "TIPO_VENDA_DESCONTO") != 0)
            recusar("Para utilizar o Sistema Flex, o desconto na venda deve ser Nenhum!");
        if (inteiro(pDs, "UTILIZA_IPI_EMBUTIDO_VALOR_NOVO") != 0)
            recusar("O Sistema Flex é incompatível com IPI embutido no valor unitário!");
    }

    if (texto(pDs, "FATURA_PRAZO_OBRIGATORIO") == QLatin1String("N") && sim(pDs, "OBRIG_GERAR_CONTAS_RECEBER"))
        recusar("Fatura Prazo deve ser Obrigatório!");

    if (inteiro(pDs, "CONTROLE_ENTREGA") != 1)
        validarProcessoVenda();

    if (texto(pDs, "ISS_PERCENTUAL").trimmed().isEmpty())
        campo(pDs, "ISS_PERCENTUAL")->setAsInteger(0);

    validarEmpresaAtiva(pDs);

    if (inteiro(pDs, "UTILIZA_NRO_FICHA") == 2)
        validarComanda(pDs);
}

} // namespace

const TCfg_ParametroRegras::TCampoCodigoBarra TCfg_ParametroRegras::CamposCodigoBarra[3] = {
    {"CB_VALORTOTAL", "CB_VALOR_INI", "CB_VALOR_FIM"},
    {"CB_PESOTOTAL", "CB_PESO_INI", "CB_PESO_FIM"},
    {"CB_CODIGOPRODUTO", "CB_CODIGOPROD_INI", "CB_CODIGOPROD_FIM"},
};

const char *const TCfg_ParametroRegras::CamposComRegraDeAlteracao[9] = {
    "DOC_FISCAL_OUTROS",    "CONTROLE_CAIXA",     "DOC_FISCAL_NF_MODELO1",
    "DOC_FISCAL_NFE_MODELO55", "GERA_CREDITO_DEVOLUCAO_VENDA", "PDV_TROCA_TIPO",
    "TAXA_SERVICO",         "TAXA_SERVICO_COVER", "TAXA_SERVICO_ENTREGA",
};

void TCfg_ParametroRegras::Conectar(TDtSetTemp &pDataSet, std::function<void(nx::db::Field *)> pPadrao)
{
    TDtSetTemp *ds = &pDataSet;
    for (const char *nome : CamposComRegraDeAlteracao)
        campo(pDataSet, nome)->OnChange = [ds, pPadrao](nx::db::Field *f) { FieldChange(*ds, f, pPadrao); };
    pDataSet.BeforePost = [ds](nx::db::DataSet *) { BeforePost(*ds); };
}

void TCfg_ParametroRegras::FieldChange(TDtSetTemp &pDataSet, nx::db::Field *pSender,
                                       const std::function<void(nx::db::Field *)> &pPadrao)
{
    if (pDataSet.Status() != DtSetSt_Browsing)
        return;
    const QString nome = pSender->FieldName().toUpper();
    auto padrao = [&] {
        if (pPadrao)
            pPadrao(pSender);
    };
    if (nome == QLatin1String("CONTROLE_CAIXA")) {
        if (pSender->AsInteger() == 0)
            campo(pDataSet, "CONTROLE_TROCA_OPERADOR")->setAsString(QStringLiteral("N"));
    } else if (nome == QLatin1String("PDV_TROCA_TIPO")) {
        padrao();
        nx::db::Field *credito = campo(pDataSet, "GERA_CREDITO_DEVOLUCAO_VENDA");
        semHandler(credito, [&] {
            credito->setAsString(pSender->AsInteger() == 0 ? QStringLiteral("S") : QStringLiteral("N"));
        });
    } else if (nome == QLatin1String("GERA_CREDITO_DEVOLUCAO_VENDA")) {
        padrao();
        nx::db::Field *troca = campo(pDataSet, "PDV_TROCA_TIPO");
        semHandler(troca, [&] { troca->setAsInteger(pSender->AsString() == QLatin1String("S") ? 0 : 1); });
    } else if (nome.startsWith(QLatin1String("DOC_FISCAL_"))) {
        if (sim(pDataSet, "DOC_FISCAL_OUTROS") && pSender->AsString() == QLatin1String("S")) {
            campo(pDataSet, "DOC_FISCAL_NFE_MODELO55")->setAsString(QStringLiteral("N"));
            campo(pDataSet, "DOC_FISCAL_NF_MODELO1")->setAsString(QStringLiteral("N"));
        }
    } else if (nome.startsWith(QLatin1String("TAXA_SERVICO"))) {
        const QString valor = pSender->AsString();
        if (valor.startsWith(QLatin1Char('-')))
            pSender->setAsString(valor.mid(1));
    }
}

void TCfg_ParametroRegras::BeforePost(TDtSetTemp &pDataSet)
{
    if (pDataSet.Status() == DtSetSt_Loading) {
        dividirCodigosBarra(pDataSet);
        return;
    }
    if (pDataSet.Status() != DtSetSt_Browsing)
        return;
    comporCodigosBarra(pDataSet);
    if (pDataSet.RegStatus() != RegSt_Deleting)
        validar(pDataSet);
}

std::function<void(const QString &, const QString &)> &TCfg_ParametroRegras::MostrarLog()
{
    static std::function<void(const QString &, const QString &)> mostrar = [](const QString &pTitulo,
                                                                             const QString &pTexto) {
        TNotificador::Log(pTitulo, pTexto);
    };
    return mostrar;
}

QString TCfg_ParametroRegras::VerificarProduto()
{
    TAbsDataBase &db = conexao();
    std::unique_ptr<TAbsTransaction> tr(db.GetNewAbsTransaction());
    TAbsTransactionGuard nivel(*tr);
    try {
        std::unique_ptr<TAbsQuery> comandas(tr->GetNewAbsQuery());
        comandas->SQL().setText(QStringLiteral("select * from comanda"));
        comandas->Open();
        QStringList log{QStringLiteral("Verificar Produtos")};
        if (comandas->Eof()) {
            TNotificador::Aviso(S("Não tem comanda cadastrada!"));
            comandas->Close();
            nivel.Commit();
            return {};
        }
        QString codigos, referencias, grades;
        auto anotar = [](QString &pLista, const QVariant &pId, const char *pRotulo, qint64 pNro) {
            if (!pId.isNull())
                pLista += QStringLiteral("\r\nID: ") + pId.toString() + QString::fromUtf8(pRotulo)
                          + QString::number(pNro);
        };
        for (; !comandas->Eof(); comandas->Next()) {
            const qint64 inicio = comandas->FieldByName(QStringLiteral("NRO_INICIAL")).AsInt64();
            const qint64 fim = comandas->FieldByName(QStringLiteral("NRO_FINAL")).AsInt64();
            for (qint64 n = inicio; n <= fim; ++n) {
                const QString nro = QString::number(n);
                anotar(codigos,
                       db.GetLookup(nro, QStringLiteral("CODIGO_BARRA"), QStringLiteral("PRODUTO_CODIGO_BARRA"),
                                    QStringLiteral("FK_PRODUTO"), {}, tr.get()),
                       ",  Codigo de Barras: ", n);
                anotar(referencias,
                       db.GetLookup(nro, QStringLiteral("REFERENCIA"), QStringLiteral("PRODUTO"), QStringLiteral("ID"),
                                    {}, tr.get()),
                       ",  Referencia: ", n);
                anotar(grades,
                       db.GetLookup(nro, QStringLiteral("REFERENCIA"), QStringLiteral("PRODUTO_GRADE"),
                                    QStringLiteral("ID"), {}, tr.get()),
                       ",  Referencia Grade: ", n);
            }
        }
        comandas->Close();
        const QString separador(42, QLatin1Char('-'));
        if (!codigos.isEmpty())
            log << separador << S("Produtos que contém nro de ficha/comanda no Código de Barras\r") + codigos
                << separador;
        if (!referencias.isEmpty())
            log << S("Produtos que contém nro de ficha/comanda na Referencia\r") + referencias << separador;
        if (!grades.isEmpty())
            log << S("Grades que contém nro de ficha/comanda na Referencia da Grade\r") + grades << separador;
        QString texto;
        if (log.size() > 1) {
            texto = log.join(QStringLiteral("\r\n"));
            MostrarLog()(QStringLiteral("Verificar Produtos"), texto);
        } else {
            TNotificador::Aviso(S("Processo concluído com sucesso. Nenhum erro encontrado!"));
        }
        nivel.Commit();
        return texto;
    } catch (const std::exception &e) {
        const auto *nx = dynamic_cast<const nx::Exception *>(&e);
        throw TExceptionErroInterno(QStringLiteral("Ocorreu o seguinte erro: \r")
                                    + (nx ? nx->message() : QString::fromUtf8(e.what())));
    }
}

void TCfg_ParametroRegras::LimparDepartamentos()
{
    conexao().ExecuteSQL(nullptr, QStringLiteral("UPDATE PRODUTO_GRUPO SET FK_PRODUTO_DEPARTAMENTO = NULL"));
    TNotificador::Aviso(QStringLiteral("Departamentos removidos com sucesso!"));
}
