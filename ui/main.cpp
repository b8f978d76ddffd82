#include <cstdio>
#include <exception>

#include "app/application.h"
#include "app/display_server_probe.h"
#include "app/termination_signals.h"
#include "solver/float_environment.h"
#include "solver/number_settings.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

int main(int argc, char** argv)
{
    using namespace quadroots;
    app::CatchTerminationSignals();
    if (app::TerminationSignalReceived()) {
        return 0;
    }
    if (!app::DisplayServerReachable()) {
        std::fputs((app::NoDisplayServerMessage() + "\n").c_str(), stderr);
        return 1;
    }
    solver::ResetFloatEnvironment();
    solver::ReadNumberSettings();
    app::TApplication application(argc, argv);
    try {
        auto& main = application.CreateForm<ui::TForm1>();
        auto& about = application.CreateForm<ui::TForm2>(&main);
        auto& help = application.CreateForm<ui::TForm3>(&main);
        main.SetAboutAndHelpForms(&about, &help);
    } catch (...) {
        return application.ShowStartupFailure(std::current_exception());
    }
    application.RunEventLoop();
    return application.ExitProcessing();
}
