#include "engine/player/player.h"
#include "scene/scene.h"

int main(int argc, char** argv) {
    return engine::play(kav::scene::application(), argc, argv);
}
