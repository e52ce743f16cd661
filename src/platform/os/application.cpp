/*
 * Sets up the one QtApplication with its look, font and language, and keeps the counters and lists
 * that describe what the program is doing at the moment. Events for objects of the user-interface
 * thread pass through QtApplication::notify, which holds a BusyScope while the router handles
 * them. Objects given to Bury wait until the busy depth is back at 0 and are then deleted by an
 * event posted for that purpose. The scope classes change the shared counters on construction and
 * undo it in their destructors. The counters have no lock, so they belong to the user-interface
 * thread; Post and Invoke bring work there from other threads.
 */
#include "platform/os/application.h"

#include "platform/foundation/exception.h"
#include "platform/os/desktop.h"
#include "platform/os/icons.h"
#include "platform/os/qt/input.h"
#include "platform/os/qt/peer.h"
#include "platform/os/stand_in.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QScreen>
#include <QThread>
#include <QTranslator>

#include <cstdio>
#include <future>

namespace os {
namespace {

constexpr int kFontHeight = 13;
// In order of preference: ChineseFont takes the first one that is installed.
constexpr const char* kChineseFaces[] = {"Noto Sans CJK SC", "Source Han Sans SC", "WenQuanYi Micro Hei"};

struct PaletteEntry {
    SystemColor name;
    QPalette::ColorRole role;
    Color color;
};

// One table feeds both GetSysColor and Qt's palette, so that what we draw and what Qt draws agree.
// GetSysColor dereferences what it finds without a check, so a SystemColor that is asked for needs
// a row here.
constexpr PaletteEntry kPalette[] = {
    {SystemColor::Window, QPalette::Base, kWhite},
    {SystemColor::WindowText, QPalette::Text, Rgb(31, 41, 51)},
    {SystemColor::ButtonFace, QPalette::Window, Rgb(243, 245, 248)},
    {SystemColor::ButtonText, QPalette::ButtonText, Rgb(31, 41, 51)},
    {SystemColor::ButtonShadow, QPalette::Mid, Rgb(184, 192, 202)},
    {SystemColor::ButtonHighlight, QPalette::Light, kWhite},
    {SystemColor::GrayText, QPalette::PlaceholderText, Rgb(140, 149, 160)},
    {SystemColor::Highlight, QPalette::Highlight, Rgb(47, 111, 191)},
    {SystemColor::HighlightText, QPalette::HighlightedText, kWhite},
    {SystemColor::ActiveCaption, QPalette::Midlight, Rgb(205, 221, 240)},
    {SystemColor::AppWorkspace, QPalette::Dark, Rgb(171, 179, 189)},
    {SystemColor::Link, QPalette::Link, Rgb(26, 95, 180)},
};

QPalette LightPalette()
{
    const QColor face = ToQtColor(GetSysColor(SystemColor::ButtonFace));
    // Derives the roles that have no row in kPalette from the face colour; the loop then
    // overwrites those that have one.
    QPalette palette(face, face);
    for (const PaletteEntry& entry : kPalette)
        palette.setColor(entry.role, ToQtColor(entry.color));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    // setColor without a group writes all groups, so the disabled colours must come after the loop
    // or they would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, ToQtColor(GetSysColor(SystemColor::GrayText)));
    return palette;
}

QFont ChineseFont()
{
    QStringList faces;
    for (const char* face : kChineseFaces)
        if (QFontDatabase::hasFamily(face))
            faces << face;
    // With none of the preferred faces, any family that can write simplified Chinese will do, and
    // after that Qt's default font.
    if (faces.isEmpty())
        faces = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    QFont font = faces.isEmpty() ? QApplication::font() : QFont(faces.first());
    font.setPixelSize(kFontHeight);
    return font;
}

// Qt would abort with a page of English when the display does not answer.
void ExitOnFatalMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    std::fprintf(stderr, "%s\n",
                 type == QtFatalMsg ? "无法连接图形显示，请检查 DISPLAY 设置。" : qUtf8Printable(message));
    // Ends the process without destructors or exit handlers, as the QApplication may be only half
    // built at this point.
    if (type == QtFatalMsg)
        std::_Exit(EXIT_FAILURE);
}

constexpr std::pair<QStyle::StandardPixmap, const char16_t*> kMessageIcons[] = {
    {QStyle::SP_MessageBoxInformation, u"information"},
    {QStyle::SP_MessageBoxQuestion, u"question"},
    {QStyle::SP_MessageBoxWarning, u"warning"},
    {QStyle::SP_MessageBoxCritical, u"error"},
};

// Fusion, with combo boxes that drop down, dialog buttons without pictures and our own icons in message boxes.
class CalmStyle : public QProxyStyle {
public:
    CalmStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_EtchDisabledText)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // A pixmap that is not in the table, or whose icon LoadIcon cannot supply, falls through
        // to Fusion's own picture.
        for (const auto& [standard, name] : kMessageIcons)
            if (standard == which && !LoadIcon(name).IsNull())
                return ToIcon(LoadIcon(name));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

int busyDepth = 0;
int awaitingUserDepth = 0;
int waitCursorCount = 0;
std::uint64_t userWaitCount = 0;
UserStandIn* userStandIn = nullptr;

class QtApplication : public QApplication {
public:
    QtApplication(int& count, char** arguments) : QApplication(count, arguments)
    {
        // Closing the last window does not end Run; that takes Quit.
        setQuitOnLastWindowClosed(false);
        setStyle(new CalmStyle);
        setPalette(LightPalette());
        setFont(ChineseFont());
        // Dates, sizes and file kinds in Qt's own dialogs are given in Chinese, whatever the system's locale.
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        if (translator_.load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            installTranslator(&translator_);
        installEventFilter(&router_);
    }

    // The destructor's body runs before the members and the base class go, so the buried objects
    // are deleted while router_ and QApplication still exist.
    ~QtApplication() override { DeleteBuried(); }

    void Bury(QObject* object)
    {
        buried_.emplace_back(object);
        ScheduleDeletion();
    }

    // Posts at most one deletion event at a time. The exchange stands last in the condition so
    // that the flag is set only when an event is really posted; set earlier, it would block later
    // requests for good.
    void ScheduleDeletion()
    {
        if (busyDepth > 0 || buried_.empty() || std::exchange(deletionPosted_, true))
            return;
        postEvent(this, new QEvent(QEvent::User));
    }

private:
    bool notify(QObject* receiver, QEvent* event) override
    {
        // Events of objects in other threads are delivered in those threads, and must not touch
        // the busy depth or the router.
        if (QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        // The deletion event is handled before the BusyScope below is made, so a depth of 0 means
        // that no handler is on the stack. Inside a nested event loop the depth is above 0:
        // nothing is deleted, but the flag is cleared, and the last BusyScope to end posts a new
        // event.
        if (receiver == this && event->type() == QEvent::User) {
            deletionPosted_ = false;
            if (busyDepth == 0)
                DeleteBuried();
            return true;
        }
        const BusyScope busy;
        const auto send = [&] { return QApplication::notify(receiver, event); };
        return router_.Route(receiver, event, std::cref(send));
    }

    void DeleteBuried()
    {
        // Taking the list out first lets a destructor bury further objects without disturbing the
        // loop. An object that was already deleted, say with its parent, has left a null QPointer,
        // and deleting null does nothing.
        for (const QPointer<QObject>& object : std::exchange(buried_, {}))
            delete object.data();
    }

    QTranslator translator_;
    EventRouter router_;
    std::vector<QPointer<QObject>> buried_;
    bool deletionPosted_ = false;
};

QtApplication* application = nullptr;

// One living FrozenViews. The mark is its number in freezeCount, which only rises, so later
// freezes have greater marks.
struct Freeze {
    std::uint64_t mark;
    WindowId lastWindow;
    WindowRef exempt;
};
std::vector<Freeze> freezes;
std::uint64_t freezeCount = 0;

// Touches Qt's cursor only on the way from 0 to more and back to 0. For counts 0, 1, 2, 1, 0 the
// cursor is set once and restored once, which keeps Qt's stack of override cursors balanced.
void SetWaitCursorCount(int count)
{
    if (application && count > 0 && waitCursorCount == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (application && count == 0 && waitCursorCount > 0)
        QApplication::restoreOverrideCursor();
    waitCursorCount = count;
}

} // namespace

Color GetSysColor(SystemColor which) { return std::ranges::find(kPalette, which, &PaletteEntry::name)->color; }

// Looks only at whether one of the variables is set. A display that is named but does not answer
// shows up later, in ExitOnFatalMessage.
CString Application::GetDisplayProblem()
{
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return {};
    return u"没有可用的图形显示（DISPLAY 和 WAYLAND_DISPLAY 均未设置），请在桌面环境中运行。";
}

Application::Application(const CString& name)
{
    // QApplication keeps referring to the count and the arguments for as long as it lives, so they
    // must outlast this constructor.
    static char program[] = "quantity-editor";
    static char* arguments[] = {program, nullptr};
    static int count = 1;

    const QtMessageHandler usual = qInstallMessageHandler(ExitOnFatalMessage);
    application = new QtApplication(count, arguments);
    qInstallMessageHandler(usual);
    QApplication::setApplicationName(ToQt(name));
}

Application::~Application()
{
    // The list is fetched anew each time, because destroying one window can take others with it
    // and leave dangling pointers in an older list.
    for (std::vector<Window*> windows; !(windows = AllWindows()).empty();)
        windows.front()->Destroy();
    // The pointer is cleared before the deletion, so scopes that end meanwhile find no application
    // and schedule nothing.
    delete std::exchange(application, nullptr);
}

bool Application::Exists() { return application != nullptr; }

CString Application::GetName() { return FromQt(QApplication::applicationName()); }

int Application::Run() { return QApplication::exec(); }

void Application::Quit(int exitCode) { QApplication::exit(exitCode); }

void Application::ProcessPendingEvents() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

bool Application::IsUiThread() { return application && QThread::currentThread() == application->thread(); }

void Application::Post(std::function<void()> call)
{
    if (application)
        QMetaObject::invokeMethod(
            application, [call = std::move(call)] { RunGuarded(call); }, Qt::QueuedConnection);
}

void Application::Invoke(const std::function<void()>& call)
{
    if (!application || IsUiThread())
        return call();
    // Should the application end first, the abandoned task wakes the caller with an exception.
    auto task = std::make_shared<std::packaged_task<void()>>(call);
    std::future<void> done = task->get_future();
    // packaged_task can only be moved while std::function needs something copyable, hence the
    // shared pointer. Moving it leaves the posted call as sole owner: if that is dropped, the
    // promise breaks and get() throws instead of waiting forever. The task also stores what the
    // call throws, so RunGuarded sees nothing and get() throws it here.
    Post([task = std::move(task)] { (*task)(); });
    done.get();
}

bool Application::RunGuarded(const std::function<void()>& call)
{
    const BusyScope busy;
    CString failure;
    try {
        call();
        return true;
    } catch (...) {
        failure = trelvo::CurrentExceptionMessage();
    }
    const auto report = [failure] { ShowMessageBox(failure, u"错误", MessageButtons::Ok, MessageIcon::Error); };
    // A message box runs its own event loop, which must not start in the middle of a paint. The
    // report is then posted, and false is returned before the user has seen it.
    if (IsPainting())
        Post(report);
    else
        report();
    return false;
}

void Bury(QObject* object)
{
    if (application)
        application->Bury(object);
}

BusyScope::BusyScope() { ++busyDepth; }

BusyScope::~BusyScope()
{
    if (--busyDepth == 0 && application)
        application->ScheduleDeletion();
}

AwaitingUserScope::AwaitingUserScope()
{
    ++awaitingUserDepth;
    HideTips();
}

AwaitingUserScope::~AwaitingUserScope() { --awaitingUserDepth; }

bool IsAwaitingUser() { return awaitingUserDepth > 0; }

// Puts the wait cursor aside while the user is asked something. With two WaitCursors alive it
// saves 2 and sets 0; the destructor adds the 2 to whatever the count is by then.
WaitForUserScope::WaitForUserScope() : waitCursors_(waitCursorCount)
{
    ++userWaitCount;
    SetWaitCursorCount(0);
}

std::uint64_t WaitForUserScope::GetCount() { return userWaitCount; }

WaitForUserScope::~WaitForUserScope() { SetWaitCursorCount(waitCursorCount + waitCursors_); }

WaitCursor::WaitCursor() { SetWaitCursorCount(waitCursorCount + 1); }

WaitCursor::~WaitCursor() { SetWaitCursorCount(waitCursorCount - 1); }

FrozenViews::FrozenViews(const Window* exempt)
{
    const std::vector<Window*> windows = AllWindows();
    // IsFrozen compares ids with that of the last window listed, so windows made later stay live.
    freezes.push_back({++freezeCount, windows.empty() ? 0 : windows.back()->GetId(), exempt});
}

FrozenViews::~FrozenViews()
{
    // The freeze ends first, since the windows would otherwise still count as frozen while they
    // catch up. pop_back removes the newest entry, so FrozenViews must end in the reverse order of
    // their making.
    freezes.pop_back();
    const std::vector<Window*> all = AllWindows();
    // Weak references, because a size handler may destroy windows further down the list.
    for (const WindowRef& window : std::vector<WindowRef>(all.begin(), all.end())) {
        if (!window)
            continue;
        window->Invalidate();
        ReportSize(*window.Get());
    }
}

bool IsFrozen(const Window& window)
{
    return std::ranges::any_of(freezes, [&](const Freeze& freeze) {
        return window.GetId() <= freeze.lastWindow && !(freeze.exempt && freeze.exempt->Contains(&window));
    });
}

// Looking at the newest freeze is enough, as it has the greatest mark. Something started at mark 4
// is held by freeze 5 (4 < 5); something started during freeze 5 has mark 5 and goes on.
bool IsFrozenSince(std::uint64_t mark) { return !freezes.empty() && mark < freezes.back().mark; }

std::uint64_t GetFreezeMark() { return freezeCount; }

void SetUserStandIn(UserStandIn* standIn) { userStandIn = standIn; }

UserStandIn* GetUserStandIn() { return userStandIn; }

Rect GetWorkArea(Point screenPoint)
{
    // A point outside all screens gets the primary screen.
    const QScreen* screen = QApplication::screenAt(ToQt(screenPoint));
    return FromQt((screen ? screen : QApplication::primaryScreen())->availableGeometry());
}

int GetDragThreshold() { return QApplication::startDragDistance(); }

int GetWheelScrollLines() { return QApplication::wheelScrollLines(); }

void Beep() { QApplication::beep(); }

} // namespace os
