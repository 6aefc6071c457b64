#include "lookup/registry/CadastroInfoSimplificado.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "data/PF_DataBase.h"
#include "lookup/engine/ConsultaGenerica.h"
#include "platform/db/Field.h"
#include "platform/widgets/Edits.h"
#include "shell/PF_ControleUsuario.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "ui/dialogs/fOtr_ConsultaTipo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// The master rows a detail kind needs: picked with a plain lookup.
int escolherMestre(const QString &pTabela, const QString &pCaption)
{
    TConsultaDeclarada d;
    d.Definicao.SQLSelect = QStringLiteral("select ID, DESCRICAO from ") + pTabela;
    d.Definicao.SQLOrdem = QStringLiteral("DESCRICAO");
    d.Definicao.FieldResult = QStringLiteral("ID");
    d.Definicao.FormCaption = TConsultaGenerica::PadronizaCaptionComESCPraSair(pCaption);
    d.Definicao.Tabela = pTabela;
    d.Colunas = {{QStringLiteral("Código"), QStringLiteral("ID"), 60},
                 {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 300}};
    d.ConsultaAutomatico = true;
    d.Filtros = {{QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), TpFltr_Texto}};
    const QVariant v = TConsultaGenerica::Executar(d);
    return v.isValid() && !v.isNull() ? v.toInt() : 0;
}

TSimplificadoTipoLkp simples(const char *pTabela, const char *pGerador, const char *pModulo, const QString &pCaption)
{
    const QString tabela = QLatin1String(pTabela);
    return {tabela, QLatin1String(pGerador), QStringLiteral("ID"),
            QStringLiteral("select * from ") + tabela + QStringLiteral(" where ID = :ID"), QLatin1String(pModulo),
            QStringLiteral("DESCRICAO"), QString(), pCaption, QString(), nullptr};
}

TSimplificadoTipoLkp comTipo(TSimplificadoTipoLkp pBase, const char *pCampo, std::function<int()> pValor)
{
    pBase.TipoConsulta = QStringLiteral("Tipo");
    pBase.CampoTipo = QLatin1String(pCampo);
    pBase.GetFieldValor = std::move(pValor);
    return pBase;
}

// A detail kind: its master column's value is the master row the user picks.
void mestreDetalhe(TSimplificadoTipoLkp &pTipo, const char *pCampo, const char *pMestre, const QString &pCaption)
{
    pTipo.TipoConsulta = QStringLiteral("MestreDetalhe");
    pTipo.CampoTipo = QLatin1String(pCampo);
    pTipo.GetFieldValor = [mestre = QLatin1String(pMestre), pCaption] { return escolherMestre(mestre, pCaption); };
}

const std::array<TSimplificadoTipoLkp, 14> &tabela()
{
    static const std::array<TSimplificadoTipoLkp, 14> t = [] {
        const QString operacao = QStringLiteral("Cadastro de Operação Financeira [ESC] para fechar");
        const TSimplificadoTipoLkp op = simples("OPERACAO", "GEN_OPERACAO_ID", "TfCad_OperacaoFinanceira", operacao);
        TSimplificadoTipoLkp subgrupo = simples("PRODUTO_SUBGRUPO", "GEN_PRODUTO_SUBGRUPO_ID",
                                                "TfCad_ProdutoGrupoSubGrupo",
                                                QStringLiteral("Cadastro de Grupo/Subgrupo [ESC] para fechar"));
        subgrupo.SQL_Select = QStringLiteral("select * from PRODUTO_SUBGRUPO where FK_PRODUTO_GRUPO = :FK_PRODUTO_GRUPO");
        mestreDetalhe(subgrupo, "FK_PRODUTO_GRUPO", "PRODUTO_GRUPO", QStringLiteral("Grupos de Produto"));
        TSimplificadoTipoLkp ccusto = simples("CAD_CONTAS_ITEM", "GEN_CAD_CONTAS_ITEM", "TfCad_CentroCusto",
                                              QStringLiteral("Cadastro de Centro de Custo [ESC] para fechar"));
        ccusto.SQL_Select = QStringLiteral("select\r  CadCtaIt.*\rfrom CAD_CONTAS_ITEM CadCtaIt\r"
                                           "where CadCtaIt.FK_CAD_CONTAS = :CAD_CONTAS_ID\rOrder By CadCtaIt.CODIGO");
        ccusto.NomeCampo = QStringLiteral("NOME");
        mestreDetalhe(ccusto, "FK_CAD_CONTAS", "CAD_CONTAS", QStringLiteral("Planos de Centro de Custo"));
        TSimplificadoTipoLkp serie = simples("LISTA_ESCOLAR_SERIE", "GEN_LISTA_ESCOLAR_SERIE", "TfCad_Serie",
                                             QStringLiteral("Cadastro de Serie Escolar [ESC] para fechar"));
        serie.SQL_Select = QStringLiteral("select * from LISTA_ESCOLAR_SERIE  where ID = :ID");
        return std::array<TSimplificadoTipoLkp, 14>{
            simples("CADASTRO_RAMO_ATIVIDADE", "GEN_CADASTRO_RAMO_ATIVIDADE", "TfCad_Ramo_Atividade",
                    QStringLiteral("Cadastro de Ramo Atividade [ESC] para fechar")),
            simples("REGIAO", "GEN_REGIAO", "TfCad_Regiao", QStringLiteral("Cadastro de Região [ESC] para fechar")),
            comTipo(simples("CADASTRO_GRUPO", "GEN_CADASTRO_GRUPO", "TfCad_EmpresasGrupo",
                            QStringLiteral("Cadastro de Grupo de Empresa [ESC] para fechar")),
                    "STATUS", [] { return 1; }),
            simples("CADASTRO_FUNCAO", "GEN_CADASTRO_FUNCAO", "TfCad_Funcao",
                    QStringLiteral("Cadastro de Função [ESC] para fechar")),
            simples("CADASTRO_ESCOLA", "GEN_CADASTRO_ESCOLA", "TfCad_Escola",
                    QStringLiteral("Cadastro de Escola [ESC] para fechar")),
            serie,
            subgrupo,
            ccusto,
            comTipo(op, "TIPO", [] { return int(TfOtr_ConsultaTipo::OperacaoFinanceira()); }),
            comTipo(op, "TIPO", [] { return 1; }),
            comTipo(op, "TIPO", [] { return 0; }),
            comTipo(simples("TIPO_PAGAMENTO", "GEN_TIPO_PAGTO_ID", "TfCad_TipoPagamento",
                            QStringLiteral("Cadastro de Tipo de Pagamento [ESC] para fechar")),
                    "TIPO", [] { return int(TfOtr_ConsultaTipo::TipoPagamento()); }),
            comTipo(simples("PEDIDO_SITUACAO", "GEN_PEDIDO_SITUACAO", "TfCad_PedidoSituacao",
                            QStringLiteral("Cadastro de Situação de Pedido [ESC] para fechar")),
                    "TIPO_PEDIDO", [] { return 0; }),
            simples("PRODUTO_FISCAL_GRUPO", "GEN_PRODUTO_FISCAL_GRUPO", "TfCad_ProdutoFiscalGrupo",
                    QStringLiteral("Cadastro de Grupo Fiscal [ESC] para fechar")),
        };
    }();
    return t;
}

bool violouCodigoUnico(const std::exception &e)
{
    return QString::fromUtf8(e.what()).contains(QStringLiteral("UK_CAD_CONTAS_ITEM_CODIGO"), Qt::CaseInsensitive);
}

} // namespace

const TSimplificadoTipoLkp &TTipoCadastroSimplificado::Tipo(TCadSimpTipoLkp pTipo) { return tabela().at(std::size_t(pTipo)); }

int TTipoCadastroSimplificado::Quantidade() { return int(tabela().size()); }

QString TTipoCadastroSimplificado::Caption(int pTipo)
{
    return pTipo >= 0 && pTipo < Quantidade() ? tabela()[std::size_t(pTipo)].Caption
                                              : QStringLiteral("Informação Simplificada");
}

// ---------------------------------------------------------------- business object

TCad_CadastroInfoSimplificado::TCad_CadastroInfoSimplificado(QObject *AOwner, TCadSimpTipoLkp pTipo,
                                                             TAbsDataBase *pBase)
    : TBaseSistema(AOwner, pBase), FTipo(pTipo)
{
}

void TCad_CadastroInfoSimplificado::CreateBefore()
{
    TBaseSistema::CreateBefore();
    const TSimplificadoTipoLkp &t = TTipoCadastroSimplificado::Tipo(FTipo);
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().TableName = t.TableName;
    Def().Generator = t.Generator;
    Def().GeneratorField = t.GeneratorField;
    Def().SQL_Select = t.SQL_Select;
    FCampoTexto = t.NomeCampo;
}

void TCad_CadastroInfoSimplificado::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    d->BeforePost = [this, anterior = d->BeforePost](nx::db::DataSet *pDataSet) {
        if (anterior)
            anterior(pDataSet);
        if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
            return;
        if (FTipo == TpLkp_CentroCusto)
            ProximoCodigo();
        TPF_DataBase::FieldValid(Campo(FCampoTexto), QStringLiteral("Por favor digite uma descrição!"), true);
    };
}

void TCad_CadastroInfoSimplificado::ProximoCodigo()
{
    TSQLFiltro filtro;
    TPF_DataBase::FiltraNro(filtro, QStringLiteral("FK_CAD_CONTAS"), double(Campo(QStringLiteral("FK_CAD_CONTAS"))->AsInteger()), Igual);
    const QStringList maior =
        TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("CAD_CONTAS_ITEM"), QStringLiteral("max(CODIGO)"), filtro);
    Campo(QStringLiteral("CODIGO"))->setAsInteger((maior.isEmpty() ? 0 : maior.first().toInt()) + 1);
}

int TCad_CadastroInfoSimplificado::Validar()
{
    nx::db::Field *texto = DtSet()->FindField(FCampoTexto);
    if (!texto)
        throw TExceptionErroInterno(QStringLiteral("Campo não encontrado: ") + FCampoTexto);
    if (!DtSet()->Active())
        throw TExceptionErroInterno(QStringLiteral("DataSet não está ativo"));
    if (DefTabela().PrimaryKeys.isEmpty())
        throw TExceptionErroInterno(QStringLiteral("Tabela sem PrimaryKey"));
    const TSimplificadoTipoLkp &t = TTipoCadastroSimplificado::Tipo(FTipo);
    TSQLFiltro filtro;
    TPF_DataBase::Filtro(filtro, QStringLiteral("Trim(") + FCampoTexto + QStringLiteral(") = ")
                                     + filtro.Parametro(texto->AsString().trimmed()));
    if (t.GetFieldValor && FValorTipo != 0)
        TPF_DataBase::Filtro(filtro, t.CampoTipo + QStringLiteral(" = ") + filtro.Parametro(FValorTipo));
    const QStringList ids = TPF_DataBase::GetArrayRegsInSQL(t.TableName, DefTabela().PrimaryKeys.first(), filtro);
    return ids.isEmpty() ? 0 : ids.first().toInt();
}

void TCad_CadastroInfoSimplificado::CamposExtras()
{
    if (FTipo == TpLkp_PedidoSituacao)
        Campo(QStringLiteral("STATUS_PEDIDO"))->setAsInteger(5);
}

int TCad_CadastroInfoSimplificado::IDGerado() { return Campo(QStringLiteral("ID"))->AsInteger(); }

QString TCad_CadastroInfoSimplificado::CCusto()
{
    if (FTipo != TpLkp_CentroCusto)
        return {};
    return QString::number(Campo(QStringLiteral("FK_CAD_CONTAS"))->AsInteger()) + QLatin1Char('.')
         + QStringLiteral("%1").arg(Campo(QStringLiteral("CODIGO"))->AsInteger(), 2, 10, QLatin1Char('0'));
}

void TCad_CadastroInfoSimplificado::GravarEnviar()
{
    Gravar();
    Enviar();
}

void TCad_CadastroInfoSimplificado::Enviar()
{
    for (int tentativa = 1;; ++tentativa) {
        try {
            SendToDB();
            return;
        } catch (const std::exception &e) {
            if (FTipo != TpLkp_CentroCusto || tentativa >= 5 || !violouCodigoUnico(e))
                throw;
        }
        DtSet()->Edit();
        DtSet()->Post(); // the before-post rule draws the plan's next code
    }
}

// ---------------------------------------------------------------- form

namespace {
QPointer<TfCad_CadastroInfoSimplificado> &instancia()
{
    static QPointer<TfCad_CadastroInfoSimplificado> f;
    return f;
}
} // namespace

TfCad_CadastroInfoSimplificado::TfCad_CadastroInfoSimplificado(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fCad_CadastroInfoSimplificado"));
    setWindowTitle(QStringLiteral("Cadastro Simplificado [ESC] para fechar"));
    auto *coluna = new QVBoxLayout(this);
    Lbl_Descricao = new QLabel(QStringLiteral("Descrição"), this);
    coluna->addWidget(Lbl_Descricao);
    auto *linha = new QHBoxLayout;
    DBEd_Descricao = new nx::widgets::Edit(this);
    DBEd_Descricao->setObjectName(QStringLiteral("DBEd_Descricao"));
    DBEd_Descricao->setMinimumWidth(320);
    linha->addWidget(DBEd_Descricao, 1);
    Btn_Gravar = new QPushButton(QStringLiteral("Gravar [F10]"), this);
    Btn_Gravar->setObjectName(QStringLiteral("Btn_Gravar"));
    linha->addWidget(Btn_Gravar);
    coluna->addLayout(linha);
    SetBotoesPadrao(Btn_Gravar, nullptr);
    connect(Btn_Gravar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { Btn_GravarClick(); }));
    TPF_Interface::SetupInterface(this);
}

TfCad_CadastroInfoSimplificado *TfCad_CadastroInfoSimplificado::getInstance()
{
    if (!instancia())
        instancia() = new TfCad_CadastroInfoSimplificado(QApplication::activeWindow());
    return instancia();
}

void TfCad_CadastroInfoSimplificado::INICIALIZAR() { instancia().clear(); }

void TfCad_CadastroInfoSimplificado::FormShow(QObject *Sender)
{
    delete FCadastro;
    FCadastro = make<TCad_CadastroInfoSimplificado>(this, TipoLookup);
    FCadastro->setValorTipo(ValorTipo);
    setWindowTitle(TTipoCadastroSimplificado::Caption(int(TipoLookup)));
    IDGerado = 0;
    CCusto.clear();
    FCadastro->Incluir();
    FCadastro->CamposExtras();
    const TSimplificadoTipoLkp &t = TTipoCadastroSimplificado::Tipo(TipoLookup);
    if (t.GetFieldValor)
        FCadastro->Campo(t.CampoTipo)->setAsInteger(ValorTipo);
    DBEd_Descricao->clear();
    DBEd_Descricao->setFocus();
    TModal::FormShow(Sender);
}

void TfCad_CadastroInfoSimplificado::Btn_GravarClick()
{
    FCadastro->Campo(FCadastro->CampoTexto())->setAsString(DBEd_Descricao->text());
    if (const int existente = FCadastro->Validar()) {
        FCadastro->Cancelar();
        IDGerado = existente;
    } else {
        try {
            FCadastro->GravarEnviar();
        } catch (const TExceptionValidacao &) {
            DBEd_Descricao->setFocus();
            throw;
        }
        IDGerado = FCadastro->IDGerado();
        CCusto = FCadastro->CCusto();
    }
    done(1);
}

int AbrirCadastroSimplificado(TCadSimpTipoLkp pTipo, QString *pCCusto)
{
    const TSimplificadoTipoLkp &t = TTipoCadastroSimplificado::Tipo(pTipo);
    if (!TPF_ControleUsuario::Permissao(TPF_ControleUsuario::ProcuraModulo(t.Modulo))) {
        TPF_Mensagem::Toast(QStringLiteral("Usuário sem permissão para acessar a tela!"));
        return 0;
    }
    if (pTipo == TpLkp_GrupoFiscal && !TPF_ControleUsuario::PermissaoAdministrador())
        throw TExceptionValidacao(QStringLiteral("Você não tem permissão para acessar este formulario!"));
    int valor = 0;
    if (t.GetFieldValor) {
        valor = t.GetFieldValor();
        const bool mestre = t.TipoConsulta == QStringLiteral("MestreDetalhe");
        if ((mestre && valor == 0) || (!mestre && valor == 255)) {
            TPF_Mensagem::Toast(QStringLiteral("Não é possível abrir o cadastro para este tipo!"));
            return 0;
        }
    }
    TfCad_CadastroInfoSimplificado *f = TfCad_CadastroInfoSimplificado::getInstance();
    f->TipoLookup = pTipo;
    f->ValorTipo = valor;
    if (f->ShowModal() != 1)
        return 0;
    if (pCCusto)
        *pCCusto = f->CCusto;
    return f->IDGerado;
}
