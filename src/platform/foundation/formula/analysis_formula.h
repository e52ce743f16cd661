// Conditions in rule and configuration files, such as: [专业类型]=“变电” and ([清单规范]=“2021” or [清单规范]<>“”)
#pragma once

#include "platform/foundation/string.h"

#include <functional>

// Texts stand between “ and ” and are compared with = (or ==) and <> (or !=). Comparisons are combined with
// and (&&), which binds tighter, or (||), and brackets.
class CAnalysisFormula {
public:
    using FieldValues = std::function<CString(const CString& name)>;

    // A name between [ and ] stands for the text that `fields` gives for it; a "[" that is never closed takes the rest
    // as the name. The value is only ever compared, so quotes in it cannot change the condition.
    explicit CAnalysisFormula(CString condition, FieldValues fields = {});

    // True for an empty condition, false for a malformed one.
    bool A_AndOr() const;

private:
    CString condition_;
    FieldValues fields_;
};
