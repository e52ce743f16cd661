// The attributes of a consumption record, each of which stands for one of its fields.
#pragma once

#include "platform/grid/standard_data.h"
#include "platform/model/field_names.h"

class IWastageAttributes : public IStandardDataAttribute {
public:
    virtual VrQdProjectLib::WastageEditEnum GetField(int index) const = 0;
};
