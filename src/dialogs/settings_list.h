// The list of the dialogs that edit a table of the project's options in place.
#pragma once

#include "controls/list/atl_list_ctrl_impl.h"
#include "controls/tree/standard_tree_list_ctrl_ex.h"
#include "platform/editing/node_adapters.h"

class SettingsList final : public rcp::swt::widgets::AtlListCtrlImpl<CStandardTreeListCtrlEx> {
public:
    using IBillNode = VrQdProjectLib::IBillNode;
    using Style = tabrin::CListCtrlEditConfig::CStyleDefine;

    // How the dialog takes a cell edit. Only a changed text is checked and stored.
    class Editor {
    public:
        virtual bool CanEditCell(const IBillNode& record, const CString& field) const = 0;
        // It tells the user why it refuses a text.
        virtual bool ValidateCell(const IBillNode& /*record*/, const CString& /*field*/, const CString& /*text*/) const
        {
            return true;
        }
        virtual void SetRecordField(IBillNode& record, const CString& field, const CString& text) = 0;

    protected:
        ~Editor() = default;
    };

    SettingsList(rcp::swt::widgets::ParentRef parent, VrQdProjectLib::IBillManager& records, const Style* style,
                 Editor& editor);

    // Reads the records anew and selects that one, or else the first.
    void Refill(const IBillNode* selected = nullptr);
    // Null, and 0, while no row is selected.
    IBillNode* GetSelectedRecord() const { return NodeOfRow(GetSelectNode()); }
    int GetSelectedPosition() const { return GetSelectedItem() + 1; }

private:
    bool wmNotifyChild(tabrin::listctrl::CListNotify& notification) override;
    bool Accepts(const tabrin::listctrl::CListNotify& cell);

    VrQdProjectLib::IBillManager& records_;
    Editor& editor_;
    std::unique_ptr<CBillNodeAdapters> rows_;
};

// The settings can be changed in a tender and in a works budget.
bool AreSettingsEditable(const VrQdProjectLib::IBillProject& project);

// Whether the number lies between 0 and 100, give or take a rounding error.
bool IsPercentage(double value);
inline constexpr char16_t kNoPercentage[] = u"请输入0~100之间的数字！";
inline constexpr char16_t kRatiosAboveWhole[] = u"设置的比例系数之和大于100，请重新设置！";

// The number that all records have in the field; empty when they differ, and for fewer than two.
CString GetCommonValue(const VrQdProjectLib::IBillManager& records, std::u16string_view field);

// The earlier edition of the product knows neither deserts nor transport by ship.
bool IsEarlierEdition();
