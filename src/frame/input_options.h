// The user's options on which dialogs open while a quota is entered. Each is off without the option service.
#pragma once

bool IsPopupUnpricedMaterialOn();
bool IsPopupRationCoefAdjustOn();
bool IsPopupRationOverlayOn();
