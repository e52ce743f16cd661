// Asks the small questions of an input command in a message box.
#pragma once

#include "platform/commands/input_events.h"

class CShowDialogEvent final : public IShowDialogEvent {
public:
    bool Confirm(const CString& question, const CString& caption) override;
};
