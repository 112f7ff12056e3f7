#pragma once

#include <string_view>

#include "Engine/Data/Json.h"

namespace Platform {

/// Static calls into the phone's native side, by class and method name: the SDK's half there, the analytics plug-in and
/// the store's in-app review. That side answers later through `Engine::SendMessage`. Reached, like every service of
/// the platform, with `World::Get<IAndroidBridge>()`. An unknown class or member throws.
class IAndroidBridge {
public:
    virtual ~IAndroidBridge() = default;

    /// The result is null for a method that has none.
    virtual Engine::Json CallStatic(std::string_view className, std::string_view method,
                                    const Engine::Json::Array& arguments = {}) = 0;
    virtual Engine::Json GetStatic(std::string_view className, std::string_view field) = 0;
};

/// The classes of the native side.
namespace AndroidClass {
inline constexpr std::string_view SDK = "com.Orbenna.OrbennaJava";
inline constexpr std::string_view SDK_ACTIVITY = "com.Orbenna.OrbennaActivity";
inline constexpr std::string_view ANALYTICS = "com.firebase.wrapper.FirebaseJavaWrapper";
/// Its "showRatePopup" opens the store's review flow.
inline constexpr std::string_view STORE_REVIEW = "com.ratepopup.wrapper.RatePopupJavaWrapper";
}

}
