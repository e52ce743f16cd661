// Turns Qt's events into calls of the windows' handlers.
#pragma once

#include "platform/os/events.h"

#include <QObject>

#include <functional>
#include <memory>

class QMimeData;

namespace os {

class EventRouter : public QObject {
public:
    // Wraps the sending of every event; `send` is Qt's own delivery.
    bool Route(QObject* receiver, QEvent* event, const std::function<bool()>& send);

private:
    // Qt calls this for the receiver, after a click has moved the focus, and for each parent that the event rises to.
    bool eventFilter(QObject* watched, QEvent* event) override;

    QObject* firstReceiver_ = nullptr;
    const Window* lastWindow_ = nullptr;
    std::uint64_t userWaitsAtPress_ = 0;
};

// Qt's code for the key; 0 for None.
int ToQt(Key key);
Qt::KeyboardModifiers ToQt(Modifiers modifiers);
std::unique_ptr<QMimeData> ToMimeData(const DragData& data);

} // namespace os
