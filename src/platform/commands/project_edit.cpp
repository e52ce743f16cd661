#include "platform/commands/project_edit.h"

#include "platform/foundation/exception.h"
#include "platform/foundation/room.h"
#include "platform/model/quantity_formula.h"
#include "platform/model/settings.h"

#include <algorithm>
#include <utility>

using namespace VrQdProjectLib;

// Holds whichever state is not in the model, so doing and undoing are the same swap.
class ProjectEdit::Step {
public:
    virtual ~Step() = default;
    virtual void Swap() = 0;
    // Asks for the memory that the next Swap will touch, when that is spread over many nodes: first for what the step
    // holds, and once that has come, for the nodes that it points to.
    virtual void PrefetchHeld() const {}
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

    void PrefetchHeld() const override
    {
        trelvo::PrefetchObject(&list_);
        if (!outside_.empty())
            trelvo::PrefetchObject(outside_.data());
    }

    void Prefetch() const override
    {
        list_.PrefetchRecords();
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

using Placed = ProjectEdit::Placed;

// A stretch of nodes that one list holds.
struct Stretch {
    std::size_t begin;
    std::size_t end;
};

// The stretches in which the nodes of one list come together, each list in one of them, in the order in which the
// lists first come. The nodes of one list mostly come together already; only when one comes back are they moved.
std::vector<Stretch> GroupByList(std::vector<Placed>& nodes)
{
    const auto stretchesOf = [&nodes] {
        std::vector<Stretch> stretches;
        for (std::size_t begin = 0, end = 0; begin < nodes.size(); begin = end) {
            for (end = begin + 1; end < nodes.size() && nodes[end].list == nodes[begin].list;)
                ++end;
            stretches.push_back({begin, end});
        }
        return stretches;
    };
    std::vector<Stretch> stretches = stretchesOf();
    const auto listOf = [&nodes](const Stretch& stretch) { return nodes[stretch.begin].list; };
    // The lists of a project mostly lie in memory in the order in which they are walked, and then none comes twice.
    if (std::ranges::adjacent_find(stretches, std::ranges::greater_equal{}, listOf) == stretches.end())
        return stretches;

    // Each stretch's list with its number, by list: a list that comes back stands beside its first stretch.
    std::vector<std::pair<IBillManager*, std::size_t>> lists;
    lists.reserve(stretches.size());
    for (std::size_t s = 0; s < stretches.size(); ++s)
        lists.emplace_back(listOf(stretches[s]), s);
    std::ranges::sort(lists);
    if (std::ranges::adjacent_find(lists, {}, &std::pair<IBillManager*, std::size_t>::first) == lists.end())
        return stretches;

    // Every node goes with the first stretch of its list.
    std::vector<std::size_t> groupOf(stretches.size());
    for (std::size_t l = 0; l < lists.size(); ++l) {
        const bool first = l == 0 || lists[l - 1].first != lists[l].first;
        groupOf[lists[l].second] = first ? lists[l].second : groupOf[lists[l - 1].second];
    }
    std::vector<std::pair<std::size_t, Placed>> ranked;
    ranked.reserve(nodes.size());
    for (std::size_t s = 0; s < stretches.size(); ++s) {
        for (std::size_t n = stretches[s].begin; n < stretches[s].end; ++n)
            ranked.emplace_back(groupOf[s], nodes[n]);
    }
    std::ranges::stable_sort(ranked, {}, &std::pair<std::size_t, Placed>::first);
    for (std::size_t n = 0; n < nodes.size(); ++n)
        nodes[n] = ranked[n].second;
    return stretchesOf();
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
            else if (change.field->shared)
                trelvo::PrefetchLine(&change.field->shared(*node));
        }
    };

    // A batch over a whole project changes as many fields as it has rows.
    std::vector<Change, trelvo::LargeBlockAllocator<Change>> changes_;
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
        // A large batch is many small steps, each on nodes that no cache holds any longer. Each is asked for in turn
        // for itself, for what it holds and for its nodes, so that no asking waits on memory that is still to come.
        if (done_ > 3 * kStepsAhead)
            trelvo::PrefetchObject(steps_[done_ - 1 - 3 * kStepsAhead].get());
        if (done_ > 2 * kStepsAhead)
            steps_[done_ - 1 - 2 * kStepsAhead]->PrefetchHeld();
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
    trelvo::MakeRoomFor(entries_, nodes.size());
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
    std::vector<Placed> placed;
    placed.reserve(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Of a large batch the nodes lie in no cache; asking for the next ones early overlaps their loads.
        trelvo::PrefetchAhead(nodes, i);
        placed.push_back(PlaceOf(*nodes[i]));
    }
    Remove(std::move(placed));
}

void ProjectEdit::Remove(std::vector<Placed> nodes)
{
    std::erase_if(nodes, [](const Placed& placed) { return !placed.list; });
    trelvo::MakeRoomFor(entries_, nodes.size());
    const std::vector<Stretch> groups = GroupByList(nodes);
    for (size_t g = 0; g < groups.size(); ++g) {
        // The lists and nodes some way ahead, and the records of a nearer list, whose own memory has come by then.
        if (g + 2 * kStepsAhead < groups.size()) {
            const Stretch ahead = groups[g + 2 * kStepsAhead];
            trelvo::PrefetchObject(nodes[ahead.begin].list);
            for (size_t n = ahead.begin; n < ahead.end; ++n)
                trelvo::PrefetchObject(nodes[n].node);
        }
        if (g + kStepsAhead < groups.size())
            nodes[groups[g + kStepsAhead].begin].list->PrefetchRecords();
        const auto first = nodes.begin() + static_cast<std::ptrdiff_t>(groups[g].begin);
        const auto last = nodes.begin() + static_cast<std::ptrdiff_t>(groups[g].end);
        std::sort(first, last, [](const Placed& one, const Placed& other) { return one.index < other.index; });
        const auto same = [](const Placed& one, const Placed& other) { return one.node == other.node; };
        const auto end = std::unique(first, last, same);
        Nodes ordered;
        ordered.reserve(static_cast<size_t>(end - first));
        for (auto placed = first; placed != end; ++placed) {
            Record({.node = placed->node, .kind = RevisionKind::Deletion});
            ordered.push_back(placed->node);
        }
        Run(std::make_unique<ListStep>(*first->list, std::move(ordered)));
    }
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
