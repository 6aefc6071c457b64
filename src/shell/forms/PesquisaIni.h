#pragma once
// The remembered choices of the screens in PESQUISA.INI of the base folder
// (database entry, login panel, menu click counts).

#include <QString>

namespace pesquisaini {

QString Ler(const QString &pSecao, const QString &pChave, const QString &pPadrao = QString());
void Gravar(const QString &pSecao, const QString &pChave, const QString &pValor);

} // namespace pesquisaini
