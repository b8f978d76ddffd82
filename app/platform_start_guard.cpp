#include "app/platform_start_guard.h"

#include <QString>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace quadroots::app {
namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

std::vector<HeldMessage>& Held()
{
    static std::vector<HeldMessage> held;
    return held;
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Said just before the program ends: a failed write has nowhere left
        // to be reported.
        (void)std::fputs(
            "quadroots: no display can be opened (no X server or Wayland compositor can be reached, or the "
            "platform asked for is not available); quadroots-cli computes the roots without one, for "
            "example: quadroots-cli 1 -3 2\n",
            stderr);
        (void)std::fflush(stderr);
        std::_Exit(1);  // Qt would abort on return; nothing of the program exists yet
    }
    Held().push_back({type, context.category != nullptr ? context.category : "", text});
}

}  // namespace

PlatformStartGuard::PlatformStartGuard() : previous_(qInstallMessageHandler(HoldMessage)), active_(true)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
    // Qt would create the runtime folder named, wherever it is (as root,
    // even /run/user/<someone else's id>); without one it uses its own
    // fallback in the temporary folder.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat status {};
    if (!runtime.isEmpty() && (::stat(runtime.constData(), &status) != 0 || !S_ISDIR(status.st_mode))) {
        qunsetenv("XDG_RUNTIME_DIR");
    }
}

PlatformStartGuard::~PlatformStartGuard() { Release(); }

void PlatformStartGuard::Release()
{
    if (!active_) {
        return;
    }
    active_ = false;
    qInstallMessageHandler(previous_);
    std::vector<HeldMessage> held;
    held.swap(Held());
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace quadroots::app
