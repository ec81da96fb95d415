// Synthesises the start and end sounds and writes them as 16-bit mono PCM WAV files.
#pragma once

#include <QString>
#include <vector>

namespace sounds {

inline constexpr int kSampleRate = 44100;

// A crank-driven grinding noise: crunching beans and the ratchet's clicks,
// four clicks to a turn, one turn per 200 ms like the crank on the panel.
std::vector<float> grind();

// A short rising three-note chime that rings out.
std::vector<float> chime();

// Scales to a fixed peak and writes 44.1 kHz mono signed 16-bit little-endian PCM.
bool writeWav(const QString &path, const std::vector<float> &samples);

} // namespace sounds
