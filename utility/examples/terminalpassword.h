// SPDX-License-Identifier: MIT
#pragma once

// The examples' way to ask for a password: on the terminal without echo, or
// as the first line of standard input when that is no terminal. Never from
// the command line, where other users of the machine could read it.

#include <QString>
#include <QTextStream>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace Examples {

inline QString readPassword(const char *prompt)
{
    const bool terminal = isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        std::fputs(prompt, stderr);
        std::fflush(stderr);
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    QTextStream in(stdin);
    const QString password = in.readLine();
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::fputs("\n", stderr);
    }
    return password;
}

} // namespace Examples
