// Which typical-bill libraries fit the project and the layer that the engineer works on.
#pragma once

#include "platform/foundation/string.h"
#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

#include <vector>

namespace rcp::swt::widgets {
class Combo;
}

class CBillRuleManagerToolkit {
public:
    virtual ~CBillRuleManagerToolkit() = default;

    // "电缆安装典型清单库(2014清单规范)": the trade word and the library word of the nature, the category and the
    // layer's page type, and the bill standard.
    static CString GetTemplateTypeName(VrQdProjectLib::bpProjectQuality nature,
                                       VrQdProjectLib::bpBillPrjStyleEnum category,
                                       VrQdProjectLib::bpBillItemTypeEnum layerType, const CString& standard);
    // The names of the fitting libraries of the template folder, sorted by name. The names of the files that cannot be
    // read as libraries go to `damaged` when it is given.
    static std::vector<CString> ListTemplates(const VrQdProjectLib::IBillProject& project,
                                              const VrQdProjectLib::IBillNode& node,
                                              std::vector<CString>* damaged = nullptr);
    // Empties the box and adds those names; selects none. Tells the engineer of the files that cannot be read.
    static void FillTemplateList(rcp::swt::widgets::Combo& combo, const VrQdProjectLib::IBillProject& project,
                                 const VrQdProjectLib::IBillNode& node);
};
