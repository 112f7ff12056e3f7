/*
 * Tests the remote configuration against a local HTTP server: a version request names the address
 * of a document, and that document is then fetched, applied and stored. When either step fails,
 * the stored copy or the built-in defaults have to carry the start. The later tests follow what
 * the document controls, such as level tokens, timing by country and campaign, offline time and
 * texts. Connect restores good answers on both paths, so a test spoils one of them after calling
 * it.
 */
#include "Engine/Core/Files.h"
#include "Orbenna/OrbennaLocalization.h"
#include "Orbenna/OrbennaRemoteConfig.h"
#include "Support/HttpServer.h"
#include "Support/SdkTest.h"

using namespace Engine;
using namespace OrbennaSpace;
using Testing::HttpServer;

namespace {

// Mixes clean values with awkward ones: numbers as strings, JSON inside strings, a null section,
// an unknown key, and section names in another case. The token list and the timing tiers contain
// overlapping entries, so the order in which they are read shows in the results.
constexpr const char* DOCUMENT = R"({
  "version": "2.5", "gdpr": "False", "internals": null, "unknown": [1],
  "GAME_CONFIG": {"invisibleIncomePerLevel": "33", "TireLifeData": "{\"_basePrice\":7}"},
  "game_settings": {"adjust_id": "app", "firebase_level_end": 12, "skelvarn_port": 443,
                    "adjust_level_end_tokens": ["12:abc:def", "abc:def", "12", "12:first", "12:second", "3:", "3:late"]},
  "ad_config": {"additional_time_settings": {
    "countries": [{"id": "other", "countries": ["us"], "after_start": 1},
                  {"id": "europe", "countries": ["fr", "de"], "after_start": 20},
                  {"id": "later", "countries": ["de"], "between_interstitial": 2}],
    "campaigns": [{"timeData": {"FB_test": [{"after_rewarded": 10, "disabel_banner": true}],
                                "winter": [{"after_start": 3}]}},
                  {"TimeData": {"summer": "[{\"after_rewarded\": 11}]"}}]}}
})";

class RemoteConfigTest : public Testing::SdkTest {
protected:
    // _server is built before this body runs, so its address is available here.
    RemoteConfigTest() { Connect(); }

    void Connect() {
        // The identifier contains a space and an ampersand, which have to be escaped in the
        // request.
        Configure(fmt::format(R"({{"sdk": {{"serverUrl": "{}/", "gameId": "game", "appToken": "token"}},
                                  "version": "1.0", "identifier": "a b&c"}})",
                              _server.Url()));
        _server.Serve(VERSION_PATH, VersionAnswer(_server.Url("/document")));
        _server.Serve("/document", {.body = DOCUMENT});
    }
    static HttpServer::Answer VersionAnswer(const std::string& url) {
        return {.body = fmt::format(R"({{"url": "{}", "country": "DE", "country_code": "276", "gdpr": true}})", url)};
    }
    static OrbennaRemoteConfig& Remote() { return OrbennaRemoteConfig::Get(); }

    // Formed from the game id and the version that Connect configures; a change to either moves
    // the request to another path.
    static constexpr const char* VERSION_PATH = "/configs/version/game/1.0";
    HttpServer _server;
};

TEST_F(RemoteConfigTest, FetchesInTwoStepsAndAppliesTheDocument) {
    StartSdk();
    const auto requests = _server.Requests();
    ASSERT_THAT(requests, SizeIs(2));
    // The identifier arrives as a%20b%26c. init_app_ver is still empty here because nothing was
    // stored before this first start.
    EXPECT_THAT(requests[0].target,
                testing::MatchesRegex("/configs/version/game/1.0\\?request_id=[1-8][0-9]{8}&device_idfa=[0-]{36}"
                                      "&device_id=[0-9a-f]{32}&bundle_id=a%20b%26c&init_app_ver=&init_ts=1780315200"
                                      "&install_store=desktop"));
    EXPECT_EQ(requests[0].authorization, "Bearer token");
    // The token goes with the version request and must not be sent along to the document's
    // address.
    EXPECT_EQ(requests[1].authorization, "");

    EXPECT_EQ(Orbenna::appVersion(), "2.5");
    EXPECT_EQ(Orbenna::info.countryCode(), "276");
    EXPECT_EQ(Orbenna::SkelvarnPort(), "443");
    EXPECT_EQ(Orbenna::remoteConfig().InvisibleIncomePerLevel, 33);
    EXPECT_EQ(Orbenna::remoteConfig().TireLifeData, R"({"_basePrice":7})");
    // True as in the version answer, although the document says "False".
    EXPECT_TRUE(Remote().IsGdprForEurope());
    // The null section leaves the defaults in place.
    EXPECT_TRUE(Remote().gameInternalSettings.banner_enabled);
    // Germany is listed in two tiers and the first one wins: "europe" sets after_start to 20,
    // while the 2 of "later" isn't applied and the distance stays 35.
    EXPECT_EQ(Remote().adsConfig.after_start, 20);
    EXPECT_EQ(Remote().adsConfig.between_interstitial, 35);
    EXPECT_THAT(Contexts("ads_timing_config"), ElementsAre("europe"));
}

TEST_F(RemoteConfigTest, TheStoredCopyServesTheNextOfflineStartOfTheSameVersion) {
    StartSdk();
    // From here on the stored copy is the one source left.
    _server.Stop();
    // The copy belongs to version 1.0 and gives 33 there; version 1.1 may not use it and falls
    // back on the default of 20.
    for (const auto& [version, income] : {std::pair{"1.0", 33}, {"1.1", 20}}) {
        Restart();
        Connect();
        Configure(fmt::format(R"({{"version": "{}"}})", version));
        StartSdk();
        EXPECT_EQ(Orbenna::remoteConfig().InvisibleIncomePerLevel, income);
        EXPECT_EQ(Remote().adsConfig.after_start, 30) << "tiers need the server's word on the country";
    }
    EXPECT_EQ(CountLogged("[REMOTECONFIG] 1st remote config error: Error while fetching remote config from http"), 2);
    EXPECT_EQ(CountLogged("Problem with getting 1st remote config."), 2);
}

TEST_F(RemoteConfigTest, ABadAnswerChangesNothingAndStartUpFinishes) {
    // An income of 5 differs from the document's 33 and the default of 20, so the value tells
    // which source was used.
    const std::string stored = R"({"game_config": {"InvisibleIncomePerLevel": 5}})";
    // A readable and valid document, to show that a file address is refused for its scheme and not
    // for its content.
    const std::string file = "file://" + _data.Write("local", DOCUMENT).string();
    const struct {
        std::string path;
        HttpServer::Answer answer;
        const char* step;
    } cases[] = {
        {VERSION_PATH, {.body = VersionAnswer(_server.Url("/document")).body, .status = 500}, "1st"},
        {VERSION_PATH, {.body = ""}, "1st"},
        {VERSION_PATH, {.body = "<html>\xff"}, "1st"},
        {VERSION_PATH, VersionAnswer(file), "2nd"},
        {VERSION_PATH, VersionAnswer(""), "2nd"},
        {"/document", {.body = DOCUMENT, .status = 500}, "2nd"},
        {"/document", {.body = DOCUMENT, .fault = HttpServer::Fault::Truncate}, "2nd"},
        {"/document", {.body = "null"}, "2nd"},
        {"/document", {.body = std::string(100'000, '[')}, "2nd"},
        {"/document", {.body = R"({"game_config": {}, "ad_config": {"after_start": "soon"}})"}, "2nd"},
    };
    // The step names the request that has to be blamed. The last document parses as JSON, but one
    // value of the wrong type rejects it as a whole, its harmless sections included.
    for (const auto& [path, answer, step] : cases) {
        SCOPED_TRACE(answer.body.substr(0, 60));
        const std::string problem = fmt::format("Problem with getting {} remote config", step);
        // The log survives the restarts in this loop, so the count is compared with the one
        // before.
        const int problemsBefore = CountLogged(problem);
        Restart();
        Connect();
        StoreDocument(stored);
        // Replaces one of the good answers Connect has just set up; the other stays valid.
        _server.Serve(path, answer);
        StartSdk();
        EXPECT_EQ(CountLogged(problem), problemsBefore + 1);
        EXPECT_EQ(Orbenna::remoteConfig().InvisibleIncomePerLevel, 5);
        // A rejected answer must not overwrite the stored copy either.
        EXPECT_EQ(_data.Read(StoredDocumentName()), stored);
    }
}

TEST_F(RemoteConfigTest, TheDocumentsAddressMayBeAPathOnTheServer) {
    const auto restartWithoutCopy = [this] {
        Restart();
        Connect();
        // Without a copy on disk, an income of 33 proves that the document came from the server.
        std::filesystem::remove(_data.Path() / StoredDocumentName());
    };
    for (const std::string& address : {_server.Url("/document"), std::string("/document"), std::string("document")}) {
        SCOPED_TRACE(address);
        restartWithoutCopy();
        _server.Serve(VERSION_PATH, VersionAnswer(address));
        StartSdk();
        EXPECT_EQ(Orbenna::remoteConfig().InvisibleIncomePerLevel, 33);
        EXPECT_EQ(_server.Requests().back().target, "/document");
    }

    restartWithoutCopy();
    // With a path in the server address, "/document" is looked up below it, at /live/document. The
    // 404 on the bare path would expose an address resolved from the root.
    Configure(fmt::format(R"({{"sdk": {{"serverUrl": "{}"}}}})", _server.Url("/live")));
    _server.Serve(std::string("/live") + VERSION_PATH, VersionAnswer("/document"));
    _server.Serve("/live/document", {.body = DOCUMENT});
    _server.Serve("/document", {.status = 404});
    StartSdk();
    EXPECT_EQ(Orbenna::remoteConfig().InvisibleIncomePerLevel, 33);
}

TEST_F(RemoteConfigTest, AServerThatHangsHoldsUpNeitherFramesNorQuitting) {
    _server.Serve(VERSION_PATH, {.fault = HttpServer::Fault::Hang});
    Orbenna::Init();
    // The request has to be under way before time is moved, or the test would not meet a hanging
    // server.
    ASSERT_TRUE(Await([&] { return !_server.Requests().empty(); }));
    RunFor(11);

    std::vector<bool> results;
    Orbenna::ShowRewarded("any", [&](bool isRewarded) { results.push_back(isRewarded); });
    EXPECT_FALSE(Orbenna::initialized());
    // A request for an ad is turned down at once instead of waiting for the start to finish.
    EXPECT_THAT(results, ElementsAre(false));
    // Has to return although the server still owes its answer.
    Restart();
}

TEST_F(RemoteConfigTest, ARequestLeftUnansweredIsGivenUpAndTheSdkStartsOnTheStoredCopy) {
    const std::string stored = R"({"game_config": {"InvisibleIncomePerLevel": 5}})";
    const struct {
        const char* path;
        const char* request;
        const char* step;
    } cases[] = {{VERSION_PATH, "version", "1st"}, {"/document", "document", "2nd"}};
    for (const auto& [path, request, step] : cases) {
        SCOPED_TRACE(request);
        const std::string givenUp = fmt::format("[REMOTECONFIG] Gave up the {} request after 0.5 s", request);
        const std::string problem = fmt::format("Problem with getting {} remote config", step);
        const int givenUpBefore = CountLogged(givenUp);
        const int problemsBefore = CountLogged(problem);
        const std::size_t startsBefore = Contexts("app_start").size();
        Restart();
        Connect();
        StoreDocument(stored);
        // Set after Restart and before the start, which sends the requests that these limits apply
        // to.
        Remote().versionRequestLimit = Remote().documentRequestLimit = 0.5f;
        _server.Serve(path, {.fault = HttpServer::Fault::Hang});
        StartSdk();
        EXPECT_EQ(CountLogged(givenUp), givenUpBefore + 1);
        EXPECT_EQ(CountLogged(problem), problemsBefore + 1);
        EXPECT_EQ(Orbenna::remoteConfig().InvisibleIncomePerLevel, 5);
        EXPECT_EQ(_data.Read(StoredDocumentName()), stored);
        // Giving up doesn't prevent the start; one more app_start goes out.
        EXPECT_THAT(Contexts("app_start"), SizeIs(startsBefore + 1));
    }

    // An answer that is slow but comes within the limit is used.
    Restart();
    Connect();
    Remote().documentRequestLimit = 5;
    _server.Serve("/document", {.body = DOCUMENT, .delaySeconds = 1});
    StartSdk();
    EXPECT_EQ(Orbenna::remoteConfig().InvisibleIncomePerLevel, 33);
}

TEST_F(RemoteConfigTest, TheFirstTokenOfALevelIsReported) {
    StartSdk();
    // Level 12 sends "first": "12:abc:def" has a part too many and is skipped, and "12:second"
    // comes too late. Level 3 sends nothing, as its first entry has an empty token and "3:late"
    // doesn't make up for it. Level 4 isn't listed.
    for (const int level : {3, 4, 12}) Orbenna::LevelComplete(level, "");
    ASSERT_THAT(Calls("TrackEvent"), SizeIs(1));
    EXPECT_EQ(Calls("TrackEvent")[0].ToString(),
              R"({"call":"TrackEvent","token":"first","partnerParameters":{"level":"12"}})");
    EXPECT_THAT(Calls("firebaseLevelEnd"), SizeIs(1));
}

TEST_F(RemoteConfigTest, ANewAttributionIsStoredAndAppliesItsCampaignsOnce) {
    const char* attribution = R"({"desktop": {"attribution": {"network": "Net", "campaign": "Summer_FB_Test",
                                                              "adgroup": "group", "trackerName": "name"}}})";
    Configure(attribution);
    StartSdk();
    // Just under five seconds the attribution is still awaited; the next 0.3 carry it past that
    // mark.
    RunFor(4.9);
    EXPECT_TRUE(OrbennaManager::CheckSource());
    RunFor(0.3);

    EXPECT_EQ(Stored().GetString("orbenna_sourceAppId"), "group");
    EXPECT_THAT(Contexts("conversion_data"),
                ElementsAre(R"({"adid":")" + Stored().GetString("orbenna_externalDeviceId") +
                            R"(","network":"Net","adgroup":"group","campaign":"Summer_FB_Test","creative":"",)"
                            R"("clickLabel":"","trackerName":"name","trackerToken":"","costType":"","costAmount":0.0,)"
                            R"("costCurrency":"","fbInstallReferrer":"","tryCount":0})"));
    // The campaign name contains both "FB_test" and "summer" when case is ignored, and both are
    // applied in order: 10 is overwritten by 11, while disabel_banner from the first stays.
    // "winter" doesn't match, so after_start keeps the country's 20.
    EXPECT_EQ(Remote().adsConfig.after_rewarded, 11);
    EXPECT_EQ(Remote().adsConfig.after_start, 20);
    EXPECT_TRUE(Remote().adsConfig.disabel_banner);
    EXPECT_THAT(Contexts("ads_timing_config"), ElementsAre("europe", "summer"));

    Restart();
    Connect();
    Configure(attribution);
    StartSdk();
    RunFor(6);
    // The same attribution after a restart is recognised and not reported again, but the stored
    // source is sent with app_start.
    EXPECT_THAT(Contexts("conversion_data"), SizeIs(1));
    EXPECT_EQ(Records("app_start").back()["source"].AsText(), "Net");
}

TEST_F(RemoteConfigTest, ASocialReferrerReplacesTheSourceUnlessItIsGarbage) {
    for (const auto& [referrer, source] :
         {std::pair{"{oops", ""}, {R"({"fb_install_referrer_publisher_platform": "unknown"})", "fb_unknown"}}) {
        Restart();
        Connect();
        // Converting through Json quotes and escapes the referrer, which is itself JSON or broken
        // text inside a string.
        Configure(R"({"desktop": {"attribution": {"fbInstallReferrer": )" + Json(referrer).ToString() + "}}}");
        StartSdk();
        RunFor(6);
        EXPECT_EQ(Stored().GetString("orbenna_source"), source);
    }
}

TEST_F(RemoteConfigTest, ServerTimeIsMinusOneAfterAnyFailure) {
    const std::pair<HttpServer::Answer, int> cases[] = {{{.body = R"({"ts_int": 1234})"}, 1234},
                                                        {{.body = R"({"ts_int": 1234})", .status = 202}, -1},
                                                        {{.body = "{}"}, -1},
                                                        {{.body = "noon"}, -1}};
    for (const auto& [answer, time] : cases) {
        _server.Serve("/info", answer);
        EXPECT_EQ(Orbenna::GetServerTime(), time) << answer.body;
    }
    EXPECT_EQ(_server.Requests().at(0).authorization, "Bearer token");
}

TEST_F(RemoteConfigTest, OnlyTimeSpentOfflineIsReportedAsSuch) {
    const auto stayOffline = [this](int seconds) {
        // Taking the server address away plays the part of a lost connection.
        Configure(R"({"sdk": {"serverUrl": ""}})");
        Step(seconds, 1);
    };
    // A second request shows that the answer to the first has been handled.
    const auto goOnline = [this] {
        Connect();
        const std::size_t answered = _server.Requests().size();
        return Await([&] {
            Step(1, 1);
            // Counted from the requests already made, so earlier traffic can't satisfy the
            // condition.
            return _server.Requests().size() >= answered + 2;
        });
    };
    _server.Serve("/info", {.body = R"({"ts_int": 1234})"});
    Configure(R"({"sdk": {"serverUrl": ""}})");
    StoreDocument(R"({"internals": {"offline_time_enabled": true}})");
    Orbenna::Init();
    Step(3, 1);

    stayOffline(25);
    ASSERT_TRUE(goOnline());
    // Of the 25 seconds without a server, 20 are reported.
    EXPECT_THAT(Contexts("offline_time"), ElementsAre("20"));

    for (int outage = 0; outage < 2; ++outage) {
        // Two outages of eight seconds make 16 together, yet neither leads to a report, and
        // nothing is left over in the stored total.
        stayOffline(8);
        ASSERT_TRUE(goOnline());
    }
    EXPECT_THAT(Contexts("offline_time"), SizeIs(1));
    EXPECT_EQ(Stored().GetFloat("orbenna_offlineTime"), 0);
}

TEST_F(RemoteConfigTest, TextsFollowTheDeviceAndFallBackOnEnglish) {
    const auto document = ParseDocument(R"({"localization": [
        {"code": "hi", "en": "old", "fr": "vieux"},
        {"code": "hi", "en": "Hi {1},\\n{2} {1}", "hi": "नमस्ते", "zh": "你好", "de": null, "it": ""}]})");
    auto& texts = OrbennaLocalization::Get();
    // The second "hi" entry replaces the first entirely: French finds no text there and gets
    // English, not "vieux". A null or empty text falls back in the same way. With one argument
    // given, both {1} become A and {2} stays as it is.
    for (const auto& [locale, text] : {std::pair{"hi_IN.UTF-8", "नमस्ते"},
                                       {"zh_TW", "你好"},
                                       {"de", "Hi A,\n{2} A"},
                                       {"fr", "Hi A,\n{2} A"},
                                       {"it_IT", "Hi A,\n{2} A"},
                                       {"pl_PL", "Hi A,\n{2} A"},
                                       {"tlh", "Hi A,\n{2} A"}}) {
        Configure(fmt::format(R"({{"desktop": {{"locale": "{}"}}}})", locale));
        texts.Setup(document.localization);
        EXPECT_EQ(OrbennaManager::GetLocalizedText("hi", "A"), text) << locale;
    }
    // Of these locales, Polish alone is logged as unsupported; "tlh" falls back silently.
    EXPECT_EQ(CountLogged("Lanugage: "), 1);
    EXPECT_EQ(CountLogged("Lanugage: Polish is not supported! Changing to English!"), 1);
    EXPECT_EQ(texts.GetLocalizedText("bye"), "NOT FOUND[bye]");
    EXPECT_TRUE(texts.keyNotFound());
}

TEST_F(RemoteConfigTest, TheLiveOperationsExampleFitsTheShippedSettings) {
    const auto example = Tolvane2::App::Game::ProjectFolder() / "examples/live-ops";
    // Read at the restart that follows, so it has to be set first.
    _options.configFile = example / "config.json";
    Restart();
    const std::string path = "/configs/version/" + OrbennaConfig::gameId() + "/" + "1.0.0";
    // The example's www folder mirrors the server's paths, so the request path is also the file's
    // path; value() throws if the file is missing.
    _server.Serve(path, {.body = Files::Read(example.string() + "/www" + path).value()});
    _server.Serve("/document.json", {.body = Files::Read(example / "www/document.json").value()});
    Configure(fmt::format(R"({{"sdk": {{"serverUrl": "{}"}}}})", _server.Url()));

    StartSdk();
    // Long enough for the attribution, which arrives after about five seconds and brings the
    // "summer" campaign.
    RunFor(6);
    EXPECT_THAT(Orbenna::remoteConfig().TireLifeData, HasSubstr("_basePrice"));
    EXPECT_TRUE(Orbenna::RewardedAvailable("rew_multiply_reward"));
    EXPECT_THAT(Contexts("ads_timing_config"), ElementsAre("tier_1", "summer"));
}

}
