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
        // The classic message form and the "Dashboard2" one.
        if (auto *t = m->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem")))
            Mensagens << t->toPlainText();
        else if (auto *l = m->findChild<QLabel *>(QStringLiteral("Lbl_Mensagem")))
            Mensagens << l->text();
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
