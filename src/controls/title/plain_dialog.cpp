/*
 * Sizes dialogs to the lists in them and adds a white title band to those that want one.
 * CPlainDialog lays its shell out repeatedly, asks MissingListWidth what is still lacking and
 * widens until the columns fit or the screen sets the limit. CTitleDialogImpl owns the band's
 * data, and BandControl only refers to it, so a change needs no copying into the control, just a
 * new layout and a redraw.
 */
#include "controls/title/plain_dialog.h"

#include "controls/title/image_title.h"
#include "platform/foundation/paths.h"
#include "platform/grid/list_impl.h"
#include "platform/os/application.h"
#include "platform/os/device_context.h"
#include "resources/module_resources.h"

#include <algorithm>

using namespace rcp::swt;
using tabrin::dpi::ImageDpiTool;

CPlainDialog::CPlainDialog(int dialogId) : CDialogImpl(ModuleResources().dialog(dialogId)) {}

namespace {

// Left for the window's frame on the screen.
constexpr int kFrameRoom = 32;
// Bounds the layouts done before the dialog opens, since a list that gains little from each
// widening could ask for many.
constexpr int kMostWidenings = 4;

// The most that one list of the composite lacks to show all its columns, beside a vertical scroll bar.
int MissingListWidth(const widgets::Composite& composite)
{
    // The largest lack counts, not the sum, through nested composites too. Columns of 500 in a
    // client area of 400 with a scroll bar of 17 lack 117; a list whose columns fit adds nothing,
    // not even the scroll bar.
    int missing = 0;
    for (const auto& child : composite.getChildren()) {
        if (const auto* list = dynamic_cast<const tabrin::listctrl::CListImpl*>(child->getHandle());
            list && list->GetTotalWidth() > list->GetClientRect().Width())
            missing = std::max(missing, list->GetTotalWidth() + os::Window::GetScrollBarThickness() -
                                            list->GetClientRect().Width());
        else if (const auto* inner = dynamic_cast<const widgets::Composite*>(child.get()))
            missing = std::max(missing, MissingListWidth(*inner));
    }
    return missing;
}

} // namespace

os::Size CPlainDialog::getInitialSize()
{
    const auto owner = getParentShell();
    // Without an owner the work area at the origin's screen is used. A work area 1920 wide allows
    // 1888.
    const int widest = os::GetWorkArea(owner ? owner->getBounds().Center() : os::Point{}).Width() - kFrameRoom;
    os::Size size = CDialogImpl::getInitialSize();
    // Laid out at each width, to see what its lists still lack: a list may get only a part of what the dialog gains.
    for (int pass = 0; pass < kMostWidenings && size.width < widest; ++pass) {
        // The lists' client widths are only current after the layout, so size, layout and
        // measuring must keep this order. If a list lacking 100 gets half of each gain, a dialog
        // of 600 goes to 700, 750 and 775. Only the width grows, and a template already at the
        // limit skips the loop.
        getShell()->setSize(size);
        getShell()->layoutAll();
        const int missing = MissingListWidth(*getShell());
        if (missing <= 0)
            break;
        size.width = std::min(size.width + missing, widest);
    }
    return size;
}

os::Image BandIcon(const CString& name)
{
    return ImageDpiTool::LoadSvgToIcon(
        CString::Format(u"%sresource\\toolicon16\\%s.svg", trelvo::commkit::CLibToolkit::GetAppModulePath(), name));
}

namespace tabrin {
namespace {

constexpr int kBandHeight = 50;
constexpr int kRowHeight = kBandHeight / 2;
constexpr int kTextIndent = 50;
constexpr int kRightMargin = 12;

class BandControl final : public widgets::Control {
public:
    BandControl(widgets::ParentRef parent, const TitleBand& band)
        : Control(parent, SWT::NONE), band_(band),
          informationIcon_(ImageDpiTool::ApliLoadIcon(dpi::IconResource::Information))
    {}

private:
    void createHandle() override { createNative<os::Window>(); }
    bool takesFocus() const override { return false; }

    os::Font TitleFont() const { return getFont().WithWeight(2 * os::kNormalWeight); }
    // Without a title the lines move up into its row.
    int SubTitlesTop() const { return band_.title.IsEmpty() ? 0 : kRowHeight; }

    os::Size computeContentSize(int) const override
    {
        int textWidth = TitleFont().GetTextWidth(band_.title);
        for (const CString& line : band_.subTitles)
            textWidth = std::max(textWidth, getFont().GetTextWidth(line));
        // A title and one line fill the least height of 50; a second line makes it 25 + 2 * 25 =
        // 75.
        const int rowsBottom = SubTitlesTop() + kRowHeight * static_cast<int>(band_.subTitles.size());
        return {kTextIndent + textWidth + kRightMargin, std::max(kBandHeight, rowsBottom)};
    }

    bool this_WM_PAINT(os::DeviceContext& dc) override
    {
        const os::Rect area = os::Rect::At({}, getSize());
        dc.FillRect(area, os::kWhite);
        DrawEtchedFoot(dc, area.Inflated(-1, 0));

        const os::Image& icon = band_.icon.IsNull() ? informationIcon_ : band_.icon;
        // Centred in the first 50 columns, which the texts leave free, with a third of the spare
        // height above it: an icon of 32 by 32 lands at 9, 6.
        dc.DrawImage(icon,
                     os::Point{(kBandHeight - icon.GetSize().width) / 2, (kBandHeight - icon.GetSize().height) / 3});

        const auto drawRow = [&](const CString& text, int top) {
            dc.DrawText(text, {kTextIndent, top, area.right, top + kRowHeight},
                        os::TextFormat::EndEllipsis | os::TextFormat::SingleLine | os::TextFormat::VCenter);
        };
        dc.SetTextColor(os::kBlack);
        dc.SetFont(TitleFont());
        drawRow(band_.title, 0);
        dc.SetFont(getFont());
        int top = SubTitlesTop();
        // Each line is drawn at the old top while the variable moves on: 25, then 50, under a
        // title.
        for (const CString& line : band_.subTitles)
            drawRow(line, std::exchange(top, top + kRowHeight));
        return true;
    }

    // Refers to the dialog's member, which must outlive this control. A temporary passed to the
    // constructor would leave it dangling.
    const TitleBand& band_;
    os::Image informationIcon_;
};

} // namespace

CTitleDialogImpl::CTitleDialogImpl(int dialogId, TitleBand band) : CPlainDialog(dialogId), band_(std::move(band)) {}

void CTitleDialogImpl::SetBand(TitleBand band)
{
    band_ = std::move(band);
    // Before the header exists, storing is enough: the control reads the band when it is created.
    if (bandControl_) {
        // The number of lines can change the height, hence the layout; the redraw shows new texts
        // even where the size stays.
        bandControl_->requestLayout();
        bandControl_->redraw();
    }
}

CTitleDialogImpl::ControlPtr CTitleDialogImpl::createHeader(const CompositePtr& parent)
{
    return bandControl_ = widgets::createChild<BandControl>(parent, band_);
}

} // namespace tabrin
