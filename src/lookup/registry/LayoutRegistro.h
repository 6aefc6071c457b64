#pragma once
// The shared layout of the small registration dialogs: the "Gravar" and
// "Cancelar" buttons at their foot, and the frame of their touch forms.

#include <QString>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

QHBoxLayout *BotoesGravarCancelar(QWidget *pPai, QPushButton *&pGravar, QPushButton *&pCancelar,
                                  const QString &pGravarTexto = QStringLiteral("Gravar [F10]"),
                                  const QString &pCancelarTexto = QStringLiteral("Cancelar [F9]"));

// The frame of a touch form: the animated content "ScaledLayout1" with the
// title (TxtVw_Titulo) and subtitle, the content that holds the keyboard
// beside the editor card, and the editor card's column. The buttons go to
// Coluna after the caller filled Editor.
struct TMolduraTouch {
    QVBoxLayout *Coluna = nullptr;
    QWidget *Pai = nullptr; // the animated content
    QWidget *Conteudo = nullptr;
    QWidget *Cartao = nullptr;
    QVBoxLayout *Editor = nullptr;
};
TMolduraTouch MolduraTouch(QWidget *pForm, const QString &pTitulo, const QString &pSubtitulo,
                           const QString &pTituloCampo);
