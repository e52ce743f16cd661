// Opening, saving and closing as the user meets them: the dialogs, the questions and the messages.
#pragma once

#include "platform/foundation/string.h"

#include <vector>

namespace workbench {

class MainWindow;

// Each operation answers false when the user gave it up or was told why it failed; the open project is then as it was.
class ProjectFiles {
public:
    explicit ProjectFiles(MainWindow& window) : window_(window) {}

    bool ChooseAndOpen();
    bool Open(const CString& path);
    // The sample of that name, or else the first whose name contains it. What opens is the user's own copy, which is
    // made the first time.
    bool OpenSample(const CString& name);
    static std::vector<CString> ListSamples();

    bool Save();
    bool SaveAs();
    bool Close();

private:
    bool SaveTo(CString path);
    bool MayDropProject();

    MainWindow& window_;
    // Where the file dialogs start once it is closed.
    CString lastProject_;
};

} // namespace workbench
