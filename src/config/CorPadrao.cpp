#include "config/CorPadrao.h"

#include "config/SysCfgBancoAbs.h"
#include "data/BaseDadosPadrao.h"
#include "data/TransactionGuard.h"
#include "platform/rtl/Exception.h"

#include <QHash>

#include <memory>
#include <mutex>

namespace {

struct TCache {
    std::recursive_mutex Trava;
    QHash<int, QHash<QString, int>> Usuarios;
};

std::unique_ptr<TCache> &cache()
{
    static std::unique_ptr<TCache> c;
    return c;
}

QHash<QString, int> lerUsuario(int pUsuarioId, ISysCfgBanco *pBanco)
{
    const QString sql = QStringLiteral("SELECT UUID, VALOR FROM SYS_ATUALIZACAO\r WHERE FK_SYS_USUARIO = "
                                       ":FK_SYS_USUARIO\r   AND PARAMETRO STARTING WITH :PREFIXO");
    const TCfgParametros parametros = {{QStringLiteral("FK_SYS_USUARIO"), pUsuarioId},
                                       {QStringLiteral("PREFIXO"), QStringLiteral("[XSHP]")}};
    TCfgDataSet ds;
    if (pBanco) {
        TTransactionGuard<ISysCfgBanco> nivel(*pBanco);
        ds = pBanco->Consultar(sql, parametros);
        nivel.Commit();
    } else {
        TAbsDataBase *padrao = CacheCorPadraoBaseDados() ? CacheCorPadraoBaseDados()() : nullptr;
        if (!padrao)
            throw nx::Exception(QStringLiteral("Transacao deve ser informada."));
        ds = TSysCfgBancoAbs(*padrao).ConsultarSomenteLeitura(sql, parametros);
    }
    QHash<QString, int> cores;
    for (; !ds.Eof(); ds.Next()) {
        const QString chave = ds.FieldByName(QStringLiteral("UUID")).toString().trimmed();
        if (chave.isEmpty())
            continue;
        bool ok = false;
        const int cor = ds.FieldByName(QStringLiteral("VALOR")).toString().trimmed().toInt(&ok);
        if (ok)
            cores.insert(chave, cor);
    }
    return cores;
}

// The cache, with the user's colours loaded; the lock is held by the caller.
QHash<QString, int> &usuarioCarregado(TCache &pCache, int pUsuarioId, ISysCfgBanco *pBanco)
{
    auto it = pCache.Usuarios.find(pUsuarioId);
    if (it == pCache.Usuarios.end())
        it = pCache.Usuarios.insert(pUsuarioId, lerUsuario(pUsuarioId, pBanco));
    return it.value();
}

TCache &cacheIniciado()
{
    if (!cache())
        throw nx::Exception(QStringLiteral("Cache de cores nao foi inicializado pela Biblioteca."));
    return *cache();
}

} // namespace

std::function<TAbsDataBase *()> &CacheCorPadraoBaseDados()
{
    static std::function<TAbsDataBase *()> baseDados = []() -> TAbsDataBase * {
        if (TAbsDataBase::IsMainThread()) {
            TAbsDataBase *padrao = TBaseDadosPadrao::Padrao();
            return padrao->Connected() ? padrao : nullptr;
        }
        return TBaseDadosPadrao::GetRegisterTThread(TBaseDadosPadrao::CurrentThreadID());
    };
    return baseDados;
}

void CacheCorPadraoInicializar()
{
    if (!cache())
        cache() = std::make_unique<TCache>();
}

void CacheCorPadraoFinalizar() { cache().reset(); }

bool CacheCorPadraoGet(int pUsuarioId, const QString &pChave, ISysCfgBanco *pBanco, int &pCor)
{
    TCache &c = cacheIniciado();
    std::lock_guard<std::recursive_mutex> trava(c.Trava);
    const QHash<QString, int> &cores = usuarioCarregado(c, pUsuarioId, pBanco);
    const auto it = cores.find(pChave.trimmed());
    if (it == cores.end())
        return false;
    pCor = it.value();
    return true;
}

void CacheCorPadraoSet(int pUsuarioId, const QString &pChave, int pCor)
{
    TCache &c = cacheIniciado();
    std::lock_guard<std::recursive_mutex> trava(c.Trava);
    usuarioCarregado(c, pUsuarioId, nullptr).insert(pChave.trimmed(), pCor);
}
