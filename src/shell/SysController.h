#pragma once
// Start-up tasks: work that must run at fixed moments of the start (after
// Nolvex.ini is read, before the login dialog, after a successful login)
// lives in small task objects that register themselves with the controller
// when they are made. The start-up only fires the events; the controller
// runs the tasks of the event, highest priority first and, within one
// priority, in registration order.

#include "common/Exceptions.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

enum T_SysControlledEvents : quint8 {
    SysCntrlldEv_LoadIni = 0,
    SysCntrlldEv_LoginBefore = 1,
    SysCntrlldEv_LoginAfter = 2,
};
// "No event defined": a task that keeps it is a programming error.
constexpr quint8 SysCntrlldEv_Indefinido = 255;

enum T_SysControlledPriority : quint8 {
    SysCntrlldPrrt_VeryLow = 0,
    SysCntrlldPrrt_Low = 1,
    SysCntrlldPrrt_Medium = 2,
    SysCntrlldPrrt_High = 3,
    SysCntrlldPrrt_VeryHigh = 4,
};

class T_SysControlled;

class T_SysController {
public:
    // Raises EExceptionSingleton "Classe: T_SysController" when an instance
    // exists already.
    T_SysController();
    ~T_SysController();
    T_SysController(const T_SysController &) = delete;
    T_SysController &operator=(const T_SysController &) = delete;

    static T_SysController *GetInstance();

    // The controller does not own its tasks.
    void Add(T_SysControlled *pTask);
    void Remove(T_SysControlled *pTask);
    int Count() const { return int(FControlleds.size()); }
    // The first task of the class or of a descendant; nullptr when none.
    template <class T>
    T *GetByClass() const
    {
        for (T_SysControlled *t : FControlleds)
            if (auto *r = dynamic_cast<T *>(t))
                return r;
        return nullptr;
    }

    // Runs the tasks of one event. A task without an event makes every call
    // fail with EExceptionInternalError; an exception of a task ends the
    // call and the later tasks of the event do not run.
    void EventStart(T_SysControlledEvents pEvent);

    // A command-line process fires the events but runs no task. Unset, a
    // process without a GUI application object counts as a console.
    static std::function<bool()> &IsConsole();

private:
    std::vector<T_SysControlled *> FControlleds;
};

class T_SysControlled {
public:
    virtual ~T_SysControlled();
    T_SysControlled(const T_SysControlled &) = delete;
    T_SysControlled &operator=(const T_SysControlled &) = delete;

    // Constructs the task and runs its after-construction hook, which
    // registers it with the controller.
    template <class T, class... A>
    static std::unique_ptr<T> make(A &&...pArgs)
    {
        std::unique_ptr<T> t(new T(std::forward<A>(pArgs)...));
        static_cast<T_SysControlled *>(t.get())->AfterConstruction();
        return t;
    }

    T_SysControlledPriority Priority = SysCntrlldPrrt_Medium;
    quint8 Event = SysCntrlldEv_Indefinido;

    virtual void Execute() = 0;
    virtual QString ClassName() const;

protected:
    T_SysControlled() = default;
    // Sets no event and the medium priority and registers the task. A
    // concrete task runs this first and then sets its own event and priority.
    virtual void AfterConstruction();
};

// Holder of the tasks of the program. The task kinds and their order are
// fixed (OrdemTarefas); the unit that defines a task hands its factory in
// under the task's class name, and INICIALIZAR creates the tasks in the
// fixed order, which is their registration order with the controller.
class T_SysControlleds {
public:
    using TFabrica = std::function<std::unique_ptr<T_SysControlled>()>;

    // The class names of the program's tasks, in creation order.
    static const QStringList &OrdemTarefas();
    // Raises EExceptionInternalError for a name not in OrdemTarefas.
    static void Registrar(const QString &pNome, TFabrica pFabrica);
    // Creates every registered task once (a second call creates nothing).
    static void INICIALIZAR();
    // Frees the tasks (they unregister from the controller).
    static void FINALIZAR();
    static const std::vector<std::unique_ptr<T_SysControlled>> &Tarefas();
};
