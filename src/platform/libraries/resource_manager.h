// All the resource libraries of this installation, by kind and name.
#pragma once

#include "platform/libraries/resource_db.h"

#include <map>

namespace ResControler {
class IResouceDbControler;
}

namespace CommonResManager {

// A library as the lists name it. It stays listed when its file is damaged.
class IResourceLibItemAgent {
public:
    IResourceLibItemAgent(KqResourceDbType type, const CString& name);

    const CString& GetName() const { return library_->GetName(); }
    // Null when it could not be read; GetError then tells the user why.
    IResourceDbObject* GetDbObject() const { return error_.IsEmpty() ? library_.get() : nullptr; }
    const CString& GetError() const { return error_; }

private:
    friend class ResControler::IResouceDbControler;

    std::unique_ptr<IResourceDbObject> library_;
    CString error_;
};

// An entry together with the library that holds it.
struct LibraryEntry {
    IResourceDbObject* library = nullptr;
    KqResLib::IResourceItem* item = nullptr;

    explicit operator bool() const { return item != nullptr; }
};

// The libraries of one kind: the shipped ones, then the user's own.
class CResourceLibAgentList {
public:
    int GetCount() const { return static_cast<int>(agents_.size()); }
    IResourceLibItemAgent* GetAt(int index) const;
    IResourceLibItemAgent* Find(const CString& name) const;
    IResourceDbObject* FindDbObject(const CString& name) const;
    // Looks into the library of that name first, then into the others in order.
    LibraryEntry FindByCode(const CString& code, const CString& preferredLibrary = {}) const;

private:
    friend class ResControler::IResouceDbControler;

    std::vector<std::unique_ptr<IResourceLibItemAgent>> agents_;
};

} // namespace CommonResManager

namespace ResControler {

// Owns the libraries. Library objects keep their addresses for as long as it lives.
class IResouceDbControler {
public:
    // Reads the libraries that the shipped catalogue lists. A writable one is read from the user's folder once it has
    // been saved there. Throws a trelvo::Exception when there is no catalogue.
    IResouceDbControler();

    // The program's own, read on first use. The resource service hands out this one.
    static IResouceDbControler& Shared();

    // Never null; empty for the purchase kinds.
    const CommonResManager::CResourceLibAgentList* GetLibraries(CommonResManager::KqResourceDbType type) const;
    // The library of that name, whatever its kind.
    CommonResManager::IResourceDbObject* FindDbObject(const CString& name) const;
    // The entry that a project node or an association names by library and code. When that library is gone, the
    // other libraries of the kind are tried. Ration stands for the commissioning quotas too.
    CommonResManager::LibraryEntry FindEntry(CommonResManager::KqResourceDbType type, const CString& libraryName,
                                             const CString& code) const;

    // Why each library that could not be read is missing, in the order of the catalogue.
    std::vector<CString> GetErrors() const;

    // Reads the user's libraries again: drops unsaved entries and picks up what another process has stored. Their
    // folders and entries are new objects afterwards.
    void ReloadUserLibraries();

private:
    void Read(CommonResManager::IResourceLibItemAgent& agent, const CString& savePath);

    std::map<CommonResManager::KqResourceDbType, CommonResManager::CResourceLibAgentList> lists_;
    std::vector<CommonResManager::IResourceLibItemAgent*> catalogue_;
    std::vector<CommonResManager::IResourceLibItemAgent*> userLibraries_;
};

} // namespace ResControler
