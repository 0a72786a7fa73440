// SPDX-License-Identifier: MIT
#pragma once

#include "hostresult.h"

#include <QByteArray>
#include <QString>

namespace Gearbin {

class WholeFileWriter;

// The buffer every stream of the packer goes through, whatever the file size.
inline constexpr qint64 StreamBufferSize = 1 << 20;

// The length of the first of two pieces: half the file, a half byte rounded
// to the even neighbour (5 bytes give 2 and 3, 7 bytes give 4 and 3).
qint64 firstPieceLength(qint64 length);

// A directory argument ready to have a file name appended: callers may end it
// with "\" or "/" or with neither.
QString normalisedDirectory(const QString &directory);

// The directory for a file written without normalising the argument: the
// current one when empty, trailing separators of either kind dropped.
QString exampleDirectory(const QString &directory);

// The example of the packer's use that PrintExample writes, CR LF line ends.
QByteArray exampleText();

// Copies length bytes of source, from offset on, to the writer; in the kernel
// where the file system allows it, else through one fixed buffer.
Platform::Result<void> copyRange(int source, const QString &sourcePath, qint64 offset, qint64 length,
                                 WholeFileWriter &writer);

} // namespace Gearbin
