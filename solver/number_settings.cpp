#include "solver/number_settings.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>

#include "solver/parse_number.h"
#include "solver/utf8.h"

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

}  // namespace

std::string_view DecimalSeparator() noexcept { return Separator(); }

std::string SeparatorFromSetting(std::string_view setting)
{
    const auto character = DecodeUtf8(setting, Utf8Check::kStrict);
    const bool single = character && character->length == setting.size();
    // As the separator a character of the number syntax would make texts
    // ambiguous ("e" would write 0.5 as 0e5 and read 1e1 as 1.1), so a
    // setting that names one is refused like a longer one.
    const bool usedBySyntax = setting.size() == 1 && kNumberSyntaxCharacters.find(setting[0]) != std::string_view::npos;
    return single && !usedBySyntax ? std::string(setting) : std::string(".");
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
