#include "platform/foundation/xmdx/data_stream.h"

#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/foundation/xmdx/xmdx_format.h"

#include <filesystem>
#include <utility>

namespace trelvo::access {

using namespace commkit;

namespace {

// A document arrives in one piece, which need not be copied.
void Append(std::string& written, std::string bytes)
{
    if (written.empty())
        written = std::move(bytes);
    else
        written += bytes;
}

} // namespace

c_buffer_ptr MakeBuffer(std::string bytes) { return std::make_shared<const std::string>(std::move(bytes)); }

c_buffer_ptr CMemoryDataReadStream::ReadAll(CString&) { return bytes_ ? bytes_ : MakeBuffer({}); }

c_buffer_ptr CFileDataReadStream::ReadAll(CString& error)
{
    try {
        // What no document can be is not read at all: a sparse file may claim any length.
        std::error_code unknown;
        if (std::filesystem::file_size(CFileToolkit::NativePath(path_), unknown) > xmdx::kMaxDocumentSize && !unknown)
            throw Exception(CString::Format(u"文件“%s”过大，无法读取。", path_));
        return MakeBuffer(CFileToolkit::ReadFile(path_));
    } catch (const Exception& failure) {
        error = failure.GetMessage();
        return nullptr;
    }
}

void CMemoryDataWriteStream::Write(std::string bytes) { Append(bytes_, std::move(bytes)); }

std::string CMemoryDataWriteStream::TakeBytes() { return std::exchange(bytes_, {}); }

void CFileDataWriteStream::Write(std::string bytes) { Append(bytes_, std::move(bytes)); }

bool CFileDataWriteStream::Flush()
{
    error_.Empty();
    try {
        // A writer that failed has handed over nothing, and that must not take the place of a good file.
        if (bytes_.empty())
            throw Exception(u"没有可写入的内容。");
        CFileToolkit::WriteFile(path_, bytes_);
    } catch (const Exception& failure) {
        error_ = failure.GetMessage();
    }
    return error_.IsEmpty();
}

} // namespace trelvo::access
