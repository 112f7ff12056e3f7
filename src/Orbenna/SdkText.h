#pragma once

#include <string>
#include <string_view>

/// Helpers for the UTF-8 texts of events and configurations. Lengths count characters, not bytes.
namespace OrbennaSpace::SdkText {

int Length(std::string_view text);
/// The first `count` characters.
std::string_view First(std::string_view text, int count);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

}
