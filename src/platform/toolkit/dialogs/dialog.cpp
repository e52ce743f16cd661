/*
 * Builds dialogs from templates and connects their controls to code. A builder walks the tree of
 * items, creates a control for each, nests grids for groups and rows, and records controls by id.
 * SWTDialog places that view under an optional header, sizes the window, lets initContents fill
 * the controls, and only then adds default closing. CDialogImpl uses initContents to route each
 * control's selection to its handlers.
 */
#include "platform/toolkit/dialogs/dialog.h"

#include "platform/os/application.h"
#include "platform/toolkit/layout/layouts.h"

namespace rcp::swt::autouicreate {
namespace {

using namespace widgets;
using layout::GridData;
using Kind = TemplateItem::Kind;
using ControlPtr = trelvo::share_ptr<Control>;

constexpr int kDialogMargin = 12;
constexpr int kGroupMargin = 6;
constexpr int kSpacing = 8;
// What the frame of an edit or a list, and each of its lines, adds to the text in it.
constexpr int kFieldPadding = 12;
constexpr int kLinePadding = 4;

template <class T>
trelvo::share_ptr<T> CreateWithText(Composite& parent, const TemplateItem& item)
{
    auto control = createChild<T>(&parent, item.style);
    control->setText(item.text);
    return control;
}

// Turns an item's measures, given in characters and lines, into pixels. With a character 14 wide,
// 10 characters give 10 * 14 + 12 = 152; with a line height of 16, 3 lines give 3 * (16 + 4) + 12
// = 72.
GridData GridDataOf(const TemplateItem& item, const os::Font& font)
{
    GridData data(static_cast<GridData::Style>((item.widens ? GridData::FILL_HORIZONTAL : 0) |
                                               (item.deepens ? GridData::FILL_VERTICAL : 0)));
    data.horizontalSpan = item.span;
    if (item.kind == Kind::Group)
        data.verticalAlignment = SWT::FILL;
    else if (item.kind == Kind::Grid && !item.deepens)
        data.verticalAlignment = SWT::TOP;

    if (item.characters > 0) {
        // A width given for a caption can only add room, so that it never clips.
        const bool isCaption = item.kind == Kind::Button || (item.kind == Kind::Label && !(item.style & SWT::WRAP));
        // An item with children is treated like a caption: its width is a lower limit, so that
        // wider content can still enlarge it. For the rest it is the preferred width.
        const bool holdsOthers = !item.children.empty();
        (isCaption || holdsOthers ? data.minimumWidth : data.widthHint) =
            item.characters * font.GetTextWidth(u"字") + kFieldPadding;
    }
    if (item.lines > 0)
        data.heightHint = item.lines * (font.GetLineHeight() + kLinePadding) + kFieldPadding;
    return data;
}

class ViewBuilder {
public:
    explicit ViewBuilder(AutoUICreate::Widgets& widgets) : widgets_(widgets) {}

    // Calls itself through Add and Create for groups and grids, so a whole branch exists before
    // the next item is begun. Children are created in template order, which is the order in which
    // the grid places them.
    void Fill(Composite& composite, const ui::Items& items, int columns, int margin)
    {
        for (const TemplateItem& item : items)
            Add(composite, item);
        const auto grid = composite.useLayout<layout::GridLayout>(columns);
        grid->setMargins(margin);
        grid->setSpacing(kSpacing);
    }

private:
    void Add(Composite& parent, const TemplateItem& item)
    {
        const ControlPtr control = Create(parent, item);
        control->setLayoutData(GridDataOf(item, control->getFont()));
        control->setVisible(!item.hidden);
        if (item.disabled)
            control->setEnabled(false);
        // Id 0 stands for no id and may occur any number of times. Other ids must be unique across
        // the whole dialog, nested items included, since the map would silently keep only the
        // first control.
        if (item.id != 0 && !widgets_.emplace(item.id, control).second)
            throw trelvo::Exception(CString::Format(u"对话框模板中的控件编号 %d 重复。", item.id));
    }

    ControlPtr Create(Composite& parent, const TemplateItem& item)
    {
        switch (item.kind) {
        case Kind::Label: return CreateWithText<Label>(parent, item);
        case Kind::Separator: return createChild<Label>(&parent, item.style | SWT::SEPARATOR);
        case Kind::Edit: return CreateWithText<Text>(parent, item);
        case Kind::Combo: return createChild<Combo>(&parent, item.style);
        case Kind::Progress: return createChild<ProgressBar>(&parent);
        case Kind::Button: {
            const auto button = CreateWithText<Button>(parent, item);
            if (item.isDefault)
                button->makeDefault();
            return button;
        }
        case Kind::Group: {
            const auto group = CreateWithText<Group>(parent, item);
            Fill(*group, item.children, item.columns, kGroupMargin);
            return group;
        }
        // An empty area for code to put its own control in; the fill layout stretches that control
        // over all of it. Children of the item are not created.
        case Kind::Place: {
            const auto place = createChild<Composite>(&parent);
            place->useLayout<layout::FillLayout>();
            return place;
        }
        // Both leave the switch and become a plain composite below. It has no margin, so its
        // content lines up with the controls around it, and its style keeps it from forming a
        // radio group of its own.
        case Kind::Grid:
        case Kind::Spring: break;
        }
        const auto grid = createChild<Composite>(&parent, SWT::NO_RADIO_GROUP);
        Fill(*grid, item.children, item.columns, 0);
        return grid;
    }

    AutoUICreate::Widgets& widgets_;
};

} // namespace

trelvo::share_ptr<Composite> AutoUICreate::createView(ParentRef parent, const DialogTemplate& dialog)
{
    // Without this, the ids of an earlier view would be reported as duplicates.
    widgets_.clear();
    auto view = createChild<Composite>(parent);
    ViewBuilder(widgets_).Fill(*view, dialog.rows, 1, kDialogMargin);
    return view;
}

void AutoUICreate::raiseMissing(int id)
{
    throw trelvo::Exception(CString::Format(u"对话框中没有编号为 %d 的此类控件。", id));
}

} // namespace rcp::swt::autouicreate

namespace rcp::swt::widgets {
namespace {

using autouicreate::DialogTemplate;

// A template without a caption gets no dialog trim, though it can still be resizable.
int ShellStyleOf(const DialogTemplate& dialog)
{
    return SWT::PRIMARY_MODAL | (dialog.caption.IsEmpty() ? 0 : SWT::DIALOG_TRIM) |
           (dialog.frame == DialogTemplate::Resizable ? SWT::RESIZE : 0);
}

} // namespace

// The style is taken from the parameter, because the base is constructed before template_ exists.
SWTDialog::SWTDialog(const DialogTemplate& dialog, ShellPtr parentShell)
    : Window(std::move(parentShell), ShellStyleOf(dialog)), template_(dialog)
{}

SWTDialog::ControlPtr SWTDialog::createContents(const CompositePtr& parent)
{
    using layout::GridData;
    getShell()->setText(template_.caption.IsEmpty() ? os::Application::GetName() : template_.caption);
    const auto grid = parent->useLayout<layout::GridLayout>();
    grid->setMargins(0);
    grid->setSpacing(0);
    if (const ControlPtr header = createHeader(parent))
        header->setLayoutData(GridData(GridData::FILL_HORIZONTAL));
    const CompositePtr view = builder_.createView(parent, template_);
    view->setLayoutData(GridData(GridData::FILL_BOTH));

    // The lists that are filled next need their sizes already.
    getShell()->setSize(parent->computeSize());
    getShell()->fitContents();
    parent->layoutAll();
    initContents(parent, builder_);

    // Runs after initContents, so OK and Cancel close the dialog by themselves only where no
    // listener was added. The controls of a CDialogImpl listen already, which leaves closing to
    // OnOK and OnCancel. The test for disposal is needed because initContents may have removed a
    // control.
    for (const auto& [id, control] : builder_.getWidgets()) {
        if ((id == IDOK || id == IDCANCEL) && !control->isDisposed() && !control->isListening(SWT::Selection))
            control->onSelected([this, id = id] { closeWith(id); });
    }
    return parent;
}

// Listens to the controls before OnInitDialog runs, so selections made from then on reach the
// handlers.
void CDialogImpl::initContents(const CompositePtr&, autouicreate::AutoUICreate& builder)
{
    for (const auto& [id, control] : builder.getWidgets()) {
        const bool isRadio = control->getStyle() & SWT::RADIO;
        control->onSelected([this, id = id, isRadio] {
            // A radio button also reports a selection when it loses its mark. On a change from A
            // to B, only B passes this test, so one command is dispatched and not two.
            if (!isRadio || IsDlgButtonChecked(id))
                dispatchCommand(id);
        });
    }
    OnInitDialog();
}

// OnCommand never receives IDOK or IDCANCEL; a subclass handles those in OnOK and OnCancel.
void CDialogImpl::dispatchCommand(int id)
{
    switch (id) {
    case IDOK: return OnOK();
    case IDCANCEL: return OnCancel();
    default: return OnCommand(id);
    }
}

} // namespace rcp::swt::widgets
