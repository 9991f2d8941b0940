// Operations on UTF-8 texts. Lengths and positions count characters, not bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

enum class Key;

namespace Common {

enum class SplitOption { NONE, REMOVE_EMPTY_ENTRIES };

// The same in every culture, so they are safe for keys and game words.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
// Without the white space, or the invisible format characters, at either end.
std::string trim(std::string_view text);
int characterCount(std::string_view text);

// "mary ann SMITH" gives "Mary Ann Smith".
std::string titleCase(std::string_view name);
std::string capitalizeString(std::string_view text);
// "LeftArrow" gives "Left Arrow", and "F12" gives "F 1 2".
std::string spaceOutWords(std::string_view text);
std::string getKeyDisplayString(Key key);

std::string stringRight(std::string_view text, int length);
std::string replaceCharacter(std::string_view text, int index, std::string_view newChar);
std::vector<std::string> split(std::string_view text, std::string_view delimiter,
                               SplitOption option = SplitOption::NONE);

// Culture-independent. Gives false and 0 unless the whole text is a number.
bool tryParse(std::string_view text, float& value);
bool isValidEmail(std::string_view email);

// Replace the characters that a file name must not hold; a folder name also loses its points.
std::string filenameSafe(std::string_view filename);
std::string directorySafe(std::string_view path);

// As the server knows this build.
std::string getPlatformString();

} // namespace Common
} // namespace brackwell
