// A text box of several lines that hands a changed text to its owner when the user leaves it.
#pragma once

#include "platform/toolkit/widgets/basic_controls.h"

class IEditorCommand;

class CTextEditCtrl : public rcp::swt::widgets::Composite {
public:
    // The owner gets CommandId::EditWorkContentText and reads GetText; IsModified is still true meanwhile.
    CTextEditCtrl(rcp::swt::widgets::ParentRef parent, IEditorCommand& owner);

    void createWidget() override;

    // Drops whatever has been typed.
    void SetText(const CString& text);
    CString GetText() const;
    // Whether the text differs, by more than blanks at its ends, from the one last given or handed over.
    bool IsModified() const { return modified_; }
    // Hands a modified text over now, as leaving the box does.
    void Commit();

private:
    void modifyText();

    IEditorCommand& owner_;
    trelvo::share_ptr<rcp::swt::widgets::Text> text_;
    CString stored_;
    bool modified_ = false;
    bool committing_ = false;
};
