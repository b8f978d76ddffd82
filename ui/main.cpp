#include <exception>

#include "app/application.h"
#include "solver/float_environment.h"
#include "solver/number_settings.h"
#include "ui/Unit1.h"

int main(int argc, char** argv)
{
    using namespace quadroots;
    solver::ResetFloatEnvironment();
    solver::ReadNumberSettings();
    app::TApplication application(argc, argv);
    try {
        application.CreateForm<ui::TForm1>();
    } catch (...) {
        return application.ShowStartupFailure(std::current_exception());
    }
    application.RunEventLoop();
    return application.ExitProcessing();
}
