// Where the bytes of a document come from and go to: files, memory, package entries.
#pragma once

#include "platform/foundation/string.h"

#include <memory>
#include <string>

namespace trelvo::access {

// Bytes that never change and so may be shared between streams, readers and threads.
using c_buffer_ptr = std::shared_ptr<const std::string>;

c_buffer_ptr MakeBuffer(std::string bytes);

class IDataReadStream {
public:
    virtual ~IDataReadStream() = default;

    // The whole content, for reading at random. Null on failure, with the reason in `error`.
    virtual c_buffer_ptr ReadAll(CString& error) = 0;
};

class IDataWriteStream {
public:
    virtual ~IDataWriteStream() = default;

    virtual void Write(std::string bytes) = 0;
};

class CMemoryDataReadStream : public IDataReadStream {
public:
    explicit CMemoryDataReadStream(c_buffer_ptr bytes) : bytes_(std::move(bytes)) {}

    c_buffer_ptr ReadAll(CString& error) override;

private:
    c_buffer_ptr bytes_;
};

// Refuses a file that is larger than any document may be.
class CFileDataReadStream : public IDataReadStream {
public:
    explicit CFileDataReadStream(CString path) : path_(std::move(path)) {}

    c_buffer_ptr ReadAll(CString& error) override;

private:
    CString path_;
};

class CMemoryDataWriteStream : public IDataWriteStream {
public:
    void Write(std::string bytes) override;

    // What was written; the stream is empty afterwards.
    std::string TakeBytes();

private:
    std::string bytes_;
};

// The file is untouched until Flush, which replaces it atomically with all that was written, and fails if nothing was.
class CFileDataWriteStream : public IDataWriteStream {
public:
    explicit CFileDataWriteStream(CString path) : path_(std::move(path)) {}

    void Write(std::string bytes) override;
    [[nodiscard]] bool Flush();

    const CString& GetLastError() const { return error_; }

private:
    CString path_;
    std::string bytes_;
    CString error_;
};

} // namespace trelvo::access
