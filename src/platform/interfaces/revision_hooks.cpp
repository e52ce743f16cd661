#include "platform/interfaces/revision_hooks.h"

using VrQdProjectLib::IBillNode;

CShenHeXiuDingTrigger::~CShenHeXiuDingTrigger()
{
    if (triggers_)
        triggers_->RemoveTrigger(this);
}

void CShenHeXiuDingTrigger::NotifyRevision(IBillNode* node, bool changed)
{
    if (triggers_ && changed)
        triggers_->ReportRecorded(*this, node);
}

CShenHeXiuDingAutoDisposer::~CShenHeXiuDingAutoDisposer()
{
    if (triggers_)
        triggers_->RemoveDisposer(this);
}

CRevisionTriggers::~CRevisionTriggers()
{
    for (CShenHeXiuDingTrigger* trigger : triggers_)
        trigger->triggers_ = nullptr;
    RemoveDisposer(disposer_);
}

void CRevisionTriggers::AddTrigger(CShenHeXiuDingTrigger* trigger)
{
    if (trigger->triggers_ == this)
        return;
    if (trigger->triggers_)
        trigger->triggers_->RemoveTrigger(trigger);
    triggers_.push_back(trigger);
    trigger->triggers_ = this;
}

void CRevisionTriggers::RemoveTrigger(CShenHeXiuDingTrigger* trigger)
{
    if (std::erase(triggers_, trigger) > 0)
        trigger->triggers_ = nullptr;
}

void CRevisionTriggers::SetDisposer(CShenHeXiuDingAutoDisposer* disposer)
{
    RemoveDisposer(disposer_);
    if (disposer->triggers_)
        disposer->triggers_->RemoveDisposer(disposer);
    disposer_ = disposer;
    disposer->triggers_ = this;
}

void CRevisionTriggers::RemoveDisposer(CShenHeXiuDingAutoDisposer* disposer)
{
    if (!disposer || disposer != disposer_)
        return;
    disposer->triggers_ = nullptr;
    disposer_ = nullptr;
}

void CRevisionTriggers::Locate(IBillNode* node, const CString& field)
{
    for (std::size_t index = 0; index < triggers_.size(); ++index)
        triggers_[index]->OnRevisionLocate(node, field);
}

void CRevisionTriggers::ReportRecorded(const CShenHeXiuDingTrigger& source, IBillNode* node)
{
    onRecorded_();
    for (std::size_t index = 0; index < triggers_.size(); ++index) {
        if (triggers_[index] != &source)
            triggers_[index]->OnRevisionEvent(node, {});
    }
}
