#include "shell/tarefas/Trd_InternetStatus.h"

#include "services/http/HttpSincrono.h"
#include "shell/tarefas/ServicosNolvex.h"

#include <QCoreApplication>
#include <QMap>
#include <QTcpSocket>

#include <mutex>

namespace {

struct TEstadoInternet {
    std::mutex Trava;
    bool Online = true;
    QMap<QString, TOnChangeInternet> Handlers;
};

TEstadoInternet &estado()
{
    static TEstadoInternet e;
    return e;
}

} // namespace

bool GetGInternetStatus()
{
    std::lock_guard trava(estado().Trava);
    return estado().Online;
}

void SetGInternetStatus(bool pOnline)
{
    {
        std::lock_guard trava(estado().Trava);
        estado().Online = pOnline;
        if (estado().Handlers.isEmpty())
            return;
    }
    auto *app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app,
        [] {
            QMap<QString, TOnChangeInternet> handlers;
            {
                std::lock_guard trava(estado().Trava);
                handlers = estado().Handlers;
            }
            const bool online = GetGInternetStatus();
            for (const TOnChangeInternet &h : std::as_const(handlers))
                if (h)
                    h(nullptr, online);
        },
        Qt::QueuedConnection);
}

void T_SysControlledInicializationInternetStatus::INICIALIZAR()
{
    std::lock_guard trava(estado().Trava);
    estado().Online = true;
    estado().Handlers.clear();
}

void T_SysControlledInicializationInternetStatus::RegistrarHandler(const QString &pChave, TOnChangeInternet pHandler)
{
    std::lock_guard trava(estado().Trava);
    estado().Handlers.insert(pChave, std::move(pHandler));
}

void T_SysControlledInicializationInternetStatus::RemoverHandler(const QString &pChave)
{
    std::lock_guard trava(estado().Trava);
    estado().Handlers.remove(pChave);
}

void T_SysControlledInicializationInternetStatus::AfterConstruction()
{
    T_SysControlled::AfterConstruction();
    Event = SysCntrlldEv_LoginBefore;
    Priority = SysCntrlldPrrt_VeryHigh;
}

void T_SysControlledInicializationInternetStatus::Execute()
{
    TTarefasSegundoPlano::Iniciar(std::make_unique<TTrd_InternetStatus>());
}

// ---------------------------------------------------------------- watcher

TTrd_InternetStatus::TTrd_InternetStatus()
{
    SetGInternetStatus(true);
}

bool TTrd_InternetStatus::conectaTcp(const QString &pDestino)
{
    const qsizetype doisPontos = pDestino.lastIndexOf(QLatin1Char(':'));
    if (doisPontos <= 0)
        return false;
    bool ok = false;
    const quint16 porta = pDestino.mid(doisPontos + 1).toUShort(&ok);
    if (!ok)
        return false;
    QString host = pDestino.left(doisPontos);
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    QTcpSocket s;
    s.connectToHost(host, porta);
    const bool conectou = s.waitForConnected(FTempoConexao);
    s.abort();
    return conectou;
}

std::optional<bool> TTrd_InternetStatus::Testar()
{
    const QString url = TServicosNolvex::Ler("INTERNET_TESTE_URL");
    const QString tcp = TServicosNolvex::Ler("INTERNET_TESTE_TCP");
    if (url.isEmpty() && tcp.isEmpty())
        return std::nullopt;
    if (!url.isEmpty() && THttpSincrono::Enviar("GET", QUrl(url), {}, {}, FTempoProbe).Respondeu())
        return true;
    if (!Esperar(100))
        return std::nullopt;
    return !tcp.isEmpty() && conectaTcp(tcp);
}

void TTrd_InternetStatus::Executar()
{
    while (!Terminated()) {
        try {
            if (const std::optional<bool> online = Testar())
                SetGInternetStatus(*online);
        } catch (const std::exception &) {
            SetGInternetStatus(false);
        }
        if (!Esperar(GetGInternetStatus() ? FIntervaloOnline : FIntervaloOffline))
            break;
    }
}
