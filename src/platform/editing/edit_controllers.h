// The edit controllers: they decide what the user may change. Each asks the project anew every time.
#pragma once

#include "platform/foundation/string.h"
#include "platform/model/model_fwd.h"
#include "platform/toolkit/workbench/command_id.h"

#include <memory>
#include <vector>

namespace tabrin::listctrl {
class IStandardData;
}

inline constexpr char16_t kItemLayerController[] = u"项目划分编辑控制器";
inline constexpr char16_t kConsumptionController[] = u"清单消耗量编辑控制器";
inline constexpr char16_t kCharacteristicController[] = u"清单项目特征编辑控制器";
inline constexpr char16_t kWorkContentController[] = u"清单工程内容编辑控制器";

class IEditController;

// The children of a controller, which owns them through this list.
class IEditControllers {
public:
    IEditControllers();
    IEditControllers(const IEditControllers&) = delete;
    IEditControllers& operator=(const IEditControllers&) = delete;
    ~IEditControllers();

    IEditController* Add(std::unique_ptr<IEditController> child);
    // Null when no child has the name.
    IEditController* Find(const CString& name) const;

private:
    std::vector<std::unique_ptr<IEditController>> children_;
};

class IEditController {
public:
    explicit IEditController(VrQdProjectLib::IBillProject* project, CString name = {});
    IEditController(const IEditController&) = delete;
    IEditController& operator=(const IEditController&) = delete;
    virtual ~IEditController();

    const CString& GetName() const { return name_; }
    IEditControllers* GetChildControllerList() { return &children_; }

    // The controller's own answer, whatever the one above it answers: a view asks the child that it names, and a
    // child that allows editing is not overruled by its root. By default: the project is neither read-only nor
    // released.
    virtual bool IsAllowEdit() const;

protected:
    VrQdProjectLib::IBillProject* GetProject() const { return project_; }

private:
    VrQdProjectLib::IBillProject* project_;
    CString name_;
    IEditControllers children_;
};

// The root of an ordinary project's pages.
class CBillViewLicenceEditController final : public IEditController {
public:
    using IEditController::IEditController;
};

// A root that refuses only in a read-only project.
class CBillViewStaticEditController final : public IEditController {
public:
    using IEditController::IEditController;

    bool IsAllowEdit() const override;
};

// Allows nothing: the root of a released project.
class CBillReadOnlyEditController : public IEditController {
public:
    using IEditController::IEditController;

    bool IsAllowEdit() const final { return false; }
};

// Fee tables are only looked at in this editor.
class CBillReckonEditController final : public CBillReadOnlyEditController {
public:
    using CBillReadOnlyEditController::CBillReadOnlyEditController;
};

// Decides row by row. The row may be null. These answers do not include IsAllowEdit.
class IStandardDataEditController : public IEditController {
public:
    using IEditController::IEditController;
    using Row = const tabrin::listctrl::IStandardData;

    virtual bool IsAllowEditNode(Row* row) const = 0;
    virtual bool IsAllowModifyFieldValue(Row* row, const CString& field) const = 0;
    virtual bool IsAllowUserCommand(Row* row, CommandId id) const = 0;
};

// For rows of layers, bills and consumption.
class CItemLayerEditController final : public IStandardDataEditController {
public:
    using IStandardDataEditController::IStandardDataEditController;

    bool IsAllowEditNode(Row* row) const override;
    bool IsAllowModifyFieldValue(Row* row, const CString& field) const override;
    bool IsAllowUserCommand(Row* row, CommandId id) const override;
};

// Whether the node, or a row above it, is marked deleted.
bool IsUnderDeletedMark(const VrQdProjectLib::IBillNode& node);
// Whether the node has the field and takes what is typed into it.
bool TakesTypedValue(const VrQdProjectLib::IBillNode& node, const CString& field);
