#include "ui/forms/AcaoClique.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

class TAcaoClique : public QObject {
public:
    TAcaoClique(QWidget *pAlvo, std::function<void()> pAcao) : QObject(pAlvo), FAlvo(pAlvo), FAcao(std::move(pAcao))
    {
        pAlvo->installEventFilter(this);
        pAlvo->setCursor(Qt::PointingHandCursor);
    }

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        if (pObjeto == FAlvo && pEvento->type() == QEvent::MouseButtonRelease) {
            auto *m = static_cast<QMouseEvent *>(pEvento);
            if (m->button() == Qt::LeftButton && FAlvo->rect().contains(m->position().toPoint())) {
                FAcao();
                return true;
            }
        }
        return QObject::eventFilter(pObjeto, pEvento);
    }

private:
    QWidget *FAlvo;
    std::function<void()> FAcao;
};

} // namespace

void AoClicar(QWidget *pAlvo, std::function<void()> pAcao)
{
    new TAcaoClique(pAlvo, std::move(pAcao));
}
