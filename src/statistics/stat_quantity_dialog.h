// The line statistics run: a small progress dialog that counts on a worker, inputs the results as one undo step,
// offers the review of what could not be counted and, when the user corrected materials there, counts again.
#pragma once

#include "controls/title/plain_dialog.h"
#include "platform/foundation/threads.h"
#include "platform/libraries/line_statistics.h"
#include "platform/os/timer.h"

namespace CommonResManager {
class IResourceDbObject;
}
namespace trelvo::commkit {
class CommandCompleteNotify;
class CommandManager;
} // namespace trelvo::commkit

class CStatProjectThread;

class CProjectStatQuantityDlg final : public CPlainDialog, public BillGroupwareLib::CStatSimpleEnvironment {
public:
    using Library = CommonResManager::IResourceDbObject;

    // The project goes by its key. Nothing is owned; the bill library is not needed in a ration-priced project.
    CProjectStatQuantityDlg(const CString& projectText, trelvo::commkit::CommandManager& commands,
                            trelvo::commkit::CommandCompleteNotify* notify, Library* bills, Library* rations,
                            const BillGroupwareLib::IStatRuleLibFile* rules,
                            const BillGroupwareLib::CBillItemStatRuleLibFile* billRules,
                            VrQdProjectLib::IItemLayerManager& page);
    ~CProjectStatQuantityDlg() override;

    // DoModal answers IDOK after a run whose results went in, IDCANCEL after a stop or a failure.
    bool IsCancelled() const;
    // Whether a run has failed: then nothing went in.
    bool HasFailed() const { return failed_; }

    bool HasStatStop() override;
    int OnEndStatProjectQuantity() override { return 1; }
    // Called on the worker; the dialog shows it at its next tick.
    void OnStatProgress(int position, int range) override;

    virtual void ShowProgress(int position, int range, const CString& text);

private:
    void OnInitDialog() override;
    // Enter, Esc, the close box and the stop button only ask the worker to stop.
    void OnOK() override { OnCancel(); }
    void OnCancel() override;
    void OnTimer();
    void Start();
    void InputStatResults();
    bool ShowErrorReview();
    void Fail(const CString& reason);

    trelvo::commkit::CommandManager& commands_;
    trelvo::commkit::CommandCompleteNotify* notify_;
    Library* bills_;
    Library* rations_;
    VrQdProjectLib::IItemLayerManager& page_;
    BillGroupwareLib::CStatResultList results_;
    BillGroupwareLib::CStatResultList second_;
    std::unique_ptr<CStatProjectThread> thread_;
    os::Timer timer_;
    bool cancelled_ = false;
    bool failed_ = false;
    mutable trelvo::commkit::CCriticalSectionHandle lock_;
    std::atomic<int> progress_ = 0;
    std::atomic<int> range_ = 0;
};

// Runs the engine of the statistics service over the page. A missing service or engine is a failure.
class CStatProjectThread final : public trelvo::commkit::CThreadImpl {
public:
    CStatProjectThread(BillGroupwareLib::CStatSimpleEnvironment& environment, BillGroupwareLib::CStatResultList& second,
                       BillGroupwareLib::CStatResultList& results, const VrQdProjectLib::IItemLayerManager& page);
    ~CStatProjectThread() override;

    bool HasExit() const { return HasEnded(); }

private:
    void Run() override;

    BillGroupwareLib::CStatSimpleEnvironment& environment_;
    BillGroupwareLib::CStatResultList& second_;
    BillGroupwareLib::CStatResultList& results_;
    const VrQdProjectLib::IItemLayerManager& page_;
};
