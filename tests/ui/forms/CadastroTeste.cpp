#include "CadastroTeste.h"

#include "data/AbsDtSet.h"

namespace {

constexpr TPaginaFormulario Paginas[] = {
    {"Tbs_Principal", "Principal", 2},
    {"Tbs_Itens", "Itens", 1},
};

constexpr TCampoFormulario Campos[] = {
    {.Campo = "ID", .Rotulo = "Código", .SomenteLeitura = true},
    {.Campo = "TIPO", .Rotulo = "Tipo", .Tipo = TpCmp_Combo, .Itens = "0|1|2"},
    {.Campo = "DESCRICAO", .Rotulo = "Descrição", .Extensao = 2},
};

constexpr TFiltroPesquisa Filtros[] = {
    {"Codigo", "Código", TpFlt_Numero},
    {"Descricao", "Descrição"},
    {"Ordem", "Ordem", TpFlt_Combo, "Descrição|Código", 0},
};

constexpr TColunaGrade Colunas[] = {
    {"ID", "Código", 60},
    {"DESCRICAO", "Descrição", 200},
};

constexpr TColunaGrade ColunasItens[] = {
    {"DESCRICAO", "Item", 200},
};

QString literal(const QString &pTexto)
{
    return QLatin1Char('\'') + QString(pTexto).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

void TCad_FuncaoTeste::CreateBefore()
{
    Def().TableName = QStringLiteral("CADASTRO_FUNCAO");
    Def().Generator = QStringLiteral("GEN_TESTE_FUNCAO");
    Def().GeneratorField = QStringLiteral("ID");
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().SQL_Select = QStringLiteral("select * from CADASTRO_FUNCAO where ID = :ID");
    TBaseSistema::CreateBefore();
}

void TCad_FuncaoItemTeste::CreateBefore()
{
    Def().TableName = QStringLiteral("TESTE_FUNCAO_ITEM");
    Def().Generator = QStringLiteral("GEN_TESTE_FUNCAO_ITEM");
    Def().GeneratorField = QStringLiteral("ID");
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().FieldKeyMaster = QStringLiteral("ID");
    Def().FieldKeyDetail = QStringLiteral("FK_FUNCAO");
    Def().SQL_Select = QStringLiteral("select * from TESTE_FUNCAO_ITEM where FK_FUNCAO = :FK_FUNCAO order by ID");
    TBaseSistema::CreateBefore();
}

QString TCns_FuncaoTeste::RetornaSQL()
{
    Historico << QStringLiteral("ID=%1;Descricao=%2;Chaves=%3;Ordem=%4")
                     .arg(ID)
                     .arg(Descricao, Chaves.join(QLatin1Char(',')))
                     .arg(Ordem);
    const QString filtro = RetornaFiltro();
    return QStringLiteral("select ID, DESCRICAO from CADASTRO_FUNCAO") + (filtro.isEmpty() ? QString() : QStringLiteral(" where ") + filtro)
        + (Ordem == 1 ? QStringLiteral(" order by ID") : QStringLiteral(" order by DESCRICAO, ID"));
}

QString TCns_FuncaoTeste::RetornaFiltro()
{
    QStringList condicoes;
    if (ID > 0)
        condicoes << QStringLiteral("ID = %1").arg(ID);
    if (!Descricao.isEmpty())
        condicoes << QStringLiteral("upper(DESCRICAO) like %1").arg(literal(QLatin1Char('%') + Descricao.toUpper() + QLatin1Char('%')));
    QStringList palavras;
    for (const QString &c : Chaves)
        palavras << QStringLiteral("upper(DESCRICAO) like %1").arg(literal(QLatin1Char('%') + c.toUpper() + QLatin1Char('%')));
    if (!palavras.isEmpty())
        condicoes << QLatin1Char('(') + palavras.join(QStringLiteral(" or ")) + QLatin1Char(')');
    return condicoes.join(QStringLiteral(" and "));
}

void TCns_FuncaoTeste::LimpaFiltro()
{
    ID = 0;
    Descricao.clear();
    Chaves.clear();
    Ordem = 0;
}

TfCad_FuncaoTeste::TfCad_FuncaoTeste(QWidget *pPai) : TfCad_Base(pPai)
{
    setObjectName(QStringLiteral("fCad_FuncaoTeste"));
    setCaption(QStringLiteral("Cadastro de Função"));
    resize(700, 500);
    DefinirCadastro(make<TCad_FuncaoTeste>(this));
    Itens = make<TCad_FuncaoItemTeste>(Cadastro());
    Consulta = make<TCns_FuncaoTeste>(this);
    DefinirPesquisa(Consulta, Filtros, Colunas);
    MontarPaginas(Paginas, Campos);
    AdicionarDetalhe(1, Itens, ColunasItens, QStringLiteral("Grd_Itens"));
}

void TfCad_FuncaoTeste::CriteriosPesquisa(TModoPesquisa pModo)
{
    if (pModo == TMdPsq_Simplificada) {
        Consulta->Chaves = Pesquisa()->ChavesConsulta();
        return;
    }
    Consulta->ID = Pesquisa()->TextoFiltro(QStringLiteral("Codigo")).toInt();
    Consulta->Descricao = Pesquisa()->TextoFiltro(QStringLiteral("Descricao"));
    Consulta->Ordem = Pesquisa()->IndiceFiltro(QStringLiteral("Ordem"));
}

TfCns_FuncaoTeste::TfCns_FuncaoTeste(QWidget *pPai) : TfCns_Base(pPai)
{
    setObjectName(QStringLiteral("fCns_FuncaoTeste"));
    setCaption(QStringLiteral("Consulta de Funções"));
    Consulta = make<TCns_FuncaoTeste>(this);
    DefinirPesquisa(Consulta, Filtros, Colunas, QStringLiteral("TfCad_FuncaoTeste"));
}

void TfCns_FuncaoTeste::CriteriosPesquisa(TModoPesquisa pModo)
{
    if (pModo == TMdPsq_Simplificada)
        Consulta->Chaves = Pesquisa()->ChavesConsulta();
    else
        Consulta->Descricao = Pesquisa()->TextoFiltro(QStringLiteral("Descricao"));
}
