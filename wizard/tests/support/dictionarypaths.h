// SPDX-License-Identifier: MIT
#pragma once

#include "spellchecker.h"

// Points the spell-check at other dictionary folders while alive (an empty
// folder: a system without a dictionary).
class DictionaryPaths
{
public:
    explicit DictionaryPaths(const QStringList &paths) { SpellChecker::setDictionaryPaths(paths); }
    ~DictionaryPaths() { SpellChecker::setDictionaryPaths({}); }
    DictionaryPaths(const DictionaryPaths &) = delete;
    DictionaryPaths &operator=(const DictionaryPaths &) = delete;
};
