#include "platform/model/node_storage.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/exception.h"
#include "platform/foundation/xmdx/xmdx_reader.h"
#include "platform/foundation/xmdx/xmdx_writer.h"
#include "platform/model/groupware.h"
#include "platform/model/project.h"
#include "platform/model/revisions.h"
#include "platform/model/schema.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace VrQdProjectLib {

using namespace trelvo::access;

namespace {

constexpr std::string_view kPropertyElement = "Property";

template <class... Records>
std::unordered_map<std::string_view, const NodeSchema*> SchemasByName()
{
    return {{Records().GetSchema().elementName, &Records().GetSchema()}...};
}

// Null for a name that no record has.
const NodeSchema* FindRecordSchema(std::string_view elementName)
{
    static const auto kSchemas =
        SchemasByName<IItemLayerNode, IItemBillNode, IBillCharRecord, IBillContRecord, IStatSourceRecord, IWastRatNode,
                      IWastMatNode, IWastEquipNode, IWastPartNode, IWastRcjNode, IWastYiBiXingNode, IWastAnnotateNode,
                      IWastRatRcjRecord, IWastDisRecord, IRatAdjustXsItem, IJgMatRecord, IPurchaseEquipRecord,
                      IJgPartRecord, IReckonTable, ICostTableRecord, IFeeRecord, IProjectTZYJRecord, IPrecisionRecord,
                      ITrafficSetRecord, IBillZhXsRecord, IAnalysisRcjNode, IAnalysisRcjDisNode, ISharePriceRecord,
                      IRevisionRecord, BillGroupwareLib::ILineSegment, BillGroupwareLib::IGroupwareItem,
                      BillGroupwareLib::IGroupwareCatalog>();
    const auto found = kSchemas.find(elementName);
    return found == kSchemas.end() ? nullptr : found->second;
}

[[noreturn]] void Refuse(std::string_view name)
{
    throw trelvo::Exception(CString::Format(u"文件内容有误（%s）。", CString::FromUtf8(name)));
}

// Nothing of it would be written.
bool IsBlank(const IBillNode& node)
{
    const NodeSchema& schema = node.GetSchema();
    if (!node.GetProperties().empty() || (schema.accepts && !static_cast<const IBillManager&>(node).IsEmpty()))
        return false;
    return std::none_of(schema.fields.begin(), schema.fields.end(),
                        [&](const Field& field) { return field.read && field.read(node) != field.initial; }) &&
           std::all_of(schema.parts.begin(), schema.parts.end(), [&](const NodePart& part) {
               const IBillNode* made = part.Made(node);
               return !made || IsBlank(*made);
           });
}

void WriteValue(IXmdxElementWriter& element, std::string_view tag, const FieldValue& value)
{
    if (const CString* text = std::get_if<CString>(&value))
        element.WriteText(tag, *text);
    else if (const double* number = std::get_if<double>(&value))
        element.WriteDouble(tag, *number);
    else if (const std::int64_t integer = std::get<std::int64_t>(value); std::in_range<std::int32_t>(integer))
        element.WriteLong(tag, static_cast<std::int32_t>(integer));
    else
        element.WriteDouble(tag, static_cast<double>(integer));
}

void WriteProperties(IXmdxElementWriter& element, const IBillNode& node)
{
    const std::span<const Field> fields = node.GetFields();
    for (const NodeProperty& property : node.GetProperties()) {
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const Field& other) {
            return !other.property.empty() && property.name == other.property;
        });
        if (field != fields.end()) {
            element.WriteText(field->tag, property.value);
            continue;
        }
        const CXmdxAutoWriteElement child(element, kPropertyElement);
        child->WriteText("name", property.name);
        child->WriteText("value", property.value);
    }
}

bool IsLeftOut(const IBillNode& node, const IBillNode& part, LayerContents contents)
{
    const auto* layer = contents == LayerContents::All ? nullptr : dynamic_cast<const IItemLayerNode*>(&node);
    if (!layer || (&part != &layer->GetBills() && &part != &layer->GetWastages()))
        return false;
    return contents == LayerContents::None || !layer->HasChildLayers();
}

// A value that is not a number as a whole, or not a whole number where one belongs, is damage: never 0 or a prefix.
[[gnu::always_inline]] inline double NumberOf(const XmdxAttribute& attribute, const Field& field)
{
    // Most numbers are stored as doubles: apart from the rest, they are taken without an optional in between, which
    // the processor would write and read back in pieces for every value.
    if (attribute.GetType() == XmdxType::Double)
        return *attribute.GetNumber();
    const std::optional<double> read = attribute.GetNumber();
    if (!read)
        Refuse(field.tag);
    return *read;
}

FieldValue ValueOf(const XmdxAttribute& attribute, const Field& field)
{
    if (field.type == FieldType::Text)
        return attribute.GetText();
    const double number = NumberOf(attribute, field);
    if (field.type == FieldType::Number && std::isfinite(number))
        return number;
    const auto isChoice = [&](const EnumText& choice) { return choice.value == number; };
    constexpr double kLargestInteger = 0x1p53;
    const bool fits = field.type == FieldType::Choice
                          ? std::any_of(field.choices.begin(), field.choices.end(), isChoice)
                          : std::fabs(number) <= kLargestInteger && number == std::trunc(number);
    if (!fits)
        Refuse(field.tag);
    return static_cast<std::int64_t>(number);
}

} // namespace

// Fills new nodes from the elements of one document.
class NodeReader {
    // Stands for a name that has not been looked up yet.
    static inline const Field kUnresolved;

    // The field that a name fills and, for a plain text or number member, where that lies from the start of the node.
    // A member's accessor casts by a fixed step, so the place is the same in every node of the class; knowing it
    // spares a call through a pointer, which the processor mispredicts, for each value of the document.
    struct Slot {
        const Field* field = &kUnresolved;
        std::ptrdiff_t offset = 0;
    };

    // What a name of the document stands for as a record; no schema until the name has been looked up.
    struct RecordName {
        std::optional<const NodeSchema*> schema;
        // The list that took the last record of the name, which mostly goes on taking them.
        const NodeSchema* takenBy = nullptr;
    };

public:
    NodeReader(const CXmdxDocumentReader& document, bool withIdentity)
        : document_(document), withIdentity_(withIdentity)
    {
        for (int nameId = 0; nameId < document.GetNameCount(); ++nameId) {
            if (document.GetNameAt(nameId) == kPropertyElement)
                propertyNameId_ = nameId;
        }
    }

    std::unique_ptr<IBillNode> ReadRecord(const IXmdxElementReader& element)
    {
        return ReadRecord(element, RecordSchemaOf(element));
    }

    void Read(const IXmdxElementReader& element, IBillNode& node) { Read(element, node, node.GetSchema()); }

private:
    // A schema makes nodes of its own class, so the new record need not be asked for it.
    std::unique_ptr<IBillNode> ReadRecord(const IXmdxElementReader& element, const NodeSchema& schema)
    {
        std::unique_ptr<IBillNode> record = schema.create();
        Read(element, *record, schema);
        return record;
    }

    void Read(const IXmdxElementReader& element, IBillNode& node, const NodeSchema& schema)
    {
        if (!schema.fields.empty()) {
            std::vector<Slot>& slots = SlotsByNameId(schema);
            for (const XmdxAttribute& attribute : element.Attributes()) {
                Slot& slot = slots[attribute.GetNameId()];
                if (slot.field == &kUnresolved)
                    slot = SlotOf(schema.FindStoredField(attribute.GetName(), withIdentity_), node);
                if (slot.field)
                    Store(node, slot, attribute);
            }
        }
        if (schema.accepts)
            static_cast<IBillManager&>(node).records_.reserve(element.GetChildCount());
        for (const IXmdxElementReader& child : element.Children())
            ReadChild(child, node, schema);
    }

    void ReadChild(const IXmdxElementReader& child, IBillNode& node, const NodeSchema& schema)
    {
        const std::string_view name = child.GetName();
        const auto part = std::find_if(schema.parts.begin(), schema.parts.end(),
                                       [&](const NodePart& other) { return !name.empty() && other.tag == name; });
        if (part != schema.parts.end()) {
            Read(child, part->of(node));
        } else if (child.GetNameId() == propertyNameId_) {
            const CString property = child.GetText("name");
            CString value = child.GetText("value");
            if (std::ranges::find(schema.numberProperties, property.View()) != schema.numberProperties.end() &&
                !value.IsEmpty() && !trelvo::commkit::CStringToolkit::ParseNumber(value))
                Refuse(property.ToUtf8());
            node.StoreProperty(property, std::move(value));
        } else if (schema.accepts) {
            RecordName& recordName = RecordNameOf(child);
            const NodeSchema& recordSchema = **recordName.schema;
            std::unique_ptr<IBillNode> record = ReadRecord(child, recordSchema);
            if (recordName.takenBy != &schema) {
                if (!Accepts(schema, recordSchema, *record))
                    Refuse(name);
                recordName.takenBy = &schema;
            }
            static_cast<IBillManager&>(node).AppendUnmarked(std::move(record));
        }
    }

    static Slot SlotOf(const Field* field, IBillNode& node)
    {
        const auto start = reinterpret_cast<const char*>(&node);
        if (field && field->text)
            return {field, reinterpret_cast<const char*>(&field->text(node)) - start};
        if (field && field->number)
            return {field, reinterpret_cast<const char*>(&field->number(node)) - start};
        if (field && field->shared)
            return {field, reinterpret_cast<const char*>(&field->shared(node)) - start};
        return {field};
    }

    // Plain texts and numbers go straight into their members.
    static void Store(IBillNode& node, const Slot& slot, const XmdxAttribute& attribute)
    {
        const Field& field = *slot.field;
        char* member = reinterpret_cast<char*>(&node) + slot.offset;
        if (field.text) {
            attribute.CopyTextTo(*reinterpret_cast<CString*>(member));
        } else if (field.shared) {
            thread_local CString text;
            attribute.CopyTextTo(text);
            *reinterpret_cast<SharedText*>(member) = text.View();
        } else if (field.number) {
            const double number = NumberOf(attribute, field);
            if (!std::isfinite(number))
                Refuse(field.tag);
            *reinterpret_cast<double*>(member) = number;
        } else {
            node.StoreUnmarked(field, ValueOf(attribute, field));
        }
    }

    // Looked up once for each name of the document.
    RecordName& RecordNameOf(const IXmdxElementReader& element)
    {
        const int nameId = element.GetNameId();
        if (recordNames_.empty())
            recordNames_.resize(document_.GetNameCount());
        RecordName& recordName = recordNames_[nameId];
        if (!recordName.schema)
            recordName.schema = FindRecordSchema(element.GetName());
        if (!*recordName.schema)
            Refuse(element.GetName());
        return recordName;
    }

    const NodeSchema& RecordSchemaOf(const IXmdxElementReader& element) { return **RecordNameOf(element).schema; }

    // Whether a list takes a record depends only on the record's class, which its schema makes.
    bool Accepts(const NodeSchema& list, const NodeSchema& recordSchema, const IBillNode& record)
    {
        const auto known = std::find_if(accepted_.begin(), accepted_.end(), [&](const Acceptance& acceptance) {
            return acceptance.list == &list && acceptance.record == &recordSchema;
        });
        if (known != accepted_.end())
            return known->accepts;
        accepted_.push_back({&list, &recordSchema, list.accepts(record)});
        return accepted_.back().accepts;
    }

    // A class of records uses few of the document's names, so each is looked up when it is first met.
    std::vector<Slot>& SlotsByNameId(const NodeSchema& schema)
    {
        if (&schema == lastSchema_)
            return *lastSlots_;
        const auto [entry, isNew] = slotsByNameId_.try_emplace(&schema);
        lastSchema_ = &schema;
        lastSlots_ = &entry->second;
        if (isNew)
            entry->second.resize(document_.GetNameCount());
        return entry->second;
    }

    struct Acceptance {
        const NodeSchema* list;
        const NodeSchema* record;
        bool accepts;
    };

    const CXmdxDocumentReader& document_;
    bool withIdentity_;
    // Names are compared by number: records are told from properties for every element of the document.
    int propertyNameId_ = -1;
    std::unordered_map<const NodeSchema*, std::vector<Slot>> slotsByNameId_;
    const NodeSchema* lastSchema_ = nullptr;
    std::vector<Slot>* lastSlots_ = nullptr;
    // By name.
    std::vector<RecordName> recordNames_;
    std::vector<Acceptance> accepted_;
};

std::string_view ElementNameOf(const IBillNode& node) { return node.GetSchema().elementName; }

void WriteNode(IXmdxElementWriter& element, const IBillNode& node, bool withIdentity, LayerContents contents)
{
    const NodeSchema& schema = node.GetSchema();
    // A plain text or number is read where it lies, for a copy of a text would take memory of its own.
    auto& holder = const_cast<IBillNode&>(node);
    for (const Field& field : schema.fields) {
        if (!field.read || (field.role == FieldRole::Id && !withIdentity))
            continue;
        if (const CString* initial = std::get_if<CString>(&field.initial); (field.text || field.shared) && initial) {
            if (const CString& text = field.text ? field.text(holder) : field.shared(holder).Get(); text != *initial)
                element.WriteText(field.tag, text);
        } else if (const double* initial = std::get_if<double>(&field.initial); field.number && initial) {
            if (const double number = field.number(holder); number != *initial)
                element.WriteDouble(field.tag, number);
        } else if (const FieldValue value = field.read(node); value != field.initial) {
            WriteValue(element, field.tag, value);
        }
    }
    WriteProperties(element, node);
    for (const NodePart& part : schema.parts) {
        const IBillNode* held = part.Made(node);
        if (held && !part.tag.empty() && !IsBlank(*held) && !IsLeftOut(node, *held, contents))
            WriteNode(*CXmdxAutoWriteElement(element, part.tag), *held, withIdentity, contents);
    }
    if (!schema.accepts)
        return;
    const auto& list = static_cast<const IBillManager&>(node);
    for (int index = 0; index < list.GetCount(); ++index) {
        const IBillNode& record = *list.GetAt(index);
        WriteNode(*CXmdxAutoWriteElement(element, ElementNameOf(record)), record, withIdentity, contents);
    }
}

std::unique_ptr<IBillNode> ReadNode(const IXmdxElementReader& element, bool withIdentity)
{
    return NodeReader(element.GetDocumentReader(), withIdentity).ReadRecord(element);
}

void ReadNodeInto(const IXmdxElementReader& element, IBillNode& node, bool withIdentity)
{
    NodeReader(element.GetDocumentReader(), withIdentity).Read(element, node);
    node.MarkForRecalculation();
}

bool IBillNode::WriteToXmdx(IXmdxElementWriter& writer, bool withIdentity) const
{
    writer.SetName(ElementNameOf(*this));
    WriteNode(writer, *this, withIdentity);
    return true;
}

bool IBillNode::ReadFromXmdx(const IXmdxElementReader& reader, bool withIdentity)
{
    // An entry of another kind would read as an empty one.
    if (reader.GetName() != ElementNameOf(*this))
        return false;
    const std::unique_ptr<IBillNode> read = GetSchema().create();
    try {
        ReadNodeInto(reader, *read, withIdentity);
    } catch (const trelvo::Exception&) {
        return false;
    }
    ExchangeContents(*read);
    return true;
}

} // namespace VrQdProjectLib
