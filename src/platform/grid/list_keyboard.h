// What the keys do in a list while no editor is open.
#pragma once

#include "platform/os/events.h"

namespace tabrin::listctrl {

class CListImpl;

class ListKeyboard {
public:
    explicit ListKeyboard(CListImpl& list) : list_(list) {}

    // False leaves the key to the window around the list.
    bool Press(const os::KeyEvent& key);

private:
    bool MoveAlongRows(const os::KeyEvent& key);
    bool MoveAlongColumns(const os::KeyEvent& key);
    bool MoveByTab(int step);
    void TurnPage(int step, bool extend);
    bool ActOnCell(const os::KeyEvent& key);
    void GoTo(int row, int column, bool extend);
    // The first shown column for a step of 1, the last for -1.
    int OutermostColumn(int step) const;

    CListImpl& list_;
};

} // namespace tabrin::listctrl
