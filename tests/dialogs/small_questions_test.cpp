// The dialogs that ask one thing and leave the rest to their caller.
#include "dialogs/input_message_box.h"
#include "dialogs/steel_scope_dialog.h"
#include "frame/constants.h"
#include "support/journey.h"

namespace {

using SmallQuestions = JourneyTest;

// A refused input leaves the box open, as the next text is typed into the same dialog. The
// accepted formula is returned as typed, 2*3 and not 6.
TEST_F(SmallQuestions, TheAmountBoxTakesOnlyAFormulaThatCanBeCalculated)
{
    Start();
    CInputMessageBoxAmountNotify amounts;
    CInputMessageBox box({.caption = u"典型清单", .initialText = u"12", .validator = &amounts});
    ExpectDialog("典型清单", [&](UiWindow dialog) {
        // One key press must empty the box, so the initial 12 has to be selected when it opens.
        Press("Delete");
        Press("Enter");
        EXPECT_EQ(LastMessage(), (Message{"输入值", "输入的值不能为空。"}));
        // The three inputs fail at different stages: an open bracket while parsing, a variable
        // without a value, and a division by zero while calculating. Only the beginning of the
        // message is compared.
        for (const auto& [text, refusal] : {std::pair{"2*(3", u"表达式解析错误:"},
                                            {"a+1", u"表达式错误:存在无法计算的变量"},
                                            {"1/0", u"表达式计算错误:"}}) {
            Type(text);
            Press("Enter");
            EXPECT_TRUE(LastMessage().text.StartsWith(refusal)) << text;
        }
        Type("2*3");
        dialog.ClickButton("确定");
    });
    EXPECT_EQ(box.DoModal(), IDOK);
    EXPECT_EQ(box.GetInputText(), "2*3");

    CInputMessageBox digits({.digitsOnly = true, .validator = &amounts});
    ExpectDialog("输入", [](UiWindow dialog) {
        // The three characters are dropped while typing, before the validator is asked.
        Type("-a.");
        EXPECT_EQ(dialog.Find<os::Edit>().GetText(), "");
        Press("Esc");
    });
    EXPECT_EQ(digits.DoModal(), IDCANCEL);
}

TEST_F(SmallQuestions, OnlyAConfirmedSteelScopeIsRememberedAcrossRestarts)
{
    // Starts and stops the application around one question, so the button found checked can only
    // come from what was saved. Anything but OK yields an empty string.
    const auto ask = [this](const CString& shown, const CString& chosen, const CString& button) {
        Start();
        ExpectDialog("设置未计价钢筋定额", [&](UiWindow dialog) {
            EXPECT_TRUE(dialog.Button(shown).IsChecked());
            dialog.Check(chosen);
            dialog.ClickButton(button);
        });
        CSetGjRationDlg dialog;
        const int code = dialog.open();
        Stop();
        return code == IDOK ? dialog.GetStatScope() : CString();
    };
    const CString all = TEXT_SCOPE_ALL_ITEM_LAYERS, current = TEXT_SCOPE_CURRENT_ITEM_LAYER;
    EXPECT_EQ(ask(all, current, "确定"), current);
    // The third question still finds the current layer checked, which proves that the cancelled
    // choice was not saved.
    EXPECT_EQ(ask(current, all, "取消"), "");
    EXPECT_EQ(ask(current, all, "确定"), all);
}

} // namespace
