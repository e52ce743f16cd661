// The rules for the cells of purchased materials and equipment.
#pragma once

#include "platform/commands/modify_data_value.h"
#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

// Such a project, unlike a line, buys consumables of its own.
bool IsStationOrPlant(VrQdProjectLib::bpBillSpeTypeEnum speciality);

bool MayEditPurchaseField(const VrQdProjectLib::PurchasedRecord& record, const CString& field);

// Tells the user why not.
bool AcceptsPurchaseText(const CString& field, const CString& text);

// What the typed text changes, with a linked price or the formula that follows from it. Nothing for a formula that is
// refused, of which the user is told.
ModifyDataValues PurchaseChangesFor(const VrQdProjectLib::PurchasedRecord& record, const CString& field, CString text);
