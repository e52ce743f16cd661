// The page of the rich-text viewer: a rich edit that loads files.
#pragma once

#include "platform/os/rich_text/rich_edit.h"

#include <optional>

// The format of text that brings none of its own.
struct CRtfEditSettings {
    CString face = u"Lucida Sans Unicode";
    int points = 10;
    int weight = os::kNormalWeight;
    os::Color textColor = os::GetSysColor(os::SystemColor::WindowText);
    os::Color background = os::kWhite;
    int leftMargin = 0;
    int rightMargin = 0;
    int tabSize = 4; // in characters of average width
    int textLimit = 0x400000;
    bool detectLinks = true;
    bool wordWrap = true;
};

class CRtfEditView : public os::RichEdit {
public:
    enum class StreamFormat { Text = 1, Rtf = 2 };
    static StreamFormat GetStreamFormat(const CString& fileName);

    ~CRtfEditView() override { Destroy(); }

    // False, with the text unchanged, for a file that is missing, broken or longer than the text limit.
    bool LoadFile(const CString& path);
    void SetFilePath(const CString& path);
    // Loads the file and remembers it.
    bool OpenFile(const CString& path);
    // Takes the next name "New<n>.rtf" that no file in the current folder has.
    void NewDocument();
    const CString& GetFilePath() const { return path_; }
    const CString& GetName() const { return name_; }

    void ApplySettings(const CRtfEditSettings& settings);
    void ShowContextMenu(const os::ContextMenuEvent& event);

    // Counted from 1, with tabs expanded.
    struct CaretPosition {
        int line;
        int column;
    };
    CaretPosition GetCaretPosition() const;

protected:
    bool OnKeyDown(const os::KeyEvent& event) override;
    bool OnTextInput(const CString& text) override { return WouldExceedLimit(text); }
    bool OnPaste() override;
    bool OnContextMenu(const os::ContextMenuEvent& event) override;

private:
    bool WouldExceedLimit(const CString& added) const;

    CString path_;
    CString name_;
    CRtfEditSettings settings_;
    bool atWordBoundary_ = false;
};

// Offers one picture to whoever embeds it.
class CDataSource {
public:
    explicit CDataSource(os::Image bitmap = {}) : bitmap_(std::move(bitmap)) {}

    // Nothing when it holds no picture.
    std::optional<os::Image> GetData() const { return bitmap_.IsNull() ? std::nullopt : std::optional(bitmap_); }

private:
    os::Image bitmap_;
};
