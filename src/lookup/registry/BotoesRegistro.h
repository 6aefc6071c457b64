#pragma once
// The "Gravar" and "Cancelar" buttons at the foot of the small registration
// dialogs, right-aligned, named Btn_Gravar and Btn_Cancelar.

#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

QHBoxLayout *BotoesGravarCancelar(QWidget *pPai, QPushButton *&pGravar, QPushButton *&pCancelar,
                                  const QString &pGravarTexto = QStringLiteral("Gravar [F10]"),
                                  const QString &pCancelarTexto = QStringLiteral("Cancelar [F9]"));
