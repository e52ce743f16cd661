// The appliers: each turns a change list into the modifications of every record of the rows handed over, and runs
// them as one command, so that one undo takes the whole update back. They show nothing.
#pragma once

#include "batch_set/batch_set_browsers.h"

#include <memory>
#include <stdexcept>

class CPrjCmdCaclNoWait;

class IBatchSetInfo {
public:
    virtual ~IBatchSetInfo() = default;
    // True when the command ran.
    virtual bool Apply(const BatchSetRows& rows, const BatchSetChanges& changes) = 0;
};

// Null for a kind without an applier.
std::unique_ptr<IBatchSetInfo> CreateBatchSetApplier(BatchSetKind kind, VrQdProjectLib::IBillProject& project,
                                                     CPrjCmdCaclNoWait& executor);

// A VAT rate in per cent: a number above -100, for a rate of -100 % or less would leave the prices undefined.
bool IsValidVatRate(const CString& text);

// The analysis page's own check, which shows its message itself; true when the changes may be applied.
bool CheckAnalysisChanges(const BatchSetChanges& changes);

// The names of the options as the pages show them and the appliers read them.
namespace batch_option {
inline constexpr char16_t kQuantityFactor[] = u"调整工程量系数";
inline constexpr char16_t kBudgetPriceFactor[] = u"预算价(系数)";
inline constexpr char16_t kPriceFactor[] = u"单价(系数)";
inline constexpr char16_t kMarketPriceFactor[] = u"市场价(系数)";
inline constexpr char16_t kPriceConversion[] = u"价格换算";
inline constexpr char16_t kWithoutTax[] = u"更新：不含税价";
inline constexpr char16_t kWithTax[] = u"更新：含税价";
inline constexpr char16_t kRationFactor[] = u"定额系数";
inline constexpr char16_t kLabourFactor[] = u"人工系数";
inline constexpr char16_t kMaterialFactor[] = u"材料系数";
inline constexpr char16_t kMachineFactor[] = u"机械系数";
inline constexpr char16_t kYes[] = u"是";
inline constexpr char16_t kMarketPriceConversion[] = u"市场价换算";
inline constexpr char16_t kLossRate[] = u"损耗率(%)";
inline constexpr char16_t kFreightRate[] = u"运杂费率(%)";
inline constexpr char16_t kSupplier[] = u"供货方";
inline constexpr char16_t kFeeType[] = u"费用类型";
inline constexpr char16_t kEquipmentType[] = u"设备类型";
inline constexpr char16_t kSupervised[] = u"监造物料";
inline constexpr char16_t kProvisional[] = u"暂估价";
inline constexpr char16_t kScaffolding[] = u"脚手架";
inline constexpr char16_t kPumped[] = u"泵车浇制";
inline constexpr char16_t kMixedOnSite[] = u"现场制备";
inline constexpr char16_t kFairFaced[] = u"清水混凝土";
inline constexpr char16_t kReadyMixed[] = u"商品混凝土";
inline constexpr char16_t kReadyMixedShort[] = u"商品砼";
inline constexpr char16_t kMarketWithTax[] = u"更新：市场价含税";
inline constexpr char16_t kMarketWithoutTax[] = u"更新：市场价不含税";
inline constexpr char16_t kUnitWithTax[] = u"更新：单价含税";
inline constexpr char16_t kUnitWithoutTax[] = u"更新：单价不含税";
} // namespace batch_option

// The formula of "调整工程量系数": "(F)*V" or "(F)/V", a negative V in brackets, carried into and out of the unit.
CString ScaledFormula(const VrQdProjectLib::EstimateRow& record, const CString& value, bool multiply);
