// The rows of a batch-setting page: each stands for a group of records that count as equal, and the adapters show the
// first record's values with the group's summed quantity.
#pragma once

#include "platform/grid/standard_data.h"
#include "platform/model/model_fwd.h"

#include <memory>
#include <optional>
#include <vector>

// One change: in a change list an option's name, its value and whether it multiplies; in a modification list a field
// key and its new value.
struct BatchSetChange {
    CString name;
    CString value;
    bool flag = false;

    friend bool operator==(const BatchSetChange&, const BatchSetChange&) = default;
};
using BatchSetChanges = std::vector<BatchSetChange>;

// A concrete line of a quota, offered to become commercial concrete.
struct BatchSetDisRcj {
    VrQdProjectLib::IWastRatNode* ration = nullptr;
    VrQdProjectLib::IWastRatRcjRecord* resource = nullptr;
    BatchSetChanges changes;
};

class CBatchSetWastNode;

// A grouped row. The records belong to the project; the child rows to the row.
class IBatchSetWastNode {
public:
    virtual ~IBatchSetWastNode() = default;

    virtual bool GetCheck() const = 0;
    virtual void SetCheck(bool checked) = 0;
    // Set on rows that were made in a settlement; read by nobody but the rows' own cells.
    virtual bool GetPhaseMark() const = 0;
    virtual void SetPhaseMark(bool mark) = 0;
    virtual const CString& GetKey() const = 0;
    virtual void SetKey(const CString& key) = 0;
    // The statistics group of a main material of components; empty otherwise.
    virtual const CString& GetGroupText() const = 0;
    virtual void SetGroupText(const CString& text) = 0;
    // Kept until ForgetQuantity, since a paint and a sort ask for it again and again.
    virtual double GetQuantity() const = 0;
    virtual void ForgetQuantity() = 0;

    virtual void AddNode(VrQdProjectLib::IBillNode* node) = 0;
    virtual int GetNodeCount() const = 0;
    // Null outside the range.
    virtual VrQdProjectLib::IBillNode* GetNode(int index) const = 0;
    virtual std::vector<BatchSetDisRcj> GetDisRcjs() const = 0;
    virtual void AddDisRcj(BatchSetDisRcj item) = 0;
    virtual void AddChild(std::unique_ptr<CBatchSetWastNode> child) = 0;
    virtual int GetChildCount() const = 0;
    virtual CBatchSetWastNode* GetChild(int index) const = 0;
};

class CBatchSetWastNode final : public IBatchSetWastNode {
public:
    CBatchSetWastNode();
    ~CBatchSetWastNode() override;

    bool GetCheck() const override { return checked_; }
    void SetCheck(bool checked) override { checked_ = checked; }
    bool GetPhaseMark() const override { return phaseMark_; }
    void SetPhaseMark(bool mark) override { phaseMark_ = mark; }
    const CString& GetKey() const override { return key_; }
    void SetKey(const CString& key) override { key_ = key; }
    const CString& GetGroupText() const override { return groupText_; }
    void SetGroupText(const CString& text) override { groupText_ = text; }
    double GetQuantity() const override;
    void ForgetQuantity() override;

    void AddNode(VrQdProjectLib::IBillNode* node) override;
    int GetNodeCount() const override { return static_cast<int>(nodes_.size()); }
    VrQdProjectLib::IBillNode* GetNode(int index) const override;
    std::vector<BatchSetDisRcj> GetDisRcjs() const override { return concrete_; }
    void AddDisRcj(BatchSetDisRcj item) override { concrete_.push_back(std::move(item)); }
    void AddChild(std::unique_ptr<CBatchSetWastNode> child) override;
    int GetChildCount() const override { return static_cast<int>(children_.size()); }
    CBatchSetWastNode* GetChild(int index) const override;

private:
    bool phaseMark_ = false;
    bool checked_ = true;
    CString key_;
    std::vector<VrQdProjectLib::IBillNode*> nodes_;
    std::vector<BatchSetDisRcj> concrete_;
    std::vector<std::unique_ptr<CBatchSetWastNode>> children_;
    CString groupText_;
    mutable std::optional<double> quantity_;
};

using BatchSetRows = std::vector<IBatchSetWastNode*>;

// Decides which rows a page shows; a row that is refused hides its children too.
class IBatchSetRowFilter {
public:
    virtual ~IBatchSetRowFilter() = default;
    virtual bool Accepts(const IBatchSetWastNode& row) const = 0;
};

// The filter "BatchSetNodeFilter": "option:value" keeps the rows whose first record has that value in the option's
// field; the empty text keeps every row.
std::unique_ptr<IBatchSetRowFilter> MakeBatchSetNodeFilter(const CString& parameter);

class CBatchSetWastAdapter;

class CBatchSetWastAdapters final : public tabrin::listctrl::IStandardDatas {
public:
    CBatchSetWastAdapters();
    ~CBatchSetWastAdapters() override;

    // Adapters for the rows and, below each, for its child rows. Rows that the filter refuses are left out.
    void InitializeObject(CBatchSetWastAdapter* parent, const BatchSetRows& rows,
                          const IBatchSetRowFilter* filter = nullptr);

    int GetCount() const override { return static_cast<int>(rows_.size()); }
    tabrin::listctrl::IStandardData* GetRecord(int index) const override;
    CBatchSetWastAdapter* GetRow(int index) const;

private:
    std::vector<std::unique_ptr<CBatchSetWastAdapter>> rows_;
};

// Field "选择" is the check mark ("1" or "0"), "数量" the summed quantity, "统计分组" the group text; every other
// field is the first record's.
class CBatchSetWastAdapter final : public IStandardDataEx {
public:
    CBatchSetWastAdapter(IBatchSetWastNode& row, CBatchSetWastAdapter* parent);

    IBatchSetWastNode& GetRow() const { return row_; }
    CBatchSetWastAdapter* GetParent() const override { return parent_; }
    CBatchSetWastAdapters* GetChilds() const override { return &children_; }
    tabrin::listctrl::DataValue GetFieldValue(const CString& field) const override;

private:
    IBatchSetWastNode& row_;
    CBatchSetWastAdapter* parent_;
    mutable CBatchSetWastAdapters children_;
};

inline constexpr char16_t kBatchSetCheckField[] = u"选择";
inline constexpr char16_t kBatchSetQuantityField[] = u"数量";
inline constexpr char16_t kBatchSetGroupField[] = u"统计分组";
