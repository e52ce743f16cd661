// The RTF reader of the help texts.
#include "platform/os/rich_text/rtf_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)os::ReadRtf({reinterpret_cast<const char*>(data), size});
    return 0;
}
