// What batch replacement lists: every resource, main material and equipment of a scope, with equal uses in one row.
#pragma once

#include "platform/commands/replace_info.h"

#include <memory>

struct ReplaceRow {
    using IBillNode = VrQdProjectLib::IBillNode;

    // The first use, which stands for all; null for a heading.
    IBillNode* GetRecord() const { return uses.empty() ? nullptr : uses.front(); }
    ReplaceRow& AddChild();
    // Null beyond the last.
    ReplaceRow* GetChild(size_t position) const
    {
        return position < children.size() ? children[position].get() : nullptr;
    }

    std::vector<IBillNode*> uses;
    double quantity = 0;
    // Of a heading its text; of a material in a statistics group the name of that group.
    CString label;
    Replacement replacement;
    // The code and the name of the entry chosen.
    CString chosenText;

    ReplaceRow* parent = nullptr;
    size_t index = 0;
    bool expanded = false;
    // Under a heading its resources; under anything else what that is made of.
    std::vector<std::unique_ptr<ReplaceRow>> children;
};

// The children of each of the three are the top rows of one list, in the natural order of their codes.
struct ReplaceRows {
    // Of an item layer or a bill.
    explicit ReplaceRows(const VrQdProjectLib::IBillNode& scope);
    // The main materials of the components.
    explicit ReplaceRows(const BillGroupwareLib::IGroupwareCatalog& group);
    ReplaceRows(const ReplaceRows&) = delete;

    // Every use of each row that was given a replacement or a factor.
    ReplaceResults CollectResults() const;

    ReplaceRow resources; // under a heading for each kind
    ReplaceRow materials;
    ReplaceRow equipment;
};

// Whether the two lines name one resource at one price, whatever they are split into.
bool IsSameResource(const VrQdProjectLib::ResourceRecord& a, const VrQdProjectLib::ResourceRecord& b);
