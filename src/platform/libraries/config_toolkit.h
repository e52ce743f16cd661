// Short ways to the shipped configuration. The folders of CConfigToolkit are in foundation/paths.h.
#pragma once

#include "platform/foundation/paths.h"

namespace vrqd::toolkit::CConfigToolkit {

// The explanation shown in a tooltip; empty for an unknown key.
CString LoadTipConfig(const CString& key);

// Whether the resource is a concrete, which may be bought ready-mixed (商品混凝土).
bool bIsSPHntCode(const CString& code);

// The path of a shipped rule or lookup file, such as "钢筋材机定额.xml".
CString GetProjectAssistantFile(const CString& fileName);

} // namespace vrqd::toolkit::CConfigToolkit
