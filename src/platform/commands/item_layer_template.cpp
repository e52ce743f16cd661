/*
 * Writes lists of layers to an XMDX document and reads them back as an ItemLayerTemplate. The root
 * carries the version, page and style; below it stand the fee table names and one element for each
 * list, with the layers as its children. The reader goes by the element names, so both sides share
 * the constants below. Failures leave either function as exceptions.
 */
#include "platform/commands/item_layer_template.h"

#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/foundation/xmdx/xmdx_reader.h"
#include "platform/foundation/xmdx/xmdx_writer.h"
#include "platform/model/node_storage.h"
#include "platform/model/project.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace trelvo::access;

namespace {

constexpr std::string_view kRoot = "项目划分模板";
constexpr std::string_view kVersion = "版本";
constexpr std::string_view kList = "项目划分";
constexpr std::string_view kFeeTable = "取费表";
constexpr std::string_view kFeeTableKey = "关键字";
constexpr std::string_view kFeeTableName = "名称";
// The reader refuses a file with a higher number than this and goes on with one that has the same
// or a lower number.
constexpr int kCurrentVersion = 1;

[[noreturn]] void Refuse() { throw trelvo::Exception(u"导入模板文件格式错误"); }

void WriteList(IXmdxElementWriter& element, const IItemLayerManager& list)
{
    const bpBillItemTypeEnum page = list.GetBillItemType();
    const bool withContents = IsMeasuresPage(page) || page == bpBillItemTypeEnum::DayWork;
    for (const IItemLayerNode* layer : list) {
        const CXmdxAutoWriteElement child(element, ElementNameOf(*layer));
        // The copy is a temporary that lives until WriteNode returns; the layer in the project
        // keeps its deleted rows.
        if (withContents)
            WriteNode(*child, *CopyWithoutDeletedRows(*layer), false);
        else
            WriteNode(*child, *layer, false, LayerContents::None);
    }
}

NodeArray ReadList(const IXmdxElementReader& element)
{
    NodeArray layers;
    for (const IXmdxElementReader& child : element.Children()) {
        // The array owns the node before its type is tested, so a refusal frees it as well. A null
        // node fails the cast and is refused too.
        if (!dynamic_cast<const IItemLayerNode*>(layers.emplace_back(ReadNode(child, false)).get()))
            Refuse();
    }
    return layers;
}

} // namespace

void WriteItemLayerTemplate(const CString& path, const std::vector<const IItemLayerManager*>& lists)
{
    // Checked before the stream is made, and before front() is used, which needs a list.
    if (lists.empty() || std::ranges::count(lists, nullptr) > 0)
        throw trelvo::Exception(u"没有可以导出的项目划分。");
    // The page and the fee table names come from the first list alone and stand for the others,
    // which is why the lists must share a page.
    const CopyOrigin origin(*lists.front());

    CFileDataWriteStream file(path);
    CXmdxDocumentWriter document(file);
    IXmdxElementWriter& root = document.GetRoot();
    root.SetName(kRoot);
    root.WriteLong(kVersion, kCurrentVersion);
    root.WriteText(kTemplatePageAttribute, bpBillItemTypeEnumToText(origin.page));
    root.WriteText(kTemplateStyleAttribute,
                   bpBillPrjStyleEnumToText(lists.front()->GetProject()->GetOption().GetStyle()));
    for (const auto& [key, name] : origin.feeTableNames) {
        const CXmdxAutoWriteElement table(root, kFeeTable);
        table->WriteText(kFeeTableKey, key);
        table->WriteText(kFeeTableName, name);
    }
    for (const IItemLayerManager* list : lists)
        WriteList(*CXmdxAutoWriteElement(root, kList), *list);

    // The document writes into the stream, so it is closed first and the stream flushed after it;
    // a flush before that could miss the end of the document. Each step reports its own error.
    if (!document.Close())
        throw trelvo::Exception(document.GetLastError());
    if (!file.Flush())
        throw trelvo::Exception(file.GetLastError());
}

ItemLayerTemplate ReadItemLayerTemplate(const CString& path)
{
    CXmdxDocument document;
    const IXmdxElementReader* root = document.LoadFile(path) ? document.GetElementRoot() : nullptr;
    // A file that cannot be read is told with the reason, and not as one of a wrong format: reading it says why.
    namespace CFileToolkit = trelvo::commkit::CFileToolkit;
    if (!root && !CFileToolkit::FileExist(path))
        static_cast<void>(CFileToolkit::ReadFile(path));
    if (!root || root->GetName() != kRoot || root->GetLong(kVersion) > kCurrentVersion)
        Refuse();

    ItemLayerTemplate result;
    result.pageText = root->GetText(kTemplatePageAttribute);
    result.styleText = root->GetText(kTemplateStyleAttribute);
    // The import compares this page with that of its target, while the texts are kept as they were
    // read.
    result.origin.page = TextTobpBillItemTypeEnum(result.pageText);
    // Elements of other names are passed over. The lists keep the order of the file, by which the
    // import matches them to its targets.
    for (const IXmdxElementReader& child : root->Children()) {
        if (child.GetName() == kFeeTable)
            result.origin.feeTableNames.emplace(child.GetText(kFeeTableKey), child.GetText(kFeeTableName));
        else if (child.GetName() == kList)
            result.lists.push_back(ReadList(child));
    }
    // The import counts on at least one list. A list without layers is still a list and passes.
    if (result.lists.empty())
        Refuse();
    return result;
}
