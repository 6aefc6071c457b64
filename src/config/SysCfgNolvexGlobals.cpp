#include "config/SysCfgNolvexGlobals.h"

#include "common/Exceptions.h"
#include "config/SysCfgGlobals.h"

namespace {

struct TEstado {
    std::unique_ptr<TSysCfgNolvex> SysCfg;
    std::unique_ptr<TSysCfgNolvexLoader> Loader;
};

TEstado &estado()
{
    static TEstado e;
    return e;
}

} // namespace

void TSysCfgNolvexGlobals::INICIALIZAR()
{
    ISysCfgBanco *banco = TSysCfgGlobals::BancoPadrao() ? TSysCfgGlobals::BancoPadrao()() : nullptr;
    if (!banco)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Conexão padrão não definida."));
    estado().SysCfg = std::make_unique<TSysCfgNolvex>();
    estado().Loader = std::make_unique<TSysCfgNolvexLoader>(*banco);
}

void TSysCfgNolvexGlobals::FINALIZAR()
{
    estado().Loader.reset();
    estado().SysCfg.reset();
}

TSysCfgNolvex *TSysCfgNolvexGlobals::SysCfg() { return estado().SysCfg.get(); }
TSysCfgNolvexLoader *TSysCfgNolvexGlobals::Loader() { return estado().Loader.get(); }
