// The table of tabs, menus, toolbars and keys, as read from data/workbench.xml, which also explains its attributes.
#pragma once

#include "platform/foundation/string.h"
#include "platform/model/kinds.h"
#include "platform/os/events.h"
#include "platform/toolkit/workbench/command_id.h"

#include <optional>
#include <vector>

namespace workbench {

// Words that limit where something appears: one of the plain ones must hold, and none of those with "!".
class Condition {
public:
    Condition() = default;
    explicit Condition(const CString& words);

    bool HoldsFor(const std::vector<CString>& facts) const;

private:
    std::vector<CString> wanted_;
    std::vector<CString> excluded_;
};

// Where the user is. All empty while no project is open.
struct Place {
    std::vector<CString> project; // the words that describe it
    CString page;                 // the id of the tab in front
    CString view;                 // the caption of its inner page
};

struct PageLayout {
    CString id;
    CString text;
    CString category;
    CString partKey;
    CString listStyle;
    Condition project;
    std::optional<Condition> whenEmpty; // the projects that get the tab even while it has no item layers
    VrQdProjectLib::bpBillItemTypeEnum itemType{};
};

enum class ItemKind { Separator, Submenu, Action, Command, Edit, Option, Program };

struct ItemLayout {
    ItemKind kind = ItemKind::Separator;
    CString target; // the action's key, or the name of the command, edit, option, program command or submenu
    CommandId command = CommandId::None;
    CString text;
    CString icon;
    CString tip;
    CString keyText;
    os::KeyEvent key;
    std::vector<CString> entries; // of a drop-down list
    bool labelled = false;        // of a toolbar button
    Condition project;
    Condition pages;
    Condition views;

    // The text without its mnemonic and dots.
    CString Caption() const;
    bool AppearsAt(const Place& place) const;
};

// A menu or a toolbar.
struct BarLayout {
    CString text;
    std::vector<ItemLayout> items;
};

struct Layout {
    CString title;
    CString defaultSample;
    std::vector<PageLayout> pages;
    std::vector<BarLayout> menus;
    std::vector<BarLayout> toolbars;

    // Throws trelvo::Exception, naming the file and what is wrong with it.
    static Layout Load(const CString& path);
    static CString ShippedPath();
};

} // namespace workbench
