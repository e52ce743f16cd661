/*
 * Connects a bill editor with its pages: entering or leaving a page is passed on to its work view,
 * and a page finds its editor through its input.
 */
#include "platform/interfaces/bill_editor_part.h"

#include "platform/interfaces/work_view.h"

using namespace rcp::Interface;
using trelvo::share_ptr;

IBillEditorPart::~IBillEditorPart() = default;

std::vector<IPartService*> IKqMultiPartEditor::GetAllPartServices()
{
    std::vector<IPartService*> services{getPartService()};
    for (int index = 0; index < getPageCount(); ++index) {
        // A null page or one of another kind fails the cast and is skipped; the editor's own
        // service goes in first, without a null check.
        auto* creator = dynamic_cast<IViewCreatorEditorPart*>(getPage(index).get());
        if (creator && creator->GetPartService())
            services.push_back(creator->GetPartService());
    }
    return services;
}

void IKqMultiPartEditor::pageEntered(int index)
{
    AtlMultiPageEditor::pageEntered(index);
    if (auto* view = dynamic_cast<IEditorPartActive*>(WorkViewOf(getPage(index).get())))
        view->OnPartActivate();
}

void IKqMultiPartEditor::pageLeft(int index)
{
    if (auto* view = dynamic_cast<IEditorPartActive*>(WorkViewOf(getPage(index).get())))
        view->OnPartDeactivate();
}

IBillEditorPart* BillEditorPartOf(const share_ptr<IEditorInput>& input)
{
    const auto* kqInput = dynamic_cast<const IKqEditorInput*>(input.get());
    return kqInput ? dynamic_cast<IBillEditorPart*>(kqInput->GetEditorPart()) : nullptr;
}

void CBillPagePart::init(share_ptr<IEditorSite> site, share_ptr<IEditorInput> input)
{
    // Has to precede the base call, since the move there may leave input empty and the lookup
    // would then give null.
    editor_ = BillEditorPartOf(input);
    EditorPart::init(std::move(site), std::move(input));
}
