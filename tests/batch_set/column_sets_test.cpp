// The column sets of the batch-setting pages show every caption whole.
#include "platform/grid/list_edit_config.h"
#include "platform/os/font.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

namespace {

// The header keeps this much room beside a caption for its lines and margins.
constexpr int kCaptionMargins = 12;

TEST(BatchSetColumnSets, ShowTheirCaptionsWhole)
{
    StartApplication();
    const os::Font font;
    const auto styles = tabrin::CListCtrlEditConfig::LoadShipped();
    for (const char* name : {"批量设置线路定额", "批量设置变电定额", "批量设置核电安装定额", "批量设置主材",
                             "批量设置统计主材", "批量设置设备", "批量设置配件", "批量设置混凝土", "批量设置采购材料",
                             "批量设置采购设备", "批量设置材机分析", "批量设置材机分析(设备)", "查看消耗量"}) {
        const auto* style = styles.GetStyleDefine(name);
        ASSERT_NE(style, nullptr) << name;
        for (const auto& column : style->columns) {
            const CString& caption = column.caption.IsEmpty() ? column.fieldName : column.caption;
            EXPECT_GE(column.width, font.GetTextWidth(caption) + kCaptionMargins) << name << ": " << caption;
        }
    }
}

} // namespace
