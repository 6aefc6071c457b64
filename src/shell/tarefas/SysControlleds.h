#pragma once
// The program's start-up tasks and the threads they start. Registrar hands
// their factories to T_SysControlleds in the fixed task order (the
// initialisation driver creates them); Execute runs at the task's event.

#include "shell/SysController.h"

class T_SysControlledTarefas {
public:
    T_SysControlledTarefas() = delete;
    // Registers the eight task factories (once).
    static void Registrar();
    // The initialiser of the task holder: registers, then creates the tasks.
    static void INICIALIZAR();
};

// The tasks, one per start-up work (see T_SysControlleds::OrdemTarefas).
#define NX_TAREFA(Classe)                                                                                             \
    class Classe : public T_SysControlled {                                                                           \
    public:                                                                                                           \
        void Execute() override;                                                                                      \
        QString ClassName() const override { return QStringLiteral(#Classe); }                                       \
                                                                                                                      \
    protected:                                                                                                        \
        void AfterConstruction() override;                                                                            \
    };
NX_TAREFA(T_SysControlledInicializationNolvexLog)
NX_TAREFA(T_SysControlledInicializationNotificacao)
NX_TAREFA(T_SysControlledInicializationFeriados)
NX_TAREFA(T_SysControlledInicializationEnviarRetiradaMatera)
NX_TAREFA(T_SysControlledInicializationSentrySession)
NX_TAREFA(T_SysControlledInicializationAnalyticsSender)
NX_TAREFA(T_SysControlledInicializationAgendaPendente)
#undef NX_TAREFA
