// The command managers of a project's pages: each command is followed by one recalculation.
#pragma once

#include "platform/commands/command_manager.h"

namespace VrQdProjectLib {
class IBillProject;
}

class CPrjCmdCaclNoWait : public trelvo::commkit::CommandManager {
public:
    // The project may be null; it must outlive the manager.
    explicit CPrjCmdCaclNoWait(VrQdProjectLib::IBillProject* project) : project_(project) {}

protected:
    // Follows the paths that the command changed, on whichever page they lie.
    void Recalculate() override;
    // Tells the project which of its changes the history can take back.
    void BeginChange() override;
    void EndChange() override;

private:
    VrQdProjectLib::IBillProject* project_;
};

// The name by which the pages that show item layers and bills know their manager. It does nothing more: the
// commands that change bill codes keep them in order themselves.
using CPrjCalAndSortCodeCmdManager = CPrjCmdCaclNoWait;
