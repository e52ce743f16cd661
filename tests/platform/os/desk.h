// A main window to put things on, and a window that writes down what happens to it.
#pragma once

#include "support/ui_driver.h"

#include <gmock/gmock.h>

using Log = std::vector<std::string>;

class Probe : public os::Window {
public:
    // Destroys the window while this is still a Probe. In the base destructor OnDestroy would no
    // longer reach the override here, and the log would be gone.
    ~Probe() override { Destroy(); }

    // Empties the log too, so each check sees only what happened since the last one.
    Log TakeLog() { return std::exchange(log, {}); }

    Log log;
    // Runs after an entry is written.
    std::function<void(const std::string&)> react;

protected:
    bool Note(const std::string& entry)
    {
        log.push_back(entry);
        // Runs a copy, so a reaction may replace or clear react without destroying the function
        // being run.
        if (react)
            std::function{react}(entry);
        // False lets the event take its usual course.
        return false;
    }

    bool OnMouseDown(const os::MouseEvent&) override { return Note("down"); }
    bool OnMouseUp(const os::MouseEvent&) override { return Note("up"); }
    bool OnMouseDoubleClick(const os::MouseEvent&) override { return Note("double"); }
    bool OnContextMenu(const os::ContextMenuEvent&) override { return Note("menu"); }
    bool OnKeyDown(const os::KeyEvent& event) override { return Note("key " + std::to_string(int(event.key))); }
    // Note gives false, so this returns true and the text counts as dealt with.
    bool OnTextInput(const CString& text) override { return !Note("text " + text.ToUtf8()); }
    void OnSetFocus(Window*) override { Note("focus"); }
    void OnKillFocus(Window*) override { Note("unfocus"); }
    void OnDestroy() override { Note("destroy"); }
};

class Desk : public UiTest {
protected:
    class MainFrame : public os::Frame {
    public:
        std::vector<os::KeyEvent> unwantedKeys;

    private:
        bool OnKeyDown(const os::KeyEvent& event) override
        {
            unwantedKeys.push_back(event);
            return false;
        }
    };

    Desk()
    {
        frame.Create(nullptr);
        frame.SetClientSize({600, 500});
        // The probe must be there and focusable before the frame is shown, so that it gets the
        // focus. What it logs on the way is thrown away below.
        Place(probe, frame).SetFocusable(true);
        frame.Show();
        probe.log.clear();
    }

    // Under what the parent holds already.
    template <class T>
    static T& Place(T& window, os::Window& parent, const CString& text = {})
    {
        // Counted before Create adds the window itself. The probe takes row 0 of the frame, so a
        // test's first control starts at y = 40.
        const int row = static_cast<int>(parent.GetChildren().size());
        window.Create(&parent);
        window.SetBounds(os::Rect::At({0, 40 * row}, {300, 36}));
        window.SetText(text);
        return window;
    }

    // Declared before the probe, so the probe is destroyed first, while its parent still exists.
    MainFrame frame;
    Probe probe;
};
