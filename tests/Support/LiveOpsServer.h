#pragma once

#include "Support/HttpServer.h"
#include "Support/WorldTest.h"

namespace Testing {

/// Serves the files of examples/live-ops as they are, but on a free port.
class LiveOpsServer : public HttpServer {
public:
    /// Its first answer, the one that leads to the document, comes `firstAnswerDelay` seconds late.
    explicit LiveOpsServer(float firstAnswerDelay = 0);

    /// The example's settings for the game, with only its server's address changed to this one, and without a browser.
    std::filesystem::path ConfigFile() const { return _folder.Path() / "config.json"; }

private:
    TemporaryFolder _folder;
};

}
