// What the dialogs share in which the user types in a row that no library has.
#pragma once

#include "platform/commands/input_commands.h"
#include "platform/services/user_define_dlg_service.h"
#include "platform/toolkit/dialogs/dialog.h"

void OfferUnits(rcp::swt::widgets::Combo& units, const CString& selected);

struct FieldCheck {
    bool fails;
    CString message;
    trelvo::share_ptr<rcp::swt::widgets::Control> field;
};

// The check that the box of that name is not blank.
FieldCheck Filled(const rcp::swt::widgets::SWTDialog& dialog, int id, const CString& name);
// Reports the first check that fails, and takes the user to its field.
bool Passes(std::initializer_list<FieldCheck> checks, const CString& caption);

// As it would be typed: in the plain measure of its unit.
CString QuantityToType(const VrQdProjectLib::IWastNode& record);

// Inserts a main material or an equipment as one undo step, and makes it the target's focused node, so that the next
// one follows it. Tells the user when the place takes none.
void InsertCustomGoods(VrQdProjectLib::IBillProject& project, CustomMaterialTarget& target,
                       VrQdProjectLib::bpResTypeEnum kind, const UserDefineWastage& values, const CString& caption);
