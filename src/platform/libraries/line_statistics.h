// The model of the line statistics: its two rule libraries, the results of a run and the environment through which the
// engine (services/auto_stat_quantity_service.h) reads the project and reports what it could not count.
//
// A run sums each component's main materials into the bills that the bill rules name, then works out their quotas by
// the quota rules: a quota takes its bill's quantity times a factor, a transport quota the weight that its bill's
// components carry in t times the haul of the material's transport type in km.
#pragma once

#include "platform/foundation/threads.h"
#include "platform/model/model_fwd.h"

#include <atomic>
#include <memory>
#include <set>
#include <vector>

namespace BillGroupwareLib {

inline constexpr char16_t kRationRuleLibraryName[] = u"线路定额统计规则库";
inline constexpr char16_t kBillRuleLibraryName[] = u"线路清单统计规则库";

// Which bill a component type counts into, and by what.
struct BillItemStatRule {
    enum class By { Components, Materials };

    CString componentType;
    CString billCode;
    By by = By::Components;
    // The main materials that count, by code, for By::Materials.
    std::set<CString> materials;
};

// 线路清单统计规则库. Load throws a trelvo::Exception that names the faulty line.
class CBillItemStatRuleLibFile {
public:
    static std::unique_ptr<CBillItemStatRuleLibFile> Load(const CString& path);

    const std::vector<BillItemStatRule>& GetRules() const { return rules_; }

private:
    std::vector<BillItemStatRule> rules_;
};

struct RationStatRule {
    CString billCode;
    CString rationCode;
    double factor = 1;
    // The quantity is the carried weight times the manual haul.
    bool transport = false;
};

// 线路定额统计规则库.
class IStatRuleLibFile {
public:
    static std::unique_ptr<IStatRuleLibFile> Load(const CString& path);

    // In file order.
    std::vector<const RationStatRule*> FindRules(const CString& billCode) const;

private:
    std::vector<RationStatRule> rules_;
};

// A text of a record that a source names, read where the record keeps it: a run names tens of thousands of sources,
// and copies of their texts would be most of what it makes. The record outlives the results, which are put into the
// project as soon as the run ends.
class SourceText {
public:
    SourceText() : text_(&Empty()) {}
    SourceText(const CString& text) : text_(&text) {}
    SourceText(CString&&) = delete;

    operator const CString&() const { return *text_; }
    friend bool operator==(const SourceText& source, const CString& text) { return *source.text_ == text; }

private:
    static const CString& Empty();

    const CString* text_;
};

// Where a result came from: a component, and one of its main materials when it counts by them.
struct StatSource {
    SourceText componentType, componentNumber, componentName, materialNumber, materialName;
    double quantity = 0;
};

struct StatRationResult {
    CString code;
    double quantity = 0;
    std::vector<StatSource> sources;
};

// A bill of the page, by code, with its quantity and quotas.
struct StatBillResult {
    CString billCode;
    double quantity = 0;
    std::vector<StatSource> sources;
    std::vector<StatRationResult> rations;
};

class CStatResultList {
public:
    std::vector<StatBillResult>& Results() { return results_; }
    const std::vector<StatBillResult>& Results() const { return results_; }
    bool IsEmpty() const { return results_.empty(); }
    void DeleteAll() { results_.clear(); }

private:
    std::vector<StatBillResult> results_;
};

// A main material that the statistics could not count as it should, and a copy of it that the user may correct.
class IStatWastageMaterial {
public:
    virtual ~IStatWastageMaterial();

    // The component's record in the project, which a correction changes.
    virtual VrQdProjectLib::IWastNode* GetBillMatNode() const = 0;
    virtual void SetBillMatNode(VrQdProjectLib::IWastNode* node) = 0;
    // Made by a statistics view of its own rather than by a dialog's page.
    virtual bool GetIsAuto() const = 0;

    virtual CString GetTranType() const = 0;
    virtual void SetTranType(const CString& type) = 0;
    virtual double GetWeight() const = 0;
    virtual void SetWeight(double kilograms) = 0;
    virtual void SetLineWeight(const CString& text) = 0;
    virtual void SetMakeLength(const CString& text) = 0;
    virtual void SetSectionArea(const CString& text) = 0;
    virtual void SetClSpec(const CString& text) = 0;
    virtual void SetErrorText(const CString& text) = 0;
    virtual void CopyFrom(const IStatWastageMaterial& other) = 0;
};

// A material as the review shows it: every value is the text of its cell.
class CEntityWastageMaterial final : public IStatWastageMaterial {
public:
    CEntityWastageMaterial() = default;
    // `automatic` for a material that a statistics view of its own counted.
    explicit CEntityWastageMaterial(VrQdProjectLib::IWastNode& node, CString componentName, bool automatic = false);

    VrQdProjectLib::IWastNode* GetBillMatNode() const override { return node_; }
    void SetBillMatNode(VrQdProjectLib::IWastNode* node) override { node_ = node; }
    bool GetIsAuto() const override { return automatic_; }

    CString GetTranType() const override { return transportType_; }
    void SetTranType(const CString& type) override { transportType_ = type; }
    double GetWeight() const override { return weight_; }
    void SetWeight(double kilograms) override { weight_ = kilograms; }
    void SetLineWeight(const CString& text) override { lineWeight_ = text; }
    void SetMakeLength(const CString& text) override { makeLength_ = text; }
    void SetSectionArea(const CString& text) override { sectionArea_ = text; }
    void SetClSpec(const CString& text) override { spec_ = text; }
    void SetErrorText(const CString& text) override { errorText_ = text; }
    void CopyFrom(const IStatWastageMaterial& other) override;

    const CString& GetCode() const { return code_; }
    const CString& GetName() const { return name_; }
    const CString& GetSpec() const { return spec_; }
    const CString& GetUnit() const { return unit_; }
    const CString& GetComponentName() const { return componentName_; }
    const CString& GetLineWeight() const { return lineWeight_; }
    const CString& GetMakeLength() const { return makeLength_; }
    const CString& GetSectionArea() const { return sectionArea_; }
    const CString& GetErrorText() const { return errorText_; }

private:
    VrQdProjectLib::IWastNode* node_ = nullptr;
    CString code_, name_, spec_, unit_, componentName_, transportType_;
    double weight_ = 0;
    CString lineWeight_, makeLength_, sectionArea_, errorText_;
    bool automatic_ = false;
};

class CEntityWastageList {
public:
    int GetCount() const { return static_cast<int>(materials_.size()); }
    CEntityWastageMaterial* GetAt(int index) const { return materials_.at(index).get(); }
    void InsertAt(int index, std::unique_ptr<CEntityWastageMaterial> material);

private:
    std::vector<std::unique_ptr<CEntityWastageMaterial>> materials_;
};

struct MaterialProblem {
    IStatWastageMaterial* material = nullptr;
    CString message;
    std::vector<IStatWastageMaterial*> related;
};

} // namespace BillGroupwareLib

namespace trelvo::commkit {

// Texts in the order they were reported.
class CSimpleErrorReport {
public:
    int GetCount() const { return static_cast<int>(errors_.size()); }
    CString GetErrorAt(int index) const { return errors_.at(index); }
    void AddError(const CString& text) { errors_.push_back(text); }
    void Clear() { errors_.clear(); }

private:
    std::vector<CString> errors_;
};

template <class Report>
class CErrorReportImpl : public Report {};

} // namespace trelvo::commkit

namespace BillGroupwareLib {

// What the engine works with. The engine calls it on its worker; the user-interface thread reads the reports only once
// the worker has ended.
class CStatSimpleEnvironment {
public:
    // The project goes by its key (IBillProject::GetKey). Neither library is owned.
    CStatSimpleEnvironment(CString projectText, const IStatRuleLibFile* rules,
                           const CBillItemStatRuleLibFile* billRules);
    virtual ~CStatSimpleEnvironment();
    CStatSimpleEnvironment(const CStatSimpleEnvironment&) = delete;
    CStatSimpleEnvironment& operator=(const CStatSimpleEnvironment&) = delete;

    // Null when no open project has the key.
    virtual VrQdProjectLib::IBillProject* GetProject() const;
    virtual const IStatRuleLibFile* GetRuleLib() const { return rules_; }
    virtual const CBillItemStatRuleLibFile* GetBillItemRuleLib() const { return billRules_; }
    virtual const ILineCharacter* GetLineCharacter() const;
    virtual const IGroupwareCatalog* GetRootCatalog() const;

    virtual void OnStatProgress(int /*position*/, int /*range*/) {}
    virtual int OnEndStatProjectQuantity() { return 1; }
    virtual bool HasStatStop() { return false; }
    virtual void OnStatError(const CString& text) { errors_.AddError(text); }

    trelvo::commkit::CErrorReportImpl<trelvo::commkit::CSimpleErrorReport>& GetErrorReport() { return errors_; }
    std::vector<MaterialProblem>& GetMaterialProblems() { return problems_; }
    // The copies that the problems point at; they live as long as the environment.
    IStatWastageMaterial& NewWastageItem(VrQdProjectLib::IWastNode& node, const CString& componentName);

private:
    CString projectText_;
    const IStatRuleLibFile* rules_;
    const CBillItemStatRuleLibFile* billRules_;
    trelvo::commkit::CErrorReportImpl<trelvo::commkit::CSimpleErrorReport> errors_;
    std::vector<MaterialProblem> problems_;
    std::vector<std::unique_ptr<CEntityWastageMaterial>> materials_;
};

} // namespace BillGroupwareLib

namespace bill::toolkit::CPrjInfoToolkit {

inline constexpr int kStatRuleFileKind = 2;

// The project's shipped file of that kind and name; empty when none fits it. Only line projects have statistic rules.
CString GetProjectAssistantFilePath(const VrQdProjectLib::IBillProject* project, int kind, const CString& name);

} // namespace bill::toolkit::CPrjInfoToolkit
