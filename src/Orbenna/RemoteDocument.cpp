/*
 * Reads the remote configuration's JSON into its records. Parse checks the root and hands it to
 * ReadValue, which wraps the object in a LenientReader and passes that to the record's
 * DescribeKeys; the keys named there come back to the reader's Visit, which finds and converts the
 * values. A field that is itself a record goes through ReadValue again, so nested objects are read
 * just as leniently. A misspelt string in DescribeKeys raises no error: the field just keeps its
 * default.
 */
#include "Orbenna/RemoteDocument.h"

#include <fmt/format.h>

#include "Engine/Data/Fields.h"
#include "Orbenna/SdkText.h"

namespace OrbennaSpace {

using namespace Engine;

namespace {

/// Fills the fields of one record from a JSON object.
class LenientReader final : public Fields {
public:
    explicit LenientReader(const Json& object) : _object(object) {}
    bool IsFilling() const override { return true; }

private:
    void Visit(const Field& field) override {
        // Goes through the members instead of looking the key up, because the letter case may
        // differ. With both "Version" and "version" present, both are read and the later member
        // wins.
        for (const auto& [key, value] : _object.AllMembers()) {
            if (value.IsNull() || !SdkText::EqualsIgnoringCase(key, field.name)) continue;
            try {
                Read(field, value);
            } catch (const DataError& error) {
                // Each level adds its key on the way out, so a bad number reads "key 'ad_config':
                // key 'after_start': ...".
                throw DataError(fmt::format("key '{}': {}", field.name, error.what()));
            }
        }
    }

    // Tries the value as it stands, then once in its other form: a text is parsed as JSON, and a
    // number or switch becomes text. For an int, "30" fails first and then reads as 30; for a text
    // field, 443 becomes "443". The plain try has to come first, so that a text field given "True"
    // keeps it unchanged.
    static void Read(const Field& field, const Json& value) {
        try {
            field.operations.read(field.value, value, FieldSource());
        } catch (const DataError&) {
            // A list or object has no other form to try, so its own error goes on to the caller.
            if (value.IsArray() || value.IsObject()) throw;
            // JSON spells its literals in lower case, so a quoted "True" parses only after
            // ToLower.
            const Json otherForm = value.IsText() ? Json::Parse(SdkText::ToLower(value.AsText())) : value.ToString();
            field.operations.read(field.value, otherForm, FieldSource());
        }
    }

    const Json& _object;
};

/// Takes a value as it is.
struct RawValue {
    Json* json;
    friend void ReadValue(RawValue& value, const Json& json) { *value.json = json; }
};

}

/// Lets these records be fields of one another.
template <class Record>
    requires requires(Record& record, Fields& key) { record.DescribeKeys(key); }
// Stands outside the unnamed namespaces so that argument-dependent lookup can find it from engine
// code. Null passes here, as a nested record may be null, but Parse refuses it for the whole
// document.
void ReadValue(Record& record, const Json& json) {
    if (!json.IsObject() && !json.IsNull()) throw DataError("expected an object");
    LenientReader reader(json);
    record.DescribeKeys(reader);
}

namespace {

template <class Record>
Record Parse(std::string_view text) {
    const Json json = Json::Parse(text);
    if (!json.IsObject()) throw DataError("expected an object");
    Record record;
    ReadValue(record, json);
    return record;
}

}

OrbennaRemoteJSONConfig ParseDocument(std::string_view text) { return Parse<OrbennaRemoteJSONConfig>(text); }

RemoteConfigResponse ParseVersionAnswer(std::string_view text) { return Parse<RemoteConfigResponse>(text); }

// Turns a list that Campaign::TimeData keeps as raw JSON into records. A text is parsed first, and
// bad JSON in it throws.
std::vector<TimeData> ReadTimeData(const Json& list) {
    std::vector<TimeData> entries;
    FieldCodec<std::vector<TimeData>>::Read(entries, list.IsText() ? Json::Parse(list.AsText()) : list, FieldSource());
    return entries;
}

// The fields from `AdsData` on are texts with JSON of their own, so the server has to send them
// quoted: Read does not turn an object into text.
void RemoteGameConfig::DescribeKeys(Fields& key) {
    key("ShowBannerAfterLevel", ShowBannerAfterLevel);
    key("ShowInterstitialAfterLevel", ShowInterstitialAfterLevel);
    key("InvisibleIncomePerLevel", InvisibleIncomePerLevel);
    key("AdsData", AdsData);
    key("TireLifeData", TireLifeData);
    key("TireMassData", TireMassData);
    key("TireIncomeData", TireIncomeData);
    key("RateUsData", RateUsData);
    key("AppOpenAdsData", AppOpenAdsData);
    key("CrossPromoData", CrossPromoData);
    key("CrossPromoAdsData", CrossPromoAdsData);
    key("DiscordData", DiscordData);
}

void OrbennaGameSettings::DescribeKeys(Fields& key) {
    key("facebook_id", facebook_id);
    key("facebook_name", facebook_name);
    key("facebook_client_token", facebook_client_token);
    key("ga_key", ga_key);
    key("ga_secret", ga_secret);
    key("admob_id", admob_id);
    key("adjust_id", adjust_id);
    key("adjust_level_end_token", adjust_level_end_token);
    key("adjust_level_end", adjust_level_end);
    key("adjust_level_end_tokens", adjust_level_end_tokens);
    key("firebase_level_end", firebase_level_end);
    key("notification_level_show", notification_level_show);
    key("live_version", live_version);
    key("skelvarn_schema", skelvarn_schema);
    key("skelvarn_host", skelvarn_host);
    key("skelvarn_port", skelvarn_port);
    key("skelvarn_key", skelvarn_key);
}

void OrbennaGameInternals::DescribeKeys(Fields& key) {
    key("gdpr_enabled", gdpr_enabled);
    key("offline_time_enabled", offline_time_enabled);
    key("banner_enabled", banner_enabled);
    key("interstitial_enabled", interstitial_enabled);
    key("rewarded_enabled", rewarded_enabled);
    key("notification_enabled", notification_enabled);
    key("firebase_ads_events_enabled", firebase_ads_events_enabled);
    key("use_banner_version_settings", use_banner_version_settings);
    key("appharbr_enabled", appharbr_enabled);
    key("events_disable_all", events_disable_all);
    key("events_disable_custom", events_disable_custom);
    key("use_appharbr_version_settings", use_appharbr_version_settings);
}

void IAdsTimeSettings::DescribeKeys(Fields& key) {
    key("after_first_start", after_first_start);
    key("after_start", after_start);
    key("after_rewarded", after_rewarded);
    key("between_interstitial", between_interstitial);
}

void CountryTier::DescribeKeys(Fields& key) {
    // The same reader is passed on, so the base's keys sit in the same JSON object as `id`. The
    // qualified name is needed: a plain DescribeKeys would call itself.
    IAdsTimeSettings::DescribeKeys(key);
    key("id", id);
    key("countries", countries);
}

void TimeData::DescribeKeys(Fields& key) {
    IAdsTimeSettings::DescribeKeys(key);
    // An absent switch stays empty, which is not the same as false.
    key("disabel_interstitial", disabel_interstitial);
    key("disabel_banner", disabel_banner);
}

void Campaign::DescribeKeys(Fields& key) {
    // `TimeData` is the member here, not the record type. Its keys are campaign keywords, unknown
    // in advance, so they cannot be described as fields and RawValue stores the JSON whole.
    RawValue byKeyword{&TimeData};
    key("TimeData", byKeyword);
}

void AdsAdditionalSettings::DescribeKeys(Fields& key) {
    key("countries", countries);
    key("campaigns", campaigns);
}

void OrbennaAdsConfig::DescribeKeys(Fields& key) {
    key("after_start", after_start);
    key("between_interstitial", between_interstitial);
    key("between_interstitial_array", between_interstitial_array);
    key("after_rewarded", after_rewarded);
    key("after_first_start", after_first_start);
    key("additional_time_settings", additional_time_settings);
    key("test_ads", test_ads);
    key("disabel_interstitial", disabel_interstitial);
    key("disabel_banner", disabel_banner);
}

// `appharbr_enabled` and `banner_enabled` also occur in OrbennaGameInternals. A reader sees one
// object, so the two places are set independently.
void OrbennaAdsInternals::DescribeKeys(Fields& key) {
    key("amazon_app_id", amazon_app_id);
    key("amazon_banner_id", amazon_banner_id);
    key("amazon_banner_tablet_id", amazon_banner_tablet_id);
    key("amazon_interstital_id", amazon_interstital_id);
    key("amazon_rewarded_id", amazon_rewarded_id);
    key("appharbr_inter_ad_time_limit", appharbr_inter_ad_time_limit);
    key("banner_id", banner_id);
    key("interstitial_id", interstitial_id);
    key("rewarded_id", rewarded_id);
    key("appharbr_enabled", appharbr_enabled);
    key("appharbr_interstitial_watch", appharbr_interstitial_watch);
    key("appharbr_rewarded_watch", appharbr_rewarded_watch);
    key("appharbr_banner_watch", appharbr_banner_watch);
    key("banner_enabled", banner_enabled);
}

void OrbennaAdsPlacments::DescribeKeys(Fields& key) {
    key("placement", placement);
    key("status", status);
    key("type", type);
}

void LocalizationData::DescribeKeys(Fields& key) {
    key("code", code);
    key("ar", ar);
    key("de", de);
    key("en", en);
    key("fr", fr);
    key("hi", hi);
    key("it", it);
    key("jp", jp);
    key("ko", ko);
    key("pt", pt);
    key("ru", ru);
    key("sp", sp);
    key("tr", tr);
    key("zh", zh);
}

void OrbennaRemoteJSONConfig::DescribeKeys(Fields& key) {
    key("game_config", game_config);
    key("game_settings", game_settings);
    key("internals", internals);
    key("ad_config", ad_config);
    key("ad_internals", ad_internals);
    key("ads_placements", ads_placements);
    key("localization", localization);
    key("version", version);
    key("debug", debug);
    key("mediation_debugger", mediation_debugger);
    key("gdpr", gdpr);
}

// `gdpr` is a switch here but a text in OrbennaRemoteJSONConfig: a quoted "True" becomes true
// here, by the second try in Read, and stays "True" there.
void RemoteConfigResponse::DescribeKeys(Fields& key) {
    key("version", version);
    key("debug", debug);
    key("mediation_debugger", mediation_debugger);
    key("gdpr", gdpr);
    key("country", country);
    key("country_code", country_code);
    key("url", url);
}

}
