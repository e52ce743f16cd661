// Menus, toolbars and shortcuts take no focus, so they have to finish by hand whatever the user was typing.
#pragma once

namespace workbench {

// Whether the focus is in a text box or a cell editor, which has the first claim to the editing keys.
bool IsUserTyping();

// Commits the cell editor or the text box that has the focus, as leaving it would.
void CommitTypedText();

} // namespace workbench
