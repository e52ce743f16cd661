/*
 * Runs the dialogs and questions around opening, saving and closing, and leaves the file work to
 * the project and its editor. Open and Close first ask MayDropProject, which may lead into Save; a
 * refusal there ends the operation. ChooseAndOpen and OpenSample end in Open, Save and SaveAs in
 * SaveTo. The opening, copying and writing run inside Attempt, which turns an exception into a
 * message box and the answer false.
 */
#include "workbench/project_files.h"

#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/text.h"
#include "platform/model/project.h"
#include "platform/os/application.h"
#include "platform/os/desktop.h"
#include "workbench/main_window.h"
#include "workbench/project_editor.h"
#include "workbench/typed_text.h"

#include <algorithm>
#include <filesystem>

using namespace trelvo::commkit;
using VrQdProjectLib::kProjectFileExtension;

namespace workbench {

namespace {

constexpr char16_t kOpenTitle[] = u"打开工程";
constexpr char16_t kSaveTitle[] = u"保存工程";
constexpr char16_t kSamplesFolder[] = u"samples/";

CString ShippedSamples() { return CLibToolkit::GetAppModulePath() + kSamplesFolder; }

CString SampleFileNamed(const CString& name)
{
    // An exact name is looked for first, so that with samples "ab" and "b" the name "b" finds the
    // second. Among partial matches, the order of ListSamples decides.
    const std::vector<CString> samples = ProjectFiles::ListSamples();
    auto found = std::ranges::find(samples, name);
    if (found == samples.end())
        found = std::ranges::find_if(samples, [&name](const CString& sample) { return sample.Contains(name); });
    if (found == samples.end())
        throw trelvo::Exception(CString::Format(u"“%s”中没有这个示例工程。", ShippedSamples()));
    return *found + kProjectFileExtension;
}

CString UserCopyOf(const CString& sampleFile)
{
    const CString folder = vrqd::toolkit::CConfigToolkit::GetUserDataDirectory() + kSamplesFolder;
    // Copied only when there is none yet; a copy that the user has changed must not be overwritten
    // by the shipped file.
    if (!CFileToolkit::FileExist(folder + sampleFile)) {
        CFileToolkit::CreateDirectoryW(folder);
        CFileToolkit::WriteFile(folder + sampleFile, CFileToolkit::ReadFile(ShippedSamples() + sampleFile));
    }
    return folder + sampleFile;
}

// The folder of the project, else the user's own samples; the program's working folder means nothing to the user.
CString StartFolder(const CString& project)
{
    if (!project.IsEmpty())
        return CFileToolkit::GetFileDirectory(project);
    const CString samples = vrqd::toolkit::CConfigToolkit::GetUserDataDirectory() + kSamplesFolder;
    // The folder may not exist before the first sample is opened, so it is made here. If that
    // fails, the dialog gets no start folder.
    return CFileToolkit::CreateDirectoryW(samples) ? samples : CString();
}

// Empty when the user cancels. The project is the open one, or else the one that was open last.
CString ChoosePath(os::FileDialogKind kind, const CString& title, const CString& presentFile)
{
    // Used whole after the asterisk in the filter, and without its first character as the default
    // extension.
    const CString extension(kProjectFileExtension);
    const std::vector<CString> chosen = os::ShowFileDialog(
        {.kind = kind,
         .title = title,
         .filters = {{u"工程文件", CString(u"*") + extension}},
         .folder = StartFolder(presentFile),
         .fileName = kind == os::FileDialogKind::Save ? CFileToolkit::GetFileName(presentFile) : CString(),
         .defaultExtension = extension.Mid(1)});
    return chosen.empty() ? CString() : chosen.front();
}

bool IsSameFile(const CString& first, const CString& second)
{
    // Compares the files and not the spelling of the paths. The error code keeps a missing file
    // from throwing: the answer is then false.
    std::error_code missing;
    return std::filesystem::equivalent(CFileToolkit::NativePath(first), CFileToolkit::NativePath(second), missing);
}

// Does long work under the wait cursor, and tells the user what went wrong with it.
bool Attempt(const CString& title, const CString& failure, const std::function<void()>& work)
{
    try {
        // Lives inside the try block, so the wait cursor is gone before the message box in the
        // handler appears.
        const os::WaitCursor wait;
        work();
        return true;
    } catch (...) {
        os::ShowMessageBox(failure + u"\n\n" + trelvo::CurrentExceptionMessage(), title, os::MessageButtons::Ok,
                           os::MessageIcon::Error);
        return false;
    }
}

} // namespace

bool ProjectFiles::ChooseAndOpen()
{
    const ProjectEditor* editor = window_.GetEditor();
    const CString path =
        ChoosePath(os::FileDialogKind::Open, kOpenTitle, editor ? editor->GetFilePath() : lastProject_);
    return !path.IsEmpty() && Open(path);
}

bool ProjectFiles::Open(const CString& path)
{
    // Asked before anything is read, so a cancelled question leaves the open project alone.
    if (!MayDropProject())
        return false;
    return Attempt(kOpenTitle, CString::Format(u"无法打开“%s”。", path), [this, &path] {
        // Any other file is read before the open project goes; its own file is locked for as long as it is open.
        if (window_.GetEditor() && IsSameFile(path, window_.GetEditor()->GetFilePath()))
            window_.CloseEditor();
        auto project = VrQdProjectLib::BILLAPI_NewBillProject();
        project->Open(CFileToolkit::GetAbsolutePath(path));
        window_.OpenEditor(trelvo::make_share<ProjectEditor>(window_, std::move(project)));
        // Set last, so that a failed opening does not change where the dialogs start.
        lastProject_ = CFileToolkit::GetAbsolutePath(path);
    });
}

bool ProjectFiles::OpenSample(const CString& name)
{
    CString path;
    const CString failure = CString::Format(u"无法准备示例工程“%s”。", name);
    // Preparing the copy has its own failure text. Open stays outside this Attempt, reports for
    // itself and is not reached when the copy could not be made.
    return Attempt(kOpenTitle, failure, [&] { path = UserCopyOf(SampleFileNamed(name)); }) && Open(path);
}

std::vector<CString> ProjectFiles::ListSamples()
{
    std::vector<CString> names;
    for (const CString& file : CFileToolkit::ListFiles(ShippedSamples(), kProjectFileExtension))
        names.push_back(CFileToolkit::GetFileBaseName(file));
    // In the order of their pinyin, as a Chinese reader looks for a name.
    std::ranges::sort(names,
                      [](const CString& a, const CString& b) { return trelvo::commkit::CompareNatural(a, b) < 0; });
    return names;
}

// Needs an open project, as SaveAs and SaveTo do: the editor is used without a test.
bool ProjectFiles::Save() { return SaveTo(window_.GetEditor()->GetFilePath()); }

bool ProjectFiles::SaveAs()
{
    const CString path = ChoosePath(os::FileDialogKind::Save, u"另存为", window_.GetEditor()->GetFilePath());
    return !path.IsEmpty() && SaveTo(path);
}

// The path is taken by value, because Save passes a reference to the project's own string, which
// saving may change while the path is still needed for the status.
bool ProjectFiles::SaveTo(CString path)
{
    const bool saved =
        Attempt(kSaveTitle, CString::Format(u"无法保存到“%s”，所做的修改尚未保存。", path), [this, &path] {
            window_.GetEditor()->SaveTo(path);
            lastProject_ = window_.GetEditor()->GetFilePath();
        });
    window_.UpdateTitle();
    if (saved)
        window_.SetStatus(CString::Format(u"已保存到 %s", path));
    return saved;
}

bool ProjectFiles::Close()
{
    if (!MayDropProject())
        return false;
    const os::WaitCursor wait;
    window_.CloseEditor();
    return true;
}

bool ProjectFiles::MayDropProject()
{
    // Comes before the question about changes, so that text still being typed can count as one.
    CommitTypedText();
    const ProjectEditor* editor = window_.GetEditor();
    if (!editor || !editor->isDirty())
        return true;
    const CString question =
        CString::Format(u"工程“%s”已修改，是否保存？", CFileToolkit::GetFileBaseName(editor->GetFilePath()));
    switch (os::ShowMessageBox(question, kSaveTitle, os::MessageButtons::YesNoCancel, os::MessageIcon::Question)) {
    // A save that fails answers false, and so keeps the project open instead of losing its
    // changes.
    case os::Answer::Yes: return Save();
    case os::Answer::No: return true;
    default: return false;
    }
}

} // namespace workbench
