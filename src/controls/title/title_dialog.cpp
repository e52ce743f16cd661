/*
 * Keeps a banner's texts, image and look for two kinds of dialog and passes them to the banner
 * once the contents are built. Setters write to the frame's fields; Store passes a change on only
 * after FillBannerAndFollow. SWTTitleDialog fills its banner once, while CMyTitleDialogImpl goes
 * on following the setters.
 */
#include "controls/title/title_dialog.h"

#include "platform/toolkit/layout/layouts.h"
#include "platform/toolkit/workbench/action.h"
#include "resources/module_resources.h"

using namespace rcp::swt;
using layout::GridData;

namespace {

constexpr os::Rect kUsualTitleRect{0, 0, 500, 50};
constexpr os::Size kUsualDialogSize{600, 400};

} // namespace

CBannerFrame::CBannerFrame()
    : image_(graphics::ImageDescriptor::createFromResource(tabrin::dpi::IconResource::Information)->createImage())
{}

void CBannerFrame::SetTitleImage(const CString& resourcePath)
{
    // A path without a descriptor gives a null image, and the banner then keeps no room for an
    // icon.
    const auto descriptor = rcp::application::WorkbenchPlugin::getImageDescriptor(resourcePath);
    SetTitleImage(descriptor ? descriptor->createImage() : nullptr);
}

void CBannerFrame::SetTitleAlignment(int alignment)
{
    switch (alignment) {
    case SWT::TOP: return Store(look_.iconAlignment, BannerAlignment::Top);
    case SWT::CENTER: return Store(look_.iconAlignment, BannerAlignment::Center);
    case SWT::BOTTOM: return Store(look_.iconAlignment, BannerAlignment::Bottom);
    default: return;
    }
}

os::Rect CBannerFrame::GetTitleRect() const { return kUsualTitleRect; }

void CBannerFrame::CreateBanner(widgets::ParentRef parent)
{
    // Only the height of the rectangle is used here, as the banner's least height.
    banner_ = widgets::createChild<CImageTitle>(parent, GetTitleRect().Height());
}

void CBannerFrame::FillBanner()
{
    // A template dialog whose title rectangle has no width never made a banner.
    if (!banner_)
        return;
    banner_->setImage(image_);
    UpdateBanner();
}

void CBannerFrame::FillBannerAndFollow()
{
    // Line breaks can turn these on but not off, so a wrap asked for earlier survives. Texts set
    // later are not searched for breaks.
    look_.titleWraps |= title_.Contains(u"\r\n");
    look_.subTextHasLines |= subTitle_.Contains(u"\r\n");
    bannerFollows_ = true;
    FillBanner();
}

void CBannerFrame::UpdateBanner()
{
    // The look goes first, since the banner stores the sub text according to it. The banner must
    // exist here.
    banner_->SetLook(look_);
    banner_->setText(title_);
    banner_->setSubText(subTitle_);
}

SWTTitleDialog::SWTTitleDialog(int dialogId, ShellPtr parentShell)
    : SWTDialog(ModuleResources().dialog(dialogId), std::move(parentShell))
{}

SWTTitleDialog::ControlPtr SWTTitleDialog::createHeader(const CompositePtr& parent)
{
    if (GetTitleRect().Width() > 0)
        CreateBanner(parent);
    return GetBanner();
}

void SWTTitleDialog::initContents(const CompositePtr& parent, AutoUICreate& builder)
{
    // The contents come first so that setters called while building them still reach the banner.
    CreateDialogContents(parent, builder);
    FillBanner();
}

CMyTitleDialogImpl::CMyTitleDialogImpl(ShellPtr parentShell) : ApplicationWindow(std::move(parentShell))
{
    setShellStyle(SWT::DIALOG_TRIM | SWT::PRIMARY_MODAL);
    setBlockOnOpen(true);
}

os::Size CMyTitleDialogImpl::getInitialSize() { return kUsualDialogSize; }

CMyTitleDialogImpl::ControlPtr CMyTitleDialogImpl::createContents(const CompositePtr& parent)
{
    const auto grid = parent->useLayout<layout::GridLayout>();
    // No margins or spacing, so the banner touches the dialog's edges and the content area.
    grid->setMargins(0);
    grid->setSpacing(0);
    // Created before the content so that the grid puts it on top, but filled last, when the
    // dialog's own setters have run.
    CreateBanner(parent);
    GetBanner()->setLayoutData(GridData(GridData::FILL_HORIZONTAL));
    const auto content = widgets::createChild<widgets::Composite>(parent);
    content->setLayoutData(GridData(GridData::FILL_BOTH));
    CreateDialogContents(content);
    FillBannerAndFollow();
    return parent;
}
