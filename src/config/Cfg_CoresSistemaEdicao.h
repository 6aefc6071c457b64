#pragma once
// What the theme-colours form does with the colour row, apart from its
// widgets: the theme list and its change, a swatch's new colour, saving,
// cancelling, deleting and whether the window may close. The owner is the
// object the colour row is a detail of (the user, or the system parameters
// for the general default); both are loaded by the caller.

#include <QByteArray>
#include <QStringList>
#include <QVariant>

#include <map>

class TBaseSistema;

class TCfg_CoresSistemaEdicao {
public:
    TCfg_CoresSistemaEdicao(TBaseSistema &pCadastro, TBaseSistema &pCadCores, bool pEdicaoGenerica);

    const QStringList &Temas() const { return FTemas; }
    // The theme list's position: 0 "Customizado", p >= 1 built-in theme p - 1.
    int Posicao() const { return FPosicao; }

    // Selects the stored theme, puts both objects into editing and applies
    // the selection.
    void Iniciar();
    // The theme list changed to pPosicao.
    void TemaChange(int pPosicao);
    // A swatch of the column pColuna took pCor: the choice becomes custom.
    void CorEscolhida(const QString &pColuna, int pCor);
    void Salvar();
    void Cancelar();
    // Asks first; returns whether the row went away.
    bool Excluir();
    bool PodeFechar() const;

private:
    bool editando(const TBaseSistema &pObj) const;
    void aplicarTema(int pTema);
    void restaurarCarregados();

    TBaseSistema &FCadastro;
    TBaseSistema &FCadCores;
    QStringList FTemas;
    int FPosicao = 0;
    std::map<QString, QVariant> FCarregados;
};
