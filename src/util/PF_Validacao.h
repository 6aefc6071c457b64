#pragma once
// Checks and masks of the Brazilian document numbers and codes the system
// stores: CPF, CNPJ (numeric and alphanumeric), CEI, PIS, state
// registrations, CEP, CNAE, phones, GTIN barcodes, IP addresses, times and
// UF codes. Masks raise TExceptionValidacao on a wrong length; validity
// tests answer true or false.

#include <QDate>
#include <QString>
#include <functional>

// Session values the helpers read at call time. The session layer assigns
// them at start-up; an unassigned one raises TExceptionRecursoNaoDisponivel
// when a routine needs it.
struct TPF_ValidacaoSessao {
    std::function<bool()> HomologacaoOnly;        // TDadosGerais.HomologacaoOnly
    std::function<int()> EmpresaIdPadrao;         // Geral.CfgDefault.EmpresaId
    std::function<int()> ClienteIdPadrao;         // Geral.CfgDefault.ClienteId
    std::function<int()> UsuarioAtualId;          // TDadosGerais.UsuarioAtual.ID
    std::function<QString()> UsuarioFuncionario;  // TDadosGerais.UsuarioAtual.Funcionario as text
    std::function<QDate()> Hoje;                  // today's date; the system clock when unassigned
};

class TPF_Validacao {
public:
    TPF_Validacao() = delete;

    static TPF_ValidacaoSessao &Sessao();

    static bool CPFValido(const QString &pCPF);
    static bool CNPJValido(const QString &pCNPJ);
    static bool CNPJ_CPF_Valido(const QString &pCNPJ_CPF);
    static QString CNPJSetMask(const QString &pCNPJ);
    static QString CNPJSetMaskNoError(const QString &pCNPJ);
    static QString CPFSetMask(const QString &pCPF);
    static QString CNPJ_CPFSetMask(const QString &pCNPJ_CPF);

    static bool CEIValido(const QString &pCEI);
    static bool PISValido(const QString &pPIS);
    static QString PISSetMask(const QString &pPIS);

    // State registration of the UF (one of the 27 states). "ISENTO" (any
    // case, blanks around it ignored) is accepted for every state.
    static bool InscricaoValida(const QString &pInscricao, const QString &pUF);
    static QString IESetMask(const QString &pIE);
    static QString InscrMunSPSetMask(const QString &pInscr);

    static QString CEPSetMask(const QString &pCEP);
    static QString CNAESetMask(const QString &pCNAE);
    static QString FoneSetMask(const QString &pFoneFax);
    static QString setFoneMask(const QString &pFone, bool pPreencheZero);

    static bool UFValido(const QString &pUF);
    static bool IPValido(const QString &pIP);
    static bool HoraValida(const QString &pHora);

    static bool Ean(const QString &pCodigo);
    static bool Ean8(const QString &pCodigo);
    static bool Ean12(const QString &pCodigo);
    static bool Ean13(const QString &pCodigo);
    static bool Ean14(const QString &pCodigo);
    static bool Ean18(const QString &pCodigo);
    static bool PrefixoGtinValido(const QString &pCodigoBarra);

    static qint8 GetModulo11(const QString &pNumero);
    static QString Modulo11Dig2(const QString &pNumero);

    static bool HomologacaoOnly();
    static QString ConverteValorInicial(const QString &pValue);
};
