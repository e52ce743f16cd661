// The main function of every test program.
#include "support/user_folders.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

// No test sees what another has left in the user's folders.
class FreshUserFolders : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { folders_.emplace(); }

    std::optional<UserFolders> folders_{std::in_place};
};

} // namespace

// Fontconfig keeps its configuration behind offsets, which LeakSanitizer cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshUserFolders);
    return RUN_ALL_TESTS();
}
