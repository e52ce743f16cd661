#include "platform/os/menu.h"

#include "platform/os/qt/menu_data.h"
#include "platform/os/qt/peer.h"
#include "platform/os/qt/tool_rows.h"
#include "platform/os/stand_in.h"

#include <QActionEvent>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>

namespace os {
namespace {

constexpr int kToolBarImageSize = 16;

void RunCallback(const Callback& callback)
{
    if (callback)
        Application::RunGuarded(Callback(callback));
}

// Only a checked item is checkable, so that the others show no empty box.
void ShowChecked(const MenuItem::Data& item)
{
    item.action->setCheckable(item.checked);
    item.action->setChecked(item.checked);
}

void ShowToolTip(const MenuItem::Data& item)
{
    const QString text = item.action->text();
    const QString key = text.section('\t', 1);
    const CString usual = FromQt(PlainCaption(text) + (key.isEmpty() ? key : " (" + key + ")"));
    item.action->setToolTip(PlainToolTip(item.toolTip.IsEmpty() ? usual : item.toolTip));
}

// Shows a separator only between two things that are visible, as a menu does.
class TidyToolBar final : public QToolBar {
public:
    using QToolBar::QToolBar;

private:
    void actionEvent(QActionEvent* event) override
    {
        QToolBar::actionEvent(event);
        if (event->type() != QEvent::ActionChanged || !event->action()->isSeparator())
            TidySeparators();
    }

    void TidySeparators()
    {
        QList<QAction*> needed;
        QAction* pending = nullptr;
        bool anyVisible = false;
        for (QAction* action : actions()) {
            if (action->isSeparator()) {
                pending = anyVisible ? action : nullptr;
            } else if (action->isVisible()) {
                anyVisible = true;
                needed.append(std::exchange(pending, nullptr));
            }
        }
        for (QAction* action : actions()) {
            if (action->isSeparator())
                action->setVisible(needed.contains(action));
        }
    }
};

Qt::ToolButtonStyle ToQt(ToolBarStyle style)
{
    constexpr Qt::ToolButtonStyle kStyles[] = {Qt::ToolButtonIconOnly, Qt::ToolButtonTextBesideIcon,
                                               Qt::ToolButtonTextUnderIcon};
    return kStyles[static_cast<std::size_t>(style)];
}

// Separators belong to the widget; one of them may be in the middle of an event.
void RemoveActions(QWidget& widget)
{
    for (QAction* action : widget.actions()) {
        widget.removeAction(action);
        if (action->parent() == &widget)
            Bury(action);
    }
}

QToolButton* ButtonOf(QWidget* bar, QAction* action)
{
    if (auto* tools = qobject_cast<QToolBar*>(bar))
        return qobject_cast<QToolButton*>(tools->widgetForAction(action));
    auto* rows = dynamic_cast<ToolRows*>(bar);
    return rows ? rows->ButtonFor(action) : nullptr;
}

} // namespace

QString PlainCaption(QString caption)
{
    static const QRegularExpression decoration(R"(\(&[^&]\)|\t.*)");
    static const QRegularExpression mnemonic("&(.)");
    return caption.remove(decoration).replace(mnemonic, "\\1");
}

MenuItem::MenuItem(const CString& text, Callback run) : onRun(std::move(run)), data_(std::make_unique<Data>())
{
    SetText(text);
    QObject::connect(data_->action, &QAction::triggered, data_->action, [this] {
        ShowChecked(*data_);
        RunCallback(onRun);
    });
}

MenuItem::~MenuItem()
{
    QAction* action = data_->action;
    QObject::disconnect(action, &QAction::triggered, action, nullptr);
    for (QObject* holder : action->associatedObjects())
        if (auto* widget = qobject_cast<QWidget*>(holder); widget && !qobject_cast<QToolButton*>(widget))
            widget->removeAction(action);
    Bury(action);
}

void MenuItem::SetText(const CString& text)
{
    data_->action->setText(os::ToQt(text));
    data_->action->setIconText(PlainCaption(os::ToQt(text)));
    ShowToolTip(*data_);
}

CString MenuItem::GetText() const { return FromQt(data_->action->text()); }

void MenuItem::SetToolTip(const CString& text)
{
    data_->toolTip = text;
    ShowToolTip(*data_);
}

void MenuItem::SetImage(const Image& image) { data_->action->setIcon(ToIcon(image)); }

void MenuItem::SetEnabled(bool enabled) { data_->action->setEnabled(enabled); }

bool MenuItem::IsEnabled() const { return data_->action->isEnabled(); }

void MenuItem::SetChecked(bool checked)
{
    if (std::exchange(data_->checked, checked) != checked)
        ShowChecked(*data_);
}

bool MenuItem::IsChecked() const { return data_->checked; }

void MenuItem::SetVisible(bool visible) { data_->action->setVisible(visible); }

bool MenuItem::IsVisible() const { return data_->action->isVisible(); }

Menu::Menu(const CString& title) : data_(std::make_unique<Data>())
{
    QMenu* menu = data_->menu;
    data_->title.SetText(title);
    data_->title.GetData().action->setMenu(menu);
    const std::weak_ptr<bool> alive = data_->alive;
    QObject::connect(menu, &QMenu::aboutToShow, [this, alive] {
        if (alive.expired())
            return;
        data_->awaiting.emplace();
        if (!std::exchange(data_->announced, false))
            RunCallback(onShow);
    });
    QObject::connect(menu, &QMenu::aboutToHide, [this, alive] {
        if (alive.expired())
            return;
        data_->awaiting.reset();
        RunCallback(onHide);
    });
}

Menu::~Menu()
{
    data_->alive.reset();
    if (!Application::Exists())
        return;
    data_->menu->hide();
    Bury(data_->menu);
}

MenuItem& Menu::GetTitleItem() { return data_->title; }

void Menu::Add(MenuItem& item) { data_->menu->addAction(item.GetData().action); }

MenuItem& Menu::Add(const CString& text, Callback run)
{
    MenuItem& item = *data_->ownItems.emplace_back(std::make_unique<MenuItem>(text, std::move(run)));
    Add(item);
    return item;
}

void Menu::AddSeparator() { data_->menu->addSeparator(); }

void Menu::Clear()
{
    RemoveActions(*data_->menu);
    data_->ownItems.clear();
}

void Menu::Popup(Point screenPoint)
{
    const BusyScope busy;
    QMenu* menu = data_->menu;
    const std::weak_ptr<bool> alive = data_->alive;
    RunCallback(onShow);
    if (alive.expired() || menu->isEmpty() || menu->isVisible())
        return;
    data_->announced = true;
    if (UserStandIn* standIn = GetUserStandIn()) {
        menu->popup(os::ToQt(screenPoint));
        standIn->OperateMenu(*this);
        menu->hide();
    } else {
        menu->exec(os::ToQt(screenPoint));
    }
}

void MenuBar::CreateWidget(Peer& peer)
{
    auto* bar = new QMenuBar(peer.ParentWidget());
    bar->setNativeMenuBar(false);
    peer.widget = bar;
}

void MenuBar::Add(Menu& menu)
{
    if (QWidget* bar = WidgetOf(*this))
        bar->addAction(menu.GetTitleItem().GetData().action);
}

void MenuBar::Clear()
{
    if (QWidget* bar = WidgetOf(*this))
        RemoveActions(*bar);
}

void ToolBar::CreateWidget(Peer& peer)
{
    auto* bar = new TidyToolBar(peer.ParentWidget());
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize({kToolBarImageSize, kToolBarImageSize});
    bar->setMovable(false);
    peer.widget = bar;
}

void ToolBar::SetStyle(ToolBarStyle style)
{
    QWidget* bar = WidgetOf(*this);
    if (auto* tools = qobject_cast<QToolBar*>(bar))
        tools->setToolButtonStyle(ToQt(style));
    else if (auto* rows = dynamic_cast<ToolRows*>(bar))
        rows->SetButtonStyle(ToQt(style));
}

void ToolBar::SetImageSize(int pixels)
{
    QWidget* bar = WidgetOf(*this);
    if (auto* tools = qobject_cast<QToolBar*>(bar))
        tools->setIconSize({pixels, pixels});
    else if (auto* rows = dynamic_cast<ToolRows*>(bar))
        rows->SetIconSize({pixels, pixels});
}

void ToolBar::Add(MenuItem& item)
{
    if (QWidget* bar = WidgetOf(*this))
        bar->addAction(item.GetData().action);
}

void ToolBar::Add(MenuItem& item, ToolBarStyle style)
{
    Add(item);
    if (QToolButton* button = ButtonOf(WidgetOf(*this), item.GetData().action))
        button->setToolButtonStyle(ToQt(style));
}

void ToolBar::Add(Menu& menu)
{
    Add(menu.GetTitleItem());
    if (QToolButton* button = ButtonOf(WidgetOf(*this), menu.GetTitleItem().GetData().action))
        button->setPopupMode(QToolButton::InstantPopup);
}

void ToolBar::AddControl(Window& control)
{
    QWidget* bar = WidgetOf(*this);
    if (!bar || control.GetParent() != this)
        return;
    if (dynamic_cast<ComboBox*>(&control))
        control.SetFocusable(false);
    if (const int width = control.GetBounds().Width(); width > 0)
        WidgetOf(control)->setFixedWidth(width);
    if (auto* tools = qobject_cast<QToolBar*>(bar))
        control.GetPeer()->toolBarSlot = tools->addWidget(WidgetOf(control));
    else if (auto* rows = dynamic_cast<ToolRows*>(bar))
        control.GetPeer()->toolBarSlot = rows->AddControl(WidgetOf(control));
    control.Show(control.IsShown());
}

void ToolBar::AddSeparator()
{
    QWidget* bar = WidgetOf(*this);
    if (auto* tools = qobject_cast<QToolBar*>(bar))
        tools->addSeparator();
    else if (auto* rows = dynamic_cast<ToolRows*>(bar))
        rows->AddSeparator();
}

void ToolBar::Clear()
{
    while (!GetChildren().empty())
        GetChildren().back()->Destroy();
    if (QWidget* bar = WidgetOf(*this))
        RemoveActions(*bar);
}

void WrappingToolBar::CreateWidget(Peer& peer)
{
    auto* bar = new ToolRows(peer.ParentWidget());
    bar->SetIconSize({kToolBarImageSize, kToolBarImageSize});
    peer.widget = bar;
}

void WrappingToolBar::OnRowsChanged(Callback callback)
{
    if (auto* rows = dynamic_cast<ToolRows*>(WidgetOf(*this)))
        rows->onRowsChanged = std::move(callback);
}

int WrappingToolBar::GetHeightFor(int width) const
{
    const QWidget* bar = WidgetOf(*this);
    return bar ? bar->heightForWidth(width) : 0;
}

} // namespace os
