// The rows of a list that shows one flat list of the project, so that a record's index is its row.
#pragma once

#include "platform/model/model_fwd.h"

#include <memory>
#include <vector>

class CBillNodeAdapters;
namespace tabrin::listctrl {
class CStandardTreeListCtrl;
}

class RecordRows {
public:
    using IBillNode = VrQdProjectLib::IBillNode;

    explicit RecordRows(tabrin::listctrl::CStandardTreeListCtrl& list);
    ~RecordRows();

    // Fills the list anew, with nothing selected. Null shows no rows.
    void Show(VrQdProjectLib::IBillManager* records);
    // The same only if records have come, gone or moved; otherwise the selection stays and the values are repainted.
    void Follow();
    // Does nothing for a node that has no row here.
    void Select(const IBillNode* record) const;

    // Null outside the rows.
    IBillNode* At(int row) const;
    IBillNode* Focused() const;
    // In the order of the list.
    std::vector<IBillNode*> Selected() const;
    // Where a new record goes: in the place of the focused one, or else at the end.
    int InsertionIndex() const;
    // Whether one record alone is selected and has a neighbour that many rows away.
    bool CanMoveBy(int step) const;

private:
    bool IsCurrent() const;

    tabrin::listctrl::CStandardTreeListCtrl& list_;
    VrQdProjectLib::IBillManager* records_ = nullptr;
    std::unique_ptr<CBillNodeAdapters> rows_;
};
