#include "Comandos.h"

#include <algorithm>

namespace {

std::vector<TComandoFerramenta> &registro()
{
    static std::vector<TComandoFerramenta> comandos;
    return comandos;
}

} // namespace

TComandos::Registro::Registro(TComandoFerramenta pComando)
{
    registro().push_back(std::move(pComando));
}

std::vector<TComandoFerramenta> TComandos::Todos()
{
    std::vector<TComandoFerramenta> r = registro();
    std::sort(r.begin(), r.end(), [](const auto &a, const auto &b) { return a.Nome < b.Nome; });
    return r;
}

QString TComandos::Ajuda()
{
    QString texto = QStringLiteral("Uso: nolvex-db COMANDO [OPÇÕES]\n\nComandos:\n");
    for (const TComandoFerramenta &c : Todos()) {
        texto += QStringLiteral("  ") + c.Nome + (c.Sintaxe.isEmpty() ? QString() : u' ' + c.Sintaxe) + u'\n';
        texto += QStringLiteral("      ") + c.Descricao + u'\n';
    }
    texto += QStringLiteral("\nUsuário e senha do banco: variáveis ISC_USER e ISC_PASSWORD.\n"
                            "nolvex-db --help mostra esta ajuda.\n");
    return texto;
}

int TComandos::Executar(const QStringList &pArgumentos, QTextStream &pSaida, QTextStream &pErros)
{
    const QString nome = pArgumentos.value(0);
    if (nome.isEmpty() || nome == QLatin1String("--help") || nome == QLatin1String("-h")
        || nome == QLatin1String("help")) {
        pSaida << Ajuda();
        return 0;
    }
    for (const TComandoFerramenta &c : registro())
        if (c.Nome == nome)
            return c.Executar(pArgumentos, pSaida, pErros);
    pErros << QStringLiteral("Comando desconhecido: %1\n\n").arg(nome) << Ajuda();
    return 2;
}
