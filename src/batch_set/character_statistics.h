// The automatic statistics of characteristic values: the dialog that chooses what to count, and the progress dialog
// that runs the statistics service on a worker and then stores what it found as one undo step.
#pragma once

#include "controls/title/plain_dialog.h"
#include "controls/title/title_dialog.h"
#include "platform/commands/command.h"
#include "platform/foundation/threads.h"
#include "platform/model/model_fwd.h"
#include "platform/os/timer.h"

#include <memory>

class CPrjCmdCaclNoWait;

class CAutoStatCharacterDlg final : public SWTTitleDialog {
public:
    explicit CAutoStatCharacterDlg(VrQdProjectLib::IBillProject& project);

    // Read after OK.
    bool AllItemLayers() const { return allLayers_; }
    bool AllCharacters() const { return allCharacters_; }

private:
    void CreateDialogContents(const CompositePtr& parent, AutoUICreate& builder) override;
    os::Rect GetTitleRect() const override { return {0, 0, 800, 55}; }

    bool allLayers_ = false;
    bool allCharacters_ = false;
};

// Calls the statistics service, which only reads the project; its commands run afterwards on the user's thread.
class CAutoStatCharacterProgressThread final : public trelvo::commkit::CThreadImpl {
public:
    CAutoStatCharacterProgressThread(VrQdProjectLib::IBillProject& project, VrQdProjectLib::IItemLayerNode* scope,
                                     bool allCharacters);
    ~CAutoStatCharacterProgressThread() override;

    trelvo::commkit::CommandList TakeCommands() { return std::move(commands_); }
    int GetCount() const { return count_; }
    // There was no service to ask.
    bool HadNoService() const { return noService_; }

private:
    void Run() override;

    VrQdProjectLib::IBillProject& project_;
    VrQdProjectLib::IItemLayerNode* scope_;
    bool allCharacters_;
    int count_ = 0;
    bool noService_ = false;
    trelvo::commkit::CommandList commands_;
};

// Has no buttons and ends only when the worker has ended.
class CAutoStatCharacterProgressDlg final : public CPlainDialog {
public:
    CAutoStatCharacterProgressDlg(VrQdProjectLib::IBillProject& project, VrQdProjectLib::IItemLayerNode* scope,
                                  bool allCharacters, CPrjCmdCaclNoWait& manager,
                                  trelvo::commkit::CommandCompleteNotify* notify);
    ~CAutoStatCharacterProgressDlg() override;

    int GetCount() const { return count_; }
    // Why the statistics failed; nothing when they ran.
    const std::optional<CString>& GetFailure() const { return failure_; }

private:
    void OnInitDialog() override;
    void OnCancel() override {}
    void Tick();

    VrQdProjectLib::IBillProject& project_;
    VrQdProjectLib::IItemLayerNode* scope_;
    bool allCharacters_;
    CPrjCmdCaclNoWait& manager_;
    trelvo::commkit::CommandCompleteNotify* notify_;
    std::unique_ptr<CAutoStatCharacterProgressThread> worker_;
    os::Timer timer_;
    int count_ = 0;
    std::optional<CString> failure_;
};

// The views' command: counts in the layer of the row, or in the whole project, and tells the user how many it set.
void RunCharacterStatistics(VrQdProjectLib::IBillProject& project, VrQdProjectLib::IItemLayerNode& layer,
                            CPrjCmdCaclNoWait& manager, trelvo::commkit::CommandCompleteNotify* notify);
