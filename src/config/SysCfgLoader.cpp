#include "config/SysCfgLoader.h"

#include "common/CIDados.h"
#include "common/Constante.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "common/Notificador.h"
#include "data/TransactionGuard.h"
#include "platform/firebird/DatabaseError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace {

const QString CR = QStringLiteral("\r");

// Customer numbers whose order-conference settings the loader leaves alone.
const QList<int> ClientesSemConferencia = {111, 173, 180, 182, 989, 2286, 3926};

TCfgParametros parametro(const char *pNome, const nx::fb::Value &pValor)
{
    return {{QString::fromLatin1(pNome), pValor}};
}

QString textoPedidoDesconto(const char *pFiltro, const char *pOrdem)
{
    return QStringLiteral("select PD.*\r from PEDIDO_DESCONTO PD\r where ((CURRENT_DATE BETWEEN PD.DATA_INICIO and "
                          "PD.DATA_FINAL) OR\r        ( (PD.DATA_INICIO is Null) and (PD.DATA_FINAL is Null) ))\r")
           + QString::fromLatin1(pFiltro) + QString::fromLatin1(pOrdem);
}

int inteiro(const TCfgDataSet &pDs, const char *pColuna)
{
    const nx::fb::Value v = pDs.FieldByName(QString::fromLatin1(pColuna));
    return v.isNull() ? 0 : v.toInt();
}

double real(const TCfgDataSet &pDs, const char *pColuna)
{
    const nx::fb::Value v = pDs.FieldByName(QString::fromLatin1(pColuna));
    return v.isNull() ? 0.0 : v.toDouble();
}

QDateTime dataHora(const TCfgDataSet &pDs, const char *pColuna)
{
    const nx::fb::Value v = pDs.FieldByName(QString::fromLatin1(pColuna));
    return v.isNull() ? QDateTime() : v.toDateTime();
}

bool letraS(const TCfgDataSet &pDs, const QString &pColuna)
{
    return pDs.FieldByName(pColuna).toString() == QLatin1String("S");
}

// Attaches a loader method to a general group.
template <class N>
void anexar(N *pNo, TSysCfgLoader *pLoader, void (TSysCfgLoader::*pMetodo)(N &))
{
    pNo->onLoad = [pLoader, pMetodo](TSysCfgAncestral &no) { (pLoader->*pMetodo)(static_cast<N &>(no)); };
}

template <class N>
void anexar(N &pNo, TSysCfgLoader *pLoader, void (TSysCfgLoader::*pMetodo)(N &, int))
{
    pNo.onLoad = [pLoader, pMetodo](TSysCfgAncestralLista &no, int id) { (pLoader->*pMetodo)(static_cast<N &>(no), id); };
}

} // namespace

std::function<void(const QString &)> &TSysCfgLoader::Aviso()
{
    static std::function<void(const QString &)> aviso = [](const QString &pTexto) { TNotificador::Aviso(pTexto); };
    return aviso;
}

std::function<bool()> &TSysCfgLoader::IsMainThread()
{
    static std::function<bool()> teste = [] {
        return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    };
    return teste;
}

TSysCfgLoader::TSysCfgLoader(ISysCfgBanco &pBanco) : TSysCfgLoaderDefault(pBanco) {}
TSysCfgLoader::~TSysCfgLoader() = default;

QString TSysCfgLoader::SQLEmpresas()
{
    return QStringLiteral(
        "select \r(Emp.ID) EMP_ID,\rCNPJ_CPF,\rRAZAO_SOCIAL,\rFANTASIA,\rEmpEnd.UF,\rIbge.CODIGO_MUNICIPIO,\rE_MAIL,\r"
        "INSCRICAO_RG,\rINSCRICAO_SUFRAMA,\rINSCRICAO_MUNICIPAL,\rREGISTRO_TRIB_ISSQN,\rREGIME_APURACAO_ICMS,\rCRT,\r"
        "Emp.CHK_VAREJO,\rEmp.CHK_ATACADO,\rEmpFsc.CHK_INDUSTRIAL,\rEmp.CHK_PRESTADOR_SERVICO,\rEmpFsc.CHK_IMPORTADOR,\r"
        "Emp.CHK_EXPORTADOR,\rEmp.CHK_DESPOSITO_FECHADO\rfrom CADASTRO Emp\rleft join CADASTRO_ENDERECO EmpEnd on  ((EmpEnd.FK_CADASTRO = "
        "Emp.ID)\r                                   and  (EmpEnd.TIPO_ENDERECO = 0))\rleft join CADASTRO_FISCAL   "
        "EmpFsc on  (EmpFsc.FK_CADASTRO = Emp.ID)\rleft join UF_MUNICIPIO_IBGE   Ibge on  (Ibge.ID = "
        "EmpEnd.FK_UF_MUNICIPIO_IBGE)\rwhere Emp.CHK_EMPRESA = 'S'");
}

QString TSysCfgLoader::SQLTipoPedidos()
{
    return QStringLiteral("select\rID,\rTIPO,\rDESCRICAO,\rNOTA_FISCAL_IMPRIME,\rSTATUS_TP_PEDIDO,\rPIS_ALIQUOTA,\r"
                          "PIS_CST,\rCOFINS_ALIQUOTA,\rCOFINS_CST,\rIPI_CST,\rPEDIDO_CALCULA_IBS_CBS,\r"
                          "ESTOQUE_ENTRADA_SAIDA\rfrom TIPO_PEDIDO TpPed");
}

QString TSysCfgLoader::SQLValorVenda()
{
    return QStringLiteral(
        "select\rID,\rFK_TABELA_PRECO_ORIGEM,\rFK_TABELA_PRECO_DESTINO,\rPERCENTUAL\rfrom PARAMETROS_VALOR_VENDA");
}

QString TSysCfgLoader::SQLParametrosEmpresa()
{
    static const QString sql = [] {
        QString s = QStringLiteral("SELECT first 1\r");
        for (const QString &coluna : ColunasParametrosImpresso())
            s += QStringLiteral("IMP.") + coluna + QStringLiteral(",\r");
        s += QStringLiteral("(SELECT FIRST 1 NFE_PRODUTO_CODIGO FROM PARAMETROS)NFE_PRODUTO_CODIGO,\r"
                            "C.FK_CONTABILISTA as C_FK_CONTABILISTA,\rC.FK_PRODUTO_FISCAL_GRUPO as "
                            "C_FK_PRODUTO_FISCAL_GRUPO\rFROM PARAMETROS_IMPRESSO IMP\rINNER JOIN CADASTRO_FISCAL C "
                            "ON C.FK_CADASTRO = IMP.FK_EMPRESA\rWHERE IMP.FK_EMPRESA = :FK_EMPRESA");
        return s;
    }();
    return sql;
}

// ---------------------------------------------------------------------------
// Caches and the tolerant execution

const TCfgDataSet &TSysCfgLoader::DataSetParametros()
{
    if (!FDataSetCache) {
        TTransactionGuard<ISysCfgBanco> nivel(Banco());
        auto ds = std::make_unique<TCfgDataSet>(Banco().Consultar(QStringLiteral("select * from PARAMETROS")));
        nivel.Commit();
        FDataSetCache = std::move(ds);
    }
    return *FDataSetCache;
}

const TCfgDataSet &TSysCfgLoader::DataSetParametrosEmpresa(int pEmpresaId)
{
    auto it = FCacheParametrosEmpresa.find(pEmpresaId);
    if (it == FCacheParametrosEmpresa.end()) {
        auto ds = std::make_unique<TCfgDataSet>(
            Banco().ConsultarSomenteLeitura(SQLParametrosEmpresa(), parametro("FK_EMPRESA", pEmpresaId)));
        it = FCacheParametrosEmpresa.emplace(pEmpresaId, std::move(ds)).first;
    }
    return *it->second;
}

QString TSysCfgLoader::ColunaDesconhecida(const QString &pMensagem)
{
    auto normalizar = [](QString linha) {
        linha = linha.trimmed();
        while (linha.startsWith(QLatin1Char('-')))
            linha = linha.mid(1).trimmed();
        return linha;
    };
    const QStringList linhas = pMensagem.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (int i = 0; i < linhas.size(); ++i)
        if (normalizar(linhas.at(i)).toUpper().contains(QLatin1String("COLUMN UNKNOWN")))
            return i + 1 < linhas.size() ? normalizar(linhas.at(i + 1)) : QString();
    return {};
}

TCfgDataSet TSysCfgLoader::ExecQueryTolerante(QString pSQL, const TCfgParametros &pParametros)
{
    QStringList anuladas;
    for (int tentativa = 1;; ++tentativa) {
        try {
            TCfgDataSet ds = Banco().Consultar(pSQL, pParametros);
            ds.setColunasAnuladas(anuladas);
            return ds;
        } catch (const nx::Exception &e) {
            if (tentativa > 20)
                throw;
            if (e.message().toUpper().contains(QLatin1String("COLUMN UNKNOWN"))) {
                const QString coluna = ColunaDesconhecida(e.message());
                if (!coluna.isEmpty()) {
                    pSQL.replace(coluna, QStringLiteral("null"), Qt::CaseInsensitive);
                    anuladas << coluna << coluna.section(QLatin1Char('.'), -1);
                }
            }
        }
    }
}

template <class F>
void TSysCfgLoader::SomenteLeitura(F pLer)
{
    // Only reads: the level is rolled back at the end in every case.
    TTransactionGuard<ISysCfgBanco> nivel(Banco());
    pLer();
    nivel.Rollback();
}

template <class N>
void TSysCfgLoader::LerUmaLinha(N &pNo, const QString &pSQL, const TCfgParametros &pParametros,
                                const TTabelaCfg<N> &pTabela)
{
    SomenteLeitura([&] {
        const TCfgDataSet ds = ExecQueryTolerante(pSQL, pParametros);
        Preencher(pNo, ds, pTabela);
    });
}

// ---------------------------------------------------------------------------
// Load

void TSysCfgLoader::Load(TSysCfg *pSysCfg)
{
    if (pSysCfg->Carregado)
        return;
    pSysCfg->Carregado = true;
    TTransactionGuard<ISysCfgBanco> nivel(Banco());
    try {
        const TCfgDataSet &par = DataSetParametros();
        FEmpresaID = TCIDados::NumeroCliente(CampoString(par, QStringLiteral("CI"))).value_or(0);

        const TCfgDataSet empresas = ExecQueryTolerante(SQLEmpresas());
        const TCfgDataSet tiposPedido = ExecQueryTolerante(SQLTipoPedidos());
        const TCfgDataSet valorVenda = ExecQueryTolerante(SQLValorVenda());

        pSysCfg->onLoadUsuario = [this](TSysCfgAncestralLista &no, int id) {
            LoadUsuario(static_cast<TSysCfgUsuarios &>(no), id);
        };

        TSysCfgGeral *geral = pSysCfg->Geral();
        Preencher(*geral, par, CamposGeral());
        const std::optional<int> numero = TCIDados::NumeroCliente(CampoDireto(par, QStringLiteral("CI")).toString());
        if (!numero)
            throw TExceptionValidacao(QStringLiteral("Identificação do cliente (CI) inválida."));
        geral->CIEmpresaID = *numero;

        anexar(geral->Modulos(), this, &TSysCfgLoader::LoadModulos);
        anexar(geral->OrdemProducao(), this, &TSysCfgLoader::LoadOrdemProducao);
        anexar(geral->SistemaFlex(), this, &TSysCfgLoader::LoadSistemaFlex);

        TSysCfgGeralDefault *cfgDefault = geral->CfgDefault();
        {
            std::lock_guard<std::recursive_mutex> trava(cfgDefault->FCritical);
            EmpresaPadrao(*pSysCfg, par);
            ArquivosTerminal(*pSysCfg);
        }

        const TTabelaCfg<TSysCfgGeralDefault> &camposDefault = CamposGeralDefault();
        const bool semConferencia = ClientesSemConferencia.contains(FEmpresaID);
        for (const auto &campo : camposDefault) {
            const bool conferencia = campo.Campo.startsWith(QLatin1String("ModeloConferenciaPedido"))
                                     || campo.Campo.startsWith(QLatin1String("ConferenciaPedidoStatus"));
            if (!(conferencia && semConferencia))
                campo.Gravar(*cfgDefault, LerCampo(par, campo));
            if (campo.Campo == QLatin1String("ClienteId"))
                SessaoConsumidor(*cfgDefault);
        }

        anexar(geral->Fiscal(), this, &TSysCfgLoader::LoadFiscal);
        anexar(geral->Fiscal()->NFE(), this, &TSysCfgLoader::LoadNfe);
        anexar(geral->Mobile(), this, &TSysCfgLoader::LoadMobile);
        anexar(geral->OS(), this, &TSysCfgLoader::LoadOS);
        anexar(geral->Venda(), this, &TSysCfgLoader::LoadVenda);
        anexar(geral->Venda()->PDV(), this, &TSysCfgLoader::LoadVendaPDV);
        anexar(geral->AutoAtendimento(), this, &TSysCfgLoader::LoadAutoAtendimento);
        anexar(geral->Consignacao(), this, &TSysCfgLoader::LoadConsignacao);
        anexar(geral->Encomenda(), this, &TSysCfgLoader::LoadEncomenda);
        anexar(geral->Compra(), this, &TSysCfgLoader::LoadCompra);
        anexar(geral->Financeiro()->CtaReceber(), this, &TSysCfgLoader::LoadCtaReceber);
        anexar(geral->Financeiro()->CtaPagar(), this, &TSysCfgLoader::LoadCtaPagar);
        anexar(geral->ModeloCB(), this, &TSysCfgLoader::LoadModeloCB);
        anexar(geral->ENolvex(), this, &TSysCfgLoader::LoadENolvex);
        anexar(geral->Ponto(), this, &TSysCfgLoader::LoadPonto);

        CarregarEmpresa(*pSysCfg, empresas);

        for (TCfgDataSet ds = tiposPedido; !ds.Eof(); ds.Next())
            Preencher(*pSysCfg->TipoPedido(inteiro(ds, "ID")), ds, CamposTipoPedido());
        for (TCfgDataSet ds = valorVenda; !ds.Eof(); ds.Next())
            Preencher(*pSysCfg->ValorVendaAtualiza(inteiro(ds, "ID")), ds, CamposValorVenda());

        nivel.Commit();
    } catch (...) {
        RelancarComPrefixo(QStringLiteral("Erro ao carregar configurações\r"));
    }
}

void TSysCfgLoader::SessaoConsumidor(TSysCfgGeralDefault &pCfgDefault)
{
    const QString sql = QStringLiteral(
        "Execute procedure SP_SET_CONTEXT_INTEGER('USER_SESSION','CLIENTE_CONSUMIDOR',:id_Consumidor)");
    if (IsMainThread() && IsMainThread()()) {
        // The listener keeps this tree: it is the main thread's, which lives
        // as long as the session's connection.
        TSysCfgGeralDefault *cfg = &pCfgDefault;
        Banco().AddOnConectAfterConfig([cfg, sql](ISysCfgBanco &pBanco) {
            pBanco.ExecuteSQL(sql, parametro("id_Consumidor", cfg->ClienteId));
        });
    }
    Banco().ExecuteSQL(sql, parametro("id_Consumidor", pCfgDefault.ClienteId));
}

void TSysCfgLoader::EmpresaPadrao(TSysCfg &pSysCfg, const TCfgDataSet &pPar)
{
    TSysCfgGeral *geral = pSysCfg.Geral();
    TSysCfgGeralDefault *cfgDefault = geral->CfgDefault();
    const int fkEmpresa = CampoInteger(pPar, QStringLiteral("FK_EMPRESA"));

    if (geral->ControleEmpresaPadrao != TCtlEmp_Usuario_Parametros && DadosGerais
        && DadosGerais->ConfiguracaoOriginalIniEmpresa() != 0 && fkEmpresa != 0 && IsMainThread()
        && IsMainThread()() && fkEmpresa != DadosGerais->ConfiguracaoOriginalIniEmpresa() && Aviso())
        Aviso()(QStringLiteral("Configuração da Empresa padrão divergente! Contate a Nolvex Sistemas!"));

    auto pelosParametros = [&] {
        cfgDefault->EmpresaId = fkEmpresa;
        if (cfgDefault->EmpresaId != 0) {
            if (DadosGerais)
                DadosGerais->setEmpresaID(cfgDefault->EmpresaId);
        } else if (DadosGerais) {
            cfgDefault->EmpresaId = DadosGerais->EmpresaID();
        }
    };

    if (geral->ControleEmpresaPadrao == TCtlEmp_Parametros) {
        pelosParametros();
        return;
    }
    const int usuario = DadosGerais ? DadosGerais->UsuarioAtual().ID : 0;
    const TCfgDataSet ds = Banco().Consultar(
        QStringLiteral("select first 1 Cad.FK_EMPRESA from SYS_USUARIO Usu\rinner join CADASTRO Cad on (Cad.ID = "
                       "Usu.FK_FUNCIONARIO)\rwhere Usu.ID = :ID"),
        parametro("ID", usuario));
    const nx::fb::Value empresa = ds.FieldByName(QStringLiteral("FK_EMPRESA"));
    if (empresa.isNull()) {
        geral->MultiEmpresa = true;
        pelosParametros();
        return;
    }
    geral->MultiEmpresa = false;
    cfgDefault->EmpresaId = empresa.toInt();
    if (cfgDefault->EmpresaId != 0) {
        if (DadosGerais)
            DadosGerais->setEmpresaID(cfgDefault->EmpresaId);
    } else if (DadosGerais) {
        cfgDefault->EmpresaId = DadosGerais->EmpresaID();
    }
}

void TSysCfgLoader::ArquivosTerminal(TSysCfg &pSysCfg)
{
    if (!DadosGerais)
        return;
    const int indice = DadosGerais->IndexBase();
    TCfcDatabase semEntrada;
    // Without a database entry (a connection made outside the main INI file)
    // the paths are computed without being written back.
    TCfcDatabase &entrada = (indice >= 0 && indice < ListaBaseDados.size()) ? ListaBaseDados[indice] : semEntrada;
    if (entrada.TerminalPath.trimmed().isEmpty())
        entrada.TerminalPath = PastaSistema;
    while (entrada.TerminalPath.size() > 1
           && (entrada.TerminalPath.endsWith(QLatin1Char('/')) || entrada.TerminalPath.endsWith(QLatin1Char('\\'))))
        entrada.TerminalPath.chop(1);
    const QString p = entrada.TerminalPath;
    if (p.isEmpty())
        return;
    const QString e = QString::number(pSysCfg.Geral()->CfgDefault()->EmpresaId);
    const QString f = p + QStringLiteral("/TERMINAL_EMPRESA_") + e + QStringLiteral(".ini");
    const QString t = p + QStringLiteral("/TERMINAL.INI");
    if (!QFile::exists(f) && QFile::exists(t)) {
        QFile::remove(f);
        if (QFile::copy(t, f) && QFile::exists(f))
            QFile::remove(t);
    }
    DadosGerais->setPathTerminalIni((!QFile::exists(f) && QFile::exists(t)) ? t : f);
    DadosGerais->setPathDadosPAFIni(p + QStringLiteral("/DadosPAF.ini"));
}

void TSysCfgLoader::CarregarEmpresa(TSysCfg &pSysCfg, const TCfgDataSet &pEmpresas)
{
    static const char *const ramos[] = {"CHK_VAREJO",     "CHK_ATACADO",    "CHK_INDUSTRIAL",       "CHK_PRESTADOR_SERVICO",
                                        "CHK_IMPORTADOR", "CHK_EXPORTADOR", "CHK_DESPOSITO_FECHADO"};
    for (TCfgDataSet ds = pEmpresas; !ds.Eof(); ds.Next()) {
        TSysCfgEmpresa *empresa = pSysCfg.Empresa(inteiro(ds, "EMP_ID"));
        for (int i = 0; i < 7; ++i)
            if (letraS(ds, QString::fromLatin1(ramos[i])))
                empresa->RamoAtividade.insert(TEmpresaRamoAtividade(i));
        Preencher(*empresa, ds, CamposEmpresa());

        const TCfgDataSet &imp = DataSetParametrosEmpresa(empresa->EmpresaId);
        Preencher(*empresa, imp, CamposEmpresaImpresso());
        empresa->IncentivadorCultural = letraS(imp, QStringLiteral("NFSE_INCENTIVADOR_CULTURAL")) ? tSim : tNao;
        empresa->ForcarTemaParametros = letraS(imp, QStringLiteral("FORCAR_TEMA_PARAMETROS"));

        const nx::fb::Value regime = ds.FieldByName(QStringLiteral("REGIME_APURACAO_ICMS"));
        empresa->RegimeApuracaoICMS = regime.isNull() ? 255 : quint8(regime.toInt());
        const nx::fb::Value crt = ds.FieldByName(QStringLiteral("CRT"));
        empresa->CRT = crt.isNull() ? 255 : quint8(crt.toInt());

        const TCfgDataSet comanda = Banco().Consultar(
            QStringLiteral("select COUNT(ID) from COMANDA where FK_EMPRESA = :ID and 1=1 having count(id)>0"),
            parametro("ID", empresa->EmpresaId));
        empresa->ValidarComanda = !comanda.IsEmpty();

        AnexarGruposEmpresa(*empresa);
    }
}

void TSysCfgLoader::AnexarGruposEmpresa(TSysCfgEmpresa &pEmpresa)
{
    // Attaching reads each node through its property first: it has no
    // callback yet, so nothing is loaded here.
    anexar(*pEmpresa.Frete(), this, &TSysCfgLoader::LoadFrete);
    anexar(*pEmpresa.FreteSigep(), this, &TSysCfgLoader::LoadFreteSigep);
    anexar(*pEmpresa.FreteIntelipost(), this, &TSysCfgLoader::LoadFreteIntelipost);
    anexar(*pEmpresa.FreteDLog(), this, &TSysCfgLoader::LoadFreteDLog);
    anexar(*pEmpresa.Venda(), this, &TSysCfgLoader::LoadVendaEmpresa);
    anexar(*pEmpresa.Mensalidade(), this, &TSysCfgLoader::LoadMensalidadeEmpresa);
    anexar(*pEmpresa.AutXML(), this, &TSysCfgLoader::LoadAutXMLEmpresa);
    TSysCfgEmpresaFiscal *fiscal = pEmpresa.Fiscal();
    anexar(*fiscal, this, &TSysCfgLoader::LoadFiscalEmpresa);
    anexar(*fiscal->NotaFiscal(), this, &TSysCfgLoader::LoadNotaFiscalEmpresa);
    anexar(*fiscal->NFSE(), this, &TSysCfgLoader::LoadNFSEEmpresa);
    anexar(*fiscal->NFe(), this, &TSysCfgLoader::LoadNFeEmpresa);
    anexar(*fiscal->MDFe(), this, &TSysCfgLoader::LoadMDFeEmpresa);
    anexar(*fiscal->NFCe(), this, &TSysCfgLoader::LoadNFCeEmpresa);
    anexar(*fiscal->SPED(), this, &TSysCfgLoader::LoadSPEDEmpresa);
    anexar(*fiscal->SAT(), this, &TSysCfgLoader::LoadSATEmpresa);
    anexar(*fiscal->SPEDPC(), this, &TSysCfgLoader::LoadSPEDPCEmpresa);
    anexar(*pEmpresa.Impressao(), this, &TSysCfgLoader::LoadImpressaoEmpresa);
    anexar(*pEmpresa.Estoque(), this, &TSysCfgLoader::LoadEstoqueEmpresa);
    anexar(*pEmpresa.IFood(), this, &TSysCfgLoader::LoadIfoodEmpresa);
    anexar(*pEmpresa.SiteMercado(), this, &TSysCfgLoader::LoadSiteMercadoEmpresa);
    anexar(*pEmpresa.WhatsApp(), this, &TSysCfgLoader::LoadWhatsAppEmpresa);
    anexar(*pEmpresa.ProcessoVenda(), this, &TSysCfgLoader::LoadProcessoVendaEmpresa);
}

// ---------------------------------------------------------------------------
// General groups

std::vector<TRecordPedidoDesconto> TSysCfgLoader::Descontos(const QString &pSQL, bool pAcumulativo, bool &pAlgum)
{
    std::vector<TRecordPedidoDesconto> lista;
    for (TCfgDataSet ds = Banco().Consultar(pSQL); !ds.Eof(); ds.Next()) {
        TRecordPedidoDesconto r;
        r.ID = inteiro(ds, "ID");
        r.EMPRESA = inteiro(ds, "FK_EMPRESA");
        r.TIPO = TPedidoDesconto(inteiro(ds, "TIPO"));
        const int tipo = r.TIPO;
        if (tipo == 5 || tipo == 6) {
            r.QTD_VARIEDADE = inteiro(ds, "QUANTIDADE_VARIEDADE");
            r.TB_ORGM_VARIEDADE = inteiro(ds, "FK_TABELA_ORIGEM_VARIEDADE");
            r.TB_VARIEDADE = inteiro(ds, "FK_TABELA_PRECO_VARIEDADE");
        } else if (pAcumulativo) {
            r.PRODUTO = inteiro(ds, "FK_PRODUTO");
            r.QTD_ACIMA = real(ds, "ACIMAX_QUANTIDADE");
            r.QTD_DESCONTO = real(ds, "ACIMAX_DESCONTO");
            r.QTD_TRTB = real(ds, "TRTB_QUANTIDADE");
            r.TB_ORIGEM = inteiro(ds, "TRTB_FK_TABELA_ORIGEM");
            r.TB_DESTINO = inteiro(ds, "TRTB_FK_TABELA_DESTINO");
        } else {
            r.XVALOR_VALOR = real(ds, "VALOR_XVALOR");
            r.XVALOR_ORIGEM = inteiro(ds, "FK_TABELA_ORGM_XVALOR");
            r.XVALOR_DESTINO = inteiro(ds, "FK_TABELA_DSTN_XVALOR");
        }
        lista.push_back(r);
    }
    if (!pAcumulativo && !lista.empty())
        pAlgum = true;
    return lista;
}

void TSysCfgLoader::LoadVenda(TSysCfgGeralVenda &pNo)
{
    SomenteLeitura([&] {
        const TCfgDataSet &par = DataSetParametros();
        Preencher(pNo, par, CamposGeralVenda());

        const TCfgDataSet status = Banco().Consultar(QStringLiteral("select STATUS from TABELA_PRECO where ID = :ID"),
                                                     parametro("ID", CampoInteger(par, QStringLiteral("FK_TABELA_PRECO"))));
        const nx::fb::Value st = status.FieldByName(QStringLiteral("STATUS"));
        pNo.TabelaPrecoId = (!st.isNull() && st.toInt() == 0) ? CampoInteger(par, QStringLiteral("FK_TABELA_PRECO")) : 0;

        pNo.TravaMinimoVenda = pNo.TravaValorMinVenda == TTrvVlrMnVnd_ValorTotal
                               || pNo.TravaValorMinVenda == TTrvVlrMnVnd_ValorUnitario
                               || pNo.TravaQtdeMinVenda == TTrvQtdMnVnd_Sim;

        bool algum = false;
        pNo.DescontoGlobalQuantidade = Descontos(
            textoPedidoDesconto("   AND (PD.FK_PRODUTO IS NULL) \r   and (PD.STATUS     = 0)\r   AND PD.TIPO in ( 5,6)\r",
                                " order by  PD.TIPO, PD.QUANTIDADE_VARIEDADE desc"),
            false, algum);
        pNo.DescontoAcumulativoAcimaX = Descontos(
            textoPedidoDesconto("   and (PD.STATUS     = 0)\r   AND PD.TIPO in (1,2)\r",
                                " order by  PD.TIPO, PD.TRTB_QUANTIDADE desc , PD.ACIMAX_QUANTIDADE desc"),
            true, algum);
        pNo.DescontoGlobalAcimaXValor = Descontos(
            textoPedidoDesconto(" AND (PD.STATUS     = 0)\r AND (PD.TIPO in (8) )\r", " order by PD.VALOR_XVALOR desc"),
            false, algum);
        pNo.DescontoGlobalQuantidadeAtivo = algum;
    });
}

void TSysCfgLoader::LoadVendaPDV(TSysCfgGeralVendaPDV &pNo) { Preencher(pNo, DataSetParametros(), CamposGeralVendaPDV()); }
void TSysCfgLoader::LoadCompra(TSysCfgGeralCompra &pNo) { Preencher(pNo, DataSetParametros(), CamposGeralCompra()); }
void TSysCfgLoader::LoadFiscal(TSysCfgGeralFiscal &pNo) { Preencher(pNo, DataSetParametros(), CamposGeralFiscal()); }
void TSysCfgLoader::LoadNfe(TSysCfgGeralFiscalNFE &pNo) { Preencher(pNo, DataSetParametros(), CamposGeralFiscalNFE()); }
void TSysCfgLoader::LoadCtaReceber(TSysCfgGeralFinanceiroCtaReceber &pNo) { Preencher(pNo, DataSetParametros(), CamposCtaReceber()); }
void TSysCfgLoader::LoadCtaPagar(TSysCfgGeralFinanceiroCtaPagar &pNo) { Preencher(pNo, DataSetParametros(), CamposCtaPagar()); }
void TSysCfgLoader::LoadModeloCB(TSysCfgGeralModeloCodigoBarra &pNo) { Preencher(pNo, DataSetParametros(), CamposModeloCB()); }
void TSysCfgLoader::LoadENolvex(TSysCfgENolvex &pNo) { Preencher(pNo, DataSetParametros(), CamposENolvex()); }
void TSysCfgLoader::LoadPonto(TSysCfgPonto &pNo) { Preencher(pNo, DataSetParametros(), CamposPonto()); }
void TSysCfgLoader::LoadConsignacao(TSysCfgConsignacao &pNo) { Preencher(pNo, DataSetParametros(), CamposConsignacao()); }
void TSysCfgLoader::LoadEncomenda(TSysCfgGeralEncomenda &pNo) { Preencher(pNo, DataSetParametros(), CamposEncomenda()); }
void TSysCfgLoader::LoadOrdemProducao(TSysCfgOrdemProducao &pNo) { Preencher(pNo, DataSetParametros(), CamposOrdemProducao()); }
void TSysCfgLoader::LoadSistemaFlex(TSysCfgSistemaFlex &pNo) { Preencher(pNo, DataSetParametros(), CamposSistemaFlex()); }
void TSysCfgLoader::LoadOS(TSysCfgOS &pNo) { Preencher(pNo, DataSetParametros(), CamposOS()); }
void TSysCfgLoader::LoadModulos(TSysCfgModulos &pNo) { Preencher(*pNo.Comodato(), DataSetParametros(), CamposComodato()); }

void TSysCfgLoader::LoadMobile(TSysCfgMobile &pNo)
{
    pNo.UtilizaMobile = Banco().TableExists(QStringLiteral("CHANGE_TABLET"));
}

void TSysCfgLoader::LoadAutoAtendimento(TSysCfgGeralAutoAtendimento &pNo)
{
    pNo.Limpar();
    const int empresa = DadosGerais ? DadosGerais->EmpresaID() : 0;
    if (empresa < 1)
        return;
    const TCfgDataSet ds = Banco().ConsultarSomenteLeitura(
        QStringLiteral("select first 2 ID, FK_EMPRESA, TEMA, FK_USUARIO, CONTROLA_CAIXA, ENVIA_EMAIL_DOC, "
                       "FK_TIPOPAG_PIX, FK_CONFIG_PIX, FK_TIPOPAG_DEBITO, FK_TIPOPAG_CREDITO, CANCELA_AUTO, "
                       "UTILIZA_FICHA, TIPO_PESQUISA_PRODUTOS, FK_TABELA_PRECO, FK_CONSUMIDOR from SYS_TERMINALAUTO "
                       "where FK_EMPRESA = :FK_EMPRESA"),
        parametro("FK_EMPRESA", empresa));
    if (ds.IsEmpty())
        return;
    pNo.ID = inteiro(ds, "ID");
    pNo.FK_Empresa = inteiro(ds, "FK_EMPRESA");
    pNo.FK_Usuario = inteiro(ds, "FK_USUARIO");
    const int tema = inteiro(ds, "TEMA");
    if (tema >= 0 && tema <= 2)
        pNo.Tema = TTemaAutoAtendimento(tema);
    pNo.ControlaCaixa = inteiro(ds, "CONTROLA_CAIXA") == 1;
    pNo.EnviaEmailDoc = inteiro(ds, "ENVIA_EMAIL_DOC") == 1;
    pNo.FK_TipoPag_PIX = inteiro(ds, "FK_TIPOPAG_PIX");
    pNo.FK_Config_PIX = inteiro(ds, "FK_CONFIG_PIX");
    pNo.FK_TipoPag_Debito = inteiro(ds, "FK_TIPOPAG_DEBITO");
    pNo.FK_TipoPag_Credito = inteiro(ds, "FK_TIPOPAG_CREDITO");
    const int cancela = inteiro(ds, "CANCELA_AUTO");
    pNo.CancelaAuto = cancela == 120   ? TmpCnclPedOcs_120Segundos
                      : cancela == 180 ? TmpCnclPedOcs_180Segundos
                                       : TmpCnclPedOcs_60Segundos;
    pNo.UtilizaFicha = inteiro(ds, "UTILIZA_FICHA") != 0;
    const int pesquisa = inteiro(ds, "TIPO_PESQUISA_PRODUTOS");
    if (pesquisa >= 0 && pesquisa <= 3)
        pNo.TipoPesquisaProduto = TPesquisaProduto(pesquisa);
    pNo.FK_Tabela_Preco = inteiro(ds, "FK_TABELA_PRECO");
    pNo.FK_Consumidor = inteiro(ds, "FK_CONSUMIDOR");
    if (ds.RecordCount() > 1)
        throw TExceptionValidacao(
            QStringLiteral("Existe mais de uma configuracao de autoatendimento para esta empresa."));
}

// ---------------------------------------------------------------------------
// Company groups

void TSysCfgLoader::LoadVendaEmpresa(TSysCfgEmpresaVenda &pNo, int pEmpresaId)
{
    Preencher(pNo, DataSetParametrosEmpresa(pEmpresaId), CamposEmpresaVenda());
    std::vector<TPedidoDesconto_MultiProd_Main> descontos;
    TTransactionGuard<ISysCfgBanco> nivel(Banco());
    for (TCfgDataSet ds = Banco().Consultar(
             QStringLiteral("select \r  (CASE WHEN PD.TIPO in ( 14,15)\r        THEN 0\r        ELSE 1\r   END) "
                            "as ORDEM\r  ,PD.*\r from PEDIDO_DESCONTO PD\r where ((CURRENT_DATE BETWEEN "
                            "PD.DATA_INICIO and PD.DATA_FINAL) OR\r        ( (PD.DATA_INICIO is Null) and "
                            "(PD.DATA_FINAL is Null) ))\r   and (PD.FK_EMPRESA = :EMPRESA)\r   and (PD.STATUS     "
                            "= 0)\r   and PD.TIPO in ( 12,13,14,15,16,17,18)\rorder by 1"),
             parametro("EMPRESA", pEmpresaId));
         !ds.Eof(); ds.Next()) {
        TPedidoDesconto_MultiProd_Main regra;
        regra.ID = inteiro(ds, "ID");
        regra.TIPO = TPedidoDesconto(inteiro(ds, "TIPO"));
        regra.LIMITE_POR_PEDIDO = inteiro(ds, "LIMITE_POR_PEDIDO");
        regra.DATA_INICIAL = dataHora(ds, "DATA_INICIO");
        regra.DATA_FINAL = dataHora(ds, "DATA_FINAL");
        regra.QUANTIDADE = real(ds, "MULTI_QUANTIDADE");
        regra.QUANTIDADE_PAGAR = real(ds, "MULTI_QUANTIDADE_PAGAR");
        regra.QUANTIDADE_BRINDE = real(ds, "MULTI_QUANTIDADE_BRINDE");
        regra.VALOR_FIXO = real(ds, "MULTI_VALOR_FIXO");
        regra.DESCONTO_FIXO = real(ds, "MULTI_DESCONTO_FIXO");
        regra.DESCONTO_VARIAVEL = real(ds, "MULTI_DESCONTO_VARIAVEL");
        regra.FK_PRODUTO_BRINDE = inteiro(ds, "FK_PRODUTO_BRINDE");
        for (TCfgDataSet it = Banco().Consultar(
                 QStringLiteral("Select\r    PDI.*\r  , COALESCE(PRO.ID, 0)                    as PRODUTO_ID\r  "
                                ", COALESCE(PRO.DESCRICAO, PDI.DESCRICAO) as PRODUTO_DESC\rfrom "
                                "PEDIDO_DESCONTO_ITEM PDI\rleft join PRODUTO              PRO on (PRO.ID = "
                                "PDI.FK_PRODUTO)\rwhere PDI.FK_PEDIDO_DESCONTO = :PEDIDO_DESCONTO"),
                 parametro("PEDIDO_DESCONTO", regra.ID));
             !it.Eof(); it.Next()) {
            TPedidoDesconto_MultiProd_Produto produto{inteiro(it, "PRODUTO_ID"),
                                                      it.FieldByName(QStringLiteral("PRODUTO_DESC")).toString()};
            const int tipo = inteiro(it, "TIPO");
            if (tipo == 0)
                regra.PRODUTOS.push_back(produto);
            else if (tipo == 1)
                regra.BRINDES.push_back(produto);
        }
        const bool repetida = std::any_of(descontos.begin(), descontos.end(), [&](const auto &r) {
            return r.ID == regra.ID && r.TIPO == regra.TIPO && r.LIMITE_POR_PEDIDO == regra.LIMITE_POR_PEDIDO
                   && r.DATA_INICIAL == regra.DATA_INICIAL && r.DATA_FINAL == regra.DATA_FINAL;
        });
        if (!repetida)
            descontos.push_back(std::move(regra));
    }
    nivel.Commit();
    pNo.Descontos = std::move(descontos);
}

void TSysCfgLoader::LoadFiscalEmpresa(TSysCfgEmpresaFiscal &pNo, int pEmpresaId)
{
    const TCfgDataSet &imp = DataSetParametrosEmpresa(pEmpresaId);
    Preencher(pNo, imp, CamposEmpresaFiscal());
    const nx::fb::Value logo = imp.FieldByName(QStringLiteral("NFE_LOGO_EMPRESA"));
    pNo.LogoFiscal.reset();
    if (!logo.isNull()) {
        pNo.LogoFiscal = std::make_unique<QImage>();
        pNo.LogoFiscal->loadFromData(logo.toBytes(), "JPEG");
    }
}

void TSysCfgLoader::LoadNotaFiscalEmpresa(TSysCfgEmpresaFiscalNotaFiscal &pNo, int pEmpresaId)
{
    Preencher(pNo, DataSetParametrosEmpresa(pEmpresaId), CamposEmpresaNotaFiscal());
}

void TSysCfgLoader::LoadNFeEmpresa(TSysCfgEmpresaFiscalNFe &pNo, int pEmpresaId)
{
    const TCfgDataSet &imp = DataSetParametrosEmpresa(pEmpresaId);
    Preencher(pNo, imp, CamposEmpresaNFe());
    if (imp.FieldByName(QStringLiteral("NFE_FORMATO_IMPRESSAO_DANFE")).isNull())
        pNo.DanfeFormato = 255;
    if (imp.FieldByName(QStringLiteral("NFE_AMBIENTE")).isNull())
        pNo.Ambiente = 255;
}

void TSysCfgLoader::LoadNFCeEmpresa(TSysCfgEmpresaFiscalNFCe &pNo, int pEmpresaId)
{
    const TCfgDataSet &imp = DataSetParametrosEmpresa(pEmpresaId);
    Preencher(pNo, imp, CamposEmpresaNFCe());
    if (imp.FieldByName(QStringLiteral("NFCE_AMBIENTE")).isNull())
        pNo.Ambiente = 255;
}

void TSysCfgLoader::LoadNFSEEmpresa(TSysCfgEmpresaFiscalServico &pNo, int pEmpresaId)
{
    Preencher(pNo, DataSetParametrosEmpresa(pEmpresaId), CamposEmpresaNFSE());
}

void TSysCfgLoader::LoadMDFeEmpresa(TSysCfgEmpresaFiscalMDFe &pNo, int pEmpresaId)
{
    Preencher(pNo, DataSetParametrosEmpresa(pEmpresaId), CamposEmpresaMDFe());
}

void TSysCfgLoader::LoadSATEmpresa(TSysCfgEmpresaFiscalSAT &pNo, int pEmpresaId)
{
    Preencher(pNo, DataSetParametrosEmpresa(pEmpresaId), CamposEmpresaSAT());
}

void TSysCfgLoader::LoadSPEDEmpresa(TSysCfgEmpresaSPED &pNo, int pEmpresaId)
{
    LerUmaLinha(pNo,
                QStringLiteral("SELECT\rSITUACAO_ESPECIAL_INDICADOR,\rNATUREZA_JURIDICA_INDICADOR,\rTIPO_ATIVIDADE,\r"
                               "IPI_PERIODO_APURACAO,\rPERFIL,\rTIPO_COD_PRODUTO_SPED,\rCODIGO_RECEITA,\r"
                               "CONTA_CONTABIL_INVENTARIO\rFROM CADASTRO_FISCAL CF\rWHERE CF.FK_CADASTRO = :FK_EMPRESA"),
                parametro("FK_EMPRESA", pEmpresaId), CamposEmpresaSPED());
}

void TSysCfgLoader::LoadSPEDPCEmpresa(TSysCfgEmpresaSPEDPC &pNo, int pEmpresaId)
{
    LerUmaLinha(pNo,
                QStringLiteral("SELECT\rINCIDENCIA_TRIBUTARIA,\rMETODO_CREDITO,\rTIPO_CONTRIBUICAO,\r"
                               "REGIME_ESCRITURACAO\rFROM CADASTRO_FISCAL CF\rWHERE CF.FK_CADASTRO = :FK_EMPRESA"),
                parametro("FK_EMPRESA", pEmpresaId), CamposEmpresaSPEDPC());
}

void TSysCfgLoader::LoadEstoqueEmpresa(TSysCfgEmpresaEstoque &pNo, int pEmpresaId)
{
    Preencher(pNo, DataSetParametrosEmpresa(pEmpresaId), CamposEmpresaEstoque());
}

void TSysCfgLoader::LoadProcessoVendaEmpresa(TSysCfgEmpresaProcessoVenda &pNo, int pEmpresaId)
{
    SomenteLeitura([&] {
        TCfgDataSet ds = ExecQueryTolerante(
            QStringLiteral("select \r  SCPit.*, scp.*\rfrom SYS_CONTROLE_PROCESSO_ITEM SCPit\rinner join "
                           "SYS_CONTROLE_PROCESSO scp ON (scp.ID = SCPit.FK_SYS_CONTROLE_PROCESSO)\rwhere "
                           "scp.FK_EMPRESA = :FK_EMPRESA\rOrder by SCPit.ORDEM"),
            parametro("FK_EMPRESA", pEmpresaId));
        pNo.ProcessosVendaOrdem.clear();
        auto nulavel = [&](const char *coluna) { return CampoDireto(ds, QString::fromLatin1(coluna)); };
        for (; !ds.Eof(); ds.Next()) {
            TProcessosVendaOrdem p;
            p.Tipo = TTipoControleProcessoVenda(inteiro(ds, "TIPO"));
            p.Utiliza = TUtilizaProcVenda(inteiro(ds, "UTILIZA"));
            p.Ordem = inteiro(ds, "ORDEM");
            p.StatusPadraoInicio = nulavel("FK_SITUACAO_PADRAO_INICIO");
            p.StatusPadraoSucesso = nulavel("FK_SITUACAO_PADRAO_SUCESSO");
            p.StatusPadraoErro = nulavel("FK_SITUACAO_PADRAO_ERRO");
            p.TipoSeparacao = TTipoSeparacaoProcVenda(inteiro(ds, "TIPO_SEPARACAO"));
            p.TipoImprNFe = TImpressaoNFeConferencia(inteiro(ds, "CONF_IMPR_NOTA"));
            p.TipoImprETQ = TImpressaoEtqConferencia(inteiro(ds, "CONF_IMPR_ETQ_FRETE"));
            pNo.ProcessosVendaOrdem.push_back(p);
        }
        // The statement stands on its last row (every column null when
        // there is none).
        ds.Last();
        for (const auto &campo : CamposProcessoVenda()) {
            QVariant valor = LerCampo(ds, campo);
            if (campo.Leitor == TLeitorCfg::Direto && valor.isNull())
                valor = 0;
            campo.Gravar(pNo, valor);
        }
    });
}

void TSysCfgLoader::LoadIfoodEmpresa(TSysCfgEmpresaIFood &pNo, int pEmpresaId)
{
    Preencher(pNo, DataSetParametrosEmpresa(pEmpresaId), CamposEmpresaIFood());
}

void TSysCfgLoader::LoadSiteMercadoEmpresa(TSysCfgEmpresaSiteMercado &pNo, int pEmpresaId)
{
    Preencher(pNo, DataSetParametrosEmpresa(pEmpresaId), CamposEmpresaSiteMercado());
}

void TSysCfgLoader::LoadWhatsAppEmpresa(TSysCfgEmpresaWhatsApp &pNo, int pEmpresaId)
{
    Preencher(pNo, DataSetParametrosEmpresa(pEmpresaId), CamposEmpresaWhatsApp());
}

void TSysCfgLoader::LoadFrete(TSysCfgEmpresaFrete &pNo, int pEmpresaId)
{
    SomenteLeitura([&] {
        const TCfgDataSet ds = ExecQueryTolerante(
            QStringLiteral("select\r  PF.FK_EMPRESA,\r  PF.FRETE_SIMULACAO,\r  PF.FRETE_GERACAO,\r  "
                           "PF.TIPO_CONSULTA,\r  PF.INSERE_TRANSPORTADORA,\r  PF.FRETE_FINALIZA_COM_SIMULACAO\rfrom "
                           "PARAMETROS_FRETE PF\rwhere PF.FK_EMPRESA = :FK_EMPRESA"),
            parametro("FK_EMPRESA", pEmpresaId));
        if (!ds.IsEmpty())
            Preencher(pNo, ds, CamposEmpresaFrete());
    });
}

template <class N>
void TSysCfgLoader::FreteTransportador(N &pNo, int pEmpresaId, int pTipo, const char *pColunas,
                                       const TTabelaCfg<N> &pTabela)
{
    SomenteLeitura([&] {
        const QString sql = QStringLiteral("select\r  PF.FK_EMPRESA,\r  PFT.ID,\r  PFT.FK_PARAMETROS_FRETE,\r  "
                                           "PFT.STATUS,\r  ")
                            + QString::fromLatin1(pColunas)
                            + QStringLiteral("\rfrom PARAMETROS_FRETE PF\rinner join PARAMETROS_FRETE_TRANSP PFT on "
                                             "(PF.ID = PFT.FK_PARAMETROS_FRETE)\rwhere PFT.TIPO = :TIPO_FRETE AND "
                                             "PF.FK_EMPRESA = :FK_EMPRESA");
        const TCfgDataSet ds = ExecQueryTolerante(
            sql, {{QStringLiteral("TIPO_FRETE"), pTipo}, {QStringLiteral("FK_EMPRESA"), pEmpresaId}});
        if (ds.IsEmpty())
            return;
        Preencher(pNo, ds, pTabela);
        pNo.Tipo = quint8(pTipo);
    });
}

void TSysCfgLoader::LoadFreteSigep(TSysCfgEmpresaFreteSigep &pNo, int pEmpresaId)
{
    FreteTransportador(pNo, pEmpresaId, 0,
                       "PFT.USUARIO,\r  PFT.SENHA,\r  PFT.SIGEP_TIPOIMP,\r  PFT.FK_SIGEP_IMP_DINAMICO,\r  "
                       "PFT.SIGEP_DECL_CONTEUDO",
                       CamposFreteSigep());
}

void TSysCfgLoader::LoadFreteIntelipost(TSysCfgEmpresaFreteIntelipost &pNo, int pEmpresaId)
{
    FreteTransportador(pNo, pEmpresaId, 1,
                       "PFT.USUARIO_INTELIPOST,\r  PFT.SENHA_INTELIPOST,\r  PFT.API_KEY_INTELIPOST,\r  "
                       "PFT.VALOR_ADICIONAL,\r  PFT.DIA_ADICIONAL",
                       CamposFreteIntelipost());
}

void TSysCfgLoader::LoadFreteDLog(TSysCfgEmpresaFreteDLog &pNo, int pEmpresaId)
{
    FreteTransportador(pNo, pEmpresaId, 2,
                       "PFT.LOGIN_DLOG,\r  PFT.TOKEN_DLOG,\r  PFT.COD_CLI_DLOG,\r  PFT.AMBIENTE_DLOG",
                       CamposFreteDLog());
}

void TSysCfgLoader::LoadMensalidadeEmpresa(TSysCfgEmpresaMensalidade &pNo, int pEmpresaId)
{
    LerUmaLinha(pNo,
                QStringLiteral("SELECT GERAR_NFSE,\rGERAR_BOLETO,\rGERAR_PEDIDO,\rENVIAR_EMAIL,\rFK_EMAIL,\r"
                               "ENVIAR_FATURA,\rFK_FATURA_DINAMICA\rFROM PARAMETROS_IMP_RECORRENCIA REC_PAR\rWHERE "
                               "REC_PAR.FK_PARAMETROS_IMPRESSO = :FK_EMPRESA"),
                parametro("FK_EMPRESA", pEmpresaId), CamposEmpresaMensalidade());
}

void TSysCfgLoader::LoadAutXMLEmpresa(TSysCfgEmpresaAutXML &pNo, int pEmpresaId)
{
    SomenteLeitura([&] {
        for (TCfgDataSet ds = ExecQueryTolerante(
                 QStringLiteral("SELECT AutXml_PAR.CNPJ_CPF\rFROM PARAMETROS_IMP_AUTXML AutXml_PAR\rWHERE "
                                "AutXml_PAR.FK_PARAMETROS_IMPRESSO = :FK_EMPRESA"),
                 parametro("FK_EMPRESA", pEmpresaId));
             !ds.Eof(); ds.Next()) {
            const QString documento = ds.FieldByName(QStringLiteral("CNPJ_CPF")).toString();
            if (!pNo.AutXmlList.contains(documento))
                pNo.AutXmlList << documento;
        }
    });
}

void TSysCfgLoader::LoadImpressaoEmpresa(TSysCfgEmpresaImpressao &pNo, int pEmpresaId)
{
    Preencher(pNo, DataSetParametrosEmpresa(pEmpresaId), CamposEmpresaImpressao());
}

void TSysCfgLoader::LoadUsuario(TSysCfgUsuarios &pNo, int pUsuarioId)
{
    SomenteLeitura([&] {
        const TCfgDataSet modulos = ExecQueryTolerante(
            QStringLiteral("select b.ID FK_MODULO,\rCOALESCE(a.PERMISSAO,1) PERMISSAO,\rCOALESCE(PERMISSAO_NOVO,1) "
                           "PERMISSAO_NOVO,\rCOALESCE(PERMISSAO_EDITAR,1) PERMISSAO_EDITAR,\r"
                           "COALESCE(PERMISSAO_EXCLUIR,1) PERMISSAO_EXCLUIR,\rupper(b.MODULO) MODULO   FROM\r"
                           "SYS_MODULO b\rleft join SYS_USUARIO_MODULO a on b.ID = a.FK_MODULO and fk_usuario = "
                           ":FK_USUARIO"),
            parametro("FK_USUARIO", pUsuarioId));
        const TCfgDataSet tipo = Banco().Consultar(QStringLiteral("select TIPO from SYS_USUARIO where ID = :ID"),
                                                   parametro("ID", pUsuarioId));
        pNo.UsuarioTipo = TUsuarioTipo(inteiro(tipo, "TIPO"));
        if (pNo.UsuarioTipo == UsTp_Administrador)
            return;
        auto permissao = [&](const TCfgDataSet &ds, const char *coluna) {
            const nx::fb::Value v = ds.FieldByName(QString::fromLatin1(coluna));
            return v.isNull() ? SysPerc_Nao : TSysPermicao(v.toInt());
        };
        for (TCfgDataSet ds = modulos; !ds.Eof(); ds.Next()) {
            const QString modulo = ds.FieldByName(QStringLiteral("MODULO")).toString();
            if (pNo.PermissaoLista.count(modulo))
                continue;
            pNo.PermissaoLista[modulo] = {permissao(ds, "PERMISSAO"), permissao(ds, "PERMISSAO_NOVO"),
                                          permissao(ds, "PERMISSAO_EDITAR"), permissao(ds, "PERMISSAO_EXCLUIR")};
        }
    });
}
