#include "support/layout_faults.h"

#include "platform/toolkit/widgets/basic_controls.h"

#include <set>

using namespace rcp::swt;
using namespace rcp::swt::widgets;

namespace {

bool HasCaption(const Control& control)
{
    return dynamic_cast<const Label*>(&control) || dynamic_cast<const Button*>(&control) ||
           dynamic_cast<const Group*>(&control);
}

bool IsClipped(const Control& control)
{
    const os::Size size = control.getSize();
    if (HasCaption(control)) {
        const os::Size needed = control.computeSize(control.getStyle() & SWT::WRAP ? size.width : SWT::DEFAULT);
        // What is in a group is checked for itself, and a list there may shrink.
        const bool isGroup = dynamic_cast<const Group*>(&control);
        return isGroup ? size.width < control.getHandle()->GetPreferredSize().width
                       : size.width < needed.width || size.height < needed.height;
    }
    const bool isField = dynamic_cast<const TextControl*>(&control);
    return isField && !(control.getStyle() & (SWT::MULTI | SWT::WRAP | SWT::V_SCROLL)) &&
           (size.height < control.computeSize().height || size.width == 0);
}

class Inspector {
public:
    std::vector<std::string> faults;

    void Inspect(const Composite& composite)
    {
        std::vector<const Control*> earlier;
        for (const auto& child : composite.getChildren()) {
            if (!child->getVisible())
                continue;
            const os::Rect bounds = child->getBounds();
            if (IsClipped(*child))
                Report(*child, "is clipped");
            if (!bounds.IsEmpty() && bounds.Intersected(composite.getClientArea()) != bounds)
                Report(*child, "leaves its parent");
            for (const Control* other : earlier) {
                if (bounds.Intersects(other->getBounds()))
                    Report(*child, "overlaps " + NameOf(*other));
            }
            earlier.push_back(child.get());
            NoteMnemonic(*child);
            if (const auto* inner = dynamic_cast<const Composite*>(child.get()))
                Inspect(*inner);
        }
    }

private:
    static std::string NameOf(const Control& control)
    {
        const os::Rect bounds = control.getBounds();
        return CString::Format(u"\"%s\" (%d, %d, %d x %d)", control.getHandle()->GetText(), bounds.left, bounds.top,
                               bounds.Width(), bounds.Height())
            .ToUtf8();
    }

    void Report(const Control& control, const std::string& fault) { faults.push_back(NameOf(control) + " " + fault); }

    void NoteMnemonic(const Control& control)
    {
        const CString caption = control.getHandle()->GetText().Replaced(u"&&", u"").Upper();
        const int mark = caption.Find(u'&');
        if (HasCaption(control) && mark >= 0 && !mnemonics_.insert(caption[mark + 1]).second)
            Report(control, "repeats a mnemonic");
    }

    std::set<char16_t> mnemonics_;
};

} // namespace

std::vector<std::string> LayoutFaults(const Composite& root)
{
    Inspector inspector;
    inspector.Inspect(root);
    return inspector.faults;
}
