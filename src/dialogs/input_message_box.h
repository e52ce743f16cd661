// A box that asks for one line of text.
#pragma once

#include "controls/title/plain_dialog.h"
#include "platform/grid/custom_edit.h"

// Checks the text when a button is pressed. This one accepts anything.
class CInputMessageBoxNotify {
public:
    virtual ~CInputMessageBoxNotify() = default;

    // False keeps the box open. It may change the text; a message is shown either way.
    virtual bool CheckInput(int /*resultCode*/, CString& /*text*/, CString& /*message*/, int /*userValue*/)
    {
        return true;
    }
};

// Accepts a formula of plain numbers that can be calculated.
class CInputMessageBoxAmountNotify final : public CInputMessageBoxNotify {
public:
    bool CheckInput(int resultCode, CString& text, CString& message, int userValue) override;
};

struct InputMessageBoxInfo {
    // Each of the three has a general text when it is left empty.
    CString title;
    CString prompt;
    CString caption;
    bool password = false;
    bool digitsOnly = false;
    CString initialText;
    int userValue = 0; // for the validator
    CInputMessageBoxNotify* validator = nullptr;
};

class CInputMessageBox final : public tabrin::CTitleDialogImpl {
public:
    explicit CInputMessageBox(InputMessageBoxInfo info);

    // As it was typed, a formula too.
    const CString& GetInputText() const { return text_; }

private:
    void OnInitDialog() override;
    void OnOK() override { Finish(IDOK); }
    void OnCancel() override { Finish(IDCANCEL); }

    void Finish(int resultCode);
    bool AcceptInput(int resultCode);
    void SelectText();

    InputMessageBoxInfo info_;
    CString text_;
    trelvo::share_ptr<rcp::swt::widgets::Text> edit_;
    tabrin::listctrl::CCustomEdit digits_{tabrin::listctrl::EditFlags::Integer};
};
