#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Guarded.h"
#include "Engine/Core/Object.h"
#include "Engine/Data/Json.h"

// What the desktop's stand-ins for outside services share.
namespace Platform::Desktop {

/// The value under a dotted path within "desktop" of the build settings.
const Engine::Json& Setting(std::string_view path);
/// Whether the list under that path holds `text`.
bool SettingLists(std::string_view path, std::string_view text);

/// Answers as an outside service does: in the next frame, unless `service` is gone by then.
void AnswerLater(const Engine::Object& service, Engine::Action answer);

/// 32 hexadecimal digits that depend on all of `text` and do not show it.
std::string Fingerprint(std::string_view text);

}
