/*
 * Loads a typical-bill library whole into a tree of XML elements, answers questions about its
 * layers and bills, and writes it back whole. The shipped files are first copied into the user's
 * folder; LoadLibrary then builds the tree, the search functions walk it, and WriteLibrary
 * replaces the file. Bills pass between the project model and the tree through an xmdx document in
 * memory, so the model's own node reader and writer settle their format. The tree belongs to the
 * caller, and changes to it last only once WriteLibrary has succeeded.
 */
#include "exchange/typical_bill_library.h"

#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/xmdx/data_stream.h"
#include "platform/foundation/xmdx/xmdx_reader.h"
#include "platform/foundation/xmdx/xmdx_writer.h"
#include "platform/model/item_bill.h"
#include "platform/model/node_storage.h"

#include <filesystem>

using namespace trelvo::access;
using namespace trelvo::commkit;

namespace typical_bills {

namespace {

bool HasLayerKey(const CXmlElementProxy& element) { return !element.GetAttributeValue(u"LayGuid").IsEmpty(); }

} // namespace

CString LibraryFolder() { return vrqd::toolkit::CConfigToolkit::GetSystemTempDirectory(); }

// The parts are joined with nothing between them, so the folder must end in a separator and the
// name comes without its extension: "abc" ends the path as "abc.qdb".
CString LibraryPath(const CString& name) { return LibraryFolder() + name + kTypicalBillExtension; }

void InstallShippedLibraries()
{
    const std::filesystem::path shipped(
        CFileToolkit::NativePath(vrqd::toolkit::CConfigToolkit::GetSystemDirectoryW() + u"typical_bills/"));
    // With an error code, a folder that cannot be opened gives an empty range, so the loop is
    // skipped instead of an exception being thrown.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(shipped, error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != CString(kTypicalBillExtension).ToUtf8())
            continue;
        const CString target = LibraryFolder() + CString::FromUtf8(entry.path().filename().string());
        // A file of that name already in the user's folder stays, so bills saved into it are not
        // overwritten.
        if (!CFileToolkit::FileExist(target))
            CFileToolkit::CopyFile(CString::FromUtf8(entry.path().string()), target);
    }
}

std::unique_ptr<CXmlElementProxy> LoadLibrary(const CString& path)
{
    if (!CFileToolkit::FileExist(path))
        return nullptr;
    CFileDataReadStream stream(path);
    const CXmdxDocumentReader reader(stream);
    if (!reader.IsValid() || !reader.GetRootNode())
        return nullptr;
    auto root = std::make_unique<CXmlElementProxy>();
    const IXmdxElementReader element = reader.GetRoot();
    // A library read halfway would be saved back halfway.
    return CXmlElementProxy::ReadFromXmdx(root.get(), &element) ? std::move(root) : nullptr;
}

bool WriteLibrary(const CXmlElementProxy& root, const CString& path, CString* failure)
{
    const auto fail = [failure](const CString& reason) {
        if (failure)
            *failure = reason;
        return false;
    };
    // The document is finished in memory first, so an element that cannot be written leaves the
    // file on disk untouched.
    CMemoryDataWriteStream stream;
    CXmdxDocumentWriter writer(stream);
    if (!CXmlElementProxy::WriteToXmdx(&root, &writer.GetRoot()))
        return fail(u"典型清单库的内容无法写出。");
    if (!writer.Close())
        return fail(writer.GetLastError());
    // WriteFile reports failure by throwing; here that becomes false with the exception's message.
    try {
        CFileToolkit::WriteFile(path, stream.TakeBytes());
        return true;
    } catch (const trelvo::Exception& problem) {
        return fail(problem.GetMessage());
    }
}

bool IsNamed(const CXmlElementProxy& element, std::u16string_view name) { return element.GetName().Trimmed() == name; }

// With `anyCase`, "BILL" and " bill " both match; without it only "Bill" does, once trimmed.
bool IsBill(const CXmlElementProxy& element, bool anyCase)
{
    return anyCase ? element.GetName().Trimmed().Lower() == u"bill" : IsNamed(element, u"Bill");
}

bool IsLayer(const CXmlElementProxy& element) { return IsNamed(element, u"bpItemLayerNode"); }

// The visit runs before the children are read, so layers that it adds below the visited one are
// visited too.
void ForEachLayer(CXmlElementProxy& root, const std::function<void(CXmlElementProxy&)>& visit)
{
    if (IsLayer(root))
        visit(root);
    for (const auto& child : root.Children())
        ForEachLayer(*child, visit);
}

// The key is compared exactly, and the first match in document order wins. The pointer refers into
// the caller's tree and lives no longer than that element.
CXmlElementProxy* FindLayerElement(CXmlElementProxy& root, const CString& guid)
{
    if (IsLayer(root) && root.GetAttributeValue(u"LayGuid") == guid)
        return &root;
    for (const auto& child : root.Children()) {
        if (CXmlElementProxy* found = FindLayerElement(*child, guid))
            return found;
    }
    return nullptr;
}

bool HasBills(const CXmlElementProxy& element, bool anyCase)
{
    for (const auto& child : element.Children()) {
        if (IsBill(*child, anyCase) || HasBills(*child, anyCase))
            return true;
    }
    return false;
}

bool IsLowestLevelLayer(const CXmlElementProxy& layer)
{
    for (const auto& child : layer.Children()) {
        // An empty bpItemLayerManager does not count as sub-layers, so a layer with such a manager
        // and some bills is still a lowest one.
        if ((IsNamed(*child, u"bpItemLayerManager") && child->GetChildCount() > 0) || HasLayerKey(*child))
            return false;
    }
    return true;
}

bool ReadBillIntoElement(CXmlElementProxy& element, const VrQdProjectLib::IItemBillNode& bill, CString* failure)
{
    const auto fail = [failure](const CString& reason) {
        if (failure)
            *failure = reason;
        return false;
    };
    CMemoryDataWriteStream stream;
    CXmdxDocumentWriter writer(stream);
    writer.GetRoot().SetName(VrQdProjectLib::ElementNameOf(bill));
    VrQdProjectLib::WriteNode(writer.GetRoot(), bill, false);
    if (!writer.Close())
        return fail(writer.GetLastError());
    const CXmdxDocumentReader reader(MakeBuffer(stream.TakeBytes()));
    const IXmdxElementReader root = reader.GetRoot();
    if (!reader.IsValid())
        return fail(reader.GetLastError());
    // `fail` returns false, so the expression is true only after a successful read and stores the
    // reason otherwise.
    return CXmlElementProxy::ReadFromXmdx(&element, &root) || fail(u"清单的内容无法读出。");
}

std::unique_ptr<VrQdProjectLib::IItemBillNode> BillFromElement(const CXmlElementProxy& element,
                                                               const VrQdProjectLib::IBillProject&)
{
    CMemoryDataWriteStream stream;
    CXmdxDocumentWriter writer(stream);
    // The rename needs a copy, since the caller's element is const. An element spelled "bill",
    // which IsBill accepts with `anyCase`, thus still reaches the model's reader as "Bill".
    CXmlElementProxy copy;
    copy.CopyFrom(element);
    copy.SetName(u"Bill");
    if (!CXmlElementProxy::WriteToXmdx(&copy, &writer.GetRoot()) || !writer.Close())
        return nullptr;
    const CXmdxDocumentReader reader(MakeBuffer(stream.TakeBytes()));
    if (!reader.IsValid())
        return nullptr;
    std::unique_ptr<VrQdProjectLib::IBillNode> node = VrQdProjectLib::ReadNode(reader.GetRoot(), false);
    // Tested before release(), so a node of another type is still owned here and is freed on
    // return.
    if (!dynamic_cast<VrQdProjectLib::IItemBillNode*>(node.get()))
        return nullptr;
    return std::unique_ptr<VrQdProjectLib::IItemBillNode>(dynamic_cast<VrQdProjectLib::IItemBillNode*>(node.release()));
}

} // namespace typical_bills
