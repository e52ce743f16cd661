// The description of a class of nodes: its fields, its parts and its name in the file. Only the model builds these.
#pragma once

#include "platform/model/node.h"

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

namespace VrQdProjectLib {

// A list or a record that is a member of a node.
struct NodePart {
    std::string_view tag;
    std::function<IBillNode&(const IBillNode&)> of;
    // Of a part that is made only when it is first asked for: the part, or null before that.
    IBillNode* (*find)(const IBillNode&) = nullptr;

    // Without making it.
    IBillNode* Made(const IBillNode& node) const { return find ? find(node) : &of(node); }
};

class NodeSchema {
public:
    using Create = std::unique_ptr<IBillNode> (*)();

    NodeSchema(std::string_view elementName, Create create, void (*describe)(SchemaBuilder&));
    NodeSchema(const NodeSchema&) = delete;

    const Field* FindField(std::u16string_view key) const;
    // The first stored field that has this name in the file; without identity, the first that is no id.
    const Field* FindStoredField(std::string_view tag, bool withIdentity) const;

    std::string_view elementName;
    Create create;
    // Of a list.
    bool (*accepts)(const IBillNode&) = nullptr;
    std::vector<Field> fields;
    std::vector<NodePart> parts;
    // Free properties that are read as numbers, such as some of the project information: a file that gives one of
    // them a text that is no number is damaged.
    std::vector<std::u16string_view> numberProperties;

private:
    friend class SchemaBuilder;

    std::unordered_map<std::u16string_view, std::size_t> byKey_;
    std::unordered_map<std::string_view, std::size_t> byTag_;
    std::deque<std::string> propertyTags_;
};

template <class T>
std::unique_ptr<IBillNode> CreateNode()
{
    return std::make_unique<T>();
}

// All the spellings of a field's key.
struct FieldKey {
    template <NamedEnum E>
    FieldKey(E field) : texts(TextsOf(field)), value(static_cast<int>(field)), text(KeyOf(field))
    {}
    FieldKey(std::u16string_view key) : text(key) {}
    FieldKey(const char16_t* key) : text(key) {}

    EnumTexts texts;
    int value = 0;
    std::u16string_view text;
};

// Each call adds a field or a part, or qualifies the field added last.
class SchemaBuilder {
public:
    explicit SchemaBuilder(NodeSchema& schema) : schema_(schema) {}

    template <auto member>
    SchemaBuilder& Stored(const FieldKey& key, std::string_view tag)
    {
        using Class = decltype(ClassOf(member));
        using Value = std::remove_cvref_t<std::invoke_result_t<decltype(member), Class>>;
        Field& field = AddOfType<Value>(key);
        field.tag = tag;
        field.read = &Read<member>;
        field.write = [](IBillNode& node, FieldValue&& value) {
            Value& target = static_cast<Class>(&node)->*member;
            if constexpr (std::is_same_v<Value, RareText>)
                target = std::get<CString>(std::move(value));
            else if constexpr (std::is_same_v<Value, SharedText>)
                target = std::get<CString>(value).View();
            else if constexpr (std::is_same_v<Value, CString> || std::is_same_v<Value, double>)
                target = std::get<Value>(std::move(value));
            else
                target = static_cast<Value>(std::get<std::int64_t>(value));
        };
        if constexpr (std::is_same_v<Value, CString>)
            field.text = [](IBillNode& node) -> CString& { return static_cast<Class>(&node)->*member; };
        if constexpr (std::is_same_v<Value, double>)
            field.number = [](IBillNode& node) -> double& { return static_cast<Class>(&node)->*member; };
        if constexpr (std::is_same_v<Value, SharedText>)
            field.shared = [](IBillNode& node) -> SharedText& { return static_cast<Class>(&node)->*member; };
        return *this;
    }

    // A number of a RareValues member.
    template <auto holder, auto member>
    SchemaBuilder& Stored(const FieldKey& key, std::string_view tag)
    {
        using Class = decltype(ClassOf(holder));
        Field& field = Add(key, FieldType::Number);
        field.tag = tag;
        field.read = [](const IBillNode& node) -> FieldValue {
            return (static_cast<Class>(const_cast<IBillNode*>(&node))->*holder).Get().*member;
        };
        field.write = [](IBillNode& node, FieldValue&& value) {
            (static_cast<Class>(&node)->*holder).Set(member, std::get<double>(value));
        };
        return *this;
    }

    // A text that few nodes have, kept as a property, whose name is its name in the file too.
    SchemaBuilder& Rare(const FieldKey& key, std::u16string_view property);
    SchemaBuilder& NumberProperties(std::initializer_list<std::u16string_view> names)
    {
        schema_.numberProperties.insert(schema_.numberProperties.end(), names);
        return *this;
    }

    // From a member or a getter.
    template <auto getter>
    SchemaBuilder& Computed(const FieldKey& key)
    {
        AddOfType<std::remove_cvref_t<std::invoke_result_t<decltype(getter), decltype(ClassOf(getter))>>>(key);
        return ShownAs<getter>();
    }
    SchemaBuilder& Computed(const FieldKey& key, FieldType type, FieldValue (*shown)(const IBillNode&));
    // The node's position in its list.
    SchemaBuilder& Position(const FieldKey& key) { return Computed<&IBillNode::GetPosition>(key); }

    template <auto getter>
    SchemaBuilder& ShownAs()
    {
        Last().shown = &Read<getter>;
        return *this;
    }
    SchemaBuilder& EditedAs(const FieldKey& key);
    SchemaBuilder& As(FieldRole role);
    // Nothing that the calculation works out depends on the field (see Field::feedsFigures).
    SchemaBuilder& FeedsNoFigure();
    SchemaBuilder& Among(EnumTexts choices);
    // A further key of an existing field.
    SchemaBuilder& Alias(const FieldKey& alias, const FieldKey& key);

    template <auto getter>
    SchemaBuilder& Part(std::string_view tag)
    {
        return Part(tag, [](const IBillNode& node) -> IBillNode& {
            return (static_cast<decltype(ClassOf(getter))>(const_cast<IBillNode*>(&node))->*getter)();
        });
    }
    SchemaBuilder& Part(std::string_view tag, std::function<IBillNode&(const IBillNode&)> of);
    // A RareList member.
    template <auto member>
    SchemaBuilder& RarePart(std::string_view tag)
    {
        using Owner = decltype(ClassOf(member));
        Part(tag, [](const IBillNode& node) -> IBillNode& {
            return (static_cast<Owner>(const_cast<IBillNode*>(&node))->*member).Of(node);
        });
        schema_.parts.back().find = [](const IBillNode& node) -> IBillNode* {
            return (static_cast<Owner>(const_cast<IBillNode*>(&node))->*member).Find();
        };
        return *this;
    }

    template <class Record>
    SchemaBuilder& Holds()
    {
        schema_.accepts = [](const IBillNode& node) { return dynamic_cast<const Record*>(&node) != nullptr; };
        return *this;
    }

private:
    template <class Class, class Member>
    static Class* ClassOf(Member Class::*);

    // A member that keeps its text behind an object of its own, which answers it through Get.
    template <class Value>
    static constexpr bool kWrappedText = std::is_same_v<Value, RareText> || std::is_same_v<Value, SharedText>;

    template <auto getter>
    static FieldValue Read(const IBillNode& node)
    {
        const auto& value = std::invoke(getter, static_cast<decltype(ClassOf(getter))>(const_cast<IBillNode*>(&node)));
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (kWrappedText<Value>)
            return value.Get();
        else if constexpr (std::is_same_v<Value, CString> || std::is_same_v<Value, double>)
            return value;
        else
            return static_cast<std::int64_t>(value);
    }

    template <class Value>
    Field& AddOfType(const FieldKey& key)
    {
        if constexpr (std::is_enum_v<Value>) {
            Add(key, FieldType::Choice).choices = TextsOf(Value{});
            return Last();
        }
        constexpr bool isText = std::is_same_v<Value, CString> || kWrappedText<Value>;
        return Add(key, isText                          ? FieldType::Text
                        : std::is_same_v<Value, double> ? FieldType::Number
                        : std::is_same_v<Value, bool>   ? FieldType::Flag
                                                        : FieldType::Integer);
    }

    Field& Add(const FieldKey& key, FieldType type);
    Field& Last() { return schema_.fields.back(); }

    NodeSchema& schema_;
};

// The schema of a list that has nothing but its records.
template <class List>
const NodeSchema& ListSchema(std::string_view elementName)
{
    static const NodeSchema schema(elementName, &CreateNode<List>,
                                   [](SchemaBuilder& list) { list.Holds<typename List::Record>(); });
    return schema;
}

} // namespace VrQdProjectLib
