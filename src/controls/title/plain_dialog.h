// The plug-in's dialogs that are told of their controls by id, without and with a title band. See docs/dialogs.md.
#pragma once

#include "platform/toolkit/dialogs/dialog.h"

class CPlainDialog : public rcp::swt::widgets::CDialogImpl {
protected:
    // It stands over the running dialog, or else the main window.
    explicit CPlainDialog(int dialogId);

    // Wider than its template where the screen has the room for the columns of its lists to show whole.
    os::Size getInitialSize() override;
};

namespace tabrin {

// Leading blanks in the texts indent them.
struct TitleBand {
    CString title;
    std::vector<CString> subTitles;
    os::Image icon; // the information icon when null
};

// A white band across the top, with an icon, a bold title and lines under it. It can be changed at any time.
class CTitleDialogImpl : public CPlainDialog {
public:
    const TitleBand& GetBand() const { return band_; }

protected:
    explicit CTitleDialogImpl(int dialogId, TitleBand band = {});

    void SetBand(TitleBand band);

private:
    ControlPtr createHeader(const CompositePtr& parent) final;

    TitleBand band_;
    ControlPtr bandControl_;
};

} // namespace tabrin

// A band's icon from the resource folder, by a name such as u"运输设置"; null when the file is missing.
os::Image BandIcon(const CString& name);
