// A concern that shows the attributes of the focused row below the list. Register it as any other.
#pragma once

#include "consumption_view/consumption_concern.h"
#include "platform/foundation/share_ptr.h"

class IEditorCommand;
namespace rcp::swt::widgets {
class Composite;
}

class AttributePane : public ConsumptionConcern {
public:
    using ConsumptionConcern::ConsumptionConcern;

    // Comes before OnBuilt. The parent fills itself with its one child.
    virtual void BuildPane(const trelvo::share_ptr<rcp::swt::widgets::Composite>& parent) = 0;

    // Whether this is the pane for the node. Without any, the list has the whole height.
    virtual bool Suits(const VrQdProjectLib::IBillNode& node) const = 0;
    virtual void ShowNode(VrQdProjectLib::IBillNode& node) = 0;
    // Another pane, or none, takes its place: forget the node.
    virtual void OnPaneHidden() = 0;

    // The tab in front stays in front from row to row, and from one pane to the other, wherever it exists.
    virtual CString GetSelectedTabTitle() const = 0;
    virtual void SelectTab(const CString& title) = 0;

    // Gets the commands on rows while the pane is shown and the keyboard is not in the list.
    virtual IEditorCommand& GetPaneCommands() = 0;
};
