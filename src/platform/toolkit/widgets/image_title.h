// What a banner across the top of a dialog shows; a derived class paints it.
#pragma once

#include "platform/toolkit/graphics/image.h"
#include "platform/toolkit/widgets/control.h"

namespace rcp::swt::widgets {

class ImageTitle : public Control {
public:
    using ImagePtr = trelvo::share_ptr<graphics::Image>;

    void setText(const CString& text) { change(text_, text); }
    const CString& getText() const { return text_; }
    virtual void setSubText(const CString& text) { change(subText_, text); }
    const CString& getSubText() const { return subText_; }
    void setImage(const ImagePtr& image) { change(image_, image); }
    const ImagePtr& getImage() const { return image_; }
    void setBackgroundImage(const ImagePtr& image) { change(backgroundImage_, image); }
    const ImagePtr& getBackgroundImage() const { return backgroundImage_; }

protected:
    using Control::Control;

    void createHandle() override { createNative<os::Window>(); }
    bool takesFocus() const override { return false; }

    template <class Value>
    void change(Value& field, const Value& value)
    {
        field = value;
        requestLayout();
        redraw();
    }

private:
    CString text_;
    CString subText_;
    ImagePtr image_;
    ImagePtr backgroundImage_;
};

} // namespace rcp::swt::widgets
