/*
 * Turns the entries that a project builds for saving into comparable text, keyed by entry name.
 */
#include "support/saved_entries.h"

#include "platform/foundation/xml/xml_document.h"
#include "platform/model/project.h"

using namespace trelvo::access;

std::map<std::string, std::string> SavedEntries(const VrQdProjectLib::IBillProject& project)
{
    std::map<std::string, std::string> entries;
    for (const VrQdProjectLib::ProjectEntry& entry : project.BuildEntries()) {
        CXmlDocument document;
        // Bytes that do not load as Xmdx are kept unchanged, so they still count in a comparison.
        entries[entry.name.ToUtf8()] = document.LoadBytes(entry.bytes, DocumentFormat::Xmdx)
                                           ? document.GetElementRoot()->GetXmlString().Replaced(u"><", u">\n<").ToUtf8()
                                           : entry.bytes;
    }
    return entries;
}
