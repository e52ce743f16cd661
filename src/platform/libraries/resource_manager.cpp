#include "platform/libraries/resource_manager.h"

#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/libraries/library_file.h"

using namespace CommonResManager;
using namespace vrqd::toolkit;

namespace {

constexpr char16_t kLibraryFolder[] = u"libraries/";

CString FileOf(const CString& dataFolder, const CString& name) { return dataFolder + kLibraryFolder + name + u".txt"; }

} // namespace

namespace CommonResManager {

IResourceLibItemAgent::IResourceLibItemAgent(KqResourceDbType type, const CString& name)
    : library_(IResourceDbObject::Create(type, name))
{}

IResourceLibItemAgent* CResourceLibAgentList::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? agents_[index].get() : nullptr;
}

IResourceLibItemAgent* CResourceLibAgentList::Find(const CString& name) const
{
    for (const auto& agent : agents_) {
        if (agent->GetName() == name)
            return agent.get();
    }
    return nullptr;
}

IResourceDbObject* CResourceLibAgentList::FindDbObject(const CString& name) const
{
    const IResourceLibItemAgent* agent = Find(name);
    return agent ? agent->GetDbObject() : nullptr;
}

LibraryEntry CResourceLibAgentList::FindByCode(const CString& code, const CString& preferredLibrary) const
{
    const auto lookInto = [&](IResourceDbObject* library) {
        KqResLib::IResourceItem* item = library ? library->FindItemByCode(code) : nullptr;
        return item ? LibraryEntry{library, item} : LibraryEntry{};
    };
    LibraryEntry entry = lookInto(FindDbObject(preferredLibrary));
    for (auto agent = agents_.begin(); !entry && agent != agents_.end(); ++agent)
        entry = lookInto((*agent)->GetDbObject());
    return entry;
}

} // namespace CommonResManager

namespace ResControler {

IResouceDbControler::IResouceDbControler()
{
    for (const vrqd::TextRecord& line :
         vrqd::ReadTextRecords(FileOf(CConfigToolkit::GetSystemDirectoryW(), u"catalog"))) {
        const std::optional<KqResourceDbType> type = TextToResourceDbType(line.tag);
        if (!type)
            line.Refuse(CString::Format(u"没有“%s”这类资源库", line.tag));
        auto& agent = lists_[*type].agents_.emplace_back(std::make_unique<IResourceLibItemAgent>(*type, line.Cell(0)));
        catalogue_.push_back(agent.get());
        if (line.FlagAttribute(u"可写"))
            userLibraries_.push_back(agent.get());
        else
            Read(*agent, {});
    }
    ReloadUserLibraries();
}

IResouceDbControler& IResouceDbControler::Shared()
{
    static IResouceDbControler shared;
    return shared;
}

const CResourceLibAgentList* IResouceDbControler::GetLibraries(KqResourceDbType type) const
{
    static const CResourceLibAgentList none;
    const auto found = lists_.find(type == KqResourceDbType::BillGuide ? KqResourceDbType::Bill : type);
    return found == lists_.end() ? &none : &found->second;
}

IResourceDbObject* IResouceDbControler::FindDbObject(const CString& name) const
{
    for (const auto& [type, list] : lists_) {
        if (IResourceDbObject* library = list.FindDbObject(name))
            return library;
    }
    return nullptr;
}

LibraryEntry IResouceDbControler::FindEntry(KqResourceDbType type, const CString& libraryName,
                                            const CString& code) const
{
    const LibraryEntry entry = GetLibraries(type)->FindByCode(code, libraryName);
    if (entry || type != KqResourceDbType::Ration)
        return entry;
    return GetLibraries(KqResourceDbType::CommissioningRation)->FindByCode(code, libraryName);
}

std::vector<CString> IResouceDbControler::GetErrors() const
{
    std::vector<CString> errors;
    for (const IResourceLibItemAgent* agent : catalogue_) {
        if (!agent->GetError().IsEmpty())
            errors.push_back(agent->GetError());
    }
    return errors;
}

void IResouceDbControler::ReloadUserLibraries()
{
    for (IResourceLibItemAgent* agent : userLibraries_)
        Read(*agent, FileOf(CConfigToolkit::GetUserDataDirectory(), agent->GetName()));
}

void IResouceDbControler::Read(IResourceLibItemAgent& agent, const CString& savePath)
{
    const bool saved = !savePath.IsEmpty() && trelvo::commkit::CFileToolkit::FileExist(savePath);
    const CString path = saved ? savePath : FileOf(CConfigToolkit::GetSystemDirectoryW(), agent.GetName());
    agent.error_.Empty();
    agent.library_->Reset(savePath);
    try {
        ReadLibraryRecords(
            *agent.library_, vrqd::ReadTextRecords(path),
            [this](KqResourceDbType type, const CString& code) { return GetLibraries(type)->FindByCode(code); });
    } catch (const trelvo::Exception& failure) {
        // Left empty and read-only, so that what could not be read is never saved over.
        agent.library_->Reset({});
        agent.error_ = CString::Format(u"无法读取资源库“%s”。%s", agent.GetName(), failure.GetMessage());
    }
}

} // namespace ResControler
