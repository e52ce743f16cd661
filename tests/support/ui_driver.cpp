/*
 * Plays the user in tests: it sends input to the windows and answers the dialogs, menus, questions
 * and file dialogs that the program opens. What a test announces waits in the queues of one script
 * shared by the whole file, and the overrides at the end take from the front of these queues. When
 * nothing fits, they either give the thing up or record a failure. The constructor resets the
 * script and registers the driver; the destructor fails for what is left over, so only one driver
 * can exist at a time.
 */
#include "support/ui_driver.h"

#include "platform/os/qt/menu_data.h"
#include "platform/os/qt/peer.h"
#include "support/layout_faults.h"
#include "support/ui_input.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QPointer>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>

#include <deque>
#include <optional>
#include <set>

using ui_input::Action;
using ui_input::Fail;

namespace {

constexpr int kPatienceMilliseconds = 60'000;
constexpr int kSettleRounds = 4;
constexpr int kGivingUpMilliseconds = 300;
constexpr QSize kScreen(1920, 1080);

struct DialogScript {
    CString title;
    std::function<void(UiWindow)> run;
};

// A message counts as announced if it is a question or was shown while giving up. The others fail
// the test when they are left unread.
struct ShownMessage {
    Message message;
    bool announced;
};

// Paths that the user chooses, or else a script that operates the dialog itself.
struct FileChoice {
    std::vector<CString> paths;
    std::function<void(QFileDialog&)> operate;
};

// The deques hold what the test has announced, in the order in which it must come. The other
// members record what happened, except givingUp, which decides what becomes of something
// unannounced.
struct Script {
    std::deque<DialogScript> dialogs;
    std::deque<std::function<void(UiMenu)>> menus;
    std::deque<std::pair<os::Answer, std::function<void()>>> answers;
    std::deque<FileChoice> files;

    std::vector<ShownMessage> unread;
    os::MessageBoxRequest lastMessageBox;
    os::FileDialogRequest lastFileDialog;
    std::vector<CString> dialogTitles;
    std::vector<CString> openedDocuments;

    bool givingUp = false;
    std::vector<CString> givenUp;
    std::vector<CString> faultsSeen;
} script;

// The entry leaves the queue before the caller runs it, so a script that opens a second dialog
// finds the next entry at the front.
template <class T>
std::optional<T> TakeNext(std::deque<T>& queue)
{
    if (queue.empty())
        return std::nullopt;
    std::optional<T> next = std::move(queue.front());
    queue.pop_front();
    return next;
}

// A script runs deep inside the program, which must not see its exceptions.
bool RunScript(const std::function<void()>& run)
{
    try {
        // The program may have opened its dialog or menu in the middle of a mouse press, so the
        // button is released before the script acts.
        ui_input::LetGo();
        UiDriver::Settle();
        run();
        return true;
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
        // False tells OperateDialog and ChooseFiles that a failure is already recorded, so they do
        // not add that the dialog stayed open.
        return false;
    }
}

os::Window* FindTopLevel(const CString& title)
{
    UiDriver::Settle();
    // The title must match exactly here, while an announced dialog needs only to contain the
    // expected text. The first match wins.
    for (os::Window* window : os::AllWindows())
        if (window == window->GetTopLevel() && window->IsVisible() && window->GetText() == title)
            return window;
    return nullptr;
}

// What a person would see wrong in the dialog, on each page of its tabs, before giving it up.
void NoteFaults(os::Dialog& dialog, const CString& title)
{
    // Shared by all pages, so a fault that shows on several of them is reported once, under the
    // page where it was first seen.
    std::set<std::string> noted;
    const auto note = [&](const CString& where) {
        for (const std::string& fault : OpenDialogFaults(dialog))
            if (noted.insert(fault).second)
                script.faultsSeen.push_back(where + u": " + CString(fault.c_str()));
    };
    note(title);
    // Choosing a page can end the dialog, so this reference is tested before the dialog is used
    // again.
    const os::WindowRef alive = &dialog;
    // A page may take another strip of tabs away.
    std::vector<UiWindow> strips;
    for (const os::TabBar* tabs : UiWindow(dialog).FindAll<os::TabBar>())
        strips.emplace_back(*tabs);
    for (const UiWindow& strip : strips) {
        if (!alive || !strip.IsOpen())
            continue;
        const auto& tabs = strip.As<os::TabBar>();
        // With no tab selected this is empty, and then there is no page to return to at the end.
        const CString shown = tabs.GetSelectedIndex() < 0 ? CString() : tabs.GetItemText(tabs.GetSelectedIndex());
        for (const CString& page : strip.Items()) {
            if (!alive || !strip.IsOpen() || !strip.IsEnabled())
                break;
            if (page == shown)
                continue;
            strip.Choose(page);
            if (alive)
                note(title + u" › " + page);
        }
        if (alive && strip.IsOpen() && strip.IsEnabled() && !shown.IsEmpty())
            strip.Choose(shown);
    }
}

// Esc first, then a button that cancels, then the close box.
void GiveUp(os::Dialog& dialog, const CString& title)
{
    script.givenUp.push_back(title);
    const os::WindowRef alive = &dialog;
    const UiWindow window(dialog);
    // A dialog that waits for its worker ends a moment later.
    const auto isRunning = [&] {
        // Returns as soon as the dialog has ended, but takes the full 300 ms while it keeps
        // running. Each step below that fails to close it costs that wait.
        const QDeadlineTimer deadline(kGivingUpMilliseconds);
        for (UiDriver::Settle(); alive && dialog.IsRunning() && !deadline.hasExpired(); UiDriver::Settle())
            QThread::msleep(1);
        return alive && dialog.IsRunning();
    };
    RunScript([&] {
        NoteFaults(dialog, title);
        UiDriver::Press(u"Esc");
        for (const char16_t* caption : {u"取消", u"关闭"}) {
            if (isRunning() && window.Shows(caption)) {
                try {
                    window.ClickButton(caption);
                } catch (const std::runtime_error&) {
                    // Not a button, or not one that can be clicked.
                }
            }
        }
        if (isRunning())
            window.Close();
        // A dialog that survives every attempt makes this run out of patience; RunScript records
        // that failure, and the check below adds the title.
        if (alive)
            UiDriver::WaitUntilClosed(window);
    });
    if (isRunning())
        ADD_FAILURE() << "the dialog " << title << " would not close";
}

// The button that comes last in each set: No for YesNo, and Cancel wherever there is one.
os::Answer LastAnswerOf(os::MessageButtons buttons)
{
    switch (buttons) {
    case os::MessageButtons::Ok: return os::Answer::Ok;
    case os::MessageButtons::YesNo: return os::Answer::No;
    case os::MessageButtons::OkCancel:
    case os::MessageButtons::YesNoCancel: break;
    }
    return os::Answer::Cancel;
}

void TypeAscii(QChar character)
{
    if (character == '\n')
        return ui_input::PressKey({os::Key::Enter}, "\r");
    // Letters use the code of their capital as the key: "a" is key A without shift, "A" the same
    // key with shift. Punctuation has no key of its own here and is sent as text alone.
    const os::Key key = character == ' '               ? os::Key::Space
                        : character.isLetterOrNumber() ? static_cast<os::Key>(character.toUpper().unicode())
                                                       : os::Key::None;
    ui_input::PressKey({key, {.shift = character.isUpper()}}, character);
}

} // namespace

void StartApplication()
{
    if (os::Application::Exists())
        return;
    // The offscreen platform's own screen is smaller than the main window.
    QTemporaryFile screens;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform == "offscreen" && screens.open()) {
        // A value that does not split into two parts at the "x" gives the default screen. With
        // 1366x768 and a scale factor of 2 the file asks for 2732x1536 pixels; a factor that is
        // unset or below 1 counts as 1.
        const QList<QByteArray> asked = qgetenv("QD_TEST_SCREEN").split('x');
        const QSize screen = asked.size() == 2 ? QSize(asked[0].toInt(), asked[1].toInt()) : kScreen;
        const QSize pixels = screen * std::max(1.0, qgetenv("QT_SCALE_FACTOR").toDouble());
        screens.write(QString(R"({"screens":[{"name":"screen","width":%1,"height":%2,"logicalDpi":96}]})")
                          .arg(pixels.width())
                          .arg(pixels.height())
                          .toUtf8());
        // The platform plugin reads the file by its name, so the contents must be written out
        // before the application is created.
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toUtf8());
    }
    // It serves all tests of the program, to the very end.
    [[maybe_unused]] static const auto* application = new os::Application(u"测试");
    // The file is deleted when this function returns, so the variable must not go on naming it.
    qputenv("QT_QPA_PLATFORM", platform);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith("This plugin does not support"))
            std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    });
}

void PrintTo(const Message& message, std::ostream* stream) { *stream << "[" << message.title << "] " << message.text; }

void ui_input::FailOnUnreadMessages()
{
    // Reported messages are removed, so each fails only once. Announced ones stay for LastMessage
    // and TakeMessages.
    std::erase_if(script.unread, [](const ShownMessage& shown) {
        if (!shown.announced)
            ADD_FAILURE() << "unexpected message " << testing::PrintToString(shown.message);
        return !shown.announced;
    });
}

UiDriver::UiDriver()
{
    // The clipboard needs a running application, so this comes first. The script and the clipboard
    // are then emptied to keep one test's leftovers out of the next.
    StartApplication();
    script = {};
    QApplication::clipboard()->clear();
    os::SetUserStandIn(this);
}

UiDriver::~UiDriver()
{
    Action{};
    // Leftovers are recorded rather than thrown, since an exception must not leave a destructor.
    // The checks have to precede the reset, which empties the queues.
    for (const DialogScript& dialog : script.dialogs)
        ADD_FAILURE() << "the dialog " << dialog.title << " never opened";
    EXPECT_TRUE(script.menus.empty()) << "an expected menu never opened";
    EXPECT_TRUE(script.answers.empty()) << "an expected question was never asked";
    EXPECT_TRUE(script.files.empty()) << "an expected file dialog never opened";
    script = {};
    os::SetUserStandIn(nullptr);
}

UiWindow UiDriver::MainWindow()
{
    if (!os::Frame::GetMain())
        Fail(u"there is no main window");
    return *os::Frame::GetMain();
}

UiWindow UiDriver::TopLevel(const CString& title)
{
    const os::Window* window = FindTopLevel(title);
    if (!window)
        Fail(u"no window is titled " + title);
    return *window;
}

bool UiDriver::IsOpen(const CString& title) { return FindTopLevel(title) != nullptr; }

std::vector<CString> UiDriver::CloseToolWindows()
{
    Settle();
    std::vector<CString> titles;
    for (os::Window* window : os::AllWindows()) {
        // Leaves out child windows, hidden ones, the main window and dialogs, which are up to
        // their own scripts.
        if (window == window->GetTopLevel() && window->IsVisible() && window != os::Frame::GetMain() &&
            !dynamic_cast<os::Dialog*>(window)) {
            titles.push_back(window->GetText());
            UiWindow(*window).Close();
        }
    }
    return titles;
}

void UiDriver::Press(const CString& key)
{
    const Action action;
    const os::KeyEvent event = os::KeyEvent::Parse(key);
    if (event.key == os::Key::None)
        Fail(u"there is no key " + key);
    // For digits and capital letters the key's value is also its character code. "A" therefore
    // types "a", "Shift+A" types "A", and "Ctrl+A" sends the key without text.
    const bool isCharacter = event.key == os::Key::Space || (event.key >= os::Key::Digit0 && event.key <= os::Key::Z);
    const QString character(QChar(static_cast<int>(event.key)));
    const bool types = isCharacter && !event.modifiers.control && !event.modifiers.alt;
    ui_input::PressKey(event, !types ? QString() : event.modifiers.shift ? character : character.toLower());
}

void UiDriver::Type(const CString& text)
{
    const Action action;
    const auto isAscii = [](char16_t character) { return character < 0x80; };
    for (auto next = text.begin(); next != text.end();) {
        // Finds the end of a run of characters outside ASCII. For "a变电b" the key a is pressed, 变电
        // is committed in one piece, and then b is pressed; an empty run means that the next
        // character is ASCII.
        const auto end = std::find_if(next, text.end(), isAscii);
        if (end == next)
            TypeAscii(*next++);
        else
            ui_input::SendInputMethod({}, os::ToQt(std::u16string_view(std::exchange(next, end), end)));
    }
}

void UiDriver::Compose(const CString& spelling)
{
    const Action action;
    // The spelling is passed as the unfinished text and nothing is committed, the reverse of what
    // Type does.
    ui_input::SendInputMethod(os::ToQt(spelling), {});
}

void UiDriver::Settle()
{
    // Handling events can bring about more of them, such as timers and paints, so one round may
    // not be enough. Anything that takes longer needs WaitUntil.
    for (int round = 0; round < kSettleRounds; ++round)
        QApplication::processEvents();
}

void UiDriver::WaitUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(kPatienceMilliseconds);
    // The condition is tested before the deadline, so one that already holds returns without
    // sleeping, and one that comes true in the last round still counts.
    for (Settle(); !condition(); Settle()) {
        if (deadline.hasExpired())
            Fail(u"what the test waited for never happened");
        QThread::msleep(1);
    }
}

void UiDriver::WaitUntilClosed(const UiWindow& window)
{
    WaitUntil([&] {
        const auto* dialog = window.IsOpen() ? dynamic_cast<os::Dialog*>(&window.Get()) : nullptr;
        // A dialog counts as closed once it stops running, even if it is still visible; another
        // window only once it is no longer visible.
        return dialog ? !dialog->IsRunning() : !window.IsOpen();
    });
}

void UiDriver::ExpectDialog(const CString& title, std::function<void(UiWindow)> run)
{
    script.dialogs.push_back({title, std::move(run)});
}

void UiDriver::ExpectMenu(std::function<void(UiMenu)> run) { script.menus.push_back(std::move(run)); }

void UiDriver::WillChooseFromMenu(std::vector<CString> path)
{
    ExpectMenu([path = std::move(path)](UiMenu menu) { menu.Choose(path); });
}

void UiDriver::ForgetExpectedMenus() { script.menus.clear(); }

void UiDriver::WillAnswer(os::Answer answer, std::function<void()> whileAsked)
{
    script.answers.emplace_back(answer, std::move(whileAsked));
}

void UiDriver::WillChooseFiles(std::vector<CString> paths) { script.files.push_back({std::move(paths), {}}); }

void UiDriver::WillOperateFileDialog(std::function<void(QFileDialog&)> run)
{
    script.files.push_back({{}, std::move(run)});
}

Message UiDriver::LastMessage()
{
    Settle();
    if (script.unread.empty())
        return {};
    // Takes the newest message and then fails for plain ones before it. After an unread notice and
    // a question, this returns the question and reports the notice; older questions are dropped
    // without a failure.
    const Message last = script.unread.back().message;
    script.unread.pop_back();
    ui_input::FailOnUnreadMessages();
    script.unread.clear();
    return last;
}

std::vector<Message> UiDriver::TakeMessages()
{
    Settle();
    std::vector<Message> messages;
    for (const ShownMessage& shown : std::exchange(script.unread, {}))
        messages.push_back(shown.message);
    return messages;
}

// The reference is to the shared record, so its contents change with the next message box. A test
// that compares two boxes must copy the first.
const os::MessageBoxRequest& UiDriver::LastMessageBox() const { return script.lastMessageBox; }

const os::FileDialogRequest& UiDriver::LastFileDialog() const { return script.lastFileDialog; }

const std::vector<CString>& UiDriver::DialogTitles() const { return script.dialogTitles; }

const std::vector<CString>& UiDriver::OpenedDocuments() const { return script.openedDocuments; }

void UiDriver::GiveUpWhateverOpens(bool giveUp) { script.givingUp = giveUp; }

std::vector<CString> UiDriver::TakeGivenUp() { return std::exchange(script.givenUp, {}); }

std::vector<CString> UiDriver::TakeFaultsSeen() { return std::exchange(script.faultsSeen, {}); }

void UiDriver::OperateDialog(os::Dialog& dialog)
{
    const CString title = script.dialogTitles.emplace_back(dialog.GetText());
    // Only the front entry is compared, so dialogs must open in the order announced. One that does
    // not match leaves the entry waiting, and it fails in the destructor if its dialog never
    // comes.
    if (script.dialogs.empty() || !title.Contains(script.dialogs.front().title)) {
        if (script.givingUp)
            return GiveUp(dialog, title);
        ADD_FAILURE() << "unexpected dialog " << title;
        return;
    }
    // Taken out as a copy of its own, so the script stays valid while it announces or opens
    // further dialogs.
    const DialogScript expected = *TakeNext(script.dialogs);
    const os::WindowRef alive = &dialog;
    const UiWindow window(dialog);
    // The script may have destroyed the dialog, so alive is tested before the dialog is asked
    // whether it runs.
    if (RunScript([&] { expected.run(window); }) && alive && dialog.IsRunning())
        ADD_FAILURE() << "the dialog " << title << " stayed open";
}

UiMenu ShownMenu(os::Menu& menu) { return UiMenu(*menu.GetData().menu); }

void LetGoOfTheMouse() { ui_input::LetGo(); }

bool CarryDrag(const os::DragData& data) { return ui_input::ContinueDrag(data); }

void UiDriver::OperateMenu(os::Menu& menu)
{
    const UiMenu open = ShownMenu(menu);
    // Menus have no title to compare; the next announced script gets whichever menu opens.
    if (const auto run = TakeNext(script.menus))
        RunScript([&] { (*run)(open); });
    else if (script.givingUp)
        script.givenUp.push_back(u"菜单 " + CString::Join(open.Entries(), u", "));
    else
        ADD_FAILURE() << "unexpected menu " << CString::Join(open.Entries(), u", ");
}

os::Answer UiDriver::AnswerMessage(const os::MessageBoxRequest& request)
{
    const bool isQuestion = request.buttons != os::MessageButtons::Ok;
    script.lastMessageBox = request;
    // Recorded before the answer is looked up, so that a script run by WillAnswer can already read
    // the question with LastMessage.
    script.unread.push_back({{request.title, request.text}, isQuestion || script.givingUp});
    if (!isQuestion)
        return os::Answer::Ok;
    if (const auto answer = TakeNext(script.answers)) {
        if (answer->second)
            RunScript(answer->second);
        return answer->first;
    }
    if (script.givingUp) {
        script.givenUp.push_back(request.title + u"：" + request.text);
        return LastAnswerOf(request.buttons);
    }
    ADD_FAILURE() << "unexpected question " << testing::PrintToString(script.unread.back().message);
    // The program still needs an answer after the failure, so it gets the one that a user giving
    // up would choose.
    return LastAnswerOf(request.buttons);
}

std::optional<std::vector<CString>> UiDriver::ChooseFiles(const os::FileDialogRequest& request)
{
    script.lastFileDialog = request;
    const auto choice = TakeNext(script.files);
    if (!choice && script.givingUp) {
        script.givenUp.push_back(request.title);
        return std::vector<CString>();
    }
    EXPECT_TRUE(choice) << "unexpected file dialog " << request.title;
    // An empty list means that the user cancelled. Only a choice with a script goes on to return
    // nullopt, which leaves the program's own file dialog to open.
    if (!choice || !choice->operate)
        return choice ? choice->paths : std::vector<CString>();
    // Runs once the dialog is up, in its own loop.
    QTimer::singleShot(0, [run = choice->operate, title = request.title] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "the file dialog " << title << " is not on the screen";
            return;
        }
        const QPointer<QFileDialog> alive = dialog;
        if (RunScript([&] { run(*dialog); }) && alive && alive->isVisible()) {
            ADD_FAILURE() << "the file dialog " << title << " stayed open";
            // Without this the program would stay in the dialog's loop and the test would hang
            // after the failure.
            alive->reject();
        }
    });
    return std::nullopt;
}

bool UiDriver::RunDrag(const os::DragData& data) { return CarryDrag(data); }

bool UiDriver::OpenDocument(const CString& path)
{
    // Nothing is started on the desktop: the path is noted for OpenedDocuments and the program is
    // told that it worked.
    script.openedDocuments.push_back(path);
    return true;
}
