// The editor parts through which the host opens the quantities of one trade.
#pragma once

#include "platform/interfaces/kq_editor_part.h"
#include "platform/interfaces/work_view.h"

#include <memory>

class CBillQuantityWorkView;
class CResControllerBase;
class CViewController;
namespace rcp::swt::layout {
class StackLayout;
}

// Captions for SwitchPage. Any other one stands for the main page.
inline constexpr char16_t kBuildingPageCaption[] = u"建筑工程量";
inline constexpr char16_t kInstallationPageCaption[] = u"安装工程量";
inline constexpr char16_t kMeasuresPageCaption[] = u"措施项目";
inline constexpr char16_t kClearingPageCaption[] = u"清除项目";

// What the two kinds of work part share: the pages, of which the first is the main one, and their controllers.
class QuantityWorkPart : public IKqEditorPart,
                         public IEditPartVisiable,
                         public IViewCreatorEditorPart,
                         public IViewUpdateObserver {
public:
    ~QuantityWorkPart() override;

    void init(trelvo::share_ptr<rcp::Interface::IEditorSite> site,
              trelvo::share_ptr<rcp::Interface::IEditorInput> input) override;
    void BuildPartWidgets(trelvo::share_ptr<rcp::swt::widgets::Composite> parent) override;
    void dispose() override;

    bool IsPartVisiable() override;
    trelvo::share_ptr<rcp::application::EditorPart> GetWorkView() override;
    trelvo::share_ptr<rcp::swt::widgets::Control> GetTopControl() override;
    CPrjCmdCaclNoWait* GetMainCommandManager() override;
    void OnViewUpdate() override;

protected:
    using Page = trelvo::share_ptr<CBillQuantityWorkView>;
    using PageType = VrQdProjectLib::bpBillItemTypeEnum;

    explicit QuantityWorkPart(VrQdProjectLib::ProjectTradeTypeEnum trade);

    VrQdProjectLib::ProjectTradeTypeEnum GetTrade() const { return trade_; }
    // Empty when the part has no page of that type.
    Page FindPage(PageType type) const;
    const Page& GetShownPage() const { return shown_; }
    // Activates nothing. An empty page leaves the part blank.
    void ShowPage(const Page& page);

private:
    virtual std::vector<PageType> GetPageTypes() const = 0;
    virtual std::unique_ptr<CResControllerBase> CreateResController() const = 0;
    virtual void ApplyResourceDisplay(CResControllerBase& resources) const = 0;
    virtual void AddStyleDefines(CViewController& controller) const = 0;

    const VrQdProjectLib::ProjectTradeTypeEnum trade_;
    std::unique_ptr<CViewController> controller_;
    std::vector<Page> pages_;
    Page shown_;
    trelvo::share_ptr<rcp::swt::widgets::Composite> parent_;
    trelvo::share_ptr<rcp::swt::layout::StackLayout> stack_;
};

// The main page, the measures page and the clearing page of a trade, of which one is shown.
class CBillQuantityWorkViewCreator : public QuantityWorkPart, public IResetFocusObserver {
public:
    explicit CBillQuantityWorkViewCreator(VrQdProjectLib::ProjectTradeTypeEnum trade);

    void BuildPartWidgets(trelvo::share_ptr<rcp::swt::widgets::Composite> parent) override;
    void dispose() override;

    void SwitchPage(const CString& caption);
    CString GetCurrentPageCaption() const override { return pageCaption_; }
    rcp::Interface::IPartService* GetPartService() override { return &partService_; }
    // Neither a ration-priced project nor, as a rule, one with all-in unit prices has that page.
    bool HasMeasuresPage() const;

    void ResetFocus(VrQdProjectLib::IBillNode* node) override;

private:
    std::vector<PageType> GetPageTypes() const override;
    std::unique_ptr<CResControllerBase> CreateResController() const override;
    void ApplyResourceDisplay(CResControllerBase& resources) const override;
    void AddStyleDefines(CViewController& controller) const override;

    void ShowPageOfBillItemType(PageType type);
    bool IsInFront() const;

    rcp::application::PartService partService_;
    CString pageCaption_;
};

// A settlement has the main page alone.
class CJSBillQuantityWorkViewCreator : public QuantityWorkPart {
public:
    explicit CJSBillQuantityWorkViewCreator(VrQdProjectLib::ProjectTradeTypeEnum trade) : QuantityWorkPart(trade) {}

private:
    std::vector<PageType> GetPageTypes() const override;
    std::unique_ptr<CResControllerBase> CreateResController() const override;
    void ApplyResourceDisplay(CResControllerBase& resources) const override;
    void AddStyleDefines(CViewController& controller) const override;
};
