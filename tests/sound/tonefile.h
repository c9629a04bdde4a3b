#pragma once

#include <QString>

#include <sndfile.h>

#include <ostream>

// A sine tone at half of full scale, written with libsndfile in any format it can write.
struct Tone {
    double seconds = 1.0;
    int rate = 22050;
    int channels = 1;
    int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    friend void PrintTo(const Tone& t, std::ostream* out)
    {
        *out << std::hex << t.format << std::dec << ' ' << t.rate << " Hz " << t.channels << " ch";
    }
};

// False when libsndfile could not write it.
bool writeTone(const QString& path, const Tone& tone);
