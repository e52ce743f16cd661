// The list styles, the configuration that is read from XML files at start: a wrong file is refused by name.
#include "fuzz_input.h"
#include "platform/foundation/exception.h"
#include "platform/grid/list_edit_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    trelvo::commkit::CFileToolkit::WriteFile(ScratchFolder() + u"/styles.xml", BytesOf(data, size));
    try {
        (void)tabrin::CListCtrlEditConfig::LoadFolder(ScratchFolder());
    } catch (const trelvo::Exception&) {
    }
    return 0;
}
