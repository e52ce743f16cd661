// A spreadsheet block pasted as text: rows and cells are read, their types guessed, and the engineer's changes of type,
// supplier and cells keep every row whole.
#include "exchange/pasted_rows.h"
#include "fuzz_input.h"

#include <numeric>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CString text = CString::FromUtf8(BytesOf(data, size));
    PastedRows rows({u"YX", u"YZ", u"PX"});
    rows.PasteText(text.View());
    const int count = rows.GetCount();
    std::vector<int> all(count);
    std::iota(all.begin(), all.end(), 0);
    const CString types[] = {PastedRows::kRation,     PastedRows::kMaterial, PastedRows::kEquipment,
                             PastedRows::kAnnotation, PastedRows::kLumpSum,  CString()};
    for (int index = 0; index < count && index < 64; ++index) {
        const CString& type = types[index % std::size(types)];
        rows.OnTypeCellModified(index, rows.Row(index)[PasteColumn::Type], type);
        rows.SetSupplier(index, PastedRows::kOwner);
        rows.SetCell(index, PasteColumn::Code, rows.Row(index)[PasteColumn::Name]);
    }
    for (const CString& type : types)
        rows.SetSelectedRowsType(all, type);
    return 0;
}
