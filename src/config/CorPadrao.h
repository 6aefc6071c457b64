#pragma once
// The process-wide cache of the colours each user chose for form elements,
// read from SYS_ATUALIZACAO (rows whose PARAMETRO starts with "[XSHP]") on
// the first use of each user. Writing a choice to the database is the
// caller's work; the cache only mirrors it. All operations hold one lock.

#include "config/SysCfgBanco.h"

#include <QString>

#include <functional>

// Creates the cache; run once at start-up.
void CacheCorPadraoInicializar();
// Drops every user's colours (the end of the process, and tests).
void CacheCorPadraoFinalizar();
// True and the colour when the user has one for the key. pBanco is the
// connection whose transaction is used for the first load; without one, a
// read-only transaction of the thread's default connection
// (CacheCorPadraoBaseDados).
bool CacheCorPadraoGet(int pUsuarioId, const QString &pChave, ISysCfgBanco *pBanco, int &pCor);
void CacheCorPadraoSet(int pUsuarioId, const QString &pChave, int pCor);

class TAbsDataBase;

// The calling thread's default connection, or null when it has none: the
// session's connection once connected in the main thread, the registered
// one in any other.
std::function<TAbsDataBase *()> &CacheCorPadraoBaseDados();
