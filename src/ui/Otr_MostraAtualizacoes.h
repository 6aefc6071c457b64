#pragma once
// The news of a new version: asked once per program version whether the
// user wants to see what changed; the answer is kept in PESQUISA.INI,
// section MOSTRA_ATUALIZACOES, key = the version text. The address of the
// release notes is built from the online manual's host, a setting of the
// installation (nolvex-install.ini, [LINKS] HOST_MANUAL).

#include <QString>

class TOtr_MostraAtualizacoes {
public:
    TOtr_MostraAtualizacoes() = delete;

    static inline const char *const Secao = "MOSTRA_ATUALIZACOES";

    // "https://" + host + "/category/alteracoes-de-versoes/versao-" + the
    // version with "-" for "." + "/"; empty while the host is not set.
    static QString GetUrlUtimaVersao();
    static QString GetUrlUtimaVersao(const QString &pHost, const QString &pVersao);

    // 6 Sim (the notes open in the browser window), 7 Não, 2 Lembrar Mais
    // Tarde, from the question form; 7 without asking
    // when this version was already answered. Sim and Não are remembered.
    static int ShowAtualizacoes();
};
