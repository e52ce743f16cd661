/*
 * Writes small style files into a temporary folder, loads the whole folder and checks the outcome:
 * styles that build on one another across files, and mistakes that must end the load with an
 * exception naming the file. The last test loads the shipped styles instead and needs no folder.
 */
#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/grid/list_edit_config.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

namespace {

using Config = tabrin::CListCtrlEditConfig;

class ListStyles : public testing::Test {
protected:
    void Write(const char* name, const std::string& styles)
    {
        trelvo::commkit::CFileToolkit::WriteFile(folder.Path(name), "<ListStyles>" + styles + "</ListStyles>");
    }
    Config Load() const { return Config::LoadFolder(folder.Path()); }

    TemporaryFolder folder;
};

TEST_F(ListStyles, AStyleMayBeLikeOneOfALaterFile)
{
    Write("a.xml", R"(<Style name="结算" like="预算" header="false"><Alias name="审核"/>
                        <Column field="数量" editable="false"/><Column field="单位" after="名称"/></Style>)");
    Write("b.xml", R"(<Style name="预算"><Column field="名称"/>
                        <Column field="数量" kind="number" decimals="3" width="90" editable="true"/></Style>)");
    Config config = Load();
    const Config::CStyleDefine* style = config.GetStyleDefine(u"审核");
    ASSERT_TRUE(style);
    // 预算 gives 名称 and 数量, and 单位 goes in after 名称, so the order is 名称, 单位, 数量. 数量 keeps its
    // inherited kind and decimals; only editable is overridden.
    ASSERT_EQ(style->columns.size(), 3u);
    EXPECT_FALSE(style->showHeader);
    EXPECT_EQ(style->columns[1].fieldName, "单位");
    EXPECT_EQ(style->columns[2].kind, Config::ColumnKind::Number);
    EXPECT_EQ(style->columns[2].decimals, 3);
    EXPECT_FALSE(style->columns[2].editable);
    // The parent style must not change when a style like it overrides a column.
    EXPECT_TRUE(config.GetStyleDefine(u"预算")->FindColumn(u"数量")->editable);
    EXPECT_EQ(config.GetStyleDefine(u"概算"), nullptr);
}

TEST_F(ListStyles, ASlipIsReportedWithItsFile)
{
    // In turn: an unknown attribute, a width with a unit, an unknown kind, a column without a
    // field, a missing parent, two styles like each other, a name used twice, and XML that ends
    // early.
    for (const char* styles : {
             R"(<Style name="甲"><Column field="名称" widht="9"/></Style>)",
             R"(<Style name="甲"><Column field="名称" width="9px"/></Style>)",
             R"(<Style name="甲"><Column field="名称" kind="txt"/></Style>)",
             R"(<Style name="甲"><Column caption="名称"/></Style>)",
             R"(<Style name="甲" like="乙"/>)",
             R"(<Style name="甲" like="乙"/><Style name="乙" like="甲"/>)",
             R"(<Style name="甲"/><Style name="甲"/>)",
             R"(<Style name="甲">)",
         }) {
        Write("slip.xml", styles);
        EXPECT_THAT([&] { Load(); }, testing::ThrowsMessage<trelvo::Exception>(testing::HasSubstr("slip.xml")))
            << styles;
    }
}

TEST(ShippedListStyles, AreSound) { EXPECT_NO_THROW(Config::LoadShipped()); }

} // namespace
