#include "App/Game.h"

int main() {
    Tolvane2::App::Game game({});
    game.Start();
}
