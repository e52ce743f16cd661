/*
 * Composes the clipboard type texts from a project prefix, the text of the page's main page and a
 * suffix. Bill types also contain the bill standard, so they differ between standards, while
 * record types do not.
 */
#include "frame/clipboard_types.h"

#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;

CString GetClipboardTypePrefix(const IBillProject& project, bpBillItemTypeEnum page)
{
    return GetClipboardPrefixName(&project) + bpBillItemTypeEnumToText(MainPageOf(page));
}

CString GetBillClipboardType(const IBillProject& project, bpBillItemTypeEnum page)
{
    return GetClipboardTypePrefix(project, page) + project.GetOption().GetBillStandard() + kBillClipboardSuffix;
}

CString GetWastageClipboardType(const IBillProject& project, bpBillItemTypeEnum page)
{
    return GetClipboardTypePrefix(project, page) + kWastageClipboardSuffix;
}

bool UsesSettlementBillCommands(const IBillProject& project)
{
    // The first test decides alone; otherwise the project must be in neither of the two phases.
    return BillProjectIsZBTOTBBJ(&project) ||
           !(BillProjectIsTouBiaoPhase(&project) || BillProjectIsJAYsPhase(&project));
}
