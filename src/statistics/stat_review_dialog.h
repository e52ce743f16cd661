// 工程量统计提示: what a statistics run could not count. Page "主材" lists the main materials whose data were missing,
// for the user to correct and save as one undo step; page "定额" lists the other messages, which can be written to a
// file that the desktop opens.
#pragma once

#include "controls/title/title_dialog.h"
#include "dialogs/dialog_controls.h"
#include "platform/commands/command.h"
#include "platform/libraries/line_statistics.h"

#include <map>

namespace trelvo::commkit {
class CommandCompleteNotify;
class CommandManager;
} // namespace trelvo::commkit

class CProjectStatWastageErrorDlg final : public SWTTitleDialog {
public:
    CProjectStatWastageErrorDlg(trelvo::commkit::CommandManager& commands,
                                trelvo::commkit::CommandCompleteNotify* notify,
                                BillGroupwareLib::CStatSimpleEnvironment& environment);
    ~CProjectStatWastageErrorDlg() override;

    // Before open.
    void AddMaterialProblem(const BillGroupwareLib::MaterialProblem& problem);
    void SetMessages(std::vector<CString> messages) { messages_ = std::move(messages); }
    void SetErrorFile(const CString& path) { errorFile_ = path; }

    // After open: whether the user asked for a new run, and whether the error file went to another program.
    bool IsReStat() const { return reStat_; }
    bool HandedOverErrorFile() const { return handedOver_; }

    // Whether materials of that transport type are wires or submarine cables, whose line data count.
    bool IsLineMaterialTransportType(const CString& type) const;

private:
    enum Column { kCode, kName, kSpec, kUnit, kComponent, kWeight, kTransport, kLineWeight, kMakeLength, kSection };

    void CreateDialogContents(const CompositePtr& parent, AutoUICreate& builder) override;
    os::Rect GetTitleRect() const override { return {0, 0, 850, 50}; }

    void AppendMaterialColumns();
    void ShowMaterialList();
    void OnMaterialCellModified(int row, int column, const CString& before, const CString& typed);
    void SaveMaterialChanges();
    void BuildMaterialModifyCommand(int row, trelvo::commkit::CommandList& batch) const;
    void WriteErrorFileAndOpen();

    trelvo::commkit::CommandManager& commands_;
    trelvo::commkit::CommandCompleteNotify* notify_;
    BillGroupwareLib::CStatSimpleEnvironment& environment_;
    VrQdProjectLib::IBillProject* project_;
    std::unique_ptr<BillGroupwareLib::CEntityWastageList> materials_;
    std::map<const BillGroupwareLib::IStatWastageMaterial*, std::vector<VrQdProjectLib::IWastNode*>> related_;
    std::vector<CString> messages_;
    CString errorFile_;
    bool reStat_ = false;
    bool handedOver_ = false;
    DialogList* materialList_ = nullptr;
};
