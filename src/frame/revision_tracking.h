// What the audit revision (审核修订) records: which commands, which of the objects they touch, and which fields.
#pragma once

#include "platform/commands/project_edit.h"

#include <optional>

namespace trelvo::commkit {
class CommandBase;
}

enum class RevisionNodeKind {
    None = -1,
    ItemLayer = 0,
    Bill = 1,
    Consumption = 2,
    FeeTable = 3,
    Fee = 4,
    CostItem = 5,
    AnalysisResource = 6,
    Claim = 7,
    Variation = 8,
    SiteInstruction = 9,
    Characteristic = 11,
    WorkContent = 12,
};

RevisionNodeKind GetRevisionNodeKind(const VrQdProjectLib::IBillNode* node);
// The fields whose changes count. A project that was converted from an estimate has one list for all kinds.
std::span<const std::u16string_view> GetRevisionFieldNames(RevisionNodeKind kind, VrQdProjectLib::bpPhaseTypeEnum phase,
                                                           const VrQdProjectLib::IBillProject* project);
// Exact: a name with a trailing blank is another name.
bool ContainsFieldName(std::span<const std::u16string_view> names, const CString& name);
bool IsRevisionTrackedField(const VrQdProjectLib::IBillNode* node, VrQdProjectLib::bpPhaseTypeEnum phase,
                            const CString& field, const VrQdProjectLib::IBillProject* project);

// Either way of converting an estimate into a tender.
bool IsConvertedEstimate(const VrQdProjectLib::IBillProject* project);
// The only commands that count in a project for which BillProjectIsGSTOBILL holds.
bool IsGsBillRevisionCommand(const trelvo::commkit::CommandBase& command);

struct RevisedObjects {
    // Several: each entry has a kind of its own.
    VrQdProjectLib::RevisionKind kind;
    XDObjectInfos entries;

    VrQdProjectLib::RevisionKind KindOf(const XDObjectInfo& entry) const
    {
        return kind == VrQdProjectLib::RevisionKind::Several ? entry.kind : kind;
    }
};

// Nothing for a command that is not recorded, such as a union: its members are reported one by one.
std::optional<RevisedObjects> ClassifyRevisionCommand(const trelvo::commkit::CommandBase& command,
                                                      const VrQdProjectLib::IBillProject* project);
