#include "platform/foundation/xmdx/xmdx_reader.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/xmdx/xmdx_format.h"
#include "platform/foundation/xmdx/xmdx_writer.h"
#include "platform/foundation/xml/xml_document.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace trelvo::access {

using namespace xmdx;

namespace {

// Short texts, which are most, are widened on the stack and so copied once into their string, never filled first.
constexpr std::uint32_t kShortText = 256;

using ShortText = std::array<char16_t, kShortText>;

// A short text of `length` characters widened into `room`.
std::u16string_view WidenShort(const char* in, std::uint32_t length, bool isWide, ShortText& room)
{
    if (isWide)
        std::memcpy(room.data(), in, length * sizeof(char16_t));
    else
        std::copy(reinterpret_cast<const std::uint8_t*>(in), reinterpret_cast<const std::uint8_t*>(in) + length,
                  room.begin());
    return {room.data(), length};
}

CString TakeWideText(const char* in)
{
    const std::uint32_t header = TakeNumber(in);
    const std::uint32_t length = header >> 1;
    const bool isWide = header & kTwoByteText;
    const auto* narrow = reinterpret_cast<const std::uint8_t*>(in);
    if (length <= kShortText) {
        ShortText room;
        return CString(WidenShort(in, length, isWide, room));
    }
    if (!isWide)
        return CString(std::u16string(narrow, narrow + length));
    std::u16string text(length, u'\0');
    std::memcpy(text.data(), in, length * sizeof(char16_t));
    return CString(std::move(text));
}

CString ShortestText(double number)
{
    char buffer[400]; // the smallest double has 324 decimals
    return CString::FromUtf8({buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed).ptr});
}

c_buffer_ptr FromTextForm(std::string_view text, CString& error)
{
    CXmlDocument source;
    if (!source.LoadBytes(text)) {
        error = source.GetLastError();
        return nullptr;
    }
    CMemoryDataWriteStream stream;
    CXmdxDocumentWriter writer(stream);
    source.GetElementRoot()->WriteToXmdx(writer.GetRoot());
    if (!writer.Close()) {
        error = writer.GetLastError();
        return nullptr;
    }
    return MakeBuffer(stream.TakeBytes());
}

struct Refusal {
    const char16_t* reason;
};

constexpr char16_t kDamaged[] = u"文档已损坏。";
constexpr char16_t kIncomplete[] = u"文档不完整。";

void Require(bool condition, const char16_t* reason = kDamaged)
{
    if (!condition)
        throw Refusal{reason};
}

// The checks of one attribute run for every value of a large document, so they work on a cursor that the compiler may
// keep in a register: nothing that they store can move it.
class Cursor {
public:
    Cursor(const char* in, const char* end) : in_(in), end_(end) {}

    bool AtEnd() const { return in_ == end_; }
    std::size_t Remaining() const { return static_cast<std::size_t>(end_ - in_); }

    const char* Take(std::size_t size)
    {
        Require(size <= static_cast<std::size_t>(end_ - in_), kIncomplete);
        const char* taken = in_;
        in_ += size;
        return taken;
    }

    char TakeByte() { return *Take(1); }

    std::uint32_t TakeNumber()
    {
        // Most numbers take one byte or two: a name with its type in the low bits, a text of fewer than 8,192 bytes.
        const auto* in = reinterpret_cast<const std::uint8_t*>(in_);
        if (end_ - in_ >= 2) {
            if (in[0] < kMoreBytes) {
                in_ += 1;
                return in[0];
            }
            if (in[1] < kMoreBytes) {
                in_ += 2;
                return (in[0] & ~kMoreBytes) | std::uint32_t{in[1]} << kNumberBitsPerByte;
            }
        }
        const auto [number, size] = NumberAt(in_, end_);
        in_ += size;
        return number;
    }

    // Steps over `count` attributes, noting where each lies from `start`, and answers the highest name that they use.
    std::uint32_t SkipAttributes(std::uint32_t count, const char* start, std::vector<AttributePlace>& places)
    {
        std::uint32_t highestNameId = 0;
        for (; count > 0; --count) {
            const std::uint32_t header = TakeNumber();
            highestNameId = std::max(highestNameId, header >> kTypeBits);
            places.push_back({header, static_cast<std::uint32_t>(in_ - start)});
            switch (static_cast<XmdxType>(header & kTypeMask)) {
            case XmdxType::Double: Take(sizeof(double)); break;
            case XmdxType::Long: TakeNumber(); break;
            case XmdxType::Short: Require(TakeNumber() <= UINT16_MAX); break;
            case XmdxType::NarrowText: Take(TakeNumber()); break;
            case XmdxType::WideText: {
                const std::uint32_t length = TakeNumber();
                Take((length >> 1) * (length & kTwoByteText ? sizeof(char16_t) : 1));
                break;
            }
            default: Require(false);
            }
        }
        return highestNameId;
    }

private:
    // The number at `in` and the bytes that it takes. It is not inlined, and it takes no cursor by reference, so that
    // the cursor of the caller may stay in a register.
    [[gnu::noinline]] static std::pair<std::uint32_t, std::size_t> NumberAt(const char* in, const char* end)
    {
        std::uint32_t number = 0;
        for (std::size_t size = 0;; ++size) {
            Require(size < kMaxNumberSize);
            Require(in + size != end, kIncomplete);
            const std::uint32_t byte = static_cast<std::uint8_t>(in[size]);
            number |= (byte & ~kMoreBytes) << (size * kNumberBitsPerByte);
            if (byte < kMoreBytes)
                return {number, size + 1};
        }
    }

    const char* in_;
    const char* end_;
};

} // namespace

// Checks every byte of a document once and notes where its elements and attributes are. Nothing is allocated on the
// word of a stored count.
class CXmdxDocumentReader::Indexer {
public:
    explicit Indexer(CXmdxDocumentReader& document)
        : document_(document), start_(document.bytes_->data()), cursor_(start_, start_ + document.bytes_->size())
    {}

    // The reason why the document is refused, or null.
    const char16_t* Run()
    {
        try {
            ReadHeader();
            Require(cursor_.TakeByte() == kBeginElement);
            ReadElement(0);
            ReadNames();
            Require(cursor_.AtEnd());
            return nullptr;
        } catch (const Refusal& refusal) {
            return refusal.reason;
        }
    }

private:
    void ReadHeader()
    {
        Require(document_.bytes_->size() <= kMaxDocumentSize, u"文档过大。");
        cursor_.Take(kSignature.size());
        Require(cursor_.TakeByte() == kVersion, u"不支持该文档的版本。");
    }

    void ReadElement(std::size_t depth)
    {
        Require(depth < kMaxDepth, u"文档的层次过深。");
        const std::size_t node = document_.elements_.size();
        document_.elements_.emplace_back();
        for (char mark; (mark = cursor_.TakeByte()) != kEndElement;) {
            Require(mark == kBeginElement);
            ReadElement(depth + 1);
        }

        Cursor cursor = cursor_;
        const std::uint32_t nameId = cursor.TakeNumber();
        const std::uint32_t attributeCount = cursor.TakeNumber();
        std::vector<AttributePlace>& attributes = document_.attributes_;
        const auto first = static_cast<std::uint32_t>(attributes.size());
        highestNameId_ = std::max({highestNameId_, nameId, cursor.SkipAttributes(attributeCount, start_, attributes)});
        cursor_ = cursor;
        document_.elements_[node] = {.nameId = nameId,
                                     .attributes = first,
                                     .attributesEnd = static_cast<std::uint32_t>(attributes.size()),
                                     .end = static_cast<XmdxNode>(document_.elements_.size())};
    }

    void ReadNames()
    {
        const std::uint32_t count = cursor_.TakeNumber();
        Require(highestNameId_ < count);
        std::vector<std::string_view>& names = document_.names_;
        // Each name takes a byte at least, which bounds what a damaged count can ask for.
        names.reserve(std::min<std::size_t>(count, cursor_.Remaining()));
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t size = cursor_.TakeNumber();
            names.emplace_back(cursor_.Take(size), size);
        }
        // Every document has a few dozen names, which a sorted copy checks with one allocation.
        std::vector<std::string_view> sorted = names;
        std::sort(sorted.begin(), sorted.end());
        Require(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
    }

    CXmdxDocumentReader& document_;
    const char* start_;
    Cursor cursor_;
    std::uint32_t highestNameId_ = 0;
};

CXmdxDocumentReader::CXmdxDocumentReader(IDataReadStream& stream) : bytes_(stream.ReadAll(error_)) { Open(); }

CXmdxDocumentReader::CXmdxDocumentReader(c_buffer_ptr bytes) : bytes_(std::move(bytes)) { Open(); }

void CXmdxDocumentReader::Open()
{
    if (bytes_ && !bytes_->starts_with(kSignature))
        bytes_ = FromTextForm(*bytes_, error_);
    if (bytes_) {
        const char16_t* refusal = Indexer(*this).Run();
        if (!refusal)
            return;
        error_ = refusal;
    }
    if (error_.IsEmpty())
        error_ = u"文档没有内容。";
    names_.assign(1, "");
    elements_.assign(1, {.end = 1});
    attributes_.clear();
}

std::optional<XmdxNode> CXmdxDocumentReader::GetRootNode() const
{
    return IsValid() ? std::optional(GetRoot().GetNode()) : std::nullopt;
}

CString XmdxAttribute::GetText() const
{
    if (type_ == XmdxType::WideText)
        return TakeWideText(value_);
    if (type_ != XmdxType::NarrowText)
        return ShortestText(GetDouble());
    const char* in = value_;
    const std::uint32_t size = TakeNumber(in);
    return CString::FromUtf8({in, size});
}

void XmdxAttribute::CopyTextTo(CString& text) const
{
    // Only a text that fits the string's own buffer is copied into it: a longer one is made at its exact size, so
    // that it takes no more memory than a text that is read as a whole.
    static const std::size_t kInline = std::u16string().capacity();
    const char* in = value_;
    const std::uint32_t header = type_ == XmdxType::WideText ? TakeNumber(in) : 0;
    if (type_ != XmdxType::WideText || header >> 1 > kInline) {
        text = GetText();
        return;
    }
    ShortText room;
    text.Empty();
    text += WidenShort(in, header >> 1, header & kTwoByteText, room);
}

double XmdxAttribute::GetDouble() const { return GetNumber().value_or(0); }

std::optional<double> XmdxAttribute::ConvertedNumber() const
{
    if (type_ == XmdxType::Long || type_ == XmdxType::Short)
        return GetLong();
    return commkit::CStringToolkit::ParseNumber(GetText());
}

std::int32_t XmdxAttribute::GetLong() const
{
    const char* in = value_;
    if (type_ == XmdxType::Short)
        return static_cast<std::int32_t>(TakeNumber(in));
    if (type_ == XmdxType::Long) {
        const std::uint32_t signLast = TakeNumber(in);
        return static_cast<std::int32_t>(signLast >> 1 ^ (signLast & 1 ? UINT32_MAX : 0));
    }
    const double number = GetDouble();
    return std::isnan(number) ? 0 : static_cast<std::int32_t>(std::clamp<double>(number, INT32_MIN, INT32_MAX));
}

XmdxAttribute IXmdxElementReader::GetAttributeAt(int index) const
{
    if (index < 0 || index >= GetAttributeCount())
        throw std::out_of_range("no such xmdx attribute");
    auto attribute = Attributes();
    for (; index > 0; --index)
        ++attribute;
    return *attribute;
}

std::optional<XmdxAttribute> IXmdxElementReader::FindAttribute(std::string_view name) const
{
    for (const XmdxAttribute& attribute : Attributes())
        if (attribute.GetName() == name)
            return attribute;
    return std::nullopt;
}

CString IXmdxElementReader::GetText(std::string_view name, const CString& fallback) const
{
    const auto attribute = FindAttribute(name);
    return attribute ? attribute->GetText() : fallback;
}

double IXmdxElementReader::GetDouble(std::string_view name, double fallback) const
{
    const auto attribute = FindAttribute(name);
    return attribute ? attribute->GetDouble() : fallback;
}

std::int32_t IXmdxElementReader::GetLong(std::string_view name, std::int32_t fallback) const
{
    const auto attribute = FindAttribute(name);
    return attribute ? attribute->GetLong() : fallback;
}

int IXmdxElementReader::GetChildCount() const
{
    int count = 0;
    for (auto rest = Children(); rest != rest.end(); ++rest)
        ++count;
    return count;
}

std::optional<IXmdxElementReader> IXmdxElementReader::FindChild(std::string_view name) const
{
    for (const IXmdxElementReader& child : Children())
        if (child.GetName() == name)
            return child;
    return std::nullopt;
}

std::optional<XmdxNode> CXmdxFindChildren::findNext()
{
    if (rest_ == rest_.end())
        return std::nullopt;
    const XmdxNode node = (*rest_).GetNode();
    ++rest_;
    return node;
}

CXmdxAutoReadElement::CXmdxAutoReadElement(const CXmdxDocumentReader& document, std::optional<XmdxNode> node)
{
    if (node)
        element_.emplace(document, *node);
}

bool CXmdxDocument::LoadFile(const CString& path)
{
    root_.reset();
    CFileDataReadStream stream(path);
    if (reader_.emplace(stream).IsValid())
        root_ = reader_->GetRoot();
    return root_.has_value();
}

CString CXmdxDocument::GetLastError() const { return reader_ ? reader_->GetLastError() : CString(); }

} // namespace trelvo::access
