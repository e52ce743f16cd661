// The base of every editor and view, and the service that announces which of several parts is active.
#pragma once

#include "platform/toolkit/workbench/workbench.h"

namespace rcp::application {

// Its owner calls init, then BuildPartWidgets, and dispose last. A part that turns out not to fit the project is
// disposed after init alone, without ever having been built.
class EditorPart : public Interface::IEditorPart {
public:
    void init(trelvo::share_ptr<Interface::IEditorSite> site,
              trelvo::share_ptr<Interface::IEditorInput> input) override;
    void FocusPart() override {}
    // The site and the input stay available, so that an override can call this first and unregister afterwards.
    void dispose() override { disposed_ = true; }
    bool isDisposed() const { return disposed_; }

    // The project is saved by the editor that holds it, not by its pages.
    bool isDirty() const override { return false; }
    bool doSave() override { return true; }

    const trelvo::share_ptr<Interface::IEditorSite>& getEditorSite() const { return site_; }
    const trelvo::share_ptr<Interface::IEditorInput>& getEditorInput() const { return input_; }
    // Empty without a site.
    trelvo::share_ptr<Interface::IWorkbenchWindow> getWorkbenchWindow() const;

private:
    trelvo::share_ptr<Interface::IEditorSite> site_;
    trelvo::share_ptr<Interface::IEditorInput> input_;
    bool disposed_ = false;
};

class PartService final : public Interface::IPartService {
public:
    using Part = trelvo::share_ptr<Interface::IWorkbenchPart>;

    void addPartListener(const trelvo::share_ptr<Interface::IPartListener>& listener) override;
    void removePartListener(const trelvo::share_ptr<Interface::IPartListener>& listener) override;
    Part getActivePart() const override { return active_; }

    // Announces the deactivation of the old part, then the activation of the new one; either may be empty. Setting
    // the part that is active already announces nothing.
    void setActivePart(Part part);
    void firePartOpened(Part part);
    // Deactivates the part first when it is the active one.
    void firePartClosed(Part part);

private:
    void fire(void (Interface::IPartListener::*event)(Part), const Part& part);

    std::vector<trelvo::share_ptr<Interface::IPartListener>> listeners_;
    Part active_;
};

} // namespace rcp::application
