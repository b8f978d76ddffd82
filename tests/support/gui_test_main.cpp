// The main of the window tests: one application object for the binary, on
// Qt's offscreen platform unless the environment names another. ctest's test
// discovery runs this binary without the tests' environment, so the platform
// is chosen here rather than by ctest.

#include <gtest/gtest.h>

#include <QtGlobal>

#include "app/application.h"
#include "solver/float_environment.h"
#include "solver/number_settings.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    quadroots::solver::ResetFloatEnvironment();
    quadroots::solver::ReadNumberSettings();
    quadroots::app::TApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
