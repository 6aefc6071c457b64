#include "lookup/catalog/PF_ConsultaComum.h"

#include "common/TipoComumFiscal.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosCEP.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBGrid.h"
#include "ui/PF_Interface.h"

namespace {

// A negativated party's row is light red, selected or not.
const QColor kCorDestaque(255, 149, 149);

const QString kSQLCadastro = QStringLiteral("select Cad.* from CADASTRO Cad");

const QString kSQLNegativado = QStringLiteral(
    "\rselect \r  (case\r    when (select first 1 n.OPERACAO OPERACAO\r      from CADASTRO_NEGATIVACAO n\r"
    "      where n.FK_CADASTRO = Cad.ID\r      order by n.DATA_HORA desc\r    ) = 0\r    then 'S'\r    else 'N'\r"
    "  end) NEGATIVADO\r  ,Cad.*\rfrom CADASTRO Cad");

const char *const kFlagsTipo[] = {"Cad.CHK_EMPRESA",     "Cad.CHK_CLIENTE",      "Cad.CHK_FORNECEDOR",
                                  "Cad.CHK_VENDEDOR",    "Cad.CHK_FUNCIONARIO",  "Cad.CHK_TRANSPORTADORA",
                                  "Cad.CHK_CONTABILIDADE"};
// The order the role conditions are written in.
const TCadastroTipo kOrdemTipos[] = {CadTp_Empresa,     CadTp_Cliente,       CadTp_Representante, CadTp_Fornecedor,
                                     CadTp_Funcionario, CadTp_Transportadora, CadTp_Contabilidade};

QString vendedores(int pTipoVendedor, int pEmpresa, QVariantMap &pValores)
{
    QString c;
    if (pTipoVendedor != -1) {
        c = QStringLiteral("TIPO_VENDEDOR = :TIPO_VENDEDOR");
        pValores.insert(QStringLiteral("TIPO_VENDEDOR"), pTipoVendedor);
    }
    if (pEmpresa != 0) {
        c = JuntarCondicoes({c, QStringLiteral("FK_EMPRESA is null or FK_Empresa = :EMPRESA")});
        pValores.insert(QStringLiteral("EMPRESA"), pEmpresa);
    }
    return c;
}

int porTipos(const QString &pTitulo, const TCadastroTipos &pTipos, const TLookupCondicao &pExtra = {})
{
    const TLookupCondicao c(JuntarCondicoes({TPF_ConsultaComum::CondicaoTipos(pTipos), pExtra.Texto}), pExtra.Valores);
    return TPF_ConsultaComum::Cadastro(pTitulo, c, true, false, true, nullptr, false, false);
}

} // namespace

const QString &TPF_ConsultaComum::SQLCadastroLiberado()
{
    static const QString s = QStringLiteral(
        "\rleft join (select c.fk_cadastro, List(c.CNPJ)CNPJ_LIBERADO from CADASTRO_CNPJ_LIBERADO c group by "
        "1)liberado on (liberado.fk_cadastro = cad.id)");
    return s;
}

TArrayOfConsultaColuna TPF_ConsultaComum::ColunasCadastro()
{
    return TCatalogo::Colunas(
        {{"Código", "ID", 60}, {"CNPJ/CPF", "CNPJ_CPF", 110}, {"Razão Social", "", 260}, {"Fantasia", "", 260}});
}

TArrayOfConsultaFiltro TPF_ConsultaComum::FiltrosCadastro(bool pLiberado)
{
    if (!pLiberado)
        return TCatalogo::Filtros({{"Razão Social", "T", "Cad.RAZAO_SOCIAL"},
                                   {"Fantasia", "T", "Cad.FANTASIA"},
                                   {"Código", "I", "Cad.ID"},
                                   {"CPF", "M", "Cad.CNPJ_CPF", "", kMascaraCPF},
                                   {"CNPJ", "M", "Cad.CNPJ_CPF", "", kMascaraCNPJ}});
    const char *liberado = "cad.CNPJ_CPF = '@cnpj_cpf' or liberado.CNPJ_LIBERADO like '%@cnpj_cpf%'";
    return TCatalogo::Filtros({{"Razão Social", "T", "Cad.RAZAO_SOCIAL"},
                               {"Fantasia", "T", "Cad.FANTASIA"},
                               {"Código", "I", "Cad.ID"},
                               {"CPF", "MC", liberado, "CNPJ_CPF", kMascaraCPF},
                               {"CNPJ", "MC", liberado, "CNPJ_CPF", kMascaraCNPJ}});
}

QString TPF_ConsultaComum::CondicaoTipos(const TCadastroTipos &pCadastroTipos)
{
    QString c;
    for (TCadastroTipo t : kOrdemTipos)
        if (pCadastroTipos.contains(t))
            c += (c.isEmpty() ? QStringLiteral("(") : QStringLiteral(" or  (")) + QString::fromUtf8(kFlagsTipo[t])
               + QStringLiteral(" = 'S')");
    return c.isEmpty() ? c : QLatin1Char('(') + c + QLatin1Char(')');
}

TConsultaDeclarada TPF_ConsultaComum::DeclararCadastro(const QString &pTitulo, bool pAddFiltro,
                                                       bool pConsultaAutomatica, bool pAtivo,
                                                       bool pListarAtivoInativo, bool pDestacarNegativado)
{
    TConsultaDeclarada d;
    d.Definicao.FormCaption = TConsultaGenerica::PadronizaCaptionComESCPraSair(pTitulo);
    d.Definicao.SQLSelect = (pDestacarNegativado ? kSQLNegativado : kSQLCadastro) + SQLCadastroLiberado();
    if (!pListarAtivoInativo)
        d.Definicao.SQLFiltro = pAtivo ? QStringLiteral("(Cad.STATUS = 1)") : QStringLiteral("(Cad.STATUS = 2)");
    d.Definicao.SQLOrdem = QStringLiteral("Cad.RAZAO_SOCIAL");
    d.Definicao.FieldResult = QStringLiteral("ID");
    d.Colunas = ColunasCadastro();
    if (pAddFiltro)
        d.Filtros = FiltrosCadastro(true);
    d.ConsultaAutomatico = pConsultaAutomatica;
    return d;
}

int TPF_ConsultaComum::Cadastro(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro,
                                bool pConsultaAutomatica, bool pAtivo, TAbsTransaction *pTransaction,
                                bool pListarAtivoInativo, bool pDestacarNegativado)
{
    TConsultaGenerica c;
    c.Preencher(DeclararCadastro(pTitulo, pAddFiltro, pConsultaAutomatica, pAtivo, pListarAtivoInativo,
                                 pDestacarNegativado));
    c.AdicionarCondicao(pWhere);
    if (pDestacarNegativado) {
        c.setDestacarNegativado(true);
        c.FDBGridDrawColumnCell = DesenhoDestaque(QStringLiteral("NEGATIVADO"), QStringLiteral("S"), kCorDestaque);
    }
    return TCatalogo::Executar(c, TResultadoConsulta::Inteiro, pTransaction).toInt();
}

int TPF_ConsultaComum::Cadastro(const QString &pTitulo, const TCadastroTipos &pCadastroTipos)
{
    return porTipos(pTitulo, pCadastroTipos);
}

int TPF_ConsultaComum::Empresa()
{
    return Cadastro(QStringLiteral("Consulta de Empresa"), TCadastroTipos{CadTp_Empresa});
}

int TPF_ConsultaComum::Cliente()
{
    return Cadastro(QStringLiteral("Consulta de Cliente"), TCadastroTipos{CadTp_Cliente});
}

int TPF_ConsultaComum::Contabilista()
{
    return Cadastro(QStringLiteral("Consulta de Contabilista"), QStringLiteral("Cad.CHK_CONTABILIDADE = 'S'"), true,
                    false, true);
}

int TPF_ConsultaComum::Vendedor(int pTipoVendedor, int pEmpresa)
{
    QVariantMap v;
    const QString c = vendedores(pTipoVendedor, pEmpresa, v);
    return porTipos(QStringLiteral("Consulta de Vendedores/Representantes"), {CadTp_Representante},
                    TLookupCondicao(c, v));
}

int TPF_ConsultaComum::VendedorInterno(int pTipoVendedor)
{
    return porTipos(QStringLiteral("Consulta de Vendedores/Representantes Internos"), {CadTp_Representante},
                    TLookupCondicao(QStringLiteral("TIPO_VENDEDOR = :TIPO_VENDEDOR"),
                                    {{QStringLiteral("TIPO_VENDEDOR"), pTipoVendedor}}));
}

int TPF_ConsultaComum::VendedorExterno(int pTipoVendedor)
{
    return porTipos(QStringLiteral("Consulta de Vendedores/Representantes Externos"), {CadTp_Representante},
                    TLookupCondicao(QStringLiteral("TIPO_VENDEDOR = :TIPO_VENDEDOR"),
                                    {{QStringLiteral("TIPO_VENDEDOR"), pTipoVendedor}}));
}

int TPF_ConsultaComum::FuncionarioContabilidade(const QString &pTitulo, const TLookupCondicao &pWhere,
                                                bool pAddFiltro, bool pConsultaAutomatica)
{
    TConsultaDeclarada d = TCatalogo::Declarar(u"TPF_ConsultaComum.FuncionarioContabilidade");
    d.Definicao.FormCaption = TConsultaGenerica::PadronizaCaptionComESCPraSair(pTitulo);
    if (!pAddFiltro)
        d.Filtros.clear();
    d.ConsultaAutomatico = pConsultaAutomatica;
    return TCatalogo::Executar(d, TResultadoConsulta::Inteiro, pWhere).toInt();
}

int TPF_ConsultaComum::FuncionarioContabilidade(const QString &pTitulo, const TCadastroTipos &pCadastroTipos)
{
    return FuncionarioContabilidade(pTitulo, CondicaoTipos(pCadastroTipos), true, false);
}

int TPF_ConsultaComum::FuncionarioBancoHoras(const TLookupCondicao &pWhere)
{
    return TCatalogo::Inteiro(u"TPF_ConsultaComum.FuncionarioBancoHoras", pWhere);
}

QString TPF_ConsultaComum::CadastroEMail(const TLookupCondicao &pWhere)
{
    return TCatalogo::Texto(u"TPF_ConsultaComum.CadastroEMail", pWhere);
}

int TPF_ConsultaComum::ClienteCredito()
{
    return TCatalogo::Inteiro(u"TPF_ConsultaComum.ClienteCredito");
}

TDBGridDrawColumnCell TPF_ConsultaComum::DesenhoDestaque(const QString &pCampo, const QString &pValor, const QColor &pCor)
{
    return [pCampo, pValor, pCor](nx::widgets::DBGrid *pGrid, nx::widgets::CellCanvas &pCanvas, const QRect &pRect,
                                  int pCol, nx::widgets::Column &pColuna, int pEstado) {
        bool destacado = false;
        if (nx::db::DataSource *fonte = pGrid->DataSource())
            if (nx::db::DataSet *ds = fonte->DataSet()) {
                nx::db::DataSet::ActiveRowScope linha(ds, pCanvas.Row);
                if (linha.valid())
                    if (nx::db::Field *f = ds->FindField(pCampo))
                        destacado = f->AsString() == pValor;
            }
        if (destacado)
            pCanvas.Brush = pCor;
        else if (pEstado & nx::widgets::gdSelected)
            pCanvas.Brush = nx::widgets::toQColor(CoresSistemaAtual.CorFundo);
        else
            pCanvas.Brush = Qt::white;
        pCanvas.FontColor = Qt::black;
        pGrid->DefaultDrawColumnCell(pCanvas, pRect, pCol, pColuna, pEstado);
    };
}

// ---- current accounts, PIX settings, cheques

TLookupCondicao TPF_ConsultaComum::CondicaoContaCorrente(int pEmpresaID, const QList<int> &pTipos, bool pStatus,
                                                         bool pPix)
{
    QString c;
    QVariantMap v;
    QStringList tipos;
    for (int t : {0, 1, 2})
        if (pTipos.contains(t))
            tipos << QStringLiteral("TIPO_CONTA = %1").arg(t);
    c = tipos.join(QStringLiteral(" or "));
    if (pStatus)
        c = JuntarCondicoes({c, QStringLiteral("STATUS = 0")});
    if (pPix)
        c = JuntarCondicoes({c, QStringLiteral("exists(select p.id from SYS_CONFIG_PIX p where p.fk_conta_corrente = "
                                               "CC.ID AND P.UTILIZA_PIX_COBRANCA = 'S' AND P.status = 0)")});
    if (pEmpresaID != 0) {
        c = JuntarCondicoes({c, QStringLiteral("(FK_EMPRESA = :EMPRESA) or (FK_EMPRESA Is Null)")});
        v.insert(QStringLiteral("EMPRESA"), pEmpresaID);
    }
    return TLookupCondicao(c, v);
}

int TPF_ConsultaComum::ContaCorrente(int pEmpresaID, const QList<int> &pTipos, bool, bool pStatus, bool pPix)
{
    return TCatalogo::Inteiro(u"TPF_ConsultaComum.ContaCorrente", CondicaoContaCorrente(pEmpresaID, pTipos, pStatus, pPix));
}

int TPF_ConsultaComum::ConfiguracaoPix(int pContaCorrente)
{
    TLookupCondicao c;
    if (pContaCorrente != 0)
        c = TLookupCondicao(QStringLiteral("FK_CONTA_CORRENTE = :CONTA_CORRENTE"),
                            {{QStringLiteral("CONTA_CORRENTE"), pContaCorrente}});
    return TCatalogo::Inteiro(u"TPF_ConsultaComum.ConfiguracaoPix", c);
}

int TPF_ConsultaComum::TalaoCheque(const TLookupCondicao &pWhere, bool pFiltro, bool pConsultaAutomatica)
{
    TConsultaDeclarada d = TCatalogo::Declarar(u"TPF_ConsultaComum.TalaoCheque");
    if (!pFiltro)
        d.Filtros.clear();
    d.ConsultaAutomatico = pConsultaAutomatica;
    return TCatalogo::Executar(d, TResultadoConsulta::Inteiro, pWhere).toInt();
}

// ---- fiscal classifications, functions, stock groups

int TPF_ConsultaComum::ClassificacaoFiscal(const TLookupCondicao &pWhere)
{
    return TCatalogo::Inteiro(u"TPF_ConsultaComum.ClassificacaoFiscal", pWhere);
}

QString TPF_ConsultaComum::ClassificacaoFiscalResultClass(int pStatus)
{
    TConsultaDeclarada d =
        TCatalogo::Declarar(u"TPF_ConsultaComum.ClassificacaoFiscalResultClass", {{QStringLiteral("STATUS"), pStatus}});
    if (pStatus > 1) {
        d.Definicao.SQLFiltro = QStringLiteral("(char_length(ClsFsc.CLASSIFICACAO) = 8)");
        d.Definicao.SQLFiltroValores.clear();
    }
    const QString r = TCatalogo::Executar(d, TResultadoConsulta::Texto).toString();
    return r.isEmpty() ? QStringLiteral("0") : r;
}

int TPF_ConsultaComum::Funcao()
{
    return TCatalogo::Inteiro(u"TPF_ConsultaComum.Funcao");
}

QString TPF_ConsultaComum::EmpresaUnificada(int pCod)
{
    TLookupCondicao c;
    if (pCod != 0)
        c = TLookupCondicao(QStringLiteral("GP.ID = :CODIGO"), {{QStringLiteral("CODIGO"), pCod}});
    return TCatalogo::Texto(u"TPF_ConsultaComum.EmpresaUnificada", c);
}

// The main product's row is orange.
QString TPF_ConsultaComum::EstoqueUnificado(int pCod)
{
    TConsultaGenerica c;
    c.Preencher(TCatalogo::Declarar(u"TPF_ConsultaComum.EstoqueUnificado", {{QStringLiteral("CODIGO"), pCod}}));
    c.setDestacarProdutoPrincipal(true);
    c.FDBGridDrawColumnCell = DesenhoDestaque(QStringLiteral("MASTER"), QStringLiteral("Sim"), QColor(255, 149, 9));
    return TCatalogo::Executar(c, TResultadoConsulta::Texto).toString();
}

int TPF_ConsultaComum::HistoricoLotePrecoTabelas(const TLookupCondicao &pWhere, const QString &pTitulo)
{
    TConsultaDeclarada d = TCatalogo::Declarar(u"TPF_Consulta.HistoricoLotePrecoTabelas");
    if (!pTitulo.isEmpty())
        d.Definicao.FormCaption = TConsultaGenerica::PadronizaCaptionComESCPraSair(pTitulo);
    return TCatalogo::Executar(d, TResultadoConsulta::Inteiro, pWhere).toInt();
}

// ---- invoices

void TPF_ConsultaComum::TextoModeloNota(nx::db::Field *pCampo, QString &pTexto, bool)
{
    if (pCampo->IsNull()) {
        pTexto = QStringLiteral("INDEFINIDO");
        return;
    }
    pTexto = CaptionNotaFiscalModelo.value(pCampo->AsInteger()).left(2);
}

TConsultaDeclarada TPF_ConsultaComum::DeclararNotaFiscal(QStringView pNome, const QString &pCampoRetorno,
                                                         bool pConsultaAutomatica, bool pExibeTipo)
{
    TConsultaDeclarada d = TCatalogo::Declarar(pNome);
    d.Definicao.FieldResult = pCampoRetorno;
    d.ConsultaAutomatico = pConsultaAutomatica;
    if (!pExibeTipo)
        d.Colunas.removeIf([](const TConsultaColuna &c) { return c.Field == QLatin1String("LKP_TP_DESCRICAO"); });
    return d;
}

namespace {

QVariant notas(QStringView pNome, const TLookupCondicao &pWhere, const QString &pCampoRetorno, bool pConsultaAutomatica,
               bool pExibeTipo, TResultadoConsulta pTipo)
{
    TConsultaGenerica c;
    c.Preencher(TPF_ConsultaComum::DeclararNotaFiscal(pNome, pCampoRetorno, pConsultaAutomatica, pExibeTipo));
    c.AdicionarCondicao(pWhere);
    c.AddGetText(QStringLiteral("LKP_MODELO"), &TPF_ConsultaComum::TextoModeloNota);
    return TCatalogo::Executar(c, pTipo);
}

} // namespace

int TPF_ConsultaComum::NotaFiscal(const TLookupCondicao &pWhere, const QString &pCampoRetorno, bool pConsultaAutomatica,
                                  bool pExibeTipo)
{
    return notas(u"TPF_ConsultaComum.NotaFiscal", pWhere, pCampoRetorno, pConsultaAutomatica, pExibeTipo,
                 TResultadoConsulta::Inteiro)
        .toInt();
}

int TPF_ConsultaComum::NotaFiscalCopia(const TLookupCondicao &pWhere, const QString &pCampoRetorno)
{
    TConsultaDeclarada d = TCatalogo::Declarar(u"TPF_ConsultaComum.NotaFiscalCopia");
    d.Definicao.FieldResult = pCampoRetorno;
    return TCatalogo::Executar(d, TResultadoConsulta::Inteiro, pWhere).toInt();
}

QVariant TPF_ConsultaComum::NotaFiscalVariant(const TLookupCondicao &pWhere, const QString &pCampoRetorno,
                                              bool pConsultaAutomatica, bool pExibeTipo)
{
    return notas(u"TPF_ConsultaComum.NotaFiscalVariant", pWhere, pCampoRetorno, pConsultaAutomatica, pExibeTipo,
                 TResultadoConsulta::Variante);
}

int TPF_ConsultaComum::NotaFiscalItem(const TLookupCondicao &pWhere)
{
    return TCatalogo::Inteiro(u"TPF_ConsultaComum.NotaFiscalItem", pWhere);
}

// ---- postal codes

TConsultaDeclarada TPF_ConsultaComum::DeclararCEP(bool pBaseNova)
{
    TConsultaDeclarada d;
    d.Definicao.FormCaption = TConsultaGenerica::PadronizaCaptionComESCPraSair(QStringLiteral("Consulta CEP"));
    d.Definicao.FieldResult = QStringLiteral("CEP");
    if (pBaseNova) {
        d.Definicao.SQLSelect = QStringLiteral(
            "SELECT a.UF, a.CIDADE, a.BAIRRO, a.TIPO_LOGRADOURO, a.LOGRADOURO, a.LOGRADOURO_COMPLETO, a.CEP, "
            "a.COMPLEMENTO, a.NOME, a.CHAVE_CONSULTA\rFROM CEPS a");
        d.Colunas = TCatalogo::Colunas({{"CEP", "CEP", 100},
                                        {"Logradouro", "LOGRADOURO_COMPLETO", 300},
                                        {"Bairro", "BAIRRO", 250},
                                        {"Cidade", "CIDADE", 250},
                                        {"UF", "UF", 50}});
        d.Filtros = TCatalogo::Filtros(
            {{"CEP", "T", "a.CEP"}, {"Logradouro", "T", "a.LOGRADOURO_COMPLETO"}, {"Cidade", "T", "a.CIDADE"}});
    } else {
        d.Definicao.SQLSelect = QStringLiteral(
            "select\r (MN.CEP)CEP,\r (MN.NOME)NOME_RUA,\r (loc.NOME)NOME_CIDADE,\r (loc.UF)UF,\r (BAI.NOME)BAIRRO\rfrom "
            "MAIN mn\r inner join  localidades loc on (mn.localidade = loc.codigo)\r inner join  bairros bai on ( "
            "(bai.codigo = (MN.codigo_bairro_ini + MN.codigo_bairro_fim )) and (bai.localidade = loc.codigo))");
        d.Definicao.SQLOrdem = QStringLiteral("MN.NOME");
        d.Colunas = TCatalogo::Colunas({{"CEP", "CEP", 100},
                                        {"Nome", "NOME_RUA", 300},
                                        {"Bairro", "BAIRRO", 150},
                                        {"Cidade", "NOME_CIDADE", 300},
                                        {"UF", "UF", 50}});
        d.Filtros = TCatalogo::Filtros({{"CEP", "T", "MN.CEP"}, {"Rua", "T", "MN.NOME"}, {"Cidade", "T", "loc.NOME"}});
    }
    return d;
}

QString TPF_ConsultaComum::CEP(const TLookupCondicao &pWhere)
{
    TBaseDadosCEP *base = TBaseDadosCEP::BD();
    std::unique_ptr<TAbsTransaction> tr = base->GetNewAbsTransaction();
    return TCatalogo::Executar(DeclararCEP(base->BaseNova()), TResultadoConsulta::Texto, pWhere, tr.get()).toString();
}
