// Writes the game's sounds. After changing one, run: build/release/soundgen assets/sounds

#include <fstream>
#include <iostream>

#include "sounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundgen FOLDER\n";
        return 2;
    }
    for (const auto& [name, track] : vidovaro::soundgen::AllSounds()) {
        const std::string path = std::string(argv[1]) + "/" + name + ".wav";
        std::ofstream file(path, std::ios::binary);
        // Flushing inside the condition brings errors of buffered writes, such as a full disk,
        // into the test; otherwise they would surface unseen when the file closes. The folder must
        // already exist.
        if (!(file << track.ToWave() << std::flush)) {
            std::cerr << "soundgen: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
