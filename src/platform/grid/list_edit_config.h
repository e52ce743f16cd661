// The column sets of the lists, by name. docs/list_styles.md describes the files they are read from.
#pragma once

#include "platform/foundation/string.h"

#include <map>
#include <vector>

namespace tabrin {

// A copy is independent of its original, so a view may hide columns in the copy of its own project.
class CListCtrlEditConfig {
public:
    enum class ColumnKind {
        Plain = 0,
        Text = 1,   // also for formulas
        Number = 2, // right-aligned; takes only numbers
        DropDown = 3,
        FreeDropDown = 4, // also takes typed text
        CheckBox = 5,
        TriStateCheckBox = 6,
    };
    enum class Alignment { OfKind = 0, Left = 1, Centre = 2, Right = 3 };

    struct EDITCOLUMN {
        CString fieldName; // with ':' in front: an editable text column whatever else is said here
        CString caption;   // empty: the field name
        CString groupCaption;
        ColumnKind kind = ColumnKind::Plain;
        CString comboItems; // separated by ','
        int decimals = -1;
        int width = 50;
        bool shown = true;
        bool editable = false;
        Alignment alignment = Alignment::OfKind;
        bool treeColumn = false;
        bool autoNewLine = false;
        bool frozen = false; // this column and those before it do not scroll
    };

    struct CStyleDefine {
        std::vector<EDITCOLUMN> columns;
        bool showHeader = true;

        // The first column of that field, or null.
        EDITCOLUMN* FindColumn(const CString& fieldName);
        const EDITCOLUMN* FindColumn(const CString& fieldName) const;
    };

    // A fresh copy of the styles shipped in list_styles/.
    static CListCtrlEditConfig LoadShipped();
    // Reads every .xml file of the folder. Throws trelvo::Exception, naming the file, for one that is not right.
    static CListCtrlEditConfig LoadFolder(const CString& folder);

    // Null for an unknown name. The definition keeps its address for the life of the configuration.
    CStyleDefine* GetStyleDefine(const CString& name);
    const CStyleDefine* GetStyleDefine(const CString& name) const;

private:
    std::map<CString, CStyleDefine> styles_;
};

} // namespace tabrin
