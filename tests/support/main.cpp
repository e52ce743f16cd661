// The main function of every test program.
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

namespace {

// Gives each test empty user folders of its own, so that none sees the real ones or those of another test.
class FreshUserFolders : public testing::EmptyTestEventListener {
public:
    FreshUserFolders() { Renew(); }

private:
    void OnTestStart(const testing::TestInfo&) override { Renew(); }

    void Renew()
    {
        home_.emplace();
        ::setenv("HOME", home_->Path().ToUtf8().c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", home_->Path().ToUtf8().c_str(), 1);
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
            ::unsetenv(variable);
    }

    std::optional<TemporaryFolder> home_;
};

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshUserFolders);
    return RUN_ALL_TESTS();
}
