/*
 * Runs the program from start to exit status. Process-wide settings come first, then Qt starts
 * while fonts are prepared, then the three windows are built, and the event loop runs until exit
 * processing supplies the status. An exception while the windows are built skips the loop and goes
 * to the start-up failure display.
 */
#include <exception>

#include "app/application.h"
#include "app/platform_start_guard.h"
#include "app/termination_signals.h"
#include "solver/float_environment.h"
#include "solver/number_settings.h"
#include "ui/about_window.h"
#include "ui/fonts.h"
#include "ui/help_window.h"
#include "ui/main_window.h"

int main(int argc, char** argv)
{
    using namespace quadroots;
    app::CatchTerminationSignals();  // a signal from now on ends the run with status 0
    solver::ResetFloatEnvironment();
    solver::ReadNumberSettings();
    app::PlatformStartGuard platformStart;               // sets the environment Qt starts in
    const std::future<void> fonts = ui::PrepareFonts();  // while Qt starts
    app::TApplication application(argc, argv);
    platformStart.Release();
    // Waiting on a future without shared state is undefined, hence the test.
    if (fonts.valid()) {
        fonts.wait();
    }
    try {
        auto& main = application.CreateForm<ui::MainWindow>();
        auto& about = application.CreateForm<ui::AboutWindow>(&main);
        auto& help = application.CreateForm<ui::HelpWindow>(&main);
        main.SetAboutAndHelpWindows(&about, &help);
    } catch (...) {
        return application.ShowStartupFailure(std::current_exception());
    }
    application.RunEventLoop();
    return application.ExitProcessing();
}
