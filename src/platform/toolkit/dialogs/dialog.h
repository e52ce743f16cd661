// Modal dialogs whose controls come from a template. See docs/dialogs.md.
#pragma once

#include "platform/toolkit/dialogs/window.h"
#include "platform/toolkit/widgets/basic_controls.h"

namespace rcp::swt::autouicreate {

// Builds the widgets of a template and finds them by id.
class AutoUICreate {
public:
    using Widgets = std::map<int, trelvo::share_ptr<widgets::Control>>;

    // Answers the composite, made in `parent`, that holds them all. Raises when the template uses an id twice.
    trelvo::share_ptr<widgets::Composite> createView(widgets::ParentRef parent, const DialogTemplate& dialog);

    // T is Button, Text, Combo, Label, Group, ProgressBar, or Composite for a place. Raises when there is no such T.
    template <class T = widgets::Control>
    trelvo::share_ptr<T> findWidgetById(int id) const
    {
        const auto found = widgets_.find(id);
        auto widget = found == widgets_.end() ? nullptr : trelvo::dynamic_pointer_cast<T>(found->second);
        if (!widget)
            raiseMissing(id);
        return widget;
    }
    const Widgets& getWidgets() const { return widgets_; }

private:
    [[noreturn]] static void raiseMissing(int id);

    Widgets widgets_;
};

} // namespace rcp::swt::autouicreate

namespace rcp::swt::widgets {

// As large as its contents need, and centred on its owner.
class SWTDialog : public application::Window {
public:
    // The template must outlive the dialog.
    explicit SWTDialog(const autouicreate::DialogTemplate& dialog, ShellPtr parentShell = nullptr);

    template <class T = Control>
    trelvo::share_ptr<T> GetDlgItem(int id) const
    {
        return builder_.findWidgetById<T>(id);
    }
    // Of a label, a button, an edit or a combo box.
    CString GetDlgItemText(int id) const { return GetDlgItem<TextControl>(id)->getText(); }
    void SetDlgItemText(int id, const CString& text) { GetDlgItem<TextControl>(id)->setText(text); }
    bool IsDlgButtonChecked(int id) const { return GetDlgItem<Button>(id)->getSelection(); }
    void CheckDlgButton(int id, bool checked) { GetDlgItem<Button>(id)->setSelection(checked); }

protected:
    ControlPtr createContents(const CompositePtr& parent) override;
    // Makes a banner in `parent`, which then stands across the top; none at first.
    virtual ControlPtr createHeader(const CompositePtr&) { return nullptr; }
    // The template's widgets exist: fill them and listen to them. A button with the id IDOK or IDCANCEL that has no
    // listener afterwards closes the dialog with its id.
    virtual void initContents(const CompositePtr& /*parent*/, autouicreate::AutoUICreate& /*builder*/) {}

private:
    const autouicreate::DialogTemplate& template_;
    autouicreate::AutoUICreate builder_;
};

// A dialog that is told of its controls by id, and needs no listeners.
class CDialogImpl : public SWTDialog {
public:
    using SWTDialog::SWTDialog;

    // Answers the code given to EndDialog.
    int DoModal() { return open(); }
    void EndDialog(int code) { closeWith(code); }

protected:
    virtual void OnInitDialog() {}
    // Any other button was pressed, or an item of a combo box was chosen.
    virtual void OnCommand(int /*id*/) {}
    virtual void OnOK() { EndDialog(IDOK); }
    // Also for Esc and the close box, which do nothing unless this ends the dialog.
    virtual void OnCancel() { EndDialog(IDCANCEL); }

private:
    void initContents(const CompositePtr& parent, autouicreate::AutoUICreate& builder) final;
    void handleShellCloseEvent() final { OnCancel(); }
    void dispatchCommand(int id);
};

} // namespace rcp::swt::widgets
