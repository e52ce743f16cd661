/*
 * Turns the description of a class into lookups by key and by file tag, and converts field values
 * to and from text. The NodeSchema constructor runs the describe function, which adds fields and
 * parts through SchemaBuilder, then takes the defaults of stored fields from a blank node. Calls
 * that qualify a field act on the one added last, so their order matters.
 */
#include "platform/model/schema.h"

#include "platform/foundation/data_convert.h"
#include "platform/model/project_info.h"

#include <algorithm>
#include <cmath>

namespace VrQdProjectLib {

using namespace trelvo::commkit;

namespace {

// An infinite or not-a-number result becomes 0, so the clamp and the integer cast in
// ParseFieldValue get a finite number.
double LeadingNumber(const CString& text)
{
    const double number = CStringToolkit::StrToDouble(text);
    return std::isfinite(number) ? number : 0;
}

// A spelling wins over a number. Text that matches neither way gives the field's initial value;
// 2.5 matches no choice, since nothing is rounded.
FieldValue ParseChoice(const Field& field, const CString& text)
{
    if (const EnumText* named = FindEnumText(field.choices, text))
        return std::int64_t{named->value};
    const std::optional<double> number = CStringToolkit::ParseNumber(text);
    for (const EnumText& choice : field.choices) {
        if (number == choice.value)
            return std::int64_t{choice.value};
    }
    return field.initial;
}

} // namespace

FieldValue ParseFieldValue(const Field& field, const CString& text)
{
    constexpr double kLargestExactInteger = 0x1p53;
    switch (field.type) {
    case FieldType::Text: break;
    case FieldType::Number: return LeadingNumber(text);
    case FieldType::Integer:
        // The clamp comes first because casting a double that is out of range is undefined. The
        // cast drops the fraction: 3.7 becomes 3.
        return static_cast<std::int64_t>(std::clamp(LeadingNumber(text), -kLargestExactInteger, kLargestExactInteger));
    case FieldType::Flag: return std::int64_t{text == u"1" || text == kYes || text == u"计取"};
    case FieldType::Choice: return ParseChoice(field, text.Trimmed());
    }
    return text;
}

CString FieldValueToText(const Field& field, const FieldValue& value)
{
    if (const CString* text = std::get_if<CString>(&value))
        return *text;
    if (const double* number = std::get_if<double>(&value))
        return DataConvert::Float2Text(*number);
    const std::int64_t integer = std::get<std::int64_t>(value);
    if (field.type == FieldType::Choice)
        return TextOfValue(field.choices, static_cast<int>(integer));
    return DataConvert::I642Text(integer);
}

NodeSchema::NodeSchema(std::string_view name, Create creator, void (*describe)(SchemaBuilder&))
    : elementName(name), create(creator)
{
    SchemaBuilder builder(*this);
    describe(builder);

    // GetSchema's static is still being initialised here, so a node's constructor must not ask for
    // its own schema: that would enter the initialisation again.
    const std::unique_ptr<IBillNode> blank = create();
    for (std::size_t index = 0; index < fields.size(); ++index) {
        Field& field = fields[index];
        if (field.IsStored()) {
            // Ids differ from node to node, so a blank node's id is no default.
            field.initial = field.role == FieldRole::Id ? FieldValue(std::int64_t{0}) : blank->GetStoredValue(field);
            // The first field with a tag keeps the entry; FindStoredField searches onwards from
            // it.
            byTag_.try_emplace(field.tag, index);
        }
    }
}

const Field* NodeSchema::FindField(std::u16string_view key) const
{
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? nullptr : &fields[found->second];
}

const Field* NodeSchema::FindStoredField(std::string_view tag, bool withIdentity) const
{
    const auto found = byTag_.find(tag);
    if (found == byTag_.end())
        return nullptr;
    const auto field = std::find_if(
        fields.begin() + static_cast<std::ptrdiff_t>(found->second), fields.end(), [&](const Field& other) {
            return other.IsStored() && other.tag == tag && (withIdentity || other.role != FieldRole::Id);
        });
    return field == fields.end() ? nullptr : &*field;
}

Field& SchemaBuilder::Add(const FieldKey& key, FieldType type)
{
    schema_.byKey_[key.text] = schema_.fields.size();
    schema_.fields.push_back({.key = key.text, .type = type});
    Alias(key, key);
    return Last();
}

SchemaBuilder& SchemaBuilder::Alias(const FieldKey& alias, const FieldKey& key)
{
    // Throws std::out_of_range unless the key's field has been added before.
    const std::size_t index = schema_.byKey_.at(key.text);
    schema_.byKey_[alias.text] = index;
    for (const EnumText& spelling : alias.texts) {
        if (spelling.value == alias.value)
            schema_.byKey_[spelling.text] = index;
    }
    return *this;
}

SchemaBuilder& SchemaBuilder::Rare(const FieldKey& key, std::u16string_view property)
{
    Field& field = Add(key, FieldType::Text);
    field.property = property;
    // byTag_ keeps only a view of the tag. A deque leaves its strings in place as it grows, where
    // a vector could move them and leave the view dangling.
    field.tag = schema_.propertyTags_.emplace_back(CString(property).ToUtf8());
    return *this;
}

SchemaBuilder& SchemaBuilder::Computed(const FieldKey& key, FieldType type, FieldValue (*shown)(const IBillNode&))
{
    Add(key, type).shown = shown;
    return *this;
}

SchemaBuilder& SchemaBuilder::EditedAs(const FieldKey& key)
{
    Last().editedAs = key.text;
    return *this;
}

SchemaBuilder& SchemaBuilder::As(FieldRole role)
{
    Last().role = role;
    return *this;
}

SchemaBuilder& SchemaBuilder::FeedsNoFigure()
{
    Last().feedsFigures = false;
    return *this;
}

SchemaBuilder& SchemaBuilder::Among(EnumTexts choices)
{
    Last().choices = choices;
    return *this;
}

SchemaBuilder& SchemaBuilder::Part(std::string_view tag, std::function<IBillNode&(const IBillNode&)> of)
{
    schema_.parts.push_back({tag, std::move(of)});
    return *this;
}

} // namespace VrQdProjectLib
