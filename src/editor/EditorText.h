#pragma once
// Numbers typed into the editor's fields.
#include <optional>
#include <string>

// A whole decimal integer, blanks around it allowed; none for anything else.
std::optional<int> ReadInteger(const std::string& text);
// The panels' reading: any text that is not a whole decimal integer reads as 0.
inline int ReadNumber(const std::string& text) { return ReadInteger(text).value_or(0); }
