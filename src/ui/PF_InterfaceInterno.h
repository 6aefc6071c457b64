#pragma once
// What the parts of TPF_Interface share among themselves.

#include <QMetaObject>

#include <functional>

class TSetupContext;
class QWidget;
namespace nx::widgets {
class Form;
}

struct TSetupDispatchInfo {
    bool ExecutarPadrao = false;
    bool ExecutarAdicionais = false;
    bool ExecutarDashboard2 = false;
};

TSetupDispatchInfo DispatchInfo(const QMetaObject *pClass);
// The running product gets lookup links beside labels (one of its codes, in
// the generic edition).
bool ProdutoComLinks();
TSetupContext *ContextoAtual();
void SetCriandoForm(bool pCriando);
void LimparCachesBinding();
void InstalarOuvinteMensagens();
// Services that attach to a form once its set-up finished (form options,
// grid link buttons, legend colours).
std::function<void(nx::widgets::Form *)> &AposSetupForm();
