/*
 * Checks what is typed for a layer or a formula and words the refusal, and offers library values
 * for a bill's characteristic. The Refusal functions return nullopt and the Check functions an
 * empty text when the input is acceptable. The duplicate tests for codes and numbers share one
 * recursive walk, which receives the getter of the text to compare.
 */
#include "frame/input_checks.h"

#include "frame/activator.h"
#include "platform/foundation/formula/formula_calculator.h"
#include "platform/foundation/text.h"
#include "platform/model/project.h"
#include "platform/model/quantity_formula.h"
#include "platform/services/resource_service.h"

#include <algorithm>

using namespace VrQdProjectLib;

namespace {

using LayerText = const CString& (IItemLayerNode::*)() const;

// `value` must arrive trimmed and not empty, as IsDuplicate ensures; only the other layer's text
// is trimmed here.
bool AnotherLayerHas(const IItemLayerManager& layers, const IItemLayerNode* layer, LayerText text, const CString& value)
{
    for (const IItemLayerNode* other : layers) {
        const CString& theirs = (other->*text)();
        // The layer itself is passed over, but its child layers are still searched. Case is
        // ignored, so "a1" clashes with " A1 ".
        if (other != layer && !theirs.IsEmpty() && value.CompareNoCase(theirs.Trimmed()) == 0)
            return true;
        if (AnotherLayerHas(other->GetChildLayers(), layer, text, value))
            return true;
    }
    return false;
}

bool IsDuplicate(const IItemLayerManager* layers, const IItemLayerNode* layer, LayerText text, const CString& candidate)
{
    // An empty candidate stands for the text the layer has now. A text of blanks alone is never a
    // duplicate.
    const CString value = (candidate.IsEmpty() && layer ? (layer->*text)() : candidate).Trimmed();
    return layers && !value.IsEmpty() && AnotherLayerHas(*layers, layer, text, value);
}

CString CalculatorMessage(const trelvo::parallel::CFormulaCalculator& calculator)
{
    // The full stops are removed so that the sentence can run on after the comma.
    return CString::Format(u"%s，请重新编辑！", calculator.GetLastError().Replaced(u"。", u""));
}

const KqResLib::IBillItem* LibraryEntryOf(const IItemBillNode& bill)
{
    const auto resources = Services().GetResourceService();
    if (!resources)
        return nullptr;
    // The library code takes precedence; the bill's own code serves only when that is empty.
    const CString& code = bill.GetLibraryCode().IsEmpty() ? bill.GetCode() : bill.GetLibraryCode();
    const auto entry =
        resources->GetDbControler().FindEntry(CommonResManager::KqResourceDbType::Bill, bill.GetLibraryName(), code);
    return dynamic_cast<const KqResLib::IBillItem*>(entry.item);
}

} // namespace

void SplitText(const CString& text, char16_t separator, std::vector<CString>& parts)
{
    CString rest = text;
    // Blanks after a separator go and those before it stay: " a, b ,c" split at the comma gives "
    // a", "b " and "c".
    for (int found; (found = rest.Find(separator)) >= 0; rest = rest.Mid(found + 1).Trimmed())
        parts.push_back(rest.Left(found));
    // The remainder is added even when empty, so "a," gives two parts and an empty text gives one.
    // Parts already in the vector are kept.
    parts.push_back(rest);
}

bool IsItemLayerCodeDuplicate(const IItemLayerManager* layers, const IItemLayerNode* layer, const CString& candidate)
{
    return IsDuplicate(layers, layer, &IItemLayerNode::GetVariableCode, candidate);
}

bool IsItemLayerNumberDuplicate(const IBillProject* project, const IItemLayerNode* layer,
                                const IItemLayerManager* layers, const CString& candidate)
{
    const auto speciality = project ? project->GetOption().GetSpeciality() : bpBillSpeTypeEnum::None;
    // Power plant and nuclear projects may repeat numbers. Without a project the speciality is
    // None, and the number is checked.
    return speciality != bpBillSpeTypeEnum::PowerPlant && speciality != bpBillSpeTypeEnum::Nuclear &&
           IsDuplicate(layers, layer, &IItemLayerNode::GetCode, candidate);
}

CString DuplicateCodeMessage(const CString& code)
{
    return CString::Format(u"代码“%s”存在重复，这可能导致其变量调取的费用有误，请修改为不同值。", code);
}

CString DuplicateNumberMessage(const CString& number)
{
    return CString::Format(u"编码“%s”存在重复，这可能导致其变量调取的费用有误，请修改为不同值。", number);
}

std::optional<CString> RefusalOfLayerCode(const IItemLayerManager& page, const IItemLayerNode& layer,
                                          const CString& code)
{
    // The form is checked first, so a malformed code gets this message even if it is also a
    // duplicate.
    if (!bill::toolkit::CCommonToolkit::HasFormulaRight(code))
        return u"输入代码必须为“字母或字母+数字”。";
    // An empty code must stop here, because IsDuplicate would test the layer's present code in its
    // place.
    if (!code.IsEmpty() && IsItemLayerCodeDuplicate(&page, &layer, code))
        return DuplicateCodeMessage(code);
    return std::nullopt;
}

std::optional<CString> RefusalOfLayerNumber(const IItemLayerManager& page, const IItemLayerNode& layer,
                                            const CString& number)
{
    if (!number.Trimmed().IsEmpty() && IsItemLayerNumberDuplicate(page.GetProject(), &layer, &page, number))
        return DuplicateNumberMessage(number);
    return std::nullopt;
}

CString CheckNumericFormula(const CString& formula)
{
    trelvo::parallel::CFormulaCalculator calculator;
    if (!calculator.AnalyseFormula(formula))
        return CalculatorMessage(calculator);
    // A formula such as 2+3 passes, while A+1 is refused for its variable.
    if (std::vector<CString> variables; calculator.GetVariableList(variables) > 0)
        return u"仅支持输入数字，不支持输入变量，请重新编辑！";
    // The result is dropped; what counts is whether the formula can be calculated at all.
    double value = 0;
    return calculator.CalculateAnalyse(value) ? CString() : CalculatorMessage(calculator);
}

CString CheckFormula(const CString& formula, const IBillNode* row)
{
    trelvo::parallel::CFormulaCalculator calculator;
    if (!calculator.AnalyseFormula(formula))
        return CalculatorMessage(calculator);
    for (const CString& name : calculator.GetVariableList()) {
        // Without a row there is nothing to take values from, so the first variable already
        // refuses the formula.
        if (!row)
            return CString::Format(u"变量“%s”无法识别，请重新编辑！", name);
        // A name that yields no value on this row counts as 0, so X+1 is then calculated as 1.
        calculator.SetVariableValue(name, EvaluateFormula(name, row).value_or(0));
    }
    double value = 0;
    return calculator.CalculateAnalyse(value) ? CString() : CalculatorMessage(calculator);
}

// True means that the library entry has a characteristic of the record's name, even one without
// values; the options are added to what `values` already holds.
bool CollectCharacterValueOptions(const IBillCharRecord* record, const IItemBillNode* bill,
                                  std::vector<CString>& values)
{
    const KqResLib::IBillItem* entry = record && bill ? LibraryEntryOf(*bill) : nullptr;
    if (!entry)
        return false;
    bool matched = false;
    for (const KqResLib::ICharacterItem& character : entry->characters) {
        if (character.name != record->GetName())
            continue;
        matched = true;
        for (const CString& value : character.values) {
            // Keeps the order of first appearance and skips a value that the caller, or an earlier
            // characteristic of the same name, has already put in.
            if (std::ranges::find(values, value) == values.end())
                values.push_back(value);
        }
    }
    return matched;
}
