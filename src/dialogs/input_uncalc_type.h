// What the plug-in asks the user while resources are input: unpriced materials, the type of a concrete, coefficients.
#pragma once

#include "platform/commands/input_events.h"

namespace CommonResManager {
class IResourceDbObject;
}

// Lives for one input, and goes by the options as they were when it was made.
class CInputUnCalcType final : public IInputUnCalcTypeEvent {
public:
    CInputUnCalcType();

    bool IsPopUnCalcMatDlg() const override { return popUnpricedMaterials_; }
    void SetPopUnCalcMatDlg(bool pop) override { popUnpricedMaterials_ &= pop; }
    bool ShowUnCalcMatDlg(RatUnCalcTypeProps& rows, bool showCodeColumn) override;

    bool IsPopConcreteTypeDlg() const override { return true; }
    bool ShowConcreteTypeDlg() override;
    CString GetConcreteType() const override { return concreteType_; }

    CString GetSteelRationFile() const override;
    CString GetSiteTransportFile() const override;

    bool IsPopRationAdjustDlg() const override { return popCoefficients_; }
    bool ShowRationAdjustDlg(VrQdProjectLib::IWastRatNode& ration) override;

    bool IsPopRationSuperpose() const override { return popOverlay_; }

private:
    CString concreteType_;
    bool popUnpricedMaterials_;
    bool popCoefficients_;
    bool popOverlay_;
};

// Whether one of those rows is a main material that is made of others.
bool AnyMaterialHasSplitItems(const CommonResManager::IResourceDbObject* library, const std::vector<int>& rows);
// The same, but only line projects mind composite materials. Without a project the rows alone decide.
bool HasCompositeMaterial(const CommonResManager::IResourceDbObject* library,
                          const VrQdProjectLib::IBillProject* project, const std::vector<int>& rows);
