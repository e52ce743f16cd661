// The ids under which the plug-in and the services of the host and of the plug-in are known to both sides.
#pragma once

// Holds the UTF-16 texts that name the plug-in, its library and the services. Each is an inline
// constexpr array, so including the header in several sources still gives one object per constant.
// They are plain arrays: == between two of them compares addresses, so compare them through
// CString or std::u16string_view.
inline constexpr char16_t QD_PLUGIN_ID[] = u"rcp::core::plugin::kqbillquantityeditor";
// The plug-in's library, in the program's folder.
inline constexpr char16_t kPluginFileName[] = u"libkqbillquantityeditor.so";

// Services.
inline constexpr char16_t QD_SERVICE_MAIN_MODULE[] = u"QD_主程序模块服务";
inline constexpr char16_t QD_SERVICE_PROJECT_OPTION[] = u"QD_工程选项";
inline constexpr char16_t QD_SERVICE_SOFTWARE_LISTENER[] = u"QD_软件监听服务";
inline constexpr char16_t QD_SERVICE_RESOURCE_INPUT[] = u"QD_资源录入服务";
inline constexpr char16_t QD_SERVICE_USER_CONFIG[] = u"QD_用户配置服务";
inline constexpr char16_t QD_SERVICE_USER_DEFINE_DLG[] = u"QD_自定义对话框服务";
inline constexpr char16_t QD_SERVICE_CHARACTER_AUTO_STAT[] = u"QD_项目特征自动统计";
inline constexpr char16_t QD_SERVICE_OPTION_SETTING[] = u"QD_选项设置";
inline constexpr char16_t QD_SERVICE_PROJECT_INFO_DLG[] = u"QD_工程信息修改对话框服务";
inline constexpr char16_t QD_SERVICE_STAT_QUANTITY[] = u"QD_统计工程量";
inline constexpr char16_t QD_SERVICE_LOAD_SYSTEM_CONFIG[] = u"QD_加载系统配置文件服务";
// From here on the texts follow no common pattern of prefix, case or ending, so one cannot be
// worked out from the constant's name.
inline constexpr char16_t kResourceServiceId[] = u"KqResourceService";
inline constexpr char16_t kApplicationServiceId[] = u"QD_ApplicationService";
inline constexpr char16_t kResIntelInputServiceId[] = u"service_resintelinputservice";
inline constexpr char16_t kNetworkTempServiceId[] = u"NetworkTempService";
inline constexpr char16_t kSharePriceServiceId[] = u"QD_service_billsharepriceservice";
inline constexpr char16_t kProjectCalcServiceId[] = u"ProjectCalcServiceName";
inline constexpr char16_t kWastageOutLayCalcServiceId[] = u"WastageOutLayCalcService";
inline constexpr char16_t kStatManagerServiceId[] = u"service_statmanagerservice";
// A different id from QD_SERVICE_STAT_QUANTITY and kStatManagerServiceId, however alike the names
// are.
inline constexpr char16_t kAutoStatQuantityServiceId[] = u"service_statquantityservice";
inline constexpr char16_t kFileDialogServiceId[] = u"kqfiledialogservicename";
inline constexpr char16_t kTipAgainDlgServiceId[] = u"tipagaindlgservice";
