#include "lookup/catalog/PF_ConsultaComum.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBGrid.h"
#include "ui/PF_Interface.h"

namespace {

const QString kSQLCadastro = QStringLiteral("select Cad.* from CADASTRO Cad");

const QString kSQLNegativado = QStringLiteral(
    "\rselect \r  (case\r    when (select first 1 n.OPERACAO OPERACAO\r      from CADASTRO_NEGATIVACAO n\r"
    "      where n.FK_CADASTRO = Cad.ID\r      order by n.DATA_HORA desc\r    ) = 0\r    then 'S'\r    else 'N'\r"
    "  end) NEGATIVADO\r  ,Cad.*\rfrom CADASTRO Cad");

// A negativated party's row is light red, selected or not.
const QColor kCorNegativado(255, 149, 149);

void desenharNegativado(nx::widgets::DBGrid *pGrid, nx::widgets::CellCanvas &pCanvas, const QRect &pRect, int pCol,
                        nx::widgets::Column &pColuna, int pEstado)
{
    bool negativado = false;
    if (nx::db::DataSource *fonte = pGrid->DataSource())
        if (nx::db::DataSet *ds = fonte->DataSet()) {
            nx::db::DataSet::ActiveRowScope linha(ds, pCanvas.Row);
            if (linha.valid())
                if (nx::db::Field *f = ds->FindField(QStringLiteral("NEGATIVADO")))
                    negativado = f->AsString() == QLatin1String("S");
        }
    if (negativado)
        pCanvas.Brush = kCorNegativado;
    else if (pEstado & nx::widgets::gdSelected)
        pCanvas.Brush = nx::widgets::toQColor(CoresSistemaAtual.CorFundo);
    else
        pCanvas.Brush = Qt::white;
    pCanvas.FontColor = Qt::black;
    pGrid->DefaultDrawColumnCell(pCanvas, pRect, pCol, pColuna, pEstado);
}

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
        c.FDBGridDrawColumnCell = &desenharNegativado;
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
