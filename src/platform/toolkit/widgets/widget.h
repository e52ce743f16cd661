// The base of everything the toolkit shows: it keeps listeners, sends them events and can be disposed.
#pragma once

#include "platform/foundation/share_ptr.h"
#include "platform/toolkit/events/listeners.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace rcp::swt::widgets {

// The listeners of one widget, in the order in which they were added.
class EventTable {
public:
    using Listener = trelvo::share_ptr<event::SWTEventListener>;

    void hookswt(SWT::EventType type, const Listener& listener);
    // Harmless when the listener is absent.
    void unhookswt(SWT::EventType type, const Listener& listener);
    bool hooks(SWT::EventType type) const;
    void clear();

    // A listener may add and remove listeners meanwhile: a removed one is called no more, a new one not yet.
    void sendEvent(event::Event& event);

private:
    struct Entry {
        SWT::EventType type;
        Listener listener; // empty once removed during a delivery
    };

    template <class Predicate>
    void unhookIf(Predicate matches);

    std::vector<Entry> entries_;
    int deliveries_ = 0;
};

class Widget : public virtual orvane::framework::IObject {
public:
    // Makes the native window and the draw object. A composite of your own overrides it to build its children,
    // calling its base first.
    virtual void createWidget();
    // Destroys the native window and drops the listeners; the object lives on while someone holds it, but sends
    // nothing more. Harmless when repeated.
    void dispose();
    bool isDisposed() const { return disposed_; }
    int getStyle() const { return style_; }

    // Raises ERROR_WIDGET_DISPOSED for a disposed widget.
    void checkWidget() const;
    // Throws trelvo::Exception.
    [[noreturn]] static void error(SWT::ErrorCode code);

    // The widget keeps the listener until it is removed or the widget is disposed.
    void addSwtListener(SWT::EventType type, const EventTable::Listener& listener);
    void removeSwtListener(SWT::EventType type, const EventTable::Listener& listener);
    // For a reaction that needs no listener class.
    void addListener(SWT::EventType type, std::function<void(event::Event&)> reaction);
    void onSelected(std::function<void()> reaction);

    void addSelectionListener(const trelvo::share_ptr<event::SelectionListener>& listener);
    void removeSelectionListener(const trelvo::share_ptr<event::SelectionListener>& listener);

    // Every listener has run on return. Sets the event's type and widget. The widget and the running listener stay
    // alive throughout, even if the listener disposes the widget; its exceptions pass through.
    void sendEvent(SWT::EventType type, event::Event& event);
    void sendEvent(SWT::EventType type);
    bool isListening(SWT::EventType type) const { return eventTable_.hooks(type); }

protected:
    explicit Widget(int style) : style_(style) {}

    virtual void createHandle() {}
    virtual void createThemeDraw() {}
    // The work of dispose. An override lets go of what it holds and calls its base.
    virtual void releaseWidget();

    // Told before each event; false keeps it from the listeners.
    virtual bool admitEvent() { return !disposed_; }

    // One listener for a family of events; a null one raises ERROR_NULL_ARGUMENT.
    void hookAll(std::initializer_list<SWT::EventType> types, const EventTable::Listener& listener);
    void unhookAll(std::initializer_list<SWT::EventType> types, const EventTable::Listener& listener);

    // Holds the widget for the length of a call that may dispose it.
    trelvo::share_ptr<Widget> keepAlive();
    // For destructors: from now on nothing is sent.
    void markDisposed() { disposed_ = true; }

private:
    EventTable eventTable_;
    int style_;
    bool disposed_ = false;
};

} // namespace rcp::swt::widgets
