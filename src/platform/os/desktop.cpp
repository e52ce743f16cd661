/*
 * Asks the user through Qt's dialogs and passes text, dragged data and documents to the desktop.
 * Message boxes, file dialogs, drags and the opening of documents first look for a UserStandIn,
 * and its answer replaces the dialog or the desktop's action. Both dialogs take their parent from
 * FrontWidget and run through RunOverFocus. Only the message box goes through Application::Invoke;
 * the other calls run on the thread that makes them. The folder of the last accepted file dialog
 * is kept from one call to the next.
 */
#include "platform/os/desktop.h"

#include "platform/foundation/files.h"
#include "platform/os/qt/input.h"
#include "platform/os/qt/peer.h"
#include "platform/os/stand_in.h"
#include "platform/os/top_level.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDrag>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

#include <cstdio>

namespace os {
namespace {

namespace files = trelvo::commkit::CFileToolkit;

// Empty until a file dialog is accepted; a cancelled one leaves it alone.
QString lastFolder;

struct Choice {
    Answer answer;
    const char16_t* caption;
};

// The last one is what Esc answers.
std::vector<Choice> ChoicesOf(MessageButtons buttons)
{
    constexpr Choice kOk{Answer::Ok, u"确定"};
    constexpr Choice kCancel{Answer::Cancel, u"取消"};
    constexpr Choice kYes{Answer::Yes, u"是(&Y)"};
    constexpr Choice kNo{Answer::No, u"否(&N)"};
    // The order is that of the buttons in the box, and defaultButton counts in it: with
    // YesNoCancel, 1 is No. The last entry also answers a box that closes without a click and a
    // call without an application.
    switch (buttons) {
    case MessageButtons::OkCancel: return {kOk, kCancel};
    case MessageButtons::YesNoCancel: return {kYes, kNo, kCancel};
    case MessageButtons::YesNo: return {kYes, kNo};
    // Also catches values outside the enum, so the list is never empty; back() and first() in
    // RunMessageBox depend on that.
    default: return {kOk};
    }
}

// It hides the converters of os from plain lookup in this namespace, which is why strings and
// sizes are converted with os::ToQt.
QMessageBox::Icon ToQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The parent for a dialog: the running dialog goes before the main frame, and with neither the
// result is null and the new dialog has no parent. The cast gives both branches of the conditional
// one type.
QWidget* FrontWidget()
{
    const Window* front = Dialog::GetRunning() ? static_cast<Window*>(Dialog::GetRunning()) : Frame::GetMain();
    return front ? WidgetOf(*front) : nullptr;
}

// Not every desktop gives the keyboard back to the window that had it.
void RunOverFocus(QDialog& dialog)
{
    dialog.exec();
    // Asked only after exec has returned, so it is the focus as the closed dialog left it.
    // activateWindow acts on the top-level window around the widget.
    if (const Window* focused = Window::GetFocused())
        WidgetOf(*focused)->activateWindow();
}

Answer RunMessageBox(const MessageBoxRequest& request)
{
    const WaitForUserScope waiting;
    const std::vector<Choice> choices = ChoicesOf(request.buttons);
    if (UserStandIn* standIn = GetUserStandIn())
        return standIn->AnswerMessage(request);
    // Without an application no widget can be made, so the text goes to stderr and the answer is
    // that of Esc: No for YesNo, Ok for a lone Ok.
    if (!Application::Exists()) {
        std::fprintf(stderr, "%s\n", request.text.ToUtf8().c_str());
        return choices.back().answer;
    }

    QMessageBox box(ToQt(request.icon), os::ToQt(request.title.IsEmpty() ? Application::GetName() : request.title),
                    os::ToQt(request.text), QMessageBox::NoButton, FrontWidget());
    // By default Qt guesses the format, and a text that looks like HTML would lose its tags.
    box.setTextFormat(Qt::PlainText);
    QList<QPushButton*> buttons;
    // One role for all keeps Qt from sorting the buttons by role in the manner of the desktop.
    for (const Choice& choice : choices)
        buttons << box.addButton(os::ToQt(choice.caption), QMessageBox::ActionRole);
    // An index outside the list falls back to the first button: 5 with YesNo gives Yes.
    box.setDefaultButton(buttons.value(request.defaultButton, buttons.first()));
    // Among several buttons that all have ActionRole Qt finds no escape button by itself, and Esc
    // would do nothing.
    box.setEscapeButton(buttons.last());
    // The box takes ownership of the check box, which starts unchecked whatever *checked holds.
    if (request.checked != nullptr)
        box.setCheckBox(new QCheckBox(os::ToQt(request.checkText)));
    RunOverFocus(box);
    if (request.checked != nullptr)
        *request.checked = box.checkBox()->isChecked();
    // The index is -1 when no button of ours was clicked; the last choice then answers.
    const qsizetype clicked = buttons.indexOf(box.clickedButton());
    return (clicked < 0 ? choices.back() : choices[static_cast<std::size_t>(clicked)]).answer;
}

QString NativePath(const CString& path) { return QString::fromStdString(files::NativePath(path)); }

// "Excel 文件 (*.xlsx *.xls)"; a description that shows its patterns already keeps them once.
QString FilterLabel(const FileFilter& filter)
{
    const QString description = os::ToQt(filter.description);
    // Qt separates the patterns inside the parentheses with blanks, not semicolons.
    const QString patterns = os::ToQt(filter.patterns).replace(';', ' ');
    return description.endsWith("(" + patterns + ")") ? description : description + " (" + patterns + ")";
}

// "xls" of "*.xls"; empty for a first pattern that names no one extension, such as "*".
CString SuffixOf(const FileFilter& filter)
{
    const int separator = filter.patterns.Find(u';');
    const CString first = (separator < 0 ? filter.patterns : filter.patterns.Left(separator)).Trimmed();
    if (!first.StartsWith(u"*."))
        return {};
    const CString suffix = first.Mid(2);
    // A suffix with wildcards cannot complete a name: "*.xl?" gives an empty one, and the caller
    // then uses the request's default extension.
    return suffix.FindOneOf(u"*?[") < 0 ? suffix : CString();
}

// Qt's file list gives sizes and dates in the language of the desktop, and a folder's kind untranslated where its own
// translation lacks the word; these columns speak the program's Chinese instead.
class ChineseFileDetails final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        // The index belongs to this proxy, and the file system model understands only its own.
        const QModelIndex source = mapToSource(index);
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        switch (index.column()) {
        case kSizeColumn:
            return files->isDir(source) ? QVariant(QString())
                                        : QVariant(chinese.formattedDataSize(files->size(source)));
        case kKindColumn:
            if (files->isDir(source))
                return QStringLiteral("文件夹");
            // Kinds of plain files keep Qt's wording.
            break;
        case kDateColumn: return chinese.toString(files->lastModified(source), QLocale::ShortFormat);
        default: break;
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    // The column numbers of QFileSystemModel, where 0 is the name.
    static constexpr int kSizeColumn = 1;
    static constexpr int kKindColumn = 2;
    static constexpr int kDateColumn = 3;
};

// Room for a file's name, size, kind and date, each whole, and for the places at the left.
void GiveFileDialogRoom(QFileDialog& dialog)
{
    constexpr QSize kSize{860, 500};
    constexpr int kPlacesWidth = 180;
    dialog.resize(kSize.boundedTo(dialog.screen()->availableSize()));
    // These children exist only in Qt's own dialog, so the native one must be switched off before.
    // Of 860 columns the places get 180 and the files 680.
    if (auto* splitter = dialog.findChild<QSplitter*>())
        splitter->setSizes({kPlacesWidth, kSize.width() - kPlacesWidth});
    if (auto* details = dialog.findChild<QTreeView*>()) {
        QHeaderView* header = details->header();
        // Otherwise the last column would compete with the name for the spare width.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

} // namespace

Answer ShowMessageBox(const MessageBoxRequest& request)
{
    Answer answer{};
    // The lambda writes to a local variable, so this relies on Invoke returning only after it has
    // run.
    Application::Invoke([&] { answer = RunMessageBox(request); });
    return answer;
}

Answer ShowMessageBox(const CString& text, const CString& title, MessageButtons buttons, MessageIcon icon)
{
    return ShowMessageBox({text, title, buttons, icon});
}

std::vector<CString> ShowFileDialog(const FileDialogRequest& request)
{
    const WaitForUserScope waiting;
    if (UserStandIn* standIn = GetUserStandIn()) {
        if (std::optional<std::vector<CString>> chosen = standIn->ChooseFiles(request))
            return *std::move(chosen);
    }

    QStringList filters;
    for (const FileFilter& filter : request.filters)
        filters << FilterLabel(filter);
    QFileDialog dialog(FrontWidget(), os::ToQt(request.title),
                       request.folder.IsEmpty() ? lastFolder : NativePath(request.folder), filters.join(";;"));
    // Qt's own dialog, which speaks the program's Chinese whatever the desktop's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Set after the option above, which Qt wants before other changes. The dialog is the model's
    // parent and deletes it.
    dialog.setProxyModel(new ChineseFileDetails(&dialog));
    const bool saves = request.kind == FileDialogKind::Save;
    dialog.setAcceptMode(saves ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets a name through that does not exist yet, as saving needs.
    dialog.setFileMode(saves                                  ? QFileDialog::AnyFile
                       : request.kind == FileDialogKind::Open ? QFileDialog::ExistingFile
                                                              : QFileDialog::ExistingFiles);
    // A name typed without an extension takes that of the chosen type.
    const auto suffixFor = [&request, filters](const QString& label) {
        // Both lists have the same order, so a label's position finds its filter. An unknown label
        // gives -1 and so the default extension.
        const qsizetype index = filters.indexOf(label);
        const CString own = index < 0 ? CString() : SuffixOf(request.filters[static_cast<std::size_t>(index)]);
        return os::ToQt(own.IsEmpty() ? request.defaultExtension : own);
    };
    // filterSelected reports only later choices, so the first filter's suffix is set by hand.
    dialog.setDefaultSuffix(suffixFor(filters.value(0)));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixFor](const QString& label) { dialog.setDefaultSuffix(suffixFor(label)); });
    dialog.selectFile(NativePath(request.fileName));
    GiveFileDialogRoom(dialog);
    RunOverFocus(dialog);
    if (dialog.result() != QDialog::Accepted)
        return {};

    lastFolder = dialog.directory().absolutePath();
    std::vector<CString> paths;
    for (const QString& path : dialog.selectedFiles())
        paths.push_back(FromQt(path));
    return paths;
}

std::optional<CString> GetClipboardText()
{
    // nullopt means that there is no text at all, which differs from an empty text.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText() ? std::optional(FromQt(data->text())) : std::nullopt;
}

void SetClipboardText(const CString& text) { QApplication::clipboard()->setText(os::ToQt(text)); }

bool DoDragDrop(Window& source, const DragData& data, const Image& picture)
{
    constexpr double kPictureOpacity = 0.7;
    if (!source.IsWindow())
        return false;
    const BusyScope busy;
    if (UserStandIn* standIn = GetUserStandIn())
        return standIn->RunDrag(data);

    // Qt deletes the drag when it is over.
    auto* drag = new QDrag(WidgetOf(source));
    // The drag takes ownership of the data, hence release().
    drag->setMimeData(ToMimeData(data).release());
    if (!picture.IsNull()) {
        QPixmap translucent(os::ToQt(picture.GetSize()));
        // A new pixmap has undefined contents, which would show through the translucent picture.
        translucent.fill(Qt::transparent);
        QPainter painter(&translucent);
        painter.setOpacity(kPictureOpacity);
        painter.drawImage(0, 0, Render(picture, picture.GetSize(), 1));
        // Painting must end before the pixmap is handed on.
        painter.end();
        drag->setPixmap(translucent);
    }
    // Blocks until the drag is over. Only a move is offered, so a refused or cancelled drop gives
    // false. `source` may be gone by now and is not used again.
    return drag->exec(Qt::MoveAction) == Qt::MoveAction;
}

bool OpenWithDesktop(const CString& path)
{
    if (!files::FileExist(path) && !files::DirectoryExist(path))
        return false;
    if (UserStandIn* standIn = GetUserStandIn())
        return standIn->OpenDocument(path);
    // A file URL has no current folder to start from, so the path is made absolute.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(NativePath(files::GetAbsolutePath(path))));
}

} // namespace os
