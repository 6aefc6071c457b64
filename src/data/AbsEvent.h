#pragma once
// Listens for the database events (POST_EVENT) of a connection. OnEvent
// runs in the thread the object lives in (the main thread for the default
// connection's listener) through a queued call, so that thread needs a
// running event loop.

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

namespace nx::fb {
class EventListener;
}

class TAbsDataBase;

class TAbsEvent : public QObject {
    Q_OBJECT
public:
    using TAbsEventAlert = std::function<void(const QString &pEventName)>;

    // Binds to the owner when it is a connection.
    explicit TAbsEvent(QObject *AOwner = nullptr);
    ~TAbsEvent() override;

    TAbsDataBase *DB() const;
    void setDB(TAbsDataBase *pDB);
    const QStringList &Events() const { return FEvents; }
    void setEvents(const QStringList &pEvents);
    bool Monitoring() const { return FMonitoringRequested; }
    void setMonitoring(bool pValue);
    // The listener is registered on the server.
    bool Active() const;

    TAbsEventAlert OnEvent;

private:
    void activate();
    void deactivate();

    QPointer<TAbsDataBase> FDB;
    QStringList FEvents;
    bool FMonitoringRequested = false;
    std::unique_ptr<nx::fb::EventListener> FEvent;
};
