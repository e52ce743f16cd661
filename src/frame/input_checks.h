// Checks of what the user has typed, and the values on offer for it. They show nothing; the caller does.
#pragma once

#include "platform/foundation/string.h"
#include "platform/model/model_fwd.h"

#include <optional>

// Appends the parts. Each part but the first loses its leading blanks, and the last its trailing ones too.
void SplitText(const CString& text, char16_t separator, std::vector<CString>& parts);

// Whether another layer, at any depth, has the candidate as its code (代码), or number (编码), whatever the case and
// the blanks around it. An empty candidate stands for the layer's present value.
bool IsItemLayerCodeDuplicate(const VrQdProjectLib::IItemLayerManager* layers,
                              const VrQdProjectLib::IItemLayerNode* layer, const CString& candidate);
// Power plants and nuclear plants may repeat a number.
bool IsItemLayerNumberDuplicate(const VrQdProjectLib::IBillProject* project,
                                const VrQdProjectLib::IItemLayerNode* layer,
                                const VrQdProjectLib::IItemLayerManager* layers, const CString& candidate);

// What to tell the user about the duplicate.
CString DuplicateCodeMessage(const CString& code);
CString DuplicateNumberMessage(const CString& number);

// Why the layer cannot have that code, or that number; nothing when it can. Both may be empty.
std::optional<CString> RefusalOfLayerCode(const VrQdProjectLib::IItemLayerManager& page,
                                          const VrQdProjectLib::IItemLayerNode& layer, const CString& code);
std::optional<CString> RefusalOfLayerNumber(const VrQdProjectLib::IItemLayerManager& page,
                                            const VrQdProjectLib::IItemLayerNode& layer, const CString& number);

inline constexpr char16_t kEditRefusalCaption[] = u"修改记录";
inline constexpr char16_t kForbiddenInLayerTexts[] = u"{}&[]";
inline constexpr char16_t kFormulaErrorCaption[] = u"公式编辑错误";
// Empty for a formula of plain numbers that can be calculated, and for the empty text; otherwise what is wrong.
CString CheckNumericFormula(const CString& formula);
// The same, naming the first variable. Given a row, variables are allowed and take that row's values.
CString CheckFormula(const CString& formula, const VrQdProjectLib::IBillNode* row = nullptr);

// Appends the values that the bill's library entry lists for the characteristic, each once. False when the entry has no
// characteristic of that name.
bool CollectCharacterValueOptions(const VrQdProjectLib::IBillCharRecord* record,
                                  const VrQdProjectLib::IItemBillNode* bill, std::vector<CString>& values);
