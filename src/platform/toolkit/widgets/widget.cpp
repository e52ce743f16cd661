#include "platform/toolkit/widgets/widget.h"

#include "platform/foundation/exception.h"

#include <algorithm>

namespace rcp::swt::widgets {
namespace {

class ReactionListener final : public event::SWTEventListener {
public:
    explicit ReactionListener(std::function<void(event::Event&)> reaction) : reaction_(std::move(reaction)) {}
    void handleEvent(event::Event& event) override { reaction_(event); }

private:
    std::function<void(event::Event&)> reaction_;
};

} // namespace

void EventTable::hookswt(SWT::EventType type, const Listener& listener) { entries_.push_back({type, listener}); }

template <class Predicate>
void EventTable::unhookIf(Predicate matches)
{
    for (Entry& entry : entries_) {
        if (matches(entry))
            entry.listener = nullptr;
    }
    // A delivery walks by index, so the emptied entries keep their places while one runs.
    if (deliveries_ == 0)
        std::erase_if(entries_, [](const Entry& entry) { return !entry.listener; });
}

void EventTable::unhookswt(SWT::EventType type, const Listener& listener)
{
    unhookIf([&](const Entry& entry) { return entry.type == type && entry.listener == listener; });
}

void EventTable::clear()
{
    unhookIf([](const Entry&) { return true; });
}

bool EventTable::hooks(SWT::EventType type) const
{
    return std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.type == type && entry.listener; });
}

void EventTable::sendEvent(event::Event& event)
{
    struct Delivery {
        int& count;
        ~Delivery() { --count; }
    } delivery{++deliveries_};

    for (size_t i = 0, count = entries_.size(); i < count; ++i) {
        if (entries_[i].type != event.type)
            continue;
        if (const Listener listener = entries_[i].listener)
            listener->handleEvent(event);
    }
}

void Widget::createWidget()
{
    createHandle();
    createThemeDraw();
}

void Widget::dispose()
{
    if (disposed_)
        return;
    const auto alive = keepAlive();
    disposed_ = true;
    releaseWidget();
}

void Widget::releaseWidget() { eventTable_.clear(); }

trelvo::share_ptr<Widget> Widget::keepAlive()
{
    // A widget that nobody holds may be in its destructor, where one more reference would delete it again.
    return getReferenceCount() > 0 ? trelvo::share(this) : nullptr;
}

void Widget::checkWidget() const
{
    if (disposed_)
        error(SWT::ERROR_WIDGET_DISPOSED);
}

void Widget::error(SWT::ErrorCode code)
{
    throw trelvo::Exception(code == SWT::ERROR_NULL_ARGUMENT ? u"参数不能为空。" : u"控件已被销毁。");
}

void Widget::hookAll(std::initializer_list<SWT::EventType> types, const EventTable::Listener& listener)
{
    checkWidget();
    if (!listener)
        error(SWT::ERROR_NULL_ARGUMENT);
    for (const SWT::EventType type : types)
        eventTable_.hookswt(type, listener);
}

void Widget::unhookAll(std::initializer_list<SWT::EventType> types, const EventTable::Listener& listener)
{
    if (!listener)
        error(SWT::ERROR_NULL_ARGUMENT);
    for (const SWT::EventType type : types)
        eventTable_.unhookswt(type, listener);
}

void Widget::addSwtListener(SWT::EventType type, const EventTable::Listener& listener) { hookAll({type}, listener); }

void Widget::removeSwtListener(SWT::EventType type, const EventTable::Listener& listener)
{
    unhookAll({type}, listener);
}

void Widget::addListener(SWT::EventType type, std::function<void(event::Event&)> reaction)
{
    addSwtListener(type, EventTable::Listener(new ReactionListener(std::move(reaction))));
}

void Widget::onSelected(std::function<void()> reaction)
{
    addListener(SWT::Selection, [reaction = std::move(reaction)](event::Event&) { reaction(); });
}

void Widget::addSelectionListener(const trelvo::share_ptr<event::SelectionListener>& listener)
{
    hookAll({SWT::Selection, SWT::DefaultSelection}, listener);
}

void Widget::removeSelectionListener(const trelvo::share_ptr<event::SelectionListener>& listener)
{
    unhookAll({SWT::Selection, SWT::DefaultSelection}, listener);
}

void Widget::sendEvent(SWT::EventType type, event::Event& event)
{
    if (!admitEvent() || !isListening(type))
        return;
    const auto alive = keepAlive();
    event.type = type;
    event.widget = this;
    eventTable_.sendEvent(event);
}

void Widget::sendEvent(SWT::EventType type)
{
    event::Event event;
    sendEvent(type, event);
}

} // namespace rcp::swt::widgets
