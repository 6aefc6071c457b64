#pragma once
// The module registry: one record per program, screen and guarded function
// of the system (ModulosSistema), and the form classes exempt from the
// screen permission test (ModulosIsentos). Both are built once, on first
// use, and never change afterwards.

#include "common/TipoComum.h"

#include <QList>
#include <QString>
#include <QStringList>

using TListaModulos = QList<TSysModulo>;

const TListaModulos &ModulosSistema();
const QStringList &ModulosIsentos();
// The record of this program ("NolvexVendas.exe").
TSysModulo ModuloSistemaPrincipal();

// Appends the registry's records / the exempt form classes to a list.
void CarregaModulosSistema(TListaModulos &pLista);
void RegistraVisualizadores(QStringList &pLista);
