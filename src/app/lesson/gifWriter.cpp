// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/gifWriter.h"

#include <gif_lib.h>

#include <QCoreApplication>
#include <array>
#include <memory>

namespace {

// Encodes frames into a GIF held in a QByteArray. giflib hands its output to appendTo, which finds
// that array through UserData and reports the full length as written. encodeGif sends the parts in
// file order: screen and global palette, loop block, then each frame's control block, image header
// and rows. A failed write goes through fail, which closes the encoder and fills in error.
int appendTo(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

QString reason(int code) {
    // giflib returns null for a code it has no text for; the number is shown then.
    const char* text = GifErrorString(code);
    return QCoreApplication::translate("GifWriter", "Chyba kodéru GIF: %1")
        .arg(text ? QString::fromLatin1(text) : QString::number(code));
}

// The smallest power of two a GIF palette may have that holds count colours.
int paletteSize(int count) {
    // The table has at least two entries: 0, 1 or 2 colours give 2, while 5 colours go 2, 4, 8.
    int size = 2;
    while (size < count)
        size *= 2;
    return size;
}

} // namespace

QByteArray encodeGif(QSize size, const std::vector<QRgb>& palette,
                     const std::vector<GifFrame>& frames, QString* error) {
    QByteArray bytes;
    int code = 0;
    GifFileType* gif = EGifOpen(&bytes, appendTo, &code);
    if (!gif) {
        *error = reason(code);
        return {};
    }
    const auto close = [&] {
        int closeCode = 0;
        const bool closed = EGifCloseFile(gif, &closeCode) == GIF_OK;
        gif = nullptr;
        return closed ? 0 : closeCode;
    };
    const auto fail = [&] {
        // Read before close, which frees gif and the code with it.
        const int failed = gif->Error;
        close();
        *error = reason(failed);
        return QByteArray();
    };

    const int colours = paletteSize(static_cast<int>(palette.size()));
    std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(
        GifMakeMapObject(colours, nullptr), GifFreeMapObject);
    for (int i = 0; i < colours; ++i) {
        // Entries past the palette's end are filled with black: 5 colours in a table of 8 leave
        // three such entries.
        const QRgb colour = i < static_cast<int>(palette.size()) ? palette[std::size_t(i)] : 0;
        map->Colors[i] = {static_cast<GifByteType>(qRed(colour)),
                          static_cast<GifByteType>(qGreen(colour)),
                          static_cast<GifByteType>(qBlue(colour))};
    }
    // Set before the screen descriptor, since that call writes the version header.
    EGifSetGifVersion(gif, true);
    if (EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, map.get()) != GIF_OK)
        return fail();
    // Loop for ever.
    static constexpr std::array<GifByteType, 3> loop{1, 0, 0};
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") != GIF_OK ||
        EGifPutExtensionBlock(gif, 3, loop.data()) != GIF_OK ||
        EGifPutExtensionTrailer(gif) != GIF_OK)
        return fail();

    for (const GifFrame& frame : frames) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.DelayTime = frame.centiseconds;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        std::array<GifByteType, 4> block{};
        EGifGCBToExtension(&control, block.data());
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, block.data()) != GIF_OK ||
            EGifPutImageDesc(gif, frame.rect.x(), frame.rect.y(), frame.rect.width(),
                             frame.rect.height(), false, nullptr) != GIF_OK)
            return fail();
        // indices must hold width times height entries, as row moves through them one width at a
        // time. The cast is there because giflib takes a non-const pointer.
        auto* row = const_cast<GifPixelType*>(frame.indices.data());
        for (int y = 0; y < frame.rect.height(); ++y, row += frame.rect.width())
            if (EGifPutLine(gif, row, frame.rect.width()) != GIF_OK)
                return fail();
    }
    // Closing writes the GIF's end mark into bytes, so it has to come before the return.
    if (const int closeCode = close()) {
        *error = reason(closeCode);
        return {};
    }
    return bytes;
}
