#pragma once
// A click on a widget that has no click of its own (a picture, a panel, a
// colour swatch) runs an action: the left button released inside it. The
// watcher is a child of the widget and goes with it.

#include <functional>

class QWidget;

void AoClicar(QWidget *pAlvo, std::function<void()> pAcao);
