/*
 * Turns the command line into an exit code. Help and bad arguments are answered before the layout,
 * the plug-in or the display is touched. Otherwise RunWorkbench loads these in turn, opens one
 * project and stays in the event loop; what is thrown on the way ends in RunProgram as a message
 * and code 1.
 */
#include "workbench/program.h"

#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/os/application.h"
#include "workbench/workbench.h"

#include <ostream>

using namespace trelvo::commkit;

namespace workbench {

namespace {

enum ExitCode { kSuccess = 0, kCannotStart = 1, kBadArguments = 2 };

constexpr char kUsage[] = "用法：scripts/run [工程文件]\n"
                          "\n"
                          "打开指定的工程文件。不指定时，打开变电站示例工程的个人副本（首次使用时自动复制）。\n"
                          "\n"
                          "  -h, --help  显示本说明\n";

Layout LoadLayout()
{
    const CString data = CLibToolkit::GetAppModulePath();
    if (!CFileToolkit::DirectoryExist(data))
        throw trelvo::Exception(CString::Format(u"找不到数据目录“%s”，请用 scripts/run 重新构建并启动。", data));
    return Layout::Load(Layout::ShippedPath());
}

int RunWorkbench(const std::vector<CString>& files)
{
    Layout layout = LoadLayout();
    // Declared before the application, whose queue may hold calls into the plug-in until the very end.
    const InstalledPlugin plugin;
    // Asked before the application is constructed, so that a display problem ends in a readable
    // message.
    if (const CString problem = os::Application::GetDisplayProblem(); !problem.IsEmpty())
        throw trelvo::Exception(problem);

    const os::Application application(layout.title);
    // The layout is moved from here on: the title is read before this, the sample name later from
    // the workbench's own layout.
    Workbench workbench(std::move(layout), plugin.GetFactory());
    workbench.GetWindow().Show();
    ProjectFiles& projects = workbench.GetWindow().GetFiles();
    // A project that does not open leaves the window up without one, since the answer is not used.
    if (files.empty())
        projects.OpenSample(workbench.GetLayout().defaultSample);
    else
        projects.Open(files.front());
    return os::Application::Run();
}

} // namespace

int RunProgram(const std::vector<CString>& arguments, std::ostream& out, std::ostream& errors)
{
    if (arguments.size() == 1 && (arguments.front() == u"--help" || arguments.front() == u"-h")) {
        out << kUsage;
        return kSuccess;
    }
    // A single argument is wrong if it starts with a dash; two or more are wrong whatever they
    // are, even `--help a`.
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments.front().StartsWith(u"-"))) {
        errors << "无法识别的参数：" << CString::Join(arguments, u" ") << "\n\n" << kUsage;
        return kBadArguments;
    }
    try {
        return RunWorkbench(arguments);
    } catch (...) {
        errors << "无法启动：" << trelvo::CurrentExceptionMessage() << '\n';
        return kCannotStart;
    }
}

} // namespace workbench
