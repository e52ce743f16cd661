// The quotas for working and fixing a steel main material (钢筋定额), from a shipped lookup file.
#pragma once

#include "platform/libraries/resource_items.h"

inline constexpr char16_t kSteelRationFileName[] = u"钢筋材机定额.xml";

// The properties by which a record from a library tells what may still be entered for it.
namespace InputState {
// kOpen on a quota with unpriced materials, and on a main material with steel quotas.
inline constexpr std::u16string_view kUnpricedMaterials = u"IUM";
inline constexpr std::u16string_view kMaterialRations = u"CUM";
inline constexpr std::u16string_view kOpen = u"FALSE";
// 否 on a quota none of whose unpriced materials is steel.
inline constexpr std::u16string_view kHasSteel = u"ISR";
} // namespace InputState

struct SteelRation {
    CommonResManager::AssRationData ration;
    // For one unit of the material.
    double consumption = 0;
};

// None for a material that the file does not name, and for a file that cannot be read. Each file is read once.
const std::vector<SteelRation>& FindSteelRations(const CString& file, const CString& materialCode);
// Why the file could not be read, with its path; empty when it was read.
const CString& SteelRationsError(const CString& file);
// By the shipped file; true while that cannot be read, for then it is not known.
bool HasSteelRations(const CString& materialCode);
