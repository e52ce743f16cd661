// Saving the item layers of the consumption view's page as a template, and replacing them by one.
#pragma once

#include "consumption_view/consumption_concern.h"

#include <optional>

class PageTemplates final : public ConsumptionConcern {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void AddCommands(ConsumptionCommands& commands) override;

    // False, with the project unchanged, when it was refused or cancelled.
    bool ApplyItemLayerTemplate(const CString& path);
    bool UploadTemplate();
    CString GetTemplateKind() const;

private:
    // Answers the file; for an upload, a temporary one that the user is not asked about.
    CString SaveItemLayerTemplate(bool upload);
    std::optional<CString> ReplaceLayers(const CString& path);

    // The lists that a template holds. A group that the page lacks is null.
    std::vector<VrQdProjectLib::IItemLayerManager*> TemplateLists() const;
    VrQdProjectLib::IItemLayerManager* FindGroup(const char16_t* name) const;
    bool IsMeasuresAgainstContract() const;
    CString InWordsOfStandard(const CString& text) const;
};
