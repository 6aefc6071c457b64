#include "shell/SysController.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

T_SysController *&instancia()
{
    static T_SysController *i = nullptr;
    return i;
}

struct TRegistroTarefas {
    std::map<QString, T_SysControlleds::TFabrica> Fabricas;
    std::vector<std::unique_ptr<T_SysControlled>> Tarefas;
    bool Criadas = false;
};

TRegistroTarefas &registro()
{
    static TRegistroTarefas r;
    return r;
}

} // namespace

// ---------------------------------------------------------------- controller

T_SysController::T_SysController()
{
    if (instancia())
        throw EExceptionSingleton(QStringLiteral("Classe: T_SysController"));
}

T_SysController::~T_SysController()
{
    if (instancia() == this)
        instancia() = nullptr;
}

T_SysController *T_SysController::GetInstance()
{
    if (!instancia())
        instancia() = new T_SysController(); // lives until the process ends
    return instancia();
}

void T_SysController::Add(T_SysControlled *pTask)
{
    FControlleds.push_back(pTask);
}

void T_SysController::Remove(T_SysControlled *pTask)
{
    FControlleds.erase(std::remove(FControlleds.begin(), FControlleds.end(), pTask), FControlleds.end());
}

std::function<bool()> &T_SysController::IsConsole()
{
    static std::function<bool()> teste = [] {
        return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr;
    };
    return teste;
}

void T_SysController::EventStart(T_SysControlledEvents pEvent)
{
    if (IsConsole() && IsConsole()())
        return;
    for (int prioridade = SysCntrlldPrrt_VeryHigh; prioridade >= SysCntrlldPrrt_VeryLow; --prioridade) {
        const int quantidade = Count();
        for (int i = 0; i < quantidade && i < Count(); ++i) {
            T_SysControlled *tarefa = FControlleds[size_t(i)];
            if (tarefa->Event == SysCntrlldEv_Indefinido)
                throw EExceptionInternalError(QStringLiteral("Falha na implementação: %1.Event não definida")
                                                  .arg(tarefa->ClassName()));
            if (tarefa->Priority == prioridade && tarefa->Event == pEvent)
                tarefa->Execute();
        }
    }
}

// ---------------------------------------------------------------- task

T_SysControlled::~T_SysControlled()
{
    if (instancia())
        instancia()->Remove(this);
}

QString T_SysControlled::ClassName() const
{
    const char *nome = typeid(*this).name();
    int status = 0;
    char *legivel = abi::__cxa_demangle(nome, nullptr, nullptr, &status);
    const QString r = QString::fromLatin1(status == 0 && legivel ? legivel : nome);
    std::free(legivel);
    return r;
}

void T_SysControlled::AfterConstruction()
{
    Event = SysCntrlldEv_Indefinido;
    Priority = SysCntrlldPrrt_Medium;
    T_SysController::GetInstance()->Add(this);
}

// ---------------------------------------------------------------- holder

const QStringList &T_SysControlleds::OrdemTarefas()
{
    static const QStringList ordem = {
        QStringLiteral("T_SysControlledInicializationNolvexLog"),
        QStringLiteral("T_SysControlledInicializationInternetStatus"),
        QStringLiteral("T_SysControlledInicializationNotificacao"),
        QStringLiteral("T_SysControlledInicializationFeriados"),
        QStringLiteral("T_SysControlledInicializationEnviarRetiradaMatera"),
        QStringLiteral("T_SysControlledInicializationSentrySession"),
        QStringLiteral("T_SysControlledInicializationAnalyticsSender"),
        QStringLiteral("T_SysControlledInicializationAgendaPendente"),
    };
    return ordem;
}

void T_SysControlleds::Registrar(const QString &pNome, TFabrica pFabrica)
{
    if (!OrdemTarefas().contains(pNome))
        throw EExceptionInternalError(QStringLiteral("Tarefa de inicialização desconhecida: %1").arg(pNome));
    registro().Fabricas[pNome] = std::move(pFabrica);
}

void T_SysControlleds::INICIALIZAR()
{
    TRegistroTarefas &r = registro();
    if (r.Criadas)
        return;
    r.Criadas = true;
    for (const QString &nome : OrdemTarefas()) {
        const auto it = r.Fabricas.find(nome);
        if (it != r.Fabricas.end() && it->second)
            r.Tarefas.push_back(it->second());
    }
}

void T_SysControlleds::FINALIZAR()
{
    TRegistroTarefas &r = registro();
    r.Tarefas.clear();
    r.Criadas = false;
}

const std::vector<std::unique_ptr<T_SysControlled>> &T_SysControlleds::Tarefas()
{
    return registro().Tarefas;
}
