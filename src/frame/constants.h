// The plug-in's fixed texts and keys. They are plain arrays, so they can be read while the library is still loading.
#pragma once

#include "platform/foundation/service_ids.h"

// Keys of settings in the user configuration.
inline constexpr char16_t KEY_CUSTOM_RESOURCE_CODE_PREFIX[] = u"自定义资源编号前缀";
// The texts are themselves the lookup keys, so after a rewording a value stored under the old text
// is no longer found.
inline constexpr char16_t KEY_STAT_SCOPE[] = u"统计范围";
inline constexpr char16_t KEY_NEW_PROJECT_PATH[] = u"新建工程路径";
inline constexpr char16_t KEY_PROJECT_COEF_ADJUST[] = u"工程按系数调差";
// Materials and machines have a coefficient each, apart from the key above for adjusting the
// project by coefficient.
inline constexpr char16_t KEY_MATERIAL_ADJUST_COEF[] = u"材料调差系数";
inline constexpr char16_t KEY_MACHINE_ADJUST_COEF[] = u"机械调差系数";
inline constexpr char16_t KEY_PROJECT_TAX_RATE[] = u"工程税率";
inline constexpr char16_t KEY_WAGE_ALLOWANCE_DIFF[] = u"工资津贴补差";
inline constexpr char16_t KEY_DEFAULT_NEW_NETWORK_PROJECT[] = u"默认新建网络工程";
inline constexpr char16_t KEY_NEW_PROJECT_PHASE[] = u"新建工程阶段";
inline constexpr char16_t KEY_BILL_STANDARD[] = u"清单规范";
inline constexpr char16_t KEY_PROJECT_CATEGORY[] = u"工程类别";
inline constexpr char16_t KEY_VOLTAGE_LEVEL[] = u"电压等级";
inline constexpr char16_t KEY_REGION_TYPE[] = u"地区类型";
inline constexpr char16_t KEY_PROJECT_LOCATION[] = u"工程所在地";
inline constexpr char16_t KEY_ALTITUDE[] = u"海拔高度";
// Whether tax is charged on materials that the owner supplies. Whether they count towards the
// composite unit price is the separate setting below.
inline constexpr char16_t KEY_OWNER_MATERIAL_TAXED[] = u"甲供材料是否计取税金";
inline constexpr char16_t KEY_OWNER_MATERIAL_IN_UNIT_PRICE[] = u"甲供材料计入综合单价";
inline constexpr char16_t KEY_PRICING_MODE[] = u"组价方式";
inline constexpr char16_t KEY_TAX_MODE[] = u"计税方式";
// The capacity of a single unit in the current phase; the number of units and the capacity of the
// phase are stored under keys of their own.
inline constexpr char16_t KEY_UNIT_CAPACITY[] = u"本期单台容量";
inline constexpr char16_t KEY_UNIT_COUNT[] = u"本期台数";
inline constexpr char16_t KEY_PHASE_CAPACITY[] = u"本期容量";
inline constexpr char16_t KEY_PROJECT_TYPE[] = u"工程类型";
inline constexpr char16_t KEY_PROJECT_DEPTH[] = u"工程深度";
inline constexpr char16_t KEY_COOLING_MODE[] = u"冷却方式";
inline constexpr char16_t KEY_RENOVATION_KIND[] = u"工程改造性质";
inline constexpr char16_t KEY_BUDGET_TYPE[] = u"预算类型";
inline constexpr char16_t KEY_CONFIG_OPTION[] = u"配置选项";
inline constexpr char16_t KEY_INSTALLED_CAPACITY[] = u"装机容量";
inline constexpr char16_t KEY_REPORT_TYPE[] = u"报表类型";
inline constexpr char16_t KEY_STRINGING_TYPE[] = u"架线类型";

// Keys of remembered folders.
inline constexpr char16_t PATH_MERGE_QUANTITY[] = u"合并工程量路径";
// This key and the next serve new projects made from an imported bill of quantities. Importing a
// tender control price or a bid itself has other keys further down, so the folders are remembered
// apart.
inline constexpr char16_t PATH_IMPORT_BOQ_NEW_TENDER_CONTROL[] = u"导入工程量清单新建招标控制价文件路径";
inline constexpr char16_t PATH_IMPORT_BOQ_NEW_BID[] = u"导入工程量清单新建投标报价文件路径";
inline constexpr char16_t PATH_IMPORT_TENDER_CONTROL[] = u"导入招标控制价文件路径";
inline constexpr char16_t PATH_IMPORT_CONSTRUCTION_BUDGET[] = u"导入建安预算文件路径";
inline constexpr char16_t PATH_IMPORT_BID[] = u"导入投标报价文件路径";
// The conversion keys run from source to target, so budget to tender and tender to budget are two
// different folders.
inline constexpr char16_t PATH_BUDGET_TO_TENDER[] = u"建安预算转招标路径";
inline constexpr char16_t PATH_TENDER_TO_BOQ[] = u"招标转工程量清单路径";
inline constexpr char16_t PATH_TENDER_TO_BID[] = u"招标转投标报价路径";
inline constexpr char16_t PATH_BUDGET_TO_DRAWING_BUDGET[] = u"建安预算转施工图预算路径";
inline constexpr char16_t PATH_TENDER_TO_BUDGET[] = u"招标转建安预算路径";
inline constexpr char16_t PATH_STRINGING_MERGE_SCHEME[] = u"架线合并方案选择路径";
// The text of this key and of the next two names import and export alike, although the constants
// say only export.
inline constexpr char16_t PATH_EXPORT_ITEM_LAYER[] = u"清单导入导出项目划分路径";
inline constexpr char16_t PATH_EXPORT_COST_TABLE[] = u"清单导入导出费用表路径";
inline constexpr char16_t PATH_EXPORT_REPORT[] = u"清单导入导出报表路径";
inline constexpr char16_t PATH_IMPORT_EXPORT[] = u"导入导出路径";

// Titles by which a completed command is recognised.
inline constexpr char16_t CMD_NAME_MODIFY_RATION_RCJ[] = u"修改定额人材机记录";
// Differs from the title above only by the word for unpriced. Either text must stay equal to the
// title its command carries, or the command is no longer recognised.
inline constexpr char16_t CMD_NAME_MODIFY_RATION_UNPRICED_RCJ[] = u"修改定额未计价人材机记录";

// Captions, choices and placeholders.
inline constexpr char16_t TEXT_SHOW_ALL_CHARACTERS[] = u"显示全部特征";
inline constexpr char16_t TEXT_SHOW_EMPTY_CHARACTERS[] = u"显示值为空特征";
inline constexpr char16_t TEXT_SHOW_ALL_BILLS[] = u"显示全部清单";
// Picks the bills by the emptiness of their characteristic values, whereas the similar text above
// picks the characteristics themselves.
inline constexpr char16_t TEXT_SHOW_BILLS_WITH_EMPTY_CHARACTERS[] = u"显示项目特征值为空的清单";
// The angle brackets are part of the text, so a comparison with the placeholder must include them.
inline constexpr char16_t TEXT_ENTER_CODE[] = u"<录入编码>";
inline constexpr char16_t TEXT_SCOPE_ALL_ITEM_LAYERS[] = u"所有项目划分";
inline constexpr char16_t TEXT_SCOPE_CURRENT_ITEM_LAYER[] = u"当前定位项目划分";
