// The merge of another project: the dialog that chooses and checks the file, and the progress dialog whose worker runs
// the merge (merge_engine.h).
#pragma once

#include "controls/title/plain_dialog.h"
#include "controls/title/title_dialog.h"
#include "platform/foundation/threads.h"
#include "platform/os/timer.h"
#include "statistics/merge_engine.h"

#include <functional>

class IBillEditorPart;
class IViewUpdateObserver;
class CCombQuantityProgressDlg;
namespace os {
class FrozenViews;
}

class CCombinationPrjQuantityDlg final : public SWTTitleDialog {
public:
    // The observer may be null.
    CCombinationPrjQuantityDlg(VrQdProjectLib::IBillProject& project, IBillEditorPart& editor,
                               IViewUpdateObserver* observer, MergeKind kind);

    CString GetDescription() const;
    const CString& GetChosenPath() const { return chosen_; }

    // Each answers false with the reason in `message`.
    static bool CopyToTempFile(const CString& path, CString& temporary, CString& message);
    bool OpenAndCheckProject(const CString& path, const CString& temporary, CString& message) const;

private:
    void CreateDialogContents(const CompositePtr& parent, AutoUICreate& builder) override;
    os::Rect GetTitleRect() const override;

    void OnChooseProject();
    CString ChooseProjectFile() const;
    void OnOK();
    void Refresh();

    VrQdProjectLib::IBillProject& project_;
    IBillEditorPart& editor_;
    IViewUpdateObserver* observer_;
    MergeKind kind_;
    CString chosen_;
};

// Runs the merge on a copy of the file. Its message boxes, and each step that it has reached, are shown by the
// user-interface thread while it waits.
class CCombinationQuantityThread final : public trelvo::commkit::CThreadImpl {
public:
    // `showStep` is called on the user-interface thread with the position, 0 to 100, that the merge has reached.
    CCombinationQuantityThread(VrQdProjectLib::IBillProject& project, std::function<void(int)> showStep,
                               const CString& path, MergeKind kind);
    ~CCombinationQuantityThread() override;

    bool HasExit() const { return HasEnded(); }
    bool GetResult() const { return result_; }
    bool HasWritten() const { return written_; }

    bool Execute();

private:
    void Run() override;
    void Position(int position) const;
    bool OpenNamingTheChosenFile(CUnionDisposeObject& merger, const CString& temporary) const;

    VrQdProjectLib::IBillProject& project_;
    std::function<void(int)> showStep_;
    CString path_;
    MergeKind kind_;
    bool result_ = false;
    bool written_ = false;
};

class CCombQuantityProgressDlg final : public CPlainDialog {
public:
    CCombQuantityProgressDlg(VrQdProjectLib::IBillProject& project, const CString& path, MergeKind kind);
    ~CCombQuantityProgressDlg() override;

    bool GetResult() const { return result_; }
    // Whether the merge changed the project, whatever its result.
    bool HasWritten() const { return written_; }
    // The views stay frozen until the caller has had them read the project anew.
    std::unique_ptr<os::FrozenViews> TakeFrozenViews();

private:
    void OnInitDialog() override;
    // Neither Esc nor the close box ends a merge.
    void OnOK() override {}
    void OnCancel() override {}
    void OnTimer();

    VrQdProjectLib::IBillProject& project_;
    CString path_;
    MergeKind kind_;
    std::unique_ptr<CCombinationQuantityThread> worker_;
    std::unique_ptr<os::FrozenViews> frozen_;
    os::Timer timer_;
    bool result_ = false;
    bool written_ = false;
};
