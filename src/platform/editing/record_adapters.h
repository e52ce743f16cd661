// What the lists under a consumption record show of it: its attributes and its resource lines. Both read it live.
#pragma once

#include "platform/editing/node_adapters.h"
#include "platform/editing/wastage_attributes.h"
#include "platform/model/kinds.h"

// Day work that a settlement or its audit has added, which has settlement prices.
bool IsSettledDayWork(const VrQdProjectLib::IWastNode& record);

// Which attributes there are is decided when it is made. Transport data are offered in line projects.
class CWastageAttributeAdapter final : public IWastageAttributes {
public:
    CWastageAttributeAdapter(const VrQdProjectLib::IWastNode& record, VrQdProjectLib::bpBillSpeTypeEnum speciality);

    int GetCount() const override { return static_cast<int>(attributes_.size()); }
    VrQdProjectLib::WastageEditEnum GetField(int index) const override;
    CString GetName(int index) const override;
    tabrin::listctrl::DataValue GetValue(int index) const override;
    ATTRIBUTETYPE GetType(int index) const override;

    struct Attribute;

private:
    const VrQdProjectLib::IWastNode& record_;
    std::vector<const Attribute*> attributes_;
};

// The choices of those attributes that are drop-downs.
class CAttributeControlStyle final : public tabrin::listctrl::IControlStyle {
public:
    explicit CAttributeControlStyle(const VrQdProjectLib::IBillProject* project) : project_(project) {}

    bool GetItemComboList(tabrin::listctrl::IStandardData* row, const CString& field,
                          tabrin::listctrl::CListArray<CString>& list) override;

private:
    const VrQdProjectLib::IBillProject* project_;
};

enum class ResourceLines { Priced, Unpriced };

using CWastRcjNodeAdapter = CBillNodeAdapter;

// A quota's lines, each with its split records below it.
class CWastRcjNodeAdapters : public CBillNodeAdapters {
public:
    CWastRcjNodeAdapters(const VrQdProjectLib::IWastRatNode& ration, ResourceLines which);
};
