#include "shell/forms/ExtensoesPrograma.h"

#include "shell/forms/ProgramaNolvex.h"

#include <QHash>

#include <cstring>
#include <stdexcept>

namespace {

struct TRegistro {
    QHash<QString, void (*)()> Inicializadores;
    QList<std::pair<QString, void (*)()>> Ligacoes;
    QList<TExtensoesPrograma::TItemMenu> Itens;
};

TRegistro &registro()
{
    static TRegistro r;
    return r;
}

} // namespace

bool TExtensoesPrograma::Inicializador(const char *pNome, void (*pInicializar)())
{
    registro().Inicializadores.insert(QLatin1String(pNome), pInicializar);
    return true;
}

void (*TExtensoesPrograma::InicializadorDe(const char *pNome))()
{
    return registro().Inicializadores.value(QLatin1String(pNome), nullptr);
}

bool TExtensoesPrograma::Ligacao(const char *pNome, void (*pLigar)())
{
    registro().Ligacoes.append({QLatin1String(pNome), pLigar});
    return true;
}

void TExtensoesPrograma::LigarTodas()
{
    for (const auto &[nome, ligar] : registro().Ligacoes)
        ligar();
}

QStringList TExtensoesPrograma::Ligacoes()
{
    QStringList r;
    for (const auto &l : registro().Ligacoes)
        r << l.first;
    return r;
}

bool TExtensoesPrograma::ItemMenu(TItemMenu pItem)
{
    registro().Itens.append(std::move(pItem));
    return true;
}

const QList<TExtensoesPrograma::TItemMenu> &TExtensoesPrograma::ItensMenu() { return registro().Itens; }
