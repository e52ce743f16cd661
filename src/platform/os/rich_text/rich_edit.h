// A text box for formatted text, laid out as one long page: it never scrolls itself, its owner moves it.
#pragma once

#include "platform/os/rich_text/rich_text.h"

namespace os {

constexpr int kTwipsPerPoint = 20;
constexpr int kTwipsPerPixel = 15;

class RichEdit : public MultiLineEdit {
public:
    // These two also run for what setters and a new width bring about.
    Callback onContentSize;
    Callback onCaretMove;

    // Both replace all text and empty the undo history.
    void SetRichText(const RichText& text);
    void SetText(const CString& text) override;

    // The room that the whole text needs at the present width.
    Size GetContentSize() const;
    void SetMargins(int left, int right);
    void SetTabWidth(int pixels);
    // Shows web addresses as links.
    void SetLinkDetection(bool detect);

    bool IsModified() const;
    void ClearModified();
    // What is typed next is undone apart from what was typed before.
    void EndUndoGroup();

    Rect GetCaretRect() const;
    // Counted from 0, wrapped lines included.
    int GetCaretLine() const;
    // From the start of that line.
    CString GetTextBeforeCaret() const;
    int GetPositionAt(Point point) const;

private:
    void CreateWidget(Peer& peer) override;

    bool modifiedInEarlierGroup_ = false;
};

} // namespace os
