#include "solver/number_settings.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>

namespace quadroots::solver {
namespace {

std::string& Separator()
{
    static std::string separator = ".";
    return separator;
}

// The numeric locale the user asked for, by POSIX precedence.
std::string_view NumericLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

// Whether the whole text is exactly one well-formed UTF-8 character.
bool IsSingleUtf8Character(std::string_view text)
{
    if (text.empty()) {
        return false;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80U) {
        length = 1;
        code = lead;
    } else if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
        code = lead & 0x1FU;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        code = lead & 0x0FU;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        code = lead & 0x07U;
    } else {
        return false;
    }
    if (text.size() != length) {
        return false;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0U) != 0x80U) {
            return false;
        }
        code = (code << 6) | (byte & 0x3FU);
    }
    // Reject overlong forms, surrogates, and values past U+10FFFF.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return code >= kSmallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

std::string_view DecimalSeparator() noexcept { return Separator(); }

std::string SeparatorFromSetting(std::string_view setting)
{
    return IsSingleUtf8Character(setting) ? std::string(setting) : std::string(".");
}

void ReadNumberSettings()
{
    const std::string name(NumericLocaleName());
    locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    std::string_view radix;
    if (locale != static_cast<locale_t>(nullptr)) {
        const char* item = nl_langinfo_l(RADIXCHAR, locale);
        radix = item != nullptr ? item : "";
    }
    Separator() = SeparatorFromSetting(radix);
    if (locale != static_cast<locale_t>(nullptr)) {
        freelocale(locale);
    }
}

}  // namespace quadroots::solver
