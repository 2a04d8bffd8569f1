#include "Form1.h"

#include "MessageBox.h"

#include <exception>

std::function<void()> Form1::guarded(void (Form1::*handler)())
{
    return [this, handler] {
        // An exception that reached the event loop would end the program: the pupil's answers and
        // the protocol record would be lost with it. Told instead, it leaves the window usable.
        try {
            (this->*handler)();
        } catch (const std::exception &error) {
            showHandlerFailure(QString::fromUtf8(error.what()));
        } catch (...) {
            showHandlerFailure(QString());
        }
    };
}

void Form1::showHandlerFailure(const QString &reason)
{
    const QString failed = texts().handlerFailed.toString();
    m_services.messages.show(this, reason.isEmpty() ? failed : failed + u'\n' + reason);
}
