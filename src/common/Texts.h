#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Short ways to the three text tables. A missing key gives "" and is logged as an error, unless it
// is looked up as one that may be missing.

namespace vedo {

/// From the localisation table.
std::string text(const std::string& key);
std::string helpText(const std::string& key);
/// From the table of the extension pack; "" without the pack.
std::string packText(const std::string& key);

/// For a key made from a server's code: the text of `key` if there is one, else that of `fallbackKey`,
/// else "".
std::string textOr(const std::string& key, const std::string& fallbackKey = {});
std::string packTextOr(const std::string& key, const std::string& fallbackKey = {});

/// `pattern` with every "#" replaced.
std::string fillMark(std::string pattern, const std::string& value);
/// `pattern` with "#1", "#2" ... replaced. Marks inside the values, as in a player's name, stay as they are.
std::string fillMarks(std::string_view pattern, std::initializer_list<std::string_view> values);

/// "Quan" for gold, "Xu" for chips.
const char* currencyName(bool realMoney);

}  // namespace vedo
