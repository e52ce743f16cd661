/*
 * Builds an xmdx document in memory and hands it to the stream in one piece at the end. Attributes
 * gather in a buffer of their element, while element marks go straight into the document's bytes;
 * ending an element appends its name number, attribute count and that buffer. An element therefore
 * stands after its children, and the name table after the root. Elements must nest, the last begun
 * ending first. A failure is only recorded: building goes on, but closing then writes nothing.
 */
#include "platform/foundation/xmdx/xmdx_writer.h"

#include "platform/foundation/xmdx/xmdx_format.h"
#include "platform/foundation/xmdx/xmdx_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <vector>

namespace trelvo::access {

using namespace xmdx;

namespace {

// Writes at most kMaxNumberSize bytes, for which the caller must have room, and returns the place
// after them. 300 becomes 0xAC 0x02: its low seven bits with the top bit set, then 300 >> 7.
char* PutNumber(char* out, std::uint32_t number)
{
    for (; number >= kMoreBytes; number >>= kNumberBitsPerByte)
        *out++ = static_cast<char>(number | kMoreBytes);
    *out++ = static_cast<char>(number);
    return out;
}

void AppendNumber(std::string& bytes, std::size_t number)
{
    char buffer[kMaxNumberSize];
    bytes.append(buffer, PutNumber(buffer, static_cast<std::uint32_t>(number)) - buffer);
}

char* PutBytes(char* out, const void* bytes, std::size_t size)
{
    return std::copy_n(static_cast<const char*>(bytes), size, out);
}

// Whether two names are the same, without a call for the short ones that names mostly are.
bool SameName(std::string_view one, std::string_view other)
{
    const std::size_t size = one.size();
    if (size != other.size())
        return false;
    // Compares the first and the last word of both names. For 11 bytes, the eight-byte words cover
    // bytes 0 to 7 and 3 to 10. The size must be at least one word, or the reads would leave the
    // name.
    const auto same = [&]<class Word>(Word) {
        const auto at = [](const char* bytes) {
            Word word;
            std::memcpy(&word, bytes, sizeof word);
            return word;
        };
        // Two words that overlap in the middle cover every size from one word to two.
        return at(one.data()) == at(other.data()) &&
               at(one.data() + size - sizeof(Word)) == at(other.data() + size - sizeof(Word));
    };
    if (size >= sizeof(std::uint64_t) && size <= 2 * sizeof(std::uint64_t))
        return same(std::uint64_t{});
    if (size >= sizeof(std::uint32_t) && size < sizeof(std::uint64_t))
        return same(std::uint32_t{});
    return one == other;
}

// Numbers the names of a document in the order of first use.
class NameTable {
public:
    std::uint32_t IdOf(std::string_view name)
    {
        // A name mostly comes from the same place each time, a schema's or a literal, so the id last found for that
        // address saves the hashing. The bytes are still compared, for a caller may reuse its room for another name.
        Recent& recent = recent_[SlotOf(name.data())];
        // A fresh slot holds a null address and number 0, which is right for a default-constructed
        // name too, since number 0 is the empty name.
        if (recent.data == name.data() && SameName(names_[recent.id], name))
            return recent.id;
        recent = {name.data(), LookUp(name)};
        return recent.id;
    }

    void AppendTo(std::string& bytes) const
    {
        AppendNumber(bytes, names_.size());
        for (const std::string_view name : names_) {
            AppendNumber(bytes, name.size());
            bytes += name;
        }
    }

private:
    struct Recent {
        const char* data = nullptr;
        std::uint32_t id = 0;
    };
    static constexpr int kRecentBits = 8;

    // The product's top kRecentBits bits choose the slot, so the result is 0 to 255 and fits
    // recent_.
    static std::size_t SlotOf(const char* data)
    {
        constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15;
        return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(data) * kGolden >> (64 - kRecentBits));
    }

    std::uint32_t LookUp(std::string_view name)
    {
        if (const auto found = ids_.find(name); found != ids_.end())
            return found->second;
        const auto id = static_cast<std::uint32_t>(names_.size());
        // The view must be of the stored copy, not of the caller's bytes, which may be gone by the
        // time the table is written.
        names_.push_back(storage_.emplace_back(name));
        ids_.emplace(names_.back(), id);
        return id;
    }

    // A deque leaves its strings in place as it grows. The views in names_ and the keys of ids_
    // point into them, even into short strings that hold their characters inside themselves.
    std::deque<std::string> storage_;
    std::vector<std::string_view> names_{""};
    std::unordered_map<std::string_view, std::uint32_t> ids_{{"", 0}};
    std::array<Recent, std::size_t{1} << kRecentBits> recent_{};
};

} // namespace

struct CXmdxDocumentWriter::State {
    explicit State(IDataWriteStream& target) : stream(target) {}

    // Keeps the first reason, as later failures may only follow from it.
    bool Fail(const char16_t* reason)
    {
        if (error.IsEmpty())
            error = reason;
        return false;
    }

    IDataWriteStream& stream;
    std::string bytes;
    NameTable names;
    std::vector<std::unique_ptr<IXmdxElementWriter>> levels;
    std::size_t openElements = 0;
    bool closed = false;
    CString error;
};

namespace {
constexpr char16_t kOverlap[] = u"文档的元素没有按顺序结束。";
}

// Null once the document is closed or has failed.
CXmdxDocumentWriter* IXmdxElementWriter::GetDocumentWriter() const
{
    return document_.state_->closed || !document_.state_->error.IsEmpty() ? nullptr : &document_;
}

void IXmdxElementWriter::SetName(std::string_view name) { nameId_ = document_.state_->names.IdOf(name); }

// Makes room for two numbers, the header and a length or whole-number value, plus `valueRoom`
// bytes. The header joins name and type: name 3 as wide text (6) gives 3 << 3 | 6 = 30. The
// returned pointer is good only until the buffer next grows, and the attribute doesn't count until
// EndAttribute.
char* IXmdxElementWriter::BeginAttribute(std::string_view name, std::uint8_t type, std::size_t valueRoom)
{
    const std::size_t needed = used_ + 2 * kMaxNumberSize + valueRoom;
    if (needed > attributes_.size())
        attributes_.resize(2 * needed);
    return PutNumber(attributes_.data() + used_, document_.state_->names.IdOf(name) << kTypeBits | type);
}

void IXmdxElementWriter::EndAttribute(const char* end)
{
    used_ = end - attributes_.data();
    ++attributeCount_;
}

void IXmdxElementWriter::WriteText(std::string_view name, const CString& value)
{
    const std::u16string_view text = value.View();
    const auto length = static_cast<std::uint32_t>(text.size()) << 1;
    const std::size_t twoByteSize = text.size() * sizeof(char16_t);
    char* out = BeginAttribute(name, static_cast<std::uint8_t>(XmdxType::WideText), twoByteSize);
    // Characters up to 0xFF take one byte each, and the reader widens them back. "abc" gets the
    // length number 6, and 7 if one of its characters needed two bytes.
    if (std::all_of(text.begin(), text.end(), [](char16_t c) { return c <= UINT8_MAX; }))
        EndAttribute(std::copy(text.begin(), text.end(), PutNumber(out, length)));
    else
        EndAttribute(PutBytes(PutNumber(out, length | kTwoByteText), text.data(), twoByteSize));
}

void IXmdxElementWriter::WriteNarrowText(std::string_view name, std::string_view utf8)
{
    char* out = BeginAttribute(name, static_cast<std::uint8_t>(XmdxType::NarrowText), utf8.size());
    EndAttribute(PutBytes(PutNumber(out, static_cast<std::uint32_t>(utf8.size())), utf8.data(), utf8.size()));
}

void IXmdxElementWriter::WriteDouble(std::string_view name, double value)
{
    char* out = BeginAttribute(name, static_cast<std::uint8_t>(XmdxType::Double), sizeof value);
    EndAttribute(PutBytes(out, &value, sizeof value));
}

void IXmdxElementWriter::WriteLong(std::string_view name, std::int32_t value)
{
    // Puts the sign in the lowest bit, so that numbers near zero stay short whatever their sign: 3
    // becomes 6, and -3 becomes 5.
    const std::uint32_t signLast = static_cast<std::uint32_t>(value) << 1 ^ (value < 0 ? UINT32_MAX : 0);
    EndAttribute(PutNumber(BeginAttribute(name, static_cast<std::uint8_t>(XmdxType::Long), 0), signLast));
}

void IXmdxElementWriter::WriteShort(std::string_view name, int value)
{
    char* out = BeginAttribute(name, static_cast<std::uint8_t>(XmdxType::Short), 0);
    // The cast keeps the low 16 bits, so the stored number never exceeds the UINT16_MAX that the
    // reader demands.
    EndAttribute(PutNumber(out, static_cast<std::uint16_t>(value)));
}

CXmdxDocumentWriter::CXmdxDocumentWriter(IDataWriteStream& stream) : state_(std::make_unique<State>(stream))
{
    state_->bytes.append(kSignature).push_back(kVersion);
    // The root is open from the start, nameless until SetName is called on it, so GetRoot always
    // finds a first level.
    BeginElement(0, {});
}

CXmdxDocumentWriter::~CXmdxDocumentWriter() = default;

IXmdxElementWriter& CXmdxDocumentWriter::GetRoot() { return *state_->levels.front(); }

const CString& CXmdxDocumentWriter::GetLastError() const { return state_->error; }

IXmdxElementWriter& CXmdxDocumentWriter::newElement(IXmdxElementWriter& parent, std::string_view name)
{
    return BeginElement(parent.depth_ + 1, name);
}

IXmdxElementWriter& CXmdxDocumentWriter::BeginElement(std::size_t depth, std::string_view name)
{
    State& state = *state_;
    // A new element must lie directly below the innermost open one. With root and one child open,
    // openElements is 2 and only depth 2 is accepted.
    if (depth != state.openElements)
        state.Fail(kOverlap);
    if (depth >= kMaxDepth)
        state.Fail(u"文档的层次过深。");
    // One writer serves each depth and is reused by the next element there, so a reference to an
    // ended element comes to mean its successor. Holding them by pointer keeps references to outer
    // elements good while the vector grows.
    while (state.levels.size() <= depth)
        state.levels.emplace_back(new IXmdxElementWriter(*this, state.levels.size()));

    state.openElements = depth + 1;
    state.bytes.push_back(kBeginElement);
    IXmdxElementWriter& element = *state.levels[depth];
    element.SetName(name);
    element.attributeCount_ = 0;
    // Only the fill mark is reset; the buffer keeps its size for the next element at this depth.
    element.used_ = 0;
    return element;
}

void CXmdxDocumentWriter::EndElement(IXmdxElementWriter& element)
{
    State& state = *state_;
    if (element.depth_ + 1 != state.openElements)
        state.Fail(kOverlap);
    state.openElements = element.depth_;
    state.bytes.push_back(kEndElement);
    // Name and attributes are written only now, so both may still change while children are being
    // written.
    AppendNumber(state.bytes, element.nameId_);
    AppendNumber(state.bytes, element.attributeCount_);
    state.bytes.append(element.attributes_.data(), element.used_);
}

bool CXmdxDocumentWriter::Close()
{
    State& state = *state_;
    if (!state.closed) {
        // Set first, so a second call adds nothing and just repeats the result.
        state.closed = true;
        // Fails if a child is still open, because the root must then be the only open element.
        EndElement(GetRoot());
        // The table can only follow the last element, when no more names can be added. The reader
        // takes it from there and expects nothing after it.
        state.names.AppendTo(state.bytes);
        if (state.bytes.size() > kMaxDocumentSize)
            state.Fail(u"文档过大。");
        if (state.error.IsEmpty())
            state.stream.Write(std::move(state.bytes));
    }
    return state.error.IsEmpty();
}

} // namespace trelvo::access
