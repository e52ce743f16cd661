// A dialog as data: rows and columns of controls with their ids and labels, and never a pixel. See docs/dialogs.md.
#pragma once

#include "platform/foundation/string.h"

#include <map>
#include <vector>

// The ids of the two standard buttons, and what a dialog answers when it ends through them.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

namespace rcp::swt::autouicreate {

// A control or an arrangement of controls; made by the functions of namespace `ui` below.
struct TemplateItem {
    enum class Kind { Grid, Group, Spring, Label, Separator, Button, Edit, Combo, Progress, Place };

    Kind kind;
    int id = 0; // 0 for an item that nobody looks up
    CString text;
    int style = 0;
    int columns = 0;    // of a grid or a group
    int characters = 0; // width in Chinese characters; 0 for as wide as its text
    int lines = 0;      // height in lines of text; 0 for the control's own height
    int span = 1;
    bool widens = false;  // takes spare width
    bool deepens = false; // takes spare height
    bool hidden = false;
    bool disabled = false;
    bool isDefault = false;
    std::vector<TemplateItem> children;

    TemplateItem Id(int controlId) &&;
    TemplateItem Wide(int characterCount) &&;
    TemplateItem Span(int columnCount) &&;
    // Keeps its size when the dialog has room to spare.
    TemplateItem Fixed() &&;
    TemplateItem Hidden() &&;
    TemplateItem Disabled() &&;
    // The button that Enter presses.
    TemplateItem Default() &&;
    // An edit that cannot be changed, or a combo box that takes only its choices.
    TemplateItem ReadOnly() &&;
    TemplateItem Password() &&;
};

namespace ui {

using Items = std::vector<TemplateItem>;

// Arrangements. The order of the items is the Tab order.
TemplateItem Column(Items items);
TemplateItem Row(Items items);
TemplateItem Grid(int columns, Items items);
// Label, field, label, field...
TemplateItem Form(Items items, int pairsInARow = 1);
// A titled box around a column. Radio buttons exclude each other within their group.
TemplateItem Group(const CString& title, Items items);
// Spare width in a row, or an empty cell in a grid.
TemplateItem Spring();
TemplateItem Gap();
// The foot of a dialog: a line, then `trailing` at the right and `leading` at the left.
TemplateItem Buttons(Items trailing, Items leading = {});

// Controls. "&" in a text marks its mnemonic; that of a label leads to the next control.
TemplateItem Label(const CString& text);
// A text that wraps at the given width.
TemplateItem Note(const CString& text, int characters);
// A Label that is given its image at run time.
TemplateItem Picture(int id);
TemplateItem Separator();
TemplateItem Button(int id, const CString& text);
TemplateItem Ok(int id = IDOK, const CString& text = u"确定");
TemplateItem Cancel(int id = IDCANCEL, const CString& text = u"取消");
TemplateItem Check(int id, const CString& text);
TemplateItem Radio(int id, const CString& text);
TemplateItem Edit(int id);
TemplateItem TextArea(int id, int characters, int lines);
TemplateItem Combo(int id);
TemplateItem Progress(int id);

// Composites that the dialog fills in code with one control each.
// Room for a list or the like; it grows with the dialog.
TemplateItem Place(int id, int characters, int lines);
// Room for a tool bar or an edit of your own: as high as what is put in.
TemplateItem Strip(int id);
// Room for a mark such as the "*" of a required field: as large as what is put in.
TemplateItem Mark(int id);

} // namespace ui

struct DialogTemplate {
    enum Frame { FixedSize, Resizable };

    int id;
    CString caption; // a dialog without one has no close box either
    ui::Items rows;
    Frame frame = FixedSize;
};

// The dialog templates of one program or library, by id.
class ResourceModule {
public:
    // Raises when the id is taken.
    const DialogTemplate& add(DialogTemplate dialog);
    // Raises when there is no such template.
    const DialogTemplate& dialog(int id) const;
    const std::map<int, DialogTemplate>& dialogs() const { return dialogs_; }

private:
    std::map<int, DialogTemplate> dialogs_;
};

} // namespace rcp::swt::autouicreate
