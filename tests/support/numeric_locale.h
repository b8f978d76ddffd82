#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "solver/number_settings.h"

namespace quadroots::testing {

// Selects a numeric locale through LC_ALL for the life of the object and
// re-reads the separator, as the program does on a settings change. The test
// locales are built by the ctest fixture into LOCPATH.
class ScopedNumericLocale {
public:
    explicit ScopedNumericLocale(const char* name)
    {
        if (const char* old = std::getenv("LC_ALL")) {
            saved_ = old;
        }
        ::setenv("LC_ALL", name, 1);
        solver::ReadNumberSettings();
    }
    ~ScopedNumericLocale()
    {
        if (saved_) {
            ::setenv("LC_ALL", saved_->c_str(), 1);
        } else {
            ::unsetenv("LC_ALL");
        }
        solver::ReadNumberSettings();
    }
    ScopedNumericLocale(const ScopedNumericLocale&) = delete;
    ScopedNumericLocale& operator=(const ScopedNumericLocale&) = delete;

private:
    std::optional<std::string> saved_;
};

// Locales the fixture makes: a comma, a point, a separator of two UTF-8
// bytes (U+066B ARABIC DECIMAL SEPARATOR), and the letter "e" as separator.
inline constexpr const char* kCommaLocale = "ru_RU.UTF-8";
inline constexpr const char* kPointLocale = "en_US.UTF-8";
inline constexpr const char* kArabicSeparatorLocale = "xx_XX.UTF-8";
inline constexpr const char* kLetterESeparatorLocale = "xe_XX.UTF-8";

}  // namespace quadroots::testing
