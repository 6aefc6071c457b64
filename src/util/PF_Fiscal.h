#pragma once
// Small fiscal look-ups: the tax-situation codes (CST) of ICMS, IPI, PIS and
// COFINS, the Simples Nacional ICMS situations (CSOSN), the cancellation
// time limits of NF-e and NFC-e per state and the inverse CFOP of an
// operation.

#include <QString>
#include <functional>

class TAbsTransaction;

// Stored as ordinals: the order is part of the data format.
enum TTributo { Trbt_ICMS = 0, Trbt_IPI = 1, Trbt_PIS = 2, Trbt_COFINS = 3 };
enum TSituacaoTributariaOperacao { SitTp_Entrada = 0, SitTp_Saida = 1, SitTp_Outros = 2 };

struct TSituacaoTributariaRec {
    TTributo Tributo = Trbt_ICMS;
    TSituacaoTributariaOperacao Operacao = SitTp_Outros;
    QString Codigo;
    QString Nome;
};

class TPF_Fiscal {
public:
    TPF_Fiscal() = delete;

    // Whether table CFOP holds a row with that code, read on pTrans's
    // database (the default connection when pTrans is null). The data layer
    // assigns it at start-up.
    using TCFOPCadastrado = std::function<bool(const QString &pCFOP, TAbsTransaction *pTrans)>;
    static TCFOPCadastrado &CFOPCadastrado();

    static constexpr int SituacaoTributariaCount = 92;

    static QString SituacaoTributariaStrGet(TTributo pTributo, const QString &pCodigo);
    static QString SituacaoTributariaStrGet(int pIndex);
    static int SituacaoTributariaIndGet(TTributo pTributo, const QString &pCodigo);
    // pResultado is left as the caller initialised it when nothing matches.
    static TSituacaoTributariaRec SituacaoTributariaRecGet(const QString &pDescricao,
                                                            const TSituacaoTributariaRec &pResultado = {});
    static TSituacaoTributariaRec SituacaoTributaria(int pIndex);

    static QString SitSOSNTStrGet(int pID);
    static int SitSOSNTStrGetDesc(const QString &pDescricao);

    static int GetTempoCancelamentoNFCe(const QString &pUF);
    static int GetTempoCancelamentoNFe(const QString &pUF);

    // The system's emission forms are in the same order as the fiscal
    // component's, so the ordinal passes unchanged.
    static qint16 NFEFormaEmissaoToDfeFormaEmissao(int pFormaEmissao);

    static QString GetCFOPInverso(const QString &pCFOP, TAbsTransaction *pTrans);
};
