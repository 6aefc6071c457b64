#include "lookup/registry/CamposAdicionais.h"
#include "lookup/registry/LayoutRegistro.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "data/PF_DataBase.h"
#include "platform/db/Field.h"
#include "shell/PF_ControleUsuario.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "util/PF_Criptografia.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUuid>
#include <QVBoxLayout>

// ---------------------------------------------------------------- texts

const QStringList &TCamposAdicionaisTextos::Categorias()
{
    static const QStringList t = {QStringLiteral("Produto"),        QStringLiteral("Ped Venda"),
                                  QStringLiteral("Ped Compra"),     QStringLiteral("Cad Cliente"),
                                  QStringLiteral("Cad Fornecedor"), QStringLiteral("Cad Transportadora"),
                                  QStringLiteral("Cad Func/Vendedor")};
    return t;
}

const QStringList &TCamposAdicionaisTextos::Tipos()
{
    static const QStringList t = {QStringLiteral("Inteiro"), QStringLiteral("Numerico"), QStringLiteral("Texto"),
                                  QStringLiteral("Data"),    QStringLiteral("Sim/Não"),  QStringLiteral("Opcional"),
                                  QStringLiteral("Memo"),    QStringLiteral("Cadastro"), QStringLiteral("Imagem"),
                                  QStringLiteral("Arquivo"), QStringLiteral("Texto Sem Limite")};
    return t;
}

const QStringList &TCamposAdicionaisTextos::Larguras()
{
    static const QStringList t = {QStringLiteral("Pixel"), QStringLiteral("Percentual")};
    return t;
}

const QStringList &TCamposAdicionaisTextos::Cadastros()
{
    static const QStringList t = QString::fromUtf8(
        "Apuracao|Bancos|BaseLegal|BaseLegalDescricao|CFOP|CFOP_Codigo|Cartao|CentroCusto|Cidade|ClasseTerapeuta|"
        "ClassificacaoFiscal|Cliente|ClienteFornecedor|CodigoCredenciadora|ContaReceber|ContaPagar|ContaCorrente|"
        "Credenciadora|Departamento|ECF|ECFEquipamento|ECFTributacao|Empresa|EmpresaGrupo|EnquadramentoIPI|Estado|FCP|"
        "FaturaPrazo|Fornecedor|Funcao|Funcionario|HorarioREP|ICMS|Laboratorio|ListaServicoMunicipal|"
        "ListaServicoNacional|Moeda|NotaFiscal|OperacaoBaseLegal|OperacaoFinanceira|Operacao_ST|PedidoSituacao|"
        "PrincipioAtivo|Produto|ProdutoColecao|ProdutoCor|ProdutoEspecificacao|ProdutoFiscalGrupo|ProdutoGrade|"
        "ProdutoGrupo|ProdutoIngrediente|ProdutoKit|ProdutoLaboratorio|ProdutoListaImpressao|ProdutoMarca|"
        "ProdutoRefeicao|ProdutoSubgrupo|ProdutoTamanho|ProdutoUnidade|ProdutoUnidadeSigla|RamoAtividade|Regiao|"
        "Servico|SituacaoTributaria|TabelaPreco|Terminal|TerminalNumero|TipoPagamento|TipoPedido|Transportadora|"
        "TransportadoraPlaca|Usuario|VendedorExterno|VendedorInterno|Vendedor|Promocao|Módulos do E-Commerce|Versão|"
        "OS Situacao|Sistema|ProdutoDepartamento|GrupoVenda|PerfilUsuario|PedidoCompra|CEST|SATEquipamento|"
        "TipoEntrega|Escola|SerieEscolar|EnderecoEntrega|ProdutoGradeDinamica|LayoutEtiqueta|LayoutEtiquetaNFE|"
        "Balança|ProdutoLista|ProdutoListaEscolar|PedidoCompraNroPed|BoletoConfiguracoes|PedidoPromocao|"
        "ProdutoGradeProduto|EmpresaTransportadora|Cheque|EstoqueGrupo|Cadastros|CentroCustoItem|ServicoProduto|"
        "RelDinTpLkp_ClassificacaoFiscalID|Representante|Cliente Status Motivo|E-Mail|SubRegiao|SubRegiaoNivel3|"
        "Contabilidade|Macro Regiao|Empresa/Cliente/Fornecedor|REP Mobile|REP|Categoria de Justificativa|Projeto|"
        "Equipe|Relatorio|Evento|Matera Conta|Pedido Venda|Matera Taxas")
                                  .split(u'|');
    return t;
}

QStringList TCamposAdicionaisTextos::Obrigatorios(int pTipo)
{
    const QString nao = QStringLiteral("Não"), sim = QStringLiteral("Sim");
    switch (pTipo) {
    case 0:
    case 1: return {nao, sim, QStringLiteral("Sim, maior que zero")};
    case 2:
    case 6: return {nao, sim, QStringLiteral("Sim, maior que três")};
    default: return {nao, sim};
    }
}

QStringList TCamposAdicionaisTextos::Padroes(int pTipo)
{
    const QString nulo = QStringLiteral("Nulo");
    switch (pTipo) {
    case 0:
    case 1: return {nulo, QStringLiteral("Zero")};
    case 2:
    case 6: return {nulo, QStringLiteral("Em branco")};
    case 3: return {nulo, QStringLiteral("Data Atual")};
    case 4: return {QStringLiteral("Não"), QStringLiteral("Sim")};
    case TipoOpcional: return {nulo, QStringLiteral("Primeira opção")};
    case TipoCadastro: return {nulo, QStringLiteral("-")};
    default: return {};
    }
}

// ---------------------------------------------------------------- business object

QString TCad_CamposAdicionais::TextoEnumerado(const QStringList &pOpcoes)
{
    QStringList itens;
    for (const QString &o : pOpcoes)
        if (!o.trimmed().isEmpty())
            itens << o + QLatin1Char(':') + QString::number(itens.size());
    return itens.isEmpty() ? QString() : QStringLiteral("{[") + itens.join(u',') + QStringLiteral("]}");
}

QStringList TCad_CamposAdicionais::OpcoesEnumerado(const QString &pTexto)
{
    if (pTexto.trimmed().size() < 4)
        return {};
    QStringList r;
    for (const QString &item : pTexto.trimmed().mid(2).chopped(2).split(u','))
        r << item.section(u':', 0, 0);
    return r;
}

void TCad_CamposAdicionais::LimpaEnumerado(QTableWidget *Sender)
{
    Sender->clearContents();
    Sender->setRowCount(2);
    Sender->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Descrição")));
    Sender->item(0, 0)->setFlags(Qt::ItemIsEnabled);
}

void TCad_CamposAdicionais::GravaEnumerado(QTableWidget *Sender)
{
    QStringList opcoes;
    for (int r = 1; r < Sender->rowCount(); ++r)
        opcoes << (Sender->item(r, 0) ? Sender->item(r, 0)->text() : QString());
    if (Sender->rowCount() < 2)
        return;
    Campo(QStringLiteral("D_ENUMERADO_VALOR"))->setAsString(TextoEnumerado(opcoes));
}

void TCad_CamposAdicionais::LoadEnumerado(QTableWidget *Sender)
{
    LimpaEnumerado(Sender);
    const QStringList opcoes = OpcoesEnumerado(Campo(QStringLiteral("D_ENUMERADO_VALOR"))->AsString());
    Sender->setRowCount(qMax(2, int(opcoes.size()) + 1));
    for (int i = 0; i < opcoes.size(); ++i)
        Sender->setItem(i + 1, 0, new QTableWidgetItem(opcoes[i]));
}

void TCad_CamposAdicionais::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().TableName = QStringLiteral("SYS_CAMPOS_ADICIONAIS");
    Def().Generator = QStringLiteral("GEN_SYS_CAMPOS_ADICIONAIS");
    Def().GeneratorField = QStringLiteral("ID");
    Def().SQL_Select = QStringLiteral("select * from SYS_CAMPOS_ADICIONAIS\rwhere ID = :ID");
}

namespace {

// The field shows the text at its stored position and stores the position
// of a text.
void ligarTextos(nx::db::Field *pCampo, std::function<QStringList()> pTextos)
{
    pCampo->OnGetText = [pTextos](nx::db::Field *f, QString &texto, bool) {
        texto = f->IsNull() ? QString() : pTextos().value(f->AsInteger());
    };
    pCampo->OnSetText = [pTextos](nx::db::Field *f, const QString &texto) {
        const qsizetype i = pTextos().indexOf(texto);
        if (i >= 0)
            f->setAsInteger(int(i));
    };
}

} // namespace

void TCad_CamposAdicionais::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    const auto navegando = [this] { return DtSet()->Status() == DtSetSt_Browsing; };
    d->OnNewRecord = [this, navegando, anterior = d->OnNewRecord](nx::db::DataSet *pDataSet) {
        if (anterior)
            anterior(pDataSet);
        if (!navegando())
            return;
        Campo(QStringLiteral("CAMPO_DESCRICAO"))->setAsString(QString());
        for (const char *c : {"CATEGORIA", "TIPO", "CADASTRO_TIPO", "CAMPO_OBRIGATORIO", "LARGURA_TIPO"})
            Campo(QLatin1String(c))->setAsInteger(0);
        Campo(QStringLiteral("UUID"))->setAsString(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
        Campo(QStringLiteral("LARGURA"))->setAsInteger(100);
    };
    d->BeforePost = [this, navegando, anterior = d->BeforePost](nx::db::DataSet *pDataSet) {
        if (anterior)
            anterior(pDataSet);
        if (navegando() && DtSet()->RegStatus() != RegSt_Deleting)
            ValidarRegistro();
    };
    ligarTextos(Campo(QStringLiteral("CATEGORIA")), &TCamposAdicionaisTextos::Categorias);
    ligarTextos(Campo(QStringLiteral("TIPO")), &TCamposAdicionaisTextos::Tipos);
    ligarTextos(Campo(QStringLiteral("LARGURA_TIPO")), &TCamposAdicionaisTextos::Larguras);
    ligarTextos(Campo(QStringLiteral("CADASTRO_TIPO")), &TCamposAdicionaisTextos::Cadastros);
    const auto doTipo = [this](QStringList (*pTextos)(int)) {
        return [this, pTextos] { return pTextos(Campo(QStringLiteral("TIPO"))->AsInteger()); };
    };
    ligarTextos(Campo(QStringLiteral("CAMPO_OBRIGATORIO")), doTipo(&TCamposAdicionaisTextos::Obrigatorios));
    ligarTextos(Campo(QStringLiteral("VALOR_PADRAO")), doTipo(&TCamposAdicionaisTextos::Padroes));
    Campo(QStringLiteral("TIPO"))->OnChange = [this, navegando](nx::db::Field *f) {
        if (navegando() && f->AsInteger() != TCamposAdicionaisTextos::TipoOpcional)
            Campo(QStringLiteral("D_ENUMERADO_VALOR"))->setAsString(QString());
    };
    for (const char *c : {"ORDEM", "LARGURA"})
        Campo(QLatin1String(c))->OnChange = [navegando](nx::db::Field *f) {
            if (navegando() && f->IsNull())
                f->setAsInteger(0);
        };
}

void TCad_CamposAdicionais::ValidarRegistro()
{
    nx::db::Field *descricao = Campo(QStringLiteral("CAMPO_DESCRICAO"));
    if (descricao->IsNull() || descricao->AsString().trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Por favor, informe a descricao do campo."));
    const int largura = Campo(QStringLiteral("LARGURA"))->AsInteger();
    if (Campo(QStringLiteral("LARGURA_TIPO"))->AsInteger() == TOsCmpAdLrg_Percentual && largura > 100)
        throw TExceptionValidacao(QStringLiteral("Percentual de largura não pode ser maior que 100!"));
    if (largura < 1)
        throw TExceptionValidacao(QStringLiteral("A largura do campo não pode ser igual a 0!"));
    if (!FValidarOrdem)
        return;
    TSQLFiltro filtro;
    TPF_DataBase::Filtro(filtro, QStringLiteral("ORDEM = ") + filtro.Parametro(Campo(QStringLiteral("ORDEM"))->AsInteger()));
    TPF_DataBase::Filtro(filtro, QStringLiteral("CATEGORIA = ") + filtro.Parametro(Campo(QStringLiteral("CATEGORIA"))->AsInteger())
                                     + QStringLiteral(" AND ID <> ") + filtro.Parametro(Campo(QStringLiteral("ID"))->AsInteger()));
    if (!TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("SYS_CAMPOS_ADICIONAIS"), QStringLiteral("ID"), filtro).isEmpty()
        && !TPF_Mensagem::Confirmacao(QStringLiteral("Ordem do campo já existente para a categoria, deseja continuar?")))
        throw nx::db::EAbort(QString());
}

// ---------------------------------------------------------------- editor

TfCad_CamposAdicionaisModal::TfCad_CamposAdicionaisModal(QWidget *pOwner) : TModalEscurecer(pOwner)
{
    if (!TPF_ControleUsuario::Permissao(TPF_ControleUsuario::ProcuraModulo(QStringLiteral("Func_ManipulaCampos"))))
        throw TExceptionValidacao(QStringLiteral("Usuário sem permissão!"));
    setObjectName(QStringLiteral("fCad_CamposAdicionaisModal"));
    setWindowTitle(QStringLiteral("Cadastro de Campos Adicionais [ESC] para sair"));
    auto *coluna = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    coluna->addLayout(form);
    const auto combo = [this](const char *nome, const QStringList &itens) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(nome));
        c->addItems(itens);
        return c;
    };
    const auto edit = [this](const char *nome) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        return e;
    };
    DBLbl_ID = new QLabel(this);
    DBLbl_ID->setObjectName(QStringLiteral("DBLbl_ID"));
    form->addRow(QStringLiteral("Codigo"), DBLbl_ID);
    form->addRow(QStringLiteral("UUID"), DBEd_UUID = edit("DBEd_UUID"));
    DBEd_UUID->setReadOnly(true);
    form->addRow(QStringLiteral("Campo"), DBEd_Campo = edit("DBEd_Campo"));
    form->addRow(QStringLiteral("Tipo"), DbCmb_Tipo = combo("DbCmb_Tipo", TCamposAdicionaisTextos::Tipos()));
    form->addRow(QStringLiteral("Tipo (Cadastro)"),
                 DbCmb_TipoCadastro = combo("DbCmb_TipoCadastro", TCamposAdicionaisTextos::Cadastros()));
    form->addRow(QStringLiteral("Obrigatorio"), DbCmb_Obrigatorio = combo("DbCmb_Obrigatorio", {}));
    form->addRow(QStringLiteral("Valor Padrão"), DBCmb_ValorPadrao = combo("DBCmb_ValorPadrao", {}));
    form->addRow(QStringLiteral("Ordem"), DBEd_Ordem = edit("DBEd_Ordem"));
    DBEd_Ordem->setValidator(new QIntValidator(0, 999, DBEd_Ordem));
    auto *largura = new QHBoxLayout;
    largura->addWidget(DBEd_Largura = edit("DBEd_Largura"));
    DBEd_Largura->setValidator(new QIntValidator(0, 9999, DBEd_Largura));
    largura->addWidget(DBCmb_Largura = combo("DBCmb_Largura", TCamposAdicionaisTextos::Larguras()));
    form->addRow(QStringLiteral("Largura"), largura);
    Grd_Opcoes = new QTableWidget(2, 1, this);
    Grd_Opcoes->setObjectName(QStringLiteral("Grd_Opcoes"));
    Grd_Opcoes->horizontalHeader()->hide();
    Grd_Opcoes->horizontalHeader()->setStretchLastSection(true);
    Grd_Opcoes->installEventFilter(this);
    form->addRow(QStringLiteral("Opções"), Grd_Opcoes);
    coluna->addLayout(BotoesGravarCancelar(this, Btn_Gravar, Btn_Cancelar));
    SetBotoesPadrao(Btn_Gravar, Btn_Cancelar);
    connect(Btn_Gravar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { Btn_GravarClick(); }));
    connect(Btn_Cancelar, &QPushButton::clicked, this,
            TExcecaoAplicacao::Protegido(this, [this] { Btn_CancelarClick(); }));
    connect(DbCmb_Tipo, &QComboBox::currentIndexChanged, this, [this] { AtualizarDependentes(); });
    FCadastro = make<TCad_CamposAdicionais>(this);
    TCad_CamposAdicionais::LimpaEnumerado(Grd_Opcoes);
}

void TfCad_CamposAdicionaisModal::FormShow(QObject *Sender)
{
    TPF_Interface::SetupInterface(this);
    FCadastro->Incluir();
    FCadastro->Campo(QStringLiteral("CATEGORIA"))->setAsInteger(Categoria);
    DBEd_UUID->setText(FCadastro->Campo(QStringLiteral("UUID"))->AsString());
    DBEd_Largura->setText(FCadastro->Campo(QStringLiteral("LARGURA"))->AsString());
    DbCmb_Tipo->setCurrentIndex(0);
    FCadastro->LoadEnumerado(Grd_Opcoes);
    AtualizarDependentes();
    DBEd_Campo->setFocus();
    TModalEscurecer::FormShow(Sender);
}

void TfCad_CamposAdicionaisModal::AtualizarDependentes()
{
    const int tipo = DbCmb_Tipo->currentIndex();
    const bool opcional = tipo == TCamposAdicionaisTextos::TipoOpcional;
    Grd_Opcoes->setEnabled(opcional);
    if (!opcional)
        TCad_CamposAdicionais::LimpaEnumerado(Grd_Opcoes);
    DbCmb_TipoCadastro->setEnabled(tipo == TCamposAdicionaisTextos::TipoCadastro);
    DBCmb_ValorPadrao->setEnabled(tipo != TCamposAdicionaisTextos::TipoCadastro);
    for (auto [combo, textos] : {std::pair{DbCmb_Obrigatorio, TCamposAdicionaisTextos::Obrigatorios(tipo)},
                                 std::pair{DBCmb_ValorPadrao, TCamposAdicionaisTextos::Padroes(tipo)}}) {
        combo->clear();
        combo->addItems(textos);
        combo->setCurrentIndex(textos.isEmpty() ? -1 : 0);
    }
}

void TfCad_CamposAdicionaisModal::CopiarParaCampos()
{
    TCad_CamposAdicionais &c = *FCadastro;
    c.Campo(QStringLiteral("CAMPO_DESCRICAO"))->setAsString(DBEd_Campo->text());
    c.Campo(QStringLiteral("TIPO"))->setAsInteger(DbCmb_Tipo->currentIndex());
    c.Campo(QStringLiteral("CADASTRO_TIPO"))->setAsInteger(qMax(0, DbCmb_TipoCadastro->currentIndex()));
    c.Campo(QStringLiteral("CAMPO_OBRIGATORIO"))->setAsInteger(qMax(0, DbCmb_Obrigatorio->currentIndex()));
    if (DBCmb_ValorPadrao->currentIndex() >= 0)
        c.Campo(QStringLiteral("VALOR_PADRAO"))->setAsInteger(DBCmb_ValorPadrao->currentIndex());
    c.Campo(QStringLiteral("ORDEM"))->setAsInteger(DBEd_Ordem->text().toInt());
    c.Campo(QStringLiteral("LARGURA"))->setAsInteger(DBEd_Largura->text().toInt());
    c.Campo(QStringLiteral("LARGURA_TIPO"))->setAsInteger(DBCmb_Largura->currentIndex());
}

void TfCad_CamposAdicionaisModal::Btn_GravarClick()
{
    CopiarParaCampos();
    if (DbCmb_Tipo->currentIndex() == TCamposAdicionaisTextos::TipoOpcional) {
        for (int r = Grd_Opcoes->rowCount() - 1; r >= 1; --r)
            if (!Grd_Opcoes->item(r, 0) || Grd_Opcoes->item(r, 0)->text().trimmed().isEmpty())
                DeleteRow(Grd_Opcoes, r);
        FCadastro->GravaEnumerado(Grd_Opcoes);
    }
    try {
        FCadastro->Gravar();
    } catch (const nx::db::EAbort &) {
        return; // a repeated position the user did not confirm
    }
    FCadastro->SendToDB();
    done(1);
}

void TfCad_CamposAdicionaisModal::Btn_CancelarClick()
{
    if (!TPF_Mensagem::ConfirmacaoFmt(QStringLiteral("Deseja cancelar a inclusão ou a edição %s?"),
                                      {QStringLiteral("deste registro")}, true))
        return;
    FCadastro->Cancelar();
    done(2);
}

void TfCad_CamposAdicionaisModal::FormClose(QObject *Sender, int &Action)
{
    const nx::db::DataSetState estado = FCadastro->DtSet()->State();
    if (estado == nx::db::dsEdit || estado == nx::db::dsInsert)
        Action = 0;
    TModalEscurecer::FormClose(Sender, Action);
}

void TfCad_CamposAdicionaisModal::DeleteRow(QTableWidget *Grid, int ARow)
{
    if (ARow > 0 && ARow < Grid->rowCount())
        Grid->removeRow(ARow);
}

bool TfCad_CamposAdicionaisModal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Grd_Opcoes || event->type() != QEvent::KeyPress)
        return TModalEscurecer::eventFilter(watched, event);
    auto *k = static_cast<QKeyEvent *>(event);
    const int linha = Grd_Opcoes->currentRow();
    const bool ultima = linha == Grd_Opcoes->rowCount() - 1;
    const auto textoUltima = [this] {
        QTableWidgetItem *i = Grd_Opcoes->item(Grd_Opcoes->rowCount() - 1, 0);
        return i ? i->text().trimmed() : QString();
    };
    if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) {
        DeleteRow(Grd_Opcoes, linha);
        return true;
    }
    if ((k->key() == Qt::Key_Insert || (ultima && (k->key() == Qt::Key_Down || k->key() == Qt::Key_Tab)))
        && !textoUltima().isEmpty()) {
        Grd_Opcoes->insertRow(Grd_Opcoes->rowCount());
        Grd_Opcoes->setCurrentCell(Grd_Opcoes->rowCount() - 1, 0);
        return true;
    }
    if (k->text() == QStringLiteral(",") || k->text() == QStringLiteral(":") || linha == 0)
        return !k->text().isEmpty();
    return false;
}
