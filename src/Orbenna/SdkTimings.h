#pragma once

/// The times and counts that come from the remote configuration and hold something back or repeat it: the house
/// banner's rotation, the pacing of interstitials, the offers, the app-open ads and the playables. Anybody can type 0,
/// -1 or 2147483647 there. Taken as they stand, a period of 0 repeats in every frame (a house banner reloaded a hundred
/// times a second floods the size-capped event log, which then loses its first lines), and a huge wait never ends.
/// Each such value goes through `Bounded` once, where the module reads it, so that whoever reads it later gets a value
/// that works.
namespace OrbennaSpace::SdkTimings {

/// The longest pace between two shows or repeats, and the longest hold-back before the first, in seconds: an hour, more
/// than a session commonly lasts. A larger number still reads as "not again for a long while", but the wait ends.
inline constexpr int LONGEST_PACE = 3600;
/// The longest, in seconds, that a window may keep the player waiting for it, or keep the game frozen without a way
/// out: about the length of a long video ad.
inline constexpr float LONGEST_ON_SCREEN = 30;
/// The most full-screen ads without a playable between two with one.
inline constexpr int MOST_ADS_BETWEEN_PLAYABLES = 100;

/// `value` held to [`lowest`, `highest`], in the value's own unit. Below `lowest`, and for NaN, it is `instead`: that
/// is `lowest` itself where less than nothing means the same as nothing (a wait of -1 s is no wait), and the default
/// where the lowest value would repeat in every frame (a banner that rotates every 0 s).
template <class T>
constexpr T Bounded(T value, T lowest, T highest, T instead) {
    if (!(value >= lowest)) return instead;
    return value > highest ? highest : value;
}

/// A wait or a pace in seconds: at once below 0, at most `highest`.
template <class T>
constexpr T BoundedWait(T seconds, T highest) {
    return Bounded<T>(seconds, 0, highest, 0);
}

}
