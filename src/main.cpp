/*
 * Runs the application in the engine's player and returns its result.
 */
#include "engine/player/player.h"
#include "recipes/scene.h"

int main(int argc, char** argv) {
    return engine::play(kav::recipes::application(), argc, argv);
}
