// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What the program says on the console: always in Traditional Chinese and in
// English, the language of the user's locale first.
namespace CommandLine {

// True when the locale's language is Chinese.
bool chineseFirst();

// The text of --help.
QString helpText(bool chineseFirst);

// The one line printed when no window system can be reached.
QString noDisplayMessage(bool chineseFirst);

} // namespace CommandLine
