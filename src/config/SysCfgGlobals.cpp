#include "config/SysCfgGlobals.h"

#include "common/Exceptions.h"
#include "config/SysCfgBancoAbs.h"
#include "data/BaseDadosPadrao.h"
#include "platform/rtl/Thread.h"

#include <QPointer>
#include <QThread>

#include <map>
#include <memory>
#include <mutex>

namespace {

struct TEstado {
    std::unique_ptr<TSysCfg> Principal;
    std::unique_ptr<TSysCfgLoader> LoaderPrincipal;
    std::map<QString, std::unique_ptr<TSysCfg>> Arvores;
    std::map<QString, std::unique_ptr<TSysCfgLoader>> Loaders;
    std::mutex Trava;
};

TEstado &estado()
{
    static TEstado e;
    return e;
}

bool threadPrincipal()
{
    const auto &teste = TSysCfgLoader::IsMainThread();
    return teste && teste();
}

QString chaveAtual() { return QString::number(TSysCfgGlobals::IdThreadAtual()); }

[[noreturn]] void recusar(const QString &pMensagem, const QString &pTextoRelatorio)
{
    const TExceptionRecursoNaoDisponivel erro(pMensagem);
    if (TSysCfgGlobals::EnviarErro())
        TSysCfgGlobals::EnviarErro()(erro, 9999, pTextoRelatorio);
    throw erro;
}

} // namespace

qint64 TSysCfgGlobals::IdThreadAtual()
{
    return nx::rtl::CurrentThreadId();
}

std::function<ISysCfgBanco *()> &TSysCfgGlobals::BancoPadrao()
{
    // A bank over the session's connection, made again only when that
    // connection object was freed and created anew.
    static std::function<ISysCfgBanco *()> banco = []() -> ISysCfgBanco * {
        static std::unique_ptr<TSysCfgBancoAbs> padrao;
        static QPointer<TAbsDataBase> ligada;
        TAbsDataBase *sessao = TBaseDadosPadrao::Padrao();
        if (!padrao || ligada != sessao) {
            padrao = std::make_unique<TSysCfgBancoAbs>(*sessao);
            ligada = sessao;
        }
        return padrao.get();
    };
    return banco;
}

std::function<void(const nx::Exception &, int, const QString &)> &TSysCfgGlobals::EnviarErro()
{
    static std::function<void(const nx::Exception &, int, const QString &)> enviar;
    return enviar;
}

void TSysCfgGlobals::INICIALIZAR()
{
    TEstado &e = estado();
    e.Principal = std::make_unique<TSysCfg>();
    e.LoaderPrincipal.reset();
}

void TSysCfgGlobals::FINALIZAR()
{
    TEstado &e = estado();
    std::lock_guard<std::mutex> trava(e.Trava);
    e.Arvores.clear();
    e.Loaders.clear();
    e.LoaderPrincipal.reset();
    e.Principal.reset();
}

TSysCfg *GSysCfg()
{
    TEstado &e = estado();
    if (threadPrincipal()) {
        if (!e.Principal)
            e.Principal = std::make_unique<TSysCfg>();
        return e.Principal.get();
    }
    {
        std::lock_guard<std::mutex> trava(e.Trava);
        const auto it = e.Arvores.find(chaveAtual());
        if (it != e.Arvores.end())
            return it->second.get();
    }
    recusar(QStringLiteral("GSysCfg dentro de TTheard - Use a função register, e unregister por favor!!!"),
            QStringLiteral("GSysCfg em TTheard"));
}

TSysCfgLoader *GSysCfgLoader()
{
    TEstado &e = estado();
    if (threadPrincipal()) {
        if (!e.LoaderPrincipal) {
            ISysCfgBanco *banco = TSysCfgGlobals::BancoPadrao() ? TSysCfgGlobals::BancoPadrao()() : nullptr;
            if (!banco)
                throw TExceptionRecursoNaoDisponivel(QStringLiteral("Conexão padrão não definida."));
            e.LoaderPrincipal = std::make_unique<TSysCfgLoader>(*banco);
        }
        return e.LoaderPrincipal.get();
    }
    {
        std::lock_guard<std::mutex> trava(e.Trava);
        const auto it = e.Loaders.find(chaveAtual());
        if (it != e.Loaders.end())
            return it->second.get();
    }
    recusar(QStringLiteral("GSysCfgLoader dentro de TTheard - Use a função register, e unregister por favor!!!"),
            QStringLiteral("GSysCfgLoader em TTheard"));
}

bool GSysCfgRegister(const QString &pKey, ISysCfgBanco *pDataBase)
{
    TEstado &e = estado();
    std::lock_guard<std::mutex> trava(e.Trava);
    try {
        if (e.Arvores.count(pKey))
            return true;
        TSysCfg *arvore = e.Arvores.emplace(pKey, std::make_unique<TSysCfg>()).first->second.get();
        if (!pDataBase)
            throw EArgumentNilException(QStringLiteral("pDataBase"));
        TSysCfgLoader *loader = e.Loaders.emplace(pKey, std::make_unique<TSysCfgLoader>(*pDataBase)).first->second.get();
        loader->Load(arvore);
        return true;
    } catch (...) {
        return false;
    }
}

bool GSysCfgRegisterTThread(qint64 pThreadId, ISysCfgBanco *pDataBase)
{
    return GSysCfgRegister(QString::number(pThreadId), pDataBase);
}

bool GSysCfgUnRegister(const QString &pKey)
{
    TEstado &e = estado();
    std::lock_guard<std::mutex> trava(e.Trava);
    bool ok = true;
    try {
        e.Arvores.erase(pKey);
    } catch (...) {
        ok = false;
    }
    try {
        e.Loaders.erase(pKey);
    } catch (...) {
        ok = false;
    }
    return ok;
}

bool GSysCfgUnRegisterTThread(qint64 pThreadId)
{
    return GSysCfgUnRegister(QString::number(pThreadId));
}
