// trelvo::Exception: a failure with a Chinese sentence that can be shown to the user as it stands.
#pragma once

#include "platform/foundation/string.h"

#include <exception>

namespace trelvo {

class Exception : public std::exception {
public:
    explicit Exception(CString message);
    ~Exception() override;

    const CString& GetMessage() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    CString message_;
    std::string utf8_;
};

// Inside a catch block: what to tell the user about the exception, whatever its type.
CString CurrentExceptionMessage();

} // namespace trelvo
