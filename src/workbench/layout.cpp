/*
 * Turns the XML description of the interface into plain Layout structures and decides at which
 * places an item appears. Load() reads the sections in the order of the file, and toolbar buttons
 * are copies of items from the menus read so far, so a menu has to stand before the toolbars that
 * refer to it. Conditions are split into words once, here, and tested later against the words of a
 * Place. Problems found on the way are thrown as trelvo::Exception, to which Load() adds the path.
 */
#include "workbench/layout.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/exception.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/xml/xml_document.h"
#include "platform/toolkit/workbench/command_names.h"

#include <algorithm>

using trelvo::access::CXmlElement;
using trelvo::commkit::CStringToolkit::StrToInt;

namespace workbench {

namespace {

constexpr std::pair<const char16_t*, ItemKind> kTargetAttributes[] = {
    {u"action", ItemKind::Action}, {u"command", ItemKind::Command}, {u"edit", ItemKind::Edit},
    {u"option", ItemKind::Option}, {u"program", ItemKind::Program}, {u"submenu", ItemKind::Submenu},
};

PageLayout ReadPage(const CXmlElement& element)
{
    // An empty attribute has to stay nullopt, because HoldsFor() accepts any project when a
    // condition has no words.
    const CString whenEmpty = element.GetAttrValue(u"whenEmpty");
    return {.id = element.GetAttrValue(u"id"),
            .text = element.GetAttrValue(u"text"),
            .category = element.GetAttrValue(u"category"),
            .partKey = element.GetAttrValue(u"part"),
            .listStyle = element.GetAttrValue(u"listStyle"),
            .project = Condition(element.GetAttrValue(u"project")),
            .whenEmpty = whenEmpty.IsEmpty() ? std::nullopt : std::optional(Condition(whenEmpty)),
            .itemType = VrQdProjectLib::bpBillItemTypeEnum{StrToInt(element.GetAttrValue(u"itemType"))}};
}

ItemLayout ReadItem(const CXmlElement& element)
{
    // A default ItemLayout is already a separator, and its empty conditions let it appear
    // everywhere.
    if (element.GetElementName() == u"separator")
        return {};
    ItemLayout item{.text = element.GetAttrValue(u"text"),
                    .icon = element.GetAttrValue(u"icon"),
                    .tip = element.GetAttrValue(u"tip"),
                    .keyText = element.GetAttrValue(u"key"),
                    .key = os::KeyEvent::Parse(element.GetAttrValue(u"key")),
                    .entries = element.GetAttrValue(u"entries").Split(u' '),
                    .project = Condition(element.GetAttrValue(u"project")),
                    .pages = Condition(element.GetAttrValue(u"pages")),
                    .views = Condition(element.GetAttrValue(u"views"))};
    // The attribute that is present gives both the kind and the target. If an item has several,
    // the last one in the order of the table wins: with "action" and "submenu" it becomes a
    // submenu.
    for (const auto& [attribute, kind] : kTargetAttributes) {
        if (element.FindAttribute(attribute)) {
            item.kind = kind;
            item.target = element.GetAttrValue(attribute);
        }
    }
    // Separator is the initial kind, so finding it still here means that no target attribute was
    // present.
    if (item.kind == ItemKind::Separator)
        throw trelvo::Exception(CString::Format(u"“%s”没有指明要执行的操作。", item.text));
    if (item.kind == ItemKind::Command) {
        const std::optional<CommandId> command = CommandIdOfName(item.target);
        if (!command)
            throw trelvo::Exception(CString::Format(u"“%s”要执行的命令“%s”不存在。", item.text, item.target));
        item.command = *command;
    }
    // An item without a key text simply has no shortcut; a text that parses to no key is an error.
    if (!item.keyText.IsEmpty() && item.key.key == os::Key::None)
        throw trelvo::Exception(CString::Format(u"无法识别快捷键“%s”。", item.keyText));
    return item;
}

void AddButtons(const CXmlElement& button, const std::vector<BarLayout>& menus, BarLayout& toolbar)
{
    const CString caption = button.GetAttrValue(u"item");
    const size_t before = toolbar.items.size();
    // The search goes on after a match. Two menu items with the same caption, say for different
    // pages, therefore give two buttons, each with the conditions of its own item.
    for (const BarLayout& menu : menus) {
        for (const ItemLayout& item : menu.items) {
            if (item.Caption() == caption)
                toolbar.items.emplace_back(item).labelled = button.GetAttrValue(u"label") == u"true";
        }
    }
    if (toolbar.items.size() == before)
        throw trelvo::Exception(CString::Format(u"菜单中没有“%s”。", caption));
}

BarLayout ReadBar(const CXmlElement& element, const std::vector<BarLayout>& menus)
{
    BarLayout bar{.text = element.GetAttrValue(u"text")};
    for (const auto& child : element.GetChildElements()) {
        if (child->GetElementName() == u"button")
            AddButtons(*child, menus, bar);
        else
            bar.items.push_back(ReadItem(*child));
    }
    return bar;
}

Layout ReadLayout(const CXmlElement& root)
{
    Layout layout{.title = root.GetAttrValue(u"title"), .defaultSample = root.GetAttrValue(u"defaultSample")};
    for (const auto& section : root.GetChildElements()) {
        if (section->GetElementName() == u"menu") {
            layout.menus.push_back(ReadBar(*section, layout.menus));
        } else if (section->GetElementName() == u"toolbar") {
            layout.toolbars.push_back(ReadBar(*section, layout.menus));
        } else {
            // A section with another name than "menu" or "toolbar" is taken as a list of pages.
            for (const auto& page : section->GetChildElements())
                layout.pages.push_back(ReadPage(*page));
        }
    }
    return layout;
}

} // namespace

Condition::Condition(const CString& words)
{
    for (const CString& word : words.Split(u' ')) {
        if (word.StartsWith(u"!"))
            excluded_.push_back(word.Mid(1));
        else
            wanted_.push_back(word);
    }
}

bool Condition::HoldsFor(const std::vector<CString>& facts) const
{
    const auto holds = [&facts](const CString& word) { return std::ranges::count(facts, word) > 0; };
    // Plain words are alternatives, while one excluded word is enough to refuse. "a b !c" holds
    // for the facts {b}, but not for {b, c} or for none at all; "!c" alone holds for none.
    return (wanted_.empty() || std::ranges::any_of(wanted_, holds)) && std::ranges::none_of(excluded_, holds);
}

CString ItemLayout::Caption() const
{
    // Cuts at the mnemonic and then drops the dots: “打开(&O)...” becomes “打开”. Toolbar buttons name
    // their menu item by this form.
    const int mnemonic = text.Find(u"(&");
    return (mnemonic < 0 ? text : text.Left(mnemonic)).Replaced(u"...", u"");
}

bool ItemLayout::AppearsAt(const Place& place) const
{
    // All three conditions must hold; the page and the view are each tested as a single fact.
    return project.HoldsFor(place.project) && pages.HoldsFor({place.page}) && views.HoldsFor({place.view});
}

Layout Layout::Load(const CString& path)
{
    try {
        trelvo::access::CXmlDocument document;
        // Thrown inside the try, so that a file that cannot be loaded is reported with its path
        // too.
        if (!document.LoadFile(path))
            throw trelvo::Exception(document.GetLastError());
        return ReadLayout(*document.GetElementRoot());
    } catch (const trelvo::Exception& problem) {
        throw trelvo::Exception(CString::Format(u"无法读取界面配置“%s”：%s", path, problem.GetMessage()));
    }
}

CString Layout::ShippedPath() { return trelvo::commkit::CLibToolkit::GetAppModulePath() + u"workbench.xml"; }

} // namespace workbench
