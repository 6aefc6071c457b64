#include "services/catalogo/fSel_ProdutoCatalogo.h"

#include "services/consulta/PesquisaServicos.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsTransaction.h"
#include "platform/rtl/Format.h"
#include "platform/widgets/DBGrid.h"
#include "services/catalogo/Sel_ProdutoCatalogo.h"
#include "ui/PF_Mensagem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

double numero(const QLineEdit *e)
{
    QString t = e->text().trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

QList<int> chaves(const QListWidget *l)
{
    QList<int> r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->data(Qt::UserRole).toInt();
    return r;
}

} // namespace

TfSel_ProdutoCatalogo::TfSel_ProdutoCatalogo(QWidget *pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("fSel_ProdutoCatalogo"));
    setWindowTitle(QStringLiteral("Catálogo de Produto"));
    Selecao = make<TSel_ProdutoCatalogo>(this);
    auto *v = new QVBoxLayout(this);
    const auto edit = [this](const char *pNome, bool pDigitos = true) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(pNome));
        if (pDigitos)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
        return e;
    };
    const auto combo = [this](const char *pNome, const QStringList &pItens) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(pNome));
        c->addItems(pItens);
        return c;
    };
    const auto multi = [this](const char *pNome) {
        auto *l = new QListWidget(this);
        l->setObjectName(QLatin1String(pNome));
        l->setMaximumHeight(60);
        return l;
    };

    auto *impressao = new QFormLayout;
    CmbBox_CatalogoImpressao = combo("CmbBox_CatalogoImpressao", {QStringLiteral("Fixo"), QStringLiteral("Dinâmico")});
    impressao->addRow(QStringLiteral("Impressão"), CmbBox_CatalogoImpressao);
    pnl_ModeloFixo = new QWidget(this);
    auto *fixo = new QFormLayout(pnl_ModeloFixo);
    QStringList modelos;
    for (int i = 1; i <= 16; ++i)
        modelos << QStringLiteral("Modelo %1").arg(i);
    CmBox_Modelo = combo("CmBox_Modelo", modelos);
    CmbBox_Ordem = combo("CmbBox_Ordem", {QStringLiteral("Descrição"), QStringLiteral("Código Crescente"),
                                          QStringLiteral("Código Decrescente"), QStringLiteral("Grupo / Subgrupo"),
                                          QStringLiteral("Valor")});
    fixo->addRow(QStringLiteral("Modelo de Impressão"), CmBox_Modelo);
    fixo->addRow(QStringLiteral("Ordem"), CmbBox_Ordem);
    impressao->addRow(pnl_ModeloFixo);
    pnl_ModeloDinamico = new QWidget(this);
    auto *dinamico = new QFormLayout(pnl_ModeloDinamico);
    BtnEd_DinamicoID = edit("BtnEd_DinamicoID");
    dinamico->addRow(QStringLiteral("Layout Dinâmico"), BtnEd_DinamicoID);
    impressao->addRow(pnl_ModeloDinamico);
    v->addLayout(impressao);

    auto *filtros = new QFormLayout;
    BtnEd_Empresa = edit("BtnEd_Empresa");
    filtros->addRow(QStringLiteral("Empresa"), BtnEd_Empresa);
    BtnEd_TabelaPreco = edit("BtnEd_TabelaPreco");
    Lbl_TabelaPreco = new QLabel(this);
    BtnEd_TabelaPreco2 = edit("BtnEd_TabelaPreco2");
    Lbl_TabelaPreco2 = new QLabel(this);
    for (auto [e, l, t] : {std::tuple{BtnEd_TabelaPreco, Lbl_TabelaPreco, "Tabela de Preço"},
                           std::tuple{BtnEd_TabelaPreco2, Lbl_TabelaPreco2, "Tabela de Preço 2"}}) {
        auto *h = new QHBoxLayout;
        h->addWidget(e);
        h->addWidget(l, 1);
        filtros->addRow(QString::fromUtf8(t), h);
        connect(e, &QLineEdit::editingFinished, this, [this, e = e, l = l] {
            descricao(e, l, QStringLiteral("TABELA_PRECO"), QStringLiteral("DESCRICAO"), QStringLiteral("STATUS = 0"));
        });
    }
    CmbBox_Status = combo("CmbBox_Status", {QStringLiteral("Ativos"), QStringLiteral("Inativos"), QStringLiteral("Todos")});
    filtros->addRow(QStringLiteral("Status"), CmbBox_Status);
    Ed_Descricao = edit("Ed_Descricao", false);
    Mult_Descricao = multi("Mult_Descricao");
    filtros->addRow(QStringLiteral("Descrição"), Ed_Descricao);
    filtros->addRow(QString(), Mult_Descricao);
    connect(Ed_Descricao, &QLineEdit::returnPressed, this, [this] {
        const QString t = Ed_Descricao->text().trimmed().toUpper();
        if (t.isEmpty())
            return;
        auto *i = new QListWidgetItem(t, Mult_Descricao);
        i->setData(Qt::UserRole, t);
        Ed_Descricao->clear();
    });
    Ed_Grupo = edit("Ed_Grupo");
    Mult_Grupo = multi("Mult_Grupo");
    filtros->addRow(QStringLiteral("Grupo"), Ed_Grupo);
    filtros->addRow(QString(), Mult_Grupo);
    connect(Ed_Grupo, &QLineEdit::returnPressed, this, [this] { adicionarCodigo(Ed_Grupo, Mult_Grupo, QStringLiteral("PRODUTO_GRUPO")); });
    Ed_SubGrupo = edit("Ed_SubGrupo");
    Mult_SubGrupo = multi("Mult_SubGrupo");
    filtros->addRow(QStringLiteral("Sub Grupo"), Ed_SubGrupo);
    filtros->addRow(QString(), Mult_SubGrupo);
    connect(Ed_SubGrupo, &QLineEdit::returnPressed, this, [this] {
        if (Mult_Grupo->count() == 0) {
            TPF_Mensagem::Aviso(QStringLiteral("Primeiro selecione o Grupo !"), this);
            Ed_Grupo->setFocus();
            return;
        }
        QStringList grupos;
        for (int g : chaves(Mult_Grupo))
            grupos << QString::number(g);
        const int antes = Mult_SubGrupo->count();
        adicionarCodigo(Ed_SubGrupo, Mult_SubGrupo, QStringLiteral("PRODUTO_SUBGRUPO"),
                        QStringLiteral("FK_PRODUTO_GRUPO IN (%1)").arg(grupos.join(QLatin1Char(','))));
        if (Mult_SubGrupo->count() == antes && !Ed_SubGrupo->text().isEmpty())
            TPF_Mensagem::Aviso(QStringLiteral("Subgrupo não encontrado, verifique se o código está correto\rou se o "
                                               "subgrupo está contido dentro dos grupos selecionados."),
                                this);
    });
    CmbBox_Saldo = combo("CmbBox_Saldo", {QStringLiteral("Positivo"), QStringLiteral("Negativo"), QStringLiteral("Maior Que"),
                                          QStringLiteral("Menor Que"), QStringLiteral("Todos"), QStringLiteral("Não Calcula")});
    Ed_QtdSaldo = edit("Ed_QtdSaldo", false);
    auto *saldo = new QHBoxLayout;
    saldo->addWidget(CmbBox_Saldo);
    saldo->addWidget(Ed_QtdSaldo);
    filtros->addRow(QStringLiteral("Saldo"), saldo);
    connect(CmbBox_Saldo, &QComboBox::currentIndexChanged, this, [this](int i) {
        Ed_QtdSaldo->setText(QStringLiteral("0,00"));
        Ed_QtdSaldo->setEnabled(i == 2 || i == 3);
    });
    ChkBox_ImprimirPreco = new QCheckBox(QStringLiteral("Imprimir Tabela de Preço"), this);
    ChkBox_ImprimirPreco->setObjectName(QStringLiteral("ChkBox_ImprimirPreco"));
    filtros->addRow(ChkBox_ImprimirPreco);
    v->addLayout(filtros);

    Grp_OutrosFiltros = new QGroupBox(QStringLiteral("+ Outros Filtros"), this);
    Grp_OutrosFiltros->setObjectName(QStringLiteral("Grp_OutrosFiltros"));
    Grp_OutrosFiltros->setCheckable(true);
    Grp_OutrosFiltros->setChecked(false);
    auto *outros = new QFormLayout(Grp_OutrosFiltros);
    BtnEd_Lista = edit("BtnEd_Lista");
    outros->addRow(QStringLiteral("Lista de Vendas"), BtnEd_Lista);
    Ed_Departamento = edit("Ed_Departamento");
    Mult_Departamento = multi("Mult_Departamento");
    outros->addRow(QStringLiteral("Departamento"), Ed_Departamento);
    outros->addRow(QString(), Mult_Departamento);
    connect(Ed_Departamento, &QLineEdit::returnPressed, this,
            [this] { adicionarCodigo(Ed_Departamento, Mult_Departamento, QStringLiteral("PRODUTO_DEPARTAMENTO")); });
    BtnEd_Especificacao = edit("BtnEd_Especificacao");
    outros->addRow(QStringLiteral("Especificação"), BtnEd_Especificacao);
    CmbBox_Origem = combo("CmbBox_Origem", {QStringLiteral("Todos"), QStringLiteral("Geral"), QStringLiteral("E-Commerce")});
    outros->addRow(QStringLiteral("Origem"), CmbBox_Origem);
    Ed_VlIni = edit("Ed_VlIni", false);
    Ed_VlFim = edit("Ed_VlFim", false);
    outros->addRow(QStringLiteral("Valor Inicial"), Ed_VlIni);
    outros->addRow(QStringLiteral("Valor Máximo"), Ed_VlFim);
    BtnEd_Fornecedor = edit("BtnEd_Fornecedor");
    outros->addRow(QStringLiteral("Fornecedor"), BtnEd_Fornecedor);
    CmbBox_StatusMobile =
        combo("CmbBox_StatusMobile", {QStringLiteral("Ativo"), QStringLiteral("Inativo"), QStringLiteral("Todos")});
    outros->addRow(QStringLiteral("Status Mobile"), CmbBox_StatusMobile);
    BtnEd_Marca = edit("BtnEd_Marca");
    outros->addRow(QStringLiteral("Marca"), BtnEd_Marca);
    CmbBox_EstoqueMinimo = combo("CmbBox_EstoqueMinimo", {QStringLiteral("Não Filtra      "),
                                                          QStringLiteral("Acima do Mínimo "), QStringLiteral("Acima de X Valor")});
    Ed_EstoqueMinimo = edit("Ed_EstoqueMinimo", false);
    auto *minimo = new QHBoxLayout;
    minimo->addWidget(CmbBox_EstoqueMinimo);
    minimo->addWidget(Ed_EstoqueMinimo);
    outros->addRow(QStringLiteral("Estoque Mínimo"), minimo);
    connect(CmbBox_EstoqueMinimo, &QComboBox::currentIndexChanged, this, [this](int i) {
        Ed_EstoqueMinimo->setText(QStringLiteral("0,00"));
        Ed_EstoqueMinimo->setEnabled(i == 2);
        if (i == 2)
            Ed_EstoqueMinimo->setFocus();
    });
    BtnEd_PedCompra = edit("BtnEd_PedCompra", false);
    outros->addRow(QStringLiteral("Nro. Ped. Compra"), BtnEd_PedCompra);
    Ed_DiasSemMovimento = edit("Ed_DiasSemMovimento");
    outros->addRow(QStringLiteral("Produto sem movimento há (dias)"), Ed_DiasSemMovimento);
    connect(Grp_OutrosFiltros, &QGroupBox::toggled, this, [this](bool pAberto) {
        Grp_OutrosFiltros->setTitle(pAberto ? QStringLiteral("- Outros Filtros") : QStringLiteral("+ Outros Filtros"));
    });
    v->addWidget(Grp_OutrosFiltros);

    auto *botoes = new QHBoxLayout;
    auto *pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    pesquisar->setObjectName(QStringLiteral("Btn_Pesquisar"));
    auto *limpar = new QPushButton(QStringLiteral("Limpar Pesquisa [F4]"), this);
    botoes->addWidget(pesquisar);
    botoes->addWidget(limpar);
    botoes->addStretch();
    v->addLayout(botoes);

    DBGrd_Grade = new nx::widgets::DBGrid(this);
    DBGrd_Grade->setObjectName(QStringLiteral("DBGrd_Grade"));
    DBGrd_Grade->setDataSource(Selecao->DataSource());
    for (const auto &[campo, titulo, largura] :
         {std::tuple{"ID", "Código", 60}, std::tuple{"DESCRICAO", "Descrição", 250}, std::tuple{"Grupo_Descricao", "Grupo", 120},
          std::tuple{"PSubGr_Descricao", "Sub Grupo", 120}, std::tuple{"VALOR", "Valor", 80},
          std::tuple{"CODIGO_BARRA", "Código de Barras", 120}}) {
        nx::widgets::Column &c = DBGrd_Grade->AddColumn(QString::fromUtf8(titulo), largura);
        c.FieldName = QLatin1String(campo);
    }
    DBGrd_Grade->RefreshColumns();
    v->addWidget(DBGrd_Grade, 1);

    auto *rodape = new QHBoxLayout;
    auto *todos = new QPushButton(QStringLiteral("Selecionado"), this);
    auto *nenhum = new QPushButton(QStringLiteral("Não Selecionado"), this);
    rodape->addWidget(todos);
    rodape->addWidget(nenhum);
    rodape->addWidget(new QLabel(QStringLiteral("Vigência"), this));
    MkEd_DtInicio = edit("MkEd_DtInicio", false);
    MkEd_DtInicio->setInputMask(QStringLiteral("99/99/9999;_"));
    MkEd_DtFim = edit("MkEd_DtFim", false);
    MkEd_DtFim->setInputMask(QStringLiteral("99/99/9999;_"));
    rodape->addWidget(MkEd_DtInicio);
    rodape->addWidget(new QLabel(QStringLiteral("até"), this));
    rodape->addWidget(MkEd_DtFim);
    rodape->addStretch();
    auto *gerar = new QPushButton(QStringLiteral("Gerar Catálogo"), this);
    gerar->setObjectName(QStringLiteral("Btn_GerarCatalogo"));
    rodape->addWidget(gerar);
    v->addLayout(rodape);

    const auto protegido = [this](std::function<void()> f) {
        return [this, f] {
            try {
                f();
            } catch (const std::exception &e) {
                TPF_Mensagem::Aviso(QString::fromUtf8(e.what()), this);
            }
        };
    };
    connect(pesquisar, &QPushButton::clicked, this, protegido([this] { Pesquisar(); }));
    connect(gerar, &QPushButton::clicked, this, protegido([this] { GerarCatalogo(); }));
    connect(limpar, &QPushButton::clicked, this, [this] { LimparPesquisa(); });
    auto *f4 = new QShortcut(QKeySequence(Qt::Key_F4), this);
    connect(f4, &QShortcut::activated, this, [this] { LimparPesquisa(); });
    connect(todos, &QPushButton::clicked, this, [this] { Selecao->MarcaDesmarcaTodos(true); });
    connect(nenhum, &QPushButton::clicked, this, [this] { Selecao->MarcaDesmarcaTodos(false); });
    connect(DBGrd_Grade, &QAbstractItemView::clicked, this, [this] { Selecao->MarcaDesmarca(); });
    connect(CmbBox_CatalogoImpressao, &QComboBox::currentIndexChanged, this, protegido([this] { ImpressaoChange(); }));
    connect(CmBox_Modelo, &QComboBox::currentIndexChanged, this, [this] { ModeloChange(); });
    ligarConsultas();
    LimparPesquisa();
    resize(900, 750);
}

void TfSel_ProdutoCatalogo::ligarConsultas()
{
    // A chosen code goes into the edit, which then shows its description,
    // and the focus moves on.
    const auto codigo = [this](QLineEdit *pEdit) {
        return [this, pEdit](int pCodigo) {
            pEdit->setText(QString::number(pCodigo));
            Q_EMIT pEdit->editingFinished();
            pEdit->setFocus();
            focusNextChild();
        };
    };
    const struct {
        QLineEdit *Edit;
        const char *Consulta;
        const char *Condicao;
    } simples[] = {
        {BtnEd_TabelaPreco, "TPF_Consulta.TabelaPreco", "STATUS = 0"},
        {BtnEd_TabelaPreco2, "TPF_Consulta.TabelaPreco", "STATUS = 0"},
        {BtnEd_Fornecedor, "TPF_Consulta.FornecedorTodos", ""},
        {BtnEd_Especificacao, "TPF_Consulta.Especificacoes", ""},
        {BtnEd_Marca, "TPF_Consulta.ProdutoMarca", ""},
        {BtnEd_Lista, "TPF_Consulta.ProdutoListaVenda", ""},
    };
    for (const auto &c : simples) {
        const QString nome = QString::fromLatin1(c.Consulta);
        const QString condicao = QString::fromLatin1(c.Condicao);
        TEditConsulta::Ligar(
            c.Edit, [nome, condicao] { return TPesquisaServicos::ExecutarPorNome(nome, TLookupCondicao(condicao)); },
            codigo(c.Edit));
    }
    // The lists: the chosen code is added as if typed and confirmed.
    const auto adicionar = [](QLineEdit *pEdit) {
        return [pEdit](int pCodigo) {
            pEdit->setText(QString::number(pCodigo));
            Q_EMIT pEdit->returnPressed();
        };
    };
    TEditConsulta::Ligar(
        Ed_Grupo, [] { return TPesquisaServicos::ExecutarPorNome(QStringLiteral("TPF_Consulta.ProdutoGrupo")); },
        adicionar(Ed_Grupo));
    TEditConsulta::Ligar(
        Ed_Departamento,
        [] { return TPesquisaServicos::ExecutarPorNome(QStringLiteral("TPF_Consulta.ProdutoDepartamento")); },
        adicionar(Ed_Departamento));
    TEditConsulta::Ligar(
        Ed_SubGrupo,
        [this]() -> int {
            if (Mult_Grupo->count() == 0) {
                TPF_Mensagem::Aviso(QStringLiteral("Primeiro selecione o Grupo !"), this);
                Ed_Grupo->setFocus();
                return 0;
            }
            QVariantMap valores;
            QStringList marcas;
            const QList<int> grupos = chaves(Mult_Grupo);
            for (int i = 0; i < grupos.size(); ++i) {
                const QString nome = QStringLiteral("GRUPO%1").arg(i);
                marcas << QLatin1Char(':') + nome;
                valores.insert(nome, grupos[i]);
            }
            return TPesquisaServicos::ExecutarPorNome(
                QStringLiteral("TPF_Consulta.ProdutoSubgrupo"),
                TLookupCondicao(QStringLiteral("SbGr.FK_PRODUTO_GRUPO IN (%1)").arg(marcas.join(QLatin1Char(','))),
                                valores));
        },
        adicionar(Ed_SubGrupo));
    // With nothing typed, the description's lookup adds the chosen product's
    // description.
    TEditConsulta::Ligar(
        Ed_Descricao,
        [this] {
            if (!Ed_Descricao->text().trimmed().isEmpty()) {
                Q_EMIT Ed_Descricao->returnPressed();
                return 0;
            }
            return TPesquisaServicos::ExecutarPorNome(QStringLiteral("TPF_Consulta.Produto"));
        },
        [this](int pProduto) {
            const QVariant d = Selecao->Transaction()->AbsDataBase()->GetLookup(
                pProduto, QStringLiteral("ID"), QStringLiteral("PRODUTO"), QStringLiteral("DESCRICAO"), {}, nullptr, false);
            if (d.isNull())
                return;
            auto *i = new QListWidgetItem(d.toString(), Mult_Descricao);
            i->setData(Qt::UserRole, d.toString());
        });
}

void TfSel_ProdutoCatalogo::descricao(QLineEdit *pEdit, QLabel *pLabel, const QString &pTabela, const QString &pCampo,
                                      const QString &pCondicao)
{
    if (pEdit->text().isEmpty()) {
        pLabel->clear();
        return;
    }
    const QVariant v = Selecao->Transaction()->AbsDataBase()->GetLookup(pEdit->text().toInt(), QStringLiteral("ID"),
                                                                         pTabela, pCampo, TLookupCondicao(pCondicao),
                                                                         nullptr, false);
    if (v.isNull()) {
        pEdit->clear();
        pLabel->clear();
    } else {
        pLabel->setText(v.toString());
    }
}

void TfSel_ProdutoCatalogo::adicionarCodigo(QLineEdit *pEdit, QListWidget *pLista, const QString &pTabela,
                                           const QString &pCondicao)
{
    if (pEdit->text().isEmpty()) {
        focusNextChild();
        return;
    }
    const int codigo = pEdit->text().toInt();
    const QVariant v = Selecao->Transaction()->AbsDataBase()->GetLookup(codigo, QStringLiteral("ID"), pTabela,
                                                                         QStringLiteral("DESCRICAO"),
                                                                         TLookupCondicao(pCondicao), nullptr, false);
    if (v.isNull())
        return;
    auto *i = new QListWidgetItem(v.toString(), pLista);
    i->setData(Qt::UserRole, codigo);
    pEdit->clear();
}

void TfSel_ProdutoCatalogo::ImpressaoChange()
{
    switch (CmbBox_CatalogoImpressao->currentIndex()) {
    case 0:
        pnl_ModeloFixo->setVisible(true);
        pnl_ModeloDinamico->setVisible(false);
        ModeloChange();
        break;
    case 1:
        pnl_ModeloFixo->setVisible(false);
        pnl_ModeloDinamico->setVisible(true);
        BtnEd_TabelaPreco2->setEnabled(false);
        break;
    default:
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Tipo não previsto na procedure "
                                                            "CmbBox_CatalogoImpressaoChange.\rPor favor, entre em contato "
                                                            "com a Nolvex Sistemas."));
    }
}

void TfSel_ProdutoCatalogo::ModeloChange()
{
    const int i = CmBox_Modelo->currentIndex();
    BtnEd_TabelaPreco2->setEnabled(QList<int>{2, 4, 5, 15}.contains(i));
    ChkBox_ImprimirPreco->setEnabled(QList<int>{4, 8, 9}.contains(i));
    if (i == 11 || i == 13) {
        CmbBox_Ordem->setCurrentIndex(3);
        CmbBox_Ordem->setEnabled(false);
    } else {
        CmbBox_Ordem->setEnabled(true);
    }
}

void TfSel_ProdutoCatalogo::LimparPesquisa()
{
    for (QLineEdit *e : {Ed_QtdSaldo, Ed_EstoqueMinimo, Ed_VlIni, Ed_VlFim})
        e->setText(QStringLiteral("0,00"));
    for (QLineEdit *e : {BtnEd_DinamicoID, BtnEd_TabelaPreco, BtnEd_TabelaPreco2, Ed_Descricao, Ed_Grupo, Ed_SubGrupo,
                         BtnEd_Lista, Ed_Departamento, BtnEd_Especificacao, BtnEd_Fornecedor, BtnEd_Marca, BtnEd_PedCompra,
                         Ed_DiasSemMovimento, MkEd_DtInicio, MkEd_DtFim})
        e->clear();
    for (QLabel *l : {Lbl_TabelaPreco, Lbl_TabelaPreco2})
        l->clear();
    for (QListWidget *l : {Mult_Descricao, Mult_Grupo, Mult_SubGrupo, Mult_Departamento})
        l->clear();
    CmbBox_Status->setCurrentIndex(0);
    CmbBox_StatusMobile->setCurrentIndex(2);
    CmbBox_Origem->setCurrentIndex(0);
    CmbBox_Saldo->setCurrentIndex(5);
    CmbBox_EstoqueMinimo->setCurrentIndex(0);
    Ed_EstoqueMinimo->setEnabled(false);
    Ed_QtdSaldo->setEnabled(false);
    CmbBox_CatalogoImpressao->setCurrentIndex(0);
    CmBox_Modelo->setCurrentIndex(0);
    CmbBox_Ordem->setCurrentIndex(0);
    ImpressaoChange();
    BtnEd_Empresa->setText(DadosGerais && DadosGerais->EmpresaID() > 0 ? QString::number(DadosGerais->EmpresaID())
                                                                       : QString());
    Selecao->Fechar();
    CmbBox_CatalogoImpressao->setFocus();
}

void TfSel_ProdutoCatalogo::Pesquisar()
{
    if (BtnEd_TabelaPreco->text().isEmpty()) {
        BtnEd_TabelaPreco->setFocus();
        throw TExceptionValidacao(QStringLiteral("Por favor, selecione uma tabela de preço."));
    }
    if (BtnEd_Empresa->text().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Por favor, indique uma empresa"));
    TSel_ProdutoCatalogo &s = *Selecao;
    s.FStatus = CmbBox_Status->currentIndex();
    s.FStatusMobile = quint8(CmbBox_StatusMobile->currentIndex());
    s.FTabelaPreco = BtnEd_TabelaPreco->text().toInt();
    s.FOrigem = quint8(CmbBox_Origem->currentIndex());
    s.FEmpresa = BtnEd_Empresa->text().toInt();
    s.FTabelaPreco2 = BtnEd_TabelaPreco2->text().toInt();
    s.FEspecificacao = BtnEd_Especificacao->text().toInt();
    s.FMarca = BtnEd_Marca->text().toInt();
    s.FListaID = BtnEd_Lista->text().toInt();
    s.FFornecedor = BtnEd_Fornecedor->text().toInt();
    s.FQtdSaldo = numero(Ed_QtdSaldo);
    s.FEstoqueMinOpt = quint8(CmbBox_EstoqueMinimo->currentIndex());
    if (s.FEstoqueMinOpt == 2)
        s.FEstoqueMinQtd = numero(Ed_EstoqueMinimo);
    s.FNroPedCompra = BtnEd_PedCompra->text().trimmed();
    s.FDiasSemMovimento = Ed_DiasSemMovimento->text().toInt();
    for (int g : chaves(Mult_Grupo))
        s.AddGrupo(g);
    for (int g : chaves(Mult_SubGrupo))
        s.AddSubgrupo(g);
    for (int d : chaves(Mult_Departamento))
        s.AddDepartamento(d);
    s.FDescricoes.clear();
    if (!Ed_Descricao->text().trimmed().isEmpty())
        s.FDescricoes << Ed_Descricao->text().trimmed().toUpper();
    for (int i = 0; i < Mult_Descricao->count(); ++i)
        s.FDescricoes << Mult_Descricao->item(i)->data(Qt::UserRole).toString();
    s.FOrdem = CmbBox_Ordem->currentIndex();
    if (s.FOrdem == 3)
        for (int g : chaves(Mult_Grupo))
            s.AddGrupo(g);
    if (s.FOrdem == 4) {
        if (numero(Ed_VlIni) <= 0)
            throw TExceptionValidacao(QStringLiteral("Você tem que digitar um valor inicial."));
        if (numero(Ed_VlFim) <= 0)
            throw TExceptionValidacao(QStringLiteral("Você tem que digitar um valor maximo."));
    }
    s.Fvlini = numero(Ed_VlIni);
    s.Fvlfim = numero(Ed_VlFim);
    s.FSaldo = quint8(CmbBox_Saldo->currentIndex());
    s.LoadFromDB();
}

void TfSel_ProdutoCatalogo::GerarCatalogo()
{
    if (CmbBox_CatalogoImpressao->currentIndex() == 0 && CmBox_Modelo->currentIndex() < 0)
        throw TExceptionValidacao(QStringLiteral("Por favor selecione um Modelo de Impressão!"));
    const bool dinamico = CmbBox_CatalogoImpressao->currentIndex() == 1;
    if (dinamico && BtnEd_DinamicoID->text().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Para impressão dinâmica por favor selecione um Layout Dinâmico."));
    if (dinamico && BtnEd_TabelaPreco->text().isEmpty()) {
        BtnEd_TabelaPreco->setFocus();
        throw TExceptionValidacao(QStringLiteral("Por favor, selecione uma tabela de preço."));
    }
    TSel_ProdutoCatalogo &s = *Selecao;
    s.FTipoImpressao = quint8(CmbBox_CatalogoImpressao->currentIndex());
    s.FModelo = CmBox_Modelo->currentIndex();
    s.FDinamicoID = BtnEd_DinamicoID->text().toInt();
    if (dinamico)
        s.FTabelaPreco = BtnEd_TabelaPreco->text().toInt();
    s.FImprimePreco = ChkBox_ImprimirPreco->isChecked();
    const auto data = [](const QLineEdit *e) {
        const QString t = e->text().trimmed();
        return t == QStringLiteral("//") ? QString() : t;
    };
    s.FDataInicial = data(MkEd_DtInicio);
    s.FDataFinal = data(MkEd_DtFim);
    if (!s.FDataInicial.isEmpty() && !s.FDataFinal.isEmpty()) {
        const QDate ini = QDate::fromString(s.FDataInicial, QStringLiteral("dd/MM/yyyy"));
        const QDate fim = QDate::fromString(s.FDataFinal, QStringLiteral("dd/MM/yyyy"));
        if (ini.isValid() && fim.isValid() && ini > fim)
            throw TExceptionValidacao(
                QStringLiteral("Período inválido!\rData Final menor que a Data Inicial, por favor verifique!"));
    }
    s.FEmpresa = BtnEd_Empresa->text().toInt();
    if (s.SelecionadoCount() == 0)
        throw TExceptionValidacao(QStringLiteral("Por favor selecione um Produto!"));
    s.Execute();
}
