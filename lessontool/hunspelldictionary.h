#pragma once

#include "common/result.h"
#include "lessontool/misspellings.h"

#include <QString>

#include <memory>

class Hunspell;

namespace lessontool {

// Where Debian's hunspell packages put their dictionaries.
inline constexpr const char* kHunspellFolder = "/usr/share/hunspell";

// A language's hunspell dictionary: its words and every form its affix rules make of them
// ("hopping" as well as "hop"), in the letter case the dictionary allows.
class HunspellDictionary final : public Dictionary {
public:
    ~HunspellDictionary() override;
    // The language's dictionary in folder (a .aff and a .dic file), or why there is none, with the
    // package that brings it.
    static common::Result<std::unique_ptr<HunspellDictionary>, QString> open(SpellingLanguage language,
                                                                             const QString& folder);
    bool contains(const QString& word) const override;

private:
    explicit HunspellDictionary(std::unique_ptr<Hunspell> hunspell);
    std::unique_ptr<Hunspell> m_hunspell;
};

} // namespace lessontool
