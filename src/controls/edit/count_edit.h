// The number filter of the batch-setting fields: attach it with SubclassWindow(*text->getTextBox()).
#pragma once

#include "platform/grid/custom_edit.h"

class CCountEdit : public tabrin::listctrl::CCustomEdit {
public:
    using CCustomEdit::CCustomEdit;

protected:
    // The clipboard's number, rounded to the decimals, replaces the whole text. Anything else is refused.
    bool OnPaste() override;
};
