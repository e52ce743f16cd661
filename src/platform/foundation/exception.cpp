/*
 * Keeps each message in two encodings and turns the exception being handled into one sentence for
 * the user.
 */
#include "platform/foundation/exception.h"

#include <new>

namespace trelvo {

Exception::Exception(CString message) : message_(std::move(message)), utf8_(message_.ToUtf8()) {}

Exception::~Exception() = default;

CString CurrentExceptionMessage()
{
    try {
        // Rethrows the exception being handled; called outside a catch block, this would end in
        // std::terminate.
        throw;
    } catch (const Exception& exception) {
        return exception.GetMessage();
    } catch (const std::bad_alloc&) {
        return u"内存不足。";
    } catch (const std::exception& exception) {
        return CString(u"发生内部错误：") + CString(exception.what());
    } catch (...) {
        return u"发生未知错误。";
    }
}

} // namespace trelvo
