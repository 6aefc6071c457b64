#pragma once
// While it lives, answers every modal dialog other than the one under test:
// keeps the message it showed and closes it (or hands it to pAcao).

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace shelltest {

// The text of a message dialog: the memo of the classic and touch boxes,
// the label of the Dashboard2 ones; empty for another window.
inline QString TextoDaMensagem(QWidget *pDialogo)
{
    if (auto *t = pDialogo->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem")))
        return t->toPlainText();
    if (auto *l = pDialogo->findChild<QLabel *>(QStringLiteral("Lbl_Mensagem")))
        return l->text();
    return {};
}

class ModalVigia {
public:
    explicit ModalVigia(QWidget *pIgnorar, std::function<void(QWidget *)> pAcao = {})
        : FIgnorar(pIgnorar), FAcao(std::move(pAcao))
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] { olhar(); });
        FTimer.start(10);
    }

    QStringList Mensagens;

private:
    void olhar()
    {
        QWidget *m = QApplication::activeModalWidget();
        if (!m || m == FIgnorar || !m->isVisible())
            return;
        if (const QString texto = TextoDaMensagem(m); !texto.isEmpty())
            Mensagens << texto;
        if (FAcao)
            FAcao(m);
        else
            m->close();
    }

    QPointer<QWidget> FIgnorar;
    std::function<void(QWidget *)> FAcao;
    QTimer FTimer;
};

} // namespace shelltest
