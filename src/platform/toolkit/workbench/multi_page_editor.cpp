#include "platform/toolkit/workbench/multi_page_editor.h"

#include "platform/toolkit/layout/layouts.h"
#include "platform/toolkit/panes/tab_pane.h"

using namespace rcp::Interface;
using namespace rcp::swt::widgets;
using trelvo::share_ptr;

namespace rcp::application {

share_ptr<IEditorPart> MultiPageEditorPart::getPage(int index) const
{
    return hasPage(index) ? pages_[index].part : nullptr;
}

CString MultiPageEditorPart::getPageText(int index) const { return hasPage(index) ? pages_[index].text : CString(); }

void MultiPageEditorPart::setActivePage(int index)
{
    if (index == activePage_ || (index != kNoPage && !hasPage(index)))
        return;
    if (activePage_ != kNoPage) {
        partService_.setActivePart(nullptr);
        pageLeft(activePage_);
    }
    activePage_ = index;
    if (index != kNoPage) {
        pageEntered(index);
        partService_.setActivePart(getPage(index));
    }
}

void MultiPageEditorPart::dispose()
{
    EditorPart::dispose();
    setActivePage(kNoPage);
    for (const Page& page : pages_)
        partService_.firePartClosed(page.part);
    for (const Page& page : pages_)
        page.part->dispose();
    pages_.clear();
}

void MultiPageEditorPart::addPage(share_ptr<IEditorPart> page, CString text)
{
    pages_.push_back({std::move(page), std::move(text)});
}

void AtlMultiPageEditor::BuildPartWidgets(share_ptr<Composite> parent)
{
    tabs_ = createChild<CTabPaneContainer>(parent);
    // A page that is activated puts the focus where it belongs by itself.
    tabs_->SetAllowFocusClient(false);
    createPages();
    tabs_->onSelected([this] { setActivePage(tabs_->GetSelIndex()); });
}

void AtlMultiPageEditor::dispose()
{
    MultiPageEditorPart::dispose();
    if (const auto tabs = std::exchange(tabs_, nullptr))
        tabs->dispose();
}

void AtlMultiPageEditor::buildPage(share_ptr<IEditorPart> page, CString text)
{
    const auto area = createChild<Composite>(tabs_);
    area->useLayout<swt::layout::FillLayout>();
    tabs_->InsertItem(getPageCount(), text, area);
    // Taken first, so that a page whose build throws is still disposed with the editor.
    addPage(page, std::move(text));
    page->BuildPartWidgets(area);
}

// A page taken with addPage may be entered before the strip is built, and has no tab of its own.
void AtlMultiPageEditor::pageEntered(int index)
{
    if (!tabs_)
        return;
    tabs_->SetSelIndex(index);
    tabs_->layoutAll();
}

} // namespace rcp::application
