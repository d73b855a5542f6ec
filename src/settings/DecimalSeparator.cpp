#include "settings/DecimalSeparator.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <string>

namespace {

// Languages that write a decimal comma. Consulted only when the locale the
// environment names is not installed, so nl_langinfo cannot be asked.
constexpr std::array<const char*, 36> CommaLanguages = {
    "ru", "uk", "be", "kk", "ky", "uz", "az", "tt", "bg", "sr", "mk", "hr",
    "bs", "sl", "cs", "sk", "pl", "lt", "lv", "et", "fi", "sv", "da", "nb",
    "nn", "no", "de", "nl", "fr", "it", "es", "pt", "ro", "hu", "el", "tr"
};

// The locale name the C library would use for LC_NUMERIC.
std::string NumericLocaleName()
{
    for (const char* variable : { "LC_ALL", "LC_NUMERIC", "LANG" }) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return "C";
}

char SeparatorFromLocaleName(const std::string& name)
{
    const std::string language = name.substr(0, name.find_first_of("_.@"));
    for (const char* comma : CommaLanguages)
        if (language == comma)
            return ',';
    return '.';
}

char& CurrentSeparator()
{
    static char separator = DecimalSeparatorFromEnvironment();
    return separator;
}

} // namespace

char DecimalSeparatorFromEnvironment()
{
    const std::string name = NumericLocaleName();
    locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return SeparatorFromLocaleName(name);
    const char* radix = nl_langinfo_l(RADIXCHAR, locale);
    // A separator of more than one byte (some locales use U+066B) cannot go
    // into the settings file's single-byte code page.
    const char separator = radix != nullptr && std::strlen(radix) == 1 ? radix[0] : '.';
    freelocale(locale);
    return separator;
}

char DecimalSeparator()
{
    return CurrentSeparator();
}

void SetDecimalSeparator(char separator)
{
    CurrentSeparator() = separator;
}
