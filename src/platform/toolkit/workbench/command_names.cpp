#include "platform/toolkit/workbench/command_names.h"

#include <algorithm>
#include <utility>

std::optional<CommandId> CommandIdOfName(std::u16string_view name)
{
    // Each enumerator under its own name.
    static constexpr std::pair<std::u16string_view, CommandId> kNames[] = {
#define QD_COMMAND_NAME(name, number) {u"" #name, CommandId::name},
        QD_COMMANDS(QD_COMMAND_NAME)
#undef QD_COMMAND_NAME
    };
    const auto* found =
        std::find_if(std::begin(kNames), std::end(kNames), [&](const auto& entry) { return entry.first == name; });
    return found == std::end(kNames) ? std::nullopt : std::optional(found->second);
}
