// What the shipped tables say about a main material: its loss, its gross weight and the weight class of one piece.
// A material type is the name of a transport record, such as "导线".
#pragma once

#include "platform/foundation/string.h"
#include "platform/model/model_fwd.h"

inline constexpr char16_t kOrdinaryStringing[] = u"一般架线";
inline constexpr char16_t kTensionStringing[] = u"张力架线";

namespace bill::toolkit::CWastToolkit {

// The outer diameter in mm of a round conductor of that section in mm².
double GetOutRadius(double sectionArea);

// What the packing adds to the weight, in per cent; 0 for an unknown type.
double GetGrossWeight(const CString& materialType);

// The class, such as "2000kg以内", of a reel of wire in kg and of a length of submarine cable in t. Empty for 0.
CString GetWeightScope(double kilograms);
CString GetHlWeightScope(double tonnes);

// The class of one piece of that net weight in kg, its packing added, by the table that suits the type.
CString CalWeight(const CString& materialType, double netWeight);

} // namespace bill::toolkit::CWastToolkit

namespace bill::toolkit::CPrjInfoToolkit {

// How the bill's conductors are strung: its characteristic "架线方式", else the ordinary way. The bill may be null.
CString GetBillJXType(const VrQdProjectLib::IItemBillNode* bill);

} // namespace bill::toolkit::CPrjInfoToolkit

namespace CClUllageToolkit {

// How the project strings materials of that type: under tension when the type can be and most of the line's length is.
CString GetJxMode(const CString& materialType, const VrQdProjectLib::IBillProject* project);

// The loss rate in per cent, weighted by the share of mountains in the project's terrain; 0 for an unknown type.
double GetClUllageOfType(const VrQdProjectLib::IBillProject* project, const CString& materialType,
                         const CString& stringing);

} // namespace CClUllageToolkit
