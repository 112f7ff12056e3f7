/*
 * Turns titles into joined words and adds campaign and creative parameters to store links.
 */
#include "OrbennaExternals/StoreLinks.h"

#include <sstream>

#include "Engine/Core/Application.h"
#include "Engine/Engine.h"
#include "Engine/Net/Http.h"

namespace Kestrune::OrbennaExternals {

using namespace Engine;

std::string JoinTitleWords(std::string_view title, char separator) {
    // Without a ':' the whole title is kept. Reading word by word swallows runs of blanks, so a
    // double blank still gives one separator.
    std::istringstream words{std::string(title.substr(0, title.find(':')))};
    std::string joined;
    for (std::string word; words >> word; joined += word)
        if (!joined.empty()) joined += separator;
    return joined;
}

std::string AttributedStoreUrl(std::string_view storeUrl, std::string_view module, std::string_view creative) {
    const std::string product = ConvertToUnderscoreFormat(World::Get<Application>().Setting("productName").AsText());
    // `module` goes in unencoded, so it must already be fit for a query.
    return fmt::format("{}&adj_campaign={}_{}&adj_creative={}", storeUrl, module, Http::PercentEncode(product),
                       Http::PercentEncode(creative));
}

}
