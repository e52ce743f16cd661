// The two frames of the dialogs with a banner: one filled from a template, one in code. See docs/dialogs.md.
#pragma once

#include "controls/title/image_title.h"
#include "platform/toolkit/dialogs/dialog.h"

// What both frames keep for their banner.
class CBannerFrame {
public:
    using ImagePtr = CImageTitle::ImagePtr;

    virtual ~CBannerFrame() = default;

    void SetTitle(const CString& title) { Store(title_, title); }
    void SetSubTitle(const CString& subTitle) { Store(subTitle_, subTitle); }
    // Only before the banner has been given its texts. An image that is missing or no icon leaves no gap.
    void SetTitleImage(const ImagePtr& image) { image_ = image; }
    // The same from a path under the resource folder, such as u"toolicon16\\项目特征.svg".
    void SetTitleImage(const CString& resourcePath);
    void SetTitleBackground(os::Color color) { Store(look_.background, color); }
    void SetTitleTextColor(os::Color color) { Store(look_.titleColor, color); }
    void SetSubTitleTextColor(os::Color color) { Store(look_.subTextColor, color); }
    void SetTitleWordWrap(bool wrap) { Store(look_.titleWraps, wrap); }
    // Shows the line breaks of the sub title.
    void SetSubTitleWordWrap(bool wrap) { Store(look_.subTextHasLines, wrap); }
    // Of the image: SWT::TOP, CENTER or BOTTOM. Any other value changes nothing.
    void SetTitleAlignment(int alignment);

    // Empty until the contents are created, and in a dialog without a banner.
    const trelvo::share_ptr<CImageTitle>& GetBanner() const { return banner_; }

protected:
    CBannerFrame();

    // The banner's least height; it always spans the dialog. Without a width, a dialog from a template has no banner.
    virtual os::Rect GetTitleRect() const;

    void CreateBanner(rcp::swt::widgets::ParentRef parent);
    void FillBanner();
    // Turns the word wraps on for texts with line breaks, and lets the setters reach the banner from now on.
    void FillBannerAndFollow();

private:
    template <class Value>
    void Store(Value& field, const Value& value)
    {
        field = value;
        if (bannerFollows_)
            UpdateBanner();
    }
    void UpdateBanner();

    trelvo::share_ptr<CImageTitle> banner_;
    ImagePtr image_;
    CString title_ = u"主标题。";
    CString subTitle_ = u"副标题。";
    BannerLook look_;
    bool bannerFollows_ = false;
};

// The banner takes its texts once, after CreateDialogContents; setters called later do not show.
class SWTTitleDialog : public rcp::swt::widgets::SWTDialog, public CBannerFrame {
protected:
    using AutoUICreate = rcp::swt::autouicreate::AutoUICreate;

    explicit SWTTitleDialog(int dialogId, ShellPtr parentShell = nullptr);

    // Finds the template's controls, fills them and listens to them.
    virtual void CreateDialogContents(const CompositePtr& parent, AutoUICreate& builder) = 0;

private:
    ControlPtr createHeader(const CompositePtr& parent) final;
    void initContents(const CompositePtr& parent, AutoUICreate& builder) final;
};

// Modal, 600 by 400 unless getInitialSize is overridden. Its setters show at once in an open dialog.
class CMyTitleDialogImpl : public rcp::application::ApplicationWindow, public CBannerFrame {
protected:
    explicit CMyTitleDialogImpl(ShellPtr parentShell = nullptr);

    // Builds the controls in the area under the banner.
    virtual void CreateDialogContents(const CompositePtr& content) = 0;
    os::Size getInitialSize() override;

private:
    ControlPtr createContents(const CompositePtr& parent) final;
};
