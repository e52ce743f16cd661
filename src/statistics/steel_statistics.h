// The steel statistics: how much steel the quotas of a page consume, summed per lowest layer and resource code, and
// turned by the shipped rule library into bills and quotas for an input command. They run on the user-interface thread.
#pragma once

#include "platform/commands/result_commands.h"
#include "platform/model/kinds.h"

#include <map>
#include <memory>
#include <vector>

inline constexpr char16_t kSteelRuleLibraryFileName[] = u"钢筋定额统计规则库.xmd";

// One collected quota. A quota that is not checked does not count.
struct tagRATDATA {
    VrQdProjectLib::IWastRatNode* ration = nullptr;
    bool checked = true;
    // Its bill's quantity is 0: the quota's steel counts as nothing, yet its layer still gives its results. Noted while
    // collecting, so that the sums need not climb from each quota to its bill again.
    bool idle = false;
};

// The lowest layers in scope and their quotas, in the order of collection.
class RationMap {
public:
    using Entry = std::pair<VrQdProjectLib::IItemLayerNode*, std::vector<tagRATDATA>>;

    std::vector<tagRATDATA>& operator[](VrQdProjectLib::IItemLayerNode* layer);
    const std::vector<Entry>& Entries() const { return entries_; }
    bool IsEmpty() const { return entries_.empty(); }

private:
    std::vector<Entry> entries_;
    std::map<const VrQdProjectLib::IItemLayerNode*, size_t> index_;
};

// The collector of the quotas to count. It offers no choice of its own: every quota that it collects counts.
class CStatSteelAmountDlg {
public:
    // `layers` is empty for the whole project.
    CStatSteelAmountDlg(VrQdProjectLib::IBillProject& project, VrQdProjectLib::bpBillItemTypeEnum page,
                        std::vector<VrQdProjectLib::IItemLayerNode*> layers, bool wholeProject);

    bool IsCollected() const { return collected_; }
    void CollectRations();
    const RationMap& GetRationMap();

private:
    void CollectRationsFromBills(const VrQdProjectLib::IItemLayerNode& layer, std::vector<tagRATDATA>& rations) const;
    static void CollectRationsFromConsumption(const VrQdProjectLib::IWastageManager& records, bool idle,
                                              std::vector<tagRATDATA>& rations);

    VrQdProjectLib::IBillProject& project_;
    VrQdProjectLib::bpBillItemTypeEnum page_;
    std::vector<VrQdProjectLib::IItemLayerNode*> layers_;
    bool wholeProject_;
    bool collected_ = false;
    RationMap rations_;
};

// Key, SourceCode, SourceLib, LeashCondition.
struct SteelRatStatRule {
    CString Key, SourceCode, SourceLib, LeashCondition;
};

using SteelConditions = std::map<CString, CString>;

// True when the rule's condition holds with the bracketed names replaced by their values; false for no rule.
bool EvaluateLeashCondition(const SteelRatStatRule* rule, const SteelConditions& conditions);

// The rules of the file, in file order. A file that cannot be read has none.
class CSteelRatStatRuleLib {
public:
    // Throws trelvo::Exception, with the file's name and why, for a file that cannot be read.
    explicit CSteelRatStatRuleLib(const CString& path);

    const SteelRatStatRule* FindBillItemRule(const CString& key, const SteelConditions& conditions) const;
    const SteelRatStatRule* FindRationItemRule(const CString& key, const SteelConditions& conditions) const;
    // Whether a quota rule puts in quotas of that code: those are what the steel becomes, and no consumers of it.
    bool IsRationTarget(const CString& code) const;
    int GetBillItemRuleCount() const { return static_cast<int>(billRules_.size()); }
    int GetRationItemRuleCount() const { return static_cast<int>(rationRules_.size()); }

private:
    void Load(const CString& path);
    // The conditions are fixed for a run, so each key is looked up once.
    const SteelRatStatRule* Find(const std::vector<SteelRatStatRule>& rules,
                                 std::map<CString, const SteelRatStatRule*>& found, const CString& key,
                                 const SteelConditions& conditions) const;

    std::vector<SteelRatStatRule> billRules_;
    std::vector<SteelRatStatRule> rationRules_;
    mutable std::map<CString, const SteelRatStatRule*> foundBillRules_;
    mutable std::map<CString, const SteelRatStatRule*> foundRationRules_;
};

class CSteelRatStatistic {
public:
    CSteelRatStatistic(VrQdProjectLib::IBillProject& project, const RationMap& rations, CStatSteelRatItems& results);

    // Appends the results; the rule file is read anew.
    void Run();
    // For a file of another place, as the tests use.
    void Run(const CString& ruleFile);

    const SteelConditions& GetConditions() const { return conditions_; }

private:
    using Sums = std::vector<std::pair<CString, double>>;

    static void AccumulateRation(const VrQdProjectLib::IWastRatNode& ration, Sums& sums, double factor);
    void BuildLayerResults(VrQdProjectLib::IItemLayerNode* layer, const Sums& sums);

    VrQdProjectLib::IBillProject& project_;
    const RationMap& rations_;
    CStatSteelRatItems& results_;
    std::unique_ptr<CSteelRatStatRuleLib> rules_;
    SteelConditions conditions_;
};

namespace bill::toolkit::CPrjInfoToolkit {
// The shipped assistant file of that name that the project's statistics use.
CString GetPluginProjectAssistantFile(const VrQdProjectLib::IBillProject& project, const CString& fileName);
} // namespace bill::toolkit::CPrjInfoToolkit
