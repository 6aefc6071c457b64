#pragma once
// Shared types of the whole system, by domain. Include the domain header a
// file needs; this header gathers them all for older includes.

#include "common/Exceptions.h"
#include "common/TipoComumCadastro.h"
#include "common/TipoComumFinanceiro.h"
#include "common/TipoComumFiscal.h"
#include "common/TipoComumImpressao.h"
#include "common/TipoComumSistema.h"
#include "common/TipoComumVendas.h"
