#include "app/platform_start_guard.h"

#include <QString>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/display_server_probe.h"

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
        SayNoDisplayServer();
        std::_Exit(1);  // Qt would abort on return; nothing of the program exists yet
    }
    Held().push_back({type, context.category != nullptr ? context.category : "", text});
}

}  // namespace

PlatformStartGuard::PlatformStartGuard() : previous_(qInstallMessageHandler(HoldMessage)), active_(true) {}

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
