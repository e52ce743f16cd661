// The interface of an object that stores itself in an xmdx element.
#pragma once

namespace trelvo::access {

class IXmdxElementReader;
class IXmdxElementWriter;

// `withIdentity` is true where the object stays the same one (the project file), and false where a copy is made that
// has keys of its own (templates, typical bills).
class IXmdxStorage {
public:
    virtual ~IXmdxStorage() = default;

    virtual bool ReadFromXmdx(const IXmdxElementReader& reader, bool withIdentity) = 0;
    virtual bool WriteToXmdx(IXmdxElementWriter& writer, bool withIdentity) const = 0;
};

} // namespace trelvo::access
