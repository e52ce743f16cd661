// Menus and tool bars, and the items that they share. None of them takes the keyboard focus.
#pragma once

#include "platform/os/controls.h"

namespace os {

// An entry of menus and a button of tool bars; it may stand in several, and leaves them when it dies.
class MenuItem {
public:
    explicit MenuItem(const CString& text = {}, Callback run = {});
    ~MenuItem();

    // Runs after the menu has closed. It may delete the item.
    Callback onRun;

    // '&' marks the mnemonic. What follows a tab is shown as the item's key, but binds nothing: see OnKeyDown.
    void SetText(const CString& text);
    CString GetText() const;
    void SetToolTip(const CString& text);
    void SetImage(const Image& image);
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    // Ticked in a menu, pressed in a tool bar. Only this call changes it; a click does not.
    void SetChecked(bool checked);
    bool IsChecked() const;
    void SetVisible(bool visible);
    bool IsVisible() const;

    struct Data;
    Data& GetData() const { return *data_; }

private:
    std::unique_ptr<Data> data_;
};

// A popup menu, a submenu or a menu of the menu bar. Needless separators are not shown.
class Menu {
public:
    explicit Menu(const CString& title = {});
    ~Menu();

    // Before the menu is drawn; it may still be filled.
    Callback onShow;
    Callback onHide;

    // The entry that opens this menu in another menu or a bar: its text, picture and state.
    MenuItem& GetTitleItem();
    // Neither is owned.
    void Add(MenuItem& item);
    void Add(Menu& submenu) { Add(submenu.GetTitleItem()); }
    // Adds an item that the menu owns until Clear.
    MenuItem& Add(const CString& text, Callback run);
    void AddSeparator();
    void Clear();

    // Returns when the menu has closed and the chosen item has run. A menu that is empty after onShow does not open.
    void Popup(Point screenPoint);

    struct Data;
    Data& GetData() const { return *data_; }

private:
    std::unique_ptr<Data> data_;
};

class MenuBar : public Window {
public:
    void Add(Menu& menu);
    void Clear();

private:
    void CreateWidget(Peer& peer) override;
};

enum class ToolBarStyle { ImageOnly, TextBesideImage, TextUnderImage };

// An item without a picture shows its text in every style. What does not fit goes behind a button at the end.
// Needless separators are not shown.
class ToolBar : public Window {
public:
    // TextBesideImage with pictures of 16 pixels at first.
    void SetStyle(ToolBarStyle style);
    void SetImageSize(int pixels);

    void Add(MenuItem& item);
    // The same, with a style of its own.
    void Add(MenuItem& item, ToolBarStyle style);
    // A button that drops the menu down.
    void Add(Menu& menu);
    // Places a control that was created with this bar as its parent; Show hides and shows it as usual. A combo box
    // stops being focusable.
    void AddControl(Window& control);
    void AddSeparator();
    // Also destroys the added controls.
    void Clear();

private:
    void CreateWidget(Peer& peer) override;
};

// The same, but what does not fit goes on in a further row, so that every tool stays in sight.
class WrappingToolBar final : public ToolBar {
public:
    // What shows every tool at the width.
    int GetHeightFor(int width) const;
    // Called when the tools that are shown take more or fewer rows at the present width.
    void OnRowsChanged(Callback callback);

private:
    void CreateWidget(Peer& peer) override;
};

} // namespace os
