// 运输设置: the types of site transport, edited in place; the materials follow the types that were renamed.
#include "dialogs/transport_dialog.h"
#include "platform/grid/list_edit_config.h"
#include "platform/model/project.h"
#include "support/list_driver.h"
#include "support/samples.h"

#include <gtest/gtest.h>

namespace {

using TransportTypes = UiTest;

// Renames are judged by the first and the last name of a type. 塔材 becomes 甲 and then 塔材 again, so
// it is not handed on; 导线 is, because of its new name and not its changed distance. The deleted
// 海底光缆 is paired with an empty name.
TEST_F(TransportTypes, OnlyTheTypesThatGotAnotherNameOrNoneAreHandedOn)
{
    const auto project = Sample::Open(Sample::kLine);
    const tabrin::CListCtrlEditConfig styles = tabrin::CListCtrlEditConfig::LoadShipped();
    CSetTrafficDlg dialog(*project, styles.GetStyleDefine(u"运输设置"));
    ExpectDialog("设置运输", [](UiWindow window) {
        const UiList types = UiList::In(window, "运输类型");
        types.Type("导线", "人力运距", "2");
        types.Type("塔材", "运输类型", "甲");
        types.Type("甲", "运输类型", "塔材");
        types.Type("导线", "运输类型", "乙");
        types.Click("海底光缆", "运输类别");
        window.ClickTool("删除");
        window.ClickButton("确定");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetRenamedTypes(),
              (CCmd_BatchModifyTrafficRecord::RenamedTypes{{u"导线", u"乙"}, {u"海底光缆", u""}}));
}

} // namespace
