/*
 * Forwards lookups to the tables that `GMCommon` holds, and fills placeholders in patterns. The
 * lookups with a fallback probe the first key quietly, then fetch the fallback in the way that
 * logs a miss.
 */
#include "common/Texts.h"

#include "common/GMCommon.h"

namespace vedo {

std::string text(const std::string& key) {
    return GMCommon::getInstance().getStringforKey(key);
}

std::string helpText(const std::string& key) {
    return GMCommon::getInstance().GetStringHelpByKey(key);
}

std::string packText(const std::string& key) {
    return GMCommon::getInstance().getZudevizForKey(key);
}

std::string textOr(const std::string& key, const std::string& fallbackKey) {
    const auto found = GMCommon::getInstance().localisation().probe(key);
    // An entry that exists but is empty counts as missing too. Without a fallback key the empty
    // text is returned, and nothing is logged.
    return found.empty() && !fallbackKey.empty() ? text(fallbackKey) : found;
}

std::string packTextOr(const std::string& key, const std::string& fallbackKey) {
    const auto found = GMCommon::getInstance().packTexts().probe(key);
    return found.empty() && !fallbackKey.empty() ? packText(fallbackKey) : found;
}

std::string fillMark(std::string pattern, const std::string& value) {
    GMCommon::replaceString(pattern, "#", value);
    return pattern;
}

std::string fillMarks(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string filled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // "#2" gives '2' - '1' = 1, the second value. "#0" gives -1, and "#5" with three values
        // gives 4, so both are copied unchanged, as is a "#" at the end.
        const int index = pattern[i] == '#' && i + 1 < pattern.size() ? pattern[i + 1] - '1' : -1;
        if (index >= 0 && index < std::ssize(values)) {
            filled += std::data(values)[index];
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

const char* currencyName(bool realMoney) {
    return realMoney ? "Quan" : "Xu";
}

}  // namespace vedo
