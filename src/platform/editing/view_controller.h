// CViewController: what a view's creator hands to its views: the two controllers, and the names of their list styles.
#pragma once

#include "platform/editing/edit_controllers.h"
#include "platform/editing/resource_controller.h"

class CViewController {
public:
    void SetEditController(std::unique_ptr<IEditController> controller) { edit_ = std::move(controller); }
    void SetResController(std::unique_ptr<CResControllerBase> controller) { resources_ = std::move(controller); }
    // Either may be null.
    IEditController* GetEditController() const { return edit_.get(); }
    CResControllerBase* GetResController() const { return resources_.get(); }

    void AddStyleDefine(const CString& controllerName, const CString& styleName)
    {
        styles_[controllerName] = styleName;
    }
    // The style name registered under exactly that name, or the fallback.
    CString GetStyleDefine(const CString& controllerName, const CString& fallback = {}) const
    {
        const auto found = styles_.find(controllerName);
        return found == styles_.end() ? fallback : found->second;
    }

private:
    std::unique_ptr<IEditController> edit_;
    std::unique_ptr<CResControllerBase> resources_;
    std::map<CString, CString> styles_;
};
