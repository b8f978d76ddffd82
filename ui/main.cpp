#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "app/application.h"
#include "app/display_server_probe.h"
#include "app/platform_start_guard.h"
#include "app/runtime_directory.h"
#include "app/session_bus.h"
#include "app/termination_signals.h"
#include "solver/float_environment.h"
#include "solver/number_settings.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/startup_preload.h"

int main(int argc, char** argv)
{
    using namespace quadroots;
    app::CatchTerminationSignals();
    if (app::TerminationSignalReceived()) {
        return 0;
    }
    app::ForgetMissingRuntimeDirectory();
    const std::optional<std::string> platform = app::ChoosePlatform(argc, argv);
    if (!platform) {
        app::SayNoDisplayServer();
        return 1;
    }
    ::setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
    solver::ResetFloatEnvironment();
    solver::ReadNumberSettings();
    app::KeepSessionBusFromAutolaunching();
    const ui::StartupPreload preload;  // fonts and the picture, alongside the toolkit's set-up
    app::PlatformStartGuard platformStart;
    app::TApplication application(argc, argv);
    platformStart.Release();
    try {
        auto& main = application.CreateForm<ui::TForm1>();
        // The About and help windows, hidden until asked for, are built once
        // the main window has shown itself.
        application.DeferStartup([&application, &main] {
            auto& about = application.CreateForm<ui::TForm2>(&main);
            auto& help = application.CreateForm<ui::TForm3>(&main);
            main.SetAboutAndHelpForms(&about, &help);
        });
    } catch (...) {
        return application.ShowStartupFailure(std::current_exception());
    }
    application.RunEventLoop();
    return application.ExitProcessing();
}
