#pragma once

#include <QByteArray>
#include <QImage>
#include <future>
#include <optional>
#include <thread>

namespace quadroots::ui {

// What the main window's first picture needs that the toolkit's own set-up
// does not: fontconfig's configuration and font caches, and the background
// picture decoded and converted to the screen's usual format (RGB32). One
// helper thread prepares both while QApplication sets itself up; each is
// waited for where it is first used. Nothing it does shows: the window is
// built, measured and painted exactly as without it.
//
// One instance, in main, created before the application object; its
// destructor waits for the helper to finish.
class StartupPreload final {
public:
    // Starts the helper. Never fails (should no thread be available, nothing
    // is prepared and everything is done when first needed instead).
    StartupPreload();
    ~StartupPreload();
    StartupPreload(const StartupPreload&) = delete;
    StartupPreload& operator=(const StartupPreload&) = delete;

    // Waits until fontconfig is set up, so that the toolkit's font database
    // finds it ready instead of loading it a second time. Returns at once
    // when no preload runs. Never fails.
    static void AwaitFonts() noexcept;

    // The picture the helper decoded, handed over once, when `jpeg` holds
    // the bytes it decoded (the embedded picture): the RGB32 image. nullopt
    // when no preload runs, the bytes differ, or it was taken already. A
    // decoding failure travels on as the decoder raised it (EJPEG).
    [[nodiscard]] static std::optional<QImage> TakePicture(const QByteArray& jpeg);

private:
    QByteArray jpeg_;
    std::promise<void> fontsReady_;
    std::shared_future<void> fonts_;
    std::promise<QImage> pictureReady_;
    std::future<QImage> picture_;
    std::thread helper_;
};

}  // namespace quadroots::ui
