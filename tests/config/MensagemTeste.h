#pragma once
// Catches what the message service shows next: the text of the next modal
// dialog (labels, message box and memo texts), then closes it or presses
// the button with the given text. The program's notifier is installed, so
// notices of the rules below the screens open their windows as in the
// running program.

#include "ui/DialogosTeste.h"
#include "ui/NotificadorGUI.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <memory>

namespace teste {

inline QString TextoDoDialogo(QWidget *pDialogo)
{
    QStringList partes;
    if (auto *box = qobject_cast<QMessageBox *>(pDialogo))
        partes << box->text();
    for (auto *l : pDialogo->findChildren<QLabel *>())
        partes << l->text();
    for (auto *m : pDialogo->findChildren<QPlainTextEdit *>())
        partes << m->toPlainText();
    for (auto *m : pDialogo->findChildren<QTextEdit *>())
        partes << m->toPlainText();
    return partes.join(QLatin1Char('\n'));
}

// The texts of the dialogs shown, in order; each is answered with pBotao
// (closed when empty). Watches up to pQuantos dialogs.
class Mensagens {
public:
    explicit Mensagens(int pQuantos = 1, QString pBotao = {})
    {
        TNotificadorGUI::InstalarPadrao();
        Esperar(FTextos, std::move(pBotao), pQuantos);
    }

    const QStringList &Textos() const { return *FTextos; }
    QString Todos() const { return FTextos->join(QStringLiteral("\n---\n")); }

private:
    static void Esperar(std::shared_ptr<QStringList> pTextos, QString pBotao, int pQuantos)
    {
        if (pQuantos <= 0)
            return;
        NoProximoModal([pTextos, pBotao, pQuantos](QWidget *w) {
            pTextos->append(TextoDoDialogo(w));
            bool clicou = false;
            for (auto *b : w->findChildren<QAbstractButton *>())
                if (!pBotao.isEmpty() && b->text().remove(u'&') == pBotao) {
                    b->click();
                    clicou = true;
                    break;
                }
            if (!clicou)
                w->close();
            Esperar(pTextos, pBotao, pQuantos - 1);
        });
    }

    std::shared_ptr<QStringList> FTextos = std::make_shared<QStringList>();
};

} // namespace teste
