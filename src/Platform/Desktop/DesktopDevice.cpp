/*
 * Describes the computer from Linux system files, the kernel's `uname` data and the environment,
 * with settings that can override the locale and the network state. Missing information leads to a
 * fallback: the model becomes "PC", the locale "en".
 */
#include "Platform/Desktop/DesktopDevice.h"

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <sys/utsname.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/World.h"
#include "Platform/Desktop/StandIn.h"

namespace Platform::Desktop {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

/// Empty when the file cannot be read.
std::string FirstLine(const fs::path& path) {
    std::string line;
    std::getline(std::ifstream(path), line);
    return line;
}

utsname Kernel() {
    // Zeroed first, so the fields are empty strings if the call fails.
    utsname kernel{};
    ::uname(&kernel);
    return kernel;
}

bool IsAnyInterfaceUp() {
    std::error_code ignored;
    // With the error code, a directory that cannot be opened gives an empty loop and thus false.
    // Loopback normally reports "unknown", so it does not count as up.
    for (const fs::directory_entry& interface : fs::directory_iterator("/sys/class/net", ignored))
        if (FirstLine(interface.path() / "operstate") == "up") return true;
    return false;
}

}

std::string DesktopDevice::Model() const {
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    return product.empty() ? "PC" : product;
}

std::string DesktopDevice::OperatingSystem() const {
    const utsname kernel = Kernel();
    return fmt::format("{} {} {}", kernel.sysname, kernel.release, kernel.machine);
}

std::string DesktopDevice::UniqueIdentifier() const {
    const std::string_view application = World::Get<Application>().Setting("identifier").AsText();
    // Including the application's identifier gives two applications on one computer different
    // input. Renaming the host changes the input as well.
    return Fingerprint(fmt::format("{} {} {}", application, FirstLine("/etc/machine-id"), Kernel().nodename));
}

std::string DesktopDevice::Locale() const {
    std::string_view locale = Setting("locale").AsText();
    // The setting wins, then the first variable that is not empty.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && locale.empty()) locale = value;
    // Cuts encoding, modifier and further languages: "de_DE.UTF-8" gives "de_DE", "fr:en" gives
    // "fr", and "C.UTF-8" gives "C", which becomes "en" below.
    locale = locale.substr(0, locale.find_first_of(".@:"));
    return locale.empty() || locale == "C" || locale == "POSIX" ? "en" : std::string(locale);
}

bool DesktopDevice::IsNetworkReachable() const {
    const Json& fixed = Setting("networkReachable");
    // A setting that is not a bool leaves the decision to the interfaces; one being up does not
    // prove that the internet can be reached.
    return fixed.IsBool() ? fixed.AsBool() : IsAnyInterfaceUp();
}

bool DesktopDevice::IsAppInstalled(std::string_view packageName) const {
    return SettingLists("installedApps", packageName);
}

}
