#include "services/catalogo/Sel_ProdutoCatalogo.h"

#include "common/Exceptions.h"
#include "data/AbsLoader.h"
#include "platform/db/Field.h"

namespace {

struct TColuna {
    const char *Nome;
    nx::db::FieldType Tipo;
    int Tamanho;
};

const TColuna kColunas[] = {
    {"ID", nx::db::ftInteger, 0},           {"DESCRICAO", nx::db::ftString, 120},
    {"CUSTO", nx::db::ftFloat, 0},          {"STATUS", nx::db::ftInteger, 0},
    {"PESO_BRUTO", nx::db::ftFloat, 0},     {"PESO_LIQUIDO", nx::db::ftFloat, 0},
    {"ESTOQUE_MINIMO", nx::db::ftFloat, 0}, {"ESTOQUE_MAXIMO", nx::db::ftFloat, 0},
    {"ITENS_CAIXA", nx::db::ftFloat, 0},    {"REFERENCIA", nx::db::ftString, 50},
    {"OBSERVACAO", nx::db::ftMemo, 0},      {"SITE_UTILIZA", nx::db::ftString, 1},
    {"SALDO", nx::db::ftFloat, 0},          {"STATUS_MOBILE", nx::db::ftInteger, 0},
    {"FOTO", nx::db::ftBlob, 0},            {"Grupo_ID", nx::db::ftInteger, 0},
    {"Grupo_Descricao", nx::db::ftString, 100}, {"Grupo_Imagem", nx::db::ftBlob, 0},
    {"PSubGr_ID", nx::db::ftInteger, 0},    {"PSubGr_Descricao", nx::db::ftString, 100},
    {"SubGrupo_Imagem", nx::db::ftBlob, 0}, {"REF_FORNECEDOR", nx::db::ftInteger, 0},
    {"LKP_FORNECEDOR", nx::db::ftString, 100}, {"CODIGO_BARRA", nx::db::ftString, 60},
    {"SIGLA", nx::db::ftString, 10},        {"SIGLA2", nx::db::ftString, 10},
    {"TABELA_PRECO", nx::db::ftString, 100}, {"VALOR", nx::db::ftFloat, 0},
    {"TABELA_PRECO2", nx::db::ftString, 100}, {"VALOR2", nx::db::ftFloat, 0},
    {"ClassFiscal", nx::db::ftString, 20},  {"LKP_MARCA", nx::db::ftString, 100},
    {"LKP_ESPECIFICACAO", nx::db::ftString, 100}, {"TAMANHO", nx::db::ftString, 30},
    {"Grupo_SubGrupo", nx::db::ftString, 210}, {"DATA_VIGENCIA_INICIO", nx::db::ftString, 10},
    {"DATA_VIGENCIA_FIM", nx::db::ftString, 10}, {"ULTIMA_MOVIMENTACAO", nx::db::ftDate, 0},
    {"DIAS_SEM_MOVIMENTO", nx::db::ftInteger, 0},
};

QString lista(const QList<int> &pIds)
{
    QStringList r;
    for (int i : pIds)
        r << QString::number(i);
    return r.join(QLatin1Char(','));
}

} // namespace

TSel_ProdutoCatalogo::TSel_ProdutoCatalogo(QObject *AOwner, TAbsDataBase *pBase) : TBaseSelecao(AOwner, pBase)
{
    for (const TColuna &c : kColunas)
        DtSet()->FieldDefs().Add(QLatin1String(c.Nome), c.Tipo, c.Tamanho);
    LimpaFiltro();
}

std::function<void(TSel_ProdutoCatalogo &, int)> &TSel_ProdutoCatalogo::ImprimirModelo()
{
    static std::function<void(TSel_ProdutoCatalogo &, int)> f;
    return f;
}

std::function<void(int, const QString &, const std::map<QString, QVariant> &)> &TSel_ProdutoCatalogo::ImprimirDinamico()
{
    static std::function<void(int, const QString &, const std::map<QString, QVariant> &)> f;
    return f;
}

void TSel_ProdutoCatalogo::LimpaFiltro()
{
    FEmpresa = 0;
    FGrupoIDs.clear();
    FSGrupo.clear();
    FDepartamento.clear();
    FDescricao.clear();
    FDescricoes.clear();
    Fvlini = Fvlfim = 0;
    FQtdSaldo = 0;
    FEstoqueMinOpt = 0;
    FEstoqueMinQtd = 0;
    FTabelaPreco = FTabelaPreco2 = 0;
    FModelo = 0;
    FDinamicoID = 0;
    FEspecificacao = FMarca = FListaID = 0;
    FDiasSemMovimento = 0;
    FNroPedCompra.clear();
    FOrigem = 0;
    FStatusMobile = 255;
    FFornecedor = 0;
}

QString TSel_ProdutoCatalogo::parametro(const QVariant &pValor)
{
    FValores << pValor;
    return QStringLiteral("?");
}

QString TSel_ProdutoCatalogo::RetornaFiltro()
{
    QStringList f;
    f << QStringLiteral("PR.TIPO in (0,6,14,16)");
    if (!FGrupoIDs.isEmpty())
        f << QStringLiteral("PGr.ID in (%1)").arg(lista(FGrupoIDs));
    if (!FDescricao.isEmpty())
        f << QStringLiteral("PR.DESCRICAO LIKE ") + parametro(QLatin1Char('%') + FDescricao + QLatin1Char('%'));
    if (!FSGrupo.isEmpty())
        f << QStringLiteral("PR.FK_PRODUTO_SUBGRUPO in (%1)").arg(lista(FSGrupo));
    if (!FDepartamento.isEmpty())
        f << QStringLiteral("PGr.FK_PRODUTO_DEPARTAMENTO in (%1)").arg(lista(FDepartamento));
    if (FStatus == 0 || FStatus == 1)
        f << QStringLiteral("PR.STATUS = %1").arg(FStatus);
    if (Fvlini > 0)
        f << QStringLiteral("PC.VALOR >= ") + parametro(Fvlini);
    if (Fvlfim > 0)
        f << QStringLiteral("PC.VALOR <= ") + parametro(Fvlfim);
    const std::pair<int, const char *> iguais[] = {{FFornecedor, "FO.FK_FORNECEDOR"},
                                                   {FEspecificacao, "PR.FK_PRODUTO_ESPECIFICACAO"},
                                                   {FMarca, "PR.FK_PRODUTO_MARCA"},
                                                   {FListaID, "PLI.FK_PRODUTO_LISTA"}};
    for (const auto &[valor, campo] : iguais)
        if (valor >= 1)
            f << QLatin1String(campo) + QStringLiteral(" = %1").arg(valor);
    if (FDiasSemMovimento >= 1)
        f << QStringLiteral("(CURRENT_DATE - COALESCE(UltMov.ULTIMA_DATA, PR.DATA_CADASTRO)) >= %1").arg(FDiasSemMovimento);
    if (!FNroPedCompra.isEmpty())
        f << QStringLiteral("exists (select PI.ID from PEDIDO_ITEM PI\rINNER JOIN PEDIDO P ON (P.ID = PI.FK_PEDIDO AND "
                            "P.NRO_PEDIDO = ")
                 + parametro(FNroPedCompra)
                 + QStringLiteral(")\rINNER JOIN TIPO_PEDIDO TP ON (TP.ID = P.FK_TIPO_PEDIDO AND TP.TIPO in ( 1,12))\rWHERE "
                                  "PI.FK_PRODUTO = PR.ID)");
    if (FStatusMobile == 0 || FStatusMobile == 1)
        f << QStringLiteral("PR.STATUS_MOBILE = %1").arg(FStatusMobile);
    switch (FSaldo) {
    case 0:
        f << QStringLiteral("SALDO.SALDO > 0");
        break;
    case 1:
        f << QStringLiteral("SALDO.SALDO < 0");
        break;
    case 2:
        f << QStringLiteral("SALDO.SALDO > ") + parametro(FQtdSaldo);
        break;
    case 3:
        f << QStringLiteral("SALDO.SALDO < ") + parametro(FQtdSaldo);
        break;
    default:
        break;
    }
    if (FOrigem == 1)
        f << QStringLiteral("Pr.SITE_UTILIZA = 'N'");
    else if (FOrigem == 2)
        f << QStringLiteral("Pr.SITE_UTILIZA = 'S'");
    if (FEstoqueMinOpt == 1)
        f << QStringLiteral("SALDO.SALDO > PE.ESTOQUE_MINIMO");
    else if (FEstoqueMinOpt == 2)
        f << QStringLiteral("SALDO.SALDO > ") + parametro(FEstoqueMinQtd);
    if (!FDescricoes.isEmpty()) {
        QStringList alternativas;
        for (const QString &d : std::as_const(FDescricoes))
            alternativas << QStringLiteral("(PR.DESCRICAO Like ") + parametro(QLatin1Char('%') + d + QLatin1Char('%'))
                                + QLatin1Char(')');
        f << alternativas.join(QStringLiteral(" or "));
    }
    QStringList r;
    for (const QString &c : std::as_const(f))
        r << QLatin1Char('(') + c + QLatin1Char(')');
    return r.join(QStringLiteral(" and "));
}

QString TSel_ProdutoCatalogo::RetornaSQL()
{
    FValores.clear();
    QString sql;
    if (FSaldo != 5)
        sql += QStringLiteral("/*<executar_antes>execute procedure SP_GET_PRODUTO_SALDO_MULTI(%1,0,0,%2,'',%3,0,'','',%4,0,0);"
                              "</executar_antes>*/\r")
                   .arg(FEmpresa)
                   .arg(FMarca)
                   .arg(FStatus)
                   .arg(FFornecedor);
    sql += QStringLiteral(
               "SELECT DISTINCT\r  PR.ID, \r  PR.DESCRICAO,\r  PR.CUSTO,\r  PR.STATUS,\r  PR.PESO_BRUTO,\r  PR.PESO_LIQUIDO,\r"
               "  PE.ESTOQUE_MINIMO,\r  PR.ESTOQUE_MAXIMO,\r  PR.ITENS_CAIXA,\r  PR.REFERENCIA,\r  PR.OBSERVACAO,\r"
               "  PR.SITE_UTILIZA,\r  SALDO.SALDO,\r  PR.STATUS_MOBILE,\r  IMG.FOTO,\r  (PGr.ID)Grupo_ID,\r"
               "  (PGr.DESCRICAO)Grupo_Descricao,\r  (PGr.FOTO)Grupo_Imagem,\r  (PSubGr.ID)PSubGr_ID,\r"
               "  (PSubGr.DESCRICAO)PSubGr_Descricao,\r  (PSubGr.FOTO)SubGrupo_Imagem,\r  (Forn.ID)REF_FORNECEDOR,\r"
               "  (Forn.RAZAO_SOCIAL)LKP_FORNECEDOR,\r  CB.CODIGO_BARRA,\r  UN.SIGLA,\r  (UN2.SIGLA)SIGLA2,\r"
               "  (SELECT TB.DESCRICAO FROM TABELA_PRECO TB WHERE ID = %1)TABELA_PRECO,\r  PC.VALOR,\r"
               "  (SELECT TB2.DESCRICAO FROM TABELA_PRECO TB2 WHERE ID = %2)TABELA_PRECO2,\r  (PC2.VALOR)VALOR2,\r"
               "  (CF.CLASSIFICACAO)ClassFiscal,\r  (PM.DESCRICAO)LKP_MARCA,\r  (PES.DESCRICAO) LKP_ESPECIFICACAO,\r"
               "   TM.TAMANHO,\r  (PGr.DESCRICAO || ' - ' || PSubGr.DESCRICAO) AS Grupo_SubGrupo,\r")
               .arg(FTabelaPreco)
               .arg(FTabelaPreco2);
    sql += QStringLiteral("  CAST(") + parametro(FDataInicial) + QStringLiteral(" AS VARCHAR(10)) DATA_VIGENCIA_INICIO,\r")
           + QStringLiteral("  CAST(") + parametro(FDataFinal) + QStringLiteral(" AS VARCHAR(10)) DATA_VIGENCIA_FIM,\r");
    sql += QStringLiteral(
               "   (COALESCE(UltMov.ULTIMA_DATA, PR.DATA_CADASTRO))ULTIMA_MOVIMENTACAO,\r"
               "   (CURRENT_DATE - COALESCE(UltMov.ULTIMA_DATA, PR.DATA_CADASTRO))DIAS_SEM_MOVIMENTO\r"
               "FROM PRODUTO PR\r"
               "left join PRODUTO_PRECO PC on (PC.FK_PRODUTO = PR.ID and PC.FK_TABELA_PRECO = %1)\r"
               "left join PRODUTO_PRECO PC2 on (PC2.FK_PRODUTO = PR.ID and PC2.FK_TABELA_PRECO = %2)\r"
               "left join (select FK_PRODUTO, max(CODIGO_BARRA) CODIGO_BARRA from PRODUTO_CODIGO_BARRA where "
               "COD_BAR_CAIXA = 'N' group by FK_PRODUTO) CB on (CB.FK_PRODUTO = PR.ID)\r"
               "left  join ESTOQUE_TEMP   saldo on (Pr.ID = saldo.PRODUTO_ID)\r"
               "left join (select FK_PRODUTO, max(FOTO) FOTO from PRODUTO_IMAGEM where PRINCIPAL = 'S' group by "
               "FK_PRODUTO) IMG on (IMG.FK_PRODUTO = PR.ID)\r"
               "left join (select FK_PRODUTO, max(FK_FORNECEDOR) FK_FORNECEDOR from PRODUTO_FORNECEDOR group by "
               "FK_PRODUTO) PF on (PF.FK_PRODUTO = PR.ID)\r"
               "left join CADASTRO Forn on (Forn.ID = PF.FK_FORNECEDOR)\r"
               "left join (select ped_it.FK_PRODUTO, CAST(MAX(ped_it.DATA_HORA) AS DATE) ULTIMA_DATA from PEDIDO_ITEM "
               "ped_it group by ped_it.FK_PRODUTO) UltMov on (UltMov.FK_PRODUTO = PR.ID)\r"
               "left join PRODUTO_SUBGRUPO PSubGr on (PSubGr.ID = PR.FK_PRODUTO_SUBGRUPO)\r"
               "left join PRODUTO_GRUPO PGr on (PGr.ID = PSubGr.FK_PRODUTO_GRUPO)\r"
               "left join CLASSIFICACAO_FISCAL CF on (CF.ID = PR.FK_CLASSIFICACAO_FISCAL)\r"
               "left join PRODUTO_UNIDADE UN on (UN.ID = PR.FK_PRODUTO_UNIDADE)\r"
               "left join PRODUTO_UNIDADE UN2 on (UN2.ID = PR.FK_PRODUTO_UNIDADE_2)\r"
               "left join PRODUTO_ESTOQUE PE on (PE.FK_PRODUTO = PR.ID and PE.FK_EMPRESA = %3)\r"
               "left join PRODUTO_TAMANHO TM on (TM.ID = PR.FK_PRODUTO_TAMANHO)\r"
               "left join PRODUTO_MARCA PM on (PM.ID = PR.FK_PRODUTO_MARCA)\r"
               "left join PRODUTO_FORNECEDOR FO on (FO.FK_PRODUTO = PR.ID)\r"
               "left join PRODUTO_ESPECIFICACAO PES on (PES.ID = PR.FK_PRODUTO_ESPECIFICACAO)\r"
               "left join PRODUTO_LISTA_ITEM PLI on (PLI.FK_PRODUTO = PR.ID)\r")
               .arg(FTabelaPreco)
               .arg(FTabelaPreco2)
               .arg(FEmpresa);
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += QStringLiteral("WHERE ") + filtro + QLatin1Char('\r');
    static const char *const ordens[] = {"ORDER BY PR.DESCRICAO", "ORDER BY Pr.ID ASC", "ORDER BY Pr.ID DESC",
                                         "ORDER BY PGr.ID, PSubGr_ID, PR.DESCRICAO", "ORDER BY PC.VALOR"};
    sql += QLatin1String(ordens[qBound(0, FOrdem, 4)]);
    FFiltro = sql;
    return sql;
}

void TSel_ProdutoCatalogo::LoadFromDB()
{
    DtSet()->EmptyDataSet();
    const QString sql = RetornaSQL();
    const QVariantList valores = FValores;
    Fechar();
    TAbsLoader::LoadToDtSet(sql, DtSet(), valores, Transaction());
}

QString TSel_ProdutoCatalogo::ProdutosIDs()
{
    QString r = QStringLiteral("-");
    TDtSetTemp *d = DtSet();
    for (d->First(); !d->Eof(); d->Next())
        if (d->FieldByName(CampoSelecionado)->AsBoolean())
            r += d->FieldByName(QStringLiteral("ID"))->AsString() + QLatin1Char('-');
    return r;
}

void TSel_ProdutoCatalogo::Execute()
{
    if (FTipoImpressao == 0) {
        if (FModelo < 0 || FModelo > 15)
            throw TExceptionRecursoNaoDisponivel(QStringLiteral("Modelo não encontrado no case.\rTSel_ProdutoCatalogo.Execute "
                                                                "failed.\r\rPor favor, entre em contato com a Nolvex "
                                                                "Sistemas."));
        if (!ImprimirModelo())
            throw TExceptionRecursoNaoDisponivel(QStringLiteral("Os modelos de catálogo não estão disponíveis."));
        ImprimirModelo()(*this, FModelo);
        return;
    }
    if (FDinamicoID == 0)
        throw TExceptionValidacao(QStringLiteral("Layout de impressão inválido."));
    if (!ImprimirDinamico())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Os relatórios dinâmicos não estão disponíveis."));
    ImprimirDinamico()(FDinamicoID, QStringLiteral("Catálogo de Produtos"),
                       {{QStringLiteral("PRODUTOSIDS"), ProdutosIDs()},
                        {QStringLiteral("TABELAPRECO"), FTabelaPreco},
                        {QStringLiteral("DATA_INI"), FDataInicial},
                        {QStringLiteral("DATA_FIM"), FDataFinal},
                        {QStringLiteral("EMPRESA_ID"), FEmpresa},
                        {QStringLiteral("NRO_PED_COMPRA"), FNroPedCompra}});
}
