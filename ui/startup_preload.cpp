#include "ui/startup_preload.h"

#include <fontconfig/fontconfig.h>

#include <exception>
#include <system_error>

#include "ui/background_picture.h"

namespace quadroots::ui {
namespace {

StartupPreload* running = nullptr;

}  // namespace

StartupPreload::StartupPreload()
    : jpeg_(BackgroundPicture::EmbeddedJpeg()), fonts_(fontsReady_.get_future()), picture_(pictureReady_.get_future())
{
    try {
        helper_ = std::thread([this] {
            // The configuration and every font folder's cache: the bulk of
            // what the font database waits for at its first use.
            FcInit();
            fontsReady_.set_value();
            try {
                pictureReady_.set_value(BackgroundPicture::DecodeRgb32(jpeg_));
            } catch (...) {
                pictureReady_.set_exception(std::current_exception());
            }
        });
        running = this;
    } catch (const std::system_error&) {
        // No thread: the window decodes and the toolkit loads fonts as usual.
    }
}

StartupPreload::~StartupPreload()
{
    if (helper_.joinable()) {
        helper_.join();
    }
    if (running == this) {
        running = nullptr;
    }
}

void StartupPreload::AwaitFonts() noexcept
{
    if (running != nullptr) {
        running->fonts_.wait();
    }
}

std::optional<QImage> StartupPreload::TakePicture(const QByteArray& jpeg)
{
    if (running == nullptr || !running->picture_.valid() || jpeg != running->jpeg_) {
        return std::nullopt;
    }
    return running->picture_.get();
}

}  // namespace quadroots::ui
