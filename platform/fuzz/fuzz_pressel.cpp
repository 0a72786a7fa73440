// SPDX-License-Identifier: MIT
// Loads arbitrary bytes as a button's property store into a button of the
// size the first bytes give, and paints it in the state the third gives. Any
// store the reader accepts must paint without a fault; a refused one must
// say why.
#include "pressel.h"
#include "pressel_p.h"
#include "propertystore.h"

#include <QApplication>
#include <QResizeEvent>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    // Up to 255 x 127 pixels, zero included: room for every layout branch,
    // small enough to paint thousands of times a second.
    const int width = data[0];
    const int height = data[1] & 0x7F;
    const std::uint8_t state = data[2];
    const QByteArray json = QByteArray::fromRawData(reinterpret_cast<const char *>(data + 3), qsizetype(size - 3));
    const auto store = Platform::PropertyStore::fromJson(json, QStringLiteral("input"));
    if (!store)
        return 0;

    Tactora::Pressel button;
    const auto loaded = button.load(store.value(), Platform::AmbientProperties{QStringLiteral("Pressel1"), {}});
    if (!loaded) {
        if (loaded.error() == Platform::HostError::None || loaded.message().isEmpty())
            std::abort();
        return 0;
    }
    button.resize(width, height);
    QResizeEvent resized(button.size(), QSize());
    QCoreApplication::sendEvent(&button, &resized);
    button.Refresh();

    // Then one interaction state, by the lighter or the full repaint.
    Tactora::PresselState &s = Tactora::PresselInternals::state(button);
    s.isMouseOver = state & 1;
    s.hasFocus = state & 2;
    s.isPressed = state & 4;
    button.ReDraw(state & 8);
    return 0;
}
