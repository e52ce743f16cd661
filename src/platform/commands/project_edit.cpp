#include "platform/commands/project_edit.h"

#include "platform/foundation/exception.h"
#include "platform/model/quantity_formula.h"
#include "platform/model/settings.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

using namespace VrQdProjectLib;

// Holds whichever state is not in the model, so doing and undoing are the same swap.
class ProjectEdit::Step {
public:
    virtual ~Step() = default;
    virtual void Swap() = 0;
    // Asks for the memory that the next Swap will touch, when that is spread over many nodes.
    virtual void Prefetch() const {}
};

namespace {

template <class Function>
class SwapStep final : public ProjectEdit::Step {
public:
    explicit SwapStep(Function swap) : swap_(std::move(swap)) {}
    void Swap() override { swap_(); }

private:
    Function swap_;
};

template <class Function>
std::unique_ptr<ProjectEdit::Step> StepOf(Function swap)
{
    return std::make_unique<SwapStep<Function>>(std::move(swap));
}

// Puts the records that it holds into the list or, when it holds none, takes them out again.
class ListStep final : public ProjectEdit::Step {
public:
    ListStep(IBillManager& list, ProjectEdit::Nodes nodes, std::vector<PlacedNode> outside = {})
        : list_(list), nodes_(std::move(nodes)), outside_(std::move(outside))
    {}

    void Swap() override
    {
        if (outside_.empty()) {
            // The history of another page may have taken some of them away since.
            std::erase_if(nodes_, [this](const IBillNode* node) { return node->GetList() != &list_; });
            outside_ = list_.Remove(nodes_);
        } else {
            list_.Insert(std::move(outside_));
            outside_.clear();
        }
    }

    void Prefetch() const override
    {
        trelvo::PrefetchObject(&list_);
        for (const PlacedNode& placed : outside_)
            trelvo::PrefetchObject(placed.node.get());
    }

private:
    IBillManager& list_;
    ProjectEdit::Nodes nodes_;
    std::vector<PlacedNode> outside_;
};

class MoveStep final : public ProjectEdit::Step {
public:
    MoveStep(ProjectEdit::Nodes nodes, IBillManager& target, int index) : nodes_(std::move(nodes)), target_(&target)
    {
        for (size_t i = 0; i < nodes_.size(); ++i)
            indices_.push_back(index++);
    }

    void Swap() override
    {
        IBillManager* source = nodes_.front()->GetList();
        std::vector<PlacedNode> placed = source->Remove(nodes_);
        for (size_t i = 0; i < placed.size(); ++i)
            std::swap(placed[i].index, indices_[i]);
        std::exchange(target_, source)->Insert(std::move(placed));
    }

private:
    ProjectEdit::Nodes nodes_;
    IBillManager* target_;
    std::vector<int> indices_;
};

constexpr size_t kStepsAhead = 2;

// Room for that many more, growing by doubling at least, so that an edit that adds to it many times copies it only now
// and then.
template <class Vector>
void MakeRoomFor(Vector& vector, std::size_t more)
{
    if (vector.size() + more > vector.capacity())
        vector.reserve(std::max(vector.size() + more, vector.capacity() * 2));
}

// Takes records out of many lists, or puts them back, in one step. A batch over a large project empties tens of
// thousands of lists; a step of its own for each would spread them over as many allocations, each a miss when undone.
class RemovalStep final : public ProjectEdit::Step {
public:
    // The records of one list, a stretch of nodes_, in the list's order.
    struct Part {
        IBillManager* list;
        std::size_t begin;
        std::size_t count;
    };

    explicit RemovalStep(std::size_t expectedNodes) { nodes_.reserve(expectedNodes); }

    // Takes the nodes, all of that list and in its order, out of it at once, as the next part. A part that throws
    // leaves the list and the step as they were.
    void TakeOut(IBillManager& list, const ProjectEdit::Nodes& nodes)
    {
        outside_.emplace_back();
        try {
            parts_.push_back({&list, nodes_.size(), nodes.size()});
            nodes_.insert(nodes_.end(), nodes.begin(), nodes.end());
            outside_.back() = list.Remove(nodes);
        } catch (...) {
            outside_.pop_back();
            if (parts_.size() > outside_.size()) {
                nodes_.resize(parts_.back().begin);
                parts_.pop_back();
            }
            throw;
        }
    }

    const std::vector<Part>& GetParts() const { return parts_; }
    const ProjectEdit::Nodes& GetNodes() const { return nodes_; }

    // The lists below `count`, the last first.
    void PutBack(std::size_t count)
    {
        for (std::size_t part = count; part-- > 0;) {
            if (part >= 2 * kStepsAhead)
                trelvo::PrefetchObject(outside_[part - 2 * kStepsAhead].data());
            if (part >= kStepsAhead) {
                trelvo::PrefetchObject(parts_[part - kStepsAhead].list);
                for (const PlacedNode& placed : outside_[part - kStepsAhead])
                    trelvo::PrefetchObject(placed.node.get());
            }
            parts_[part].list->Insert(std::move(outside_[part]));
            outside_[part].clear();
        }
    }

    // An edit is taken back once and not done again, so the step only ever puts back.
    void Swap() override { PutBack(parts_.size()); }

private:
    std::vector<Part> parts_;
    ProjectEdit::Nodes nodes_;
    // What each list handed back, while the records are out.
    std::vector<std::vector<PlacedNode>> outside_;
};

// Whether a list has more than one stretch of the nodes.
bool ListsReturn(const std::vector<RemovalStep::Part>& parts)
{
    // The lists of a project mostly lie in memory in the order in which they are walked, and then none comes twice.
    if (std::ranges::adjacent_find(parts, std::ranges::greater_equal{}, &RemovalStep::Part::list) == parts.end())
        return false;
    std::vector<IBillManager*> lists;
    lists.reserve(parts.size());
    for (const RemovalStep::Part& part : parts)
        lists.push_back(part.list);
    std::ranges::sort(lists, std::ranges::less{});
    return std::ranges::adjacent_find(lists) != lists.end();
}

// Joins every stretch of a list to its first one, in the list's order, each node once.
void JoinReturningLists(std::vector<RemovalStep::Part>& parts, ProjectEdit::Nodes& ordered)
{
    std::unordered_map<IBillManager*, std::size_t> joinedOf;
    std::vector<ProjectEdit::Nodes> joined;
    for (const RemovalStep::Part& part : parts) {
        const auto [found, isNew] = joinedOf.try_emplace(part.list, joined.size());
        if (isNew)
            joined.emplace_back();
        const auto first = ordered.begin() + static_cast<std::ptrdiff_t>(part.begin);
        joined[found->second].insert(joined[found->second].end(), first,
                                     first + static_cast<std::ptrdiff_t>(part.count));
    }
    std::vector<RemovalStep::Part> lists;
    ProjectEdit::Nodes nodes;
    for (ProjectEdit::Nodes& list : joined) {
        std::ranges::sort(list, {}, &IBillNode::GetIndex);
        list.erase(std::unique(list.begin(), list.end()), list.end());
        lists.push_back({list.front()->GetList(), nodes.size(), list.size()});
        nodes.insert(nodes.end(), list.begin(), list.end());
    }
    parts = std::move(lists);
    ordered = std::move(nodes);
}

// Fields that only follow an edit of the formula; an auditor is not told of them.
bool IsBookkeeping(std::u16string_view key)
{
    using enum WastageEditEnum;
    return key == KeyOf(MultiFormula) || key == KeyOf(ContractFormula) || key == KeyOf(PricingQuantity);
}

XDObjectInfo Modification(IBillNode& node, std::u16string_view key)
{
    return {&node, key, node.GetText(key), true, RevisionKind::Modification};
}

} // namespace

// The field changes that follow one another, as a batch makes them, held together rather than a step each.
class ProjectEdit::FieldSteps final : public ProjectEdit::Step {
public:
    // Makes the change at once; when that throws, nothing is kept.
    void Add(IBillNode& node, FieldChange change)
    {
        Change& added = changes_.emplace_back(Change{&node, std::move(change)});
        try {
            added.Swap();
        } catch (...) {
            changes_.pop_back();
            throw;
        }
    }

    bool IsEmpty() const { return changes_.empty(); }
    void Reserve(std::size_t count) { changes_.reserve(count); }

    // Taken back the last first, and done again in their order.
    void Swap() override
    {
        const std::size_t count = changes_.size();
        const auto nth = [this, count](std::size_t step) -> Change& {
            return changes_[undone_ ? step : count - 1 - step];
        };
        for (std::size_t step = 0; step < count; ++step) {
            PrefetchChangesAhead(step, count, [&nth](std::size_t ahead) { return nth(ahead).node; });
            if (step + trelvo::kPrefetchDistance < count)
                nth(step + trelvo::kPrefetchDistance).PrefetchMember();
            nth(step).Swap();
        }
        undone_ = !undone_;
    }

private:
    struct Change {
        IBillNode* node;
        FieldChange change;
        void Swap() { change.value = node->Exchange(*change.field, std::move(change.value)); }
        // A member may lie further in the node than its first lines, as a quota's coefficients do.
        void PrefetchMember() const
        {
            if (change.field->text)
                trelvo::PrefetchObject(&change.field->text(*node));
            else if (change.field->number)
                trelvo::PrefetchLine(&change.field->number(*node));
        }
    };

    std::vector<Change> changes_;
    bool undone_ = false;
};

ProjectEdit::ProjectEdit() = default;

ProjectEdit::~ProjectEdit() = default;

void ProjectEdit::Run(std::unique_ptr<Step> step)
{
    fieldSteps_ = nullptr;
    steps_.push_back(std::move(step));
    try {
        steps_.back()->Swap();
    } catch (...) {
        steps_.pop_back();
        throw;
    }
    ++done_;
}

void ProjectEdit::Keep(std::unique_ptr<Step> step)
{
    fieldSteps_ = nullptr;
    steps_.push_back(std::move(step));
    ++done_;
}

void ProjectEdit::ChangeField(IBillNode& node, FieldChange change)
{
    if (!fieldSteps_) {
        steps_.push_back(std::make_unique<FieldSteps>());
        fieldSteps_ = static_cast<FieldSteps*>(steps_.back().get());
        fieldSteps_->Reserve(std::exchange(expectedFieldChanges_, 0));
        ++done_;
    }
    try {
        fieldSteps_->Add(node, std::move(change));
    } catch (...) {
        if (fieldSteps_->IsEmpty()) {
            steps_.pop_back();
            --done_;
            fieldSteps_ = nullptr;
        }
        throw;
    }
}

void ProjectEdit::Undo()
{
    fieldSteps_ = nullptr;
    for (; done_ > 0; --done_) {
        // A large batch is many small steps, each on nodes that no cache holds any longer.
        if (done_ > kStepsAhead)
            steps_[done_ - 1 - kStepsAhead]->Prefetch();
        steps_[done_ - 1]->Swap();
    }
}

bool ProjectEdit::Edit(IBillNode& node, std::u16string_view key, const CString& text)
{
    std::vector<FieldChange> changes = node.ResolveEdit(key, text);
    for (FieldChange& change : changes) {
        if (node.GetStoredValue(*change.field) == change.value)
            continue;
        RecordChange(node, change);
        ChangeField(node, std::move(change));
    }
    return !changes.empty();
}

void ProjectEdit::RecordChange(IBillNode& node, const FieldChange& change)
{
    const std::u16string_view key = change.field->key;
    if (IsBookkeeping(key))
        return;
    if (expectedEntries_ > 0)
        entries_.reserve(entries_.size() + std::exchange(expectedEntries_, 0));
    const bool namesFeeTable =
        key == KeyOf(ItemLayerNodeEnum::FeeTable) && node.FindField(WastageEditEnum::FeeTableName);
    Record(Modification(node, namesFeeTable ? KeyOf(WastageEditEnum::FeeTableName) : key));

    if (key == KeyOf(WastageEditEnum::Formula)) {
        const auto value = [&node](const FieldValue& formula) {
            return EvaluateFormula(std::get<CString>(formula), &node).value_or(0);
        };
        if (value(node.GetStoredValue(*change.field)) != value(change.value))
            Record(Modification(node, KeyOf(WastageEditEnum::Quantity)));
    }
}

void ProjectEdit::Store(IBillNode& node, std::u16string_view key, const CString& text)
{
    const Field* field = node.FindField(key);
    if (!field || !field->IsStored())
        throw trelvo::Exception(CString::Format(u"记录中没有可修改的“%s”。", key));
    FieldValue value = ParseFieldValue(*field, text);
    if (node.GetStoredValue(*field) != value)
        ChangeField(node, {field, std::move(value)});
}

void ProjectEdit::SetProperty(IBillNode& node, std::u16string_view name, const CString& value)
{
    if (node.GetProperty(name) != value) {
        Run(StepOf([&node, name = CString(name), other = value]() mutable {
            other = node.ExchangeProperty(name, std::move(other));
        }));
    }
}

void ProjectEdit::SetProjectInfo(IBillOption& option, std::u16string_view key, const CString& value)
{
    if (option.GetProjectInfo(key) == value)
        return;
    Run(StepOf([&option, key = CString(key), other = value]() mutable { other = option.SetProjectInfo(key, other); }));
}

void ProjectEdit::ReplaceContents(IBillNode& node, std::unique_ptr<IBillNode> contents)
{
    Run(StepOf([&node, other = std::move(contents)] { node.ExchangeContents(*other); }));
}

void ProjectEdit::KeepEdited(IBillNode& node, std::unique_ptr<IBillNode> snapshot)
{
    node.ExchangeContents(*snapshot);
    ReplaceContents(node, std::move(snapshot));
}

int ProjectEdit::IndexAfter(const IBillManager& list, const IBillNode* reference)
{
    return reference && reference->GetList() == &list ? reference->GetIndex() + 1 : list.GetCount();
}

ProjectEdit::Nodes ProjectEdit::Insert(IBillManager& list, int index, NodeArray nodes)
{
    // Sized once: grown on the way, a paste of many rows would copy these into ever larger memory that no cache holds.
    Nodes inserted;
    inserted.reserve(nodes.size());
    std::vector<PlacedNode> placed;
    placed.reserve(nodes.size());
    MakeRoomFor(entries_, nodes.size());
    for (std::unique_ptr<IBillNode>& node : nodes) {
        inserted.push_back(node.get());
        placed.push_back({index++, std::move(node)});
    }
    if (inserted.empty())
        return inserted;
    Run(std::make_unique<ListStep>(list, inserted, std::move(placed)));
    for (IBillNode* node : inserted)
        Record({.node = node, .kind = RevisionKind::Insertion});
    return inserted;
}

void ProjectEdit::Remove(const Nodes& nodes)
{
    // Keeping the step and noting its nodes cannot fail once it has made its change.
    MakeRoomFor(steps_, 1);
    MakeRoomFor(entries_, nodes.size());
    // Each stretch of nodes of one list is taken out of it as soon as it ends, while the nodes are still in the cache.
    auto step = std::make_unique<RemovalStep>(nodes.size());
    Nodes stretch;
    IBillManager* list = nullptr;
    const auto takeOut = [&] {
        if (stretch.empty())
            return;
        std::ranges::sort(stretch, {}, &IBillNode::GetIndex);
        stretch.erase(std::unique(stretch.begin(), stretch.end()), stretch.end());
        step->TakeOut(*list, stretch);
        stretch.clear();
    };
    try {
        for (size_t i = 0; i < nodes.size(); ++i) {
            // Of a large batch the nodes lie in no cache; asking for the next ones early overlaps their loads.
            if (i + trelvo::kPrefetchDistance < nodes.size())
                trelvo::PrefetchObject(nodes[i + trelvo::kPrefetchDistance]);
            IBillNode* node = nodes[i];
            IBillManager* nodeList = node->GetList();
            if (!nodeList)
                continue;
            if (nodeList != list) {
                takeOut();
                list = nodeList;
            }
            stretch.push_back(node);
        }
        takeOut();
    } catch (...) {
        step->PutBack(step->GetParts().size());
        throw;
    }
    if (step->GetParts().empty())
        return;

    // A list that comes back later in the batch is one part, where it first comes: it is taken out once more so.
    if (ListsReturn(step->GetParts())) {
        std::vector<RemovalStep::Part> parts = step->GetParts();
        Nodes ordered = step->GetNodes();
        step->PutBack(parts.size());
        JoinReturningLists(parts, ordered);
        step = std::make_unique<RemovalStep>(ordered.size());
        try {
            for (const RemovalStep::Part& part : parts) {
                const auto first = ordered.begin() + static_cast<std::ptrdiff_t>(part.begin);
                step->TakeOut(*part.list, Nodes(first, first + static_cast<std::ptrdiff_t>(part.count)));
            }
        } catch (...) {
            step->PutBack(step->GetParts().size());
            throw;
        }
    }

    for (IBillNode* node : step->GetNodes())
        Record({.node = node, .kind = RevisionKind::Deletion});
    Keep(std::move(step));
}

void ProjectEdit::Move(const Nodes& nodes, IBillManager& list, int index)
{
    if (!std::ranges::all_of(nodes, [&list](const IBillNode* node) { return node->GetList() && list.Accepts(*node); }))
        throw trelvo::Exception(u"记录不能移动到该位置。");
    if (!nodes.empty())
        Run(std::make_unique<MoveStep>(nodes, list, index));
}

ProjectEdit::Nodes ProjectEdit::GetNodes(RevisionKind kind) const
{
    Nodes nodes;
    for (const XDObjectInfo& entry : entries_) {
        if (entry.kind == kind && (nodes.empty() || nodes.back() != entry.node))
            nodes.push_back(entry.node);
    }
    return nodes;
}
