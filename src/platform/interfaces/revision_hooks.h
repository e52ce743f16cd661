// The mix-ins through which a view takes part in the audit revision (审核修订), and the editor's list of them.
#pragma once

#include "platform/foundation/string.h"

#include <functional>
#include <vector>

class CRevisionTriggers;
namespace VrQdProjectLib {
class IBillNode;
}

// Leaves its list by itself when it is destroyed.
class CShenHeXiuDingTrigger {
public:
    CShenHeXiuDingTrigger() = default;
    CShenHeXiuDingTrigger(const CShenHeXiuDingTrigger&) = delete;
    CShenHeXiuDingTrigger& operator=(const CShenHeXiuDingTrigger&) = delete;
    virtual ~CShenHeXiuDingTrigger();

    // Another view has recorded revisions while the user was on the node.
    virtual void OnRevisionEvent(VrQdProjectLib::IBillNode* /*node*/, const CString& /*field*/) {}
    // The user wants to see the revised node.
    virtual void OnRevisionLocate(VrQdProjectLib::IBillNode* /*node*/, const CString& /*field*/) {}

    // Tells the editor which node the user is on (null for none) and whether entries were recorded. Does nothing
    // while the trigger is in no list.
    void NotifyRevision(VrQdProjectLib::IBillNode* node, bool changed);

private:
    friend class CRevisionTriggers;

    CRevisionTriggers* triggers_ = nullptr;
};

// Called after a recalculation for the bills and records that may have left their settlement values. Leaves its list
// by itself when it is destroyed.
class CShenHeXiuDingAutoDisposer {
public:
    CShenHeXiuDingAutoDisposer() = default;
    CShenHeXiuDingAutoDisposer(const CShenHeXiuDingAutoDisposer&) = delete;
    CShenHeXiuDingAutoDisposer& operator=(const CShenHeXiuDingAutoDisposer&) = delete;
    virtual ~CShenHeXiuDingAutoDisposer();

    virtual void DisposeBillRevisionTexts(VrQdProjectLib::IBillNode* bill) = 0;
    virtual void DisposeWastRevisionPrices(VrQdProjectLib::IBillNode* record) = 0;

private:
    friend class CRevisionTriggers;

    CRevisionTriggers* triggers_ = nullptr;
};

// Any number of triggers and one disposer; it owns none of them.
class CRevisionTriggers {
public:
    // Revision entries are written outside any command, so the editor has to hear of them to know it is modified.
    explicit CRevisionTriggers(std::function<void()> onRecorded) : onRecorded_(std::move(onRecorded)) {}
    CRevisionTriggers(const CRevisionTriggers&) = delete;
    CRevisionTriggers& operator=(const CRevisionTriggers&) = delete;
    ~CRevisionTriggers();

    // A repeated registration is ignored, and so is the removal of what is not registered.
    void AddTrigger(CShenHeXiuDingTrigger* trigger);
    void RemoveTrigger(CShenHeXiuDingTrigger* trigger);
    void SetDisposer(CShenHeXiuDingAutoDisposer* disposer);
    void RemoveDisposer(CShenHeXiuDingAutoDisposer* disposer);
    CShenHeXiuDingAutoDisposer* GetRevisionDisposer() const { return disposer_; }

    // Asks every trigger to show the node.
    void Locate(VrQdProjectLib::IBillNode* node, const CString& field);

private:
    friend class CShenHeXiuDingTrigger;

    void ReportRecorded(const CShenHeXiuDingTrigger& source, VrQdProjectLib::IBillNode* node);

    std::function<void()> onRecorded_;
    std::vector<CShenHeXiuDingTrigger*> triggers_;
    CShenHeXiuDingAutoDisposer* disposer_ = nullptr;
};
