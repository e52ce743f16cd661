// The entries of the colour-mark submenu. Unlike other view actions they are enabled unless the view says otherwise.
#pragma once

#include "actions/view_actions.h"
#include "platform/model/settings.h"

// The name of the tag, without a colour key, that takes the mark off the selected rows.
inline constexpr std::u16string_view kClearMarkName = u"清除标记";

// The command that marks rows with the colour of that key; for an unknown key, the one that clears their marks.
CommandId MarkCommandOf(const CString& colorKey);

class CColorSignAction : public CViewCommandAction {
public:
    using CViewCommandAction::CViewCommandAction;

    void Update() override;
};

// Marks the selected rows with the tag's colour, which it shows as its icon.
struct CSetColorSignAction : CColorSignAction {
    CSetColorSignAction(const VrQdProjectLib::ApplyColorTag& tag, IEditorCommand* host);
};

struct CClearAllColorSignAction : CColorSignAction {
    explicit CClearAllColorSignAction(IEditorCommand* host);
};

struct CPrjColorSignManagerAction : CColorSignAction {
    explicit CPrjColorSignManagerAction(IEditorCommand* host);
};
