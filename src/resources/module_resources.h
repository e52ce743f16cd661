// The plug-in's dialog templates. Each file of this folder registers those of one family; see docs/dialogs.md.
#pragma once

#include "platform/toolkit/dialogs/dialog_template.h"

const rcp::swt::autouicreate::ResourceModule& ModuleResources();

// A constant of this type registers its template when the plug-in is loaded.
struct DialogResource {
    using Template = rcp::swt::autouicreate::DialogTemplate;

    DialogResource(int id, const CString& caption, rcp::swt::autouicreate::ui::Items rows,
                   Template::Frame frame = Template::FixedSize);
};
