#include "OpenDialogAnswer.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#ifdef _WIN32
#include <windows.h>

#include <cwchar>
#endif

namespace {

QFileDialog *shownFileDialog()
{
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

#ifdef _WIN32
// The system's dialog window that this thread shows, if any.
HWND systemDialogWindow()
{
    HWND found = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM result) -> BOOL {
            wchar_t className[16];
            if (!::IsWindowVisible(window) || !::GetClassNameW(window, className, 16) ||
                std::wcscmp(className, L"#32770") != 0)
                return TRUE;
            *reinterpret_cast<HWND *>(result) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}
#endif

// Chooses or cancels in the dialog once it shows; false while none does.
bool answerShownDialog(const QString &fileName, const std::function<void(QFileDialog &)> &look)
{
    QFileDialog *dialog = shownFileDialog();
    if (!dialog)
        return false;
#ifdef _WIN32
    // The system's dialog takes no answer from Qt's accept(): its file is the name typed into its
    // name box, which has the focus as it opens, when its Open button is pressed.
    if (HWND window = systemDialogWindow()) {
        HWND nameBox = ::GetFocus();
        if (!nameBox || !::IsChild(window, nameBox))
            return false;
        if (look)
            look(*dialog);
        ::SendMessageW(nameBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(fileName.utf16()));
        ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(fileName.isEmpty() ? IDCANCEL : IDOK, BN_CLICKED), 0);
        return true;
    }
#endif
    // selectFile() leaves the name box alone while it has the focus, as it soon has.
    auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!nameBox)
        return false;
    if (look)
        look(*dialog);
    nameBox->setText(fileName);
    if (fileName.isEmpty())
        dialog->reject();
    else
        static_cast<QDialog *>(dialog)->accept();
    return true;
}

} // namespace

void answerOpenDialog(const QString &fileName, std::function<void(QFileDialog &)> look)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, fileName, look = std::move(look), deadline = QDeadlineTimer(20000)] {
                         if (answerShownDialog(fileName, look) || deadline.hasExpired()) {
                             timer->stop();
                             timer->deleteLater();
                         }
                     });
    timer->start();
}
