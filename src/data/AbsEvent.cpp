#include "data/AbsEvent.h"

#include "data/AbsDataBase.h"
#include "platform/firebird/EventListener.h"

// Out of line: the header only declares TAbsDataBase.
TAbsDataBase *TAbsEvent::DB() const
{
    return FDB;
}

TAbsEvent::TAbsEvent(QObject *AOwner) : QObject(AOwner)
{
    if (auto *db = qobject_cast<TAbsDataBase *>(AOwner))
        FDB = db;
}

TAbsEvent::~TAbsEvent()
{
    deactivate();
}

bool TAbsEvent::Active() const
{
    return FEvent && FEvent->isListening();
}

void TAbsEvent::deactivate()
{
    FEvent.reset();
}

void TAbsEvent::activate()
{
    if (FEvent || !FDB || !FDB->Connected() || FEvents.isEmpty())
        return;
    // The callback runs in a thread of the database client; the listener
    // is cancelled (and waits for it) before this object goes away.
    FEvent = std::make_unique<nx::fb::EventListener>(FDB->Attachment(), FEvents, [this](const QString &name, int) {
        QMetaObject::invokeMethod(
            this,
            [this, name]() {
                if (OnEvent)
                    OnEvent(name);
            },
            Qt::QueuedConnection);
    });
}

void TAbsEvent::setDB(TAbsDataBase *pDB)
{
    deactivate();
    FDB = pDB;
    if (FMonitoringRequested)
        activate();
}

void TAbsEvent::setEvents(const QStringList &pEvents)
{
    const bool ativo = FEvent != nullptr;
    deactivate();
    FEvents = pEvents;
    if (ativo)
        activate();
}

void TAbsEvent::setMonitoring(bool pValue)
{
    FMonitoringRequested = pValue;
    if (pValue)
        activate();
    else
        deactivate();
}
