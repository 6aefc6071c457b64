#pragma once
// The selection behind the product catalogue: one query over PRODUTO and
// its related tables built from the screen's filters (every value bound as
// a parameter), loaded with a mark per row, and the print of the marked
// products with a fixed layout or a dynamic report.
//
// The balance options 0 to 3 need the stock balances of ESTOQUE_TEMP,
// filled by the stock part's procedure SP_GET_PRODUTO_SALDO_MULTI before
// the query; option 5 computes none.

#include "data/BaseSelecaoCursor.h"

#include <QStringList>
#include <QVariantList>

#include <functional>
#include <map>

class TSel_ProdutoCatalogo : public TBaseSelecao {
    Q_OBJECT
public:
    TSel_ProdutoCatalogo(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    int FEmpresa = 0;
    int FTabelaPreco = 0, FTabelaPreco2 = 0;
    int FStatus = 0;           // 0 active, 1 inactive, 2 all
    quint8 FStatusMobile = 255; // 0 or 1 filter; 2 or 255 none
    quint8 FOrigem = 0;        // 0 all, 1 not online, 2 online
    quint8 FSaldo = 5;         // 0 positive, 1 negative, 2 above, 3 below, 4 all, 5 not computed
    double FQtdSaldo = 0;
    quint8 FEstoqueMinOpt = 0; // 0 none, 1 above the product's minimum, 2 above FEstoqueMinQtd
    double FEstoqueMinQtd = 0;
    double Fvlini = 0, Fvlfim = 0;
    QList<int> FGrupoIDs, FSGrupo, FDepartamento;
    QString FDescricao;
    // Description alternatives (any of them, contained, case as given).
    QStringList FDescricoes;
    int FFornecedor = 0, FEspecificacao = 0, FMarca = 0, FListaID = 0;
    QString FNroPedCompra;
    int FDiasSemMovimento = 0;
    int FOrdem = 0;
    quint8 FTipoImpressao = 0;
    int FModelo = 0;
    int FDinamicoID = 0;
    bool FImprimePreco = false;
    QString FDataInicial, FDataFinal;
    QString FFiltro;

    void AddGrupo(int pId) { FGrupoIDs << pId; }
    void AddSubgrupo(int pId) { FSGrupo << pId; }
    void AddDepartamento(int pId) { FDepartamento << pId; }

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void LoadFromDB() override;
    // The values of the last RetornaSQL, in the order of its parameters.
    const QVariantList &Valores() const { return FValores; }

    // Prints the marked rows.
    void Execute() override;
    // The "-7-12-" text of the marked products' ids.
    QString ProdutosIDs();

    // The print of a fixed layout (0 to 15) and of a dynamic report with its
    // named parameters; set by the report part.
    static std::function<void(TSel_ProdutoCatalogo &pSelecao, int pModelo)> &ImprimirModelo();
    static std::function<void(int pRelatorio, const QString &pCaption, const std::map<QString, QVariant> &pParametros)> &
    ImprimirDinamico();

private:
    QString parametro(const QVariant &pValor);
    QVariantList FValores;
};
