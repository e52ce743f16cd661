// The command that renumbers the sequence codes (顺序码) of a page.
#pragma once

#include "platform/commands/project_command.h"

// The bills of each code get 001 and on, in the order of the tree. With `keepShared`, bills that now have the same code
// and sequence code get one number again. It is not applied when every bill has its number already.
class CCmd_ItemBillCodeAdjust : public ProjectCommand {
public:
    CCmd_ItemBillCodeAdjust(const IItemLayerManager& page, bool keepShared) : page_(page), keepShared_(keepShared) {}

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    const IItemLayerManager& page_;
    bool keepShared_;
};
