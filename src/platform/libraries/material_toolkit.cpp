/*
 * Answers questions about main materials from the shared system configuration and the project's
 * settings. Weights are raised by the packing rate and then matched to a weight class, with a
 * separate table for submarine cable. Loss rates depend on how the conductors are strung and, for
 * ordinary stringing, on the terrain. An unknown material type gives a rate of 0 or ordinary
 * stringing instead of an error.
 */
#include "platform/libraries/material_toolkit.h"

#include "platform/foundation/data_convert.h"
#include "platform/libraries/system_config.h"
#include "platform/model/groupware.h"
#include "platform/model/project.h"

#include <algorithm>
#include <cmath>

using namespace VrQdProjectLib;
using vrqd::CSystemConfig;
using vrqd::MaterialType;

namespace bill::toolkit::CWastToolkit {

// Solves the circle's area for its diameter: 314.16 mm² gives 2 * sqrt(100) = 20 mm. A section of
// 0 or less gives 0.
double GetOutRadius(double sectionArea)
{
    // The value that the trade's tables are worked out with.
    constexpr double kPi = 3.1416;
    return sectionArea > 0 ? 2 * std::sqrt(sectionArea / kPi) : 0;
}

double GetGrossWeight(const CString& materialType)
{
    const MaterialType* type = CSystemConfig::Shared().FindMaterialType(materialType);
    return type ? type->grossWeightRate : 0;
}

CString GetWeightScope(double kilograms) { return CSystemConfig::Shared().GetWeightClass(u"线材", kilograms); }

CString GetHlWeightScope(double tonnes) { return CSystemConfig::Shared().GetWeightClass(u"海缆", tonnes); }

// A net 1950 kg with a packing rate of 4 gives 2028 kg, which is looked up in the wire table. For
// a type whose traffic kind starts with "海底" the same piece is looked up as 2.028 t in the cable
// table, so the division must stay with that branch.
CString CalWeight(const CString& materialType, double netWeight)
{
    constexpr double kKilogramsPerTonne = 1000;
    const double weight = netWeight * (1 + GetGrossWeight(materialType) / 100);
    const MaterialType* type = CSystemConfig::Shared().FindMaterialType(materialType);
    const bool submarine = type && type->trafficKind.StartsWith(u"海底");
    return submarine ? GetHlWeightScope(weight / kKilogramsPerTonne) : GetWeightScope(weight);
}

} // namespace bill::toolkit::CWastToolkit

namespace bill::toolkit::CPrjInfoToolkit {

CString GetBillJXType(const IItemBillNode* bill)
{
    if (bill) {
        for (const IBillCharRecord* character : bill->GetCharacters()) {
            if (character->GetName() == u"架线方式" && character->GetValueText() == kTensionStringing)
                return kTensionStringing;
        }
    }
    return kOrdinaryStringing;
}

} // namespace bill::toolkit::CPrjInfoToolkit

namespace CClUllageToolkit {

// A tension loss rate of 0 marks a type that is not strung under tension.
CString GetJxMode(const CString& materialType, const IBillProject* project)
{
    const MaterialType* type = CSystemConfig::Shared().FindMaterialType(materialType);
    if (!project || !type || type->tensionLossRate == 0)
        return kOrdinaryStringing;
    // Tension lengths add and the others subtract: 6 against 4 leaves 2 and gives tension
    // stringing, while equal lengths leave 0 and count as ordinary.
    double surplus = 0;
    for (const BillGroupwareLib::ILineSegment* segment : project->GetLineCharacter())
        surplus += segment->IsTensionStrung() ? segment->GetLength() : -segment->GetLength();
    return surplus > 0 ? kTensionStringing : kOrdinaryStringing;
}

double GetClUllageOfType(const IBillProject* project, const CString& materialType, const CString& stringing)
{
    constexpr int kRateDecimals = 3;
    const MaterialType* type = CSystemConfig::Shared().FindMaterialType(materialType);
    if (!type)
        return 0;
    // The tension rate is returned as it stands, without terrain or rounding. A type that has none
    // goes on to the ordinary rate even when tension is asked for.
    if (stringing == kTensionStringing && type->tensionLossRate != 0)
        return type->tensionLossRate;
    double mountains = 0;
    if (project) {
        for (const auto terrain : {XlDxRateSetEnum::Mountains, XlDxRateSetEnum::HighMountains, XlDxRateSetEnum::Ridges})
            mountains += project->GetOption().GetTrafficSetManager().GetTerrainRatios().GetDouble(terrain);
    }
    // With rates of 1 and 2 and mountain shares of 30, 20 and 10 the result is 1.6. The clamp
    // keeps shares that add up to more than 100 from going past the mountain rate. Without a
    // project the share is 0 and the plain rate applies.
    const double rate = std::lerp(type->lossRate, type->mountainLossRate, std::clamp(mountains / 100, 0.0, 1.0));
    return trelvo::commkit::DataConvert::FloatRound(rate, kRateDecimals);
}

} // namespace CClUllageToolkit
