/*
 * Runs the resource panel, which shows one of two browsers: one docked in the frame, one floating
 * beside the running dialog. ShowPanel picks the browser and fills it with shelves made from the
 * current controller and project; picks then travel from the browser through Deliver to the main
 * module's observer. The pointer shown_ tells which browser is up, and null means closed, so the
 * order in which it is set and cleared matters throughout. A dialog's controller can displace the
 * page's, which HidePanel puts back when the floating browser closes.
 */
#include "workbench/resources/resource_panel.h"

#include "platform/editing/resource_controller.h"
#include "platform/foundation/service_ids.h"
#include "platform/os/application.h"
#include "platform/os/desktop.h"
#include "platform/os/top_level.h"
#include "platform/services/main_module_service.h"
#include "platform/services/resource_service.h"
#include "platform/services/software_listener_service.h"
#include "workbench/frame_shell.h"

#include <algorithm>
#include <utility>

using namespace Bill_Rcp::Service_Rcp;
using ResControler::ResourceInputKind;

namespace workbench {

namespace {

constexpr char16_t kTitle[] = u"资源录入";
// The bar belongs to the prefix, so a filter counts as a picker's only when the mode is a whole
// word of its own.
constexpr std::u16string_view kInsertMode = u"插入|";
constexpr std::u16string_view kReplaceMode = u"替换|";
constexpr os::Size kFloatingSize{440, 520};

// Opened for one choice, by the attribute view or a dialog.
bool IsPicker(const ResInputRequest& request)
{
    return request.filter.StartsWith(kInsertMode) || request.filter.StartsWith(kReplaceMode);
}

// The mode and the types as words, such as "替换人材机" or "插入材料、主材".
CString TitleOf(const ResInputRequest& request)
{
    if (!IsPicker(request))
        return kTitle;
    // The filter "插入|材料|主材" splits into three words; the first is the mode and the other two are
    // joined behind it.
    std::vector<CString> words = request.filter.Split(u'|');
    const CString mode = words.front();
    words.erase(words.begin());
    return mode + CString::Join(words, u"、");
}

} // namespace

// A title with a close button over the browser; its left edge can be dragged.
class ResourcePanel::Dock final : public os::Window {
public:
    explicit Dock(ResourcePanel& panel) : frame_(panel.frame_)
    {
        // The parts are created as children of this window, so it has to exist first.
        Create(frame_.getWindow());
        Show(false);
        SetCursor(os::Cursor::SizeHorizontal);
        for (os::Window* part : std::initializer_list<os::Window*>{&title, &close_, &browser}) {
            part->Create(this);
            // Only the uncovered strip at the left keeps the sizing cursor.
            part->SetCursor(os::Cursor::Arrow);
        }
        close_.SetText(u"×");
        close_.SetToolTip(u"关闭");
        close_.SetFlat(true);
        // Were the button to take the focus, TakeOffScreen would no longer find it in the browser
        // and would not give it back.
        close_.SetFocusable(false);
        close_.onClick = [&panel] { panel.HidePanel(); };
    }
    // Destroys the window while the parts and the overrides of this class still exist.
    ~Dock() override { Destroy(); }

    void Open() { frame_.ShowSidePane(this, width_); }

    os::Label title;
    ResourceBrowser browser;

private:
    static constexpr int kGrip = 5;
    static constexpr int kTitleHeight = 24;
    static constexpr int kLeastWidth = 300;

    void OnSize(os::Size size) override
    {
        title.SetBounds({2 * kGrip, 0, size.width - kTitleHeight, kTitleHeight});
        close_.SetBounds({size.width - kTitleHeight, 0, size.width, kTitleHeight});
        // Leaves the grip uncovered at the left, so that the mouse reaches this window there.
        browser.SetBounds({kGrip, kTitleHeight, size.width, size.height});
    }

    bool OnMouseMove(const os::MouseEvent& event) override
    {
        if (event.button != os::MouseButton::Left)
            return false;
        // The right edge stays put, so a pointer left of the pane has a negative x and widens it:
        // at width 420 and x = -30 the new width is 420 + 30 + 2 = 452. The 2 keeps the pointer in
        // the middle of the grip. The width outlasts hiding, as it is a member.
        width_ = std::max(kLeastWidth, GetBounds().Width() - event.position.x + kGrip / 2);
        Open();
        return true;
    }

    FrameShell& frame_;
    os::PushButton close_;
    int width_ = 420;
};

// It belongs to the dialog that is running, and goes with it.
class ResourcePanel::Floating final : public os::ToolWindow {
public:
    explicit Floating(ResourcePanel& panel) : panel_(panel) {}
    ~Floating() override { Destroy(); }

    // Needs a running dialog, since the placing reads the owner's bounds. The window is kept while
    // the same dialog runs, and with it the place the user gave it; another dialog gets a new one.
    void Open(const CString& title)
    {
        os::Dialog* dialog = os::Dialog::GetRunning();
        if (!IsWindow() || GetOwner() != dialog) {
            Destroy();
            Create(dialog);
            browser.Create(this);
            PlaceBesideOwner();
        }
        SetText(title);
        Show();
        Activate();
    }

    ResourceBrowser browser;

private:
    // At the dialog's right, on the screen. Where the two fit side by side only when the dialog stands further
    // left, the pair is centred on the screen, so that the picker covers none of the dialog's columns.
    void PlaceBesideOwner()
    {
        os::Window& dialog = *GetOwner();
        os::Rect owner = dialog.GetBounds();
        const os::Rect screen = os::GetWorkArea(owner.Center());
        const os::Size size{std::min(kFloatingSize.width, screen.Width()),
                            std::min(kFloatingSize.height, screen.Height())};
        const int overflow = owner.right + size.width - screen.right;
        // On a screen from 0 to 1920, a dialog from 700 to 1600 with a picker of 440 overflows by
        // 120, but 900 + 440 fits. The slack is 580, so the dialog moves to 290 and the picker
        // starts at 1190.
        if (overflow > 0 && owner.Width() + size.width <= screen.Width()) {
            const int slack = screen.Width() - owner.Width() - size.width;
            owner = owner.Moved(screen.left + slack / 2 - owner.left, 0);
            dialog.SetBounds(owner);
        }
        // Where the pair can't fit, the picker keeps to the right edge of the screen and overlaps
        // the dialog.
        const int left = std::max(screen.left, std::min(owner.right, screen.right - size.width));
        const int top = std::max(screen.top, std::min(owner.top, screen.bottom - size.height));
        SetBounds(os::Rect::At({left, top}, size));
        browser.SetBounds(GetClientRect());
    }

    void OnSize(os::Size) override { browser.SetBounds(GetClientRect()); }

    bool OnCloseRequest() override
    {
        panel_.HidePanel();
        return true;
    }

    void OnDestroy() override
    {
        // When the window goes with its dialog, the panel must not go on counting this browser as
        // shown, and the page's source has to come back.
        if (panel_.shown_ == &browser)
            panel_.HidePanel();
    }

    ResourcePanel& panel_;
};

// The docks use the panel while it is still being built: Dock reads frame_, which must therefore
// stay declared before dock_.
ResourcePanel::ResourcePanel(FrameShell& frame, orvane::framework::IBundleContext& services)
    : frame_(frame), mainModule_(services.getServiceAs<IMainModuleService>(QD_SERVICE_MAIN_MODULE)),
      resources_(services.getServiceAs<IResourceService>(kResourceServiceId)), dock_(std::make_unique<Dock>(*this)),
      floating_(std::make_unique<Floating>(*this))
{
    Connect(dock_->browser);
    Connect(floating_->browser);
    mainModule_->SetResInputPanel(this);
    const auto events = services.getServiceAs<ISoftwareListenerService>(QD_SERVICE_SOFTWARE_LISTENER);
    for (const char16_t* name : {kUnmatchedInputEvent, kUnmatchedUndoEvent}) {
        // The listener holds the service and not the panel, because it isn't removed when the
        // panel goes. It asks for the current panel each time, and the destructor has set that to
        // null.
        events->AddListener(name, [mainModule = mainModule_](const SoftwareEvent&) {
            if (IResInputDlgStateManagerEx* panel = mainModule->GetResInputPanel())
                panel->RefreshPanel();
        });
    }
}

ResourcePanel::~ResourcePanel()
{
    // Unlike HidePanel, this tells the observer nothing.
    TakeOffScreen();
    mainModule_->SetResInputPanel(nullptr);
}

void ResourcePanel::Connect(ResourceBrowser& browser)
{
    browser.onPick = [this](const ResourceBrowser::Delivery& delivery) { Deliver(delivery); };
    browser.onDragStart = [this](const ResourceBrowser::Delivery& delivery) { dragged_ = delivery; };
    browser.onLibraryChosen = [this](const Library& library) {
        resources_->SetCurrentLibrary(library);
        // The choice is remembered twice: by the service, and by the controller if there is one.
        if (source_.controller)
            source_.controller->MemorySelResDbObject(library);
    };
    // Esc closes a picker, but a panel opened for the page stays and only gives up the keyboard.
    browser.onLeave = [this] { IsPicker(request_) ? HidePanel() : GiveFocusBack(); };
}

void ResourcePanel::SetResController(CResControllerBase* controller, VrQdProjectLib::IBillProject* project)
{
    if (!controller || !os::Dialog::GetRunning())
        displaced_.reset();
    else if (shown_ != &floating_->browser)
        displaced_ = source_;
    if (project != source_.project)
        told_.clear();
    source_ = {controller, project};
    if (!controller)
        HidePanel();
    else if (!displaced_)
        RefreshPanel();
}

void ResourcePanel::ShowPanel(const ResInputRequest& request)
{
    ResourceBrowser* browser = request.besideDialog ? &floating_->browser : &dock_->browser;
    if (shown_ != browser) {
        TakeOffScreen();
        // Taken after the old browser has gone, which may just have handed the focus back;
        // otherwise a control in a hidden browser could be remembered. A repeated request for the
        // same browser keeps the earlier window.
        focusBefore_ = os::Window::GetFocused();
    }
    request_ = request;
    // Opening the floating window may destroy the one of an earlier dialog. With shown_ still set,
    // its OnDestroy would hide the panel in the middle of this call.
    shown_ = nullptr;
    if (request.besideDialog) {
        floating_->Open(TitleOf(request));
    } else {
        dock_->title.SetText(TitleOf(request));
        dock_->Open();
    }
    shown_ = browser;
    Present(request.category);
    shown_->Locate(request.searchCode);
    if (IsPicker(request))
        shown_->FocusSearch();
}

void ResourcePanel::Present(const CString& category)
{
    // An empty filter has to give an empty list, which MakeShelves reads as the whole page. The
    // mode word stays in the list and relies on LibraryTypesOf passing over words that name no
    // type.
    const std::vector<CString> types = request_.filter.IsEmpty() ? std::vector<CString>() : request_.filter.Split(u'|');
    const bool replaces = request_.filter.StartsWith(kReplaceMode);
    std::vector<CString> unreadable;
    shown_->ShowShelves(MakeShelves(source_, types, unreadable), category,
                        replaces ? ResourceInputKind::Replace : ResourceInputKind::Insert);
    TellUnreadable(unreadable);
}

// Once for each list, since the panel is shown anew whenever the page or a dialog changes.
void ResourcePanel::TellUnreadable(const std::vector<CString>& unreadable)
{
    std::vector<CString> untold;
    for (const CString& reason : unreadable) {
        // The insertion succeeds only for a reason not told before; SetResController empties the
        // set when the project changes.
        if (told_.insert(reason).second)
            untold.push_back(reason);
    }
    if (!untold.empty())
        os::ShowMessageBox(CString::Join(untold, u"\n") + u"\n\n这份列表不在资源录入中列出，工程中保存的内容保持不变。",
                           kTitle, os::MessageButtons::Ok, os::MessageIcon::Warning);
}

void ResourcePanel::RefreshPanel()
{
    // The empty category keeps the shelf in front.
    if (shown_)
        Present({});
}

void ResourcePanel::FollowLibraries()
{
    if (shown_)
        shown_->FollowLibrary();
}

void ResourcePanel::HidePanel()
{
    if (!shown_)
        return;
    // Has to come before TakeOffScreen, which clears shown_, and before the observer is told, so
    // that it already finds the page's source in place.
    if (shown_ == &floating_->browser && displaced_)
        source_ = *std::exchange(displaced_, std::nullopt);
    TakeOffScreen();
    // Told last, with shown_ null, so an observer that calls HidePanel again returns at once.
    if (ResControler::IResourceInputObserver* observer = mainModule_->GetResInputObserver())
        observer->OnInputResources(ResourceInputKind::PanelClosed, nullptr, {});
}

void ResourcePanel::TakeOffScreen()
{
    const ResourceBrowser* browser = std::exchange(shown_, nullptr);
    if (!browser)
        return;
    // The focus moves before the browser is hidden, while it can still be found there. Focus that
    // is elsewhere is left alone.
    if (browser->Contains(os::Window::GetFocused()))
        GiveFocusBack();
    if (browser == &dock_->browser)
        frame_.ShowSidePane(nullptr, 0);
    else
        floating_->Show(false);
}

void ResourcePanel::GiveFocusBack()
{
    if (focusBefore_)
        focusBefore_->SetFocus();
}

// By value: the observer may refresh or hide the panel.
void ResourcePanel::Deliver(ResourceBrowser::Delivery delivery) // NOLINT(performance-unnecessary-value-param)
{
    if (ResControler::IResourceInputObserver* observer = mainModule_->GetResInputObserver(); observer && delivery)
        delivery(*observer);
}

// Emptying dragged_ makes each drag count once; a second call hands over an empty delivery, which
// Deliver ignores.
void ResourcePanel::InputDraggedResources() { Deliver(std::exchange(dragged_, {})); }

bool ResourcePanel::CanOfferPage() const
{
    return source_.controller && !source_.controller->GetResDisplayList().empty();
}

void ResourcePanel::Toggle() { shown_ ? HidePanel() : FocusSearch(); }

void ResourcePanel::FocusSearch()
{
    if (!shown_)
        ShowPanel({});
    else if (!HasKeyboard())
        focusBefore_ = os::Window::GetFocused();
    shown_->FocusSearch();
}

} // namespace workbench
