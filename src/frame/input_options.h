// The user's options on what happens while a quota is entered. Each is off without the option service.
#pragma once

bool IsPopupUnpricedMaterialOn();
bool IsPopupRationCoefAdjustOn();
bool IsPopupRationOverlayOn();
// Whether a blank record follows the last one that was typed.
bool IsAutoAddRecordOn();
