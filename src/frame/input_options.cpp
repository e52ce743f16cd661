/*
 * Asks the option service anew at each call, with the option's text as the key; no answer is kept
 * here between calls.
 */
#include "frame/input_options.h"

#include "frame/activator.h"
#include "platform/services/option_service.h"

namespace {

bool IsOn(const char16_t* option)
{
    const auto options = Services().GetOptionService();
    return options && options->IsOptionOn(option);
}

} // namespace

bool IsPopupUnpricedMaterialOn() { return IsOn(u"是否弹出未计价材料"); }

bool IsPopupRationCoefAdjustOn() { return IsOn(u"弹出定额系数调整"); }

bool IsPopupRationOverlayOn() { return IsOn(u"弹出定额叠加"); }

bool IsAutoAddRecordOn() { return IsOn(u"自动增加消耗量"); }
