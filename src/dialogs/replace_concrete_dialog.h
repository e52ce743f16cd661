// Lets the user choose another concrete for each one that some quotas consume. It changes nothing itself.
#pragma once

#include "controls/title/plain_dialog.h"
#include "platform/commands/replace_info.h"
#include "platform/interfaces/resource_input.h"
#include "platform/model/field_names.h"

namespace tabrin::listctrl {
class CListCtrl;
}

class CBatchReplacConcreteDlg final : public tabrin::CTitleDialogImpl, public ResControler::IResourceInputObserver {
public:
    // The field that was ticked, Pumped or MixedOnSite, says which concretes are on offer.
    CBatchReplacConcreteDlg(const std::vector<VrQdProjectLib::IWastNode*>& nodes,
                            VrQdProjectLib::WastageEditEnum field);

    // For CCmd_BatchReplaceRcjWastNode; empty unless a choice was confirmed.
    const ReplaceRcjInfos& GetResults() const { return results_; }

    // The selected row takes the first entry.
    bool OnInputResources(ResControler::ResourceInputKind kind, CommonResManager::IResourceDbObject* library,
                          const std::vector<int>& rows) override;

private:
    // A row of the list: the lines that name one concrete at one price.
    struct Concrete {
        std::vector<VrQdProjectLib::ResourceRecord*> uses;
        Replacement replacement;
    };

    void OnInitDialog() override;
    void OnOK() override;

    VrQdProjectLib::WastageEditEnum field_;
    std::vector<Concrete> concretes_;
    tabrin::listctrl::CListCtrl* list_ = nullptr;
    ReplaceRcjInfos results_;
};

// Whether the record is a quota for cast-in-place concrete that has a concrete among its materials.
bool QuotaHasConcreteMaterial(const VrQdProjectLib::IWastNode* record);
