#include "speech/synthesiser.h"

#include "common/texts.h"

#include <QLibrary>

#include <espeak-ng/speak_lib.h>

namespace speech {
namespace {

// The entry points used, resolved from the library at run time.
struct Espeak {
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_SetParameter) setParameter = nullptr;
    decltype(&espeak_Synth) synth = nullptr;
    decltype(&espeak_ListVoices) listVoices = nullptr;
    decltype(&espeak_TextToPhonemes) textToPhonemes = nullptr; // none in a library that lacks it
};

Espeak g_espeak;

// What the synthesis in progress has given so far.
int collect(short* wav, int count, espeak_EVENT* events)
{
    auto* into = static_cast<Samples*>(events->user_data);
    if (wav != nullptr && into != nullptr)
        into->insert(into->end(), wav, wav + count);
    return 0;
}

template <typename F> bool resolve(QLibrary& library, const char* name, F& into)
{
    into = reinterpret_cast<F>(library.resolve(name));
    return into != nullptr;
}

// The languages field is pairs of a priority byte and a language, ended by a zero priority.
QString firstLanguage(const espeak_VOICE& voice)
{
    return voice.languages != nullptr && voice.languages[0] != 0 ? QString::fromUtf8(voice.languages + 1)
                                                                 : QString();
}

common::Result<int, QString> start()
{
    static QLibrary library(QStringLiteral("espeak-ng"), 1);
    if (!library.load())
        return common::Failure{common::texts::noSpeechLibrary()};
    Espeak e;
    if (!resolve(library, "espeak_Initialize", e.initialize) ||
        !resolve(library, "espeak_SetSynthCallback", e.setSynthCallback) ||
        !resolve(library, "espeak_SetVoiceByName", e.setVoiceByName) ||
        !resolve(library, "espeak_SetParameter", e.setParameter) ||
        !resolve(library, "espeak_Synth", e.synth) || !resolve(library, "espeak_ListVoices", e.listVoices))
        return common::Failure{common::texts::speechLibraryLacks(library.errorString())};
    resolve(library, "espeak_TextToPhonemes", e.textToPhonemes);
    // Without DONT_EXIT the library ends the process when its voice data is missing.
    const int rate = e.initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0)
        return common::Failure{common::texts::noVoiceData()};
    e.setSynthCallback(collect);
    g_espeak = e;
    return rate;
}

} // namespace

common::Result<Synthesiser*, QString> Synthesiser::instance()
{
    static const common::Result<int, QString> started = start();
    if (!started)
        return common::Failure{started.error()};
    static Synthesiser synthesiser(*started);
    return &synthesiser;
}

std::vector<Voice> Synthesiser::voices() const
{
    std::vector<Voice> voices;
    for (const espeak_VOICE* const* v = g_espeak.listVoices(nullptr); v != nullptr && *v != nullptr; ++v)
        voices.push_back(
            {QString::fromUtf8((*v)->identifier), QString::fromUtf8((*v)->name), firstLanguage(**v)});
    return voices;
}

bool Synthesiser::setVoice(const QString& voice)
{
    // The library takes any voice file's path it finds, not only the voices it lists; only a
    // listed one is taken here.
    for (const Voice& listed : voices()) {
        const QString fileName = listed.identifier.section(QLatin1Char('/'), -1);
        for (const QString& known : {listed.identifier, fileName, listed.name, listed.language}) {
            if (known.compare(voice, Qt::CaseInsensitive) == 0)
                return g_espeak.setVoiceByName(listed.identifier.toUtf8().constData()) == EE_OK;
        }
    }
    return false;
}

void Synthesiser::setRate(int wordsPerMinute)
{
    g_espeak.setParameter(espeakRATE, wordsPerMinute, 0);
}

Samples Synthesiser::speak(const QString& text)
{
    Samples samples;
    const QByteArray utf8 = text.toUtf8();
    if (g_espeak.synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                       nullptr, &samples) != EE_OK)
        return {};
    return trimSilence(samples);
}

QString Synthesiser::phonemes(const QString& text)
{
    if (g_espeak.textToPhonemes == nullptr)
        return {};
    const QByteArray utf8 = text.toUtf8();
    const void* rest = utf8.constData();
    QString phonemes;
    // A clause at a time, until the library has read the whole text.
    while (rest != nullptr) {
        const char* clause = g_espeak.textToPhonemes(&rest, espeakCHARS_UTF8, 0);
        if (clause == nullptr)
            break;
        phonemes += QString::fromUtf8(clause);
    }
    return phonemes.trimmed();
}

} // namespace speech
